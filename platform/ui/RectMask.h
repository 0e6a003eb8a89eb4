#pragma once
// Clips a node's children to its rect: outside it they are neither drawn nor hit.

#include "platform/scene/Component.h"

namespace platform {

/// Clipping of the children to the node's rect (a scroll view's viewport).
class RectMask : public ComponentOf<RectMask> {
public:
    bool ClipsChildren() const override { return true; }
    void Draw(DrawContext& context) const override;
    void DrawAfterChildren(DrawContext& context) const override;
};

} // namespace platform
