#pragma once
// The empty marker the stage manager looks for when a dragged card has cards above it.

#include "platform/scene/Component.h"

namespace table {

/// Marks a scene node; carries no data and does nothing.
class CardHasChild : public platform::ComponentOf<CardHasChild> {};

} // namespace table
