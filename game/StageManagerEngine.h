#pragma once
// The few reads and writes of the engine table the stage manager needs beyond the
// facade's own operations.

#include <cstddef>
#include <vector>

#include "engine/Data.h"

namespace SolitaireEngine {
class Solitaire;
}

namespace game {

/// No card.
inline constexpr int kNullCard = SolitaireEngine::Model::Data::NULL_CARD;
/// The deck pile.
inline constexpr int kDeckPivot = SolitaireEngine::Model::Data::DECK_PIVOT;
/// The waste base, which only the table view has.
inline constexpr int kWastePivot = -300;

/// The top card of every tableau pile that has one, left to right.
std::vector<int> TableauTops(const SolitaireEngine::Solitaire& solitaire);
/// id is the top card of a tableau pile.
bool IsTableauTop(const SolitaireEngine::Solitaire& solitaire, int id);
/// Puts card id (and what lies on it) back as the top of the deck pile.
void PutOnDeckTop(SolitaireEngine::Solitaire& solitaire, int id);
/// A random index below count.
std::size_t EngineRandomIndex(std::size_t count);

} // namespace game
