// The main menu's debug entries on the real application: the calendar start
// moves to November 2016 in memory, and the data reset removes every stored
// value and gives the settings their debug defaults.

#include "AppFixture.h"

#include "platform/PrefsStore.h"
#include "screens/MainMenuScreen.h"
#include "app/StageScreen.h"
#include "screens/PopUpManager.h"
#include "storage/GameSettings.h"

#include <gtest/gtest.h>

TEST(MainMenuDebug, TheEntriesMoveTheCalendarStartAndResetEveryStoredValue) {
    AppFixture f("phone", false);
    f.StartToTable();
    storage::GameSettings& s = f.app->Settings();
    platform::IPrefsStore& prefs = f.app->Prefs();
    ASSERT_TRUE(prefs.HasKey("Setting"));
    s.isOneCardSet = false;
    s.isVegasSet = true;
    s.isStandardSet = false;
    s.visualCardBacksSet = 2;
    s.scoreComulativeVegasOne = 40;
    prefs.SetInt("launchCount", 7);
    UserWindow::MainMenuScreen menu;
    menu.popUps = &f.app->Stage()->PopUps();
    menu.OnDebug();
    EXPECT_EQ(s.startDay, 1);
    EXPECT_EQ(s.startMonth, 11);
    EXPECT_EQ(s.startYear, 2016);
    menu.OnDebugSettingsClear();
    EXPECT_FALSE(prefs.HasKey("launchCount"));
    EXPECT_FALSE(prefs.HasKey("Setting"));
    EXPECT_TRUE(prefs.HasKey("Name")) << "a new name is made at once";
    EXPECT_TRUE(s.isOneCardSet) << "the debug defaults draw one card";
    EXPECT_TRUE(s.isStandardSet);
    EXPECT_FALSE(s.isVegasSet);
    EXPECT_EQ(s.visualCardBacksSet, 0);
    EXPECT_EQ(s.scoreComulativeVegasOne, 0);
    EXPECT_EQ(s.startYear, 2019);
    EXPECT_EQ(s.startMonth, 11);
}
