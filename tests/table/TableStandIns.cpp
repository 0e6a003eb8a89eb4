/*
 * Answers the HUD, window and flow requests a game makes during a table test. Full-shield requests
 * go on to the touch shield, while window requests leave their kind in lastWindow for a test to
 * read. New-game and restart requests go to the stage manager, so its pointer must be set before
 * they have any effect. Calendar and settings requests are just logged.
 */
#include "table/TableStandIns.h"

#include "game/StageManager.h"
#include "platform/Log.h"
#include "table/TouchShield.h"

namespace table {

namespace {
constexpr const char* kLog = "table";
} // namespace

// A partial request sets a flag and drops its action; a full one hands the action to the shield
// and leaves the flag alone.
void TableHudStandIn::setTrigger(bool isFull, std::function<void()> action) {
    if (!isFull) {
        partialShield = true;
        return;
    }
    if (shield_)
        shield_->Raise(std::move(action));
}

void TableHudStandIn::HideTriggers() {
    partialShield = false;
    if (shield_)
        shield_->Lower();
}

bool TableHudStandIn::FullShield() const {
    return shield_ && shield_->Raised();
}

void TablePopUpsStandIn::ShowManual() {
    lastWindow = "Manual";
}

void TablePopUpsStandIn::ShowStats() {
    lastWindow = "Stats";
}

// Runs onClosed before returning. The kind is stored first, so a window opened from inside the
// callback is the one lastWindow ends up naming.
void TablePopUpsStandIn::ShowWin(std::function<void()> onClosed) {
    lastWindow = "Win";
    platform::LogInfo(kLog, "the game is won");
    if (onClosed)
        onClosed();
}

void TablePopUpsStandIn::ShowResult(const std::optional<UserWindow::ResultTextLineData>&,
                                    const std::vector<UserWindow::ResultTextLineData>&, bool,
                                    const std::vector<UserWindow::ResultButtonData>&) {
    lastWindow = "Result";
    platform::LogInfo(kLog, "result window asked for (press N for a new deal)");
}

void TablePopUpsStandIn::ShowScroll(const std::optional<UserWindow::ResultTextLineData>&,
                                    const std::vector<UserWindow::ResultTextLineData>&, bool,
                                    const std::vector<UserWindow::ResultButtonData>&) {
    lastWindow = "Scroll";
}

void TablePopUpsStandIn::ShowDialog(const std::string& headData, const std::string& infoData,
                                    const std::vector<UserWindow::ResultButtonData>&) {
    lastWindow = "Dialog";
    platform::LogInfo(kLog, "dialog {}: {}", headData, infoData);
}

void TableFlowStandIn::FromManagerToNewGame() {
    if (stage)
        stage->OnNewGame();
}

void TableFlowStandIn::FromManagerToRestartGame() {
    if (stage)
        stage->OnRestartGame();
}

// Deals when the table is empty and no deal is pending; without the second check, a menu request
// during a pending deal would ask for another.
void TableFlowStandIn::FromManagerToMenu() {
    if (stage && stage->GetSolitaire() == nullptr && !stage->IsDealPending())
        stage->OnNewGame();
}

void TableFlowStandIn::FromManagerToCalendar() {
    platform::LogInfo(kLog, "calendar asked for");
}

void TableFlowStandIn::FromManagerToSettings() {
    platform::LogInfo(kLog, "settings asked for");
}

} // namespace table
