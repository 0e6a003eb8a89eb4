#pragma once
// The one process-wide decision of how the screen is turned: it follows the
// sensor (or the forced orientation setting), waits a quiet second after each
// change, and tells every screen whether it is upright.

#include "platform/device/DeviceOrientation.h"

#include <functional>
#include <map>

namespace platform {
class IDevice;
}

namespace storage {
class GameSettings;
}

namespace table {

/// A simple event with add and remove.
template <typename Arg> class OrientationEvent {
public:
    /// Adds a listener; answers its id for Remove.
    int Add(std::function<void(Arg)> fn) {
        listeners_[++next_] = std::move(fn);
        return next_;
    }
    /// Removes a listener.
    void Remove(int id) { listeners_.erase(id); }
    /// Calls every listener.
    void Raise(Arg value) {
        auto copy = listeners_;
        for (auto& [id, fn] : copy)
            if (listeners_.count(id))
                fn(value);
    }

private:
    std::map<int, std::function<void(Arg)>> listeners_;
    int next_ = 0;
};

/// The orientation in force and its change events.
class DeviceOrientationHandler {
public:
    static constexpr float DELAY_IN_SECONDS = 1.0f; ///< quiet time after a change
    /// The handler of the process (null when there is none).
    static DeviceOrientationHandler* _instance;
    /// True once the handler was destroyed (listeners then skip unsubscribing).
    static bool destroyed;

    /// A handler over the device and the orientation setting; registers itself.
    DeviceOrientationHandler(platform::IDevice& device, const storage::GameSettings& settings);
    ~DeviceOrientationHandler();
    DeviceOrientationHandler(const DeviceOrientationHandler&) = delete;
    DeviceOrientationHandler& operator=(const DeviceOrientationHandler&) = delete;

    platform::DeviceOrientation prevOrientation = platform::DeviceOrientation::Portrait; ///< last
    platform::DeviceOrientation currentOrientation = platform::DeviceOrientation::Portrait; ///< now
    float localTimer = 0;   ///< time since the last application
    bool isVertical = true; ///< the screen is upright

    OrientationEvent<platform::DeviceOrientation> OnDeviceOrientationChanged; ///< every change
    OrientationEvent<platform::DeviceOrientation> OnScreenOrientationChanged; ///< same value
    OrientationEvent<bool> OnVerticalOrientationChanged; ///< upright or not (the screens)
    OrientationEvent<bool> OnVerticalOrientationWin;     ///< right after (the result window)
    std::function<void()> requestVideo; ///< asks the adverts to reload their video (may be empty)

    /// The orientation to apply: forced by the setting, else the sensor's.
    platform::DeviceOrientation deviceOrientation() const;
    /// Applies an orientation and raises the events.
    void ApplyOrientation(platform::DeviceOrientation o);
    /// The first application (when the handler starts).
    void Start();
    /// The per-frame check.
    void Update(float dt);

private:
    static bool Allowed(platform::DeviceOrientation o);
    platform::IDevice& device_;
    const storage::GameSettings& settings_;
};

} // namespace table
