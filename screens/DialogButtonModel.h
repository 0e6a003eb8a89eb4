#pragma once
// One button of the message box: a title and its action, the same shape as an
// entry of the choice panel.

#include "game/hud/IChoicePanel.h"

namespace HUD {

/// A message-box button: title and action (may be empty), with chaining setters.
using DialogButtonModel = ButtonModel;

} // namespace HUD
