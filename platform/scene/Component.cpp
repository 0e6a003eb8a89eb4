#include "platform/scene/Component.h"

#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"

#include <stdexcept>

namespace platform {

Scene* Component::GetScene() const {
    return node_ ? node_->GetScene() : nullptr;
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled)
        return;
    enabled_ = enabled;
    MarkDirty();
}

bool Component::IsActiveAndEnabled() const {
    return enabled_ && node_ && node_->ActiveInHierarchy();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    Scene* scene = GetScene();
    if (!scene)
        throw std::logic_error("StartRoutine: the component's node is not in a scene");
    return scene->Time().Start(std::move(routine), node_->Ref(), this);
}

void Component::StopRoutine(RoutineHandle handle) {
    if (Scene* scene = GetScene())
        scene->Time().Stop(handle);
}

void Component::StopAllRoutines() {
    if (Scene* scene = GetScene())
        scene->Time().StopTagged(this);
}

void Component::MarkDirty() const {
    if (Scene* scene = GetScene())
        scene->MarkDirty();
}

} // namespace platform
