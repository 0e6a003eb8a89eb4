// The statistics window's layout: the daily challenge's two totals, one panel
// of figures per game type and the reset, in one scrolling column.

#include "screens/OptionWindowTemplates.h"

#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/BackAction.h"
#include "screens/ScrollingPanel.h"
#include "screens/StatsGroup.h"
#include "screens/StatsScreen.h"
#include "screens/WhileAlive.h"
#include "screens/WindowStyle.h"
#include "table/orientation/StatsSmartOrientation.h"

namespace screens {

namespace {

using platform::Node;
using namespace style;

constexpr platform::Color kFigure{30, 70, 48, 255};
constexpr platform::Color kCard{236, 226, 204, 255};

/// A caption with its figure on the right; answers the figure.
platform::Text* Figure(Node& parent, const std::string& name, const std::string& caption, float x,
                       float y) {
    // The caption's 240 units and the value's 120 fill the line's 360 exactly, so widening one
    // means narrowing the other.
    Node* line = Place(parent, name, {0.5f, 1}, {x, y}, {360, 56});
    Node* left = Place(*line, "Caption", {0, 0.5f}, {120, 0}, {240, 56});
    LeftLabel(*left, caption, 34, kBody);
    Node* right = Place(*line, "Value", {1, 0.5f}, {-60, 0}, {120, 56});
    // The "0" stands until StatsScreen writes the real figure through the returned pointer.
    platform::Text* value = Label(*right, "0", 38, kFigure);
    value->SetAlign(platform::TextAlign::Right);
    return value;
}

// The type indexes titles without a check, so it must be 0 to 5, and a new game type needs a title
// here as well as a higher COUNT_GAME_TYPE. Even types are draw one and odd ones draw three, while
// type / 2 picks the scoring: type 3 is "Draw 3" with Vegas.
StatsGroup* Group(Node& content, int type) {
    // The space after each \xB7 ends the hex escape; a letter from A to F directly behind it would
    // be read as part of the number.
    static const char* const titles[] = {"Draw 1 \xC2\xB7 Standard",
                                         "Draw 3 \xC2\xB7 Standard",
                                         "Draw 1 \xC2\xB7 Vegas",
                                         "Draw 3 \xC2\xB7 Vegas",
                                         "Draw 1 \xC2\xB7 Cumulative Vegas",
                                         "Draw 3 \xC2\xB7 Cumulative Vegas"};
    Node* panel = Row(content, "Type" + std::to_string(type), 320);
    auto* back = panel->AddComponent<platform::Image>();
    back->SetColor(kCard);
    back->SetHitTestable(false);
    Node* head = Place(*panel, "Title", {0.5f, 1}, {0, -40}, {kColumnWidth - 60, 64});
    Label(*head, titles[type], 40, {40, 96, 64, 255});
    auto* g = panel->AddComponent<StatsGroup>();
    // Two columns of four lines. The lines sit at -108, -166, -224 and -282; each is 56 high, so 2
    // units separate them and the last ends at -310, inside the panel's 320. The columns, 360 wide
    // and centred at -205 and 205, leave 50 between them.
    const float lx = -205, rx = 205, y0 = -108, dy = 58;
    g->HighScores = Figure(*panel, "HighScores", "High Score", lx, y0);
    g->GamesPlayed = Figure(*panel, "GamesPlayed", "Played", lx, y0 - dy);
    g->GamesWon = Figure(*panel, "GamesWon", "Won", lx, y0 - 2 * dy);
    g->WinRate = Figure(*panel, "WinRate", "Win Rate", lx, y0 - 3 * dy);
    g->ShortestTime = Figure(*panel, "ShortestTime", "Best Time", rx, y0);
    g->currentWinning = Figure(*panel, "currentWinning", "Win Streak", rx, y0 - dy);
    g->currentLosingStreak = Figure(*panel, "currentLosingStreak", "Loss Streak", rx, y0 - 2 * dy);
    g->maxWinningStreak = Figure(*panel, "maxWinningStreak", "Best Streak", rx, y0 - 3 * dy);
    return g;
}

/// One of the daily challenge's totals with its picture; answers the figure.
platform::Text* Total(Node& row, const std::string& name, const std::string& picture,
                      const std::string& caption, float x) {
    // At 400 wide and placed at -210 and 210, the two totals leave 20 units between them. Inside,
    // the picture ends at 115 and the texts begin at 120.
    Node* n = Place(row, name, {0.5f, 0.5f}, {x, 0}, {400, 130});
    Place(*n, "Picture", {0, 0.5f}, {60, 0}, {110, 110})
        ->AddComponent<platform::Image>(picture)
        ->SetHitTestable(false);
    Node* label = Place(*n, "Caption", {0, 0.5f}, {235, 28}, {230, 56});
    LeftLabel(*label, caption, 34, kBody);
    Node* value = Place(*n, "Value", {0, 0.5f}, {235, -28}, {230, 60});
    platform::Text* t = LeftLabel(*value, "0", 46, kFigure);
    return t;
}

} // namespace

std::unique_ptr<Node> StatsWindow(const std::string& name, WindowServices& services) {
    auto w = NewWindowNode(name);
    ScrollingWindow frame = ScrollingFrame(*w, "STATISTICS");
    auto* s = w->AddComponent<StatsScreen>();
    // Must be set before the screen starts: without services, StatsScreen::Start returns early and
    // the placeholder zeros stay.
    s->services = &services;
    w->AddComponent<table::StatsSmartOrientation>();
    frame.back->GetComponent<platform::Button>()->AddListener([s] { s->OnBack(); });
    w->AddComponent<BackAction>()->action = WhileAlive(s, &StatsScreen::OnBack);
    Node& c = *frame.content;

    Heading(c, "DailyHeading", "DAILY CHALLENGE");
    Node* daily = Row(c, "Daily", 140);
    s->textCrowns = Total(*daily, "Crowns", "images/awards/cup_mark", "Days won", -210);
    s->textTropy = Total(*daily, "Trophies", "images/awards/trophy", "Trophies", 210);
    // Panels are added in game type order because ShowStats uses one index for both the panel and
    // the stored arrays.
    for (int t = 0; t < StatsScreen::COUNT_GAME_TYPE; ++t)
        s->statsGroups.push_back(Group(c, t));
    Node* row = Row(c, "Reset", 140);
    // A press does not clear anything yet; OnResetStats first opens a dialog with Ok and Cancel.
    ActionButton(*row, "ResetStats", 0, "Reset Stats", {0.5f, 0.5f}, {0, 0}, {440, kButton.y},
                 [s] { s->OnResetStats(); });
    return w;
}

} // namespace screens
