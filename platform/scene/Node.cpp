// Index
//   1. construction and destruction
//   2. hierarchy: children, parent, sibling order
//   3. activity and lifetime: active, destroy, entering the scene
//   4. rect and transform: anchors, size, local and world matrices
//   5. components: attaching one
//   6. lookup: children by name and path
//   7. cloning a subtree

#include "platform/scene/Node.h"

#include "platform/Log.h"

#include "platform/scene/CloneMap.h"
#include "platform/scene/Component.h"

#include <algorithm>
#include <stdexcept>

namespace platform {

// ---- 1. construction and destruction --------------------------------------------------------

Node::Node(std::string name)
    : name_(std::move(name)), life_(std::make_shared<NodeLife>(NodeLife{this})) {}

Node::~Node() {
    // Handles from Ref share this record and can outlive the node, so it is emptied first: they no
    // longer lead here while the hooks below run.
    life_->node = nullptr;
    // A destroyed node freed by its owner before the safe point leaves the queue.
    if (destroyQueuedIn_)
        destroyQueuedIn_->ForgetDestroyed(this);
    // A subtree dropped by its owner without Destroy still tells its components, once
    // (class-wide instance fields are cleared there), while the tree is whole.
    RunDestroyHooks();
    // Children go first, then this node's components.
    children_.clear();
    components_.clear();
}

// ---- 2. hierarchy -------------------------------------------------------------

Node* Node::CreateChild(std::string name) {
    return AddChild(std::make_unique<Node>(std::move(name)));
}

Node* Node::AddChild(std::unique_ptr<Node> child) {
    if (!child)
        throw std::logic_error("AddChild: no node given");
    if (child->parent_)
        throw std::logic_error("AddChild: the node already has a parent");
    Node* raw = child.get();
    raw->parent_ = this;
    children_.push_back(std::move(child));
    // Registers the components of the whole subtree. Under a detached parent this waits until an
    // ancestor is added to a scene, since EnterScene walks down through the children.
    if (host_)
        raw->EnterScene(host_);
    TouchTree();
    return raw;
}

// The walk starts at the node itself, so a node counts as inside itself; SetParent relies on this
// to refuse a node as its own parent.
bool Node::IsInside(const Node& other) const {
    for (const Node* n = this; n; n = n->parent_)
        if (n == &other)
            return true;
    return false;
}

void Node::SetParent(Node& parent, bool keepWorld) {
    if (!parent_)
        throw std::logic_error("SetParent: a root node is owned by its creator; use AddChild");
    if (parent.IsInside(*this))
        throw std::logic_error("SetParent: the new parent lies inside the node");
    // Read before any link changes, because LocalToWorld follows parent_.
    const Affine2 world = LocalToWorld();
    auto& siblings = parent_->children_;
    auto it = std::find_if(siblings.begin(), siblings.end(),
                           [this](const std::unique_ptr<Node>& c) { return c.get() == this; });
    // Ownership moves out of the slot before the erase; erasing a slot that still held the node
    // would delete it in the middle of this call. Naming the current parent again just moves the
    // node to the end of the list.
    std::unique_ptr<Node> self = std::move(*it);
    siblings.erase(it);
    NodeHost* oldHost = host_;
    parent_ = &parent;
    parent.children_.push_back(std::move(self));
    // A move within one scene keeps the components registered; they are unregistered and
    // registered again only when the host differs.
    if (parent.host_ != oldHost) {
        if (oldHost)
            LeaveScene();
        if (parent.host_)
            EnterScene(parent.host_);
    }
    if (keepWorld) {
        // local = parentWorld⁻¹ × world, split into translation, rotation and scale.
        const Affine2 local = parent.LocalToWorld().Inverse() * world;
        rotation_ = local.RotationDegrees();
        scale_ = local.ScaleXY();
        // Runs after parent_ was switched, because it subtracts the anchor reference point taken
        // from the new parent's size and pivot. With an unrotated, unscaled parent at world x 100
        // and the node at world x 130, the local x passed here is 30. The size delta is left
        // alone, so a stretched rect takes its size from the new parent.
        SetLocalPosition(local.Translation());
    }
    TouchTree();
}

std::unique_ptr<Node> Node::Detach() {
    if (!parent_)
        throw std::logic_error("Detach: the node has no parent");
    auto& siblings = parent_->children_;
    auto it = std::find_if(siblings.begin(), siblings.end(),
                           [this](const std::unique_ptr<Node>& c) { return c.get() == this; });
    std::unique_ptr<Node> self = std::move(*it);
    siblings.erase(it);
    // Comes before LeaveScene, which clears host_; after that the scene would no longer be told.
    TouchTree();
    parent_ = nullptr;
    if (host_)
        LeaveScene();
    return self;
}

std::size_t Node::SiblingIndex() const {
    if (!parent_)
        return 0;
    const auto& s = parent_->children_;
    for (std::size_t i = 0; i < s.size(); ++i)
        if (s[i].get() == this)
            return i;
    return 0;
}

void Node::SetSiblingIndex(std::size_t index) {
    if (!parent_)
        return;
    auto& s = parent_->children_;
    const std::size_t from = SiblingIndex();
    // The node is in this list itself, so the size is at least 1 and the subtraction cannot wrap.
    // With three children, index 9 becomes 2.
    index = std::min(index, s.size() - 1);
    if (from == index)
        return;
    std::unique_ptr<Node> self = std::move(s[from]);
    s.erase(s.begin() + static_cast<std::ptrdiff_t>(from));
    // The index counts positions after the removal: moving A to 2 in A B C D leaves B C D, then
    // gives B C A D.
    s.insert(s.begin() + static_cast<std::ptrdiff_t>(index), std::move(self));
    Touch();
}

void Node::SetAsLastSibling() {
    if (parent_)
        SetSiblingIndex(parent_->children_.size() - 1);
}

void Node::SetAsFirstSibling() {
    SetSiblingIndex(0);
}

// ---- 3. activity and lifetime ---------------------------------------------------

bool Node::ActiveInHierarchy() const {
    for (const Node* n = this; n; n = n->parent_)
        if (!n->active_ || n->destroyed_)
            return false;
    return true;
}

void Node::SetActive(bool active) {
    if (active_ == active)
        return;
    active_ = active;
    TouchTree();
}

// Flags the whole subtree and empties its weak handles at once, while the objects themselves stay
// allocated.
void Node::MarkDestroyed() {
    destroyed_ = true;
    life_->node = nullptr;
    for (auto& c : children_)
        c->MarkDestroyed();
}

void Node::RunDestroyHooks() {
    for (auto& c : components_) {
        if (c->destroyedHookRun_)
            continue;
        // Set before the call, so a hook that throws is not run again when the destructor comes by
        // after Destroy.
        c->destroyedHookRun_ = true;
        // Exceptions stop here so that the remaining components still get their call, and because
        // the destructor also runs this: one escaping from there would end the program.
        try {
            c->OnDestroy();
        } catch (const std::exception& e) {
            LogError("scene", "OnDestroy: {}", e.what());
        } catch (...) {
            LogError("scene", "OnDestroy: unknown exception");
        }
    }
    // Children hear it after their parent. Going by index and rereading the size keeps the loop
    // valid if a hook adds a child to this node.
    for (std::size_t i = 0; i < children_.size(); ++i)
        children_[i]->RunDestroyHooks();
}

void Node::Destroy() {
    if (destroyed_)
        return;
    // Checked before anything is marked, so a refused call leaves the root unchanged.
    if (host_ && host_->IsRoot(*this))
        throw std::logic_error("Destroy: the scene root cannot be destroyed");
    MarkDestroyed();
    TouchTree();
    if (host_) {
        // Nothing is detached here: the node keeps its place in the parent's list, and the name
        // lookups skip it by its destroyed flag.
        host_->QueueDestroy(this);
        return;
    }
    // Outside a scene there is no frame to wait for.
    RunDestroyHooks();
    // Dropping the returned pointer deletes this node, so no member may be used after it.
    if (parent_)
        Detach().reset();
    // A detached root stays with its owner, marked destroyed.
}

void Node::EnterScene(NodeHost* host) {
    host_ = host;
    for (auto& c : components_)
        host->Register(c.get());
    for (auto& child : children_)
        child->EnterScene(host);
}

void Node::LeaveScene() {
    for (auto& c : components_)
        host_->Unregister(c.get());
    for (auto& child : children_)
        child->LeaveScene();
    // Cleared last, since the Unregister calls above go through it.
    host_ = nullptr;
}

void Node::Touch() const {
    if (host_)
        host_->MarkDirty();
}

void Node::TouchTree() const {
    if (host_) {
        host_->MarkDirty();
        host_->HierarchyChanged();
    }
}

// ---- 4. rect and transform --------------------------------------------------------

// Every setter below marks the scene for redrawing only when a value really changes:
// code that sets the same position every frame keeps an idle table idle.

void Node::SetRect(const RectTransform& rect) {
    if (rect_ == rect)
        return;
    rect_ = rect;
    Touch();
}

void Node::SetAnchors(Vec2 min, Vec2 max) {
    if (rect_.anchorMin == min && rect_.anchorMax == max)
        return;
    rect_.anchorMin = min;
    rect_.anchorMax = max;
    Touch();
}

void Node::SetPivot(Vec2 pivot) {
    if (rect_.pivot == pivot)
        return;
    rect_.pivot = pivot;
    Touch();
}

void Node::SetAnchoredPosition(Vec2 position) {
    if (rect_.anchoredPosition == position)
        return;
    rect_.anchoredPosition = position;
    Touch();
}

void Node::SetSizeDelta(Vec2 sizeDelta) {
    if (rect_.sizeDelta == sizeDelta)
        return;
    rect_.sizeDelta = sizeDelta;
    Touch();
}

void Node::SetSize(Vec2 size) {
    // The span is what the anchors already give. In a parent 200 wide with anchors at 0.25 and
    // 0.75 it is 100, so a width of 150 needs a size delta of 50. This holds for the parent's
    // present size; if the parent is resized later, a stretched rect changes with it.
    const Vec2 span = ParentSize().Scaled(rect_.anchorMax - rect_.anchorMin);
    SetSizeDelta(size - span);
}

// With position 10, size delta 40 and pivot 0.5 on one axis, the lower offset is 10 - 20 = -10 and
// the upper one 10 + 20 = 30.
Vec2 Node::OffsetMin() const {
    return rect_.anchoredPosition - rect_.sizeDelta.Scaled(rect_.pivot);
}

Vec2 Node::OffsetMax() const {
    return rect_.anchoredPosition + rect_.sizeDelta.Scaled(Vec2{1, 1} - rect_.pivot);
}

void Node::SetOffsetMin(Vec2 offset) {
    const Vec2 change = offset - OffsetMin();
    rect_.sizeDelta -= change;
    // The pivot shifts by the share of the change that keeps the upper corner still. From position
    // 10, delta 40, pivot 0.5, moving the lower offset from -10 to 0 gives delta 30 and position
    // 15, and the upper offset is still 15 + 15 = 30.
    rect_.anchoredPosition += change.Scaled(Vec2{1, 1} - rect_.pivot);
    Touch();
}

void Node::SetOffsetMax(Vec2 offset) {
    const Vec2 change = offset - OffsetMax();
    rect_.sizeDelta += change;
    // The mirror case: from the same start, moving the upper offset from 30 to 50 gives delta 60
    // and position 20, and the lower offset stays 20 - 30 = -10.
    rect_.anchoredPosition += change.Scaled(rect_.pivot);
    Touch();
}

Vec2 Node::ParentSize() const {
    // A root counts as lying in a parent of zero size, so its anchors add nothing to its own size.
    return parent_ ? parent_->Size() : Vec2{};
}

Vec2 Node::ParentPivot() const {
    return parent_ ? parent_->rect_.pivot : Vec2{};
}

// Nothing is cached: each call asks the parent for its size, and so on up to the root.
Vec2 Node::Size() const {
    return rect_.SizeIn(ParentSize());
}

LocalRect Node::GetLocalRect() const {
    const Vec2 size = Size();
    // The lower-left corner lies at minus pivot times size: a 100 by 40 rect with pivot 0.5, 0.5
    // starts at -50, -20.
    return {-rect_.pivot.Scaled(size), size};
}

Vec2 Node::LocalPosition() const {
    return rect_.AnchorReferenceIn(ParentSize(), ParentPivot()) + rect_.anchoredPosition;
}

void Node::SetLocalPosition(Vec2 position) {
    SetAnchoredPosition(position - rect_.AnchorReferenceIn(ParentSize(), ParentPivot()));
}

void Node::SetLocalRotation(float degrees) {
    if (rotation_ == degrees)
        return;
    rotation_ = degrees;
    Touch();
}

void Node::SetLocalScale(Vec2 scale) {
    if (scale_ == scale)
        return;
    scale_ = scale;
    Touch();
}

Affine2 Node::LocalToParent() const {
    return Affine2::Trs(LocalPosition(), rotation_, scale_);
}

// Taking the parent's values as arguments saves the climb to the root that LocalPosition makes.
// Its position formula must stay equal to the one there, or tree walks and LocalToWorld would
// disagree.
Affine2 Node::LocalToParentIn(Vec2 parentSize, Vec2 parentPivot) const {
    const Vec2 position = rect_.AnchorReferenceIn(parentSize, parentPivot) + rect_.anchoredPosition;
    return Affine2::Trs(position, rotation_, scale_);
}

Affine2 Node::LocalToWorld() const {
    Affine2 m = LocalToParent();
    // Each ancestor multiplies from the left, so a point passes through the nearest parent first
    // and the root last. Every step works out its parent's size anew, so the cost grows faster
    // than the depth.
    for (const Node* n = parent_; n; n = n->parent_)
        m = n->LocalToParent() * m;
    return m;
}

void Node::SetWorldPosition(Vec2 position) {
    const Vec2 local = parent_ ? parent_->InverseTransformPoint(position) : position;
    SetLocalPosition(local);
}

// ---- 5. components ----------------------------------------------------------------

void Node::Attach(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    // The node is set and the component is in the list before OnAttached runs, so the hook can use
    // GetNode and is found by GetComponent. The host learns of the component only after that
    // set-up.
    raw->node_ = this;
    components_.push_back(std::move(component));
    raw->OnAttached();
    if (host_)
        host_->Register(raw);
    TouchTree();
}

// ---- 6. lookup -----------------------------------------------------------------------

Node* Node::FindChild(std::string_view name) const {
    for (const auto& c : children_)
        if (!c->destroyed_ && c->name_ == name)
            return c.get();
    return nullptr;
}

Node* Node::Find(std::string_view path) const {
    const Node* n = this;
    while (n && !path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        // Empty parts are skipped, so "/A//B" finds the same node as "A/B", and an empty path
        // gives this node itself. A part without a match makes n null and ends the loop.
        n = part.empty() ? n : n->FindChild(part);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Node*>(n);
}

Node* Node::FindDescendant(std::string_view name) const {
    for (const auto& c : children_) {
        if (c->destroyed_)
            continue;
        if (c->name_ == name)
            return c.get();
        // A child's whole subtree is searched before the next sibling, so a match deep under the
        // first child wins over a second child of that name.
        if (Node* found = c->FindDescendant(name))
            return found;
    }
    return nullptr;
}

std::string Node::Path() const {
    std::string path = name_;
    // The root's own name is included, while Find starts below the node it is called on; to look a
    // path up from the root, drop its first name.
    for (const Node* n = parent_; n; n = n->parent_)
        path = n->name_ + "/" + path;
    return path;
}

// ---- 7. cloning -----------------------------------------------------------------------

std::unique_ptr<Node> Node::CloneInto(CloneMap& map) const {
    // The copy starts with its own handle record, no host and no destroyed flag, so existing
    // handles keep pointing at the original.
    auto copy = std::make_unique<Node>(name_);
    copy->rect_ = rect_;
    copy->z_ = z_;
    copy->rotation_ = rotation_;
    copy->scale_ = scale_;
    copy->active_ = active_;
    map.Add(this, copy.get());
    for (const auto& c : components_) {
        std::unique_ptr<Component> cc = c->Clone();
        Component* raw = cc.get();
        // Set directly and not through Attach, which would run OnAttached before the references
        // are repointed.
        raw->node_ = copy.get();
        copy->components_.push_back(std::move(cc));
        map.Add(c.get(), raw);
    }
    for (const auto& child : children_) {
        if (child->destroyed_)
            continue;
        std::unique_ptr<Node> cc = child->CloneInto(map);
        cc->parent_ = copy.get();
        copy->children_.push_back(std::move(cc));
    }
    return copy;
}

std::unique_ptr<Node> Node::Clone() const {
    CloneMap map;
    std::unique_ptr<Node> copy = CloneInto(map);
    // Repoint references once every copy exists; then the components' own set-up.
    std::vector<Component*> all = copy->GetComponentsInChildren<Component>(true);
    for (Component* c : all)
        c->OnCloned(map);
    // A separate second pass, so each component's set-up runs after all of them had OnCloned.
    // Components added during this pass are not in the list; AddComponent has already run their
    // OnAttached.
    for (Component* c : all)
        c->OnAttached();
    return copy;
}

} // namespace platform
