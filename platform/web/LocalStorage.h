#pragma once
// The page's localStorage, one string a key. A setItem replaces the whole value
// at once, so a record written under one key is never seen half written.

#include <optional>
#include <string>

namespace platform::web {

/// The value under key; nullopt when there is none (or storage is off).
std::optional<std::string> ReadLocal(const std::string& key);
/// Stores value under key; false (and a log line) when the browser refused (full, private).
bool WriteLocal(const std::string& key, const std::string& value);

} // namespace platform::web
