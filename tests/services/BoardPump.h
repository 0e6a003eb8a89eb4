#pragma once
// Moves a score board client's transfers on with no frame time until a condition holds,
// waiting on socket activity in between; bounded, so a transfer that never finishes ends
// the loop instead of hanging the test.

#include "platform/sdl/CurlHttp.h"
#include "services/ServerGameAPI.h"

namespace testutil {

template <typename F>
bool PumpUntil(platform::CurlHttpClient& client, Server::ServerGameAPI& api, F done) {
    for (int i = 0; i < 1000 && !done(); ++i) {
        client.Poll(0.0);
        client.WaitForActivity(10);
        api.Update();
    }
    return done();
}

} // namespace testutil
