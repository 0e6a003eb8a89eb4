/*
 * Builds small asset trees in a temporary folder and checks how a store turns names without file
 * endings into text, settings and paths. One fixture covers texts and settings, the other sounds,
 * pictures and fonts. Each test opens its store on a folder filled beforehand by SetUp, and names
 * that are missing or leave the folder must end in AssetNotFound.
 */
#include "platform/AssetStore.h"

#include "common/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

class AssetStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = temp.Path();
        std::filesystem::create_directories(root / "settings");
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before a test reads it. The keys are out of alphabetical order on purpose: a
        // parser that sorts them would put "a" first.
        std::ofstream(root / "settings" / "Demo.json") << R"({"b":1,"a":2})";
        std::ofstream(root / "note.txt") << "hello";
    }
    testutil::TempFolder temp;
    std::filesystem::path root;
};

TEST_F(AssetStoreTest, ReadsTextAndSettingsByName) {
    platform::AssetStore store(root);
    EXPECT_EQ(store.ReadText("note"), "hello");
    auto json = store.ReadSettings("settings/Demo");
    EXPECT_EQ(json.dump(), R"({"b":1,"a":2})"); // member order kept
}

TEST_F(AssetStoreTest, MissingOrEscapingNamesRaiseAssetCantFound) {
    platform::AssetStore store(root);
    // An absolute name is its own case: joining "/etc/passwd" to a folder with std::filesystem
    // drops the folder altogether. The exception must carry the name exactly as asked for, even
    // when empty.
    for (const char* name : {"missing", "../note", "/etc/passwd", ""}) {
        try {
            store.ReadText(name);
            FAIL() << name;
        } catch (const platform::AssetNotFound& e) {
            EXPECT_EQ(std::string(e.what()), std::string("Asset can't found: ") + name) << name;
            EXPECT_EQ(e.Name(), name);
        }
    }
}

} // namespace

namespace {

// Sound clips, pictures and fonts are found by name with their own endings.
class AssetKindsTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = temp.Path();
        std::filesystem::create_directories(root / "sounds");
        std::filesystem::create_directories(root / "cards");
        std::filesystem::create_directories(root / "fonts");
        std::ofstream(root / "sounds" / "click.wav") << "RIFF";
        std::ofstream(root / "sounds" / "win.ogg") << "OggS";
        std::ofstream(root / "cards" / "back_0.png") << "png";
        std::ofstream(root / "fonts" / "Packaged.ttf") << "ttf";
    }
    testutil::TempFolder temp;
    std::filesystem::path root;
};

TEST_F(AssetKindsTest, FindsEachKindByNameWithItsEndings) {
    platform::AssetStore store(root);
    EXPECT_EQ(store.SoundPath("sounds/click"), root / "sounds" / "click.wav");
    EXPECT_EQ(store.SoundPath("sounds/win"), root / "sounds" / "win.ogg");
    EXPECT_EQ(store.PicturePath("cards/back_0"), root / "cards" / "back_0.png");
    EXPECT_EQ(store.FontPath("Packaged"), root / "fonts" / "Packaged.ttf");
    // fonts not packaged come from the system's DejaVu folder
    EXPECT_EQ(store.FontPath("DejaVuSans"), platform::SystemFontFolder() / "DejaVuSans.ttf");
}

TEST_F(AssetKindsTest, MissingOrMisnamedAssetsOfEachKindRaise) {
    platform::AssetStore store(root);
    EXPECT_THROW(store.SoundPath("sounds/missing"), platform::AssetNotFound);
    EXPECT_THROW(store.SoundPath("cards/back_0"), platform::AssetNotFound); // not a sound ending
    EXPECT_THROW(store.PicturePath("sounds/click"), platform::AssetNotFound);
    // "../fonts/Packaged" leads back to a file that exists, so it has to be refused for its form
    // and not because nothing is there.
    for (const char* font : {"NoSuchFont", "", "..", "../fonts/Packaged", "dejavu/DejaVuSans"})
        EXPECT_THROW(store.FontPath(font), platform::AssetNotFound) << font;
}

} // namespace
