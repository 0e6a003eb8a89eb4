/*
 * Carries the preference record between the browser's storage and a file: the constructor stages
 * the stored text for the file store to open, and Save copies the file's text back.
 */
#include "platform/web/WebPrefsStore.h"

#include "platform/Log.h"
#include "platform/prefs/AtomicFile.h"
#include "platform/web/LocalStorage.h"

namespace platform {

WebPrefsStore::WebPrefsStore(const std::filesystem::path& folder) : path_(folder / kPrefsFileName) {
    const std::optional<std::string> stored = web::ReadLocal(kKey);
    std::string error;
    if (stored && !WriteFileAtomically(path_, *stored, error))
        LogError("prefs", "the stored record could not be staged: {}", error);
    file_ = std::make_unique<FilePrefsStore>(path_);
    // The file store moves a record it cannot read aside; the browser keeps that copy.
    std::error_code ec;
    const std::filesystem::path aside = path_.string() + ".unreadable-1";
    // Without a stored record there is nothing to copy; with ec, a failed check counts as no file
    // instead of throwing.
    if (stored && std::filesystem::exists(aside, ec)) {
        LogError("prefs", "the stored record is damaged; kept under \"{}\"", kDamagedKey);
        web::WriteLocal(kDamagedKey, *stored);
    }
}

bool WebPrefsStore::Save() {
    // A failed file write returns here, so the browser's earlier record stays untouched.
    if (!file_->Save())
        return false;
    std::string error;
    const std::optional<std::string> record = ReadWholeFile(path_, error);
    if (!record) {
        LogError("prefs", "the written record could not be read back: {}", error);
        return false;
    }
    return web::WriteLocal(kKey, *record);
}

} // namespace platform
