#pragma once
// The card's selection highlight: a switchable effect with nothing beyond
// showing and hiding its node.

#include "platform/scene/Component.h"
#include "table/SimpleEffectAbstract.h"

namespace table {

/// The selection highlight (nothing beyond showing and hiding).
class HightlightEffect : public platform::ComponentOf<HightlightEffect, SimpleEffectAbstract> {};

} // namespace table
