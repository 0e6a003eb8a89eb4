#pragma once
// UTF-8 text to code points and back (the input field edits code points).

#include <string>

namespace platform {

/// UTF-8 to code points; a malformed byte becomes U+FFFD.
std::u32string DecodeUtf8(const std::string& utf8);
/// Code points to UTF-8.
std::string EncodeUtf8(const std::u32string& chars);

} // namespace platform
