/*
 * Builds the window shown at the end of a game and lays it out for both orientations. Init()
 * stores the data, then StartBuild() runs a routine that fills the nodes and starts following the
 * screen's turns. Each turn goes through ApplyOrientation(), which takes its measures from
 * LayoutFor(), places the parts at once and leaves the panel heights to a short delayed routine.
 * The sizes all derive from the stored list, title and buttons, so these must be set before the
 * build.
 */
#include "screens/ResultWindowScreen.h"

#include "platform/scene/Node.h"
#include "platform/ui/Image.h"
#include "platform/world/Scene.h"
#include "screens/PopUpManager.h"
#include "screens/ResultButtonIniter.h"
#include "screens/ResultTextLineIniter.h"
#include "storage/GameSettings.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fmt/format.h>

namespace UserWindow {

namespace {

// Gives null when no manager is set, so callers test one pointer before reading the context.
const screens::WindowContext* Context(const screens::PopUpManager* popUps) {
    return popUps ? &popUps->context : nullptr;
}

} // namespace

void ResultWindowScreen::Init(const std::optional<ResultTextLineData>& title,
                              const std::vector<ResultTextLineData>& list, bool isAwarded,
                              const std::vector<ResultButtonData>& buttons) {
    title_ = title;
    list_ = list;
    isAwarded_ = isAwarded;
    buttons_ = buttons;
    isTitle = title.has_value();
    isList = !list.empty();
    // The game's outcome is read once, here, so popUps must be set earlier; without settings the
    // window counts as a loss and not as a calendar game.
    const screens::WindowContext* ctx = Context(popUps);
    const storage::GameSettings* s = ctx ? ctx->settings : nullptr;
    isWin = s && s->isGameWon;
    isCalendar = s && s->isCalendarGame;
}

void ResultWindowScreen::StartBuild() {
    StartRoutine(BuildSteps());
}

void ResultWindowScreen::BuildCalendarPanel() {
    platform::Node& root = GetNode();
    ShowNode(root, "CalendarPanel", true);
    // Dereferenced without a test: the caller has to check the context and its settings first, as
    // BuildSteps() does.
    const storage::GameSettings& s = *Context(popUps)->settings;
    SetTextOf(root, "CalendarMonth",
              screens::Upper(screens::MonthName(s.calendarGameMonth)) + " " +
                  std::to_string(s.calendarGameDay));
    // The draw mode the daily game was played with, not the player's setting for the next deal.
    SetTextOf(root, "CalendarDraw", std::string("Draw ") + (s.calendarIsOneCardSet ? "1" : "3"));
    ShowNode(root, "CalendarLose", !isWin);
    ShowNode(root, "CalendarWin", isWin);
    if (isWin)
        SetTextOf(root, "CalendarPoints",
                  fmt::format("You earned {0} point", s.calendarTryEarnPoints));
}

platform::Routine ResultWindowScreen::BuildSteps() {
    platform::Node& root = GetNode();
    ShowNode(root, "WinLogo", isWin);
    ShowNode(root, "LoseLogo", !isWin);
    ShowNode(root, "AwardLeaf", isAwarded_);
    // Switched off first, then on again by BuildCalendarPanel() only for a calendar game with
    // settings at hand.
    ShowNode(root, "CalendarPanel", false);
    if (isCalendar && Context(popUps) && Context(popUps)->settings)
        BuildCalendarPanel();
    if (platform::Node* slot = root.FindDescendant("TitleSlot")) {
        slot->SetActive(isTitle);
        if (title_)
            BuildLine(*slot, "TitleLine", *title_, 820);
    }
    if (platform::Node* listNode = root.FindDescendant("List"))
        for (std::size_t i = 0; i < list_.size(); ++i)
            BuildLine(*listNode, "Line" + std::to_string(i), list_[i], 820);
    // Both rows get a full set of buttons from the same data, so a turn only swaps which row is
    // visible and builds nothing.
    if (platform::Node* row = root.FindDescendant("ButtonsPortrait"))
        BuildButtons(*row, buttons_);
    if (platform::Node* row = root.FindDescendant("ButtonsLandscape"))
        BuildButtons(*row, buttons_);
    // Has to follow the building of the buttons, since PlaceButtons() positions the children it
    // finds in the rows.
    FollowOrientation();
    const screens::WindowContext* ctx = Context(popUps);
    // An absent hook counts as no best time.
    const bool best = ctx && ctx->isBestTime && ctx->isBestTime();
    platform::Node* effect = root.FindDescendant("HighScore");
    if (best && isWin) {
        if (effect) {
            // The only pause in the build: it happens for a won best time when the effect node
            // exists, and the rest of the window is already in place by then.
            co_await platform::WaitSeconds(HIGH_SCORE_WAIT);
            effect->SetActive(true);
        }
    }
    // Reached on a loss too; after a best time it comes once the wait is over.
    if (ctx && ctx->savePreferences)
        ctx->savePreferences();
}

void ResultWindowScreen::FollowOrientation() {
    // Follow's answer is applied immediately for the first layout; the callback serves later
    // turns.
    ApplyOrientation(
        turns_.Follow(GetScene(), [this](bool isVertical) { ApplyOrientation(isVertical); }));
}

void ResultWindowScreen::OnDestroy() {
    // The callback captures this, so following must end before the screen is gone.
    turns_.Stop();
}

// The layout, in the window's units from the panel's top edge (y grows downwards as a
// negative offset). Upright, one column: title strip, logos, the day, the lines on their
// inset, the buttons two to a row. Lying, three columns under the title strip: the logos
// and the day, the lines, the buttons one above the other.
namespace {
constexpr float kPortraitWidth = 960, kLandscapeWidth = 2200;
constexpr float kStripBottom = 148;                // the title strip's lower edge
constexpr float kLogoY = 318, kLogoBottom = 478;   // the logos' centre and lower edge
constexpr float kSideColumnX = 770;                // lying: the logo and button columns' centres
constexpr float kLineHeight = 70, kLineGap = 6;    // a figure line and the room between two
constexpr float kTitleRow = 80, kListPad = 20;     // the head line and the inset's padding
constexpr float kListWidth = 880, kLinesWidth = 840;
constexpr float kRowWidth = 880, kRowButton = 132; // upright: two buttons a row
constexpr float kRowGap = 20, kColumnGap = 12;
constexpr platform::Vec2 kColumnButton{560, 160}; // lying: one button a row (48 dp scaled)
constexpr float kBottomMargin = 44, kLyingMargin = 50;
constexpr float kMaxLyingScale = 1.4f;
} // namespace

// Height of the inset behind the title and lines, 0 when there is neither. A title with three
// lines gives 40 + 80 + 210 + 12 = 342; a title alone gives 120, where max() keeps the gap count
// from going to -1.
float ResultWindowScreen::ListHeight() const {
    const float lines = static_cast<float>(list_.size());
    if (!isTitle && lines == 0)
        return 0;
    return 2 * kListPad + (isTitle ? kTitleRow : 0) + lines * kLineHeight +
           std::max(0.0f, lines - 1) * kLineGap;
}

// The same condition under which BuildSteps() shows the panel, so room is reserved exactly when
// the day is displayed.
bool ResultWindowScreen::ShowsCalendar() const {
    const screens::WindowContext* ctx = Context(popUps);
    return isCalendar && ctx && ctx->settings;
}

// Works out sizes without touching a node, so it can be called again at any time. The head is the
// part above the bottom panel, and the two heights together are the whole panel.
ResultLayout ResultWindowScreen::LayoutFor(bool portrait) const {
    const float list = ListHeight();
    const float n = static_cast<float>(buttons_.size());
    ResultLayout l;
    if (portrait) {
        // n is a float, so three buttons give 1.5 and round up to two rows, 2 * 132 + 20 = 284
        // units high.
        const float rows = std::ceil(n / 2);
        const float buttons = rows > 0 ? rows * kRowButton + (rows - 1) * kRowGap : 0;
        l.width = kPortraitWidth;
        l.head = kLogoBottom + (ShowsCalendar() ? 170.0f : 0.0f) + 12;
        // With a list of 342 and three buttons this is 342 + 36 + 284 + 44 = 706; the 36 separates
        // list and buttons and is dropped when either is missing.
        l.bottom = list + (list > 0 && n > 0 ? 36.0f : 0.0f) + buttons + kBottomMargin;
    } else {
        const float buttons = n > 0 ? n * kColumnButton.y + (n - 1) * kColumnGap : 0;
        const float logos = kLogoBottom - kStripBottom + (ShowsCalendar() ? 150.0f : 0.0f);
        l.width = kLandscapeWidth;
        l.head = kStripBottom + 20;
        // The columns stand side by side, so the tallest decides. The logos lose 20 because the
        // head already includes that much below the strip. Three buttons take 504, more than a
        // list of 342 or logos of 310, giving 554.
        l.bottom = std::max({logos - 20, list, buttons}) + kLyingMargin;
    }
    // The panel keeps inside the room the window has; lying it grows into the wide screen.
    const platform::Vec2 room = GetNode().Size();
    const float total = l.head + l.bottom;
    // Before the window has a size the scale keeps its initial value. Upright, a total of 1196 in
    // a room 1080 by 1000 gives min(1, 0.80, 1.10), so the height decides; upright the panel is
    // never enlarged, lying it may grow to 1.4.
    if (room.x > 0 && room.y > 0)
        l.scale = portrait ? std::min({1.0f, room.y * 0.96f / total, room.x * 0.98f / l.width})
                           : std::min({kMaxLyingScale, room.x * 0.94f / l.width,
                                       room.y * 0.92f / total});
    return l;
}

// Does the whole placing for one orientation and may run any number of times, as it sets absolute
// values. Panel widths and scale change now, while the heights follow from SetMinHeightLater().
void ResultWindowScreen::ApplyOrientation(bool portrait) {
    appliedPortrait_ = portrait ? 1 : 0;
    platform::Node& root = GetNode();
    ShowNode(root, "ButtonsPortrait", portrait);
    ShowNode(root, "ButtonsLandscape", !portrait);
    const auto place = [&root](const char* name, platform::Vec2 position) {
        if (platform::Node* n = root.FindDescendant(name))
            n->SetAnchoredPosition(position);
    };
    const auto width = [&root](const char* name, float w) {
        // Keeps the node's present height, which the delayed routine sets.
        if (platform::Node* n = root.FindDescendant(name))
            n->SetSizeDelta({w, n->Rect().sizeDelta.y});
    };
    const ResultLayout l = LayoutFor(portrait);
    width("Panel", l.width);
    width("BottomPanel", l.width);
    width("TitleStrip", l.width - 80);
    if (platform::Node* panel = root.FindChild("Panel"))
        panel->SetLocalScale({l.scale, l.scale});

    const float logoX = portrait ? 0.0f : -kSideColumnX;
    for (const char* name : {"WinLogo", "LoseLogo", "AwardLeaf"})
        place(name, {logoX, -kLogoY});
    // The burst stands by the trophy, under the title strip.
    place("HighScore", {logoX + (portrait ? 310.0f : 210.0f), -(kStripBottom + 20 + 120 + 10)});
    place("CalendarPanel", portrait ? platform::Vec2{0, -(kLogoBottom + 85)}
                                    : platform::Vec2{logoX, -(kLogoBottom + 80)});
    if (platform::Node* cal = root.FindDescendant("CalendarPanel"))
        cal->SetLocalScale(portrait ? platform::Vec2{1, 1} : platform::Vec2{0.65f, 0.65f});

    // The list exactly as tall as its lines: upright from the bottom panel's top edge, lying
    // level with the middle of the button column when that is the taller.
    const float list = ListHeight();
    // Lying, with a bottom of 554 and a list of 342, the list starts (554 - 50 - 342) / 2 = 81
    // units down; when the list is itself the tallest column the result is 0.
    const float top =
        portrait ? 0.0f : std::max(0.0f, (l.bottom - kLyingMargin - list) / 2);
    ShowNode(root, "ListBack", list > 0);
    if (platform::Node* back = root.FindDescendant("ListBack")) {
        back->SetSizeDelta({kListWidth, list});
        back->SetAnchoredPosition({0, -top - list / 2});
    }
    // The middle of the title row, 20 + 40 = 60 units below the inset's top.
    place("TitleSlot", {0, -top - (kListPad + kTitleRow / 2)});
    // The lines begin 100 units below the inset's top with a title and 20 without.
    place("List", {0, -top - (kListPad + (isTitle ? kTitleRow : 0.0f))});
    if (platform::Node* lines = root.FindDescendant("List"))
        lines->SetSizeDelta({kLinesWidth, std::max(0.0f, list - 2 * kListPad)});
    PlaceButtons(portrait);
    // A turn during the wait cancels the pending routine, otherwise the older orientation's height
    // could be written over the newer one.
    if (minHeight_)
        StopRoutine(minHeight_);
    minHeight_ = StartRoutine(SetMinHeightLater(portrait));
}

// Lays out only the row that is visible; the other is placed when the screen turns to it. Its row
// heights and gaps come from the same constants as LayoutFor(), and the two must stay in step or
// the buttons would not fit the panel.
void ResultWindowScreen::PlaceButtons(bool portrait) {
    platform::Node& root = GetNode();
    const float list = ListHeight();
    const auto lay = [](platform::Node& b, platform::Vec2 centre, platform::Vec2 size) {
        // Anchoring to the parent's top centre makes every position below a button centre measured
        // from there, with negative y going down.
        b.SetAnchors({0.5f, 1}, {0.5f, 1});
        b.SetPivot({0.5f, 0.5f});
        b.SetSizeDelta(size);
        b.SetAnchoredPosition(centre);
    };
    if (platform::Node* row = root.FindDescendant("ButtonsPortrait"); row && portrait) {
        // Two a row; an odd last one takes the whole row.
        const std::size_t n = row->ChildCount();
        // The 36 is the same gap that LayoutFor() adds between list and buttons.
        row->SetAnchoredPosition({0, -(list + (list > 0 ? 36.0f : 0.0f))});
        const float half = (kRowWidth - kRowGap) / 2;
        for (std::size_t i = 0; i < n; ++i) {
            // i / 2 must remain an integer division, so that buttons 0 and 1 share a row. Button 2
            // is in row 1, at -(152 + 66) = -218.
            const float y = -(static_cast<float>(i / 2) * (kRowButton + kRowGap) + kRowButton / 2);
            // Otherwise each button is 430 wide and its centre lies 225 to the left or right,
            // which leaves the gap of 20 between the pair.
            if (i + 1 == n && n % 2 == 1)
                lay(*row->Child(i), {0, y}, {kRowWidth, kRowButton});
            else
                lay(*row->Child(i), {(i % 2 == 0 ? -1.0f : 1.0f) * (half + kRowGap) / 2, y},
                    {half, kRowButton});
        }
    }
    if (platform::Node* column = root.FindDescendant("ButtonsLandscape"); column && !portrait) {
        // The column is level with the bottom panel's top, whatever the list's height; its second
        // button is centred at -(172 + 80) = -252.
        column->SetAnchoredPosition({kSideColumnX, 0});
        for (std::size_t i = 0; i < column->ChildCount(); ++i)
            lay(*column->Child(i),
                {0, -(static_cast<float>(i) * (kColumnButton.y + kColumnGap) +
                      kColumnButton.y / 2)},
                kColumnButton);
    }
}

platform::Routine ResultWindowScreen::SetMinHeightLater(bool portrait) {
    co_await platform::WaitSeconds(MIN_HEIGHT_WAIT);
    // Measured again after the wait, so the room the window has by then decides the scale.
    const ResultLayout l = LayoutFor(portrait);
    platform::Node& root = GetNode();
    if (platform::Node* bottom = root.FindDescendant("BottomPanel")) {
        bottom->SetSizeDelta({bottom->Rect().sizeDelta.x, l.bottom});
        // The panel holds the logos above the bottom panel.
        if (platform::Node* panel = bottom->Parent()) {
            // The width set by ApplyOrientation() is kept; the height must include the head, or
            // the logos would have no room above the bottom panel.
            panel->SetSizeDelta({panel->Rect().sizeDelta.x, l.head + l.bottom});
            panel->SetLocalScale({l.scale, l.scale});
        }
    }
}

} // namespace UserWindow
