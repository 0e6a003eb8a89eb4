#pragma once
// What the page does not serve yet: a silent audio channel and an HTTP client
// that answers every request with a failure (the callers then show their
// "no connection" paths), each logged once.

#include "platform/Log.h"
#include "platform/audio/IAudio.h"
#include "platform/net/HttpRequest.h"
#include "platform/net/IHttpClient.h"

#include <memory>

namespace platform {

/// IAudio that plays nothing; clips load (as names) so the game's sound paths run.
class SilentAudio : public IAudio {
public:
    AudioClip LoadClip(const std::string&) override { return {1}; }
    void Play(AudioClip) override {}
    void Stop() override {}
    bool IsPlaying() const override { return false; }
    AudioClip Current() const override { return {}; }
};

/// IHttpClient with no network: every GET fails at once.
class OfflineHttpClient : public IHttpClient {
public:
    HttpRequestRef Get(const std::string& url, const HttpOptions& = {}) override {
        if (!logged_) {
            LogWarning("net", "no HTTP on this page yet; requests fail");
            logged_ = true;
        }
        auto request = std::make_shared<HttpRequest>(url);
        request->Fail("offline");
        return request;
    }
    void Poll(double) override {}
    std::size_t RunningCount() const override { return 0; }

private:
    bool logged_ = false;
};

} // namespace platform
