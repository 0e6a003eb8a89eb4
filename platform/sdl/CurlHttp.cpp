/*
 * Runs HTTP GETs without blocking on one libcurl multi handle, driven by the caller's frame loop.
 * Get queues a transfer and returns a shared request; Poll moves the data, settles finished
 * requests through Finish, counts time against the rest, then frees whatever is done. A failure to
 * start also comes back as a request, already failed, so callers have one path for errors.
 */
#include "platform/sdl/CurlHttp.h"

#include "platform/Log.h"
#include "platform/sdl/LoggedUrl.h"

#include <curl/curl.h>

#include <algorithm>
#include <cmath>
#include <mutex>

namespace platform {
namespace {

constexpr const char* kLog = "http";

// libcurl wants one global initialisation before any handle; it is never undone (the
// process ends with it).
void InitCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

CURLM* Multi(void* m) {
    return static_cast<CURLM*>(m);
}

} // namespace

// libcurl holds raw pointers to this object and its errorText, so it must keep its address while
// the transfer runs; the list therefore stores it by unique_ptr. It has no destructor for easy,
// which must be cleaned up by hand.
struct CurlHttpClient::Transfer {
    CURL* easy = nullptr;
    std::shared_ptr<HttpRequest> request;
    HttpOptions options;
    std::string body;
    bool tooLarge = false;
    char errorText[CURL_ERROR_SIZE] = {};

    static size_t Write(char* data, size_t size, size_t count, void* self) {
        auto& t = *static_cast<Transfer*>(self);
        const size_t n = size * count;
        // A reply of exactly the limit passes. With a limit of 100 and 90 bytes held, a chunk of
        // 20 would make 110: nothing is appended and the transfer stops.
        if (t.body.size() + n > t.options.maxReplyBytes) {
            t.tooLarge = true;
            return 0; // stops the transfer with CURLE_WRITE_ERROR
        }
        t.body.append(data, n);
        return n;
    }
};

CurlHttpClient::CurlHttpClient() {
    InitCurlOnce();
    multi_ = curl_multi_init();
    if (!multi_)
        LogError(kLog, "cannot start libcurl; every request will fail");
}

CurlHttpClient::~CurlHttpClient() {
    // Requests may outlive the client through their shared pointers, so unfinished ones are failed
    // first. Easy handles must leave the multi handle before either is cleaned up.
    for (auto& t : transfers_) {
        t->request->Fail("client closed");
        curl_multi_remove_handle(Multi(multi_), t->easy);
        curl_easy_cleanup(t->easy);
    }
    transfers_.clear();
    if (multi_)
        curl_multi_cleanup(Multi(multi_));
}

HttpRequestRef CurlHttpClient::Get(const std::string& url, const HttpOptions& options) {
    auto request = std::make_shared<HttpRequest>(url);
    auto t = std::make_unique<Transfer>();
    t->request = request;
    t->options = options;
    t->easy = multi_ ? curl_easy_init() : nullptr;
    if (!t->easy) {
        request->Fail("cannot start a transfer");
        return request;
    }
    CURL* e = t->easy;
    curl_easy_setopt(e, CURLOPT_URL, url.c_str());
    curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    // The same limit applies to redirects, so a server cannot send the client on to another scheme
    // such as file.
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, 3L);
    // This acts on a length the server announces; Write counts the bytes that really arrive.
    curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options.maxReplyBytes));
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &Transfer::Write);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->errorText);
    curl_easy_setopt(e, CURLOPT_USERAGENT, "solitaire/0.1");
    // an https server must prove its name; there is no switch to skip it
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!options.caFile.empty())
        curl_easy_setopt(e, CURLOPT_CAINFO, options.caFile.c_str());
    if (curl_multi_add_handle(Multi(multi_), e) != CURLM_OK) {
        curl_easy_cleanup(e);
        request->Fail("cannot start a transfer");
        return request;
    }
    transfers_.push_back(std::move(t));
    return request;
}

void CurlHttpClient::Poll(double dt) {
    if (!multi_ || transfers_.empty())
        return;
    int running = 0;
    curl_multi_perform(Multi(multi_), &running);
    int left = 0;
    // Removing a handle invalidates its message, so this loop only settles requests and leaves the
    // freeing to the later pass.
    while (CURLMsg* msg = curl_multi_info_read(Multi(multi_), &left)) {
        if (msg->msg != CURLMSG_DONE)
            continue;
        auto it = std::find_if(transfers_.begin(), transfers_.end(),
                               [&](const auto& t) { return t->easy == msg->easy_handle; });
        if (it != transfers_.end())
            Finish(**it, msg->data.result);
    }
    // Runs after the finished replies are settled, so one that completes in this frame is recorded
    // before its time is checked.
    for (auto& t : transfers_) {
        if (t->request->AddFrameTime(dt, t->options.timeoutSeconds))
            LogWarning(kLog, "GET {} timed out", LoggedUrl(t->request->Url()));
    }
    for (auto& t : transfers_)
        if (t->request->IsDone())
            Remove(*t);
    transfers_.erase(std::remove_if(transfers_.begin(), transfers_.end(),
                                    [](const auto& t) { return t->easy == nullptr; }),
                     transfers_.end());
}

void CurlHttpClient::Finish(Transfer& t, int curlCode) {
    const auto code = static_cast<CURLcode>(curlCode);
    long status = 0;
    curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
    // CURLE_OK means only that the exchange completed: a 404 also arrives here, and the request
    // judges the status. Without any response the status stays 0.
    if (code == CURLE_OK) {
        t.request->Complete(static_cast<int>(status), std::move(t.body));
        if (!t.request->Succeeded())
            LogWarning(kLog, "GET {}: {}", LoggedUrl(t.request->Url()), t.request->Error());
        return;
    }
    // An abort by Write is reported as a plain write error, so the flag is what tells an oversized
    // reply apart.
    if (t.tooLarge || code == CURLE_FILESIZE_EXCEEDED)
        t.request->FailTooLarge(t.options.maxReplyBytes, static_cast<int>(status));
    else
        t.request->Fail(t.errorText[0] ? t.errorText : curl_easy_strerror(code),
                        static_cast<int>(status));
    LogWarning(kLog, "GET {} failed: {}", LoggedUrl(t.request->Url()), t.request->Error());
}

// Leaves the entry in the list with a null easy as the mark for Poll's erase, so the loop calling
// this keeps valid iterators.
void CurlHttpClient::Remove(Transfer& t) {
    curl_multi_remove_handle(Multi(multi_), t.easy);
    curl_easy_cleanup(t.easy);
    t.easy = nullptr;
}

// Sleeps until there is network activity or maxMs has passed, and returns at once when nothing is
// in flight. Requests advance only in the next Poll.
void CurlHttpClient::WaitForActivity(int maxMs) {
    if (multi_ && !transfers_.empty())
        curl_multi_poll(Multi(multi_), nullptr, 0, maxMs, nullptr);
}

} // namespace platform
