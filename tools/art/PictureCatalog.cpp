/*
 * Turns the face styles, table parts and interface parts into one list of picture entries, and
 * builds the asset names they carry. BuildCatalog runs three steps that append to one vector
 * through Add, so the order of the calls is the order of the list. Drawing is deferred: an entry
 * stores a size and a function that paints when it is later handed a context. Several of these
 * functions hold a reference to a face style, so the style objects have to outlive the catalogue.
 */
#include "tools/art/PictureCatalog.h"

#include "tools/art/AwardPainter.h"
#include "tools/art/BackgroundPainter.h"
#include "tools/art/CardBackPainter.h"
#include "tools/art/CardPartsPainter.h"
#include "tools/art/CourtPainter.h"
#include "tools/art/FaceStyle.h"
#include "tools/art/IconPainter.h"
#include "tools/art/ShowcasePainter.h"
#include "tools/art/UiPainter.h"

#include <stdexcept>

namespace art {

namespace names {
// The index counts from 0 and the name from 1: index 0 gives rank_1 and index 12 gives rank_13.
// Suits, backs and medals keep their number unchanged.
std::string Rank(const std::string& style, int rankIndex) {
    return "images/faces/" + style + "/rank_" + std::to_string(rankIndex + 1);
}
std::string SuitSmall(const std::string& style, int suit) {
    return "images/faces/" + style + "/suit_small_" + std::to_string(suit);
}
std::string SuitLarge(const std::string& style, int suit) {
    return "images/faces/" + style + "/suit_large_" + std::to_string(suit);
}
// The court number indexes the table without a check, so it must be 0, 1 or 2. Style "classic",
// court 2 and suit 3 give images/faces/classic/king_3.
std::string Court(const std::string& style, int court, int suit) {
    static const char* const kCourts[] = {"jack", "queen", "king"};
    return "images/faces/" + style + "/" + kCourts[court] + "_" + std::to_string(suit);
}
std::string FacePreview(const std::string& style) {
    return "images/faces/" + style + "/preview";
}
std::string CardBack(int index) {
    return "images/cards/back_" + std::to_string(index);
}
std::string Background(int index, bool portrait) {
    return "images/backgrounds/table_" + std::to_string(index) +
           (portrait ? "_portrait" : "_landscape");
}
std::string Medal(int type) {
    return "images/medals/medal_" + std::to_string(type);
}
std::string Burst(int suit) {
    return "images/effects/burst_" + std::to_string(suit);
}
std::string Icon(const std::string& icon) {
    return "images/icons/" + icon;
}
std::string Ui(const std::string& part) {
    return "images/ui/" + part;
}
std::string FoundationBase(int suit) {
    return "images/cards/foundation_base_" + std::to_string(suit);
}
} // namespace names

std::string FileOf(const std::string& assetName) {
    const std::string prefix = "images/";
    // Searching backwards from position 0 can match at the very start and nowhere else, so this is
    // a starts-with test. images/ui/hud_button passes and becomes ui/hud_button.png; a name
    // without the prefix throws instead of yielding a wrong path.
    if (assetName.rfind(prefix, 0) != 0) {
        throw std::invalid_argument("art: picture names start with images/: " + assetName);
    }
    return assetName.substr(prefix.size()) + ".png";
}

namespace {

using Draw = std::function<void(cairo_t*, double, double)>;

// Appends one entry, moving the name and the draw function into it. Names are not checked for
// duplicates, so a new picture needs a name of its own. A nineSlice left out is all zeros, meaning
// no fixed borders.
void Add(std::vector<PictureEntry>& out, std::string name, int w, int h, Draw draw,
         Alpha alpha = Alpha::Transparent, bool tintable = false,
         std::array<int, 4> nineSlice = {}) {
    PictureEntry p;
    p.name = std::move(name);
    p.width = w;
    p.height = h;
    p.alpha = alpha;
    p.tintable = tintable;
    p.nineSlice = nineSlice;
    p.draw = std::move(draw);
    out.push_back(std::move(p));
}

// The casts cut off a fraction of a pixel instead of rounding. The blank face, backs and empty
// places share these two values, so they cover each other exactly.
constexpr int kCardPxW = static_cast<int>(kCardWidth * kPixelsPerUnit);
constexpr int kCardPxH = static_cast<int>(kCardHeight * kPixelsPerUnit);

// The twelve court figures of a style: jacks, queens and kings, each of the four suits.
void AddCourts(std::vector<PictureEntry>& out, const FaceStyle& style) {
    for (int court = 0; court < 3; ++court) {
        for (int suit = 0; suit < 4; ++suit) {
            // The style is captured by reference and the two counters by value, since the counters
            // are gone when the drawing runs. The casts need the court and suit enumerators to
            // follow the numbering used in the names, jack 0 to king 2.
            Add(out, names::Court(style.key, court, suit), style.court.PixelWidth(),
                style.court.PixelHeight(), [&style, court, suit](cairo_t* cr, double w, double h) {
                    DrawCourt(cr, w, h, static_cast<Court>(court), static_cast<Suit>(suit),
                              style.courtLook);
                });
        }
    }
}

// Adds 34 pictures for a style: 13 rank marks, 4 small and 4 large suits, 12 courts and 1 preview.
void AddFaceStyles(std::vector<PictureEntry>& out) {
    for (const FaceStyle& style : FaceStyles()) {
        for (int rank = 0; rank < 13; ++rank) {
            // There is one mark for a rank, not one for each suit: it is tintable, so its colour
            // is left to the game.
            Add(
                out, names::Rank(style.key, rank), style.rank.PixelWidth(),
                style.rank.PixelHeight(),
                [&style, rank](cairo_t* cr, double w, double h) {
                    DrawRankMark(cr, w, h, style, rank);
                },
                Alpha::Transparent, true);
        }
        for (int suit = 0; suit < 4; ++suit) {
            Add(out, names::SuitSmall(style.key, suit), style.suitSmall.PixelWidth(),
                style.suitSmall.PixelHeight(), [suit](cairo_t* cr, double w, double h) {
                    DrawSuitSmall(cr, w, h, static_cast<Suit>(suit));
                });
        }
        for (int suit = 0; suit < 4; ++suit) {
            Add(out, names::SuitLarge(style.key, suit), style.suitLarge.PixelWidth(),
                style.suitLarge.PixelHeight(), [suit](cairo_t* cr, double w, double h) {
                    DrawSuitLarge(cr, w, h, static_cast<Suit>(suit));
                });
        }
        AddCourts(out, style);
        Add(out, names::FacePreview(style.key), 480, 360,
            [&style](cairo_t* cr, double w, double h) { DrawFacePreview(cr, w, h, style); });
    }
}

void AddTablePictures(std::vector<PictureEntry>& out) {
    Add(out, names::kFaceBlank, kCardPxW, kCardPxH, DrawFaceBlank);
    Add(out, names::kPileBase, kCardPxW, kCardPxH, DrawPileBase);
    for (int suit = 0; suit < 4; ++suit) {
        Add(out, names::FoundationBase(suit), kCardPxW, kCardPxH,
            [suit](cairo_t* cr, double w, double h) {
                DrawFoundationBase(cr, w, h, static_cast<Suit>(suit));
            });
    }
    Add(out, names::kStockRefresh, kCardPxW, kCardPxH,
        [](cairo_t* cr, double w, double h) { DrawStockSlot(cr, w, h, true); });
    Add(out, names::kStockLock, kCardPxW, kCardPxH,
        [](cairo_t* cr, double w, double h) { DrawStockSlot(cr, w, h, false); });
    for (int back = 0; back < kCardBackCount; ++back) {
        Add(out, names::CardBack(back), kCardPxW, kCardPxH,
            [back](cairo_t* cr, double w, double h) { DrawCardBack(cr, w, h, back); });
    }
    // Backgrounds at half of a 1080 x 2340 screen; the game scales them up.
    for (int bg = 0; bg < kBackgroundCount; ++bg) {
        // Both shapes go through one painter, which gets no flag for the orientation, just 540 x
        // 1170 or 1170 x 540.
        Add(
            out, names::Background(bg, true), 540, 1170,
            [bg](cairo_t* cr, double w, double h) { DrawBackground(cr, w, h, bg); }, Alpha::Opaque);
        Add(
            out, names::Background(bg, false), 1170, 540,
            [bg](cairo_t* cr, double w, double h) { DrawBackground(cr, w, h, bg); }, Alpha::Opaque);
    }
    for (int suit = 0; suit < 4; ++suit) {
        Add(out, names::Burst(suit), 64, 64, [suit](cairo_t* cr, double w, double h) {
            DrawBurstParticle(cr, w, h, static_cast<Suit>(suit));
        });
    }
}

void AddInterface(std::vector<PictureEntry>& out) {
    for (int skin = 0; skin < kButtonSkinCount; ++skin) {
        // Across, 44 + 44 of the 192 pixels stay fixed and 104 stretch; down, 40 + 48 of the 112
        // stay fixed and 24 stretch. If the size or the drawn edge changes, these borders have to
        // follow.
        Add(out, names::Ui("button_" + std::to_string(skin)), 192, 112,
            [skin](cairo_t* cr, double w, double h) { DrawButtonSkin(cr, w, h, skin); },
            Alpha::Transparent, false, {44, 40, 44, 48});
    }
    Add(out, names::Ui("window_panel"), 256, 256, DrawWindowPanel, Alpha::Transparent, false,
        {72, 72, 72, 72});
    Add(out, names::Ui("window_title"), 256, 112, DrawWindowTitle, Alpha::Transparent, false,
        {48, 48, 48, 16});
    Add(out, names::Ui("toggle_on"), 176, 96,
        [](cairo_t* cr, double w, double h) { DrawToggle(cr, w, h, true); });
    Add(out, names::Ui("toggle_off"), 176, 96,
        [](cairo_t* cr, double w, double h) { DrawToggle(cr, w, h, false); });
    // The settings' switches: a bare track of each state and the knob sliding over it.
    Add(out, names::Ui("switch_track_on"), 176, 96,
        [](cairo_t* cr, double w, double h) { DrawToggle(cr, w, h, true, false); });
    Add(out, names::Ui("switch_track_off"), 176, 96,
        [](cairo_t* cr, double w, double h) { DrawToggle(cr, w, h, false, false); });
    Add(out, names::Ui("switch_knob"), 80, 80, DrawSwitchKnob);
    Add(out, names::Ui("hud_button"), 160, 160, DrawHudButton);
    Add(out, names::Ui("check_mark"), 96, 96, DrawCheckBadge);
    const std::pair<CellState, const char*> cells[] = {{CellState::Playable, "playable"},
                                                       {CellState::Locked, "locked"},
                                                       {CellState::Today, "today"},
                                                       {CellState::Selected, "selected"}};
    for (const auto& [state, label] : cells) {
        // A lambda cannot capture a structured binding before C++20, so the state is copied into a
        // plain variable first.
        const CellState s = state;
        Add(out, names::Ui(std::string("calendar_cell_") + label), 128, 128,
            [s](cairo_t* cr, double w, double h) { DrawCalendarCell(cr, w, h, s); },
            Alpha::Transparent, false, {32, 32, 32, 32});
    }
    Add(out, names::Ui("calendar_halo"), 160, 160, DrawHalo);
    Add(out, names::Ui("calendar_medal_mark"), 64, 64, DrawDayMedalMark);
    // The top and bottom borders of 20 use up the whole height of 40, so there is no middle row to
    // stretch: the bar grows sideways, from its 88 middle columns.
    Add(out, names::Ui("progress_track"), 128, 40, DrawProgressTrack, Alpha::Transparent, false,
        {20, 20, 20, 20});
    Add(out, names::Ui("progress_fill"), 128, 40, DrawProgressFill, Alpha::Transparent, false,
        {20, 20, 20, 20});
    Add(out, names::Ui("status_strip"), 128, 72, DrawStatusStrip, Alpha::Transparent, false,
        {36, 36, 36, 36});
    for (const IconName& icon : HudIcons()) {
        const Icon which = icon.icon;
        Add(
            out, names::Icon(icon.name), 128, 128,
            [which](cairo_t* cr, double w, double h) {
                // Leaves a margin of 6 % on each side: at 128 pixels the icon starts at 7.68 and
                // is 112.64 wide. Save and restore keep the shift from reaching whatever is drawn
                // next on the context.
                cairo_save(cr);
                cairo_translate(cr, w * 0.06, h * 0.06);
                DrawIcon(cr, which, w * 0.88, h * 0.88, palette::White);
                cairo_restore(cr);
            },
            Alpha::Transparent, true);
    }
    for (int type = 0; type < 4; ++type) {
        Add(out, names::Medal(type), 256, 256,
            [type](cairo_t* cr, double w, double h) { DrawMedal(cr, w, h, type); });
    }
    // These names are written out in place and have no helper in names, so code that refers to
    // them has to repeat the text exactly.
    Add(out, "images/awards/trophy", 384, 384, DrawTrophy);
    Add(out, "images/awards/lost_cards", 384, 384, DrawLostCards);
    Add(out, "images/awards/laurel", 512, 512, DrawLaurel);
    Add(out, "images/awards/cup_mark", 64, 64, DrawCupMark);
    Add(out, "images/effects/best_time", 384, 384, DrawBestTimeBurst);
    Add(out, "images/logo/splash", 1024, 640, DrawSplashLogo);
    Add(out, "images/logo/app_icon", 256, 256, DrawAppIcon);
}

} // namespace

std::vector<PictureEntry> BuildCatalog() {
    std::vector<PictureEntry> out;
    AddFaceStyles(out);
    AddTablePictures(out);
    AddInterface(out);
    return out;
}

} // namespace art
