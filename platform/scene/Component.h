#pragma once
// Behaviour attached to a scene node. The scene calls Start once before the
// first update (after the code that created the component has returned),
// Update every frame, FixedUpdate at the fixed rate and OnDestroy when the node
// is removed. A component lives and dies with its node.

#include "platform/Routine.h"
#include "platform/scene/NodeRef.h"
#include "platform/scene/Vec2.h"

#include <memory>

namespace platform {

class Node;
class Scene;
struct RectI;
class CloneMap;
class DrawContext;

/// Base class of everything attached to a node.
class Component {
public:
    Component() = default;
    virtual ~Component() = default;
    /// Copies the settings of a component; the copy belongs to no node yet.
    Component(const Component& other) : enabled_(other.enabled_) {}
    Component& operator=(const Component&) = delete;

    /// The node this component is attached to.
    Node& GetNode() const { return *node_; }
    /// The scene of the node, or null while the node is detached.
    Scene* GetScene() const;
    /// A disabled component gets no Update or FixedUpdate (and no events when it handles them).
    bool Enabled() const { return enabled_; }
    /// Turns Update, FixedUpdate and event handling on or off.
    void SetEnabled(bool enabled);
    /// Enabled, on a node that is active in the hierarchy and not destroyed.
    bool IsActiveAndEnabled() const;
    /// True once Start has run.
    bool Started() const { return started_; }

    /// Runs a routine owned by this component's node: it stops when the node is
    /// destroyed. The first step runs at once. Raises std::logic_error outside a scene.
    RoutineHandle StartRoutine(Routine routine);
    /// Stops one routine.
    void StopRoutine(RoutineHandle handle);
    /// Stops every routine this component started (not those of other components).
    void StopAllRoutines();

    // ---- hooks the scene calls --------------------------------------------
    /// Once, before the first Update, after the creating call has finished.
    virtual void Start() {}
    /// Every frame with the frame time in seconds.
    virtual void Update(double /*dt*/) {}
    /// At the fixed rate (50 per second) with the fixed time step.
    virtual void FixedUpdate(double /*dt*/) {}
    /// Every frame after routines and tweens ran (layout passes).
    virtual void LateUpdate(double /*dt*/) {}
    /// When the node is removed at the safe point after Destroy.
    virtual void OnDestroy() {}
    /// Inside AddComponent, once the node is known: the component's own set-up only.
    virtual void OnAttached() {}
    /// When the screen size changed (pixels).
    virtual void OnScreenResized(Vec2 /*size*/) {}
    /// When the application is hidden or sent to the background (true; the clock stops and the
    /// system may end it there without a word) and when it is shown again (false).
    virtual void OnApplicationPause(bool /*paused*/) {}
    /// When the application is asked to end (the window closed, the system terminating it):
    /// the last moment to write anything, as the process may be gone right after.
    virtual void OnApplicationQuit() {}

    // ---- drawing and hit-testing ------------------------------------------
    /// Draws what this component shows (before the node's children).
    virtual void Draw(DrawContext& /*context*/) const {}
    /// Draws after the node's children (ends a clip, for example).
    virtual void DrawAfterChildren(DrawContext& /*context*/) const {}
    /// True when a pointer inside the node's rect hits this node.
    virtual bool IsHitTarget() const { return false; }
    /// True when children outside the node's rect can be neither seen nor hit.
    virtual bool ClipsChildren() const { return false; }

    // ---- cloning ------------------------------------------------------------
    /// A copy of this component for a cloned node.
    virtual std::unique_ptr<Component> Clone() const = 0;
    /// After a subtree was cloned: repoint references into the copied subtree.
    virtual void OnCloned(const CloneMap& /*map*/) {}

protected:
    /// Tells the scene something visible changed.
    void MarkDirty() const;
    /// Tells the scene what changed lies inside this rectangle of the screen (pixels, y
    /// down): a frame may redraw just that part.
    void MarkDirtyArea(const RectI& area) const;
    /// The node, or null for a copy not yet attached.
    const Node* NodeOrNull() const { return node_; }
    /// Asks for a frame no later than seconds from now: a component that counts time
    /// without changing what is shown says when it next needs its Update (the real-time
    /// loop sleeps while nothing moves).
    void WakeWithin(double seconds) const;

private:
    friend class Node;
    friend class Scene;
    Node* node_ = nullptr;
    bool enabled_ = true;
    bool started_ = false;
    bool destroyedHookRun_ = false;
};

/// Base that gives a component a copying Clone: derive as `class X : public ComponentOf<X>`.
template <typename Derived, typename Base = Component> class ComponentOf : public Base {
public:
    using Base::Base;
    /// A copy made with Derived's copy constructor.
    std::unique_ptr<Component> Clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

} // namespace platform
