/*
 * Models the table as two maps, pile id to card ids bottom first and card id to face, and changes
 * them as view commands arrive. Deal or LoadFrom has to fill both maps first, because a command
 * checks its ids against them and throws when an id is unknown. Cards reach their new pile at
 * once; a flight is only a frame counter that keeps isMoving true until StepFrame has run it down.
 * DifferenceFrom then translates the engine's piles into the same shape and reports the first
 * mismatch.
 */
#include "game/doubles/ViewDouble.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "engine/Solitaire.h"
#include "game/GameError.h"

namespace gametest {

using game::GameError;

namespace {
// Pile hands out a reference to this for an unknown id, so it has to outlive the call.
const std::vector<int> kNoCards;
const int kFoundations[] = {-101, -102, -103, -104};
const int kTableau[] = {-105, -106, -107, -108, -109, -110, -111};
} // namespace

void ViewDouble::Init(int, int, const std::vector<int>&, const std::vector<int>&,
                      const std::vector<SolitaireEngine::Model::Card>& startingCards,
                      const game::DealContract& dealContract) {
    // faceUp has an entry for every card laid out, so it being empty means no cards remain from an
    // earlier deal or LoadFrom.
    if (!faceUp.empty())
        throw std::logic_error("Init with cards still on the table (RemoveCards first)");
    ++inits;
    // Kept because Restart receives only a card order and deals it by the same layout.
    contract = dealContract;
    std::vector<int> order;
    for (const auto& card : startingCards)
        order.push_back(card.Id());
    Deal(order, contract);
}

void ViewDouble::Restart(const std::vector<int>& list, std::function<void()> callback) {
    ++restarts;
    Deal(list, contract);
    if (callback)
        callback();
}

void ViewDouble::Deal(const std::vector<int>& order, const game::DealContract& dealContract) {
    piles.clear();
    faceUp.clear();
    // Indexing creates the empty pile, and IsBase tests for that key. Without these entries a move
    // onto an empty foundation or column would be rejected as an unknown id.
    for (int id : {kStock, kWaste})
        piles[id];
    for (int id : kFoundations)
        piles[id];
    for (int id : kTableau)
        piles[id];
    // Stacked on the stock so that the first id of the list is on top.
    std::vector<int>& stock = piles[kStock];
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        stock.push_back(*it);
        faceUp[*it] = false;
    }
    // Fills one column completely before the next, taking "0" cells face down and "1" cells face
    // up and skipping other values. With order {5, 9, ...} the stock ends in 9, 5, so card 5 goes
    // to the first dealt cell of -105 and 9 to the next one.
    for (int c = 0; c < 7; ++c) {
        for (int r = 0; r < 7; ++r) {
            const std::string& cell = dealContract.at(r).at(c);
            if (cell != "0" && cell != "1")
                continue;
            if (stock.empty())
                throw GameError("Card from deck is null!");
            const int id = stock.back();
            stock.pop_back();
            piles[kTableau[c]].push_back(id);
            faceUp[id] = cell == "1";
            Fly();
        }
    }
}

void ViewDouble::RequireKnown(int id) const {
    if (faceUp.count(id) == 0 && !IsBase(id))
        throw GameError("can't find card!");
}

int ViewDouble::PileOf(int id) const {
    if (IsBase(id))
        return id;
    for (const auto& [pileId, cards] : piles) {
        if (std::find(cards.begin(), cards.end(), id) != cards.end())
            return pileId;
    }
    return 0;
}

const std::vector<int>& ViewDouble::Pile(int pileId) const {
    // Uses find, not indexing, since indexing would add the id as a new pile and make IsBase
    // accept it.
    auto it = piles.find(pileId);
    return it == piles.end() ? kNoCards : it->second;
}

int ViewDouble::ParentOf(int id) const {
    const int pile = PileOf(id);
    const std::vector<int>& cards = Pile(pile);
    // In a pile -105 holding {7, 20}, the parent of 20 is 7 and that of 7 is -105. A base id is
    // not found among its own cards and so returns itself.
    auto it = std::find(cards.begin(), cards.end(), id);
    if (it == cards.end() || it == cards.begin())
        return pile;
    return *(it - 1);
}

int ViewDouble::TopOf(int pileId) const {
    const std::vector<int>& cards = Pile(pileId);
    return cards.empty() ? pileId : cards.back();
}

bool ViewDouble::IsFaceUp(int id) const {
    auto it = faceUp.find(id);
    return it != faceUp.end() && it->second;
}

void ViewDouble::MoveCard(int id, int destination_id, bool animation, bool move_back_to_parent) {
    RequireKnown(id);
    RequireKnown(destination_id);
    // A hint flight is recorded but leaves the piles alone, and it returns before the planned
    // failure and the move counters.
    if (move_back_to_parent) {
        hintFlights.emplace_back(id, destination_id);
        Fly();
        return;
    }
    if (failMoveOf != 0 && id == failMoveOf)
        throw GameError("planned failure");
    // Counted before the parent check, so a refused drop still shows up in the totals.
    animation ? ++animatedMoves : ++plainMoves;
    const int from = PileOf(id);
    const int to = PileOf(destination_id);
    // Attaching a card to the item it already lies on changes nothing (a refused drop).
    if (ParentOf(id) == destination_id)
        return;
    // A card can be a target only when it is on top, while a base id always means the end of its
    // pile. With -106 holding {12, 25}, a move onto 12 throws, but one onto 25 or -106 appends.
    if (!IsBase(destination_id) && TopOf(to) != destination_id)
        throw GameError(
            fmt::format("Can't attach card id {} to card id {}. It already contains a card!", id,
                        destination_id));
    std::vector<int>& source = piles[from];
    auto it = std::find(source.begin(), source.end(), id);
    // The card takes everything above it along: moving 16 out of {3, 16, 29} carries 16 and 29.
    // The run is copied before the erase, so the order survives even when source and target are
    // the same pile.
    std::vector<int> run(it, source.end());
    source.erase(it, source.end());
    std::vector<int>& target = piles[to];
    target.insert(target.end(), run.begin(), run.end());
    if (animation)
        Fly();
}

void ViewDouble::TurnCard(int id, bool isOpen) {
    // Bases are refused here, as an entry in faceUp would make them count as cards.
    if (faceUp.count(id) == 0)
        throw GameError("can't find card!");
    faceUp[id] = isOpen;
}

void ViewDouble::ShakeCard(int id) {
    RequireKnown(id);
    shaken.push_back(id);
}

void ViewDouble::BlinkCard(int id) {
    RequireKnown(id);
    blinking.push_back(id);
}

void ViewDouble::UnblinkAll() {
    ++unblinks;
    blinking.clear();
}

int ViewDouble::ShiftDeck(bool forward) {
    // During a restore the draw leaves both piles untouched and returns 0 in place of a card id.
    if (!Loaded())
        return 0;
    std::vector<int>& from = piles[forward ? kStock : kWaste];
    std::vector<int>& to = piles[forward ? kWaste : kStock];
    if (from.empty())
        throw GameError(forward ? "draw from an empty stock" : "undo a draw with an empty waste");
    const int id = from.back();
    from.pop_back();
    to.push_back(id);
    // A draw turns the card up and an undone draw turns it down again.
    faceUp[id] = forward;
    Fly();
    return id;
}

void ViewDouble::TurnDeck(bool forward) {
    if (!Loaded())
        return;
    std::vector<int>& from = piles[forward ? kWaste : kStock];
    std::vector<int>& to = piles[forward ? kStock : kWaste];
    // The assignment below replaces the whole target, so cards already there would vanish from the
    // model.
    if (!to.empty())
        throw GameError("turn the deck onto a pile that is not empty");
    // The whole pile turns over: its bottom card ends on top.
    to.assign(from.rbegin(), from.rend());
    from.clear();
    for (int id : to)
        faceUp[id] = !forward;
}

// Drops the bases too, so until the next deal or LoadFrom even a pile id is unknown to
// RequireKnown.
void ViewDouble::RemoveCards() {
    ++removes;
    piles.clear();
    faceUp.clear();
    flights.clear();
}

void ViewDouble::ResetView() {
    ++resets;
    blinking.clear();
    ClearAllMoves();
    if (onResetView)
        onResetView();
}

bool ViewDouble::IsItemOpen(int id) const {
    return !IsBase(id) && IsFaceUp(id);
}

void ViewDouble::StepFrame() {
    // A flight of 3 frames is removed by the third call.
    for (int& f : flights)
        --f;
    flights.erase(std::remove_if(flights.begin(), flights.end(), [](int f) { return f <= 0; }),
                  flights.end());
}

std::string ViewDouble::DifferenceFrom(SolitaireEngine::Solitaire& engine) const {
    using SolitaireEngine::Model::Card;
    const auto& holder = engine.GetTable().Holder();
    // What the screen should show of each engine pile: the deck's face-down cards as the
    // stock (deck index 0 on top) and its face-up cards as the waste.
    std::vector<std::pair<int, std::vector<Card>>> expected;
    std::vector<Card> stock, waste;
    // The engine keeps stock and waste in one deck. A deck of 8-, 21-, 2+, 15+ gives the stock
    // {21, 8} after the reversal and the waste {2, 15}.
    for (const Card& card : holder[0].Element())
        (card.IsOpened() ? waste : stock).push_back(card);
    std::reverse(stock.begin(), stock.end());
    expected.emplace_back(kStock, stock);
    expected.emplace_back(kWaste, waste);
    for (std::size_t i = 1; i < holder.size(); ++i)
        expected.emplace_back(holder[i].Id(), holder[i].Element());
    for (const auto& [pileId, cards] : expected) {
        const std::vector<int>& shown = Pile(pileId);
        std::string engineText, viewText;
        // The size check catches extra cards in the view, which the loop over the engine's cards
        // never reaches.
        bool same = shown.size() == cards.size();
        for (std::size_t k = 0; k < cards.size(); ++k) {
            engineText += fmt::format(" {}{}", cards[k].Id(), cards[k].IsOpened() ? "+" : "-");
            if (k < shown.size() &&
                (shown[k] != cards[k].Id() || IsFaceUp(shown[k]) != cards[k].IsOpened()))
                same = false;
        }
        for (int id : shown)
            viewText += fmt::format(" {}{}", id, IsFaceUp(id) ? "+" : "-");
        if (!same)
            return fmt::format("pile {}: engine [{} ] view [{} ]", pileId, engineText, viewText);
    }
    return "";
}

void ViewDouble::LoadFrom(SolitaireEngine::Solitaire& engine) {
    piles.clear();
    faceUp.clear();
    for (int id : {kStock, kWaste})
        piles[id];
    const auto& holder = engine.GetTable().Holder();
    for (const auto& card : holder[0].Element()) {
        faceUp[card.Id()] = card.IsOpened();
        if (card.IsOpened())
            piles[kWaste].push_back(card.Id());
    }
    // Walked backwards so that deck index 0 ends up last, where ShiftDeck draws from.
    for (auto it = holder[0].Element().rbegin(); it != holder[0].Element().rend(); ++it)
        if (!it->IsOpened())
            piles[kStock].push_back(it->Id());
    for (std::size_t i = 1; i < holder.size(); ++i) {
        // Registers the base even when the engine's pile is empty, so cards can be moved onto it.
        auto& pile = piles[holder[i].Id()];
        for (const auto& card : holder[i].Element()) {
            pile.push_back(card.Id());
            faceUp[card.Id()] = card.IsOpened();
        }
    }
}

std::string ViewDouble::Describe() const {
    std::string text;
    // The map sorts by id, so the waste (-300) is printed first and the stock (-100) last.
    for (const auto& [pileId, cards] : piles) {
        text += fmt::format("{}:", pileId);
        for (int id : cards)
            text += fmt::format(" {}{}", id, IsFaceUp(id) ? "+" : "-");
        text += "\n";
    }
    return text;
}

} // namespace gametest
