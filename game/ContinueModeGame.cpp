// Index
//   1. start and the record read
//   2. the log and the saves
//   3. the figures
//   4. the restore
//   5. the flush on hide

#include "game/ContinueModeGame.h"

#include <fmt/format.h>

#include "engine/Solitaire.h"
#include "game/ITableSnapshot.h"
#include "game/StageManager.h"
#include "platform/Log.h"
#include "storage/GameSettings.h"
#include "storage/SavedGameCheck.h"

namespace game {

ContinueModeGame* ContinueModeGame::instance = nullptr;

namespace {

constexpr const char* kLog = "saved game";

GameRules RulesOf(const storage::DealInMatch& d) {
    GameRules rules;
    rules.isOneCard = d.isOneCardSet;
    if (d.isStandardSet)
        rules.scoring = ScoringMode::Standard;
    else if (d.isVegasSet)
        rules.scoring = ScoringMode::Vegas;
    else if (d.isCumulativeVegasSet)
        rules.scoring = ScoringMode::CumulativeVegas;
    const int mode = rules.scoring == ScoringMode::Standard ? 0
                     : rules.scoring == ScoringMode::Vegas  ? 1
                                                            : 2;
    rules.gameType = mode * 2 + (rules.isOneCard ? 0 : 1);
    return rules;
}

} // namespace

ContinueModeGame::ContinueModeGame(storage::SavedMatchStore& store,
                                   storage::GameSettings& settings)
    : store_(store), settings_(settings) {
    instance = this;
    dataInMatch = {dataSteps};
}

ContinueModeGame::~ContinueModeGame() {
    CancelWaits();
    if (instance == this)
        instance = nullptr;
}

// ---- 1. start and the record read ---------------------------------------------------

void ContinueModeGame::Start() {
    instance = this;
    storage::SavedMatchStore::ReadResult read = store_.Read();
    if (!read.match) {
        if (!read.fault.empty())
            Drop(read.fault);
        else
            storedEmpty_ = true;
        loadSuccess = true;
        return;
    }
    pending_ = std::move(read.match);
    dataInMatch = pending_->groups;
    dataSteps = pending_->groups[0];
    statusInMatch = written_ = pending_->status;
    isDataInMatch = true;
    loadSuccess = false;
}

std::optional<SavedDeal> ContinueModeGame::PendingRestore() const {
    if (!pending_)
        return std::nullopt;
    return SavedDeal{RulesOf(pending_->deal), pending_->deal.calendarData};
}

// ---- 2. the log and the saves -------------------------------------------------------

void ContinueModeGame::AddDataStep(int id, int bestPlaceId, int parentID, bool isOpen) {
    if (restoring_)
        return;
    if (dataSteps.dataCardResumes.empty() || !facts_)
        facts_ = storage::DealInMatch::DailyFactsOf(settings_);
    dataSteps.dataCardResumes.push_back({id, bestPlaceId, parentID, isOpen});
    ScheduleSave();
}

void ContinueModeGame::RemoveDataStepInMatch() {
    if (restoring_)
        return;
    if (!dataSteps.dataCardResumes.empty())
        dataSteps.dataCardResumes.pop_back();
    ScheduleSave();
}

void ContinueModeGame::ScheduleSave() {
    if (!clock) {
        SaveDataTable();
        return;
    }
    // One save at a time: the changes of one frame go out together at its end.
    if (!saveTask_)
        saveTask_ = clock->AtEndOfFrame([this] {
            saveTask_.reset();
            SaveDataTable();
        });
}

void ContinueModeGame::AddDataGroup(const storage::DataCardResumeGroup& group) {
    dataInMatch.push_back(group);
}

void ContinueModeGame::SaveDataTable() {
    if (saveTask_) {
        clock->Cancel(*saveTask_);
        saveTask_.reset();
    }
    // Between a deal's request and the deal the table has no cards: the deal clears the log.
    if (!stage || !table || stage->IsDealPending() || !stage->GetSolitaire())
        return;
    dataInMatch = {dataSteps};
    for (const storage::DataCardResumeGroup& group : table->SaveCardRemain())
        AddDataGroup(group);
    const ManagerLogic& figures = stage->GetManagerLogic();
    statusInMatch = {figures.score, figures.WholeSeconds(), figures.moves};
    storage::DealInMatch deal = facts_ ? *facts_ : storage::DealInMatch::DailyFactsOf(settings_);
    deal.calendarData = stage->CurrentRecord();
    const GameRules& rules = stage->Rules();
    deal.isOneCardSet = rules.isOneCard;
    deal.isStandardSet = rules.scoring == ScoringMode::Standard;
    deal.isVegasSet = rules.scoring == ScoringMode::Vegas;
    deal.isCumulativeVegasSet = rules.scoring == ScoringMode::CumulativeVegas;
    ++writes_;
    store_.Write(dataInMatch, statusInMatch, deal);
    written_ = statusInMatch;
    storedEmpty_ = false;
}

void ContinueModeGame::ClearAllDataCard(bool resetGameData) {
    CancelWaits();
    if (resetGameData)
        settings_.calendarData = {"", ""};
    dataSteps.dataCardResumes.clear();
    dataInMatch = {dataSteps};
    statusInMatch = written_ = {};
    pending_.reset();
    facts_.reset();
    // The record and the settings go in one write: the log is never left paired with another
    // deal.
    if (resetGameData || !storedEmpty_) {
        ++writes_;
        store_.Clear(resetGameData);
        storedEmpty_ = true;
    }
    loadSuccess = true;
    isDataInMatch = false;
}

void ContinueModeGame::CancelWaits() {
    if (!clock)
        return;
    if (saveTask_)
        clock->Cancel(*saveTask_);
    saveTask_.reset();
}

// ---- 3. the figures -----------------------------------------------------------------

void ContinueModeGame::SaveTimeAndMove(int move, int timer, int score) {
    // Kept in memory only: a second of the clock is not worth a write of the record. The
    // next change of the table carries the figures, and so does the flush on hide and quit.
    statusInMatch = {score, timer, move};
}

void ContinueModeGame::WriteStatus() {
    // The figures never go out ahead of the log they belong to: a record on its way carries
    // them.
    if (storedEmpty_ || saveTask_ || statusInMatch == written_)
        return;
    ++writes_;
    store_.WriteStatus(statusInMatch);
    written_ = statusInMatch;
}

// ---- 4. the restore -----------------------------------------------------------------

void ContinueModeGame::DealCardContinueMode() {
    if (!pending_ || !stage || !table)
        return;
    storage::SavedMatch match = std::move(*pending_);
    pending_.reset();
    const std::vector<storage::DataCardResume>& steps = match.groups[0].dataCardResumes;
    // The engine side is live for the replay: every step is checked by the rules as it goes.
    loadSuccess = true;
    restoring_ = true;
    std::string fault;
    for (std::size_t i = 0; i < steps.size() && fault.empty(); ++i) {
        const storage::DataCardResume& step = steps[i];
        try {
            if (!step.ShiftDeck() && !step.TurnDeck() && table->ParentOf(step.id) != step.parentID)
                fault = fmt::format("card {} lies on {}, not on {}", step.id,
                                    table->ParentOf(step.id), step.parentID);
            else
                fault = stage->ReplayStep(step);
        } catch (const std::exception& e) {
            fault = e.what();
        }
        if (!fault.empty())
            fault = fmt::format("logged step {} of {}: {}", i + 1, steps.size(), fault);
    }
    if (fault.empty()) {
        table->SettleAfterRestore();
        const std::vector<storage::DataCardResumeGroup> rebuilt = table->SaveCardRemain();
        for (std::size_t p = 0; p < rebuilt.size() && fault.empty(); ++p)
            if (p + 1 >= match.groups.size() || rebuilt[p] != match.groups[p + 1])
                fault = fmt::format("the replayed table differs from the snapshot of pile {}",
                                    rebuilt[p].id);
    }
    restoring_ = false;
    if (!fault.empty()) {
        Drop(fault);
        stage->OnNewGame(); // its end checks the rate prompt
        return;
    }
    dataSteps = match.groups[0];
    dataInMatch = match.groups;
    statusInMatch = written_ = match.status;
    facts_ = match.deal;
    storedEmpty_ = false;
    // A daily challenge comes back as that day's challenge, whatever the menu cleared.
    match.deal.RestoreDailyFacts(settings_);
    stage->FinishRestore(match.status.score, match.status.timer, match.status.move,
                         !steps.empty());
    const ManagerLogic& figures = stage->GetManagerLogic();
    platform::LogInfo(kLog, "resumed: {} steps, {} moves, {} s", steps.size(), figures.moves,
                      figures.WholeSeconds());
    CheckRateOnce();
}

void ContinueModeGame::NewDeal() {
    ClearAllDataCard(false);
    // The first deal laid out ends the start as a resumed game's rebuild does.
    CheckRateOnce();
}

void ContinueModeGame::Drop(const std::string& fault) {
    platform::LogWarning(kLog, "dropped ({}); a fresh deal follows", fault);
    ClearAllDataCard(true);
}

void ContinueModeGame::CheckRateOnce() {
    if (rateChecked_)
        return;
    rateChecked_ = true;
    if (checkRatePopUp)
        checkRatePopUp();
}

// ---- 5. the flush on hide -----------------------------------------------------------

void ContinueModeGame::Flush() {
    if (saveTask_)
        SaveDataTable();
    else
        WriteStatus();
    if (saveSettings)
        saveSettings();
}

} // namespace game
