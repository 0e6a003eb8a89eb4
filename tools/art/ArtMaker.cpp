/*
 * Turns a list of picture entries into PNG files and builds the JSON that describes them. Render
 * draws one entry and WritePictures saves each result; MakeManifest walks the same kind of list,
 * while MakeImageSettings takes no list and composes its names from the face styles and the
 * index-based name helpers. Both records are ordered JSON, so keys are written in the order they
 * are assigned. Failures surface as exceptions.
 */
#include "tools/art/ArtMaker.h"

#include "tools/art/BackgroundPainter.h"
#include "tools/art/CardBackPainter.h"
#include "tools/art/FaceStyle.h"
#include "tools/art/Palette.h"
#include "tools/common/ToolOutput.h"

#include <stdexcept>

namespace art {

namespace {

using Json = nlohmann::ordered_json;

// Maps channels from 0..1 to 0..255; adding a half before the cast rounds to nearest, so 0.5 gives
// 128 and 1.0 gives 255. Values are not clamped, so channels must already lie in range.
Json ColorJson(Rgba c) {
    auto byte = [](double v) { return static_cast<int>(v * 255.0 + 0.5); };
    return Json{{"r", byte(c.r)}, {"g", byte(c.g)}, {"b", byte(c.b)}, {"a", byte(c.a)}};
}

// Position carries the meaning in these arrays: numbers is indexed by rank 0..12, the suit arrays
// by suit 0..3. The style's one offset pair is repeated per suit to keep that array parallel to
// suitLarge.
Json FaceGroup(const FaceStyle& style) {
    Json g;
    g["nameGroup"] = style.nameGroup;
    Json numbers = Json::array();
    for (int rank = 0; rank < 13; ++rank) {
        numbers.push_back(names::Rank(style.key, rank));
    }
    g["numbers"] = numbers;
    Json large = Json::array(), small = Json::array(), offsets = Json::array();
    for (int suit = 0; suit < 4; ++suit) {
        large.push_back(names::SuitLarge(style.key, suit));
        small.push_back(names::SuitSmall(style.key, suit));
        offsets.push_back(Json{{"x", style.offsetRight}, {"y", style.offsetLeft}});
    }
    g["suitLarge"] = large;
    g["suitSmall"] = small;
    g["offsetSuitLarge"] = offsets;
    g["colorRed"] = ColorJson(palette::SuitRed);
    g["colorBlack"] = ColorJson(palette::SuitBlack);
    g["cardsRankHasIcon"] = style.courtRanks;
    return g;
}

// The court pictures of a style: jack, queen and king, each by suit 0..3.
Json CourtGroup(const FaceStyle& style) {
    // The list is flat, so a picture sits at court * 4 + suit: court 1 with suit 2 is entry 6.
    // Swapping the loops would change which picture an index means.
    Json pictures = Json::array();
    for (int court = 0; court < 3; ++court) {
        for (int suit = 0; suit < 4; ++suit) {
            pictures.push_back(names::Court(style.key, court, suit));
        }
    }
    return Json{{"name", style.nameGroup}, {"cardsObject", pictures}};
}

} // namespace

Canvas Render(const PictureEntry& picture) {
    Canvas canvas(picture.width, picture.height);
    picture.draw(canvas.Context(), picture.width, picture.height);
    // A cairo context keeps its first error and ignores drawing after it, so one check here covers
    // the whole draw call.
    const cairo_status_t status = cairo_status(canvas.Context());
    if (status != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("art: drawing " + picture.name +
                                 " failed: " + cairo_status_to_string(status));
    }
    return canvas;
}

void WritePictures(const std::vector<PictureEntry>& pictures,
                   const std::filesystem::path& imagesDir) {
    for (const PictureEntry& picture : pictures) {
        // The canvas is a temporary freed at the end of this statement, so one picture at a time
        // is held in memory.
        Render(picture).WritePng(imagesDir / FileOf(picture.name));
    }
}

Json MakeImageSettings() {
    Json s;
    Json groups = Json::array(), previews = Json::array(), courts = Json::array();
    // One pass fills all three arrays, so the same index means the same style in cardFaceGroups,
    // cardFacesIcon and cardJQKs.
    for (const FaceStyle& style : FaceStyles()) {
        groups.push_back(FaceGroup(style));
        previews.push_back(names::FacePreview(style.key));
        courts.push_back(CourtGroup(style));
    }
    s["cardFaceGroups"] = groups;
    Json landscape = Json::array(), portrait = Json::array(), backs = Json::array();
    // Both orientations are filled together, so an index picks the same background in either list.
    for (int bg = 0; bg < kBackgroundCount; ++bg) {
        landscape.push_back(names::Background(bg, false));
        portrait.push_back(names::Background(bg, true));
    }
    for (int back = 0; back < kCardBackCount; ++back) {
        backs.push_back(names::CardBack(back));
    }
    s["background"] = landscape;
    s["backgroundPortrait"] = portrait;
    s["cardbackHiResolurion"] = backs;
    s["cardFacesIcon"] = previews;
    s["medal"] = {names::Medal(0), names::Medal(1), names::Medal(2), names::Medal(3)};
    // Scene pictures of the card table, kept with the faces they belong to.
    s["cardJQKs"] = courts;
    s["cardFaceBlank"] = names::kFaceBlank;
    s["pileBase"] = names::kPileBase;
    s["foundationBase"] = {names::FoundationBase(0), names::FoundationBase(1),
                           names::FoundationBase(2), names::FoundationBase(3)};
    s["stockRefresh"] = names::kStockRefresh;
    s["stockLock"] = names::kStockLock;
    s["suitTextures"] = {names::Burst(0), names::Burst(1), names::Burst(2), names::Burst(3)};
    return s;
}

Json MakeManifest(const std::vector<PictureEntry>& pictures) {
    Json list = Json::array();
    for (const PictureEntry& p : pictures) {
        Json entry{{"name", p.name},
                   {"width", p.width},
                   {"height", p.height},
                   {"opaque", p.alpha == Alpha::Opaque},
                   {"tintable", p.tintable}};
        // All-zero borders mean the picture is not sliced, and the key is then left out; a reader
        // has to accept entries without it.
        if (p.nineSlice != std::array<int, 4>{}) {
            entry["nineSlice"] = p.nineSlice;
        }
        list.push_back(entry);
    }
    return Json{{"pictures", list}};
}

void WriteJson(const Json& json, const std::filesystem::path& file) {
    // Through a temporary renamed over the file, like the pictures.
    std::string error;
    if (!tools::WriteOutput(file, json.dump(2) + "\n", {}, error)) {
        throw std::runtime_error("art: " + error);
    }
}

} // namespace art
