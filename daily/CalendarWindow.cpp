// Index
//   1. the small builders (texts, pictures, buttons)
//   2. the blocks of a layout: calendar, record table (in the calendar's place), bottom
//      line, ranking
//   3. a layout: the blocks placed for its shape
//   4. the window: three layouts, the screen, the orientation switch, the back key

#include "daily/CalendarWindow.h"

#include "daily/CalendarLayoutView.h"
#include "daily/CellView.h"
#include "daily/DailyChallenge.h"
#include "daily/TournamentManager.h"
#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "screens/BackAction.h"
#include "screens/WindowStyle.h"
#include "storage/GameSettings.h"
#include "table/orientation/SmartOrientationCalendar.h"

#include <functional>

namespace Calendar {

namespace {

using platform::Node;
using platform::Vec2;
using namespace screens::style;

// ---- 1. small builders ------------------------------------------------------------------

constexpr platform::Color kGold{255, 214, 90, 255};
constexpr const char* kWeekdays[7] = {"MO", "TU", "WE", "TH", "FR", "SA", "SU"};

Node* TextAt(Node& parent, const std::string& name, const std::string& text, Vec2 anchor, Vec2 pos,
             Vec2 size, int fontSize, platform::Color color) {
    Node* n = Place(parent, name, anchor, pos, size);
    Label(*n, text, fontSize, color);
    return n;
}

Node* ButtonAt(Node& parent, const std::string& name, int skin, const std::string& caption,
               Vec2 anchor, Vec2 pos, Vec2 size, std::function<void()> onClick) {
    Node* b = SkinnedButton(parent, name, skin, caption);
    b->SetAnchors(anchor, anchor);
    b->SetAnchoredPosition(pos);
    b->SetSizeDelta(size);
    b->GetComponent<platform::Button>()->AddListener(std::move(onClick));
    return b;
}

Node* IconButton(Node& parent, const std::string& name, const std::string& icon, Vec2 anchor,
                 Vec2 pos, Vec2 size, std::function<void()> onClick) {
    Node* b = Place(parent, name, anchor, pos, size);
    b->AddComponent<platform::Image>(icon);
    b->AddComponent<platform::Button>()->AddListener(std::move(onClick));
    return b;
}

// ---- 2. the blocks ----------------------------------------------------------------------

// Every control is at least kFinger (132 units) high and wide; the layout is never drawn
// smaller than the window's units, so each keeps a finger's size on every screen.
constexpr platform::Color kInset{24, 78, 52, 255}; // the dark ground of the light texts
constexpr Vec2 kCell{kFinger, kFinger};
constexpr float kColumnStep = 140;
constexpr float kRowStep = 134;
constexpr float kGridHeight = 6 * kRowStep;
constexpr float kArrow = kFinger;
constexpr platform::Color kArrowOnPanel{28, 58, 104, 255}; // the month strip's blue

/// The blocks' sizes. Upright (and lying on a squarer screen) the month's name and its
/// arrows head the grid; lying on a long screen, where six rows of cells take nearly the
/// whole height, the arrows stand beside the grid under a thin month line, and the bottom
/// line and ranking block are narrowed to the column right of the calendar.
struct Blocks {
    bool narrow = false;
    Vec2 calendar() const { return narrow ? Vec2{1264, 906} : Vec2{980, 990}; }
    float header() const { return narrow ? 60 : kFinger; }
    float gridTop() const { return narrow ? 102 : 178; }
    float weekdays() const { return narrow ? 80 : 156; }
    Vec2 bottom() const { return narrow ? Vec2{648, 140} : Vec2{980, 140}; }
    Vec2 ranking() const { return narrow ? Vec2{648, 540} : Vec2{980, 540}; }
    float bar() const { return narrow ? 560 : 880; }
};

void BuildCell(Node& grid, int index, CalendarLayoutView& layout, CalendarScreen& screen) {
    const int row = index / 7;
    const int column = index % 7;
    const Vec2 pos{(static_cast<float>(column) - 3) * kColumnStep,
                   -kRowStep / 2 - static_cast<float>(row) * kRowStep};
    Node* cell = Place(grid, "Cell" + std::to_string(index), {0.5f, 1}, pos, kCell);
    cell->AddComponent<platform::Image>("images/ui/calendar_cell_locked");
    cell->AddComponent<platform::Button>()->AddListener(
        [&screen, index] { screen.OnCellCick(index); });
    auto* view = cell->AddComponent<CellView>();
    Node* halo =
        Picture(*cell, "Halo", "images/ui/calendar_halo", {0.5f, 0.5f}, {0, 0}, {168, 168});
    Picture(*halo, "circle_select", "images/ui/calendar_cell_selected", {0.5f, 0.5f}, {0, 0},
            kCell);
    Node* date = TextAt(*cell, "Date", "", {0.5f, 0.5f}, {0, 6}, {110, 70}, 52, view->colorDayHide);
    Node* medal =
        Picture(*cell, "Medal", "images/ui/calendar_medal_mark", {1, 0}, {-28, 28}, {46, 46});
    Node* twice = TextAt(*cell, "Double", "2x", {1, 1}, {-30, -22}, {52, 36}, 30, kGold);
    view->dateText = date->Ref();
    view->goldMedalObj = medal->Ref();
    view->haloObj = halo->Ref();
    view->doubleObj = twice->Ref();
    layout.cellObj[static_cast<std::size_t>(index)] = cell->Ref();
}

/// A main panel (the calendar or the record table) hanging from its top, with its title strip.
Node* MainBlock(Node& parent, const std::string& name, const Blocks& blocks) {
    Node* block = Place(parent, name, {0.5f, 1}, {0, 0}, blocks.calendar());
    block->SetPivot({0.5f, 1});
    Node* header = Place(*block, "Header", {0.5f, 1}, {0, -blocks.header() / 2},
                         {blocks.calendar().x, blocks.header()});
    auto* strip = header->AddComponent<platform::Image>("images/ui/window_title");
    strip->SetSlice({48, 48, 48, 16});
    strip->SetHitTestable(false);
    return block;
}

Node* BuildCalendarBlock(Node& parent, CalendarLayoutView& layout, CalendarScreen& screen,
                         const Blocks& blocks) {
    Node* block = MainBlock(parent, "Calendar", blocks);
    Node* header = block->FindChild("Header");
    Node* month = TextAt(*header, "MonthYear", "", {0.5f, 0.5f}, {0, 0}, {640, blocks.header() - 10},
                         kTitleSize, kTitle);
    // Beside the grid's middle rows, or at the ends of the month's strip.
    const float arrowX = blocks.narrow ? 3 * kColumnStep + kFinger / 2 + 16 + kArrow / 2
                                       : blocks.calendar().x / 2 - kArrow / 2 - 4;
    const float arrowY = blocks.narrow ? blocks.header() / 2 - blocks.gridTop() - kGridHeight / 2 : 0;
    Node* prev = IconButton(*header, "ArrowPrev", "images/icons/back", {0.5f, 0.5f},
                            {-arrowX, arrowY}, {kArrow, kArrow},
                            [&screen] { screen.OnPrevMonthClick(); });
    Node* next = IconButton(*header, "ArrowNext", "images/icons/back", {0.5f, 0.5f},
                            {arrowX, arrowY}, {kArrow, kArrow},
                            [&screen] { screen.OnNextMonthClick(); });
    next->SetLocalScale({-1, 1}); // the same arrow, pointing the other way
    if (blocks.narrow) // on the panel's light ground rather than the month's dark strip
        for (Node* arrow : {prev, next})
            arrow->GetComponent<platform::Image>()->SetColor(kArrowOnPanel);
    layout.infoMonthYearText = month->Ref();
    layout.arrowPrev = prev->Ref();
    layout.arrowNext = next->Ref();
    for (int d = 0; d < 7; ++d)
        TextAt(*block, std::string("Weekday") + kWeekdays[d], kWeekdays[d], {0.5f, 1},
               {(static_cast<float>(d) - 3) * kColumnStep, -blocks.weekdays()}, {120, 40}, 34,
               kBody);
    Node* grid = Place(*block, "Grid", {0.5f, 1}, {0, 0}, {7 * kColumnStep, kGridHeight});
    grid->SetPivot({0.5f, 1});
    grid->SetAnchoredPosition({0, -blocks.gridTop()});
    for (int i = 0; i < CalendarLayoutView::kCells; ++i)
        BuildCell(*grid, i, layout, screen);
    layout.calendarObj = block->Ref();
    return block;
}

/// The record table: head line, a scrolling list of top players, back and play.
Node* BuildTournamentBlock(Node& parent, CalendarLayoutView& layout,
                           const CalendarServices& services, std::shared_ptr<RecordFetch> fetch,
                           const Blocks& blocks) {
    Node* block = MainBlock(parent, "Tournament", blocks);
    Node* header = block->FindChild("Header");
    Node* date = TextAt(*header, "Date", "", {0.5f, 0.5f}, {-200, 0}, {440, 90}, kTitleSize, kTitle);
    Node* draw = TextAt(*header, "Draw", "", {0.5f, 0.5f}, {230, 0}, {300, 90}, kBodySize, kTitle);
    const float pointsY = blocks.header() + 34;
    Node* single = TextAt(*block, "PointsSingle", "Single Points", {0.5f, 1}, {0, -pointsY},
                          {700, 60}, kBodySize, kBody);
    Node* twice = TextAt(*block, "PointsDouble", "Double Points Today", {0.5f, 1}, {0, -pointsY},
                         {700, 60}, kBodySize, kGold);
    // the list scrolls inside a dark inset, the lines hanging from its top, down to the
    // buttons' row
    const float listTop = pointsY + 40, listBottom = blocks.calendar().y - kFinger - 40;
    Node* inset = Place(*block, "List", {0.5f, 1}, {0, -(listTop + listBottom) / 2},
                        {900, listBottom - listTop});
    auto* insetImg = inset->AddComponent<platform::Image>();
    insetImg->SetColor({24, 78, 52, 255});
    inset->AddComponent<platform::RectMask>();
    Node* content = inset->CreateChild("Content");
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    content->SetSizeDelta({0, 0});
    auto* lines = content->AddComponent<platform::VerticalLayoutGroup>();
    lines->spacing = 6;
    lines->childAlignment = {0.5f, 1};
    lines->fitContent = true;
    auto* scroll = inset->AddComponent<platform::ScrollView>();
    scroll->SetContent(content);
    auto* manager = block->AddComponent<TournamentManager>();
    Node* back = ButtonAt(*block, "Back", 2, "Back", {0.5f, 0}, {-220, 86}, {320, kFinger},
                          [manager] { manager->OnBack(); });
    Node* play = ButtonAt(*block, "Play", 1, "Play", {0.5f, 0}, {220, 86}, {320, kFinger},
                          [manager] { manager->OnPlay(); });
    manager->data = date->Ref();
    manager->draw = draw->Ref();
    manager->pointsInfoSingleObj = single->Ref();
    manager->pointsInfoDoubleObj = twice->Ref();
    manager->parentListLineRT = content->Ref();
    manager->BackRBI = back->Ref();
    manager->PlayRBI = play->Ref();
    manager->scoreBoard = services.scoreBoard;
    manager->settings = services.settings;
    manager->io = services.daily ? &services.daily->Io() : nullptr;
    manager->fetch = std::move(fetch);
    layout.tournamentObj = block->Ref();
    block->SetActive(false);
    return block;
}

Node* BuildBottomBlock(Node& parent, CalendarScreen& screen, const Blocks& blocks) {
    Node* block = Place(parent, "Bottom", {0.5f, 1}, {0, 0}, blocks.bottom());
    block->SetPivot({0.5f, 1});
    // the date on the left, the day's medal, PLAY on the right
    const float half = blocks.bottom().x / 2;
    const float playWidth = blocks.narrow ? 240 : 300;
    const float dateWidth = blocks.narrow ? 250 : 440;
    const float medalX = blocks.narrow ? -half + dateWidth + 70 : 40;
    Node* date = TextAt(*block, "DateText", "", {0.5f, 0.5f}, {-half + 20 + dateWidth / 2, 0},
                        {dateWidth, 90}, blocks.narrow ? kBodySize : kTitleSize, kBody);
    date->GetComponent<platform::Text>()->SetAlign(platform::TextAlign::Left);
    Node* medal = Picture(*block, "DayMedal", "images/medals/medal_0", {0.5f, 0.5f}, {medalX, 10},
                          {110, 110});
    Node* medalName =
        TextAt(*block, "DayMedalName", "", {0.5f, 0.5f}, {medalX, -58}, {180, 40}, 30, kBody);
    Node* play = ButtonAt(*block, "Play", 1, "PLAY", {0.5f, 0.5f}, {half - 10 - playWidth / 2, 0},
                          {playWidth, kFinger}, [&screen] { screen.OnPlay(); });
    screen.txtDateTime.push_back(date->Ref());
    screen.Medals.push_back(medal->Ref());
    screen.inforMedals.push_back(medalName->Ref());
    screen.txtPlayDaily.push_back(play->FindChild("Caption")->Ref());
    return block;
}

Node* BuildRankingBlock(Node& parent, CalendarLayoutView& layout, CalendarScreen& screen,
                        const Blocks& blocks) {
    Node* block = Place(parent, "Ranking", {0.5f, 1}, {0, 0}, blocks.ranking());
    block->SetPivot({0.5f, 1});
    auto* back = block->AddComponent<platform::Image>();
    back->SetColor(kInset);
    back->SetHitTestable(false);
    const float half = blocks.ranking().x / 2;
    const float edit = blocks.narrow ? 180 : 220;
    const float medalSize = blocks.narrow ? 120 : 140;
    // the texts right of the medal, left-aligned
    const float textLeft = -half + 40 + medalSize;
    const float textWidth = half - 30 - textLeft;
    const float textX = textLeft + textWidth / 2;
    const auto left = [](Node* n) {
        n->GetComponent<platform::Text>()->SetAlign(platform::TextAlign::Left);
        return n;
    };
    // the player's name and EDIT
    const float nameWidth = 2 * half - edit - 70;
    Node* name = left(TextAt(*block, "UserName", "", {0.5f, 1}, {-half + 20 + nameWidth / 2, -72},
                             {nameWidth, 70}, kBodySize, kTitle));
    ButtonAt(*block, "Edit", 0, "EDIT", {0.5f, 1}, {half - 20 - edit / 2, -72}, {edit, kFinger},
             [&screen] { screen.OnEdit(); });
    // the month's medal, its name and the points still missing to the next one
    Node* monthPanel = left(TextAt(*block, "MonthPanel", "THIS MONTH", {0.5f, 1}, {textX, -160},
                                   {textWidth, 44}, 34, kGold));
    Node* globalPanel = left(TextAt(*block, "GlobalPanel", "ALL MONTHS", {0.5f, 1}, {textX, -160},
                                    {textWidth, 44}, 34, kGold));
    Node* medal = Picture(*block, "RankMedal", "images/medals/medal_0", {0.5f, 1},
                          {-half + 25 + medalSize / 2, -215}, {medalSize, medalSize});
    Node* rank = left(TextAt(*block, "RankName", "", {0.5f, 1}, {textX, -212}, {textWidth, 64},
                             blocks.narrow ? kBodySize : kTitleSize, kTitle));
    Node* need = Place(*block, "RankNeed", {0.5f, 1}, {textX, -264}, {textWidth, 46});
    Node* needText = TextAt(*need, "RankNeedText", "", {0, 0.5f}, {45, 0}, {90, 46}, 36, kGold);
    left(TextAt(*need, "RankNeedCaption", "to the next medal", {0, 0.5f},
                {90 + (textWidth - 90) / 2, 0}, {textWidth - 90, 46}, blocks.narrow ? 30 : 34,
                kTitle));
    // The progress bar: its track, the fill from its left end, three medal marks over it.
    Node* bar = Place(*block, "Bar", {0.5f, 1}, {-30, -316}, {blocks.bar(), 36});
    Node* track = Stretch(*bar, "Track");
    track->AddComponent<platform::Image>("images/ui/progress_track")->SetHitTestable(false);
    Node* fill = Place(*bar, "Fill", {0, 0.5f}, {0, 0}, {0, 36});
    fill->SetPivot({0, 0.5f});
    fill->SetAnchoredPosition({0, 0});
    fill->AddComponent<platform::Image>("images/ui/progress_fill")->SetHitTestable(false);
    const char* markMedals[3] = {"images/medals/medal_1", "images/medals/medal_2",
                                 "images/medals/medal_3"};
    for (int i = 0; i < 3; ++i) {
        Node* mark =
            Picture(*bar, "Mark" + std::to_string(i), markMedals[i], {0, 0.5f}, {0, -40}, {52, 52});
        layout.rectMedals[static_cast<std::size_t>(i)] = mark->Ref();
    }
    // "earn/total" at the right end of the panel's line
    Node* progress = TextAt(*block, "RankProgress", "", {0.5f, 1}, {half - 130, -160}, {220, 44},
                            36, kTitle);
    progress->GetComponent<platform::Text>()->SetAlign(platform::TextAlign::Right);
    Node* lastPoint = TextAt(*block, "LastPoint", "", {0.5f, 1}, {blocks.bar() / 2 + 20, -316},
                             {90, 44}, 32, kGold);
    // the four buttons in a row along the foot
    const char* captions[4] = {"MONTH", "ALL", "MEDALS", "TOP"};
    const char* names[4] = {"RankMonth", "RankAll", "Collection", "TopPlayers"};
    const int skins[4] = {2, 2, 0, 0};
    const std::function<void()> actions[4] = {[&screen] { screen.OnRanking(true); },
                                              [&screen] { screen.OnRanking(false); },
                                              [&screen] { screen.OnCollection(); },
                                              [&screen] { screen.OnTournament(); }};
    const float step = (2 * half - 24) / 4;
    for (int i = 0; i < 4; ++i) {
        Node* b = ButtonAt(*block, names[i], skins[i], captions[i], {0.5f, 0},
                           {(static_cast<float>(i) - 1.5f) * step, kFinger / 2 + 14},
                           {step - 10, kFinger}, actions[i]);
        if (blocks.narrow) { // narrow buttons: one smaller caption size for all four
            Node* caption = b->FindChild("Caption");
            caption->SetSizeDelta({-16, -24});
            caption->GetComponent<platform::Text>()->SetFontSize(30);
        }
    }
    layout.rankUserName = name->Ref();
    layout.rankMonthPanelObj = monthPanel->Ref();
    layout.rankGlobalPanelObj = globalPanel->Ref();
    layout.rankMedalImage = medal->Ref();
    layout.rankNameText = rank->Ref();
    layout.rankProgressText = progress->Ref();
    layout.rankLastPoint.push_back(lastPoint->Ref());
    layout.rankFills.push_back(fill->Ref());
    layout.rankNeedText = needText->Ref();
    layout.rankNeedObj = need->Ref();
    layout.rectFill = track->Ref();
    layout.rectWidthFill = blocks.bar();
    layout.positionBeginMedal = {0, 0};
    return block;
}

// ---- 3. a layout ------------------------------------------------------------------------

/// Where a layout puts its blocks: the tops of their rects from the layout's top edge.
struct Shape {
    Vec2 size;     ///< the layout's design size
    Vec2 calendar; ///< the calendar block's top centre
    Vec2 bottom;   ///< the bottom line's top centre
    Vec2 ranking;  ///< the ranking block's top centre
    Vec2 title;    ///< the title's centre
    float titleWidth;
    Blocks blocks;
};

constexpr Shape kPortrait{{1040, 1830}, {0, -132}, {0, -1122}, {0, -1266}, {0, -66}, 700, {}};
// a long screen lying: the calendar fills the height on the left, the rest in a column right
constexpr Shape kLandscape{{1960, 938}, {-332, -18}, {640, -140}, {640, -290},
                           {568, -70},  480,         {true}};
constexpr Shape kLandscapeTablet{{2100, 1180}, {-530, -150}, {530, -170}, {530, -330},
                                 {0, -66},     700,          {}};

Node* BuildLayout(Node& window, const std::string& name, const Shape& shape, CalendarScreen& screen,
                  const CalendarServices& services, const std::shared_ptr<RecordFetch>& fetch) {
    Node* root = Place(window, name, {0.5f, 0.5f}, {0, 0}, shape.size);
    auto* layout = root->AddComponent<CalendarLayoutView>();
    layout->designSize = shape.size;
    // The medal marks sit where their thresholds lie along the bar.
    layout->markFraction = [&screen](int i) { return screen.MarkFraction(i); };
    if (services.settings)
        layout->deviceName = services.settings->deviceUniqueIdentifier;
    Panel(*root);
    root->GetComponent<platform::Image>()->SetHitTestable(true);
    TextAt(*root, "Title", "DAILY CHALLENGE", {0.5f, 1}, shape.title, {shape.titleWidth, 80},
           kTitleSize, kBody);
    Node* close = ButtonAt(*root, "Close", 2, "", {1, 1}, {-82, -72}, {kFinger, kFinger},
                           [&screen] { screen.OnClose(); });
    Picture(*close, "Icon", "images/icons/close", {0.5f, 0.5f}, {0, 4}, {76, 76});
    const Blocks& blocks = shape.blocks;
    BuildCalendarBlock(*root, *layout, screen, blocks)->SetAnchoredPosition(shape.calendar);
    BuildTournamentBlock(*root, *layout, services, fetch, blocks)
        ->SetAnchoredPosition(shape.calendar);
    BuildBottomBlock(*root, screen, blocks)->SetAnchoredPosition(shape.bottom);
    BuildRankingBlock(*root, *layout, screen, blocks)->SetAnchoredPosition(shape.ranking);
    screen.view.collection.push_back(layout);
    return root;
}

} // namespace

// ---- 4. the window ------------------------------------------------------------------------

std::unique_ptr<Node> BuildCalendarWindow(const std::string& name,
                                          const CalendarServices& services) {
    auto w = std::make_unique<Node>(name);
    w->SetAnchors({0, 0}, {1, 1});
    w->SetSizeDelta({0, 0});
    Node* back = Stretch(*w, "Backdrop");
    back->SetSizeDelta({4000, 4000});
    back->AddComponent<platform::Image>()->SetColor(kBackdrop);
    auto* screen = w->AddComponent<CalendarScreen>();
    screen->services = services;
    // the layouts' record tables share one fetch of the board
    const auto fetch = std::make_shared<RecordFetch>();
    Node* portrait = BuildLayout(*w, "Portrait", kPortrait, *screen, services, fetch);
    Node* landscape = BuildLayout(*w, "Landscape", kLandscape, *screen, services, fetch);
    Node* tablet = BuildLayout(*w, "LandscapeTablet", kLandscapeTablet, *screen, services, fetch);
    auto* orientation = w->AddComponent<table::SmartOrientationCalendar>();
    orientation->portraitLayout = portrait->Ref();
    orientation->landscapeLayout = landscape->Ref();
    orientation->landscapeLayoutiPad = tablet->Ref();
    w->AddComponent<screens::BackAction>()->action = [screen] { screen->OnClose(); };
    return w;
}

} // namespace Calendar
