#pragma once
// How the device is held and how the screen is turned, with the platform's
// usual numbering (the screen uses the same numbers 1..4).

namespace platform {

/// A device or screen orientation.
enum class DeviceOrientation {
    Unknown = 0,
    Portrait = 1,
    PortraitUpsideDown = 2,
    LandscapeLeft = 3,
    LandscapeRight = 4,
    FaceUp = 5,
    FaceDown = 6,
};

/// True for the two upright orientations.
constexpr bool IsUpright(DeviceOrientation o) {
    return o == DeviceOrientation::Portrait || o == DeviceOrientation::PortraitUpsideDown;
}

/// True for the two lying orientations.
constexpr bool IsLying(DeviceOrientation o) {
    return o == DeviceOrientation::LandscapeLeft || o == DeviceOrientation::LandscapeRight;
}

/// The orientation a screen of this shape shows: upright when it is at least as tall as wide.
constexpr DeviceOrientation OrientationOfShape(int width, int height) {
    return height >= width ? DeviceOrientation::Portrait : DeviceOrientation::LandscapeLeft;
}

} // namespace platform
