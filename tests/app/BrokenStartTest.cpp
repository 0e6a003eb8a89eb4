// The game's own program started on packaged files that are missing or damaged: where the
// game cannot go on it says which file, and the run ends with a failure instead of a splash
// that never goes, a black screen or an empty table.

#include "common/ChildProgram.h"
#include "common/PackagedAsset.h"
#include "common/TempFolder.h"

#include <gtest/gtest.h>

namespace {

struct BrokenFile {
    const char* what;
    const char* file;    // below the assets folder
    bool missing;        // else cut to its first half
    const char* message; // what standard error must hold
};

class BrokenStart : public ::testing::TestWithParam<BrokenFile> {};

std::string HalfOf(const std::string& file) {
    const std::string text = testutil::PackagedText(file.substr(0, file.rfind('.')));
    return text.substr(0, text.size() / 2);
}

/// The game's program run headless on assets, with a data folder of its own in temp.
testutil::ChildEnd RunGame(const std::filesystem::path& assets, const testutil::TempFolder& temp) {
    return testutil::RunChild(SOLITAIRE_APP_PROGRAM,
                              {"--headless", "--assets", assets.string(), "--data-dir",
                               (temp / "data").string(), "--screenshot-dir",
                               (temp / "shots").string()},
                              {}, temp / "errors.txt");
}

} // namespace

TEST_P(BrokenStart, NamesTheFileAndFails) {
    const BrokenFile c = GetParam();
    testutil::TempFolder temp;
    const std::filesystem::path assets = testutil::AssetsWith(
        temp.Path(), c.file, c.missing ? std::nullopt : std::optional<std::string>(HalfOf(c.file)));
    const testutil::ChildEnd end = RunGame(assets, temp);
    EXPECT_EQ(end.signal, 0) << end.errors;
    EXPECT_EQ(end.code, 1) << end.errors;
    EXPECT_NE(end.errors.find(c.message), std::string::npos) << end.errors;
}

INSTANTIATE_TEST_SUITE_P(
    PackagedFiles, BrokenStart,
    ::testing::Values(
        BrokenFile{"PicturesMissing", "settings/ImageSettings.json", true,
                   "Asset can't found: settings/ImageSettings"},
        BrokenFile{"PicturesCut", "settings/ImageSettings.json", false, "ImageSettings"},
        BrokenFile{"WindowsMissing", "settings/WindowsSettings.json", true,
                   "Asset can't found: settings/WindowsSettings"},
        BrokenFile{"WindowsCut", "settings/WindowsSettings.json", false,
                   "settings/WindowsSettings.json cannot be used"},
        BrokenFile{"AnimationMissing", "settings/AnimationSettings.json", true,
                   "Asset can't found: settings/AnimationSettings"},
        BrokenFile{"AnimationCut", "settings/AnimationSettings.json", false,
                   "settings/AnimationSettings.json cannot be used"}),
    [](const auto& info) { return std::string(info.param.what); });

TEST(BrokenStart, EmptyDealTablesEndTheRunWithAFailureNamingTheTable) {
    testutil::TempFolder temp;
    std::filesystem::path assets = testutil::AssetsWith(temp / "a", "deals/one_card.txt", "");
    const std::filesystem::path empty3 = assets / "deals/three_cards.txt";
    std::filesystem::remove(empty3);
    std::ofstream(empty3) << "";
    const testutil::ChildEnd end = RunGame(assets, temp);
    EXPECT_EQ(end.code, 1) << end.errors;
    EXPECT_NE(end.errors.find("no deal can be made from the deal table deals/"),
              std::string::npos)
        << end.errors;
}
