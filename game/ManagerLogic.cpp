#include "game/ManagerLogic.h"

#include <algorithm>
#include <cmath>

#include "game/IGameHud.h"
#include "storage/GameSettings.h"
#include "storage/StatsSettings.h"

namespace game {

namespace {

// Entry t of a statistics array, which is first given its six entries when a damaged
// record left it with another length.
std::int32_t& StatSlot(std::vector<std::int32_t>& array, int t) {
    if (static_cast<int>(array.size()) != storage::StatsSettings::GameTypeCount)
        array = storage::StatsSettings::Init(array, storage::StatsSettings::GameTypeCount);
    return array[static_cast<std::size_t>(t)];
}

} // namespace

ManagerLogic::ManagerLogic(storage::GameSettings& settings, storage::StatsSettings& stats,
                           IGameHud* hud)
    : settings(settings), stats(stats), hud(hud), rules(GameRules::FromSettings(settings)) {}

void ManagerLogic::InitScoring(const GameRules& gameRules) {
    rules = gameRules;
    moves = 0;
    timer = 0.0f;
    score = 0;
    if (rules.scoring == ScoringMode::CumulativeVegas)
        score =
            rules.isOneCard ? settings.scoreComulativeVegasOne : settings.scoreComulativeVegasThree;
    if (rules.IsVegas())
        AddScore(SCORE_VEGAS_DECREASE);
    scoreIncreaseTimer.Clear();
    hintTimer.Clear();
    isAllowBlinkHint = true;
    settings.isGameStarted = false;
    isGameWin = false;
    countDeckTurn = 0;
    isAllowAutoComplete = true;
    isAllowFinish = true;
    isRecorded = false;
}

void ManagerLogic::AddScore(int value) {
    score += value;
    if (rules.IsStandard() && score < 0)
        score = 0;
    ShowScore();
}

void ManagerLogic::AddMoves() {
    ++moves;
    ShowMoves();
}

void ManagerLogic::SetBeginMove(int value) {
    moves = value;
    ShowMoves();
}

void ManagerLogic::SetBeginTimer(int value) {
    timer = static_cast<float>(value);
    ShowTime();
}

void ManagerLogic::SetBeginScore(int value) {
    score = value;
    ShowScore();
}

bool ManagerLogic::HasDeckTurn() const {
    if (rules.scoring == ScoringMode::CumulativeVegas)
        return countDeckTurn < DECK_TURN_LIMIT_VEGAS_CUMULATIVE;
    return countDeckTurn < DECK_TURN_LIMIT;
}

void ManagerLogic::StartCountGame() {
    hintTimer.Clear();
    isAllowBlinkHint = true;
    if (!settings.isGameStarted) {
        settings.isGameStarted = true;
        ++StatSlot(stats.gamesPlayed, rules.gameType);
        if (onFirstCount)
            onFirstCount();
    }
}

void ManagerLogic::SetStopStatsAndSetting() {
    // A game ends once: a second give-up, or a win after a give-up, records nothing more.
    if (isRecorded)
        return;
    isRecorded = true;
    settings.isGameWon = isGameWin;
    SetStatsStreak(isGameWin);
    if (rules.scoring == ScoringMode::CumulativeVegas)
        SetVegas(score);
}

// The statistics keep their own rules (streaks, best values, counters that stop at their
// largest value); the game only names its game type, fixed when the deal was dealt.
void ManagerLogic::SetStatsStreak(bool win) {
    stats.SetStatsStreak(rules.gameType, win);
}

void ManagerLogic::SetStatsScoreAndTime(int finalScore, int time, int finalMoves) {
    stats.SetStatsScoreAndTime(rules.gameType, finalScore, time, finalMoves);
}

void ManagerLogic::SetVegas(int value) {
    if (rules.isOneCard)
        settings.scoreComulativeVegasOne = value;
    else
        settings.scoreComulativeVegasThree = value;
}

void ManagerLogic::AddScoreTimeBonus() {
    // A clock of zero (a win in the very first frame) gives no bonus rather than a division by
    // zero.
    if (timer > 0.0f)
        score += static_cast<std::int32_t>((1.0f / timer) * 10000.0f);
    ShowScore();
}

bool ManagerLogic::IncreaseTimers(float dt) {
    timer += dt;
    ShowTime();
    if (rules.IsStandard() && scoreIncreaseTimer.Tick(dt))
        AddScore(DecreaseTimeScore());
    return hintTimer.Tick(dt);
}

float ManagerLogic::NextTimerDue() const {
    // An alarm fires once its period is passed, so a frame just after the boundary.
    constexpr float kPast = 0.001f;
    float due = std::floor(timer) + 1.0f - timer;
    due = std::min(due, hintTimer.AlarmTime() - hintTimer.CurrentTime());
    if (rules.IsStandard())
        due = std::min(due, scoreIncreaseTimer.AlarmTime() - scoreIncreaseTimer.CurrentTime());
    return std::max(due, 0.0f) + kPast;
}

void ManagerLogic::ShowMoves() {
    if (hud != nullptr)
        hud->SetMove(std::clamp(moves, 0, MAX_SHOWN_MOVES));
}

void ManagerLogic::ShowTime() {
    if (hud != nullptr)
        hud->SetTime(std::clamp(WholeSeconds(), 0, MAX_SHOWN_TIME));
}

void ManagerLogic::ShowScore() {
    if (hud != nullptr)
        hud->SetScore(std::min(score, MAX_SHOWN_SCORE));
}

} // namespace game
