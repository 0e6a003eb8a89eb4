#pragma once
// One open window of the pop-up stack.

#include "platform/scene/Node.h"
#include "platform/scene/NodeRef.h"
#include "platform/scene/Vec2.h"

#include <functional>
#include <utility>

namespace screens {

/// An open window: its node, where it slides from and what runs when it goes.
class PopUpData {
public:
    /// A stack entry for obj sliding from position; func runs once when it is destroyed.
    PopUpData(platform::Node* obj, platform::Vec2 position, std::function<void()> func)
        : obj(obj ? obj->Ref() : platform::NodeRef{}), raw(obj), position(position),
          callback(std::move(func)) {}
    /// The window node (null once it is gone).
    platform::Node* Obj() const { return obj.Get(); }
    /// The window node as pushed, for identity tests after it is gone.
    const platform::Node* Identity() const { return raw; }
    /// The rectangle transform (the window node itself here).
    platform::Node* RT() const { return obj.Get(); }
    /// The off-screen position it slides from and back to.
    platform::Vec2 Position() const { return position; }
    /// The action run when it is destroyed.
    const std::function<void()>& Callback() const { return callback; }
    /// The cancelling action the back key runs on this window (may be empty).
    std::function<void()> onBack;

private:
    platform::NodeRef obj;
    const platform::Node* raw;
    platform::Vec2 position;
    std::function<void()> callback;
};

} // namespace screens
