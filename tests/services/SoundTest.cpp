// The sound effects over a recording channel: each effect plays its clip of the
// packaged record, lists are drawn from, a new effect cuts off the one sounding,
// nothing sounds while sound is off, and the press sounds of the buttons.

#include "services/Sound.h"
#include "services/SoundButton.h"
#include "services/SoundLocator.h"
#include "services/SoundSettings.h"

#include "common/TempFolder.h"
#include "platform/AssetStore.h"
#include "platform/audio/RecordingAudio.h"
#include "platform/events/PointerEventData.h"
#include "common/LogCapture.h"
#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "storage/GameSettings.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

using game::GameSound;

// Runs the sound effects against a recording channel, so a test reads the names of the clips in
// audio.played instead of listening. The fixture shares one asset store, one settings object and
// one channel with the Sound that Make builds, and tests switch isSoundSet on that shared object
// while the Sound lives. The two tests outside the fixture build their own objects: one feeds
// damaged records to SoundSettings and SoundLocator, the other presses buttons on a small HUD
// tree. Because the played list grows with each clip, tests that check several cases clear it
// between them.
const std::filesystem::path kAssets = std::filesystem::path(SOLITAIRE_SOURCE_DIR) / "assets";

class SoundTest : public ::testing::Test {
protected:
    // Sound is switched on here, so a test that expects silence has to switch it off or bring
    // about another cause.
    SoundTest() : assets(kAssets), settings(assets) { settings.isSoundSet = true; }

    // With no argument the pick is empty, and the Sound falls back on its own draw. A test that
    // needs a known clip passes a function that gets the length of the list and returns an index
    // into it.
    services::Sound Make(services::Sound::Pick pick = {}) {
        return services::Sound(audio, services::SoundSettings::Load(assets), settings, pick);
    }

    // The order of these members matters: settings is constructed from assets, and members are
    // initialised in the order of their declaration.
    platform::AssetStore assets;
    storage::GameSettings settings;
    platform::RecordingAudio audio;
};

TEST_F(SoundTest, EachEffectPlaysItsPackagedClip) {
    struct Case {
        GameSound effect;
        const char* clip; // "" for an effect that stays silent
    };
    // The names ending in _2 come from lists, where the draw below returns the last index: for a
    // list of three clips, 3 - 1 = 2 gives sounds/claps_2. The other named effects have a single
    // clip.
    const Case cases[] = {
        {GameSound::TouchCard, "sounds/touchCard"},     {GameSound::MissCard, "sounds/missCard"},
        {GameSound::CardFound, "sounds/destroyKCard"},  {GameSound::HintCard, "sounds/hintCard"},
        {GameSound::UndoCard, "sounds/undoCard"},       {GameSound::ButtonClick, "sounds/buttonClick"},
        {GameSound::StartNew, "sounds/startNew"},       {GameSound::Up, "sounds/up_2"},
        {GameSound::Down, "sounds/down_2"},             {GameSound::Win, "sounds/win_2"},
        {GameSound::Claps, "sounds/claps_2"},           {GameSound::Shift, ""},
        {GameSound::Foley, ""},                         {GameSound::Creack, ""},
        {GameSound::Error, ""},
    };
    // the draw takes the last clip of each list
    services::Sound sound = Make([](int count) { return count - 1; });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clip);
        // Without this the list would still hold the clips of earlier cases, and the comparison
        // with a single name would fail.
        audio.played.clear();
        sound.Play(c.effect);
        // A silent effect has no clip to look up, so the loop moves on before the search for a
        // packaged file.
        if (*c.clip == '\0') {
            EXPECT_TRUE(audio.played.empty());
            continue;
        }
        ASSERT_EQ(audio.played, std::vector<std::string>{c.clip});
        // Comparing names does not show that a file lies behind them, so the .wav is looked up in
        // the assets as well.
        EXPECT_TRUE(assets.Find(c.clip, {".wav"})) << "the clip is packaged";
    }
}

TEST_F(SoundTest, AListsClipIsDrawnOverTheWholeList) {
    std::vector<int> counts;
    // The count is stored first, so size() - 1 is the number of the draw starting at 0. Three
    // draws return 0, 1 and 2, and the remainder keeps later draws inside the list.
    services::Sound sound = Make([&counts](int count) {
        counts.push_back(count);
        return static_cast<int>(counts.size() - 1) % count;
    });
    for (int i = 0; i < 3; ++i)
        sound.Play(GameSound::Claps);
    // One draw is made per effect, with the full length of 3 each time: a clip that has just
    // played is not taken out of the next draw.
    EXPECT_EQ(counts, (std::vector<int>{3, 3, 3}));
    EXPECT_EQ(audio.played, (std::vector<std::string>{"sounds/claps_0", "sounds/claps_1",
                                                      "sounds/claps_2"}));
    // the default draw stays within the list
    services::Sound uniform = Make();
    // The channel still holds the three claps played above, which is why the check below accepts
    // both prefixes. rfind with position 0 matches only at the start of the name.
    for (int i = 0; i < 50; ++i)
        uniform.Play(GameSound::Up);
    for (const std::string& clip : audio.played)
        EXPECT_TRUE(clip.rfind("sounds/up_", 0) == 0 || clip.rfind("sounds/claps_", 0) == 0)
            << clip;
}

TEST_F(SoundTest, ASecondEffectCutsTheFirstOnTheOneChannel) {
    services::Sound sound = Make();
    sound.Play(GameSound::StartNew);
    sound.Play(GameSound::TouchCard);
    // The channel is asked what it holds now, since a list of started clips would not tell whether
    // the first one was cut off.
    EXPECT_EQ(audio.NameOf(audio.Current()), "sounds/touchCard");
}

TEST_F(SoundTest, WithSoundOffNoEffectSounds) {
    services::Sound sound = Make();
    settings.isSoundSet = false;
    // The selection mixes effects with a single clip and effects drawn from a list, so both ways
    // to a clip are tried with sound off.
    for (GameSound e : {GameSound::TouchCard, GameSound::Up, GameSound::Down, GameSound::Win,
                        GameSound::Claps, GameSound::StartNew, GameSound::ButtonClick})
        sound.Play(e);
    EXPECT_TRUE(audio.played.empty());
    settings.isSoundSet = true; // read at every effect, not once
    sound.Play(GameSound::TouchCard);
    // Exactly one clip also shows that the effects asked for while sound was off were dropped and
    // not held back for later.
    EXPECT_EQ(audio.played.size(), 1u);
}

TEST_F(SoundTest, AClipThatWillNotLoadIsSkippedAndTheOthersStillPlay) {
    // The clip is marked before the Sound is made, so the test holds whether clips are loaded on
    // construction or on first use.
    audio.missing.insert("sounds/touchCard");
    services::Sound sound = Make();
    sound.Play(GameSound::TouchCard);
    sound.Play(GameSound::MissCard);
    EXPECT_EQ(audio.played, std::vector<std::string>{"sounds/missCard"});
}

TEST(SoundSettingsRecord, AMissingOrDamagedRecordIsRefusedAndTheLocatorRunsSilent) {
    struct Case {
        const char* what;
        const char* content; // null: no record at all
        const char* error;
    };
    // In the row with a number in the list, the first entry is a good name: one bad entry is
    // enough to refuse the whole record.
    const Case cases[] = {
        {"no record", nullptr, "Asset can't found"},
        {"a list that is a name", R"({"up": "sounds/up_0"})", "SoundSettings: unusable"},
        {"a list holding a number", R"({"claps": ["sounds/claps_0", 7]})", "SoundSettings: unusable"},
        {"a single clip that is a list", R"({"touchCard": ["a"]})", "SoundSettings: unusable"},
        {"not an object", R"([1, 2])", "not a JSON object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new folder for each case keeps the record of the case before out of the way, which the
        // row without a record depends on.
        testutil::TempFolder folder;
        std::filesystem::create_directories(folder.Path() / "settings");
        if (c.content)
            std::ofstream(folder.Path() / "settings" / "SoundSettings.json") << c.content;
        platform::AssetStore assets(folder.Path());
        try {
            services::SoundSettings::Load(assets);
            // ADD_FAILURE lets the case run on, so the locator is still tried after an unexpected
            // load.
            ADD_FAILURE() << "loaded";
        } catch (const std::exception& e) {
            EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos) << e.what();
        }
        // The capture starts before the locator is built, so a message logged during its
        // construction is caught too.
        testutil::LogCapture log;
        platform::RecordingAudio audio;
        storage::GameSettings settings;
        // Sound is on, so the silence checked below comes from the unusable record and not from
        // the setting.
        settings.isSoundSet = true;
        services::SoundLocator locator(audio, assets, settings);
        locator.Effects().Play(GameSound::TouchCard);
        EXPECT_TRUE(audio.played.empty());
        EXPECT_TRUE(log.Has("without sound"));
    }
}

TEST(SoundButtons, EachPressSoundsAsItsButtonIsMarked) {
    storage::GameSettings settings;
    settings.isSoundSet = true;
    platform::AssetStore assets(kAssets);
    platform::RecordingAudio audio;
    services::Sound sound(audio, services::SoundSettings::Load(assets), settings);
    platform::Node hud("HUD");
    platform::Node* panel = hud.CreateChild("BottomPanel");
    for (const char* name : {"Undo", "Hint", "New"})
        panel->CreateChild(name)->AddComponent<platform::Button>();
    platform::Node* hidden = hud.CreateChild("ChoicePanel")->CreateChild("Entry0");
    hidden->AddComponent<platform::Button>();
    hidden->SetActive(false);
    hud.CreateChild("Shield"); // not a button: stays silent
    // Three buttons in the bottom panel and the inactive Entry0 make 4. A button hidden at this
    // moment must be counted, or it would be silent once it is shown.
    EXPECT_EQ(services::AddHudButtonSounds(hud, sound), 4);
    EXPECT_EQ(services::AddHudButtonSounds(hud, sound), 0) << "a second pass adds nothing";

    struct Case {
        const char* path;
        const char* clip;
    };
    const Case cases[] = {{"BottomPanel/Undo", "sounds/undoCard"},
                          {"BottomPanel/Hint", "sounds/hintCard"},
                          {"BottomPanel/New", "sounds/buttonClick"},
                          {"ChoicePanel/Entry0", "sounds/buttonClick"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        audio.played.clear();
        platform::PointerEventData press;
        // The handler is called directly, with no event routed through the scene, so the inactive
        // Entry0 can be pressed like the others.
        hud.Find(c.path)->GetComponent<services::SoundButton>()->OnPointerDown(press);
        EXPECT_EQ(audio.played, std::vector<std::string>{c.clip});
    }
    auto* none = hud.Find("BottomPanel/New")->GetComponent<services::SoundButton>();
    // This button has just played its click in the loop, so the silence that follows is due to
    // None, which is read at the press.
    none->buttonSoundType = services::ButtonSoundType::None;
    audio.played.clear();
    platform::PointerEventData press;
    none->OnPointerDown(press);
    EXPECT_TRUE(audio.played.empty());
}

} // namespace
