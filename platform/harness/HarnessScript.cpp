/*
 * Turns a text script into commands and plays them on a SceneHarness, in two phases. Parse splits
 * each line into a verb and words and checks the verb, the number of words and screenshot names;
 * numbers, keys and node names are first looked at when Run reaches the command. Run hands the
 * commands in order to RunOne, which drives the harness or its host and notes the screenshots
 * written. Failures leave as ScriptError, with Fail putting the line and verb in front. A failing
 * command ends the run, and what earlier commands did stays done.
 */
#include "platform/harness/HarnessScript.h"

#include "platform/harness/SceneHarness.h"

#include <fmt/format.h>

#include <cctype>
#include <charconv>
#include <map>
#include <sstream>

namespace platform {

namespace {

// Fewest and most words allowed after a verb, both ends included.
struct Arity {
    std::size_t min, max;
};

// Argument counts of every command.
const std::map<std::string, Arity>& Verbs() {
    // RunOne passes over a verb it has no branch for without an error, so a new entry here needs a
    // branch there too.
    static const std::map<std::string, Arity> verbs = {
        {"step", {1, 1}},  {"wait", {1, 1}}, {"tap", {1, 2}},    {"down", {2, 2}},
        {"move", {2, 2}},  {"up", {2, 2}},   {"drag", {2, 5}},   {"key", {1, 1}},
        {"text", {1, 99}}, {"turn", {0, 0}}, {"resize", {2, 2}}, {"screenshot", {1, 1}},
        {"hide", {0, 0}},  {"show", {0, 0}},
    };
    return verbs;
}

[[noreturn]] void Fail(const ScriptCommand& c, const std::string& why) {
    throw ScriptError(fmt::format("script line {} ({}): {}", c.line, c.verb, why));
}

// The end check makes the whole word count: "12" passes, while "12px" stops at the p and fails.
// RunOne uses this to tell positions from node names in a drag.
bool IsNumber(const std::string& s) {
    float v = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    return ec == std::errc() && end == s.data() + s.size();
}

float Number(const ScriptCommand& c, std::size_t i) {
    float v = 0;
    const std::string& s = c.args.at(i);
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || end != s.data() + s.size())
        Fail(c, "\"" + s + "\" is not a number");
    return v;
}

int Count(const ScriptCommand& c, std::size_t i) {
    const float v = Number(c, i);
    // The cast drops any fraction, so 2.5 becomes 2, no longer equals itself and is refused, while
    // "1e3" passes as 1000.
    if (v < 0 || v > 1e6f || v != float(int(v)))
        Fail(c, "\"" + c.args[i] + "\" is not a whole count");
    return int(v);
}

// Sets character only when it returns Key::Character; for a named key the caller's value stays.
Key KeyNamed(const ScriptCommand& c, char32_t& character) {
    static const std::map<std::string, Key> keys = {
        {"back", Key::Back},     {"enter", Key::Enter}, {"backspace", Key::Backspace},
        {"delete", Key::Delete}, {"left", Key::Left},   {"right", Key::Right},
        {"home", Key::Home},     {"end", Key::End},     {"tab", Key::Tab},
    };
    const std::string& name = c.args[0];
    if (auto it = keys.find(name); it != keys.end())
        return it->second;
    // The cast is needed because isprint is undefined for a negative char. A character of several
    // UTF-8 bytes fails the size test and is refused as unknown.
    if (name.size() == 1 && std::isprint(static_cast<unsigned char>(name[0]))) {
        character = char32_t(name[0]);
        return Key::Character;
    }
    Fail(c, "unknown key \"" + name + "\"");
}

void RunOne(const ScriptCommand& c, SceneHarness& h, const std::filesystem::path& shots,
            std::vector<std::filesystem::path>& written) {
    HarnessHost& host = h.Host();
    const std::string& v = c.verb;
    if (v == "step") {
        h.StepFrames(Count(c, 0));
    } else if (v == "wait") {
        const float s = Number(c, 0);
        if (s < 0 || s > 3600)
            Fail(c, "a wait is 0 to 3600 seconds");
        h.StepSeconds(s);
    } else if (v == "tap") {
        // The number of words alone decides: two are a pixel, one is a node, even if it looks like
        // a number.
        if (c.args.size() == 2)
            h.Tap(Number(c, 0), Number(c, 1));
        else
            h.TapNode(c.args[0]);
    } else if (v == "down" || v == "move" || v == "up") {
        const float x = Number(c, 0), y = Number(c, 1);
        if (v == "down")
            host.PointerDown(x, y);
        else if (v == "move")
            host.PointerMove(x, y);
        else
            host.PointerUp(x, y);
        // Steps a frame at once, so that the next command meets a scene that has seen this event.
        h.StepFrames(1);
    } else if (v == "drag") {
        // drag X1 Y1 X2 Y2 [F] | drag NODE X Y [F] | drag NODE NODE [F]
        const auto& a = c.args;
        // The order of the tests settles which form is meant. "drag Card 30 40 5" has four words,
        // but Card is no number, so it falls to the second form with 5 frames. "drag Card Slot 5"
        // fails there too, as Slot is no number, and becomes node to node.
        if (a.size() >= 4 && IsNumber(a[0]) && IsNumber(a[1]))
            host.Drag(Number(c, 0), Number(c, 1), Number(c, 2), Number(c, 3),
                      a.size() > 4 ? Count(c, 4) : 10);
        else if (a.size() >= 3 && IsNumber(a[1]) && IsNumber(a[2]))
            h.DragNode(a[0], Number(c, 1), Number(c, 2), a.size() > 3 ? Count(c, 3) : 10);
        else if (a.size() <= 3 && a.size() >= 2)
            h.DragNodeTo(a[0], a[1], a.size() > 2 ? Count(c, 2) : 10);
        else
            Fail(c, "expected X1 Y1 X2 Y2, NODE X Y or NODE NODE");
    } else if (v == "key") {
        char32_t ch = 0;
        const Key key = KeyNamed(c, ch);
        host.PressKey(key, ch);
        h.StepFrames(1);
    } else if (v == "text") {
        std::string text;
        // Parse split the text at white space, so a run of blanks in the script comes out as one.
        for (const std::string& w : c.args)
            text += (text.empty() ? "" : " ") + w;
        host.TypeText(text);
        h.StepFrames(1);
    } else if (v == "hide" || v == "show") {
        InputEvent e;
        e.type = v == "hide" ? InputEvent::Type::WindowHidden : InputEvent::Type::WindowShown;
        host.Inject(e);
        h.StepFrames(1);
    } else if (v == "turn") {
        host.TurnDevice();
        h.StepFrames(1);
    } else if (v == "resize") {
        const int w = Count(c, 0), hgt = Count(c, 1);
        if (w < 16 || hgt < 16 || w > 8192 || hgt > 8192)
            Fail(c, "a screen is 16 to 8192 pixels each way");
        host.Resize(w, hgt);
        h.StepFrames(1);
    } else if (v == "screenshot") {
        const std::filesystem::path file = HarnessScript::ShotFile(shots, c.args[0]);
        std::error_code ec;
        // The error code is not looked at: a folder that could not be made shows up as the failed
        // write below.
        std::filesystem::create_directories(shots, ec);
        if (!h.Screenshot(file))
            Fail(c, "could not write " + file.string());
        written.push_back(file);
    }
}

} // namespace

HarnessScript HarnessScript::Parse(std::istream& in) {
    HarnessScript script;
    std::string text;
    for (int line = 1; std::getline(in, text); ++line) {
        // The cut comes before the split into words, so a '#' inside a word counts too: "text a#b"
        // types only a.
        if (auto hash = text.find('#'); hash != std::string::npos)
            text.erase(hash);
        std::istringstream words(text);
        ScriptCommand c;
        c.line = line;
        // Blank and comment lines give no command but still count, which keeps later line numbers
        // true to the script.
        if (!(words >> c.verb))
            continue;
        for (std::string w; words >> w;)
            c.args.push_back(w);
        auto it = Verbs().find(c.verb);
        if (it == Verbs().end())
            Fail(c, "unknown command");
        if (c.args.size() < it->second.min || c.args.size() > it->second.max)
            Fail(c, fmt::format("takes {} to {} arguments, got {}", it->second.min, it->second.max,
                                c.args.size()));
        if (c.verb == "screenshot") {
            // ShotFile does not know the line, so its error is raised again through Fail. The path
            // it returns is dropped; RunOne builds the real one from the shot folder.
            try {
                ShotFile(".", c.args[0]); // refuse unsafe names before anything runs
            } catch (const ScriptError& e) {
                Fail(c, e.what());
            }
        }
        script.commands_.push_back(std::move(c));
    }
    return script;
}

std::filesystem::path HarnessScript::ShotFile(const std::filesystem::path& folder,
                                              const std::string& name) {
    // The empty test has to come first, since front() needs a character. With no separators
    // allowed and no leading dot, neither "../a" nor ".." gets through.
    bool plain = !name.empty() && name.size() <= 100 && name.front() != '.';
    for (char ch : name)
        plain = plain && (std::isalnum(static_cast<unsigned char>(ch)) || ch == '-' || ch == '_' ||
                          ch == '.');
    if (!plain)
        throw ScriptError("screenshot name \"" + name +
                          "\" must be a plain file name (letters, digits, '-', '_', '.')");
    std::string file = name;
    // The size test keeps size() - 4 from wrapping below zero. "menu" becomes "menu.png",
    // "menu.png" stays, and the match is by exact case, so "menu.PNG" becomes "menu.PNG.png".
    if (file.size() < 4 || file.compare(file.size() - 4, 4, ".png") != 0)
        file += ".png";
    return folder / file;
}

std::vector<std::filesystem::path> HarnessScript::Run(SceneHarness& harness,
                                                      const std::filesystem::path& shots) const {
    std::vector<std::filesystem::path> written;
    for (const ScriptCommand& c : commands_) {
        try {
            RunOne(c, harness, shots, written);
        } catch (const ScriptError&) {
            // Already worded for the script; going through the handler below would put the line in
            // front twice.
            throw;
        } catch (const std::exception& e) {
            // Gives errors from the harness, such as a HarnessError for a missing node, the line
            // they came from.
            Fail(c, e.what());
        }
    }
    return written;
}

} // namespace platform
