/*
 * Reads and writes the browser's localStorage through small JavaScript functions. Exceptions are
 * caught on the JavaScript side and come back as 0, which the C++ functions turn into nullopt or
 * false.
 */
#include "platform/web/LocalStorage.h"

#include "platform/Log.h"

#include <emscripten/emscripten.h>

#include <cstdlib>

// clang-format off
EM_JS(char*, solitaire_local_read, (const char* key), {
    try {
        const value = window.localStorage.getItem(UTF8ToString(key));
        if (value === null) return 0;
        // One byte more for the terminating zero. A stored empty string therefore still returns a
        // pointer, unlike a missing key.
        const size = lengthBytesUTF8(value) + 1;
        const out = _malloc(size);
        stringToUTF8(value, out, size);
        return out;
    } catch (e) {
        return 0;
    }
});

EM_JS(int, solitaire_local_write, (const char* key, const char* value), {
    try {
        window.localStorage.setItem(UTF8ToString(key), UTF8ToString(value));
        return 1;
    } catch (e) {
        console.error("localStorage: " + e);
        return 0;
    }
});
// clang-format on

namespace platform::web {

std::optional<std::string> ReadLocal(const std::string& key) {
    char* value = solitaire_local_read(key.c_str());
    if (!value)
        return std::nullopt;
    std::string out(value);
    // The JavaScript side allocated this buffer with _malloc, and the caller owns it; it is freed
    // once copied.
    std::free(value);
    return out;
}

bool WriteLocal(const std::string& key, const std::string& value) {
    if (solitaire_local_write(key.c_str(), value.c_str()))
        return true;
    LogError("prefs", "the browser refused to store \"{}\" ({} bytes)", key, value.size());
    return false;
}

} // namespace platform::web
