#pragma once
// The splash screen's nodes: the logo on the game's green over the whole screen.

#include <functional>

namespace platform {
class Node;
class Scene;
} // namespace platform

namespace game::flow {

class SplashScreen;

/// Builds the splash node (named "Splash") under the scene root and answers its behaviour.
SplashScreen* BuildSplash(platform::Scene& scene);

} // namespace game::flow
