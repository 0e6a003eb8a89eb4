/*
 * Replaces a file by writing a complete, flushed temporary beside it and renaming that over the
 * target, and keeps files that cannot be read under numbered names. WriteFileAtomically runs its
 * steps in order: folders, temporary, rename; a failed step leaves the old target as it was.
 * Renames go through FileOps so that a test can make them fail. Writes, reads and moves report a
 * failure as text in error.
 */
#include "platform/prefs/AtomicFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

#if __has_include(<unistd.h>) && __has_include(<fcntl.h>)
#include <fcntl.h>
#include <unistd.h>
#define SOLITAIRE_HAVE_FSYNC 1
#endif

namespace platform {
namespace {

// Counts up from 1 to the first name not in use: with prefs.json.unreadable-1 and -2 present, it
// gives -3.
std::filesystem::path FreeAsideName(const std::filesystem::path& file) {
    for (int n = 1;; ++n) {
        std::filesystem::path candidate = file;
        candidate += ".unreadable-" + std::to_string(n);
        std::error_code ec;
        if (!std::filesystem::exists(std::filesystem::symlink_status(candidate, ec)))
            return candidate;
    }
}

// Makes path as a new file of our own: whatever lies there (a temporary left by a crash, or a
// link planted to have us write elsewhere) is removed first, and the open refuses to follow
// a link or to reuse a file that appears in between. A folder there is left alone.
std::FILE* CreateOwnFile(const std::filesystem::path& path, std::string& error) {
    std::error_code ec;
    // A folder is not removed, not even an empty one that remove would delete; the exclusive open
    // below then fails on it and sets the error.
    if (!std::filesystem::is_directory(std::filesystem::symlink_status(path, ec)))
        std::filesystem::remove(path, ec);
#ifdef SOLITAIRE_HAVE_FSYNC
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    std::FILE* f = fd >= 0 ? ::fdopen(fd, "wb") : nullptr;
    // fdopen takes over the descriptor only on success; otherwise it must be closed here or it
    // leaks.
    if (fd >= 0 && !f)
        ::close(fd);
#else
    std::FILE* f = std::fopen(path.c_str(), "wbx");
#endif
    if (!f)
        error = "cannot create " + path.string() + ": " + std::strerror(errno);
    return f;
}

// Writes and flushes the bytes down to the disk into a new file of our own; false with the
// reason on any failure.
bool WriteAndSync(const std::filesystem::path& path, std::string_view contents,
                  std::string& error) {
    std::FILE* f = CreateOwnFile(path, error);
    if (!f)
        return false;
    // Each step runs only if the ones before it succeeded; fflush must come before fsync, which
    // sees only what has left the stdio buffer.
    bool ok = std::fwrite(contents.data(), 1, contents.size(), f) == contents.size();
    ok = ok && std::fflush(f) == 0;
#ifdef SOLITAIRE_HAVE_FSYNC
    ok = ok && ::fsync(::fileno(f)) == 0;
#endif
    // Taken before fclose, which can overwrite errno, so a failed write, flush or fsync keeps its
    // own reason.
    const int writeErrno = errno;
    // fclose stands first so that it runs even when ok is already false; the other way round, &&
    // would skip it and leak the stream.
    ok = (std::fclose(f) == 0) && ok;
    if (!ok) {
        error = "cannot write " + path.string() + ": " + std::strerror(writeErrno);
        std::error_code ec;
        std::filesystem::remove(path, ec);
    }
    return ok;
}

} // namespace

bool FileOps::Rename(const std::filesystem::path& from, const std::filesystem::path& to,
                     std::error_code& ec) {
    std::filesystem::rename(from, to, ec);
    return !ec;
}

FileOps& DefaultFileOps() {
    static FileOps ops;
    return ops;
}

std::filesystem::path TempPathFor(const std::filesystem::path& target) {
    std::filesystem::path temp = target;
    temp += ".tmp";
    return temp;
}

bool WriteFileAtomically(const std::filesystem::path& target, std::string_view contents,
                         std::string& error, FileOps& ops) {
    std::error_code ec;
    // No check of ec here: if a folder cannot be made, creating the temporary in it fails next and
    // reports why.
    if (target.has_parent_path())
        std::filesystem::create_directories(target.parent_path(), ec);
    const std::filesystem::path temp = TempPathFor(target);
    if (!WriteAndSync(temp, contents, error))
        return false;
    if (!ops.Rename(temp, target, ec)) {
        error = "cannot replace " + target.string() + ": " + ec.message();
        // This reuses ec, so the message above has to be built first.
        std::filesystem::remove(temp, ec);
        return false;
    }
    return true;
}

bool RemoveStaleTemp(const std::filesystem::path& target) {
    const std::filesystem::path temp = TempPathFor(target);
    std::error_code ec;
    const auto status = std::filesystem::symlink_status(temp, ec);
    if (!std::filesystem::exists(status) || std::filesystem::is_directory(status))
        return false;
    return std::filesystem::remove(temp, ec);
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& file, std::string& error) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        error = file.string() + " is not a readable file";
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot open " + file.string() + ": " + std::strerror(errno);
        return std::nullopt;
    }
    std::ostringstream out;
    // An empty file inserts nothing and sets failbit on out alone, so the caller gets an empty
    // string, not nullopt.
    out << in.rdbuf();
    if (in.bad()) {
        error = "cannot read " + file.string();
        return std::nullopt;
    }
    return std::move(out).str();
}

std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file,
                                               std::string& error, FileOps& ops) {
    const std::filesystem::path aside = FreeAsideName(file);
    std::error_code ec;
    if (!ops.Rename(file, aside, ec)) {
        error = "cannot move " + file.string() + " aside: " + ec.message();
        return std::nullopt;
    }
    return aside;
}

std::optional<std::filesystem::path> CopyAside(const std::filesystem::path& file,
                                               std::string& error) {
    const std::filesystem::path aside = FreeAsideName(file);
    std::error_code ec;
    // Without options copy_file refuses an existing destination, so a file that takes the name
    // after the check is not overwritten.
    if (!std::filesystem::copy_file(file, aside, ec)) {
        error = "cannot copy " + file.string() + " aside: " + ec.message();
        return std::nullopt;
    }
    return aside;
}

} // namespace platform
