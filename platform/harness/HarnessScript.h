#pragma once
// A small scripted session for looking at screens without a display. One
// command a line; '#' starts a comment. Positions are screen pixels (y down).
//
//   step N              N frames            wait S          S virtual seconds
//   tap X Y | tap NODE  press and release   down/move/up X Y  one pointer event
//   drag X1 Y1 X2 Y2 [FRAMES]  |  drag NODE X Y [FRAMES]  |  drag NODE NODE [FRAMES]
//   key back|enter|backspace|delete|left|right|home|end|tab|CHAR
//   text WORDS...       typed text          turn            turn the device a quarter
//   resize W H          new screen size     screenshot NAME  NAME.png in the shot folder
//   hide | show         the app goes to the background (the clock stops) or comes back
//
// A screenshot name is a plain file name (letters, digits, '-', '_', '.');
// anything that could reach outside the shot folder is refused.

#include <filesystem>
#include <istream>
#include <stdexcept>
#include <string>
#include <vector>

namespace platform {

class SceneHarness;

/// A script line that cannot be run; the text names the line.
class ScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One parsed command.
struct ScriptCommand {
    int line = 0;                  ///< 1-based line number in the script
    std::string verb;              ///< "step", "tap", ...
    std::vector<std::string> args; ///< the words after it
};

/// A parsed script, run against a SceneHarness.
class HarnessScript {
public:
    /// Parses a whole script; raises ScriptError for an unknown command or wrong arguments.
    static HarnessScript Parse(std::istream& in);
    /// The commands in order.
    const std::vector<ScriptCommand>& Commands() const { return commands_; }

    /// Runs every command; screenshots go into shotFolder (made when missing). Returns
    /// the screenshots written. Raises ScriptError (with the line) when a command fails.
    std::vector<std::filesystem::path> Run(SceneHarness& harness,
                                           const std::filesystem::path& shotFolder) const;

    /// The file a screenshot name is written to; raises ScriptError for unsafe names.
    static std::filesystem::path ShotFile(const std::filesystem::path& folder,
                                          const std::string& name);

private:
    std::vector<ScriptCommand> commands_;
};

} // namespace platform
