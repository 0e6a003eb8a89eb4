#pragma once
// The view side of every command: what the game asks of the table on screen.
// The table view's command adapter implements it; ids are card ids, pile ids or
// -300 for the waste base.

#include <functional>
#include <string>
#include <vector>

#include "engine/Card.h"

namespace game {

/// The deal pattern: cell [row][column] is "1" (face up), "0" (face down) or " " (nothing).
using DealContract = std::vector<std::vector<std::string>>;

/// View-side target of the commands and of the deal.
class IViewBaseCommands {
public:
    virtual ~IViewBaseCommands() = default;
    /// Builds the table for a new game and starts the deal.
    virtual void Init(int null_card, int deck_stack_holder,
                      const std::vector<int>& foundation_stack_holder,
                      const std::vector<int>& tableau_stack_holder,
                      const std::vector<SolitaireEngine::Model::Card>& startingCards,
                      const DealContract& dealContract) = 0;
    /// Deals the same cards again in the order of list; callback runs when the deal ends.
    virtual void Restart(const std::vector<int>& list, std::function<void()> callback) = 0;
    /// Attaches card id (with what lies on it) to destination_id, or flies a hint and back.
    virtual void MoveCard(int id, int destination_id, bool animation, bool move_back_to_parent) = 0;
    /// Shows card id face up or face down.
    virtual void TurnCard(int id, bool isOpen) = 0;
    /// Shakes card id.
    virtual void ShakeCard(int id) = 0;
    /// Makes card id draw attention to itself.
    virtual void BlinkCard(int id) = 0;
    /// Stops every blink.
    virtual void UnblinkAll() = 0;
    /// Draws one card to the waste (forward) or puts the waste top back; the moved card's id.
    virtual int ShiftDeck(bool forward) = 0;
    /// Turns the whole waste over onto the stock (forward) or back.
    virtual void TurnDeck(bool forward) = 0;
};

} // namespace game
