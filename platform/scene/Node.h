#pragma once
// A scene node: a name, a parent and ordered children (sibling order is draw
// order, last on top), an active flag, a rect transform with rotation and
// scale, and the components attached to it. A node owns its children and its
// components; destroying a node inside a scene takes effect at the scene's
// next safe point, but the node counts as destroyed at once.
//
// Index: hierarchy, activity, rect and transform, components, lookup, cloning.

#include "platform/scene/NodeHost.h"
#include "platform/scene/NodeRef.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Vec2.h"

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace platform {

class Component;
class Scene;
class CloneMap;

/// One node of the scene tree.
class Node {
public:
    /// A detached node (no parent, no scene) with the given name.
    explicit Node(std::string name = "Node");
    /// Frees the subtree; components that have not yet heard OnDestroy hear it first.
    ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    // ---- hierarchy --------------------------------------------------------
    /// The node's name.
    const std::string& Name() const { return name_; }
    /// Renames the node.
    void SetName(std::string name) { name_ = std::move(name); }
    /// The parent node, or null for a root.
    Node* Parent() const { return parent_; }
    /// Number of children.
    std::size_t ChildCount() const { return children_.size(); }
    /// The child at a sibling index (0 is drawn first).
    Node* Child(std::size_t index) const { return children_.at(index).get(); }
    /// Makes a new child, last among its siblings, with default rect values.
    Node* CreateChild(std::string name);
    /// Takes over a detached node as the last child; its local values are kept.
    Node* AddChild(std::unique_ptr<Node> child);
    /// Moves this node under another parent (as its last child). With keepWorld the
    /// local position, rotation and scale are recomputed so the world transform stays.
    /// Raises std::logic_error for a root node or when the parent lies inside this node.
    void SetParent(Node& parent, bool keepWorld = true);
    /// Removes this node from its parent and hands it over (it leaves the scene).
    std::unique_ptr<Node> Detach();
    /// Position among the siblings (0 for a root).
    std::size_t SiblingIndex() const;
    /// Moves the node to a sibling index (clamped to the last one).
    void SetSiblingIndex(std::size_t index);
    /// Makes the node its parent's last child: drawn on top, hit first.
    void SetAsLastSibling();
    /// Makes the node its parent's first child: drawn below its siblings.
    void SetAsFirstSibling();
    /// True when this node is other or lies below it.
    bool IsInside(const Node& other) const;
    /// The scene this node belongs to, or null while detached.
    Scene* GetScene() const { return host_ ? host_->GetScene() : nullptr; }

    // ---- activity and lifetime ---------------------------------------------
    /// The node's own active flag.
    bool ActiveSelf() const { return active_; }
    /// True when this node and every ancestor are active (drawn, hit and updated).
    bool ActiveInHierarchy() const;
    /// Shows or hides this node and its subtree.
    void SetActive(bool active);
    /// Destroys the node and its subtree: at once it is no longer found, hit,
    /// updated or stepped; it is removed at the scene's next safe point.
    void Destroy();
    /// True once Destroy was called on this node or an ancestor.
    bool IsDestroyed() const { return destroyed_; }
    /// A weak handle to this node.
    NodeRef Ref() const { return NodeRef(life_); }

    // ---- rect and transform -------------------------------------------------
    /// The rect values (anchors, pivot, anchored position, size delta).
    const RectTransform& Rect() const { return rect_; }
    /// Replaces all rect values at once.
    void SetRect(const RectTransform& rect);
    /// Sets both anchors.
    void SetAnchors(Vec2 min, Vec2 max);
    /// Sets the pivot; the anchored position is kept, so the rect is the one SetRect
    /// would give for the same values, whatever order they are set in.
    void SetPivot(Vec2 pivot);
    /// Sets the pivot's offset from the anchor reference point.
    void SetAnchoredPosition(Vec2 position);
    /// Sets the size beyond the anchors' span.
    void SetSizeDelta(Vec2 sizeDelta);
    /// Sets the size delta so that the rect has this size.
    void SetSize(Vec2 size);
    /// The rect's lower-left corner relative to the lower-left anchor.
    Vec2 OffsetMin() const;
    /// The rect's upper-right corner relative to the upper-right anchor.
    Vec2 OffsetMax() const;
    /// Moves the lower-left corner relative to its anchor (the other corner stays).
    void SetOffsetMin(Vec2 offset);
    /// Moves the upper-right corner relative to its anchor (the other corner stays).
    void SetOffsetMax(Vec2 offset);
    /// The rect's size in local units.
    Vec2 Size() const;
    /// The rect in local space (the origin is the pivot).
    LocalRect GetLocalRect() const;

    /// The pivot's position in the parent's local space.
    Vec2 LocalPosition() const;
    /// Moves the pivot to a position in the parent's local space.
    void SetLocalPosition(Vec2 position);
    /// Depth value kept with the position (not used for draw order).
    float LocalZ() const { return z_; }
    /// Sets the depth value.
    void SetLocalZ(float z) { z_ = z; }
    /// Rotation about the pivot, degrees counter-clockwise.
    float LocalRotation() const { return rotation_; }
    /// Sets the rotation about the pivot.
    void SetLocalRotation(float degrees);
    /// Scale about the pivot.
    Vec2 LocalScale() const { return scale_; }
    /// Sets the scale about the pivot.
    void SetLocalScale(Vec2 scale);

    /// Local space to the parent's local space.
    Affine2 LocalToParent() const;
    /// The same for a parent rect of known size and pivot (the tree walks pass them down).
    Affine2 LocalToParentIn(Vec2 parentSize, Vec2 parentPivot) const;
    /// Local space to world space (screen pixels, y up).
    Affine2 LocalToWorld() const;
    /// World space to local space.
    Affine2 WorldToLocal() const { return LocalToWorld().Inverse(); }
    /// The pivot's world position.
    Vec2 WorldPosition() const { return LocalToWorld().Translation(); }
    /// Moves the pivot to a world position.
    void SetWorldPosition(Vec2 position);
    /// World rotation, degrees counter-clockwise.
    float WorldRotation() const { return LocalToWorld().RotationDegrees(); }
    /// World scale along the node's axes.
    Vec2 WorldScale() const { return LocalToWorld().ScaleXY(); }
    /// A local point in world space.
    Vec2 TransformPoint(Vec2 local) const { return LocalToWorld().Apply(local); }
    /// A world point in local space.
    Vec2 InverseTransformPoint(Vec2 world) const { return WorldToLocal().Apply(world); }

    // ---- components ---------------------------------------------------------
    /// Attaches a new component of type T built from the arguments.
    template <typename T, typename... Args> T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = owned.get();
        Attach(std::move(owned));
        return raw;
    }
    /// The first component of type T on this node, or null.
    template <typename T> T* GetComponent() const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()))
                return t;
        return nullptr;
    }
    /// Every component of type T on this node.
    template <typename T> std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()))
                out.push_back(t);
        return out;
    }
    /// The nearest component of type T on this node or an ancestor, or null.
    template <typename T> T* GetComponentInParent() const {
        for (const Node* n = this; n; n = n->parent_)
            if (auto* t = n->GetComponent<T>())
                return t;
        return nullptr;
    }
    /// Every component of type T on this node and below, depth first in sibling
    /// order; inactive nodes are skipped unless includeInactive is set.
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    /// Number of components on this node.
    std::size_t ComponentCount() const { return components_.size(); }
    /// The component at an index.
    Component* ComponentAt(std::size_t index) const { return components_.at(index).get(); }

    // ---- lookup ---------------------------------------------------------------
    /// The direct child with this name, or null.
    Node* FindChild(std::string_view name) const;
    /// A node by a path of child names separated by '/' ("Panel/Buttons/Play"), or null.
    Node* Find(std::string_view path) const;
    /// The first node of this name below this one (depth first, sibling order), or null.
    Node* FindDescendant(std::string_view name) const;
    /// The names from the root down to this node, joined by '/'.
    std::string Path() const;

    // ---- cloning ----------------------------------------------------------------
    /// A detached deep copy of this subtree with copies of its components; the
    /// copies' references inside the subtree point at the copied nodes.
    std::unique_ptr<Node> Clone() const;

private:
    friend class Component;
    friend class Scene;
    void Attach(std::unique_ptr<Component> component);
    void Touch() const;
    // Touch, and the scene's list of components to step is stale.
    void TouchTree() const;
    void EnterScene(NodeHost* host);
    void LeaveScene();
    void MarkDestroyed();
    void RunDestroyHooks();
    Vec2 ParentSize() const;
    Vec2 ParentPivot() const;
    std::unique_ptr<Node> CloneInto(CloneMap& map) const;
    template <typename T> void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (destroyed_ || (!includeInactive && !active_))
            return;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()))
                out.push_back(t);
        for (const auto& child : children_)
            child->CollectInChildren<T>(out, includeInactive);
    }

    std::string name_;
    Node* parent_ = nullptr;
    NodeHost* host_ = nullptr; // the scene the node is in
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    RectTransform rect_;
    float z_ = 0;
    float rotation_ = 0;
    Vec2 scale_{1, 1};
    bool active_ = true;
    bool destroyed_ = false;
    NodeHost* destroyQueuedIn_ = nullptr; // the scene whose safe point will remove this node
    std::shared_ptr<NodeLife> life_;
};

} // namespace platform
