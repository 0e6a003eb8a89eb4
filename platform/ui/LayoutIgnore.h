#pragma once
// Marks a child that layout groups leave where it is.

#include "platform/scene/Component.h"

namespace platform {

/// A child with this component is not placed by its parent's layout group.
class LayoutIgnore : public ComponentOf<LayoutIgnore> {};

} // namespace platform
