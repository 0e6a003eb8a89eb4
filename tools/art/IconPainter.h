#pragma once
// The flat icons of the HUD, the windows and the stock slot. Icons are drawn in
// one colour (white for the HUD, so the game can tint them) on transparent.

#include "tools/art/Palette.h"

#include <cairo.h>

#include <string>
#include <vector>

namespace art {

/// Every icon the game uses.
enum class Icon {
    Undo,
    Hint,
    NewGame,
    Menu,
    Settings,
    Statistics,
    Calendar,
    Play,
    Pause,
    Speed2,
    Speed3,
    Close,
    Back,
    SoundOn,
    SoundOff,
    AutoComplete,
    Solution,
    Manual,
    ArrowUp,
    ArrowDown,
    Restart,
    Recycle,
    Lock,
    Check,
    Star,
};

/// An icon and the file name it is stored under.
struct IconName {
    Icon icon;
    std::string name;
};

/// The icons written to images/icons/, with their names.
const std::vector<IconName>& HudIcons();

/// Draws an icon into the box (0, 0, w, h) in one colour.
void DrawIcon(cairo_t* cr, Icon icon, double w, double h, Rgba color);

} // namespace art
