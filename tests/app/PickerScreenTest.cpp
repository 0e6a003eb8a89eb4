// The three appearance pickers on the real application, through pointer
// events: one check mark that follows the last tapped tile, the "up" sound,
// faces redrawn at once and backs and backgrounds when the settings are left,
// the thumbnails refreshed, and every choice kept across a restart.

#include "AppFixture.h"

#include "app/StageScreen.h"
#include "common/TempFolder.h"
#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "screens/PanelControl.h"
#include "screens/PickerScreen.h"
#include "storage/GameSettings.h"
#include "table/CardImage.h"
#include "table/CardItem.h"
#include "table/ImageSettings.h"
#include "table/SolitaireStageViewHelperClass.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

using Settings = storage::GameSettings;
// Runs the same scenario over the three appearance pickers, described by a table of node names and
// member pointers. The helpers open the settings, find a picker's component, tap one of its tiles
// and read its check marks, so the test bodies stay free of picker details. A tile's index ties
// everything together: it is the position in the picture list and the number stored in the
// settings. The parameterized test follows a choice from tile to thumbnail to table, and the
// restart test makes the three choices in one app and reads them in a second one on the same data
// folder.
const std::string kSettings = std::string(kWindows) + "SettingsPref/Panel/";

struct PickerCase {
    const char* thumbnail; ///< the settings' thumbnail that opens it
    const char* window;
    // Pointers to members let one test body read the right setting and picture list with
    // set.*c.setting, without a switch over the pickers.
    int Settings::*setting;
    std::vector<std::string> table::ImageSettings::*pictures;
};

// The thumbnail name also becomes the test's name suffix, so it must be unique and hold only
// characters that GoogleTest accepts in names.
const PickerCase kPickers[] = {
    {"Background", "PlayBackgroundPref", &Settings::visualPlayBackgroundSet,
     &table::ImageSettings::backgroundPortrait},
    {"CardBack", "CardBackPref", &Settings::visualCardBacksSet,
     &table::ImageSettings::cardbackHiResolurion},
    {"CardFace", "CardFacePref", &Settings::visualCardFacesSet,
     &table::ImageSettings::cardFacesIcon},
};

// GoogleTest finds this by argument-dependent lookup and prints the window name instead of the raw
// bytes of the case.
void PrintTo(const PickerCase& c, std::ostream* os) {
    *os << c.window;
}

void OpenSettings(AppFixture& f) {
    f.harness.TapNode("HUD/BottomPanel/MainButtons/Options");
    f.harness.StepSeconds(0.5);
}

// The lookup result is dereferenced unchecked, so the picker's window has to be open before this
// is called.
screens::PickerScreen& Picker(AppFixture& f, const PickerCase& c) {
    return *f.harness.Get(std::string(kWindows) + c.window).GetComponent<screens::PickerScreen>();
}

void TapTile(AppFixture& f, const PickerCase& c, int i) {
    screens::PickerScreen& p = Picker(f, c);
    f.TapInView(HarnessPath(p.panelControl[static_cast<std::size_t>(i)]->button->GetNode()));
    f.harness.StepFrames(2);
}

// A tile counts as marked only when both of its mark objects are active; one alone reads as false.
// The order is that of panelControl, so index 1 is the tile that TapTile(f, c, 1) taps.
std::vector<bool> Marks(AppFixture& f, const PickerCase& c) {
    std::vector<bool> out;
    for (screens::PanelControl* tile : Picker(f, c).panelControl)
        out.push_back(tile->checkMarkObj.Get()->ActiveSelf() &&
                      tile->checkMarkPanelObj.Get()->ActiveSelf());
    return out;
}

/// The face style's corner icon on the first face-up card of the table.
std::string FaceIcon(app::StageScreen& s) {
    // Roots and face-down cards are passed over, as are cards without a CardImage. The first card
    // left decides, and gives "" if it has no suit icon.
    for (const auto& [id, card] : s.View().cardsOnStage)
        if (!card->isRoot && card->isOppened)
            if (auto* face = card->GetNode().GetComponent<table::CardImage>())
                return face->iconSuit ? face->iconSuit->Sprite() : "";
    return "";
}

} // namespace

class PickerScreenTest : public ::testing::TestWithParam<PickerCase> {};

TEST_P(PickerScreenTest, OneCheckMarkFollowsTheLastTapAndTheChoiceShows) {
    const PickerCase& c = GetParam();
    AppFixture f("phone", false);
    f.StartToTable();
    app::StageScreen& s = *f.app->Stage();
    Settings& set = f.app->Settings();
    const auto& pictures = table::ImageSettings::Instance().*c.pictures;
    // Tile 1 and pictures[1] are used below, so a shorter list must stop the test here.
    ASSERT_GE(pictures.size(), 2u);
    const std::string faceBefore = FaceIcon(s);
    OpenSettings(f);
    f.TapInView(kSettings + "Viewport/Content/Appearance/" + c.thumbnail);
    f.harness.StepSeconds(0.6);
    ASSERT_EQ(WindowStack(s), (std::vector<std::string>{"SettingsPref", c.window}));
    std::vector<bool> expected(pictures.size(), false);
    // The test starts from choice 0, so the first tap on tile 1 is a real change.
    expected[0] = true;
    EXPECT_EQ(Marks(f, c), expected) << "the current choice is marked";

    // Counting from here leaves out sounds played while the windows opened; the two taps below
    // must add exactly 2.
    const int upsBefore = PlayedCount(f.audio, "sounds/up_");
    TapTile(f, c, 1);
    expected[0] = false;
    expected[1] = true;
    EXPECT_EQ(Marks(f, c), expected);
    EXPECT_EQ(set.*c.setting, 1);
    TapTile(f, c, 1); // the tile already chosen stays marked and still sounds
    EXPECT_EQ(Marks(f, c), expected);
    EXPECT_EQ(PlayedCount(f.audio, "sounds/up_") - upsBefore, 2);
    if (c.setting == &Settings::visualCardFacesSet) {
        EXPECT_NE(FaceIcon(s), faceBefore) << "the faces are redrawn at once";
    }

    f.harness.TapNode(std::string(kWindows) + c.window + "/Panel/Back");
    f.harness.StepSeconds(0.6);
    ASSERT_EQ(WindowStack(s), std::vector<std::string>{"SettingsPref"});
    EXPECT_EQ(f.harness.Get(kSettings + "Viewport/Content/Appearance/" + c.thumbnail)
                  .GetComponent<platform::Image>()
                  ->Sprite(),
              pictures[1])
        << "the thumbnail follows the choice";
    f.TapInView(kSettings + "Back");
    f.harness.StepSeconds(0.6);
    // The table is read after both windows are left, since backgrounds and backs are not redrawn
    // at the tap as faces are.
    if (c.setting == &Settings::visualPlayBackgroundSet) {
        EXPECT_EQ(s.View().bg->Sprite(), pictures[1]);
    }
    if (c.setting == &Settings::visualCardBacksSet)
        for (const auto& [id, card] : s.View().cardsOnStage)
            if (!card->isRoot && !card->isOppened) {
                // One face-down card is enough, so the loop stops after comparing it.
                EXPECT_EQ(card->backImage->Sprite(), pictures[1]);
                break;
            }
}

INSTANTIATE_TEST_SUITE_P(Pickers, PickerScreenTest, ::testing::ValuesIn(kPickers),
                         [](const auto& info) { return std::string(info.param.thumbnail); });

TEST(PickerRestart, EveryAppearanceChoiceIsKeptAcrossARestart) {
    // Declared before both apps so that the folder outlives them.
    testutil::TempFolder data;
    {
        // The inner scope destroys this app before the second one opens the same folder, so the
        // choices can reach it only through what was stored.
        AppFixture f("phone", false, false, false, data.Path());
        f.StartToTable();
        OpenSettings(f);
        for (const PickerCase& c : kPickers) {
            f.TapInView(kSettings + "Viewport/Content/Appearance/" + c.thumbnail);
            f.harness.StepSeconds(0.6);
            TapTile(f, c, 1);
            f.harness.PressKey(platform::Key::Back); // the picker's back
            f.harness.StepSeconds(0.6);
        }
        f.harness.PressKey(platform::Key::Back); // the settings' back saves
        f.harness.StepSeconds(0.6);
        // Three picker backs and one settings back must have emptied the stack; a window still
        // open would mean the saving step was not reached.
        ASSERT_TRUE(WindowStack(*f.app->Stage()).empty());
    }
    AppFixture again("phone", false, false, false, data.Path());
    again.StartToTable();
    for (const PickerCase& c : kPickers)
        EXPECT_EQ(again.app->Settings().*c.setting, 1) << c.window;
    // This goes beyond the stored number: the suit icon drawn on a dealt card must belong to the
    // chosen style.
    EXPECT_NE(FaceIcon(*again.app->Stage()).find("large"), std::string::npos)
        << "the table deals in the kept face style";
}
