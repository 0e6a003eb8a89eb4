#pragma once
// The look shared by every window: colours, type sizes and the small builders
// of panels, titles, texts and skinned buttons.

#include "platform/render/Renderer.h"
#include "platform/scene/Vec2.h"

#include <string>

namespace platform {
class Node;
class Text;
} // namespace platform

namespace screens::style {

inline constexpr platform::Color kBackdrop{8, 20, 14, 170};  ///< dim cover behind a window
inline constexpr platform::Color kTitle{255, 255, 255, 255}; ///< title text
inline constexpr platform::Color kBody{60, 44, 30, 255};     ///< body text on the panel
inline constexpr platform::Color kGrey{150, 150, 150, 255};  ///< a caption without action
inline constexpr int kTitleSize = 58;                        ///< title type size
inline constexpr int kBodySize = 44;                         ///< body type size
inline constexpr int kButtonSize = 46;                       ///< button caption size
inline constexpr float kFinger = 132; ///< the least height and width of a control, in window units
inline constexpr platform::Vec2 kButton{272, kFinger};       ///< a window button
inline constexpr float kPanelWidth = 960;                    ///< a window panel's width

/// The picture of button skin 0, 1 or 2 (out-of-range skins fall back to 0).
std::string ButtonSkin(int skin);
/// A stretched child covering its parent.
platform::Node* Stretch(platform::Node& parent, const std::string& name);
/// A child of a fixed size anchored at a point of the parent, centred there.
platform::Node* Place(platform::Node& parent, const std::string& name, platform::Vec2 anchor,
                      platform::Vec2 position, platform::Vec2 size);
/// A picture that takes no touch, of a fixed size anchored at a point of the parent.
platform::Node* Picture(platform::Node& parent, const std::string& name, const std::string& sprite,
                        platform::Vec2 anchor, platform::Vec2 position, platform::Vec2 size);
/// The 9-slice window panel on a node.
void Panel(platform::Node& node);
/// A text element that shrinks to fit its rect.
platform::Text* Label(platform::Node& node, const std::string& text, int size,
                      platform::Color color);
/// The window's dim backdrop and centred panel with its title strip; answers the panel.
platform::Node* WindowFrame(platform::Node& window, const std::string& title, float height);
/// A button node with skin, caption and a hit-testable picture (withButton: a platform Button).
platform::Node* SkinnedButton(platform::Node& parent, const std::string& name, int skin,
                              const std::string& caption, bool withButton = true);

} // namespace screens::style
