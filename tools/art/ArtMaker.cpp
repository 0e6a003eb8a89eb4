#include "tools/art/ArtMaker.h"

#include "tools/art/BackgroundPainter.h"
#include "tools/art/CardBackPainter.h"
#include "tools/art/CardComposer.h"
#include "tools/art/CardPartsPainter.h"
#include "tools/art/FaceStyle.h"
#include "tools/art/IconPainter.h"
#include "tools/art/Palette.h"
#include "tools/art/TextPainter.h"
#include "tools/art/UiPainter.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

namespace art {

namespace {

using Json = nlohmann::ordered_json;

Json ColorJson(Rgba c) {
    auto byte = [](double v) { return static_cast<int>(v * 255.0 + 0.5); };
    return Json{{"r", byte(c.r)}, {"g", byte(c.g)}, {"b", byte(c.b)}, {"a", byte(c.a)}};
}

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

} // namespace

Canvas Render(const PictureSpec& picture) {
    Canvas canvas(picture.width, picture.height);
    picture.draw(canvas.Context(), picture.width, picture.height);
    const cairo_status_t status = cairo_status(canvas.Context());
    if (status != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("art: drawing " + picture.name +
                                 " failed: " + cairo_status_to_string(status));
    }
    return canvas;
}

void WritePictures(const std::vector<PictureSpec>& pictures,
                   const std::filesystem::path& imagesDir) {
    for (const PictureSpec& picture : pictures) {
        Render(picture).WritePng(imagesDir / FileOf(picture.name));
    }
}

Json MakeImageSettings() {
    Json s;
    Json groups = Json::array(), previews = Json::array(), courts = Json::array();
    for (const FaceStyle& style : FaceStyles()) {
        groups.push_back(FaceGroup(style));
        previews.push_back(names::FacePreview(style.key));
        courts.push_back(Json{{"name", style.nameGroup},
                              {"cardsObject",
                               {names::Court(style.key, 0), names::Court(style.key, 1),
                                names::Court(style.key, 2)}}});
    }
    s["cardFaceGroups"] = groups;
    Json landscape = Json::array(), portrait = Json::array(), backs = Json::array();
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

Json MakeManifest(const std::vector<PictureSpec>& pictures) {
    Json list = Json::array();
    for (const PictureSpec& p : pictures) {
        Json entry{{"name", p.name},
                   {"width", p.width},
                   {"height", p.height},
                   {"opaque", p.alpha == Alpha::Opaque},
                   {"tintable", p.tintable}};
        if (p.nineSlice != std::array<int, 4>{}) {
            entry["nineSlice"] = p.nineSlice;
        }
        list.push_back(entry);
    }
    return Json{{"pictures", list}};
}

void WriteJson(const Json& json, const std::filesystem::path& file) {
    if (file.has_parent_path()) {
        std::filesystem::create_directories(file.parent_path());
    }
    std::ofstream out(file, std::ios::binary);
    out << json.dump(2) << "\n";
    if (!out) {
        throw std::runtime_error("art: cannot write " + file.string());
    }
}

void WritePictureBoard(const std::vector<PictureSpec>& pictures, const std::string& prefix,
                       const std::filesystem::path& file) {
    std::vector<const PictureSpec*> chosen;
    for (const PictureSpec& p : pictures) {
        if (p.name.rfind(prefix, 0) == 0) {
            chosen.push_back(&p);
        }
    }
    const int tile = 240, columns = 6;
    const int rows = std::max(1, static_cast<int>((chosen.size() + columns - 1) / columns));
    Canvas canvas(columns * tile, rows * tile);
    cairo_t* cr = canvas.Context();
    for (int y = 0; y < canvas.Height(); y += 16) {
        for (int x = 0; x < canvas.Width(); x += 16) {
            cairo_rectangle(cr, x, y, 16, 16);
            SetColor(cr, ((x + y) / 16) % 2 == 0 ? Hex(0x8A8A8A) : Hex(0x6E6E6E));
            cairo_fill(cr);
        }
    }
    for (size_t i = 0; i < chosen.size(); ++i) {
        const PictureSpec& p = *chosen[i];
        const double x = static_cast<double>(i % columns) * tile;
        const double y = static_cast<double>(i / columns) * tile;
        const double scale =
            std::min(1.0, std::min((tile - 20.0) / p.width, (tile - 40.0) / p.height));
        Canvas picture = Render(p);
        cairo_save(cr);
        cairo_translate(cr, x + (tile - p.width * scale) / 2, y + 6);
        cairo_scale(cr, scale, scale);
        cairo_set_source_surface(cr, picture.Surface(), 0, 0);
        cairo_paint(cr);
        cairo_restore(cr);
        DrawText(cr, p.name.substr(p.name.find_last_of('/') + 1), Font{"DejaVu Sans", false, true},
                 TextBox{x + 4, y + tile - 28, tile - 8.0, 20, 0.5, 0.5, "Kg"}, palette::White);
    }
    canvas.WritePng(file);
}

void WriteTableMock(const std::filesystem::path& file, bool portrait, int style, int back,
                    int background) {
    const int width = portrait ? 1080 : 2340, height = portrait ? 2340 : 1080;
    Canvas canvas(width, height);
    cairo_t* cr = canvas.Context();
    // The background is packaged at half size; scale it up as the game does.
    Canvas bg(width / 2, height / 2);
    DrawBackground(bg.Context(), bg.Width(), bg.Height(), background);
    cairo_save(cr);
    cairo_scale(cr, 2, 2);
    cairo_set_source_surface(cr, bg.Surface(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
    cairo_paint(cr);
    cairo_restore(cr);

    const FaceStyle& face = FaceStyles().at(static_cast<size_t>(style));
    const double scale = portrait ? 0.93 : 1.19 * height / 1080.0;
    const double cardW = kCardWidth * scale, u = scale;
    const double column = portrait ? width / 7.0 : cardW + 30;
    const double left = portrait ? (column - cardW) / 2 : (width - 7 * column) / 2;
    const double top = portrait ? 230 : 40;
    auto pile = [&](double x, double y, const std::string& which, int suit) {
        cairo_save(cr);
        cairo_translate(cr, x, y);
        if (which == "base") {
            DrawPileBase(cr, cardW, kCardHeight * u);
        } else if (which == "foundation") {
            DrawFoundationBase(cr, cardW, kCardHeight * u, static_cast<Suit>(suit));
        }
        cairo_restore(cr);
    };
    // Foundations bound to suits 1, 0, 2, 3; the waste fan; the stock.
    const int foundationSuits[] = {1, 0, 2, 3};
    for (int i = 0; i < 4; ++i) {
        pile(left + i * column, top, "foundation", foundationSuits[i]);
    }
    CardShadow(cr, left, top, cardW);
    ComposeCardFace(cr, left, top, cardW, face, 0, 0);
    const double wasteX = left + 4 * column;
    for (int k = 0; k < 3; ++k) {
        ComposeCardFace(cr, wasteX + k * 37.5 * u, top, cardW, face, (k + 2) % 4, 4 + k * 3);
    }
    CardShadow(cr, left + 6 * column, top, cardW);
    ComposeCardBack(cr, left + 6 * column, top, cardW, back);
    // The tableau: pile k holds k face-down cards under one face-up card, pile 3 a run.
    const double tableTop = top + kCardHeight * u + 40;
    const int tops[7][2] = {{3, 12}, {0, 8}, {2, 10}, {1, 5}, {3, 0}, {0, 11}, {2, 6}};
    for (int c = 0; c < 7; ++c) {
        const double x = left + c * column;
        pile(x, tableTop, "base", 0);
        double y = tableTop;
        for (int k = 0; k < c; ++k, y += 40 * u) {
            ComposeCardBack(cr, x, y, cardW, back);
        }
        ComposeCardFace(cr, x, y, cardW, face, tops[c][0], tops[c][1]);
        if (c == 3) {
            for (int k = 1; k <= 3; ++k) {
                ComposeCardFace(cr, x, y + k * 90 * u, cardW, face, (tops[c][0] + k) % 4,
                                tops[c][1] - k);
            }
        }
    }
    // HUD: a status strip on top and a row of buttons at the bottom.
    const double stripH = 72;
    cairo_save(cr);
    const double stripW = portrait ? width * 0.8 : width * 0.5;
    cairo_translate(cr, portrait ? width * 0.1 : width * 0.02, portrait ? 110 : height - 90);
    DrawStatusStrip(cr, stripW, stripH);
    const char* figures[] = {"Move 12", "00:03:41", "Score 250"};
    for (int i = 0; i < 3; ++i) {
        DrawText(cr, figures[i], Font{"DejaVu Sans", true, false},
                 TextBox{stripW / 3 * i + 20, 14, stripW / 3 - 40, stripH - 28, 0.5, 0.5, "Mg0"},
                 palette::White);
    }
    cairo_restore(cr);
    const Icon hud[] = {Icon::NewGame,  Icon::Hint,     Icon::Undo,
                        Icon::Solution, Icon::Settings, Icon::Manual};
    const double button = portrait ? 132 : 110;
    for (int i = 0; i < 6; ++i) {
        // Upright a row along the bottom, lying a column along the right edge.
        const double x = portrait ? width / 6.0 * (i + 0.5) - button / 2 : width - button - 40;
        const double rowY = portrait ? height - 250 : 60 + i * (button + 50);
        cairo_save(cr);
        cairo_translate(cr, x, rowY);
        DrawHudButton(cr, button, button);
        cairo_translate(cr, button * 0.2, button * 0.2);
        DrawIcon(cr, hud[i], button * 0.6, button * 0.6, palette::White);
        cairo_restore(cr);
    }
    canvas.WritePng(file);
}

void WriteContactSheet(const std::filesystem::path& file) {
    const int cardW = 150; // the size a tall phone shows, about 140 px
    const int gap = 14;
    const int columns = 9;
    const int width = gap + columns * (cardW + gap);
    const int rowH = static_cast<int>(cardW * kCardHeight / kCardWidth) + gap;
    const int rows = 2 * static_cast<int>(FaceStyles().size()) + 5;
    Canvas canvas(width, gap + rows * rowH + 200);
    cairo_t* cr = canvas.Context();
    DrawBackground(cr, width, canvas.Height(), 0);
    int row = 0;
    const int sampleRanks[] = {0, 1, 6, 9, 10, 11, 12, 4, 7};
    for (const FaceStyle& style : FaceStyles()) {
        for (int half = 0; half < 2; ++half, ++row) {
            for (int i = 0; i < columns; ++i) {
                const int suit = (i + half * 2 + row) % 4;
                const double x = gap + i * (cardW + gap);
                const double y = gap + row * rowH;
                CardShadow(cr, x, y, cardW);
                ComposeCardFace(cr, x, y, cardW, style, suit, sampleRanks[i]);
            }
        }
    }
    // A tableau-like fan to check what covered cards show (90-unit steps at 150 wide).
    for (size_t s = 0; s < FaceStyles().size(); ++s) {
        const double x0 = gap + s * 2 * (cardW + gap);
        for (int k = 0; k < 4; ++k) {
            const double y = gap + row * rowH + k * 90 * cardW / kCardWidth;
            ComposeCardFace(cr, x0, y, cardW, FaceStyles()[s], k % 4, 12 - k);
        }
        // A waste-like fan: 75 units to the right.
        for (int k = 0; k < 3; ++k) {
            ComposeCardFace(cr, x0 + cardW + gap + k * 75 * cardW / kCardWidth, gap + row * rowH,
                            cardW, FaceStyles()[s], (k + 1) % 4, 9 - k);
        }
    }
    row += 3;
    for (int b = 0; b < kCardBackCount; ++b) {
        ComposeCardBack(cr, gap + b * (cardW + gap), gap + row * rowH, cardW, b);
    }
    for (int skin = 0; skin < kButtonSkinCount; ++skin) {
        const double x = gap + (kCardBackCount + skin * 1.3) * (cardW + gap);
        cairo_save(cr);
        cairo_translate(cr, x, gap + row * rowH + 40);
        DrawButtonSkin(cr, 190, 90, skin);
        DrawText(cr, skin == 0 ? "Restart" : (skin == 1 ? "OK" : "Cancel"),
                 Font{"DejaVu Sans", true, false}, TextBox{20, 14, 150, 50, 0.5, 0.5, "Kg"},
                 palette::White);
        cairo_restore(cr);
    }
    ++row;
    for (size_t i = 0; i < HudIcons().size(); ++i) {
        cairo_save(cr);
        cairo_translate(cr, gap + i * 62.0, gap + row * rowH);
        DrawHudButton(cr, 58, 58);
        cairo_translate(cr, 10, 10);
        DrawIcon(cr, HudIcons()[i].icon, 38, 38, palette::White);
        cairo_restore(cr);
    }
    canvas.WritePng(file);
}

} // namespace art
