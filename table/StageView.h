#pragma once
// The command adapter between the game and the table on screen: the game's
// commands name cards and piles by id, the table view moves views.

#include "game/IViewBaseCommands.h"

#include <functional>

namespace table {

class SolitaireStageViewHelperClass;
class CardItemsDeck;

/// IViewBaseCommands over the table view.
class StageView : public game::IViewBaseCommands {
public:
    /// The live adapter (set while one exists).
    static StageView* instance;

    SolitaireStageViewHelperClass* view = nullptr; ///< the table view
    CardItemsDeck* cardsDeck = nullptr;            ///< the stock/waste controller
    std::function<void()> onInit;                  ///< runs after every Init (rules' reads hook-up)

    /// An adapter over the table view and its stock/waste controller.
    StageView(SolitaireStageViewHelperClass* view, CardItemsDeck* deck);
    ~StageView() override;
    StageView(const StageView&) = delete;
    StageView& operator=(const StageView&) = delete;

    void Init(int null_card, int deck_stack_holder, const std::vector<int>& foundation_stack_holder,
              const std::vector<int>& tableau_stack_holder,
              const std::vector<SolitaireEngine::Model::Card>& startingCards,
              const game::DealContract& dealContract) override;
    void Restart(const std::vector<int>& list, std::function<void()> callback) override;
    void MoveCard(int id, int destination_id, bool animation, bool move_back_to_parent) override;
    void TurnCard(int id, bool isOpen) override;
    void ShakeCard(int id) override;
    void BlinkCard(int id) override;
    void UnblinkAll() override;
    int ShiftDeck(bool forward) override;
    void TurnDeck(bool forward) override;
};

} // namespace table
