#pragma once
// Weak handles to scene nodes and components: they answer null once the node
// is destroyed, so flights, tweens and routines can tell their target is gone.

#include <memory>

namespace platform {

class Node;

/// The shared record a node clears when it is destroyed.
struct NodeLife {
    Node* node = nullptr;
};

/// A weak handle to a node; Get() is null once the node is destroyed.
class NodeRef {
public:
    NodeRef() = default;
    /// A handle to the node that owns this life record.
    explicit NodeRef(const std::shared_ptr<NodeLife>& life) : life_(life) {}
    /// The node, or null when it is destroyed (or the handle is empty).
    Node* Get() const {
        auto life = life_.lock();
        return life ? life->node : nullptr;
    }
    /// True while the node lives.
    explicit operator bool() const { return Get() != nullptr; }
    Node* operator->() const { return Get(); }

private:
    std::weak_ptr<NodeLife> life_;
};

/// A weak handle to a component: null once the component's node is destroyed.
template <typename T> class ComponentRef {
public:
    ComponentRef() = default;
    /// A handle to a component living on the given node.
    ComponentRef(T* component, NodeRef node) : component_(component), node_(std::move(node)) {}
    /// The component, or null when its node is destroyed.
    T* Get() const { return node_.Get() ? component_ : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return Get(); }

private:
    T* component_ = nullptr;
    NodeRef node_;
};

} // namespace platform
