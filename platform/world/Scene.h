#pragma once
// The scene: the node tree under a screen-sized root, the event system, the
// clock with its routines and callbacks, the tweens and the screen templates.
// It is what the main loop runs (IFrameClient).
//
// A frame (Step): start new components, fixed-rate steps, component updates
// and frame callbacks, routines, tweens, layout, start components made during
// the frame, then the safe point where destroyed nodes are removed. Every call
// into game code is guarded: an exception is logged and the next call goes on.
//
// World space is screen pixels with y up (origin at the lower-left corner);
// input arrives with y down and is turned over here.
//
// The scene sits above the node tree (platform/scene) and the parts it owns
// (platform/time, anim, events), which all work on nodes; nodes and components
// reach the scene only as their NodeHost.

#include "platform/anim/TweenRunner.h"
#include "platform/events/EventSystem.h"
#include "platform/render/FrameClient.h"
#include "platform/scene/Component.h"
#include "platform/scene/Node.h"
#include "platform/scene/NodeHost.h"
#include "platform/scene/ScreenTemplates.h"
#include "platform/time/Scheduler.h"

#include <functional>
#include <memory>
#include <set>
#include <vector>

namespace platform {

class Component;

/// The whole scene of the running game.
class Scene final : public IFrameClient, private NodeHost {
public:
    /// A scene for a screen of the given size in pixels.
    Scene(int width, int height);
    ~Scene() override;
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    /// The root node: it covers the screen, pivot at the lower-left corner.
    Node& Root() { return *root_; }
    /// The root node, read-only.
    const Node& Root() const { return *root_; }
    /// A node by path below the root ("Canvas/HUD/Menu"), or null.
    Node* Find(std::string_view path) const { return root_->Find(path); }
    /// The screen size in pixels.
    Vec2 ScreenSize() const { return screenSize_; }
    /// Resizes the screen (also done by a WindowResized event).
    void SetScreenSize(int width, int height);
    /// A screen pixel position (y down) in world space.
    Vec2 ScreenToWorld(float x, float y) const { return {x, screenSize_.y - y}; }
    /// A world position as a screen pixel position (y down).
    Vec2 WorldToScreen(Vec2 world) const { return {world.x, screenSize_.y - world.y}; }

    /// Pointer and keyboard routing.
    EventSystem& Events() { return events_; }
    /// Pointer and keyboard routing, read-only (hit-tests).
    const EventSystem& Events() const { return events_; }
    /// The scene clock, routines and callbacks.
    Scheduler& Time() { return scheduler_; }
    /// Running tweens.
    TweenRunner& Tweens() { return tweens_; }
    /// Screen templates by name.
    ScreenTemplates& Templates() { return templates_; }

    /// True when the key was pressed since the previous frame (cleared after Step).
    bool WasKeyPressed(Key key) const;

    // ---- IFrameClient ---------------------------------------------------------
    /// Routes one input event; destroyed nodes are removed right after it.
    void HandleInput(const InputEvent& event) override;
    /// Runs one frame of dt seconds.
    void Step(double dt) override;
    /// True when something visible changed since the last Draw.
    bool NeedsRedraw() const override { return dirty_ || areaDirty_; }
    /// True while a field takes typed text (the backend then asks for the on-screen keyboard).
    bool WantsTextInput() const override { return events_.WantsTextInput(); }
    /// Draws every active node in sibling order.
    void Draw(IRenderer& renderer) override;
    /// True when only a part of the screen changed (a text's characters, say): its area.
    bool RedrawArea(RectI& area) const override;
    /// Draws every active node, clipped by the renderer to area.
    void DrawArea(IRenderer& renderer, const RectI& area) override;
    /// 0 while anything moves or changed in the last frame; else the time until the next
    /// routine wait ends or a frame asked for with WakeWithin is due.
    double NextDueIn() const override;

    /// Notes that the next frame must be drawn.
    void MarkDirty() override { dirty_ = true; }
    /// Notes that the next frame must redraw this part of the screen (pixels, y down).
    void MarkDirtyArea(const RectI& area) override;
    /// The components of shown nodes the next frame steps, in registration order
    /// (components of hidden nodes are not visited at all).
    std::size_t SteppedComponentCount();
    /// Runs fn, logging (not passing on) any exception; what names the call in the log.
    void Guard(const char* what, const std::function<void()>& fn);
    /// Starts components waiting for their Start, then removes destroyed nodes.
    void SafePoint();

private:
    // ---- NodeHost ----------------------------------------------------------------
    bool IsRoot(const Node& node) const override { return &node == root_.get(); }
    void Register(Component* c) override;
    void Unregister(Component* c) override;
    void QueueDestroy(Node* node) override;
    void ForgetDestroyed(Node* node) override;
    RoutineHandle StartRoutine(Routine routine, NodeRef owner, const void* tag) override {
        return scheduler_.Start(std::move(routine), std::move(owner), tag);
    }
    void StopRoutine(RoutineHandle handle) override { scheduler_.Stop(handle); }
    void StopTagged(const void* tag) override { scheduler_.StopTagged(tag); }
    void HierarchyChanged() override { ++hierarchyGeneration_; }
    void WakeWithin(double seconds) override { scheduler_.WakeWithin(seconds); }

    void StartPending();
    void RemoveDestroyed();
    void DrawTree(IRenderer& renderer, const RectI* area);
    void DrawNode(Node& node, class DrawContext& context, const Affine2& parentWorld,
                  Vec2 parentSize, Vec2 parentPivot);
    enum class Pass { Fixed, Frame, Late };
    void RunUpdates(Pass pass, double dt);
    void RefreshStepped();
    void NotifyPause(bool paused);
    void NotifyQuit();

    std::unique_ptr<Node> root_;
    Vec2 screenSize_;
    Scheduler scheduler_;
    TweenRunner tweens_;
    ScreenTemplates templates_;
    EventSystem events_;
    std::vector<Component*> components_; // live components, in registration order
    std::vector<Component*> pendingStart_;
    std::vector<Component*> scratch_;
    // The started, enabled components of shown nodes with their places in components_,
    // rebuilt when the tree or the registry changed (hierarchyGeneration_).
    std::vector<Component*> stepped_;
    std::vector<std::size_t> steppedAt_;
    std::uint64_t hierarchyGeneration_ = 1, steppedGeneration_ = 0;
    std::uint64_t pendingGeneration_ = 0; // the tree as StartPending last saw it
    std::vector<Component*> startBatch_;
    std::vector<Node*> destroyQueue_;
    std::set<Key> keysThisFrame_;
    bool dirty_ = true;      // the whole screen must be drawn
    bool areaDirty_ = false; // dirtyArea_ must be drawn
    RectI dirtyArea_{};
    bool busy_ = true; // the last frame changed something or a tween runs
    bool updating_ = false;
};

} // namespace platform
