// The window templates' settings asset: the packaged record, damaged records,
// a missing asset, and the pop-up manager opening windows by the record's names.

#include "PopUpFixture.h"

#include "platform/AssetStore.h"
#include "screens/WindowSettings.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

namespace {

using screens::WindowSettings;

// Checks how the record of template names is read, starting from the packaged asset and changing
// one thing at a time. Text goes through WindowSettings::Parse, files go through Load, and the
// manager takes its names from the instance shared by the whole process. Because other tests use
// that instance too, the last fixture swaps it for a renamed copy and puts the old one back. The
// packaged store is built once, on first use.
const platform::AssetStore& Packaged() {
    static const platform::AssetStore assets(std::filesystem::path(SOLITAIRE_SOURCE_DIR) /
                                             "assets");
    return assets;
}

// Reads the asset anew on each call, so a test can erase or overwrite fields in its own copy
// without changing what the next caller gets.
nlohmann::json PackagedJson() {
    return nlohmann::json::parse(Packaged().ReadText(WindowSettings::AssetName));
}

TEST(WindowSettingsAsset, PackagedRecordNamesEachTemplateAfterItsKind) {
    const WindowSettings s = WindowSettings::Parse(PackagedJson().dump());
    // Pointers into s tie each key to the member it should fill. A name read into the wrong member
    // shows up as a mismatch, for instance StatsPref holding "SettingsPref".
    const std::pair<const char*, const std::string*> kinds[] = {
        {"CenterPref", &s.CenterPref},
        {"StatsPref", &s.StatsPref},
        {"SettingsPref", &s.SettingsPref},
        {"CardBackPref", &s.CardBackPref},
        {"PlayBackgroundPref", &s.PlayBackgroundPref},
        {"ManualPref", &s.ManualPref},
        {"RulePref", &s.RulePref},
        {"ControlPref", &s.ControlPref},
        {"ScoringPref", &s.ScoringPref},
        {"DailyPref", &s.DailyPref},
        {"TipsPref", &s.TipsPref},
        {"ResultPref", &s.ResultPref},
        {"ScrollPref", &s.ScrollPref},
        {"DialogPref", &s.DialogPref},
        {"InputPref", &s.InputPref},
        {"CollectionPref", &s.CollectionPref},
        {"EarnMedalPref", &s.EarnMedalPref},
        {"MenuPref", &s.MenuPref},
        {"CalendarPref", &s.CalendarPref},
        {"WinPref", &s.WinPref},
        {"CardFacePref", &s.CardFacePref}};
    for (const auto& [kind, name] : kinds)
        EXPECT_EQ(*name, kind);
}

TEST(WindowSettingsAsset, DamagedRecordsGiveAClearError) {
    struct Case {
        const char* what;
        std::string text;
        const char* message; // part of the error text
    };
    // Each damaged record starts as a good one and has a single fault, so the error can only come
    // from that field.
    nlohmann::json missing = PackagedJson();
    missing.erase("ResultPref");
    nlohmann::json number = PackagedJson();
    number["WinPref"] = 7;
    nlohmann::json empty = PackagedJson();
    empty["MenuPref"] = "";
    const Case cases[] = {
        {"cut short", PackagedJson().dump().substr(0, 40), "not JSON"},
        {"a list", "[\"CenterPref\"]", "not a record"},
        {"a template missing", missing.dump(), "missing template ResultPref"},
        {"a number for a name", number.dump(), "WinPref is not a template name"},
        {"an empty name", empty.dump(), "MenuPref is empty"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            WindowSettings::Parse(c.text);
            // This records a failure without throwing, so the handler below does not swallow it.
            ADD_FAILURE() << "a damaged record was accepted";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

TEST(WindowSettingsAsset, MissingAssetRaisesAssetCantFound) {
    // The process id keeps test programs running side by side out of each other's folder.
    const std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                      ("window_settings_missing_" + std::to_string(::getpid()));
    // The settings folder exists but is empty, so what is missing is the asset and not the path to
    // it.
    std::filesystem::create_directories(dir / "settings");
    const platform::AssetStore empty(dir);
    try {
        WindowSettings::Load(empty);
        ADD_FAILURE() << "no asset, yet it loaded";
    } catch (const platform::AssetNotFound& e) {
        EXPECT_STREQ(e.what(), "Asset can't found: settings/WindowsSettings");
    }
    std::filesystem::remove_all(dir);
}

/// The fixture's manager built over a record whose dialog template has another name.
class RenamedTemplate : public ::testing::Test {
protected:
    RenamedTemplate() {
        if (!WindowSettings::HasInstance())
            WindowSettings::Load(Packaged());
        // Copied before the instance is replaced, both to restore it later and to give the renamed
        // record its other names.
        saved = WindowSettings::Instance();
        WindowSettings renamed = saved;
        renamed.DialogPref = "NoticePref";
        WindowSettings::SetInstance(renamed);
    }
    // Runs even when an assertion ends the test body early, so later tests find the usual names
    // again.
    ~RenamedTemplate() override { WindowSettings::SetInstance(saved); }
    WindowSettings saved;
};

TEST_F(RenamedTemplate, PopUpManagerOpensWindowsByTheRecordsNames) {
    platform::Scene scene(1080, 2340);
    platform::Node* holder = scene.Root().CreateChild("PopUpWindow");
    // Built after the fixture's constructor has swapped the instance, so its settings carry
    // "NoticePref". The templates are then registered from those same settings, which keeps the
    // names registered and the names opened in step.
    screens::PopUpManager popups(scene, *holder);
    screens::RegisterWindowTemplates(scene.Templates(), popups.settings);
    storage::GameSettings settings;
    popups.context.settings = &settings;
    EXPECT_TRUE(scene.Templates().Has("NoticePref"));
    EXPECT_FALSE(scene.Templates().Has("DialogPref"));
    popups.ShowDialog("HEAD", "info", {});
    ASSERT_EQ(popups.Animator().window.size(), 1u);
    // ShowDialog was asked for a dialog, yet the window bears the record's name, so no name is
    // fixed in the manager.
    EXPECT_EQ(popups.Animator().window[0].Obj()->Name(), "NoticePref");
}

} // namespace
