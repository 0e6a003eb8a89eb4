#pragma once
// Writes every upright/lying change to the log (a screen's orientation trace).

#include "table/orientation/OrientationFollower.h"

namespace table {

/// Logs each orientation change.
class ChangeOrient : public platform::ComponentOf<ChangeOrient, OrientationFollower> {
public:
    /// Logs the new state.
    void OnVerticalChanged(bool vert) override;
};

} // namespace table
