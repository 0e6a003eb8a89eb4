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

constexpr Vec2 kCalendarBlock{980, 930};
constexpr Vec2 kBottomBlock{980, 150};
constexpr Vec2 kRankingBlock{980, 650};
constexpr platform::Color kInset{24, 78, 52, 255}; // the dark ground of the light texts
constexpr Vec2 kCell{128, 112};
constexpr float kColumnStep = 138;
constexpr float kRowStep = 122;

void BuildCell(Node& grid, int index, CalendarLayoutView& layout, CalendarScreen& screen) {
    const int row = index / 7;
    const int column = index % 7;
    const Vec2 pos{(static_cast<float>(column) - 3) * kColumnStep,
                   -60 - static_cast<float>(row) * kRowStep};
    Node* cell = Place(grid, "Cell" + std::to_string(index), {0.5f, 1}, pos, kCell);
    cell->AddComponent<platform::Image>("images/ui/calendar_cell_locked");
    cell->AddComponent<platform::Button>()->AddListener(
        [&screen, index] { screen.OnCellCick(index); });
    auto* view = cell->AddComponent<CellView>();
    Node* halo =
        Picture(*cell, "Halo", "images/ui/calendar_halo", {0.5f, 0.5f}, {0, 0}, {156, 156});
    Picture(*halo, "circle_select", "images/ui/calendar_cell_selected", {0.5f, 0.5f}, {0, 0},
            kCell);
    Node* date = TextAt(*cell, "Date", "", {0.5f, 0.5f}, {0, 6}, {110, 70}, 50, view->colorDayHide);
    Node* medal =
        Picture(*cell, "Medal", "images/ui/calendar_medal_mark", {1, 0}, {-26, 24}, {44, 44});
    Node* twice = TextAt(*cell, "Double", "2x", {1, 1}, {-28, -20}, {52, 36}, 30, kGold);
    view->dateText = date->Ref();
    view->goldMedalObj = medal->Ref();
    view->haloObj = halo->Ref();
    view->doubleObj = twice->Ref();
    layout.cellObj[static_cast<std::size_t>(index)] = cell->Ref();
}

/// A main panel (the calendar or the record table) hanging from its top, with its title strip.
Node* MainBlock(Node& parent, const std::string& name) {
    Node* block = Place(parent, name, {0.5f, 1}, {0, 0}, kCalendarBlock);
    block->SetPivot({0.5f, 1});
    Node* header = Place(*block, "Header", {0.5f, 1}, {0, -60}, {980, 110});
    auto* strip = header->AddComponent<platform::Image>("images/ui/window_title");
    strip->SetSlice({48, 48, 48, 16});
    strip->SetHitTestable(false);
    return block;
}

Node* BuildCalendarBlock(Node& parent, CalendarLayoutView& layout, CalendarScreen& screen) {
    Node* block = MainBlock(parent, "Calendar");
    Node* header = block->FindChild("Header");
    Node* month =
        TextAt(*header, "MonthYear", "", {0.5f, 0.5f}, {0, 0}, {640, 90}, kTitleSize, kTitle);
    Node* prev = IconButton(*header, "ArrowPrev", "images/icons/back", {0, 0.5f}, {70, 0}, {90, 90},
                            [&screen] { screen.OnPrevMonthClick(); });
    Node* next = IconButton(*header, "ArrowNext", "images/icons/back", {1, 0.5f}, {-70, 0},
                            {90, 90}, [&screen] { screen.OnNextMonthClick(); });
    next->SetLocalScale({-1, 1}); // the same arrow, pointing the other way
    layout.infoMonthYearText = month->Ref();
    layout.arrowPrev = prev->Ref();
    layout.arrowNext = next->Ref();
    for (int d = 0; d < 7; ++d)
        TextAt(*block, std::string("Weekday") + kWeekdays[d], kWeekdays[d], {0.5f, 1},
               {(static_cast<float>(d) - 3) * kColumnStep, -150}, {120, 50}, 36, kBody);
    Node* grid = Place(*block, "Grid", {0.5f, 1}, {0, -190}, {980, 6 * kRowStep});
    grid->SetPivot({0.5f, 1});
    grid->SetAnchoredPosition({0, -190});
    for (int i = 0; i < CalendarLayoutView::kCells; ++i)
        BuildCell(*grid, i, layout, screen);
    layout.calendarObj = block->Ref();
    return block;
}

/// The record table: head line, a scrolling list of top players, back and play.
Node* BuildTournamentBlock(Node& parent, CalendarLayoutView& layout,
                           const CalendarServices& services, std::shared_ptr<RecordFetch> fetch) {
    Node* block = MainBlock(parent, "Tournament");
    Node* header = block->FindChild("Header");
    Node* date = TextAt(*header, "Date", "", {0.5f, 0.5f}, {-200, 0}, {440, 90}, kTitleSize, kTitle);
    Node* draw = TextAt(*header, "Draw", "", {0.5f, 0.5f}, {230, 0}, {300, 90}, kBodySize, kTitle);
    Node* single = TextAt(*block, "PointsSingle", "Single Points", {0.5f, 1}, {0, -160},
                          {700, 60}, kBodySize, kBody);
    Node* twice = TextAt(*block, "PointsDouble", "Double Points Today", {0.5f, 1}, {0, -160},
                         {700, 60}, kBodySize, kGold);
    // the list scrolls inside a dark inset, the lines hanging from its top
    Node* inset = Place(*block, "List", {0.5f, 1}, {0, -510}, {900, 600});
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
    Node* back = ButtonAt(*block, "Back", 2, "Back", {0.5f, 0}, {-220, 60}, {320, 110},
                          [manager] { manager->OnBack(); });
    Node* play = ButtonAt(*block, "Play", 1, "Play", {0.5f, 0}, {220, 60}, {320, 110},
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

Node* BuildBottomBlock(Node& parent, CalendarScreen& screen) {
    Node* block = Place(parent, "Bottom", {0.5f, 1}, {0, 0}, kBottomBlock);
    block->SetPivot({0.5f, 1});
    Node* date =
        TextAt(*block, "DateText", "", {0.5f, 0.5f}, {-260, 0}, {440, 90}, kTitleSize, kBody);
    date->GetComponent<platform::Text>()->SetAlign(platform::TextAlign::Left);
    Node* medal =
        Picture(*block, "DayMedal", "images/medals/medal_0", {0.5f, 0.5f}, {40, 10}, {110, 110});
    Node* medalName =
        TextAt(*block, "DayMedalName", "", {0.5f, 0.5f}, {40, -58}, {180, 40}, 30, kBody);
    Node* play = ButtonAt(*block, "Play", 1, "PLAY", {0.5f, 0.5f}, {330, 0}, {300, 124},
                          [&screen] { screen.OnPlay(); });
    screen.txtDateTime.push_back(date->Ref());
    screen.Medals.push_back(medal->Ref());
    screen.inforMedals.push_back(medalName->Ref());
    screen.txtPlayDaily.push_back(play->FindChild("Caption")->Ref());
    return block;
}

Node* BuildRankingBlock(Node& parent, CalendarLayoutView& layout, CalendarScreen& screen) {
    Node* block = Place(parent, "Ranking", {0.5f, 1}, {0, 0}, kRankingBlock);
    block->SetPivot({0.5f, 1});
    auto* back = block->AddComponent<platform::Image>();
    back->SetColor(kInset);
    back->SetHitTestable(false);
    Node* name =
        TextAt(*block, "UserName", "", {0.5f, 1}, {-120, -60}, {620, 70}, kBodySize, kTitle);
    name->GetComponent<platform::Text>()->SetAlign(platform::TextAlign::Left);
    ButtonAt(*block, "Edit", 0, "EDIT", {0.5f, 1}, {340, -60}, {220, 96},
             [&screen] { screen.OnEdit(); });
    Node* monthPanel =
        TextAt(*block, "MonthPanel", "THIS MONTH", {0.5f, 1}, {-120, -130}, {620, 50}, 34, kGold);
    monthPanel->GetComponent<platform::Text>()->SetAlign(platform::TextAlign::Left);
    Node* globalPanel =
        TextAt(*block, "GlobalPanel", "ALL MONTHS", {0.5f, 1}, {-120, -130}, {620, 50}, 34, kGold);
    globalPanel->GetComponent<platform::Text>()->SetAlign(platform::TextAlign::Left);
    Node* medal =
        Picture(*block, "RankMedal", "images/medals/medal_0", {0.5f, 1}, {-340, -250}, {170, 170});
    Node* rank =
        TextAt(*block, "RankName", "", {0.5f, 1}, {60, -220}, {560, 70}, kTitleSize, kTitle);
    Node* need = Place(*block, "RankNeed", {0.5f, 1}, {60, -290}, {560, 50});
    Node* needText = TextAt(*need, "RankNeedText", "", {0, 0.5f}, {50, 0}, {100, 50}, 38, kGold);
    TextAt(*need, "RankNeedCaption", "to the next medal", {0, 0.5f}, {320, 0}, {440, 50}, 34,
           kTitle);
    // The progress bar: its track, the fill from its left end, three medal marks over it.
    Node* bar = Place(*block, "Bar", {0.5f, 1}, {0, -390}, {880, 40});
    Node* track = Stretch(*bar, "Track");
    track->AddComponent<platform::Image>("images/ui/progress_track")->SetHitTestable(false);
    Node* fill = Place(*bar, "Fill", {0, 0.5f}, {0, 0}, {0, 40});
    fill->SetPivot({0, 0.5f});
    fill->SetAnchoredPosition({0, 0});
    fill->AddComponent<platform::Image>("images/ui/progress_fill")->SetHitTestable(false);
    const char* markMedals[3] = {"images/medals/medal_1", "images/medals/medal_2",
                                 "images/medals/medal_3"};
    for (int i = 0; i < 3; ++i) {
        Node* mark =
            Picture(*bar, "Mark" + std::to_string(i), markMedals[i], {0, 0.5f}, {0, -40}, {56, 56});
        layout.rectMedals[static_cast<std::size_t>(i)] = mark->Ref();
    }
    Node* progress =
        TextAt(*block, "RankProgress", "", {0.5f, 1}, {0, -480}, {400, 60}, kBodySize, kTitle);
    Node* lastPoint = TextAt(*block, "LastPoint", "", {0.5f, 1}, {440, -340}, {100, 50}, 34, kGold);
    ButtonAt(*block, "RankMonth", 2, "MONTH", {0.5f, 0}, {-336, 75}, {208, 100},
             [&screen] { screen.OnRanking(true); });
    ButtonAt(*block, "RankAll", 2, "ALL", {0.5f, 0}, {-112, 75}, {208, 100},
             [&screen] { screen.OnRanking(false); });
    ButtonAt(*block, "Collection", 0, "MEDALS", {0.5f, 0}, {112, 75}, {208, 100},
             [&screen] { screen.OnCollection(); });
    ButtonAt(*block, "TopPlayers", 0, "TOP", {0.5f, 0}, {336, 75}, {208, 100},
             [&screen] { screen.OnTournament(); });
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
    layout.rectWidthFill = 880;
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
};

constexpr Shape kPortrait{{1040, 1940}, {0, -110}, {0, -1050}, {0, -1230}};
constexpr Shape kLandscape{{2060, 1080}, {-520, -110}, {520, -130}, {520, -330}};
constexpr Shape kLandscapeTablet{{2060, 1180}, {-520, -150}, {520, -170}, {520, -380}};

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
    TextAt(*root, "Title", "DAILY CHALLENGE", {0.5f, 1}, {0, -60}, {700, 80}, kTitleSize, kBody);
    Node* close = ButtonAt(*root, "Close", 2, "", {1, 1}, {-80, -64}, {100, 100},
                           [&screen] { screen.OnClose(); });
    Picture(*close, "Icon", "images/icons/close", {0.5f, 0.5f}, {0, 4}, {64, 64});
    BuildCalendarBlock(*root, *layout, screen)->SetAnchoredPosition(shape.calendar);
    BuildTournamentBlock(*root, *layout, services, fetch)->SetAnchoredPosition(shape.calendar);
    BuildBottomBlock(*root, screen)->SetAnchoredPosition(shape.bottom);
    BuildRankingBlock(*root, *layout, screen)->SetAnchoredPosition(shape.ranking);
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
