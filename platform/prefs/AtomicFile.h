#pragma once
// Whole-file reads and writes for the game's own stored files. A write goes to
// a temporary file beside the target, is flushed to the disk and then renamed
// over the target, so a crash at any point leaves either the old file or the
// new one, never a half-written mix. A file that cannot be read is kept aside
// under a new name, never deleted.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace platform {

/// The file-system steps that decide atomicity; tests replace them to play a crash or a full disk.
class FileOps {
public:
    virtual ~FileOps() = default;
    /// Renames from over to (replacing to); false with ec set on failure.
    virtual bool Rename(const std::filesystem::path& from, const std::filesystem::path& to,
                        std::error_code& ec);
};

/// The real file system.
FileOps& DefaultFileOps();

/// The temporary file a write of target goes through ("prefs.json" -> "prefs.json.tmp").
std::filesystem::path TempPathFor(const std::filesystem::path& target);

/// Writes contents to target atomically (temporary file, flush, rename), making missing
/// folders; false with the reason in error when it failed, the old target then untouched.
/// The temporary is always a new file: one left there before, or a link, is removed first,
/// and the write never goes through a link to a file elsewhere.
bool WriteFileAtomically(const std::filesystem::path& target, std::string_view contents,
                         std::string& error, FileOps& ops = DefaultFileOps());

/// Removes the temporary a write of target left behind when it was cut short (a crash, a
/// kill), a file or a link but never a folder; true when there was one. Its target still
/// holds the last complete write.
bool RemoveStaleTemp(const std::filesystem::path& target);

/// The whole file as bytes; nullopt with the reason in error when it cannot be read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& file, std::string& error);

/// Renames an unreadable file to a new name beside it ("prefs.json.unreadable-1", "-2", ...),
/// never replacing an earlier one; the new path, or nullopt with the reason in error.
std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file,
                                               std::string& error, FileOps& ops = DefaultFileOps());

/// Like MoveAside, but copies, leaving the file in place (part of it could still be read).
std::optional<std::filesystem::path> CopyAside(const std::filesystem::path& file,
                                               std::string& error);

} // namespace platform
