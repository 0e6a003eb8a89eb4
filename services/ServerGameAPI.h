#pragma once
// The score board client: posts the player's nickname with a score and fetches
// the table of top players. Every call is one HTTP GET whose outcome reaches
// its callback once, on the main thread, from Update; there is no retry, no
// queue and no cache.
//
// A request gets pingTime seconds of wall time (not frame time, so a slow or
// paused frame rate does not stretch the wait); a reply arriving later is
// dropped. A callback given an owner node is dropped once that node is gone.

#include "game/IScoreBoard.h"
#include "platform/net/HttpRequest.h"
#include "platform/scene/NodeRef.h"
#include "game/ServerMainData.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class IClock;
class IHttpClient;
} // namespace platform

namespace Server {

/// The one score board client of the run.
class ServerGameAPI : public game::IScoreBoard {
public:
    static constexpr std::string_view scorePath = "/score/score.php?action=";
    static constexpr std::string_view commandGet = "get";
    static constexpr std::string_view commandSet = "set";
    static constexpr std::string_view commandRemove = "remove";
    static constexpr std::string_view preficsApp_Id = "&app_id=";
    static constexpr std::string_view preficsName = "&name=";
    static constexpr std::string_view preficsScore = "&score=";
    static constexpr double pingTime = 5.0; ///< seconds of wall time a request may take

    /// A client over http and wallClock (both outlive it) for the server at baseUrl (scheme
    /// and host, the settings' url); an https server is verified against caFile when one is
    /// given (the settings' urlCaFile), else the system's certificates. It becomes Instance()
    /// until it is destroyed.
    ServerGameAPI(platform::IHttpClient& http, const platform::IClock& wallClock,
                  std::string baseUrl, std::string caFile = {});
    ~ServerGameAPI() override;
    ServerGameAPI(const ServerGameAPI&) = delete;
    ServerGameAPI& operator=(const ServerGameAPI&) = delete;

    /// The client of the run, or null when none is made.
    static ServerGameAPI* Instance() { return instance; }

    /// The server's base address followed by scorePath.
    std::string link() const;
    /// Stores the device id sent with every later request; the last call wins.
    void Init(const std::string& unique_device_id) override;
    /// True once Init has been called.
    bool IsInit() const { return isInit; }

    /// Posts name with score; callback(success) follows. False (nothing sent, no callback)
    /// before Init.
    bool Set(const std::string& name, int score, std::function<void(bool)> callback,
             platform::NodeRef owner = {}) override;
    /// Asks the server to forget this device's line; callback(success) follows. False (nothing
    /// sent, no callback) before Init.
    bool Remove(std::function<void(bool)> callback, platform::NodeRef owner = {}) override;
    /// Fetches the table; callback gets it, or nullopt on a failed or unreadable reply. False
    /// (nothing sent, no callback) before Init.
    bool Get(std::function<void(const std::optional<ServerMainData>&)> callback,
             platform::NodeRef owner = {}) override;
    /// The table in a reply body: a JSON array of records; nullopt (with a log line) for
    /// anything else.
    static std::optional<ServerMainData> ParseScore(std::string_view text);

    /// Hands finished and timed-out requests to their callbacks; call once a frame, after
    /// the HTTP client's Poll.
    void Update();
    /// Requests still waiting for their outcome.
    std::size_t PendingCount() const { return pending_.size(); }

private:
    struct Pending {
        platform::HttpRequestRef request;
        double startedAt = 0;
        bool hasOwner = false;
        platform::NodeRef owner;
        std::function<void(const platform::HttpRequest*)> finish; // null request: timed out
    };
    void Start(const std::string& url, platform::NodeRef owner,
               std::function<void(const platform::HttpRequest*)> finish);

    static ServerGameAPI* instance;
    platform::IHttpClient& http_;
    const platform::IClock& clock_;
    std::string baseUrl_;
    std::string caFile_;
    std::string unique_device_id;
    bool isInit = false;
    std::vector<Pending> pending_;
};

} // namespace Server
