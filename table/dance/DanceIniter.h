#pragma once
// Chooses the next choreography, starts the celebration and ends it, early on
// a tap or by itself; the end action runs once per show whichever end comes first.

#include "table/dance/DancerData.h"

#include <array>
#include <functional>
#include <memory>

namespace platform {
class Node;
}

namespace storage {
class GameSettings;
}

namespace table {

class DanceManager;

/// The celebration's starter.
class DanceIniter {
public:
    /// The number of choreographies.
    static constexpr int kChoreographies = 31;

    DanceManager* manager = nullptr;           ///< the show runner
    storage::GameSettings* settings = nullptr; ///< holds the rotation counter
    DancerData dancerData;                     ///< the last choreography built

    /// Builds the next choreography and runs it from the four foundation nodes; callback
    /// runs when the show ends by itself.
    void Show(const std::array<platform::Node*, 4>& rts, std::function<void()> callback);
    /// Ends the show early: the cards scatter from where they are.
    void Hide();
    /// The choreography of the rotation counter, which then moves on (wrapping with >=).
    DancerData GetNextDanceTrack();
    /// The choreography of row index (no tracks past the last row).
    static DancerData Choreography(int index);

    /// The whole celebration: raises the shield (a tap ends it), starts the show and runs
    /// onFinished exactly once, at the tap or at the show's end. hideShields lowers both.
    void Celebrate(const std::array<platform::Node*, 4>& rts,
                   const std::function<void(std::function<void()>)>& raiseFullShield,
                   std::function<void()> hideShields, std::function<void()> onFinished);
};

} // namespace table
