/*
 * Builds the address for the log from named parts of libcurl's parse, so a part that is not asked
 * for stays out of the text.
 */
#include "platform/sdl/LoggedUrl.h"

#include <curl/curl.h>

#include <memory>

namespace platform {
namespace {

struct UrlDeleter {
    void operator()(CURLU* url) const { curl_url_cleanup(url); }
};

// One part of the parsed address, "" when it has none.
std::string Part(CURLU* url, CURLUPart part) {
    char* text = nullptr;
    // A part that is absent comes back as an error code. With no flags, that includes a port left
    // to the scheme's default.
    if (curl_url_get(url, part, &text, 0) != CURLUE_OK || text == nullptr)
        return {};
    std::string out(text);
    curl_free(text);
    return out;
}

} // namespace

std::string LoggedUrl(const std::string& url) {
    const std::unique_ptr<CURLU, UrlDeleter> parsed(curl_url());
    // An address without a scheme, such as "host/path", also fails here.
    if (!parsed || curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK)
        return "(an address that does not parse)";
    std::string shown = Part(parsed.get(), CURLUPART_SCHEME) + "://" +
                        Part(parsed.get(), CURLUPART_HOST);
    const std::string port = Part(parsed.get(), CURLUPART_PORT);
    if (!port.empty())
        shown += ":" + port;
    return shown + Part(parsed.get(), CURLUPART_PATH);
}

} // namespace platform
