#pragma once
// Building query strings from values that come from outside (a nickname, a
// device id): every value is percent-encoded, so it can never add a
// parameter, a fragment or a path of its own.

#include <string>
#include <string_view>

namespace platform {

/// Percent-encodes every byte except letters, digits and "-._~" (RFC 3986 unreserved).
std::string UrlEscape(std::string_view value);

/// Appends "name=escaped value" to url, after "?" when it has no query yet, else after "&".
std::string AppendQuery(std::string url, std::string_view name, std::string_view value);

} // namespace platform
