#pragma once
// The table view as the stage manager sees it, with the win celebration played
// over it: the dancing cards keep between the HUD's bands and start from the
// four foundations.

#include "game/ITableView.h"
#include "platform/scene/NodeRef.h"

namespace platform {
class Node;
}
namespace game {
class IGameHud;
}

namespace table {

class DanceIniter;
class SolitaireStageViewHelperClass;

/// The table view's operations, with ShowDance played by the celebration.
class CelebratingTable : public game::ITableView {
public:
    /// Over the view, the celebration and the HUD whose touch shield ends it.
    CelebratingTable(SolitaireStageViewHelperClass& view, DanceIniter& dance, game::IGameHud& hud);

    void RemoveCards() override;
    void ResetView() override;
    bool IsItemOpen(int id) const override;
    void SetDeckImage(bool canRecycle) override;
    /// Plays the celebration with the tap hint up; a tap ends it and goes on to onFinished.
    void ShowDance(std::function<void()> onFinished) override;

    /// "Tap to continue", shown while the celebration runs (may be empty).
    platform::NodeRef tapHint;

    /// Gives a dancing card the face of suit and rank (the blank face is added on first use).
    static void DressCard(platform::Node& card, int suit, int rank);

private:
    SolitaireStageViewHelperClass& view_;
    DanceIniter& dance_;
    game::IGameHud& hud_;
};

} // namespace table
