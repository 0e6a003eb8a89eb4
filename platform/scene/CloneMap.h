#pragma once
// Pairs of original and copied nodes and components made while cloning a
// subtree; a cloned component uses it to repoint its references.

#include "platform/scene/Component.h"
#include "platform/scene/Node.h"
#include "platform/scene/NodeRef.h"

#include <unordered_map>

namespace platform {

/// Original → copy of every node and component of a cloned subtree.
class CloneMap {
public:
    /// Records a copied node.
    void Add(const Node* original, Node* copy) { nodes_[original] = copy; }
    /// Records a copied component.
    void Add(const Component* original, Component* copy) { components_[original] = copy; }

    /// The copy of a node inside the subtree, or the node itself when it lies outside.
    Node* Map(Node* original) const {
        auto it = nodes_.find(original);
        return it == nodes_.end() ? original : it->second;
    }
    /// The copy of a component inside the subtree, or the component itself outside.
    template <typename T> T* Map(T* original) const {
        if (!original)
            return nullptr;
        auto it = components_.find(static_cast<const Component*>(original));
        return it == components_.end() ? original : dynamic_cast<T*>(it->second);
    }
    /// A node handle repointed into the copy.
    NodeRef Map(const NodeRef& original) const {
        Node* n = original.Get();
        Node* m = n ? Map(n) : nullptr;
        return m ? m->Ref() : original;
    }
    /// A component handle repointed into the copy.
    template <typename T> ComponentRef<T> Map(const ComponentRef<T>& original) const {
        T* c = Map(original.Get());
        return c ? ComponentRef<T>(c, c->GetNode().Ref()) : original;
    }

private:
    std::unordered_map<const Node*, Node*> nodes_;
    std::unordered_map<const Component*, Component*> components_;
};

} // namespace platform
