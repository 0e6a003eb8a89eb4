#pragma once
// What the back key does on a window that has its own way out: the pop-up
// manager runs the action instead of only closing the window.

#include "platform/scene/Component.h"

#include <functional>

namespace screens {

/// The back key's action of the window it sits on (the window's root).
class BackAction : public platform::ComponentOf<BackAction> {
public:
    std::function<void()> action; ///< run when the back key reaches this window
};

} // namespace screens
