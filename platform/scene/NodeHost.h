#pragma once
// What a node tree needs from the scene it lives in: the scene keeps the
// components for their frame calls, removes destroyed nodes at its safe point,
// redraws after a change and runs the components' routines. Nodes and
// components reach their scene only through this, so the node tree does not
// depend on the clock, the tweens and the event routing the scene owns.

#include "platform/Routine.h"
#include "platform/scene/NodeRef.h"

namespace platform {

struct RectI;
class Component;
class Node;
class Scene;

/// The scene as its nodes and components see it.
class NodeHost {
public:
    /// The scene this is.
    Scene* GetScene() const { return scene_; }

protected:
    explicit NodeHost(Scene* scene) : scene_(scene) {}
    ~NodeHost() = default;
    NodeHost(const NodeHost&) = delete;
    NodeHost& operator=(const NodeHost&) = delete;

private:
    friend class Component;
    friend class Node;

    /// True for the scene's root node.
    virtual bool IsRoot(const Node& node) const = 0;
    /// A component entered the scene (with its node or attached to a node in it).
    virtual void Register(Component* c) = 0;
    /// A component left the scene.
    virtual void Unregister(Component* c) = 0;
    /// A node was destroyed: it goes at the next safe point.
    virtual void QueueDestroy(Node* node) = 0;
    /// A queued node was freed by its owner before the safe point.
    virtual void ForgetDestroyed(Node* node) = 0;
    /// Something visible changed.
    virtual void MarkDirty() = 0;
    /// Something changed inside this rectangle of the screen only (pixels, y down).
    virtual void MarkDirtyArea(const RectI& area) = 0;
    /// A node was shown, hidden, moved in the tree or destroyed, or a component was
    /// attached, enabled or disabled: the scene's list of components to step is stale.
    virtual void HierarchyChanged() = 0;
    /// Asks for a frame no later than seconds from now.
    virtual void WakeWithin(double seconds) = 0;
    /// Starts a routine owned by the node, tagged with its starter.
    virtual RoutineHandle StartRoutine(Routine routine, NodeRef owner, const void* tag) = 0;
    /// Stops one routine.
    virtual void StopRoutine(RoutineHandle handle) = 0;
    /// Stops every routine started with this tag.
    virtual void StopTagged(const void* tag) = 0;

    Scene* scene_;
};

} // namespace platform
