// A long random session through the whole application, the view checked against the
// engine after every action: taps, draws, recycles and undos from the random player,
// new deals and restarts through the HUD's choice panel, the device turned, the settings,
// rules and statistics windows opened and closed, the app hidden and shown. Under the
// sanitizers this is the soak that finds a leak, a stale pointer or an undefined step.
//
// The suite plays a few games. The long soak is one command (games, actions a game, seed):
//   SOLITAIRE_SOAK_GAMES=10000 SOLITAIRE_SOAK_SEED=1 build/sanitize/tests/app_tests --gtest_filter='Soak.*'

#include "AppFixture.h"
#include "common/SavedGamePlay.h"
#include "common/TableDrift.h"

#include "app/StageScreen.h"
#include "game/StageManager.h"
#include "platform/input/InputEvent.h"
#include "table/CardItem.h"
#include "table/SmoothMovementManager.h"
#include "table/SolitaireStageViewHelperClass.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <cstdlib>
#include <map>
#include <random>

namespace {

int FromEnvironment(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value && *value ? std::atoi(value) : fallback;
}

/// Frames until the cards rest: none flies or turns (at most seconds).
void Rest(AppFixture& f, double seconds = 3.0) {
    for (double t = 0; t < seconds; t += 1.0 / 30) {
        f.harness.StepSeconds(1.0 / 30);
        if (t > 0.15 && f.CardsRest() && !f.app->Stage()->Stage().IsAutoCompleteRunning())
            return;
    }
}

/// The HUD button's path in the panel shown now (upright or lying), or "" when none shows.
std::string HudButton(AppFixture& f, const std::string& name) {
    for (const char* panel : {"HUD/BottomPanel/MainButtons/", "HUD/BottomPanelLandscape/MainButtons/"})
        if (f.harness.IsShown(panel + name))
            return panel + name;
    return "";
}

/// Every window closed with the back key (at most a few).
void CloseWindows(AppFixture& f) {
    for (int i = 0; i < 4 && !WindowStack(*f.app->Stage()).empty(); ++i) {
        f.harness.Host().PressKey(platform::Key::Back);
        f.harness.StepSeconds(0.6);
    }
}

/// A new deal (entry 1 or 2) or the same deal again (entry 3) from the HUD's choice panel.
void ChoiceEntry(AppFixture& f, int entry) {
    const std::string button = HudButton(f, "New");
    if (button.empty()) {
        ADD_FAILURE() << "no new-game button shows";
        return;
    }
    f.harness.TapNode(button);
    f.harness.StepFrames(2);
    if (f.harness.IsShown("HUD/ChoicePanel"))
        f.harness.TapNode("HUD/ChoicePanel/Entry" + std::to_string(entry));
    Rest(f, 4.0);
}

} // namespace

TEST(Soak, RandomPlayKeepsTheViewOnTheEngineThroughEveryKindOfAction) {
    const int games = FromEnvironment("SOLITAIRE_SOAK_GAMES", 4);
    const int actionsPerGame = FromEnvironment("SOLITAIRE_SOAK_ACTIONS", 40);
    std::mt19937 random(static_cast<unsigned>(FromEnvironment("SOLITAIRE_SOAK_SEED", 22)));
    AppFixture f("phone", false);
    f.StartToTable();
    ASSERT_NE(f.app->Stage(), nullptr);
    app::StageScreen& s = *f.app->Stage();
    game::StageManager& stage = s.Stage();
    long actions = 0;
    int failures = 0;
    std::map<std::string, long> kinds; // what was done, by its first word
    for (int game = 0; game < games && failures < 5; ++game) {
        for (int a = 0; a < actionsPerGame && failures < 5; ++a) {
            std::string did;
            const int roll = static_cast<int>(random() % 100);
            if (roll < 3) {
                f.harness.Host().TurnDevice();
                f.harness.StepSeconds(1.5);
                did = "turn";
            } else if (roll < 5) {
                const char* windows[] = {"Options", "Manual"};
                const std::string button = windows[random() % 2];
                const std::string path = HudButton(f, button);
                if (!path.empty())
                    f.harness.TapNode(path);
                f.harness.StepSeconds(0.8);
                CloseWindows(f);
                did = "window " + button;
            } else if (roll < 6) {
                platform::InputEvent e;
                e.type = platform::InputEvent::Type::WindowHidden;
                f.harness.Host().Inject(e);
                f.harness.StepFrames(2);
                e.type = platform::InputEvent::Type::WindowShown;
                f.harness.Host().Inject(e);
                f.harness.StepFrames(2);
                did = "hide";
            } else if (roll < 8) {
                ChoiceEntry(f, 3);
                did = "restart";
            } else if (stage.GetSolitaire() && !stage.GetSolitaire()->IsComplete()) {
                did = savedplay::PlayRandomAction(stage, s.View(), random);
            } else {
                did = "won";
                break;
            }
            Rest(f);
            ++actions;
            ++kinds[did.substr(0, did.find(' '))];
            SolitaireEngine::Solitaire* engine = stage.GetSolitaire();
            const std::string drift =
                engine ? testutil::Drift(s.View(), *engine) : std::string("no game on the table");
            if (!drift.empty()) {
                ++failures;
                ADD_FAILURE() << fmt::format("game {} action {} ({}): {}", game, a, did, drift);
            }
        }
        // A game won or played long enough makes way for a new deal.
        CloseWindows(f);
        ChoiceEntry(f, 1 + static_cast<int>(random() % 2));
    }
    std::string counts;
    for (const auto& [kind, n] : kinds)
        counts += fmt::format(" {} {}", kind, n);
    std::cout << fmt::format("soak: {} games, {} actions ({}), {} failures\n", games, actions,
                             counts.substr(counts.empty() ? 0 : 1), failures);
    EXPECT_EQ(failures, 0);
}
