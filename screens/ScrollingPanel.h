#pragma once
// The frame of the long windows (settings, statistics, pickers, manual, help
// pages): a panel as tall as the room the window has, its title strip, a
// column that scrolls when it is longer than the panel, and a back button.

#include "platform/render/Renderer.h"
#include "platform/scene/Vec2.h"

#include <functional>
#include <memory>
#include <string>

namespace platform {
class Node;
class Text;
} // namespace platform

namespace screens::style {

/// Width of the scrolling column.
inline constexpr float kColumnWidth = 840;

/// The parts of a long window.
struct ScrollingWindow {
    platform::Node* panel = nullptr;    ///< the window panel
    platform::Node* viewport = nullptr; ///< the clipping, dragged area
    platform::Node* content = nullptr;  ///< the column: children stack top down, it fits them
    platform::Node* back = nullptr;     ///< the back button at the panel's foot
};

/// A window node covering the holder.
std::unique_ptr<platform::Node> NewWindowNode(const std::string& name);
/// The frame of a long window inside window.
ScrollingWindow ScrollingFrame(platform::Node& window, const std::string& title);
/// A row of the column, as wide as the column.
platform::Node* Row(platform::Node& content, const std::string& name, float height);
/// A left-aligned text in a node.
platform::Text* LeftLabel(platform::Node& node, const std::string& text, int size,
                          platform::Color color);
/// A skinned button of a size, anchored at a point of parent and placed at pos from it; a
/// click runs action.
platform::Node* ActionButton(platform::Node& parent, const std::string& name, int skin,
                             const std::string& caption, platform::Vec2 anchor, platform::Vec2 pos,
                             platform::Vec2 size, std::function<void()> action);
/// A heading row of the column.
platform::Node* Heading(platform::Node& content, const std::string& name, const std::string& text);

} // namespace screens::style
