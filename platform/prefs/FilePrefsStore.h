#pragma once
// The preference store kept as one JSON file in the data folder: an object of
// key -> string or integer. Every Save replaces the file atomically. A file
// that cannot be read at start is moved aside (never deleted), logged, and the
// game starts with an empty store; a file that is only partly readable keeps a
// copy aside and the readable values are used.

#include "platform/prefs/AtomicFile.h"
#include "platform/prefs/MemoryPrefsStore.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace platform {

/// The store's file name in the data folder.
inline constexpr const char* kPrefsFileName = "prefs.json";

/// IPrefsStore on one file, read once when made and written by each Save.
class FilePrefsStore : public IPrefsStore {
public:
    /// The store of the given file (read now when it exists).
    explicit FilePrefsStore(std::filesystem::path file, FileOps& ops = DefaultFileOps());

    bool HasKey(const std::string& key) const override { return values_.HasKey(key); }
    std::string GetString(const std::string& key, const std::string& fallback = "") const override {
        return values_.GetString(key, fallback);
    }
    void SetString(const std::string& key, const std::string& value) override {
        values_.SetString(key, value);
    }
    int GetInt(const std::string& key, int fallback = 0) const override {
        return values_.GetInt(key, fallback);
    }
    void SetInt(const std::string& key, int value) override { values_.SetInt(key, value); }
    void DeleteKey(const std::string& key) override { values_.DeleteKey(key); }
    void DeleteAll() override { values_.DeleteAll(); }
    bool Save() override;

    /// The file this store keeps.
    const std::filesystem::path& File() const { return file_; }
    /// Runs with the system's reason ("No space left on device") each time a save fails.
    std::function<void(const std::string& reason)> onSaveFailed;

    /// Where an unreadable file found at start was kept aside, if one was.
    const std::optional<std::filesystem::path>& KeptAside() const { return keptAside_; }

    /// The file's text for a set of values (compact JSON, keys sorted).
    static std::string Encode(const std::map<std::string, MemoryPrefsStore::Value>& values);

private:
    void Load();
    bool SetAsideUnreadable();
    bool Failed(const std::string& reason);

    std::filesystem::path file_;
    FileOps& ops_;
    MemoryPrefsStore values_;
    std::optional<std::filesystem::path> keptAside_;
    bool unreadableInPlace_ = false; // an unreadable file could not be moved: saving would lose it
};

} // namespace platform
