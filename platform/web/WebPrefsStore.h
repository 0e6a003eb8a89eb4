#pragma once
// The preference store of the page: the same JSON record as the desktop's file
// store (read with the same care for damage), kept whole under one localStorage
// key, so every Save replaces it at once. The record is mirrored in a file of
// the page's memory file system, where the file store reads and writes it.
// A record the file store cannot read is kept under a key of its own before the
// game starts over, so nothing the player earned is thrown away.

#include "platform/prefs/FilePrefsStore.h"

#include <filesystem>
#include <memory>
#include <string>

namespace platform {

/// IPrefsStore over localStorage.
class WebPrefsStore : public IPrefsStore {
public:
    /// The localStorage key of the record, and the key a damaged one is kept under.
    static constexpr const char* kKey = "solitaire.prefs";
    static constexpr const char* kDamagedKey = "solitaire.prefs.unreadable";

    /// Reads the record kept by the browser (if any) through a file in folder.
    explicit WebPrefsStore(const std::filesystem::path& folder);

    bool HasKey(const std::string& key) const override { return file_->HasKey(key); }
    std::string GetString(const std::string& key, const std::string& fallback = "") const override {
        return file_->GetString(key, fallback);
    }
    void SetString(const std::string& key, const std::string& value) override {
        file_->SetString(key, value);
    }
    int GetInt(const std::string& key, int fallback = 0) const override {
        return file_->GetInt(key, fallback);
    }
    void SetInt(const std::string& key, int value) override { file_->SetInt(key, value); }
    void DeleteKey(const std::string& key) override { file_->DeleteKey(key); }
    void DeleteAll() override { file_->DeleteAll(); }
    /// Writes the file, then the whole record under kKey.
    bool Save() override;

private:
    std::filesystem::path path_;
    std::unique_ptr<FilePrefsStore> file_;
};

} // namespace platform
