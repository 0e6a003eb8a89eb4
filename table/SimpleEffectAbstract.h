#pragma once
// The base of the card's two switchable effects (the selection highlight and
// the blink): starting one shows its node, stopping it hides the node.

#include "platform/scene/Component.h"

namespace table {

/// A switchable effect: start shows its node, stop hides it.
class SimpleEffectAbstract : public platform::Component {
public:
    /// Shows the effect's node.
    virtual void start();
    /// Hides the effect's node.
    virtual void stop();
};

} // namespace table
