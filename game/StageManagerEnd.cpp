// The win: its detection, the end-of-game sequence, the result windows, and the
// ways out of a game that record it (giving up, leaving for the calendar).

#include <fmt/format.h>

#include "engine/Solitaire.h"
#include "game/IAdverts.h"
#include "game/IScoreBoard.h"
#include "game/IDailyChallenge.h"
#include "game/IGameHud.h"
#include "game/IPopUpManager.h"
#include "game/ISavedGameStore.h"
#include "game/ISoundPlayer.h"
#include "game/ITableView.h"
#include "game/StageManager.h"
#include "platform/Log.h"
#include "storage/GameSettings.h"
#include "storage/StatsSettings.h"
#include "storage/StringsConvert.h"

namespace game {

using UserWindow::ResultButtonData;
using UserWindow::ResultTextLineData;

namespace {

int StatAt(const std::vector<std::int32_t>& array, int t) {
    return t >= 0 && t < static_cast<int>(array.size()) ? array[static_cast<std::size_t>(t)] : 0;
}

} // namespace

void StageManager::CheckWin() {
    if (!managerLogic.isAllowFinish || !solitaire->IsComplete())
        return;
    managerLogic.isAllowFinish = false;
    winPending = true;
    const std::uint64_t game = gameEpoch;
    Later(WIN_DELAY, [this, game] {
        winPending = false;
        // Stale when a reset or a new deal came in between; an undo in the meantime
        // breaks the win, and the check is armed again for the next completion.
        if (game != gameEpoch || managerLogic.isGameWin)
            return;
        if (!solitaire->IsComplete()) {
            managerLogic.isAllowFinish = true;
            return;
        }
        EndOfGame();
    });
}

void StageManager::EndOfGame() {
    managerLogic.isGameWin = true;
    StopAutoComplete();
    // The offer has nothing left to complete: it goes with the win rather than waiting for
    // the next deal, so it does not stand over the win window, the celebration and the result.
    services.hud->VisibleButtonComplete(false);
    const int t = managerLogic.GetGameTypeIndex();
    const int seconds = managerLogic.WholeSeconds();
    const int shortest = StatAt(services.stats->shortestTime, t);
    isBestTime = shortest == 0 || seconds < shortest;
    managerLogic.AddScoreTimeBonus();
    // A game already recorded (given up, then won) is not recorded a second time.
    if (!managerLogic.IsRecorded()) {
        managerLogic.SetStopStatsAndSetting();
        managerLogic.SetStatsScoreAndTime(managerLogic.score, seconds, managerLogic.moves);
        // A won day is kept now, whatever way the player leaves the table afterwards.
        storage::GameSettings& s = *services.settings;
        if (s.isCalendarGame && services.daily != nullptr)
            s.calendarTryEarnPoints =
                services.daily->RecordWin(s.calendarGameDay, s.calendarGameMonth, s.calendarGameYear);
    }
    Play(GameSound::Win);
    services.hud->SetSolutionLayout(false);
    const std::uint64_t game = gameEpoch;
    services.popups->ShowWin([this, game] {
        if (game == gameEpoch)
            OnCardDance();
    });
}

void StageManager::OnCardDance() {
    if (!services.settings->isCongratsScreenSet) {
        OnGameCompletedAction();
        return;
    }
    Play(GameSound::Claps);
    const std::uint64_t game = gameEpoch;
    services.table->ShowDance([this, game] {
        if (game == gameEpoch)
            OnGameCompletedAction();
    });
}

void StageManager::OnGameCompletedAction() {
    if (services.settings->isCalendarGame)
        PopUpReturnToCalendar();
    else
        PopUpReturnToMenu();
}

void StageManager::PopUpReturnToMenu() {
    using Convert::StringsConvert;
    const storage::StatsSettings& stats = *services.stats;
    const int t = managerLogic.GetGameTypeIndex();
    const auto line = [](const std::string& left, const std::string& right) {
        return ResultTextLineData(left, UserWindow::kWhite, false, right, UserWindow::kWhite);
    };
    // Each line says what it is; the head over the figures says which column is this game and
    // which the best of its game type.
    const ResultTextLineData head =
        ResultTextLineData("This Game", UserWindow::kHeadGold, false, "Best", UserWindow::kHeadGold)
            .WithCaption("");
    std::vector<ResultTextLineData> lines{
        line(std::to_string(managerLogic.score), std::to_string(StatAt(stats.topScore, t)))
            .WithCaption("Score"),
        line(StringsConvert::ConvertToMinutesSeconds(managerLogic.WholeSeconds()),
             StringsConvert::ConvertToMinutesSeconds(StatAt(stats.shortestTime, t)))
            .WithCaption("Time"),
        line(std::to_string(managerLogic.moves), std::to_string(StatAt(stats.moves, t)))
            .WithCaption("Moves"),
    };
    std::vector<ResultButtonData> buttons{
        ResultButtonData("Random Shuffle", 1,
                         [this] {
                             services.settings->randomDeal = true;
                             if (services.adverts != nullptr) {
                                 services.adverts->ShowInterstitialDirect();
                                 services.adverts->ShowInterstitial();
                             }
                             services.popups->Close();
                             services.saved->ClearAllDataCard(true);
                             GeneralNewGame();
                         }),
        ResultButtonData("Winning Deal", 0,
                         [this] {
                             services.settings->randomDeal = false;
                             services.popups->Close();
                             if (services.adverts != nullptr)
                                 services.adverts->ShowInterstitial();
                             services.saved->ClearAllDataCard(true);
                             GeneralNewGame();
                         }),
        ResultButtonData("Restart This Game", 2,
                         [this] {
                             services.popups->Close();
                             if (services.adverts != nullptr)
                                 services.adverts->ShowInterstitial();
                             GeneralRestartGame();
                         }),
    };
    services.popups->ShowResult(head, lines, managerLogic.isGameWin, buttons);
}

void StageManager::PopUpReturnToCalendar() {
    platform::LogInfo("stage", "PopUpReturnToCalendar");
    if (services.scoreBoard != nullptr)
        services.scoreBoard->Init(services.settings->deviceUniqueIdentifier);
    if (!managerLogic.isGameWin) {
        // A daily game given up: the player chooses the calendar or a new deal.
        std::vector<ResultButtonData> choices{
            ResultButtonData("Calendar", 1,
                             [this] {
                                 services.popups->Close();
                                 services.saved->ClearAllDataCard(true);
                                 GeneralBackToCalendar();
                             }),
            ResultButtonData("New Game", 2,
                             [this] {
                                 services.popups->Close();
                                 services.settings->isCalendarGame = false;
                                 services.saved->ClearAllDataCard(true);
                                 GeneralNewGame();
                             })};
        services.popups->ShowDialog("DAILY CHALLENGE", "This daily challenge is over.", choices);
        return;
    }
    ResultTextLineData title("Total Score", UserWindow::kWhite, true,
                             Convert::StringsConvert::ConvertToComaFormat(managerLogic.score),
                             UserWindow::kGreen);
    // The second line stays empty unless the post of the player's points fails.
    std::vector<ResultTextLineData> lines{
        ResultTextLineData("", UserWindow::kWhite),
        ResultTextLineData("", UserWindow::kWhite),
    };
    std::vector<ResultButtonData> buttons{ResultButtonData("Continue", 1, [this] {
        services.popups->Close();
        GeneralBackToCalendar();
    })};
    services.popups->ShowScroll(title, lines, true, buttons);
    PostDailyPoints();
}

void StageManager::PostDailyPoints() {
    const auto networkLine = [this] {
        services.popups->SetScrollLine(
            1, ResultTextLineData("Pleace check your network connection", UserWindow::kWhite));
    };
    if (services.scoreBoard == nullptr || services.daily == nullptr) {
        networkLine();
        return;
    }
    // The board keeps every point the daily wins have earned, all months together; a player
    // with no nickname yet is shown as "Player" until they choose one.
    std::string name = services.settings->playerName;
    if (name.empty())
        name = "Player";
    const int points = services.daily->TotalPoints();
    std::weak_ptr<char> alive = life;
    const bool started = services.scoreBoard->Set(name, points, [alive, networkLine](bool ok) {
        if (alive.expired())
            return;
        platform::LogInfo("stage", "daily points {} on the score board", ok ? "posted" : "not posted");
        if (!ok)
            networkLine();
    });
    if (!started)
        networkLine();
}

void StageManager::OnBreakGameReturnToCalendarClose() {
    services.settings->isCalendarGame = false;
    services.popups->Close();
    if (solitaire != nullptr)
        managerLogic.SetStopStatsAndSetting();
    // The game is over (recorded as lost unless won): whatever the calendar leads to, it is
    // not dealt again nor counted again.
    services.saved->ClearAllDataCard(true);
    GeneralBackToCalendar();
}

void StageManager::OnNoUsefulHintsPressed() {
    // A won game has its result already; giving it up would restart its stopped clock.
    if (!HasGame() || managerLogic.isGameWin)
        return;
    managerLogic.isGameWin = false;
    managerLogic.SetStopStatsAndSetting();
    services.hud->SetSolutionLayout(false);
    OnGameCompletedAction();
}

} // namespace game
