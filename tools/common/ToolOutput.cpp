/*
 * Guards the tools' inputs and then hands the text to the atomic writer. WriteOutput asks IsOneOf
 * first, because the writer would replace whatever file stands at the target.
 */
#include "tools/common/ToolOutput.h"

#include "platform/prefs/AtomicFile.h"

namespace tools {

bool IsOneOf(const std::filesystem::path& output,
             const std::vector<std::filesystem::path>& inputs) {
    std::error_code ec;
    const std::filesystem::path target = std::filesystem::weakly_canonical(output, ec);
    for (const std::filesystem::path& input : inputs) {
        // Hard links and links to the input are the input too.
        if (std::filesystem::equivalent(output, input, ec))
            return true;
        std::error_code inputEc;
        if (!ec && target == std::filesystem::weakly_canonical(input, inputEc) && !inputEc)
            return true;
    }
    // An empty input list ends up here, so a run that reads no files is not held back by the
    // check.
    return false;
}

bool WriteOutput(const std::filesystem::path& output, std::string_view text,
                 const std::vector<std::filesystem::path>& inputs, std::string& error) {
    if (IsOneOf(output, inputs)) {
        error = output.string() + " is an input of this run; it is not written over";
        return false;
    }
    return platform::WriteFileAtomically(output, text, error);
}

} // namespace tools
