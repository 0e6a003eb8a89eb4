/*
 * Aims input at named nodes by turning a name into a screen pixel and passing that to the host.
 * Find resolves names for the other methods. Taps and drags go through ShownCentre, which insists
 * on an active node, while ScreenCentre also answers for a hidden one.
 */
#include "platform/harness/SceneHarness.h"

#include <string>

namespace platform {

namespace {
int ProfileWidth(const HarnessOptions& o) {
    return FindDeviceProfile(o.profile).width;
}
int ProfileHeight(const HarnessOptions& o) {
    return FindDeviceProfile(o.profile).height;
}
} // namespace

// The host is handed scene_, so scene_ must stay declared before host_ in the class.
SceneHarness::SceneHarness(const HarnessOptions& options)
    : scene_(ProfileWidth(options), ProfileHeight(options)), host_(options, scene_) {}

Node* SceneHarness::Find(std::string_view nameOrPath) const {
    Node& root = const_cast<Scene&>(scene_).Root();
    Node* node = root.Find(nameOrPath);
    // A name with a slash is only ever a path; the search by bare name is for single names that
    // match no path.
    if (!node && nameOrPath.find('/') == std::string_view::npos)
        node = root.FindDescendant(nameOrPath);
    return node && !node->IsDestroyed() ? node : nullptr;
}

Node& SceneHarness::Get(std::string_view nameOrPath) const {
    if (Node* node = Find(nameOrPath))
        return *node;
    throw HarnessError("no node \"" + std::string(nameOrPath) + "\" in the scene");
}

bool SceneHarness::IsShown(std::string_view nameOrPath) const {
    const Node* node = Find(nameOrPath);
    return node && node->ActiveInHierarchy();
}

Vec2 SceneHarness::ScreenCentre(std::string_view nameOrPath) const {
    const Node& node = Get(nameOrPath);
    const LocalRect rect = node.GetLocalRect();
    // The middle is taken in the node's own space and then transformed: min (-20, -10) with size
    // (40, 20) gives (0, 0), the node's origin.
    const Vec2 centre = node.TransformPoint(rect.min + rect.size * 0.5f);
    return scene_.WorldToScreen(centre);
}

Node* SceneHarness::NodeAt(float x, float y) const {
    Scene& scene = const_cast<Scene&>(scene_);
    return scene.Events().HitTest(scene.ScreenToWorld(x, y));
}

Vec2 SceneHarness::ShownCentre(std::string_view nameOrPath) const {
    if (!IsShown(nameOrPath))
        throw HarnessError("node \"" + std::string(nameOrPath) + "\" is " +
                           (Find(nameOrPath) ? "hidden" : "not in the scene"));
    return ScreenCentre(nameOrPath);
}

void SceneHarness::TapNode(std::string_view nameOrPath, int pointer) {
    const Vec2 at = ShownCentre(nameOrPath);
    // The host gets a pixel, not the node; NodeAt tells which node is topmost there.
    host_.Tap(at.x, at.y, pointer);
}

void SceneHarness::DragNode(std::string_view nameOrPath, float toX, float toY, int frames) {
    const Vec2 from = ShownCentre(nameOrPath);
    host_.Drag(from.x, from.y, toX, toY, frames);
}

void SceneHarness::DragNodeTo(std::string_view from, std::string_view to, int frames) {
    // Both centres are read before the drag starts, so a missing node raises with no input sent,
    // and a target that moves meanwhile is not followed.
    const Vec2 target = ShownCentre(to);
    DragNode(from, target.x, target.y, frames);
}

} // namespace platform
