/*
 * Builds trees of small commands in which a half addressed to the manager is paired with a half
 * addressed to the viewer, the manager's half first. Nothing is executed here: the engine is asked
 * for parents, uncovered cards and earlier placements while a tree is built, and the answers are
 * fixed into the commands. A player's move gets its turn and its points from these answers, while
 * the two converters walk recorded actions and reuse the bare builders for each one. Callers own
 * the returned trees and run them later.
 */
#include "game/CommandBuilder.h"

#include <memory>

#include "engine/Solitaire.h"
#include "game/CommandsPair.h"
#include "game/MoveCardCommand.h"
#include "game/MoveCardSolitCommand.h"
#include "game/ScoringCommand.h"
#include "game/SetCommunityCardCommand.h"
#include "game/SetThronCradCommand.h"
#include "game/ShiftDeckCommand.h"
#include "game/ShiftDeckSolitCommand.h"
#include "game/StageManagerEngine.h"
#include "game/TurnCardCommand.h"
#include "game/TurnCardSolitCommand.h"
#include "game/TurnDeckCommand.h"
#include "game/TurnDeckSolitCommand.h"

namespace game::ManagerUtils {

namespace {

using SolitaireEngine::ContractCommand;

// Takes ownership of both commands and nests them as one, so larger trees are made by pairing
// pairs. The second may be null, as the auto-complete walk passes it.
CommandPtr Pair(CommandPtr first, CommandPtr second) {
    return std::make_unique<CommandsPair>(std::move(first), std::move(second));
}

} // namespace

// The three references and the loader pointer are kept but not owned, so what they refer to must
// outlive the builder.
CommandBuilder::CommandBuilder(SolitaireEngine::Solitaire& solitaire, IManagerBaseCommands& manager,
                               IViewBaseCommands& viewer, bool isStandardGame,
                               const ISavedGameStore* loader)
    : solitaire(solitaire), manager(manager), viewer(viewer), isStandardGame(isStandardGame),
      loader(loader) {}

// Grows the engine half and the view half separately, joins them, then adds a scoring pair if the
// move earns one. Call it before the move is made, since the checks below read the engine as it
// stands.
CommandPtr CommandBuilder::CreateMoveCardAndTryOpenParentCommand(int id_who, int id_where,
                                                                 int id_view_parent, bool isOpen,
                                                                 bool anim) {
    // The parent is read now, while id_who still lies in its old place; after the move the engine
    // would name another one.
    CommandPtr engineHalf = std::make_unique<MoveCardSolitCommand>(manager, id_who, id_where,
                                                                   solitaire.GetParentID(id_who));
    CommandPtr viewHalf =
        std::make_unique<MoveCardCommand>(viewer, id_who, id_where, id_view_parent, anim, loader);
    const int uncovered = solitaire.ShouldOpenDownCard(id_who);
    // With kNullCard nothing is uncovered and neither half gets a turn. Otherwise the view turn
    // uses the caller's id_view_parent, and the engine turn uses the id the engine reported.
    if (uncovered != kNullCard) {
        viewHalf = Pair(std::move(viewHalf),
                        std::make_unique<TurnCardCommand>(viewer, id_view_parent, isOpen));
        // A card already face up keeps its face in the engine too.
        if (!isOpen)
            engineHalf = Pair(std::move(engineHalf),
                              std::make_unique<TurnCardSolitCommand>(manager, uncovered));
    }
    CommandPtr whole = Pair(std::move(engineHalf), std::move(viewHalf));

    CommandPtr score;
    // A foundation move pays when the card has no earlier foundation placement on record: 10 in
    // standard scoring, otherwise 5. The marking command travels in the same pair as the points,
    // so the two are run together.
    if (solitaire.IsIdInThronOrThronBase(id_where) && !solitaire.GetThronCardMove(id_who)) {
        score = Pair(
            std::make_unique<ScoringCommand>(manager, isStandardGame ? HI_PAYMENT : LOW_PAYMENT),
            std::make_unique<SetThronCradCommand>(manager, id_who));
    } else if (solitaire.IsIdInCommunityOrCommunityBase(id_where) &&
               !solitaire.GetCommunityCardMove(id_who) && isStandardGame) {
        // Tableau placements pay 5, and in standard scoring alone; in other modes score stays
        // null.
        score = Pair(std::make_unique<ScoringCommand>(manager, LOW_PAYMENT),
                     std::make_unique<SetCommunityCardCommand>(manager, id_who));
    }
    // A move without points is returned as the bare move pair, with no empty scoring half.
    if (score)
        return Pair(std::move(whole), std::move(score));
    return whole;
}

CommandPtr CommandBuilder::CreateUnitarMoveCommand(int id_who, int id_where, int id_view_parent,
                                                   bool anim) {
    // The manager's half takes its parent from the engine, while id_view_parent goes to the view
    // half alone.
    return Pair(
        std::make_unique<MoveCardSolitCommand>(manager, id_who, id_where,
                                               solitaire.GetParentID(id_who)),
        std::make_unique<MoveCardCommand>(viewer, id_who, id_where, id_view_parent, anim, loader));
}

CommandPtr CommandBuilder::CreateUnitarTurnCardCommand(int id_who) {
    return Pair(std::make_unique<TurnCardSolitCommand>(manager, id_who),
                std::make_unique<TurnCardCommand>(viewer, id_who, true));
}

CommandPtr CommandBuilder::CreateShiftDeckCommand() {
    return Pair(std::make_unique<ShiftDeckSolitCommand>(manager),
                std::make_unique<ShiftDeckCommand>(viewer, true));
}

CommandPtr CommandBuilder::CreateShiftDeckCommand(int times) {
    // Three draws nest as one draw paired with a pair of draws, so the caller holds a single
    // command and an executor would keep it as a single undo entry.
    if (times == 2)
        return Pair(CreateShiftDeckCommand(), CreateShiftDeckCommand());
    if (times == 3)
        return Pair(CreateShiftDeckCommand(),
                    Pair(CreateShiftDeckCommand(), CreateShiftDeckCommand()));
    return CreateShiftDeckCommand();
}

CommandPtr CommandBuilder::CreateTurnDeckCommand() {
    return Pair(std::make_unique<TurnDeckSolitCommand>(manager),
                std::make_unique<TurnDeckCommand>(viewer, true));
}

std::vector<CommandPtr> CommandBuilder::ConvertContractCommandToICommand(
    const std::vector<ContractCommand>& contractComands, bool isOneCard) {
    std::vector<CommandPtr> list;
    for (const ContractCommand& record : contractComands) {
        switch (record.Action()) {
        case ContractCommand::State::Move:
            list.push_back(CreateUnitarMoveCommand(record.IdFrom(), record.IdTo(),
                                                   solitaire.GetParentID(record.IdFrom()), true));
            break;
        case ContractCommand::State::TurnCard:
            list.push_back(CreateUnitarTurnCardCommand(record.IdFrom()));
            break;
        case ContractCommand::State::ShiftDeckOnece:
            list.push_back(CreateShiftDeckCommand());
            break;
        case ContractCommand::State::ShiftDeckTwice:
        case ContractCommand::State::ShiftDeckThird: {
            const int times = record.Action() == ContractCommand::State::ShiftDeckTwice ? 2 : 3;
            // In one-card draw a ShiftDeckThird record becomes three list entries, played as
            // separate steps; otherwise it becomes one entry holding three draws.
            if (isOneCard) {
                for (int i = 0; i < times; ++i)
                    list.push_back(CreateShiftDeckCommand());
            } else {
                list.push_back(CreateShiftDeckCommand(times));
            }
            break;
        }
        case ContractCommand::State::ReverseDeck:
            list.push_back(CreateTurnDeckCommand());
            break;
        // Other actions add no entry, so the list can be shorter than the records.
        default:
            break;
        }
    }
    return list;
}

// Scoring follows the isStandard argument here, not the builder's own isStandardGame field.
std::vector<CommandPtr> CommandBuilder::ConvertAutoCompleteContractCommandToICommand(
    const std::vector<ContractCommand>& contractComands, bool isStandard) {
    std::vector<CommandPtr> list;
    for (const ContractCommand& record : contractComands) {
        CommandPtr step;
        switch (record.Action()) {
        case ContractCommand::State::Move:
            list.push_back(Pair(
                CreateUnitarMoveCommand(record.IdFrom(), record.IdTo(),
                                        solitaire.GetParentID(record.IdFrom()), true),
                std::make_unique<ScoringCommand>(manager, isStandard ? HI_PAYMENT : LOW_PAYMENT)));
            // The move is already in the list with its points, so it must skip the shared push
            // below, where step would still be null.
            continue;
        case ContractCommand::State::TurnCard:
            step = CreateUnitarTurnCardCommand(record.IdFrom());
            break;
        case ContractCommand::State::ShiftDeckOnece:
            step = CreateShiftDeckCommand();
            break;
        case ContractCommand::State::ShiftDeckTwice:
            step = CreateShiftDeckCommand(2);
            break;
        case ContractCommand::State::ShiftDeckThird:
            step = CreateShiftDeckCommand(3);
            break;
        case ContractCommand::State::ReverseDeck:
            step = CreateTurnDeckCommand();
            break;
        default:
            continue;
        }
        // Steps that earn nothing are wrapped too, with a null second half, so each entry is a
        // pair whatever its action.
        list.push_back(Pair(std::move(step), nullptr));
    }
    return list;
}

} // namespace game::ManagerUtils
