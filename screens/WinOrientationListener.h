#pragma once
// A window that lays itself out upright or lying follows the screen's turns through the
// orientation handler's OnVerticalOrientationWin; without a handler (a scene with no
// device) it goes by the screen's shape.

#include <functional>

namespace platform {
class Scene;
}

namespace UserWindow {

/// One window's subscription to the handler's turns; stops with Stop or on destruction.
class WinOrientationListener {
public:
    WinOrientationListener() = default;
    /// A copy (a cloned window) starts unsubscribed: it follows once it is built.
    WinOrientationListener(const WinOrientationListener&) {}
    /// Assigning stops this one's listening and takes nothing of the other's.
    WinOrientationListener& operator=(const WinOrientationListener& other) {
        if (this != &other)
            Stop();
        return *this;
    }
    ~WinOrientationListener() { Stop(); }

    /// Listens once (later calls keep the first listener) and answers whether the screen
    /// is upright now.
    bool Follow(const platform::Scene* scene, std::function<void(bool)> onTurn);

    /// Stops listening, unless the handler is already gone; only the handler listened to
    /// is touched, never a later one.
    void Stop();

private:
    int subscription_ = 0;
    const void* followed_ = nullptr; // the orientation handler listened to
};

} // namespace UserWindow
