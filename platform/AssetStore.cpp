/*
 * Turns asset names into file paths under one root folder and reads files from there. Find does
 * the lookup, and PathOf turns its empty result into AssetNotFound for the text, settings, sound
 * and picture methods, which differ in the endings they pass. Fonts call Find directly, so that
 * they can try the system folder before raising. Only the root is kept, so each lookup asks the
 * disk again.
 */
#include "platform/AssetStore.h"

#include <fstream>
#include <sstream>

namespace platform {

AssetStore::AssetStore(std::filesystem::path root) : root_(std::move(root)) {}

std::filesystem::path AssetStore::FindRoot(const std::filesystem::path& executableDir,
                                           const std::optional<std::filesystem::path>& override) {
    // An override wins without a test that the folder exists.
    if (override)
        return *override;
    const std::filesystem::path candidates[] = {
        executableDir / "assets",
        executableDir / ".." / "share" / "solitaire" / "assets",
        std::filesystem::path(SOLITAIRE_SOURCE_DIR) / "assets",
    };
    for (const auto& c : candidates) {
        // With an error_code a filesystem error does not throw: a candidate that cannot be
        // examined counts as no folder and the next one is tried.
        std::error_code ec;
        if (std::filesystem::is_directory(c, ec))
            return c;
    }
    // Returned even though it was not found, so a missing folder shows up later as AssetNotFound
    // from the lookups.
    return candidates[2];
}

std::optional<std::filesystem::path>
AssetStore::Find(const std::string& name, const std::vector<std::string>& endings) const {
    const std::filesystem::path rel(name);
    if (name.empty() || rel.is_absolute())
        return std::nullopt;
    // Compared part by part, so "a/../b" is refused while "a..b" passes.
    for (const auto& part : rel)
        if (part == "..")
            return std::nullopt;
    for (const auto& ending : endings) {
        // The ending is appended rather than swapped in as an extension: "v1.2" with ".png" gives
        // "v1.2.png".
        std::filesystem::path p = root_ / (name + ending);
        std::error_code ec;
        if (std::filesystem::is_regular_file(p, ec))
            return p;
    }
    return std::nullopt;
}

std::filesystem::path AssetStore::PathOf(const std::string& name,
                                         const std::vector<std::string>& endings) const {
    auto p = Find(name, endings);
    if (!p)
        throw AssetNotFound(name);
    return *p;
}

std::string AssetStore::ReadText(const std::string& name) const {
    const auto path = PathOf(name, {"", ".txt", ".json"});
    std::ifstream in(path, std::ios::binary);
    // A file that exists but cannot be opened is reported as not found too.
    if (!in)
        throw AssetNotFound(name);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

nlohmann::ordered_json AssetStore::ReadSettings(const std::string& name) const {
    const auto path = PathOf(name, {".json"});
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw AssetNotFound(name);
    return nlohmann::ordered_json::parse(in);
}

std::filesystem::path AssetStore::SoundPath(const std::string& name) const {
    return PathOf(name, {".wav", ".ogg"});
}

std::filesystem::path AssetStore::PicturePath(const std::string& name) const {
    return PathOf(name, {".png"});
}

std::filesystem::path AssetStore::FontPath(const std::string& name) const {
    // a family name is one plain file name: never a folder, never a climb
    if (name.empty() || name.find('/') != std::string::npos ||
        name.find('\\') != std::string::npos || name == "." || name == "..")
        throw AssetNotFound("fonts/" + name);
    if (auto packaged = Find("fonts/" + name, {".ttf"}))
        return *packaged;
    const std::filesystem::path system = SystemFontFolder() / (name + ".ttf");
    std::error_code ec;
    if (std::filesystem::is_regular_file(system, ec))
        return system;
    throw AssetNotFound("fonts/" + name);
}

std::filesystem::path SystemFontFolder() {
    return "/usr/share/fonts/truetype/dejavu";
}

} // namespace platform
