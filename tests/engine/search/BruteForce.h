#pragma once
// Test helper: decides small positions by trying every legal move of the game, with none of
// the search solver's pruning, shortcuts or move macros: every draw, every recycle, every
// face-up run to every pile it fits, every foundation top back down. Only for positions with
// few cards in play.

#include <algorithm>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/search/SearchCard.h"
#include "engine/search/SearchPosition.h"
#include "engine/search/SearchRules.h"

namespace SearchTest {

/// Exhaustive search of one small position under one rule set.
class BruteForce {
public:
    using Position = SolitaireEngine::Search::SearchPosition;

    /// A search under `rules`, giving up (Decided() false) after `maxStates` positions.
    BruteForce(const SolitaireEngine::Search::SearchRules& rules, std::size_t maxStates)
        : rules_(rules), maxStates_(maxStates) {}

    /// True when some sequence of legal moves wins the position within the recycle limit.
    bool Winnable(const Position& position) {
        seen_.clear();
        overflow_ = false;
        return Search(position, 0, 0);
    }

    /// False when the last search gave up before it had tried everything.
    bool Decided() const { return !overflow_; }

private:
    static bool Won(const Position& p) {
        for (int rank : p.foundation) {
            if (rank != 13) {
                return false;
            }
        }
        return true;
    }

    // Piles holding no face-down card are interchangeable, so they are keyed in sorted
    // order; a pile with face-down cards keeps its place.
    std::string Key(const Position& p) const {
        std::string key;
        std::vector<std::string> open;
        for (int pile = 0; pile < SolitaireEngine::Search::kPileCount; ++pile) {
            std::string text(1, static_cast<char>('a' + p.faceDown[pile]));
            for (int card : p.tableau[pile]) {
                text += static_cast<char>(card + 32);
            }
            text += '/';
            if (p.faceDown[pile] == 0) {
                open.push_back(text);
            } else {
                key += static_cast<char>('0' + pile) + text;
            }
        }
        std::sort(open.begin(), open.end());
        for (const std::string& text : open) {
            key += text;
        }
        for (int card : p.deck) {
            key += static_cast<char>(card + 32);
        }
        key += static_cast<char>('a' + p.wasteCount);
        return key;
    }

    // Whether `card` may be put on pile `pile` of `p` (a king on an empty pile, else on a
    // face-up card one rank higher of the other colour).
    static bool Fits(const Position& p, int pile, int card) {
        const auto& cards = p.tableau[pile];
        if (cards.empty()) {
            return SolitaireEngine::Search::RankOf(card) == 13;
        }
        return static_cast<int>(cards.size()) > p.faceDown[pile] &&
               SolitaireEngine::Search::CanStack(card, cards.back());
    }

    static bool GoesHome(const Position& p, int card) {
        using namespace SolitaireEngine::Search;
        return p.foundation[SuitOf(card)] + 1 == RankOf(card);
    }

    static void TurnUp(Position& p, int pile) {
        if (!p.tableau[pile].empty() &&
            p.faceDown[pile] == static_cast<int>(p.tableau[pile].size())) {
            --p.faceDown[pile];
        }
    }

    bool Search(const Position& p, int recycles, int depth) {
        using namespace SolitaireEngine::Search;
        if (Won(p)) {
            return true;
        }
        if (seen_.size() >= maxStates_ || depth >= kMaxDepth) {
            overflow_ = true;
            return false;
        }
        const std::string key = Key(p);
        const auto found = seen_.find(key);
        const int rank = rules_.recycleLimit == SearchRules::kUnlimited ? 0 : recycles;
        if (found != seen_.end() && found->second <= rank) {
            return false;
        }
        seen_[key] = rank;

        auto next = [&](const Position& child, int childRecycles) {
            return Search(child, childRecycles, depth + 1);
        };
        const int deckSize = static_cast<int>(p.deck.size());
        const int stock = deckSize - p.wasteCount;
        // Tableau runs and tops.
        for (int from = 0; from < kPileCount; ++from) {
            const auto& cards = p.tableau[from];
            const int size = static_cast<int>(cards.size());
            for (int start = p.faceDown[from]; start < size; ++start) {
                if (start == size - 1 && GoesHome(p, cards[start])) {
                    Position child = p;
                    ++child.foundation[SuitOf(cards[start])];
                    child.tableau[from].pop_back();
                    TurnUp(child, from);
                    if (next(child, recycles)) {
                        return true;
                    }
                }
                for (int to = 0; to < kPileCount; ++to) {
                    if (to == from || !Fits(p, to, cards[start])) {
                        continue;
                    }
                    Position child = p;
                    child.tableau[to].insert(child.tableau[to].end(), cards.begin() + start,
                                             cards.end());
                    child.tableau[from].resize(static_cast<std::size_t>(start));
                    TurnUp(child, from);
                    if (next(child, recycles)) {
                        return true;
                    }
                }
            }
        }
        // The waste top.
        if (p.wasteCount > 0) {
            const int top = p.deck.back();
            if (GoesHome(p, top)) {
                Position child = p;
                ++child.foundation[SuitOf(top)];
                child.deck.pop_back();
                --child.wasteCount;
                if (next(child, recycles)) {
                    return true;
                }
            }
            for (int to = 0; to < kPileCount; ++to) {
                if (Fits(p, to, top)) {
                    Position child = p;
                    child.tableau[to].push_back(top);
                    child.deck.pop_back();
                    --child.wasteCount;
                    if (next(child, recycles)) {
                        return true;
                    }
                }
            }
        }
        // Foundation tops back down.
        for (int suit = 0; suit < kSuitCount; ++suit) {
            if (p.foundation[suit] == 0) {
                continue;
            }
            const int card = CardIdOf(suit, p.foundation[suit]);
            for (int to = 0; to < kPileCount; ++to) {
                if (Fits(p, to, card)) {
                    Position child = p;
                    --child.foundation[suit];
                    child.tableau[to].push_back(card);
                    if (next(child, recycles)) {
                        return true;
                    }
                }
            }
        }
        // Draw, or turn the waste over when the stock is empty.
        if (stock > 0) {
            Position child = p;
            const int count = stock < rules_.drawCount ? stock : rules_.drawCount;
            for (int i = 0; i < count; ++i) {
                const int card = child.deck.front();
                child.deck.erase(child.deck.begin());
                child.deck.push_back(card);
            }
            child.wasteCount += count;
            if (next(child, recycles)) {
                return true;
            }
        } else if (deckSize > 0 && rules_.MayRecycle(recycles)) {
            Position child = p;
            child.wasteCount = 0;
            if (next(child, recycles + 1)) {
                return true;
            }
        }
        return false;
    }

    static constexpr int kMaxDepth = 2000; // keeps the recursion well within the stack

    SolitaireEngine::Search::SearchRules rules_;
    std::size_t maxStates_;
    std::unordered_map<std::string, int> seen_;
    bool overflow_ = false;
};

} // namespace SearchTest
