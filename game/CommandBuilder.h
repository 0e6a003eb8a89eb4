#pragma once
// Turns a player's request (move this card there, draw, recycle) or the engine's
// move records into command trees, each with its engine half, its view half and
// the points it pays.

#include <vector>

#include "engine/ContractCommand.h"
#include "game/ICommand.h"

namespace SolitaireEngine {
class Solitaire;
}

namespace game {
class IManagerBaseCommands;
class IViewBaseCommands;
class ISavedGameStore;
} // namespace game

namespace game::ManagerUtils {

/// Builds the command trees of one deal.
class CommandBuilder {
public:
    /// Points for a card's first foundation placement in the Vegas modes, and for a tableau one.
    static constexpr int LOW_PAYMENT = 5;
    /// Points for a card's first foundation placement in standard scoring.
    static constexpr int HI_PAYMENT = 10;

    /// Builds for this deal's engine; isStandardGame is the scoring the deal was dealt with;
    /// loader (may be null) holds the view's moves back while a saved game is restored.
    CommandBuilder(SolitaireEngine::Solitaire& solitaire, IManagerBaseCommands& manager,
                   IViewBaseCommands& viewer, bool isStandardGame,
                   const ISavedGameStore* loader = nullptr);

    /// A player's move of id_who onto id_where, turning up what it uncovers and paying its points.
    CommandPtr CreateMoveCardAndTryOpenParentCommand(int id_who, int id_where, int id_view_parent,
                                                     bool isOpen, bool anim);
    /// A bare move of both halves, without turn or points.
    CommandPtr CreateUnitarMoveCommand(int id_who, int id_where, int id_view_parent, bool anim);
    /// Turns id_who face up in both halves.
    CommandPtr CreateUnitarTurnCardCommand(int id_who);
    /// One stock draw.
    CommandPtr CreateShiftDeckCommand();
    /// times draws (2 or 3) as one command; any other value is one draw.
    CommandPtr CreateShiftDeckCommand(int times);
    /// Turns the waste over onto the stock.
    CommandPtr CreateTurnDeckCommand();
    /// The recorded line as playback steps, one per record (each draw of one-card draw on its own).
    std::vector<CommandPtr> ConvertContractCommandToICommand(
        const std::vector<SolitaireEngine::ContractCommand>& contractComands, bool isOneCard);
    /// The same walk where every move also pays its points.
    std::vector<CommandPtr> ConvertAutoCompleteContractCommandToICommand(
        const std::vector<SolitaireEngine::ContractCommand>& contractComands, bool isStandardGame);

private:
    SolitaireEngine::Solitaire& solitaire;
    IManagerBaseCommands& manager;
    IViewBaseCommands& viewer;
    bool isStandardGame;
    const ISavedGameStore* loader;
};

} // namespace game::ManagerUtils
