// The sound of the running application, heard through a recording channel: the
// effects of play reach the one channel as the player plays, nothing sounds with
// sound off, and on SDL's own device (the dummy driver) a tap really plays a clip.

#include "AppFixture.h"

#include "engine/Solitaire.h"
#include "game/StageManager.h"
#include "app/StageScreen.h"
#include "storage/GameSettings.h"
#include "table/CardItem.h"
#include "table/SolitaireStageViewHelperClass.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

namespace {

const std::string kMain = "HUD/BottomPanel/MainButtons/";

std::string Stock(AppFixture& f) {
    return "Card id: " + std::to_string(f.app->Stage()->View().stockStack->Id);
}

// A face-up tableau top the rules have no place for, or "" when every top can move.
std::string StuckTop(AppFixture& f) {
    app::StageScreen& s = *f.app->Stage();
    for (table::CardItem* top : s.View().GetCardAutoMove())
        if (!s.Stage().GetSolitaire()->HasBetterPlace(top->Id))
            return "Card id: " + std::to_string(top->Id);
    return "";
}

TEST(AppSound, EveryEffectOfPlayReachesTheOneChannelAsThePlayerPlays) {
    AppFixture f("phone", false);
    f.StartToTable();
    ASSERT_NE(f.app->Stage(), nullptr);
    EXPECT_EQ(PlayedCount(f.audio, "sounds/startNew"), 1) << "the first deal shuffles";

    struct Step {
        const char* what;
        std::function<void()> act;
        std::vector<std::string> heard; // clip prefixes in order, the last one sounding now
    };
    const std::vector<Step> steps = {
        {"the hint button", [&] { f.harness.TapNode(kMain + "Hint"); }, {"sounds/hintCard"}},
        {"the undo button with nothing to undo",
         [&] { f.harness.TapNode(kMain + "Undo"); },
         {"sounds/undoCard", "sounds/up_"}},
        {"a tap on the stock", [&] { f.harness.TapNode(Stock(f)); }, {"sounds/touchCard"}},
        {"a card with nowhere to go",
         [&] {
             const std::string stuck = StuckTop(f);
             ASSERT_FALSE(stuck.empty()) << "this deal's first tops can all move";
             f.harness.TapNode(stuck);
         },
         {"sounds/touchCard", "sounds/missCard"}},
        {"the new-game button", [&] { f.harness.TapNode(kMain + "New"); }, {"sounds/buttonClick"}},
        {"a random shuffle from the choice panel",
         [&] {
             f.harness.TapNode("HUD/ChoicePanel/Entry1");
             f.Settle();
         },
         {"sounds/buttonClick", "sounds/up_", "sounds/startNew"}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        f.audio.played.clear();
        step.act();
        f.harness.StepSeconds(0.2);
        ASSERT_EQ(f.audio.played.size(), step.heard.size()) << testing::PrintToString(f.audio.played);
        for (std::size_t i = 0; i < step.heard.size(); ++i)
            EXPECT_EQ(f.audio.played[i].rfind(step.heard[i], 0), 0u) << f.audio.played[i];
        EXPECT_EQ(f.audio.NameOf(f.audio.Current()), f.audio.played.back())
            << "one channel: the last effect is the one sounding";
    }

    // Through the stock to its end, then the recycle: a falling chime.
    f.audio.played.clear();
    SolitaireEngine::Solitaire& engine = *f.app->Stage()->Stage().GetSolitaire();
    for (int i = 0; i < 30 && engine.DeckRestCardsCount() > 0; ++i) {
        f.harness.TapNode(Stock(f));
        f.Settle(1.5);
    }
    ASSERT_EQ(engine.DeckRestCardsCount(), 0);
    f.audio.played.clear();
    f.harness.TapNode(Stock(f));
    f.harness.StepSeconds(0.2);
    EXPECT_EQ(PlayedCount(f.audio, "sounds/down_"), 1) << testing::PrintToString(f.audio.played);

    // The solution, once the player agrees: the button's click, the rising chime, the deal.
    f.audio.played.clear();
    f.harness.TapNode(kMain + "Solution");
    f.harness.StepSeconds(0.6);
    EXPECT_EQ(f.audio.played.size(), 1u) << "the question alone plays nothing more";
    f.harness.TapNode(std::string(kWindows) + "DialogPref/Panel/Buttons/Button0");
    f.harness.StepSeconds(0.3);
    const std::vector<std::string> solution = {"sounds/buttonClick", "sounds/up_",
                                               "sounds/startNew"};
    ASSERT_EQ(f.audio.played.size(), solution.size()) << testing::PrintToString(f.audio.played);
    for (std::size_t i = 0; i < solution.size(); ++i)
        EXPECT_EQ(f.audio.played[i].rfind(solution[i], 0), 0u) << f.audio.played[i];
}

TEST(AppSound, WithSoundOffThePlayerHearsNothing) {
    AppFixture f("phone", false);
    f.StartToTable();
    f.app->Settings().isSoundSet = false;
    f.audio.played.clear();
    f.harness.TapNode(kMain + "Hint");
    f.harness.TapNode(kMain + "Undo");
    f.harness.TapNode(Stock(f));
    f.harness.TapNode(kMain + "New");
    f.harness.TapNode("HUD/ChoicePanel/Entry2"); // a winning deal
    f.Settle();
    EXPECT_TRUE(f.audio.played.empty()) << testing::PrintToString(f.audio.played);
    EXPECT_NE(f.app->Stage()->Stage().GetSolitaire(), nullptr);
}

TEST(AppSound, OnSdlsOwnDeviceATapPlaysItsClipOnTheOneMixerChannel) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    AppFixture f("phone", false, false, true);
    f.StartToTable();
    ASSERT_EQ(Mix_AllocateChannels(-1), 1) << "the application opened one channel";
    Mix_HaltChannel(0);
    f.harness.TapNode(kMain + "Hint");
    EXPECT_EQ(Mix_Playing(0), 1) << "the hint chime sounds";
    EXPECT_TRUE(f.audio.played.empty()) << "the recording channel is not used";
}

} // namespace
