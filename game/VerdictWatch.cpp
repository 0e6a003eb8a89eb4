/*
 * Keeps one verdict request matched to the table in play. Update compares the table key and the
 * game with the last ones, asks again when either differs, then collects the answer and notes the
 * depth of a winnable table. After Stop, the next Update asks anew even for the same table.
 */
#include "game/VerdictWatch.h"

#include "engine/search/TablePosition.h"

namespace game {

using SolitaireEngine::Search::LiveAnswer;

bool VerdictWatch::Update(const SolitaireEngine::Model::Data& table,
                          const SolitaireEngine::Search::LiveRules& rules, std::size_t newDepth,
                          std::uint64_t newGame) {
    if (!verdict)
        return false;
    std::string newKey = SolitaireEngine::Search::TableKey(table);
    // The same layout with another recycle count is a different question, so the count is part of
    // the key.
    newKey += std::to_string(rules.recyclesUsed);
    const bool sameGame = watching && newGame == game;
    if (!sameGame)
        winnableDepth.reset(); // even a stored deal may need more recycles than the game allows
    if (!sameGame || newKey != key) {
        // True only when the history grew within the same game; an undo or a new game gives false.
        const bool byPlay = sameGame && newDepth > depth;
        // A table an undo goes back to lies before a winnable one: it is winnable too.
        if (winnableDepth && newDepth < *winnableDepth)
            winnableDepth = newDepth;
        key = std::move(newKey);
        game = newGame;
        depth = newDepth;
        watching = true;
        seen = LiveAnswer::Kind::None;
        verdict->Ask(table, rules, byPlay);
    }
    verdict->Update();
    const LiveAnswer::Kind now = verdict->Answer().kind;
    if (now == LiveAnswer::Kind::Winnable)
        winnableDepth = depth;
    // Holds for one Update per table asked about, since seen then stays Lost until the next
    // request.
    const bool justLost = now == LiveAnswer::Kind::Lost && seen != LiveAnswer::Kind::Lost;
    seen = now;
    return justLost;
}

void VerdictWatch::Stop() {
    if (verdict && watching)
        verdict->Cancel();
    watching = false;
    seen = LiveAnswer::Kind::None;
}

const LiveAnswer* VerdictWatch::Answer() const {
    return verdict && watching ? &verdict->Answer() : nullptr;
}

bool VerdictWatch::IsLost() const {
    const LiveAnswer* answer = Answer();
    return answer && answer->kind == LiveAnswer::Kind::Lost;
}

} // namespace game
