#pragma once
// The e2e harness of the game: a Scene of the device's screen size run by a
// HarnessHost, with input aimed at named nodes and queries of the node tree.
// A node is named by its path below the root ("Canvas/HUD/Undo") or, when no
// such path exists, by its own name (the first node of that name, depth first).

#include "platform/harness/HarnessHost.h"
#include "platform/world/Scene.h"

#include <optional>
#include <stdexcept>
#include <string_view>

namespace platform {

/// Raised when a harness call names a node the scene does not have (or cannot show).
class HarnessError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A scene under the headless platform loop.
class SceneHarness {
public:
    /// A harness with an empty scene the size of the profile's screen.
    explicit SceneHarness(const HarnessOptions& options = {});

    /// The scene under test.
    Scene& GetScene() { return scene_; }
    /// The platform loop around it (stepping, raw input, screenshots, device).
    HarnessHost& Host() { return host_; }

    /// Steps n frames.
    void StepFrames(int n = 1) { host_.StepFrames(n); }
    /// Steps at least this many virtual seconds.
    void StepSeconds(double seconds) { host_.StepSeconds(seconds); }

    /// The live node of this path or name, or null (destroyed nodes are not found).
    Node* Find(std::string_view nameOrPath) const;
    /// Like Find, but raises HarnessError naming what was missing.
    Node& Get(std::string_view nameOrPath) const;
    /// True when the node exists and it and its ancestors are active.
    bool IsShown(std::string_view nameOrPath) const;
    /// The centre of the node's rectangle in screen pixels (y down).
    Vec2 ScreenCentre(std::string_view nameOrPath) const;
    /// The topmost hit-testable node at a screen pixel (y down), or null.
    Node* NodeAt(float x, float y) const;

    /// Taps the centre of a node; raises HarnessError when it is missing or hidden.
    void TapNode(std::string_view nameOrPath, int pointer = 0);
    /// Drags from the centre of one node to a screen pixel.
    void DragNode(std::string_view nameOrPath, float toX, float toY, int frames = 10);
    /// Drags from the centre of one node to the centre of another.
    void DragNodeTo(std::string_view from, std::string_view to, int frames = 10);

    /// Taps a screen pixel.
    void Tap(float x, float y, int pointer = 0) { host_.Tap(x, y, pointer); }
    /// A key press, delivered on the next frame.
    void PressKey(Key key) { host_.PressKey(key); }
    /// Draws the scene now and writes it as a PNG.
    bool Screenshot(const std::filesystem::path& file) { return host_.Screenshot(file); }

private:
    Vec2 ShownCentre(std::string_view nameOrPath) const;

    Scene scene_;
    HarnessHost host_;
};

} // namespace platform
