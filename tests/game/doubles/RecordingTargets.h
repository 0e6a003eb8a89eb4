#pragma once
// Command targets that only write down what they were asked, in order, and can
// be told to fail on one call, for testing the commands and their runners.

#include <fmt/format.h>

#include <functional>
#include <string>
#include <vector>

#include "game/GameError.h"
#include "game/ICardMotion.h"
#include "game/IManagerBaseCommands.h"
#include "game/ISavedGameStore.h"
#include "game/IViewBaseCommands.h"

namespace gametest {

/// The calls both targets received, as text ("Move(3,-101)", "view.TurnCard(4,1)").
struct CallLog {
    std::vector<std::string> calls;
    std::string failOn; ///< a call text that raises "planned failure" instead of being logged

    void Add(const std::string& call) {
        if (!failOn.empty() && call == failOn)
            throw game::GameError("planned failure");
        calls.push_back(call);
    }
};

/// An engine-side target that records.
class RecordingManager : public game::IManagerBaseCommands {
public:
    explicit RecordingManager(CallLog& log) : log(log) {}
    void Move(int idFrom, int idTo) override { log.Add(fmt::format("Move({},{})", idFrom, idTo)); }
    void TurnCard(int id) override { log.Add(fmt::format("TurnCard({})", id)); }
    void ShiftDeck() override { log.Add("ShiftDeck()"); }
    void UndoShiftDeck() override { log.Add("UndoShiftDeck()"); }
    void ReverseDeck(bool isOpenCard) override {
        log.Add(fmt::format("ReverseDeck({})", int(isOpenCard)));
    }
    void Score(int score) override { log.Add(fmt::format("Score({})", score)); }
    void SetThronCardMove(int id, bool isMoved) override {
        log.Add(fmt::format("SetThronCardMove({},{})", id, int(isMoved)));
    }
    void SetCommunityCardMove(int id, bool isMoved) override {
        log.Add(fmt::format("SetCommunityCardMove({},{})", id, int(isMoved)));
    }

private:
    CallLog& log;
};

/// A view-side target that records.
class RecordingView : public game::IViewBaseCommands {
public:
    explicit RecordingView(CallLog& log) : log(log) {}
    void Init(int, int, const std::vector<int>&, const std::vector<int>&,
              const std::vector<SolitaireEngine::Model::Card>&,
              const game::DealContract&) override {
        log.Add("view.Init");
    }
    void Restart(const std::vector<int>&, std::function<void()>) override {
        log.Add("view.Restart");
    }
    void MoveCard(int id, int dest, bool animation, bool back) override {
        log.Add(fmt::format("view.MoveCard({},{},{},{})", id, dest, int(animation), int(back)));
    }
    void TurnCard(int id, bool isOpen) override {
        log.Add(fmt::format("view.TurnCard({},{})", id, int(isOpen)));
    }
    void ShakeCard(int id) override { log.Add(fmt::format("view.ShakeCard({})", id)); }
    void BlinkCard(int id) override { log.Add(fmt::format("view.BlinkCard({})", id)); }
    void UnblinkAll() override { log.Add("view.UnblinkAll"); }
    int ShiftDeck(bool forward) override {
        log.Add(fmt::format("view.ShiftDeck({})", int(forward)));
        return 0;
    }
    void TurnDeck(bool forward) override {
        log.Add(fmt::format("view.TurnDeck({})", int(forward)));
    }

private:
    CallLog& log;
};

/// A saved-game store that records its steps and can pretend a restore is under way.
class RecordingSavedGame : public game::ISavedGameStore {
public:
    struct Step {
        int id, bestPlaceId, parentID;
        bool isOpen;
        bool operator==(const Step&) const = default;
    };
    bool loadSuccess = true;
    std::vector<Step> steps;
    std::vector<bool> clears; ///< resetGameData of every ClearAllDataCard
    int move = 0, timer = 0, score = 0;
    int timeAndMoveWrites = 0;
    std::function<void(bool)> onClear; ///< what the real store also does on a clear

    bool LoadSuccess() const override { return loadSuccess; }
    void AddDataStep(int id, int bestPlaceId, int parentID, bool isOpen) override {
        steps.push_back({id, bestPlaceId, parentID, isOpen});
    }
    void RemoveDataStepInMatch() override {
        if (!steps.empty())
            steps.pop_back();
    }
    void ClearAllDataCard(bool resetGameData) override {
        clears.push_back(resetGameData);
        steps.clear();
        loadSuccess = true;
        if (onClear)
            onClear(resetGameData);
    }
    void SaveTimeAndMove(int m, int t, int s) override {
        move = m;
        timer = t;
        score = s;
        ++timeAndMoveWrites;
    }
};

/// A motion manager whose flying state a test sets.
class StubMotion : public game::ICardMotion {
public:
    bool moving = false;
    game::Speed speed = game::Speed::Deal;
    int clears = 0;
    void SetMovingSpeed(game::Speed s) override { speed = s; }
    game::Speed CurrentSpeed() const override { return speed; }
    bool isMoving() const override { return moving; }
    void ClearAllMoves() override {
        ++clears;
        moving = false;
    }
};

} // namespace gametest
