#pragma once
// A plain component that follows the orientation handler's upright/lying events:
// it subscribes when its screen starts, applies the current state once, and
// unsubscribes when its node goes (unless the handler has gone first).

#include "platform/scene/Component.h"

namespace table {

/// The shared subscription of the screens' small orientation components.
class OrientationFollower : public platform::Component {
public:
    /// The screen is now upright (vert) or lying.
    virtual void OnVerticalChanged(bool vert) = 0;

    void Start() override;
    void OnDestroy() override;

protected:
    /// The handler's upright flag (upright without a handler).
    static bool HandlerUpright();

private:
    int subscription_ = 0;
};

} // namespace table
