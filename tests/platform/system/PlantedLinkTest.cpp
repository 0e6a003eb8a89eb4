// Links planted in the data folder where the game writes its own files: a temporary that is
// a link is replaced, never written through, and the log is never appended through one. A
// temporary left by a write that was cut short is removed when its owner starts.

#include "common/LogCapture.h"
#include "common/TempFolder.h"
#include "platform/Log.h"
#include "platform/prefs/AtomicFile.h"
#include "platform/prefs/FilePrefsStore.h"
#include "platform/system/DeviceId.h"
#include "platform/system/LogFile.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;

std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// What lies at a path the game is about to write, and the file outside the data folder a
// planted link points at.
enum class Planted { LinkToAFile, LinkToNothing, StaleFile };

struct Place {
    testutil::TempFolder data;
    testutil::TempFolder outside;
    const fs::path victim = outside / "victim.txt";

    // Plants what at path; a file outside is made for a link to point at.
    void Plant(Planted what, const fs::path& path) {
        switch (what) {
        case Planted::LinkToAFile:
            std::ofstream(victim, std::ios::binary) << "not the game's";
            fs::create_symlink(victim, path);
            break;
        case Planted::LinkToNothing:
            fs::create_symlink(victim, path);
            break;
        case Planted::StaleFile:
            std::ofstream(path, std::ios::binary) << "half a wri";
            break;
        }
    }
    // The file outside is as it was: untouched, or still not there.
    void ExpectOutsideUntouched(Planted what) const {
        if (what == Planted::LinkToAFile)
            EXPECT_EQ(Read(victim), "not the game's");
        else
            EXPECT_FALSE(fs::exists(victim));
    }
};

const Planted kEvery[] = {Planted::LinkToAFile, Planted::LinkToNothing, Planted::StaleFile};

std::string Name(Planted what) {
    switch (what) {
    case Planted::LinkToAFile: return "a link to a file";
    case Planted::LinkToNothing: return "a link to nothing";
    case Planted::StaleFile: return "a stale temporary";
    }
    return "?";
}

TEST(PlantedLink, AWriteNeverGoesThroughAPlantedTemporary) {
    for (Planted what : kEvery) {
        SCOPED_TRACE(Name(what));
        Place p;
        const fs::path target = p.data / "prefs.json";
        p.Plant(what, platform::TempPathFor(target));
        std::string error;
        ASSERT_TRUE(platform::WriteFileAtomically(target, "{}", error)) << error;
        EXPECT_EQ(Read(target), "{}");
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(target)));
        EXPECT_FALSE(fs::exists(fs::symlink_status(platform::TempPathFor(target))));
        p.ExpectOutsideUntouched(what);
    }
}

TEST(PlantedLink, TheDeviceIdIsKeptInTheDataFolderWhateverLiesAtItsTemporary) {
    testutil::LogCapture log;
    for (Planted what : kEvery) {
        for (bool idKept : {false, true}) {
            SCOPED_TRACE(Name(what) + (idKept ? ", an id already kept" : ", no id yet"));
            Place p;
            const fs::path file = p.data / platform::kDeviceIdFileName;
            if (idKept)
                std::ofstream(file) << "0123456789abcdef0123456789abcdef\n";
            p.Plant(what, platform::TempPathFor(file));
            const std::string id = platform::LoadOrMakeDeviceId(p.data.Path());
            EXPECT_TRUE(platform::IsDeviceId(id));
            EXPECT_EQ(Read(file), id + "\n");
            EXPECT_FALSE(fs::exists(fs::symlink_status(platform::TempPathFor(file))))
                << "the temporary is gone at start";
            p.ExpectOutsideUntouched(what);
        }
    }
}

TEST(PlantedLink, ThePreferenceStoreRemovesItsStaleTemporaryAtStart) {
    testutil::LogCapture log;
    for (Planted what : kEvery) {
        SCOPED_TRACE(Name(what));
        Place p;
        const fs::path file = p.data / "prefs.json";
        std::ofstream(file) << R"({"Name":"kept"})";
        p.Plant(what, platform::TempPathFor(file));
        platform::FilePrefsStore store(file);
        EXPECT_EQ(store.GetString("Name"), "kept");
        EXPECT_FALSE(fs::exists(fs::symlink_status(platform::TempPathFor(file))));
        p.ExpectOutsideUntouched(what);
    }
}

TEST(PlantedLink, TheLogIsNeverAppendedThroughALink) {
    for (Planted what : {Planted::LinkToAFile, Planted::LinkToNothing}) {
        SCOPED_TRACE(Name(what));
        Place p;
        p.Plant(what, p.data / platform::kLogFileName);
        testutil::LogCapture log;
        EXPECT_EQ(platform::StartLogFile(p.data.Path(), 10), fs::path());
        platform::LogWarning("test", "a line for the log");
        platform::StopLogFile();
        EXPECT_TRUE(log.Has("is not written")) << testing::PrintToString(log.lines);
        p.ExpectOutsideUntouched(what);
        EXPECT_TRUE(fs::is_symlink(fs::symlink_status(p.data / platform::kLogFileName)));
    }
}

} // namespace
