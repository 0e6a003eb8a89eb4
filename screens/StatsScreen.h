#pragma once
// The statistics window: the eight figures of each of the six game types, the
// daily challenge's crowns (won days) and trophies (good months), and the reset.

#include "platform/scene/Component.h"

#include <vector>

namespace platform {
class IPrefsStore;
class Text;
} // namespace platform

namespace screens {

class StatsGroup;
struct WindowServices;

/// The behaviour of the statistics window.
class StatsScreen : public platform::ComponentOf<StatsScreen> {
public:
    static constexpr int COUNT_GAME_TYPE = 6;

    WindowServices* services = nullptr;   ///< the game (set by the template)
    std::vector<StatsGroup*> statsGroups; ///< one per game type, in game type order
    platform::Text* textCrowns = nullptr;
    platform::Text* textTropy = nullptr;
    int crowns = 0;
    int tropy = 0;
    int positionStats = 0;

    void Start() override;
    /// Asks before every figure but the fewest moves is zeroed.
    void OnResetStats();
    void OnBack();
    void OnOK();
    void OnCancel();

    /// Refreshes everything shown.
    void Init();
    /// Adds the won days and the trophies of months startMonth..endMonth of year.
    void CaculatorMonthTropyDaily(int startMonth, int endMonth, int year);

private:
    void CalculateStats();
    void CalculateDaily();
    void ShowStats();
};

} // namespace screens
