/*
 * Keeps preferences in memory and mirrors them to one JSON file. The constructor calls Load once,
 * which fills values_ from the file; after that, reads and changes touch values_ alone, and Save
 * encodes all of it and replaces the file. unreadableInPlace_ links the two halves: Load sets it
 * through SetAsideUnreadable when a damaged file could not be moved, and Save then refuses to
 * write until the move succeeds.
 */
#include "platform/prefs/FilePrefsStore.h"

#include "platform/Log.h"
#include "platform/json/JsonRecord.h"

#include <limits>

namespace platform {
namespace {

constexpr const char* kLog = "prefs";

// An integer member that fits an int, else nullopt.
std::optional<int> AsInt(const nlohmann::ordered_json& v) {
    // is_number_integer is also true for unsigned numbers, hence the second test. The nlohmann
    // parser stores non-negative integers as unsigned, so 3000000000 takes the other branch,
    // exceeds 2147483647 and gives nullopt, as does a fraction such as 1.5.
    if (v.is_number_integer() && !v.is_number_unsigned()) {
        const auto n = v.get<std::int64_t>();
        if (n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max())
            return static_cast<int>(n);
    } else if (v.is_number_unsigned()) {
        const auto n = v.get<std::uint64_t>();
        if (n <= static_cast<std::uint64_t>(std::numeric_limits<int>::max()))
            return static_cast<int>(n);
    }
    return std::nullopt;
}

} // namespace

FilePrefsStore::FilePrefsStore(std::filesystem::path file, FileOps& ops)
    : file_(std::move(file)), ops_(ops) {
    Load();
}

std::string FilePrefsStore::Encode(const std::map<std::string, MemoryPrefsStore::Value>& values) {
    // Made an object explicitly: a default-made json is null, so an empty store would be written
    // as a text that Load rejects.
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    for (const auto& [key, value] : values) {
        if (const auto* s = std::get_if<std::string>(&value))
            json[key] = *s;
        else
            json[key] = std::get<int>(value);
    }
    return DumpCompact(json);
}

void FilePrefsStore::Load() {
    std::error_code ec;
    // a temporary file left beside the store is a save that never finished: the store
    // itself still holds the last complete save
    if (RemoveStaleTemp(file_))
        LogWarning(kLog, "ignoring {} left by an unfinished save", TempPathFor(file_).string());
    if (!std::filesystem::exists(std::filesystem::symlink_status(file_, ec)))
        return; // first run

    std::string error;
    auto text = ReadWholeFile(file_, error);
    std::optional<nlohmann::ordered_json> json;
    if (text)
        json = ParseJson(*text, &error);
    if (json && !json->is_object())
        error = "not a JSON object";
    if (!text || !json || !json->is_object()) {
        LogError(kLog, "store {} cannot be read ({}); starting with an empty store", file_.string(),
                 error);
        SetAsideUnreadable();
        return;
    }

    std::map<std::string, MemoryPrefsStore::Value> values;
    int skipped = 0;
    for (const auto& [key, value] : json->items()) {
        if (value.is_string()) {
            values[key] = value.get<std::string>();
        } else if (auto n = AsInt(value)) {
            values[key] = *n;
        } else {
            LogError(kLog, "value of \"{}\" in {} is neither a string nor an int; dropped", key,
                     file_.string());
            ++skipped;
        }
    }
    if (skipped > 0) {
        // Copied rather than moved, because file_ still serves as the store; the next Save writes
        // only the values kept, and the dropped ones remain in the copy.
        if ((keptAside_ = CopyAside(file_, error)))
            LogWarning(kLog, "a copy of {} is kept as {}", file_.string(), keptAside_->string());
        else
            LogError(kLog, "{}", error);
    }
    values_.SetValues(std::move(values));
}

bool FilePrefsStore::SetAsideUnreadable() {
    std::string error;
    keptAside_ = MoveAside(file_, error, ops_);
    unreadableInPlace_ = !keptAside_;
    if (keptAside_)
        LogWarning(kLog, "unreadable store kept as {}", keptAside_->string());
    else
        LogError(kLog, "{}", error);
    return keptAside_.has_value();
}

bool FilePrefsStore::Save() {
    // The move is tried again at each Save while the flag is set; once it succeeds the flag clears
    // and this same Save goes on.
    if (unreadableInPlace_ && !SetAsideUnreadable()) {
        LogError(kLog, "not saving over the unreadable store {}", file_.string());
        return Failed("the damaged store cannot be moved aside");
    }
    std::string error;
    if (!WriteFileAtomically(file_, Encode(values_.Values()), error, ops_)) {
        LogError(kLog, "save failed: {}", error);
        // The system's words close the message ("cannot write F: Read-only file system").
        const auto colon = error.rfind(": ");
        // The last ": " is taken, so one inside the path does not cut the reason short.
        return Failed(colon == std::string::npos ? error : error.substr(colon + 2));
    }
    return true;
}

bool FilePrefsStore::Failed(const std::string& reason) {
    if (onSaveFailed)
        onSaveFailed(reason);
    return false;
}

} // namespace platform
