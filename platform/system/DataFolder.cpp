/*
 * Confines the making and removing of files to one folder, root_, which is set once and shared by
 * all the checks. FileInside judges a name by its text alone, while Contains asks the file system
 * and follows links. RemoveFile relies on Contains before it deletes, and RemoveAllFiles passes
 * each file it picked through RemoveFile. Ensure makes the folder itself.
 */
#include "platform/system/DataFolder.h"

#include "platform/Log.h"

#include <algorithm>

namespace platform {
namespace {

constexpr const char* kLog = "data";

// True when path lies strictly below base (both already made canonical).
bool StrictlyBelow(const std::filesystem::path& base, const std::filesystem::path& path) {
    // Compares whole path parts, not characters: from /data, the path /data/a.txt gives "a.txt"
    // (below), /data gives "." (the same folder) and /data2/x gives "../data2/x" (outside).
    const auto rel = path.lexically_relative(base);
    return !rel.empty() && rel != "." && *rel.begin() != "..";
}

} // namespace

DataFolder::DataFolder(std::filesystem::path root) : root_(std::move(root)) {}

std::filesystem::path
DataFolder::Choose(const std::optional<std::filesystem::path>& option, const char* environmentValue,
                   const std::function<std::filesystem::path()>& platformDefault) {
    if (option && !option->empty())
        return *option;
    if (environmentValue && *environmentValue)
        return environmentValue;
    return platformDefault ? platformDefault() : std::filesystem::path();
}

bool DataFolder::Ensure(std::string* why) const {
    std::error_code made;
    std::filesystem::create_directories(root_, made);
    // The check has an error code of its own: the reason reported is the one of the making.
    std::error_code checked;
    // What stands there now decides, not the result of the making.
    if (std::filesystem::is_directory(root_, checked))
        return true;
    if (!made)
        made = std::make_error_code(std::errc::not_a_directory); // something else stands there
    if (why)
        *why = made.message();
    else
        LogError(kLog, "cannot make the data folder {}: {}", root_.string(), made.message());
    return false;
}

std::optional<std::filesystem::path> DataFolder::FileInside(const std::string& relativeName) const {
    const std::filesystem::path rel(relativeName);
    if (relativeName.empty() || rel.is_absolute() || rel.has_root_name())
        return std::nullopt;
    // Parts are compared whole, so "a..b" passes, but "a/../b" is refused even though it would end
    // up inside.
    for (const auto& part : rel)
        if (part == ".." || part == ".")
            return std::nullopt;
    // A name ending in a separator, such as "sub/", names no file.
    if (!rel.has_filename())
        return std::nullopt;
    return root_ / rel;
}

bool DataFolder::Contains(const std::filesystem::path& path) const {
    std::error_code ec;
    const std::filesystem::path full = path.is_absolute() ? path : root_ / path;
    const auto name = full.filename();
    // The last part is joined on unresolved below, so a ".." here would slip past the comparison:
    // "sub/.." starts with "sub" yet means the folder itself.
    if (name.empty() || name == "." || name == "..")
        return false;
    // the folder part may hold links: follow them; the last part is judged where it lies, so a
    // link inside the folder is inside even when it points elsewhere
    const auto base = std::filesystem::weakly_canonical(root_, ec);
    if (ec)
        return false;
    // The weak form accepts a path whose end does not exist yet.
    const auto parent = std::filesystem::weakly_canonical(full.parent_path(), ec);
    if (ec)
        return false;
    return StrictlyBelow(base, parent / name);
}

bool DataFolder::RemoveFile(const std::filesystem::path& path) const {
    if (!Contains(path)) {
        LogError(kLog, "refusing to remove {}: not inside the data folder {}", path.string(),
                 root_.string());
        return false;
    }
    const std::filesystem::path full = path.is_absolute() ? path : root_ / path;
    std::error_code ec;
    // Looks at the link itself, so a link to a folder counts as a file and can be removed without
    // touching its target.
    const auto status = std::filesystem::symlink_status(full, ec);
    // Needed because remove would also delete an empty folder.
    if (std::filesystem::is_directory(status)) {
        LogError(kLog, "refusing to remove the folder {}", full.string());
        return false;
    }
    if (!std::filesystem::remove(full, ec)) {
        // A file that was already missing sets no error, so it gives false without a log line.
        if (ec)
            LogError(kLog, "cannot remove {}: {}", full.string(), ec.message());
        return false;
    }
    return true;
}

int DataFolder::RemoveAllFiles(const std::vector<std::string>& keep) const {
    int removed = 0;
    std::error_code ec;
    // Names are gathered first, so that nothing is deleted while the folder is being walked.
    std::vector<std::filesystem::path> files;
    for (std::filesystem::directory_iterator it(root_, ec), end; !ec && it != end;
         it.increment(ec)) {
        const auto status = it->symlink_status(ec);
        if (std::filesystem::is_directory(status))
            continue;
        const std::string name = it->path().filename().string();
        if (std::find(keep.begin(), keep.end(), name) == keep.end())
            files.push_back(it->path());
    }
    for (const auto& f : files)
        removed += RemoveFile(f) ? 1 : 0;
    LogInfo(kLog, "removed {} files from {}", removed, root_.string());
    return removed;
}

} // namespace platform
