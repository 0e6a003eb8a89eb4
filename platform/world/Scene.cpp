#include "platform/world/Scene.h"

#include "platform/Guarded.h"
#include "platform/Log.h"
#include "platform/scene/Component.h"
#include "platform/scene/DrawContext.h"

#include <algorithm>

namespace platform {

namespace {

template <typename Fn> void Guarded(const char* what, Fn&& fn) {
    platform::Guarded("scene", what, std::forward<Fn>(fn));
}

} // namespace

Scene::Scene(int width, int height)
    : NodeHost(this),
      root_(std::make_unique<Node>("Root")), screenSize_{float(width), float(height)},
      tweens_([this](const char* what, const std::function<void()>& fn) { Guard(what, fn); }),
      events_(*root_,
              [this](const char* what, const std::function<void()>& fn) { Guard(what, fn); }) {
    RectTransform rect;
    rect.anchorMin = rect.anchorMax = rect.pivot = {0, 0};
    rect.sizeDelta = screenSize_;
    root_->SetRect(rect);
    root_->EnterScene(this);
}

Scene::~Scene() {
    // Destroyed nodes their owners took out of the tree may outlive the scene.
    for (Node* n : destroyQueue_)
        n->destroyQueuedIn_ = nullptr;
    destroyQueue_.clear();
    // Every component hears OnDestroy (class-wide instance fields are cleared
    // there), then the tree goes before the scene's parts it might still call.
    root_->RunDestroyHooks();
    scheduler_.StopAll();
    root_.reset();
}

void Scene::Guard(const char* what, const std::function<void()>& fn) {
    Guarded(what, fn);
}

void Scene::SetScreenSize(int width, int height) {
    screenSize_ = {float(width), float(height)};
    root_->SetSizeDelta(screenSize_);
    const std::vector<Component*> all = components_;
    for (Component* c : all)
        if (c && !c->GetNode().IsDestroyed())
            Guarded("OnScreenResized", [&] { c->OnScreenResized(screenSize_); });
    dirty_ = true;
}

void Scene::NotifyPause(bool paused) {
    const std::vector<Component*> all = components_;
    for (Component* c : all)
        if (c && !c->GetNode().IsDestroyed())
            Guarded("OnApplicationPause", [&] { c->OnApplicationPause(paused); });
}

void Scene::NotifyQuit() {
    const std::vector<Component*> all = components_;
    for (Component* c : all)
        if (c && !c->GetNode().IsDestroyed())
            Guarded("OnApplicationQuit", [&] { c->OnApplicationQuit(); });
}

bool Scene::WasKeyPressed(Key key) const {
    return keysThisFrame_.count(key) != 0;
}

// ---- component registry --------------------------------------------------------------

void Scene::Register(Component* c) {
    ++hierarchyGeneration_;
    components_.push_back(c);
    if (!c->started_)
        pendingStart_.push_back(c);
}

void Scene::Unregister(Component* c) {
    ++hierarchyGeneration_;
    for (auto* list : {&components_, &pendingStart_, &scratch_, &startBatch_, &stepped_})
        std::replace(list->begin(), list->end(), c, static_cast<Component*>(nullptr));
}

void Scene::StartPending() {
    // What waits for its node to be shown waits on while nothing in the tree changed.
    if (pendingGeneration_ == hierarchyGeneration_)
        return;
    // Components made inside a Start are started in the same pass.
    bool progress = true;
    while (progress && !pendingStart_.empty()) {
        progress = false;
        startBatch_.swap(pendingStart_);
        pendingStart_.clear();
        for (std::size_t i = 0; i < startBatch_.size(); ++i) {
            // Unregister clears entries of components that leave during this batch.
            Component* c = startBatch_[i];
            if (!c)
                continue;
            if (c->started_ || c->GetNode().IsDestroyed())
                continue;
            if (!c->IsActiveAndEnabled()) {
                pendingStart_.push_back(c); // starts once its node is shown
                continue;
            }
            c->started_ = true;
            ++hierarchyGeneration_;
            progress = true;
            Guarded("Start", [&] { c->Start(); });
        }
        startBatch_.clear();
    }
    pendingGeneration_ = hierarchyGeneration_;
}

void Scene::RefreshStepped() {
    if (steppedGeneration_ == hierarchyGeneration_)
        return;
    stepped_.clear();
    steppedAt_.clear();
    for (std::size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i];
        if (c && c->started_ && c->IsActiveAndEnabled()) {
            stepped_.push_back(c);
            steppedAt_.push_back(i);
        }
    }
    steppedGeneration_ = hierarchyGeneration_;
}

std::size_t Scene::SteppedComponentCount() {
    RefreshStepped();
    return stepped_.size();
}

void Scene::RunUpdates(Pass pass, double dt) {
    auto step = [&](Component* c) {
        switch (pass) {
        case Pass::Fixed:
            Guarded("FixedUpdate", [&] { c->FixedUpdate(dt); });
            break;
        case Pass::Frame:
            Guarded("Update", [&] { c->Update(dt); });
            break;
        case Pass::Late:
            Guarded("LateUpdate", [&] { c->LateUpdate(dt); });
            break;
        }
    };
    RefreshStepped();
    // The pass steps the components registered when it began, in registration order.
    // While nothing is shown, hidden or moved the list of shown components serves;
    // once an Update changes the tree the rest of the pass checks every component.
    const std::size_t registered = components_.size();
    const std::uint64_t generation = hierarchyGeneration_;
    std::size_t from = 0; // the place in components_ after the last one stepped
    // Unchanged since the list was made, every component on it is started, enabled and
    // shown (anything that could change that moves the generation on).
    for (std::size_t i = 0; i < stepped_.size() && hierarchyGeneration_ == generation; ++i) {
        step(stepped_[i]);
        from = steppedAt_[i] + 1;
    }
    if (hierarchyGeneration_ == generation || from >= registered)
        return;
    scratch_.assign(components_.begin() + static_cast<std::ptrdiff_t>(from),
                    components_.begin() + static_cast<std::ptrdiff_t>(registered));
    for (std::size_t i = 0; i < scratch_.size(); ++i) {
        Component* c = scratch_[i];
        if (c && c->started_ && c->IsActiveAndEnabled())
            step(c);
    }
    scratch_.clear();
}

// ---- destruction -------------------------------------------------------------------------

void Scene::QueueDestroy(Node* node) {
    node->destroyQueuedIn_ = this;
    destroyQueue_.push_back(node);
}

void Scene::ForgetDestroyed(Node* node) {
    destroyQueue_.erase(std::remove(destroyQueue_.begin(), destroyQueue_.end(), node),
                        destroyQueue_.end());
}

void Scene::RemoveDestroyed() {
    // One node at a time, straight from the queue: an OnDestroy hook may destroy more
    // nodes, and a node freed meanwhile (by its owner or with an ancestor) has already
    // left the queue.
    while (!destroyQueue_.empty()) {
        Node* n = destroyQueue_.front();
        destroyQueue_.erase(destroyQueue_.begin());
        n->destroyQueuedIn_ = nullptr;
        dirty_ = true;
        // A node below another destroyed node goes with that one.
        if (n->Parent() && n->Parent()->IsDestroyed())
            continue;
        const std::weak_ptr<NodeLife> alive = n->life_;
        n->RunDestroyHooks();
        // Routines owned by the subtree go first: what their frames hold may still
        // reach the nodes as it is freed.
        scheduler_.FreeStopped();
        if (!alive.expired() && n->Parent())
            n->Detach().reset();
    }
    const auto gone = std::remove(components_.begin(), components_.end(), nullptr);
    if (gone == components_.end())
        return;
    components_.erase(gone, components_.end());
    ++hierarchyGeneration_; // the places in components_ moved
}

void Scene::SafePoint() {
    StartPending();
    RemoveDestroyed();
}

// ---- the frame -------------------------------------------------------------------------------

void Scene::HandleInput(const InputEvent& event) {
    Guarded("input", [&] {
        switch (event.type) {
        case InputEvent::Type::PointerDown:
        case InputEvent::Type::PointerMove:
        case InputEvent::Type::PointerUp:
        case InputEvent::Type::PointerCancel:
            events_.HandlePointer(event.type, event.pointerId, ScreenToWorld(event.x, event.y));
            break;
        case InputEvent::Type::KeyDown:
            if (!events_.HandleKey(event))
                keysThisFrame_.insert(event.key);
            break;
        case InputEvent::Type::TextInput:
            events_.HandleText(event.text);
            break;
        case InputEvent::Type::WindowResized:
            SetScreenSize(event.width, event.height);
            break;
        case InputEvent::Type::WindowHidden:
            events_.CancelAll();
            NotifyPause(true);
            break;
        case InputEvent::Type::WindowShown:
            dirty_ = true;
            busy_ = true;
            NotifyPause(false);
            break;
        case InputEvent::Type::Quit:
            events_.CancelAll();
            NotifyQuit();
            break;
        }
    });
    SafePoint();
}

void Scene::Step(double dt) {
    const int fixedSteps = scheduler_.BeginFrame(dt);
    StartPending();
    for (int i = 0; i < fixedSteps; ++i) {
        RunUpdates(Pass::Fixed, Scheduler::kFixedStep);
        scheduler_.RunFixedCallbacks();
    }
    RunUpdates(Pass::Frame, scheduler_.DeltaTime());
    scheduler_.RunFrameCallbacks();
    scheduler_.ResumeRoutines();
    tweens_.Step(scheduler_.DeltaTime());
    // Late updates: layout passes see everything the frame changed.
    RunUpdates(Pass::Late, scheduler_.DeltaTime());
    SafePoint();
    keysThisFrame_.clear();
    // A frame follows any change, for what reacts to it; a text redrawn in place asks none.
    busy_ = dirty_ || tweens_.Count() > 0;
}

double Scene::NextDueIn() const {
    if (dirty_ || areaDirty_ || busy_)
        return 0;
    return scheduler_.NextDueIn();
}

// ---- drawing ---------------------------------------------------------------------------------

void Scene::DrawNode(Node& node, DrawContext& context, const Affine2& parentWorld, Vec2 parentSize,
                     Vec2 parentPivot) {
    if (!node.ActiveSelf() || node.IsDestroyed())
        return;
    const Vec2 size = node.Rect().SizeIn(parentSize);
    const Affine2 world = parentWorld * node.LocalToParentIn(parentSize, parentPivot);
    const std::size_t count = node.ComponentCount();
    for (std::size_t i = 0; i < count; ++i) {
        const Component* c = node.ComponentAt(i);
        if (!c->Enabled())
            continue;
        context.SetWorld(world);
        Guarded("Draw", [&] { c->Draw(context); });
    }
    for (std::size_t i = 0; i < node.ChildCount(); ++i)
        DrawNode(*node.Child(i), context, world, size, node.Rect().pivot);
    for (std::size_t i = count; i-- > 0;) {
        const Component* c = node.ComponentAt(i);
        if (!c->Enabled())
            continue;
        context.SetWorld(world);
        Guarded("Draw", [&] { c->DrawAfterChildren(context); });
    }
}

void Scene::MarkDirtyArea(const RectI& area) {
    if (area.w <= 0 || area.h <= 0)
        return;
    dirtyArea_ = areaDirty_ ? Union(dirtyArea_, area) : area;
    areaDirty_ = true;
}

bool Scene::RedrawArea(RectI& area) const {
    if (dirty_ || !areaDirty_)
        return false;
    area = dirtyArea_;
    return true;
}

void Scene::DrawTree(IRenderer& renderer, const RectI* area) {
    dirty_ = areaDirty_ = false;
    DrawContext context(renderer, screenSize_.y);
    if (area)
        context.SetArea(*area);
    DrawNode(*root_, context, Affine2{}, Vec2{}, Vec2{});
}

void Scene::Draw(IRenderer& renderer) {
    DrawTree(renderer, nullptr);
}

void Scene::DrawArea(IRenderer& renderer, const RectI& area) {
    DrawTree(renderer, &area);
}

} // namespace platform
