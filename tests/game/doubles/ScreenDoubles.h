#pragma once
// Stand-ins for the HUD, the windows, the screen flow, sound and adverts: each
// writes down what the game asked of it, and the windows let a test press their
// buttons.

#include "game/IDailyChallenge.h"

#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/IAdverts.h"
#include "game/IScoreBoard.h"
#include "game/IGameFlowDispatcher.h"
#include "game/IGameHud.h"
#include "game/IPopUpManager.h"
#include "game/ISoundPlayer.h"

namespace gametest {

/// The HUD: status bars, layouts, the auto-complete button and the shields.
class HudDouble : public game::IGameHud {
public:
    int move = 0, time = 0, score = 0;
    int resets = 0;
    bool solutionLayout = false;
    bool autoCompleteSetting = true; ///< the settings' auto-complete switch the HUD obeys
    bool autoCompleteShown = false;
    int autoCompleteShows = 0;
    enum class Shield { None, Partial, Full };
    Shield shield = Shield::None;
    std::function<void()> shieldAction;

    void ResetStatusBars() override {
        ++resets;
        move = time = score = 0;
    }
    void SetMove(int v) override { move = v; }
    void SetTime(int v) override { time = v; }
    void SetScore(int v) override { score = v; }
    void SetSolutionLayout(bool isSet) override { solutionLayout = isSet; }
    void VisibleButtonComplete(bool visible) override {
        autoCompleteShown = visible && autoCompleteSetting;
        if (autoCompleteShown)
            ++autoCompleteShows;
    }
    void setTrigger(bool isFull, std::function<void()> action) override {
        shield = isFull ? Shield::Full : Shield::Partial;
        shieldAction = std::move(action);
    }
    void HideTriggers() override {
        shield = Shield::None;
        shieldAction = nullptr;
    }
    void UpdateGameMode() override {}
    void SetBarsVisibility(bool, bool, bool) override {}
    bool lostNotice = false; ///< the notice that the table cannot be won is up
    int lostNoticeUndos = 0; ///< the undos it offers
    void ShowLostNotice(bool shown, int undos) override {
        lostNotice = shown;
        lostNoticeUndos = undos;
    }
    /// A touch on the raised shield.
    void TouchShield() {
        if (shieldAction) {
            auto action = shieldAction;
            action();
        }
    }
};

/// The windows: the last one of each kind, and the stack of what is open.
class PopUpDouble : public game::IPopUpManager {
public:
    struct Window {
        std::string kind; ///< "Result", "Scroll", "Dialog", "Win", "Manual", "Stats"
        std::optional<UserWindow::ResultTextLineData> title;
        std::vector<UserWindow::ResultTextLineData> lines;
        bool isAwarded = false;
        std::vector<UserWindow::ResultButtonData> buttons;
        std::string head, info;
        std::function<void()> onClosed;
    };
    std::vector<Window> shown; ///< every window in the order it was opened
    std::vector<Window> open;  ///< the stack
    int closes = 0;
    std::function<void()> onWinShown; ///< what the real win window does when it is built

    void ShowManual() override { Push(Kind("Manual")); }
    void ShowStats() override { Push(Kind("Stats")); }
    void ShowWin(std::function<void()> onClosed) override {
        Window w = Kind("Win");
        w.onClosed = std::move(onClosed);
        Push(w);
        if (onWinShown)
            onWinShown();
    }
    void ShowResult(const std::optional<UserWindow::ResultTextLineData>& titleData,
                    const std::vector<UserWindow::ResultTextLineData>& listData, bool isAwarded,
                    const std::vector<UserWindow::ResultButtonData>& buttonData) override {
        Push(Filled("Result", titleData, listData, isAwarded, buttonData));
    }
    void ShowScroll(const std::optional<UserWindow::ResultTextLineData>& titleData,
                    const std::vector<UserWindow::ResultTextLineData>& listData, bool isAwarded,
                    const std::vector<UserWindow::ResultButtonData>& buttonData) override {
        Push(Filled("Scroll", titleData, listData, isAwarded, buttonData));
    }
    void SetScrollLine(std::size_t index, const UserWindow::ResultTextLineData& data) override {
        // only an open scroll window changes (and so its record in shown)
        const auto isScroll = [](const Window& w) { return w.kind == "Scroll"; };
        if (std::find_if(open.begin(), open.end(), isScroll) == open.end())
            return;
        for (std::vector<Window>* list : {&open, &shown}) {
            auto it = std::find_if(list->rbegin(), list->rend(), isScroll);
            if (index < it->lines.size())
                it->lines[index] = data;
        }
    }
    void ShowDialog(const std::string& head, const std::string& info,
                    const std::vector<UserWindow::ResultButtonData>& buttonData) override {
        Window w = Kind("Dialog");
        w.buttons = buttonData;
        w.head = head;
        w.info = info;
        Push(w);
    }
    void Close() override {
        ++closes;
        if (open.empty())
            return;
        Window top = open.back();
        open.pop_back();
        if (top.onClosed)
            top.onClosed();
    }

    /// How many windows of a kind were opened.
    int Count(const std::string& kind) const {
        int n = 0;
        for (const Window& w : shown)
            n += w.kind == kind;
        return n;
    }
    /// The newest window of a kind (fails the test run when there is none).
    const Window& Last(const std::string& kind) const {
        for (auto it = shown.rbegin(); it != shown.rend(); ++it)
            if (it->kind == kind)
                return *it;
        throw std::logic_error("no window of kind " + kind);
    }
    /// Presses the button with this caption on the newest window of a kind.
    void Press(const std::string& kind, const std::string& caption) const {
        for (const auto& button : Last(kind).buttons) {
            if (button.Name() == caption) {
                auto callback = button.Callback();
                callback();
                return;
            }
        }
        throw std::logic_error("no button " + caption);
    }

private:
    static Window Kind(const std::string& kind) {
        Window w;
        w.kind = kind;
        return w;
    }
    static Window Filled(const std::string& kind,
                         const std::optional<UserWindow::ResultTextLineData>& title,
                         const std::vector<UserWindow::ResultTextLineData>& lines, bool isAwarded,
                         const std::vector<UserWindow::ResultButtonData>& buttons) {
        Window w = Kind(kind);
        w.title = title;
        w.lines = lines;
        w.isAwarded = isAwarded;
        w.buttons = buttons;
        return w;
    }
    void Push(Window w) {
        shown.push_back(w);
        open.push_back(std::move(w));
    }
};

/// The screen flow: new deals and restarts end in the stage manager, as the real one does.
class FlowDouble : public game::IGameFlowDispatcher {
public:
    std::function<void()> onNewGame,
        onRestartGame; ///< the stage manager's OnNewGame, OnRestartGame
    std::vector<std::string> calls;
    void FromManagerToNewGame() override {
        calls.push_back("NewGame");
        if (onNewGame)
            onNewGame();
    }
    void FromManagerToRestartGame() override {
        calls.push_back("RestartGame");
        if (onRestartGame)
            onRestartGame();
    }
    void FromManagerToMenu() override { calls.push_back("Menu"); }
    void FromManagerToCalendar() override { calls.push_back("Calendar"); }
    void FromManagerToSettings() override { calls.push_back("Settings"); }
};

/// The daily calendar: the days recorded won, in order; every new day earns 2 points.
class DailyDouble : public game::IDailyChallenge {
public:
    std::vector<std::array<int, 3>> wins; ///< day, month, year of each recorded win
    int RecordWin(int day, int month, int year) override {
        wins.push_back({day, month, year});
        return 2;
    }
    int TotalPoints() const override { return 2 * static_cast<int>(wins.size()) + earlierPoints; }
    int earlierPoints = 0; ///< points of wins before the test
};

/// The sounds played, in order.
class SoundDouble : public game::ISoundPlayer {
public:
    std::vector<game::GameSound> played;
    void Play(game::GameSound sound) override { played.push_back(sound); }
    int Count(game::GameSound sound) const {
        int n = 0;
        for (auto s : played)
            n += s == sound;
        return n;
    }
};

/// The adverts and the score board asked for.
class AdvertsDouble : public game::IAdverts, public game::IScoreBoard {
public:
    std::vector<std::string> calls;
    void ShowInterstitialDirect() override { calls.push_back("InterstitialDirect"); }
    void ShowInterstitial() override { calls.push_back("Interstitial"); }
    void Init(const std::string& id) override { calls.push_back("ScoreBoard " + id); }
    bool Get(std::function<void(const std::optional<Server::ServerMainData>&)>,
             platform::NodeRef) override {
        calls.push_back("ScoreBoard Get");
        return false;
    }
    bool Set(const std::string& name, int score, std::function<void(bool)> callback,
             platform::NodeRef) override {
        calls.push_back("ScoreBoard Set " + name + " " + std::to_string(score));
        pendingPost = std::move(callback);
        return true;
    }
    bool Remove(std::function<void(bool)>, platform::NodeRef) override {
        calls.push_back("ScoreBoard Remove");
        return true;
    }
    std::function<void(bool)> pendingPost; ///< the last post's callback, for the test to answer
};

} // namespace gametest
