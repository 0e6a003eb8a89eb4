// Index
//   1. the page's side: fetch() with an AbortController, the body read chunk by chunk
//   2. the client
#include "platform/web/WebHttpClient.h"

#include "platform/Log.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <cstdlib>

namespace platform {

// ---- 1. the page's side ---------------------------------------------------------------------

namespace {

constexpr const char* kLog = "http";

// clang-format off
// Starts a GET and answers its number. The page keeps each one as {done, status, body, error,
// tooLarge} until it is dropped; a malformed address or another scheme is done at once.
EM_JS(int, solitaire_http_start, (const char* urlText, double maxBytes), {
    if (!Module.solitaireHttp) Module.solitaireHttp = { next: 1, all: new Map() };
    const book = Module.solitaireHttp;
    const id = book.next++;
    const r = { done: false, status: 0, body: null, error: "", tooLarge: false,
                abort: new AbortController() };
    book.all.set(id, r);
    let url = null;
    try {
        // No base address is given, so a relative one throws and counts as malformed.
        url = new URL(UTF8ToString(urlText));
    } catch (e) {
        r.error = "malformed address";
        r.done = true;
        return id;
    }
    if (url.protocol !== "http:" && url.protocol !== "https:") {
        // Done without a body reads as state 3, so this refusal reaches the request through
        // Collect at a later Poll, just like a network failure.
        r.error = "only http and https addresses are fetched";
        r.done = true;
        return id;
    }
    fetch(url.href, { signal: r.abort.signal, credentials: "omit", cache: "no-store",
                      redirect: "follow" })
        .then((reply) => {
            r.status = reply.status;
            const reader = reply.body ? reply.body.getReader() : null;
            const chunks = [];
            let length = 0;
            const next = () => {
                if (!reader) return null;
                return reader.read().then((part) => {
                    if (part.done) return null;
                    length += part.value.length;
                    if (length > maxBytes) {
                        // The flag is set before the abort so that the handlers below neither
                        // build a body nor record the abort as an error. A body of exactly
                        // maxBytes still passes.
                        r.tooLarge = true;
                        r.abort.abort();
                        return null;
                    }
                    chunks.push(part.value);
                    return next();
                });
            };
            return Promise.resolve(next()).then(() => {
                if (r.tooLarge) return;
                const body = new Uint8Array(length);
                let at = 0;
                for (const c of chunks) { body.set(c, at); at += c.length; }
                r.body = body;
            });
        })
        .catch((e) => {
            if (!r.tooLarge && !r.dropped)
                r.error = (e && e.message) ? String(e.message) : "no reply (the network, or a server that does not let this page read it)";
        })
        .finally(() => { r.done = true; });
    return id;
});

// 0 while running; 1 done with a reply (status and body); 2 done with the body over the cap;
// 3 failed (the reason through solitaire_http_error).
EM_JS(int, solitaire_http_state, (int id), {
    const r = Module.solitaireHttp && Module.solitaireHttp.all.get(id);
    if (!r) return 3;
    if (!r.done) return 0;
    if (r.tooLarge) return 2;
    return r.body ? 1 : 3;
});

// Takes for granted that the page's book exists, unlike the state query; Collect calls it only
// after a state of 1 or 2, which needs a record in the book.
EM_JS(int, solitaire_http_status, (int id), {
    const r = Module.solitaireHttp.all.get(id);
    return r ? r.status : 0;
});

EM_JS(int, solitaire_http_length, (int id), {
    const r = Module.solitaireHttp.all.get(id);
    return r && r.body ? r.body.length : 0;
});

// Writes exactly solitaire_http_length bytes and no terminating zero, so out must have that much
// room.
EM_JS(void, solitaire_http_copy, (int id, char* out), {
    const r = Module.solitaireHttp.all.get(id);
    if (r && r.body) HEAPU8.set(r.body, out);
});

// The reason of a failure as a string the caller frees.
EM_JS(char*, solitaire_http_error, (int id), {
    const r = Module.solitaireHttp && Module.solitaireHttp.all.get(id);
    const text = (r && r.error) ? r.error : "no reply";
    const size = lengthBytesUTF8(text) + 1;
    const out = _malloc(size);
    stringToUTF8(text, out, size);
    return out;
});

// Forgets a GET, aborting it when it still runs.
EM_JS(void, solitaire_http_drop, (int id), {
    const book = Module.solitaireHttp;
    const r = book && book.all.get(id);
    if (!r) return;
    if (!r.done) { r.dropped = true; r.abort.abort(); }
    book.all.delete(id);
});
// clang-format on

} // namespace

// ---- 2. the client --------------------------------------------------------------------------

WebHttpClient::~WebHttpClient() {
    // Callers may still hold these requests. Failing them gives each an end, since no later Poll
    // will, and dropping them stops the fetches still running.
    for (Transfer& t : transfers_) {
        t.request->Fail("client closed");
        solitaire_http_drop(t.id);
    }
}

// Starts the fetch and returns without waiting; the request changes only in Poll, even for an
// address refused at once. The options are kept because the time-out and the cap's message are
// needed there.
HttpRequestRef WebHttpClient::Get(const std::string& url, const HttpOptions& options) {
    auto request = std::make_shared<HttpRequest>(url);
    Transfer t;
    // The cap crosses to the script as a double, the script's own number type, which holds whole
    // numbers exactly up to 2 to the power 53.
    t.id = solitaire_http_start(url.c_str(), double(options.maxReplyBytes));
    t.request = request;
    t.options = options;
    transfers_.push_back(std::move(t));
    return request;
}

void WebHttpClient::Poll(double dt) {
    for (Transfer& t : transfers_) {
        // Collecting comes before the frame's time is charged, so a reply that is already in is
        // taken before the time-out is counted.
        Collect(t);
        if (t.request->AddFrameTime(dt, t.options.timeoutSeconds))
            LogWarning(kLog, "a GET timed out");
    }
    // remove_if runs the test once for each transfer, so dropping inside it happens once per
    // finished GET. Without the drop the page's map would keep the record and its body.
    auto done = std::remove_if(transfers_.begin(), transfers_.end(), [](const Transfer& t) {
        if (!t.request->IsDone())
            return false;
        solitaire_http_drop(t.id); // aborts one that ran out of time
        return true;
    });
    transfers_.erase(done, transfers_.end());
}

void WebHttpClient::Collect(Transfer& t) {
    switch (solitaire_http_state(t.id)) {
    case 0:
        return;
    case 1: {
        // The length is in bytes and the body may contain zeros. An empty body is still a reply:
        // the page stores an empty array, which reads as state 1, and only the copy is skipped.
        std::string body(std::size_t(solitaire_http_length(t.id)), '\0');
        if (!body.empty())
            solitaire_http_copy(t.id, body.data());
        // State 1 means only that a reply arrived in full; a status such as 404 comes this way
        // too, which is why success is asked of the request afterwards.
        t.request->Complete(solitaire_http_status(t.id), std::move(body));
        if (!t.request->Succeeded())
            LogWarning(kLog, "a GET failed: {}", t.request->Error());
        // Returns instead of breaking, because the warning after the switch is for the failing
        // states and would also be logged for a good reply.
        return;
    }
    case 2:
        // The status is known even though the body was cut off, because the page records it before
        // reading the first chunk.
        t.request->FailTooLarge(t.options.maxReplyBytes, solitaire_http_status(t.id));
        break;
    // State 3 covers refused addresses, network failures and a number the page no longer knows;
    // the last gets the text "no reply".
    default: {
        char* error = solitaire_http_error(t.id);
        t.request->Fail(error);
        std::free(error);
        break;
    }
    }
    LogWarning(kLog, "a GET failed: {}", t.request->Error());
}

} // namespace platform
