#include "platform/prefs/FilePrefsStore.h"

#include "common/LogCapture.h"
#include "common/TempFolder.h"

#include <gtest/gtest.h>

#include <climits>
#include <fstream>

namespace {

using platform::FilePrefsStore;

std::string ReadBytes(const std::filesystem::path& p) {
    std::string error;
    return platform::ReadWholeFile(p, error).value_or("<unreadable: " + error + ">");
}

void WriteBytes(const std::filesystem::path& p, const std::string& bytes) {
    std::ofstream(p, std::ios::binary) << bytes;
}

// Renames that fail while `failing` is set: a full disk, a yanked card, a crash before the
// rename ever happened.
class SwitchableRename : public platform::FileOps {
public:
    bool failing = true;
    bool Rename(const std::filesystem::path& from, const std::filesystem::path& to,
                std::error_code& ec) override {
        if (failing) {
            ec = std::make_error_code(std::errc::io_error);
            return false;
        }
        return FileOps::Rename(from, to, ec);
    }
};

class FilePrefsStoreTest : public ::testing::Test {
protected:
    std::filesystem::path StoreFile() const { return folder / "prefs.json"; }

    // A store file with two values, written through the store itself.
    void SaveKnownStore() {
        FilePrefsStore store(StoreFile());
        store.SetString("Name", "ID0123456789");
        store.SetInt("launchCount", 3);
        ASSERT_TRUE(store.Save());
    }

    testutil::TempFolder folder;
    testutil::LogCapture log;
};

TEST_F(FilePrefsStoreTest, StringsAndIntsSurviveAReloadWithTheirKinds) {
    const std::pair<std::string, std::string> strings[] = {
        {"empty", ""},
        {"json", R"({"settings":{"moves":"{\"private_ad\":[1,2]}"}})"},
        {"unicode", "Zoë ✓ 日本"},
        {"lines", "a\r\nb\tc\0d"},
        {"key with spaces/and \"quotes\"", "v"},
    };
    const std::pair<std::string, int> ints[] = {
        {"zero", 0}, {"min", INT_MIN}, {"max", INT_MAX}, {"negative", -42}};
    {
        FilePrefsStore store(StoreFile());
        for (const auto& [k, v] : strings)
            store.SetString(k, v);
        for (const auto& [k, v] : ints)
            store.SetInt(k, v);
        ASSERT_TRUE(store.Save());
    }
    FilePrefsStore reloaded(StoreFile());
    for (const auto& [k, v] : strings) {
        EXPECT_EQ(reloaded.GetString(k, "fallback"), v) << k;
        EXPECT_EQ(reloaded.GetInt(k, 77), 77) << k; // a string never reads as an int
    }
    for (const auto& [k, v] : ints) {
        EXPECT_EQ(reloaded.GetInt(k, 77), v) << k;
        EXPECT_EQ(reloaded.GetString(k, "fallback"), "fallback") << k;
    }
    EXPECT_FALSE(reloaded.KeptAside());
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(FilePrefsStoreTest, DeletesReachTheFileWithTheNextSave) {
    SaveKnownStore();
    {
        FilePrefsStore store(StoreFile());
        store.DeleteKey("Name");
        store.DeleteKey("never there");
        ASSERT_TRUE(store.Save());
    }
    {
        FilePrefsStore store(StoreFile());
        EXPECT_FALSE(store.HasKey("Name"));
        EXPECT_EQ(store.GetInt("launchCount"), 3);
        store.DeleteAll();
        ASSERT_TRUE(store.Save());
    }
    FilePrefsStore store(StoreFile());
    EXPECT_FALSE(store.HasKey("launchCount"));
    EXPECT_EQ(ReadBytes(StoreFile()), "{}");
}

TEST_F(FilePrefsStoreTest, AFailedRenameLeavesTheOldFileWholeAndKeepsTheValuesForARetry) {
    SaveKnownStore();
    const std::string before = ReadBytes(StoreFile());
    SwitchableRename ops;
    FilePrefsStore store(StoreFile(), ops);
    store.SetString("Name", "changed");
    store.SetString("Setting", std::string(100000, 'x'));

    EXPECT_FALSE(store.Save());
    EXPECT_EQ(ReadBytes(StoreFile()), before);
    EXPECT_FALSE(std::filesystem::exists(platform::TempPathFor(StoreFile())));
    EXPECT_TRUE(log.Has("save failed"));

    ops.failing = false;
    ASSERT_TRUE(store.Save());
    FilePrefsStore reloaded(StoreFile());
    EXPECT_EQ(reloaded.GetString("Name"), "changed");
    EXPECT_EQ(reloaded.GetString("Setting").size(), 100000u);
}

TEST_F(FilePrefsStoreTest, AFailedWriteOfTheTemporaryFileLeavesTheOldFileWhole) {
    SaveKnownStore();
    const std::string before = ReadBytes(StoreFile());
    FilePrefsStore store(StoreFile());
    std::filesystem::create_directory(platform::TempPathFor(StoreFile())); // cannot be opened
    store.SetInt("launchCount", 4);
    EXPECT_FALSE(store.Save());
    EXPECT_EQ(ReadBytes(StoreFile()), before);
}

TEST_F(FilePrefsStoreTest, AHalfWrittenTemporaryFileFromACrashIsIgnored) {
    SaveKnownStore();
    const auto temp = platform::TempPathFor(StoreFile());
    WriteBytes(temp, R"({"Name":"half-writ)");

    FilePrefsStore store(StoreFile());
    EXPECT_EQ(store.GetString("Name"), "ID0123456789");
    EXPECT_EQ(store.GetInt("launchCount"), 3);
    EXPECT_FALSE(store.KeptAside());
    EXPECT_FALSE(std::filesystem::exists(temp));
    store.SetInt("launchCount", 4);
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(FilePrefsStore(StoreFile()).GetInt("launchCount"), 4);
}

TEST_F(FilePrefsStoreTest, AnUnreadableStoreIsMovedAsideLoggedAndTheGameStartsEmpty) {
    const std::string cases[] = {
        "",                             // empty file
        R"({"Name":"ID01)",             // cut off mid-write by an old version
        "\x89PNG\r\n\x1a\n\0\0garbage", // not text at all
        R"(["Name","ID"])",             // JSON, but not an object
    };
    for (const std::string& bytes : cases) {
        SCOPED_TRACE(::testing::PrintToString(bytes));
        WriteBytes(StoreFile(), bytes);
        log.lines.clear();

        FilePrefsStore store(StoreFile());
        EXPECT_FALSE(store.HasKey("Name"));
        ASSERT_TRUE(store.KeptAside());
        EXPECT_EQ(ReadBytes(*store.KeptAside()), bytes); // kept byte for byte
        EXPECT_FALSE(std::filesystem::exists(StoreFile()));
        EXPECT_TRUE(log.Has("cannot be read"));

        store.SetString("Name", "fresh");
        ASSERT_TRUE(store.Save());
        EXPECT_EQ(FilePrefsStore(StoreFile()).GetString("Name"), "fresh");
    }
    // each unreadable file got a name of its own: none replaced an earlier one
    for (int n = 1; n <= 4; ++n) {
        auto aside = StoreFile();
        aside += ".unreadable-" + std::to_string(n);
        EXPECT_EQ(ReadBytes(aside), cases[n - 1]);
    }
}

TEST_F(FilePrefsStoreTest, AnUnreadableStoreThatCannotBeMovedIsNeverSavedOver) {
    const std::string bytes = "{not json";
    WriteBytes(StoreFile(), bytes);
    SwitchableRename ops;
    FilePrefsStore store(StoreFile(), ops);
    EXPECT_FALSE(store.KeptAside());
    store.SetString("Name", "new");
    EXPECT_FALSE(store.Save());
    EXPECT_EQ(ReadBytes(StoreFile()), bytes);

    ops.failing = false; // the disk recovered: move it aside first, then save
    ASSERT_TRUE(store.Save());
    ASSERT_TRUE(store.KeptAside());
    EXPECT_EQ(ReadBytes(*store.KeptAside()), bytes);
    EXPECT_EQ(FilePrefsStore(StoreFile()).GetString("Name"), "new");
}

TEST_F(FilePrefsStoreTest, APartlyReadableStoreKeepsItsReadableValuesAndACopyAside) {
    const std::string bytes =
        R"({"Name":"ID1","ratio":1.5,"launchCount":2,"list":[1],"huge":99999999999,"flag":true})";
    WriteBytes(StoreFile(), bytes);
    FilePrefsStore store(StoreFile());
    EXPECT_EQ(store.GetString("Name"), "ID1");
    EXPECT_EQ(store.GetInt("launchCount"), 2);
    for (const char* dropped : {"ratio", "list", "huge", "flag"}) {
        EXPECT_FALSE(store.HasKey(dropped)) << dropped;
        EXPECT_TRUE(log.Has(std::string("\"") + dropped + "\"")) << dropped;
    }
    ASSERT_TRUE(store.KeptAside());
    EXPECT_EQ(ReadBytes(*store.KeptAside()), bytes);
    EXPECT_EQ(ReadBytes(StoreFile()), bytes); // untouched until the next save
}

TEST_F(FilePrefsStoreTest, TheFileIsCompactJsonAndTheFolderIsMadeOnFirstSave) {
    const auto file = folder / "new" / "deeper" / "prefs.json";
    FilePrefsStore store(file);
    store.SetString("b", "x y");
    store.SetInt("a", 1);
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(ReadBytes(file), R"({"a":1,"b":"x y"})");
}

} // namespace
