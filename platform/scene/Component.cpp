/*
 * Passes a component's requests on to the host of the scene its node is in, reached through the
 * node's host_ pointer. Without a node, or on a node outside a scene, there is no host: requests
 * then do nothing, except StartRoutine, which throws. SetEnabled still stores its flag in that
 * case.
 */
#include "platform/scene/Component.h"

#include "platform/scene/Node.h"

#include <stdexcept>

namespace platform {

Scene* Component::GetScene() const {
    return node_ ? node_->GetScene() : nullptr;
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled)
        return;
    enabled_ = enabled;
    if (NodeHost* host = node_ ? node_->host_ : nullptr) {
        host->MarkDirty();
        host->HierarchyChanged();
    }
}

bool Component::IsActiveAndEnabled() const {
    return enabled_ && node_ && node_->ActiveInHierarchy();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    NodeHost* host = node_ ? node_->host_ : nullptr;
    if (!host)
        throw std::logic_error("StartRoutine: the component's node is not in a scene");
    // The host gets a weak handle to the node and this as the tag; StopAllRoutines passes the same
    // tag to pick out this component's routines.
    return host->StartRoutine(std::move(routine), node_->Ref(), this);
}

void Component::StopRoutine(RoutineHandle handle) {
    if (NodeHost* host = node_ ? node_->host_ : nullptr)
        host->StopRoutine(handle);
}

void Component::StopAllRoutines() {
    if (NodeHost* host = node_ ? node_->host_ : nullptr)
        host->StopTagged(this);
}

void Component::WakeWithin(double seconds) const {
    if (NodeHost* host = node_ ? node_->host_ : nullptr)
        host->WakeWithin(seconds);
}

void Component::MarkDirtyArea(const RectI& area) const {
    if (NodeHost* host = node_ ? node_->host_ : nullptr)
        host->MarkDirtyArea(area);
}

void Component::MarkDirty() const {
    if (NodeHost* host = node_ ? node_->host_ : nullptr)
        host->MarkDirty();
}

} // namespace platform
