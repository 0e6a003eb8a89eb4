/*
 * Clips the children by pushing the node's screen bounds before they draw and popping them
 * afterwards; the two calls must stay paired.
 */
#include "platform/ui/RectMask.h"

#include "platform/scene/DrawContext.h"
#include "platform/scene/Node.h"

namespace platform {

void RectMask::Draw(DrawContext& context) const {
    context.Renderer().PushClip(context.ScreenBounds(GetNode().GetLocalRect()));
}

void RectMask::DrawAfterChildren(DrawContext& context) const {
    context.Renderer().PopClip();
}

} // namespace platform
