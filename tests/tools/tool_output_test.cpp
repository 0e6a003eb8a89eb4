// The tools' output files: written whole through a temporary or not at all, never over an
// input of the run, and never left as the signature alone when there is nothing to write.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "ToolRun.h"
#include "common/TempFolder.h"
#include "engine/search/RecycleAnnotation.h"
#include "tools/annotate/AnnotateCommand.h"
#include "tools/deal/DealCommand.h"
#include "tools/deal/DealGenerator.h"

namespace {

namespace fs = std::filesystem;
using toolstest::RunTool;

// Binary mode keeps CR LF as stored. A file that cannot be opened gives an empty string, so a
// comparison with non-empty text also shows that the file exists.
std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Every name in the folder: a temporary left behind shows here.
std::vector<std::string> Names(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    // A directory is listed in no particular order, so the names are sorted before they are
    // compared with a fixed list.
    std::sort(names.begin(), names.end());
    return names;
}

// Members are initialised in the order they are declared: temp comes first because both paths are
// built from it, and tableText is ready when the constructor's body writes it to the table.
struct Folder {
    testutil::TempFolder temp;
    const fs::path table = temp / "table.txt";
    const fs::path companion = temp / "table.recycles.txt";
    const std::string tableText = deal::DealGenerator::MakeRecord(true, 4, 0, 180);
    Folder() { std::ofstream(table, std::ios::binary) << tableText; }
    // The work is limited by nodes and not by time, so the outcome does not hang on the speed of
    // the machine, and 20000 nodes keep a run small.
    std::vector<std::string> Annotate(const fs::path& input, const fs::path& output) const {
        return {"--draw", "one", input.string(), "-o", output.string(), "--nodes", "20000",
                "-j", "1"};
    }
};

TEST(ToolOutput, TheCompanionIsWrittenWholeAndReadsBack) {
    const Folder f;
    const auto run = RunTool(annotate::DealAnnotateMain, f.Annotate(f.table, f.companion));
    EXPECT_EQ(run.code, 0) << run.errors;
    std::vector<std::string> log;
    const auto records = SolitaireEngine::Search::RecycleAnnotation::Read(
        Read(f.companion), [&log](const std::string& line) { log.push_back(line); });
    EXPECT_EQ(records.size(), 1u);
    // The message is evaluated only when the check fails, and then the log has a first line to
    // show.
    EXPECT_TRUE(log.empty()) << log.front();
    EXPECT_EQ(Names(f.temp.Path()),
              (std::vector<std::string>{"table.recycles.txt", "table.txt"}));
}

TEST(ToolOutput, AnOutputThatIsTheInputIsRefusedAndTheTableKept) {
    const Folder f;
    fs::create_symlink(f.table, f.temp / "link.txt");
    fs::create_hard_link(f.table, f.temp / "hard.txt");
    // The four outputs are one file under different names. Comparing the text of the paths would
    // catch only the first, and resolving dots and symbolic links would still miss the hard link.
    for (const fs::path& output : {f.table, f.temp / "." / "table.txt", f.temp / "link.txt",
                                   f.temp / "hard.txt"}) {
        SCOPED_TRACE(output.string());
        const auto run = RunTool(annotate::DealAnnotateMain, f.Annotate(f.table, output));
        EXPECT_NE(run.code, 0);
        EXPECT_NE(run.errors.find("is the table itself"), std::string::npos) << run.errors;
        // The refusal must come before the output is opened for writing, or the table would
        // already be cut to nothing.
        EXPECT_EQ(Read(f.table), f.tableText);
    }
}

TEST(ToolOutput, AFailedRunLeavesTheOldOutputAsItWas) {
    const struct {
        const char* what;
        std::optional<std::string> table; ///< the input's text instead of a good table
        bool outputIsAFolder;             ///< the output cannot be replaced (as on a full disk)
    } cases[] = {
        {"an input without a record", "not a deal table\r\n", false},
        {"an empty input", "", false},
        {"an output that cannot be replaced", std::nullopt, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Folder f;
        // Without a replacement text the good table from the constructor stays, so that case gets
        // through the solving and fails only when the output is written; the other two end
        // earlier, with no record found.
        if (c.table)
            std::ofstream(f.table, std::ios::binary | std::ios::trunc) << *c.table;
        if (c.outputIsAFolder) {
            // A regular file cannot be renamed over a folder, so this blocks the last step of the
            // write; the file inside shows that the folder was not cleared to make room.
            fs::create_directory(f.companion);
            std::ofstream(f.companion / "kept") << "kept";
        } else {
            std::ofstream(f.companion, std::ios::binary) << "the old companion";
        }
        const auto run = RunTool(annotate::DealAnnotateMain, f.Annotate(f.table, f.companion));
        EXPECT_NE(run.code, 0);
        if (c.outputIsAFolder)
            EXPECT_EQ(Read(f.companion / "kept"), "kept");
        else
            EXPECT_EQ(Read(f.companion), "the old companion");
        // The companion's name is listed whether it is a file or a folder, so one expected list
        // fits all cases; a third name would be a leftover temporary.
        EXPECT_EQ(Names(f.temp.Path()),
                  (std::vector<std::string>{"table.recycles.txt", "table.txt"}))
            << "no temporary is left behind";
    }
}

TEST(ToolOutput, AGeneratedTableIsWrittenWholeOrNotAtAll) {
    testutil::TempFolder folder;
    const fs::path table = folder / "table.txt";
    auto run = RunTool(deal::DealToolMain, {"generate", "-n", "2", "-j", "2", "-o", table.string()});
    EXPECT_EQ(run.code, 0) << run.errors;
    // The run names no seed, draw mode or minimum length, so this also pins the defaults: seed 1,
    // one-card draw, 180 actions. With two threads at work, the records must still be stored by
    // index, 0 before 1.
    EXPECT_EQ(Read(table), deal::DealGenerator::MakeRecord(true, 1, 0, 180) +
                               deal::DealGenerator::MakeRecord(true, 1, 1, 180));
    // The table of the first run has to go, because a folder cannot be created under the name of
    // an existing file.
    fs::remove(table);
    fs::create_directory(table);
    std::ofstream(table / "kept") << "kept";
    run = RunTool(deal::DealToolMain, {"generate", "-n", "1", "-o", table.string()});
    EXPECT_NE(run.code, 0);
    EXPECT_NE(run.errors.find("cannot"), std::string::npos) << run.errors;
    // Only the blocking folder may remain.
    EXPECT_EQ(Names(folder.Path()), std::vector<std::string>{"table.txt"});
}

} // namespace
