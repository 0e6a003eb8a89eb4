/*
 * Switches listed nodes between two stored rects as the room changes shape. AddLying records both
 * places; Apply, run at start and on every late update, writes them only when the shape differs
 * from shown_.
 */
#include "screens/ShapeLayout.h"

#include "platform/scene/CloneMap.h"
#include "platform/scene/Node.h"

namespace screens {

void ShapeLayout::AddLying(platform::Node& node, platform::Vec2 position, platform::Vec2 size) {
    places.push_back({node.Ref(), node.Rect().anchoredPosition, node.Rect().sizeDelta, position,
                      size});
}

void ShapeLayout::Apply() {
    const platform::Vec2 room = GetNode().Size();
    if (room.x <= 0 || room.y <= 0)
        return;
    // A square room counts as upright.
    const int lying = room.x > room.y ? 1 : 0;
    if (lying == shown_)
        return;
    shown_ = lying;
    for (const Place& p : places)
        if (platform::Node* n = p.node.Get()) {
            n->SetAnchoredPosition(lying ? p.lyingPosition : p.uprightPosition);
            n->SetSizeDelta(lying ? p.lyingSize : p.uprightSize);
        }
}

void ShapeLayout::OnCloned(const platform::CloneMap& map) {
    for (Place& p : places)
        p.node = map.Map(p.node);
    // Makes the copy's next Apply place its nodes afresh.
    shown_ = -1;
}

} // namespace screens
