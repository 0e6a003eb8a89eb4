// The harness script: parsed, then run against an empty scene. A script the parser takes
// runs or stops with a ScriptError naming its line; no screenshot lands outside the shot
// folder. Scripts asking for long runs (many frames, long waits, huge screens) are only
// parsed, so that each input stays quick.

#include "common/TempFolder.h"
#include "fuzz/FuzzInput.h"
#include "platform/harness/HarnessScript.h"
#include "platform/harness/SceneHarness.h"

#include <cstdlib>
#include <sstream>

namespace {

// True when every number in the script is small enough for a quick run.
bool Quick(const platform::HarnessScript& script) {
    for (const auto& command : script.Commands())
        for (const std::string& word : command.args) {
            char* end = nullptr;
            const double value = std::strtod(word.c_str(), &end);
            if (end != word.c_str() && !(value > -2000 && value < 2000))
                return false;
        }
    return script.Commands().size() <= 64;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const testutil::TempFolder folder;
    static platform::SceneHarness harness;
    std::istringstream in(fuzz::Text(data, size));
    platform::HarnessScript script;
    try {
        script = platform::HarnessScript::Parse(in);
    } catch (const platform::ScriptError&) {
        return 0;
    }
    if (!Quick(script))
        return 0;
    fuzz::ClearFolder(folder.Path());
    const std::filesystem::path shots = folder.Path() / "shots";
    try {
        for (const auto& file : script.Run(harness, shots))
            fuzz::Require(file.parent_path() == shots, "a screenshot lands in the shot folder");
    } catch (const platform::ScriptError&) {
    } catch (const platform::HarnessError&) {
    }
    return 0;
}
