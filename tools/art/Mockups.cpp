// Index
//   1. a board of the pictures under one name prefix
//   2. the mock-up table
//   3. pictures, tinted icons and buttons from the catalog
//   4. table and window mock-ups
//   5. the contact sheet of faces, backs and controls

#include "tools/art/Mockups.h"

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
#include <stdexcept>

namespace art {

// ---- 1. a board of the pictures under one name prefix ---------------------------------------

void WritePictureBoard(const std::vector<PictureEntry>& pictures, const std::string& prefix,
                       const std::filesystem::path& file) {
    // Pointers into pictures, which must not change while the board is drawn. An empty prefix
    // matches each name, because rfind with position 0 tests just the start.
    std::vector<const PictureEntry*> chosen;
    for (const PictureEntry& p : pictures) {
        if (p.name.rfind(prefix, 0) == 0) {
            chosen.push_back(&p);
        }
    }
    const int tile = 240, columns = 6;
    // Rounds up: 7 pictures give (7 + 5) / 6 = 2 rows. With no match the result would be 0, and
    // the minimum of 1 keeps the canvas from having no height.
    const int rows = std::max(1, static_cast<int>((chosen.size() + columns - 1) / columns));
    Canvas canvas(columns * tile, rows * tile);
    cairo_t* cr = canvas.Context();
    for (int y = 0; y < canvas.Height(); y += 16) {
        for (int x = 0; x < canvas.Width(); x += 16) {
            cairo_rectangle(cr, x, y, 16, 16);
            // The checks make transparent parts of a picture visible. x and y are multiples of 16,
            // so the sum over 16 steps by one per square: (0, 0) is light and (16, 0) dark.
            SetColor(cr, ((x + y) / 16) % 2 == 0 ? Hex(0x8A8A8A) : Hex(0x6E6E6E));
            cairo_fill(cr);
        }
    }
    for (size_t i = 0; i < chosen.size(); ++i) {
        const PictureEntry& p = *chosen[i];
        const double x = static_cast<double>(i % columns) * tile;
        const double y = static_cast<double>(i / columns) * tile;
        // Shrinks a picture to fit 220 x 200 and never enlarges it. One of 440 x 200 gets min(1,
        // 0.5, 1) = 0.5 and is drawn 220 x 100. With the offset of 6 below, a picture ends at 206
        // at the latest, above the label at 212.
        const double scale =
            std::min(1.0, std::min((tile - 20.0) / p.width, (tile - 40.0) / p.height));
        Canvas picture = Render(p);
        cairo_save(cr);
        cairo_translate(cr, x + (tile - p.width * scale) / 2, y + 6);
        cairo_scale(cr, scale, scale);
        cairo_set_source_surface(cr, picture.Surface(), 0, 0);
        cairo_paint(cr);
        cairo_restore(cr);
        // The label is the part after the last slash. Without a slash find_last_of returns npos,
        // and npos + 1 wraps to 0, so the whole name is shown.
        DrawText(cr, p.name.substr(p.name.find_last_of('/') + 1), Font{"DejaVu Sans", false, true},
                 TextBox{x + 4, y + tile - 28, tile - 8.0, 20, 0.5, 0.5, "Kg"}, palette::White);
    }
    canvas.WritePng(file);
}

// ---- 2. the mock-up table -------------------------------------------------------------------

namespace {

// Draws the mock-up table of WriteTableMock on a canvas of the screen's size.
void DrawTableMock(Canvas& canvas, bool portrait, int style, int back, int background) {
    // Draws back to front: background, upper row, tableau, then the HUD, each over what came
    // before.
    const int width = canvas.Width(), height = canvas.Height();
    cairo_t* cr = canvas.Context();
    // The background is packaged at half size; scale it up as the game does.
    Canvas bg(width / 2, height / 2);
    DrawBackground(bg.Context(), bg.Width(), bg.Height(), background);
    cairo_save(cr);
    cairo_scale(cr, 2, 2);
    cairo_set_source_surface(cr, bg.Surface(), 0, 0);
    // The filter belongs to the source pattern, so it has to be set after the source.
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
    cairo_paint(cr);
    cairo_restore(cr);

    // at() throws std::out_of_range for a style that does not exist; a negative one turns into a
    // huge size_t and throws as well.
    const FaceStyle& face = FaceStyles().at(static_cast<size_t>(style));
    const double scale = portrait ? 0.93 : 1.19 * height / 1080.0;
    const double cardW = kCardWidth * scale, u = scale;
    // Seven columns share the screen. Upright, each takes a seventh of the width, about 154.3 of
    // 1080, with its card centred. Lying, a column is a card plus 30 wide and the whole block is
    // centred.
    const double column = portrait ? width / 7.0 : cardW + 30;
    const double left = portrait ? (column - cardW) / 2 : (width - 7 * column) / 2;
    const double top = portrait ? 230 : 40;
    // Moves the origin to the pile because the base painters take a size but no position. suit
    // counts just for "foundation", and a name other than the two tested draws nothing.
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
        // y moves on with k and so ends where the face-up card belongs: at tableTop for pile 0,
        // 240 * u lower for pile 6.
        for (int k = 0; k < c; ++k, y += 40 * u) {
            ComposeCardBack(cr, x, y, cardW, back);
        }
        ComposeCardFace(cr, x, y, cardW, face, tops[c][0], tops[c][1]);
        if (c == 3) {
            // Pile 3 goes on from suit 1, rank 5 with ranks 4, 3 and 2 in suits 2, 3 and 0.
            for (int k = 1; k <= 3; ++k) {
                ComposeCardFace(cr, x, y + k * 90 * u, cardW, face, (tops[c][0] + k) % 4,
                                tops[c][1] - k);
            }
        }
    }
    // HUD: a status strip on top and a row of buttons at the bottom.
    const double stripH = 72;
    cairo_save(cr);
    // Upright, the strip spans y = 110 to 182, above the cards at 230. Lying, it moves to the
    // lower left, starting 90 above the bottom edge.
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
        // Upright, all six buttons share one y. Lying, they step by 110 + 50 from 60 to 860, so
        // the last ends at 970, within the height of 1080.
        const double rowY = portrait ? height - 250 : 60 + i * (button + 50);
        cairo_save(cr);
        cairo_translate(cr, x, rowY);
        DrawHudButton(cr, button, button);
        cairo_translate(cr, button * 0.2, button * 0.2);
        DrawIcon(cr, hud[i], button * 0.6, button * 0.6, palette::White);
        cairo_restore(cr);
    }
}

// ---- 3. pictures, tinted icons and buttons from the catalog ---------------------------------

// Paints a 9-slice picture stretched over (x, y, w, h): corners kept, edges and middle
// stretched, as the screens draw windows and buttons.
void NineSlice(cairo_t* cr, const PictureEntry& entry, double x, double y, double w, double h) {
    Canvas picture = Render(entry);
    const auto [l, t, r, b] = entry.nineSlice;
    // sx and sy are the cut lines in the picture, dx and dy the same lines in the target. A
    // picture 100 wide with side insets of 20, stretched to 300, keeps 20 at both ends while its
    // middle grows from 60 to 260.
    const double sx[] = {0, static_cast<double>(l), static_cast<double>(entry.width - r),
                         static_cast<double>(entry.width)};
    const double sy[] = {0, static_cast<double>(t), static_cast<double>(entry.height - b),
                         static_cast<double>(entry.height)};
    const double dx[] = {x, x + l, x + w - r, x + w};
    const double dy[] = {y, y + t, y + h - b, y + h};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            const double sw = sx[col + 1] - sx[col], sh = sy[row + 1] - sy[row];
            const double tw = dx[col + 1] - dx[col], th = dy[row + 1] - dy[row];
            // An inset of 0 gives an empty strip and would divide by zero below. A target smaller
            // than its two insets gives a middle of negative size, which is left out too.
            if (sw <= 0 || sh <= 0 || tw <= 0 || th <= 0) {
                continue;
            }
            cairo_save(cr);
            // cairo_paint covers the whole clip region, so without this clip each piece would
            // spread over its neighbours.
            cairo_rectangle(cr, dx[col], dy[row], tw, th);
            cairo_clip(cr);
            cairo_translate(cr, dx[col], dy[row]);
            cairo_scale(cr, tw / sw, th / sh);
            cairo_set_source_surface(cr, picture.Surface(), -sx[col], -sy[row]);
            // Padding repeats the border pixels, so that scaling does not blend transparency into
            // the picture's outer edges.
            cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
            cairo_paint(cr);
            cairo_restore(cr);
        }
    }
}

// Returns a reference into the catalog, which must outlive its use, so do not pass a temporary.
// The first match wins. A missing name throws, so a misspelt picture stops the mock-up instead of
// leaving a gap.
const PictureEntry& Find(const std::vector<PictureEntry>& catalog, const std::string& name) {
    for (const PictureEntry& p : catalog) {
        if (p.name == name) {
            return p;
        }
    }
    throw std::invalid_argument("art: no picture " + name);
}

void Picture(cairo_t* cr, const std::vector<PictureEntry>& catalog, const std::string& name,
             double x, double y, double w, double h) {
    const PictureEntry& entry = Find(catalog, name);
    Canvas picture = Render(entry);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    // Width and height scale separately, so the caller has to pass a box of the picture's
    // proportions to avoid distortion.
    cairo_scale(cr, w / entry.width, h / entry.height);
    cairo_set_source_surface(cr, picture.Surface(), 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
}

// Paints a white picture in a colour, as the screens tint icons.
void TintedPicture(cairo_t* cr, const std::vector<PictureEntry>& catalog, const std::string& name,
                   double x, double y, double w, double h, Rgba color) {
    const PictureEntry& entry = Find(catalog, name);
    Canvas picture = Render(entry);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, w / entry.width, h / entry.height);
    SetColor(cr, color);
    // Uses just the alpha of the picture, so its own colour does not show.
    cairo_mask_surface(cr, picture.Surface(), 0, 0);
    cairo_restore(cr);
}

void Button(cairo_t* cr, const std::vector<PictureEntry>& catalog, int skin,
            const std::string& caption, double x, double y, double w, double h) {
    NineSlice(cr, Find(catalog, names::Ui("button_" + std::to_string(skin))), x, y, w, h);
    // The caption sits above the button's middle: for a height of 120 its box runs from 24 to
    // 79.2.
    DrawText(cr, caption, Font{"DejaVu Sans", true, false},
             TextBox{x + 24, y + h * 0.2, w - 48, h * 0.46, 0.5, 0.5, "Kg"}, palette::White);
}

} // namespace

// ---- 4. table and window mock-ups -----------------------------------------------------------

void WriteTableMock(const std::filesystem::path& file, bool portrait, int style, int back,
                    int background) {
    Canvas canvas(portrait ? 1080 : 2340, portrait ? 2340 : 1080);
    DrawTableMock(canvas, portrait, style, back, background);
    canvas.WritePng(file);
}

void WriteWindowMock(const std::filesystem::path& file, WindowMock kind) {
    const auto catalog = BuildCatalog();
    Canvas canvas(1080, 2340);
    DrawTableMock(canvas, true, 0, 1, 0);
    cairo_t* cr = canvas.Context();
    // Dims the whole table with 45 percent black. This has to come before the window is drawn, or
    // the window would be darkened too.
    SetColor(cr, WithAlpha(palette::Black(), 0.45));
    cairo_paint(cr);
    const double x = 80, w = 920, y = 420, h = 1560;
    NineSlice(cr, Find(catalog, names::Ui("window_panel")), x, y, w, h);
    NineSlice(cr, Find(catalog, names::Ui("window_title")), x + 10, y + 10, w - 20, 150);
    const Font bold{"DejaVu Sans", true, false};
    const Font plain{"DejaVu Sans", false, false};
    const char* title = kind == WindowMock::Calendar ? "DAILY CHALLENGE" : "SETTINGS";
    DrawText(cr, title, bold, TextBox{x + 140, y + 48, w - 280, 64, 0.5, 0.5, "Kg"},
             palette::White);
    Picture(cr, catalog, names::Icon("close"), x + w - 130, y + 45, 80, 80);
    const Rgba ink = palette::Ink;
    if (kind == WindowMock::Calendar) {
        DrawText(cr, "DECEMBER 2026", bold, TextBox{x + 200, y + 200, w - 400, 56, 0.5, 0.5, "Kg"},
                 ink);
        TintedPicture(cr, catalog, names::Icon("back"), x + 70, y + 190, 76, 76, palette::Navy);
        cairo_save(cr);
        // The origin goes to the right edge of the arrow's place, since with x mirrored the
        // picture is drawn to the left. Its y of -76 brings the top back to y + 190, level with
        // the back arrow.
        cairo_translate(cr, x + w - 70, y + 266);
        cairo_scale(cr, -1, 1); // the forward arrow is the back arrow mirrored
        TintedPicture(cr, catalog, names::Icon("back"), 0, -76, 76, 76, palette::Navy);
        cairo_restore(cr);
        const char* days[] = {"Mo", "Tu", "We", "Th", "Fr", "Sa", "Su"};
        const double cell = 112, gx = x + (w - 7 * cell) / 2, gy = y + 360;
        for (int c = 0; c < 7; ++c) {
            DrawText(cr, days[c], bold, TextBox{gx + c * cell, gy - 70, cell, 40, 0.5, 0.5, "Kg"},
                     palette::GreyBottom);
        }
        for (int i = 0; i < 42; ++i) {
            const int day = i - 1; // the month starts on a Tuesday
            if (day < 1 || day > 31) {
                continue;
            }
            const double cx = gx + (i % 7) * cell, cy = gy + (i / 7) * cell;
            const char* state = day > 23    ? "locked"
                                : day == 23 ? "today"
                                : day == 18 ? "selected"
                                            : "playable";
            NineSlice(cr, Find(catalog, names::Ui(std::string("calendar_cell_") + state)), cx + 4,
                      cy + 4, cell - 8, cell - 8);
            if (day == 18) {
                // The halo reaches 14 past the cell on each side. It is painted before the number,
                // so that the day stays readable, and cells drawn later cover part of its edge.
                Picture(cr, catalog, names::Ui("calendar_halo"), cx - 14, cy - 14, cell + 28,
                        cell + 28);
            }
            // Won days are 2, 7, 12, 17 and 22.
            const bool won = day % 5 == 2 && day < 23;
            if (won) {
                Picture(cr, catalog, names::Ui("calendar_medal_mark"), cx + cell - 46,
                        cy + cell - 46, 36, 36);
            }
            DrawText(cr, std::to_string(day), bold,
                     TextBox{cx + 24, cy + 28, cell - 48, 44, 0.5, 0.5, "0"},
                     day > 23 ? palette::GreyTop : (day == 18 ? palette::White : ink));
        }
        const double by = gy + 6 * cell + 40;
        Picture(cr, catalog, names::Medal(2), x + 70, by, 150, 150);
        DrawText(cr, "Silver", bold, TextBox{x + 240, by + 20, 300, 50, 0, 0.5, "Kg"}, ink);
        NineSlice(cr, Find(catalog, names::Ui("progress_track")), x + 240, by + 90, 600, 40);
        NineSlice(cr, Find(catalog, names::Ui("progress_fill")), x + 240, by + 90, 380, 40);
        Button(cr, catalog, 1, "PLAY", x + 230, y + h - 200, 460, 120);
    } else {
        const char* rows[] = {"Draw three cards", "Vegas scoring", "Auto hint",
                              "Left-handed",      "Sound",         "Show time and moves"};
        for (int i = 0; i < 6; ++i) {
            const double ry = y + 220 + i * 130;
            DrawText(cr, rows[i], plain, TextBox{x + 70, ry + 20, 560, 56, 0, 0.5, "Kg"}, ink);
            Picture(cr, catalog, names::Ui(i % 3 == 1 ? "toggle_off" : "toggle_on"), x + w - 250,
                    ry + 10, 176, 96);
            cairo_rectangle(cr, x + 60, ry + 122, w - 120, 2);
            SetColor(cr, palette::CreamShade);
            cairo_fill(cr);
        }
        for (int i = 0; i < 3; ++i) {
            const double tx = x + 70 + i * 270;
            Picture(cr, catalog,
                    i == 0   ? names::FacePreview("classic")
                    : i == 1 ? names::CardBack(2)
                             : names::Background(1, false),
                    tx, y + 1020, i == 1 ? 130 : 240, i == 1 ? 182 : (i == 0 ? 180 : 111));
            if (i == 0) {
                Picture(cr, catalog, names::Ui("check_mark"), tx + 180, y + 1010, 60, 60);
            }
        }
        // The two buttons fill the panel's width of 920 evenly: 50 + 400 + 20 + 400 + 50.
        Button(cr, catalog, 2, "Back", x + 50, y + h - 180, 400, 120);
        Button(cr, catalog, 1, "Save", x + 470, y + h - 180, 400, 120);
    }
    canvas.WritePng(file);
}

// ---- 5. the contact sheet of faces, backs and controls --------------------------------------

void WriteContactSheet(const std::filesystem::path& file) {
    const int cardW = 150; // the size a tall phone shows, about 140 px
    const int gap = 14;
    const int columns = 9;
    const int width = gap + columns * (cardW + gap);
    const int rowH = static_cast<int>(cardW * kCardHeight / kCardWidth) + gap;
    // Two rows per style, then three for the fans, one for backs and buttons and one for the
    // icons. Keep this in step with the sections below, or the last of them will run off the
    // canvas.
    const int rows = 2 * static_cast<int>(FaceStyles().size()) + 5;
    Canvas canvas(width, gap + rows * rowH + 200);
    cairo_t* cr = canvas.Context();
    DrawBackground(cr, width, canvas.Height(), 0);
    int row = 0;
    // One rank per column, so the array needs at least as many entries as there are columns; with
    // fewer the loop would read past its end.
    const int sampleRanks[] = {0, 1, 6, 9, 10, 11, 12, 4, 7};
    for (const FaceStyle& style : FaceStyles()) {
        for (int half = 0; half < 2; ++half, ++row) {
            for (int i = 0; i < columns; ++i) {
                // half and row both shift the suit, so a style's second row shows the same rank in
                // another suit: in the first style, column 0 has suit 0 and then suit 3.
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
        // Each style takes two columns, the tableau fan on the left and the waste fan on the
        // right. The nine columns hold four such pairs.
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
        // The buttons follow the last card back. A step of 1.3 columns of 164 is about 213 pixels,
        // which leaves 23 between buttons 190 wide.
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
        // The 22 icons end at 14 + 21 * 62 + 58 = 1374, within the width of 1490. A 24th would
        // cross the right edge.
        cairo_translate(cr, gap + i * 62.0, gap + row * rowH);
        DrawHudButton(cr, 58, 58);
        cairo_translate(cr, 10, 10);
        DrawIcon(cr, HudIcons()[i].icon, 38, 38, palette::White);
        cairo_restore(cr);
    }
    canvas.WritePng(file);
}

} // namespace art
