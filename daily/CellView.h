#pragma once
// One day cell of the calendar grid: its day number, its medal mark with the
// swing that greets a newly won day, its selection halo with its pulse, and the
// "2x" mark of today while a win still counts double.

#include "platform/render/Renderer.h"
#include "platform/scene/Component.h"
#include "platform/scene/NodeRef.h"

namespace Calendar {

/// A day cell (children "Date", "Medal", "Halo" with "circle_select", "Double").
class CellView : public platform::ComponentOf<CellView> {
public:
    static constexpr float ROTATE_KOEF = 80.0f;     ///< widest swing of the medal, in degrees
    static constexpr float ROTATE_SPEED = 4.0f;     ///< swing speed (radians of the sine a second)
    static constexpr float STOP_ROTATE_TIME = 5.0f; ///< seconds the swing lasts
    static constexpr float HALO_SPEED = 1.0f;       ///< halo opacity change a second

    platform::NodeRef dateText;                       ///< the day number
    platform::NodeRef goldMedalObj;                   ///< the medal mark
    platform::NodeRef haloObj;                        ///< the selection halo
    platform::NodeRef doubleObj;                      ///< today's "2x" mark
    platform::Color colorDayShow{60, 44, 30, 255};    ///< text of a playable day
    platform::Color colorDayHide{170, 160, 150, 255}; ///< text of a day that cannot be played

    bool isAnimateHalo = false;  ///< the halo pulses
    bool isAnimateMedal = false; ///< the medal swings
    float rotateTime = 0;        ///< seconds the swing has run
    bool forwardHalo = true;     ///< the halo's opacity is rising
    float alphaHalo = 1;         ///< the halo's opacity
    int dateNumb = -1;           ///< the day shown, -1 when none

    /// The day can be played.
    bool IsActiveCell() const { return isActiveCell; }

    /// Stops both animations, hides medal, halo and mark; no day, not playable.
    void HideComponents();
    /// Shows the day number.
    void SetDate(int day);
    /// Playable or not; the day's text colour follows.
    void SetActiveCell(bool isActive);
    /// Shows the medal mark.
    void ShowGoldMedal();
    /// Shows the medal mark and starts its swing.
    void AnimateGoldMedal();
    /// Shows or hides the halo; showing starts its pulse.
    void ShowHalo(bool visible);
    /// Shows today's "2x" mark.
    void ShowDouble();
    /// The medal's angle about its upright axis now (degrees).
    float MedalAngle() const;

    void Update(double dt) override;

private:
    void ApplyMedalAngle() const;
    void ApplyHaloAlpha() const;

    bool isActiveCell = false;
};

} // namespace Calendar
