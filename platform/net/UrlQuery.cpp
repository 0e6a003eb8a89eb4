/*
 * Percent-encodes text byte by byte and builds on that to append name=value pairs to a URL,
 * escaping both sides of the pair.
 */
#include "platform/net/UrlQuery.h"

namespace platform {

std::string UrlEscape(std::string_view value) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    out.reserve(value.size());
    for (const char ch : value) {
        // Where char is signed, bytes from 0x80 up would be negative and index outside hex; as
        // unsigned, 0xC3 gives C and 3, so %C3.
        const auto c = static_cast<unsigned char>(ch);
        const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                                (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '_' ||
                                c == '~';
        if (unreserved) {
            out += ch;
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 0x0F];
        }
    }
    return out;
}

std::string AppendQuery(std::string url, std::string_view name, std::string_view value) {
    url += url.find('?') == std::string::npos ? '?' : '&';
    url += UrlEscape(name);
    url += '=';
    url += UrlEscape(value);
    return url;
}

} // namespace platform
