#pragma once
// A callback that runs a window's own handler only while the window lives: a
// dialog or a picker opened by a window may be answered after it is gone.

#include "platform/scene/Node.h"
#include "platform/scene/NodeRef.h"

#include <functional>

namespace screens {

/// self's handler, run only while self's node exists.
template <typename T> std::function<void()> WhileAlive(T* self, void (T::*handler)()) {
    platform::ComponentRef<T> ref(self, self->GetNode().Ref());
    return [ref, handler] {
        if (T* me = ref.Get())
            (me->*handler)();
    };
}

} // namespace screens
