#include "platform/AssetStore.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

class AssetStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = std::filesystem::temp_directory_path() /
               ("assets-test-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(root / "settings");
        std::ofstream(root / "settings" / "Demo.json") << R"({"b":1,"a":2})";
        std::ofstream(root / "note.txt") << "hello";
    }
    void TearDown() override { std::filesystem::remove_all(root); }
    std::filesystem::path root;
};

TEST_F(AssetStoreTest, ReadsTextAndSettingsByName) {
    platform::AssetStore store(root);
    EXPECT_EQ(store.ReadText("note"), "hello");
    auto json = store.ReadSettings("settings/Demo");
    EXPECT_EQ(json.dump(), R"({"b":1,"a":2})");  // member order kept
}

TEST_F(AssetStoreTest, MissingOrEscapingNamesRaiseAssetCantFound) {
    platform::AssetStore store(root);
    for (const char* name : {"missing", "../note", "/etc/passwd", ""}) {
        try {
            store.ReadText(name);
            FAIL() << name;
        } catch (const platform::AssetNotFound& e) {
            EXPECT_STREQ(e.what(), "Asset can't found") << name;
        }
    }
}

} // namespace
