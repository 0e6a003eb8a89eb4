#pragma once
// The writable folder of the game's own files (preferences, log, device id,
// written deal tables). Only files inside it may be made or removed through
// it: a name from outside can never reach a file elsewhere.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {

/// The environment variable that overrides the data folder (tests, portable runs).
inline constexpr const char* kDataFolderEnv = "SOLITAIRE_DATA_DIR";

/// One data folder and the safe ways to reach files in it.
class DataFolder {
public:
    /// The folder at root (made on first use when missing).
    explicit DataFolder(std::filesystem::path root);

    /// The folder to use: the option when given, else the environment value when not empty,
    /// else the platform's per-user folder.
    static std::filesystem::path
    Choose(const std::optional<std::filesystem::path>& option, const char* environmentValue,
           const std::function<std::filesystem::path()>& platformDefault);

    /// The folder itself.
    const std::filesystem::path& Root() const { return root_; }

    /// Makes the folder when it is missing; false when it cannot be made, with the reason (the
    /// system's words, "Not a directory" for a file in its place) in why, or logged without.
    bool Ensure(std::string* why = nullptr) const;

    /// The path of a file inside the folder for a relative name ("OneCardData.txt"); nullopt for
    /// an empty name, an absolute one, or one that climbs out ("..").
    std::optional<std::filesystem::path> FileInside(const std::string& relativeName) const;

    /// True when path (absolute, or relative to the folder) names something strictly inside the
    /// folder once links in its folder part are followed; the folder itself is not inside.
    bool Contains(const std::filesystem::path& path) const;

    /// Removes one file or link inside the folder; refuses (false, logged) anything outside it,
    /// the folder itself and sub-folders.
    bool RemoveFile(const std::filesystem::path& path) const;

    /// The debug reset: removes every file directly in the folder except those named in keep;
    /// sub-folders and their contents stay. Returns how many files were removed.
    int RemoveAllFiles(const std::vector<std::string>& keep = {}) const;

private:
    std::filesystem::path root_;
};

} // namespace platform
