/*
 * Fills the statistics window from the stored figures and the daily challenge's month results.
 * Start prepares the stored arrays, then Init recalculates, recounts the daily totals and writes
 * everything to the widgets; a confirmed reset goes through Init again. The totals crowns and
 * tropy are shared: CalculateDaily zeroes them and CaculatorMonthTropyDaily adds to them month by
 * month.
 */
#include "screens/StatsScreen.h"

#include "platform/scene/Node.h"
#include "platform/ui/Text.h"
#include "screens/PopUpManager.h"
#include "screens/StatsGroup.h"
#include "screens/WhileAlive.h"
#include "screens/WindowServices.h"
#include "storage/GameSettings.h"
#include "storage/StatsSettings.h"
#include "storage/StringsConvert.h"

#include <algorithm>
#include <string>

namespace screens {

namespace {

using Convert::StringsConvert;

/// The oldest calendar year counted: a damaged start year cannot make the count endless.
constexpr int kOldestYear = 2000;

// An array shorter than the number of game types reads as 0. Negative indexes are not checked;
// callers count up from 0.
int At(const std::vector<std::int32_t>& values, int i) {
    return i < static_cast<int>(values.size()) ? values[static_cast<std::size_t>(i)] : 0;
}

} // namespace

void StatsGroup::Write(platform::Text* widget, const std::string& text) {
    if (widget)
        widget->SetText(text);
}

void StatsScreen::Start() {
    if (!services || !services->stats)
        return;
    services->Play(game::GameSound::Shift);
    storage::StatsSettings& stats = *services->stats;
    // Runs each array listed by Members() through StatsSettings::Init with the game type count
    // before anything is calculated or shown.
    for (const auto& member : storage::StatsSettings::Members())
        stats.*member.array = storage::StatsSettings::Init(stats.*member.array, COUNT_GAME_TYPE);
    crowns = 0;
    Init();
}

void StatsScreen::Init() {
    positionStats = 0;
    CalculateStats();
    CalculateDaily();
    ShowStats();
}

void StatsScreen::CalculateStats() {
    // Whole percent in integers: 97 wins of 97 games are 100%.
    services->stats->CalculateStats();
}

void StatsScreen::CalculateDaily() {
    crowns = 0;
    tropy = 0;
    if (services->monthRanking && services->now) {
        const platform::LocalDateTime today = services->now();
        // Past years are counted in full and the current one up to this month. With a start year
        // of 2023 and today in March 2025, that is all of 2023 and 2024, then months 1 to 3 of
        // 2025. A start year in the future counts nothing.
        const int start = std::max(services->settings->startYear, kOldestYear);
        for (int year = start; year < today.year; ++year)
            CaculatorMonthTropyDaily(1, 12, year);
        if (services->settings->startYear <= today.year)
            CaculatorMonthTropyDaily(1, today.month, today.year);
    }
    if (textCrowns)
        textCrowns->SetText(std::to_string(crowns));
    if (textTropy)
        textTropy->SetText(std::to_string(tropy));
}

void StatsScreen::CaculatorMonthTropyDaily(int startMonth, int endMonth, int year) {
    for (int month = startMonth; month <= endMonth; ++month) {
        const std::vector<int> days = services->monthRanking(month, year);
        int won = 0;
        for (int value : days)
            if (value == 1) { // a day counts as won with exactly 1 stored
                ++won;
                ++crowns;
            }
        // A month won in full earns 3 trophies, otherwise 10 or more won days earn 1: 30 of 30
        // gives 3, 12 of 30 gives 1, 9 gives none. The empty check matters because 0 wins of 0
        // days would pass as a full month.
        if (!days.empty() && won == static_cast<int>(days.size()))
            tropy += 3;
        else if (won >= 10)
            tropy += 1;
    }
}

void StatsScreen::ShowStats() {
    const storage::StatsSettings& s = *services->stats;
    // Bounded by both the type count and the panels present, so fewer panels are fine; a null
    // panel is skipped without shifting the others.
    for (int i = 0; i < COUNT_GAME_TYPE && i < static_cast<int>(statsGroups.size()); ++i) {
        StatsGroup* g = statsGroups[static_cast<std::size_t>(i)];
        if (!g)
            continue;
        g->SetHighScore(std::to_string(At(s.topScore, i)));
        g->SetGamesPlayed(std::to_string(At(s.gamesPlayed, i)));
        g->SetGamesWon(std::to_string(At(s.gamesWon, i)));
        g->SetWinRate(StringsConvert::ConcatPersent(At(s.winRate, i)));
        g->SetShortestTime(StringsConvert::ConvertToMinutesSeconds(At(s.shortestTime, i)));
        g->SetCurrentWinning(std::to_string(At(s.currentWinningStreak, i)));
        g->SetCurrentLosingStreak(std::to_string(At(s.currentLosingStreak, i)));
        g->SetMaxWinningStreak(std::to_string(At(s.maxWinningStreak, i)));
    }
}

void StatsScreen::OnResetStats() {
    using UserWindow::ResultButtonData;
    services->popups->ShowDialog(
        "RESET STATS", "Delete all stats data.\nAre you sure?",
        {ResultButtonData("Ok", 2, WhileAlive(this, &StatsScreen::OnOK)),
         ResultButtonData("Cancel", 0, WhileAlive(this, &StatsScreen::OnCancel))});
}

void StatsScreen::OnOK() {
    // Clearing comes before Init so that the refresh shows the zeros, and before saving so that
    // they are what gets stored.
    services->stats->CleadStats();
    Init();
    // The player asked for it: the zeros are kept at once, not only with the next save.
    if (services->savePreferences)
        services->savePreferences();
    services->popups->Close();
}

void StatsScreen::OnCancel() {
    services->popups->Close();
}

void StatsScreen::OnBack() {
    services->popups->CloseWindow(&GetNode(), true);
}

} // namespace screens
