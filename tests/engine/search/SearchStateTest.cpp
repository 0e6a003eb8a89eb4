// Make/undo, hashing and position checks of the compact search state.

#include <gtest/gtest.h>

#include <random>

#include "engine/search/DealShuffle.h"
#include "engine/search/MoveGenerator.h"
#include "engine/search/PositionText.h"
#include "engine/search/SearchState.h"

namespace {

using namespace SolitaireEngine::Search;
using SearchTest::PositionOf;

bool SamePosition(const SearchPosition& a, const SearchPosition& b) {
    return a.tableau == b.tableau && a.faceDown == b.faceDown && a.deck == b.deck &&
           a.wasteCount == b.wasteCount && a.foundation == b.foundation;
}

// Random walks through generated moves: every move keeps a valid position and its hash, and undoing
// them all in reverse order gives back the dealt position exactly.
TEST(SearchStateTest, ApplyAndRevertRoundTripOnRandomWalks) {
    for (int drawCount : {1, 3}) {
        SearchRules rules;
        rules.drawCount = drawCount;
        const MoveGenerator generator(rules);
        for (std::uint64_t seed = 1; seed <= 30; ++seed) {
            SCOPED_TRACE(seed);
            const SearchPosition dealt = SearchPosition::FromDeal(ShuffledDeal(seed));
            SearchState state = SearchState::FromPosition(dealt);
            std::mt19937 random(static_cast<unsigned>(seed));
            std::vector<std::pair<SearchMove, MoveUndo>> done;
            SearchMove moves[MoveGenerator::kMaxMoves];
            for (int step = 0; step < 200; ++step) {
                const int count = generator.Generate(state, 0, moves);
                if (count == 0) {
                    break;
                }
                const SearchMove move = moves[random() % static_cast<unsigned>(count)];
                done.emplace_back(move, state.Apply(move));
                ASSERT_NO_THROW(state.ToPosition().Validate()) << "after step " << step;
                // The hash and the face-up cards kept up to date move by move equal fresh ones.
                const SearchState fresh = SearchState::FromPosition(state.ToPosition());
                ASSERT_EQ(state.Hash(true), fresh.Hash(true));
                ASSERT_EQ(state.faceUpMask, fresh.faceUpMask) << "after step " << step;
            }
            for (auto it = done.rbegin(); it != done.rend(); ++it) {
                state.Revert(it->first, it->second);
            }
            EXPECT_TRUE(SamePosition(state.ToPosition(), dealt));
            EXPECT_EQ(state.Hash(true), SearchState::FromPosition(dealt).Hash(true));
            EXPECT_EQ(state.faceUpMask, SearchState::FromPosition(dealt).faceUpMask);
        }
    }
}

TEST(SearchStateTest, DeckKeepsTheEngineOrderOfStockAndWaste) {
    // Engine deck list: stock (index 0 drawn next) then waste (last card on top).
    SearchPosition position = PositionOf({"KS"}, "9H TH JH QH KH");
    position.wasteCount = 2;
    const SearchState state = SearchState::FromPosition(position);
    EXPECT_EQ(state.cursor, 2);
    EXPECT_EQ(state.deck[state.cursor - 1], SearchTest::CardOf("KH")); // waste top
    EXPECT_EQ(state.deck[state.cursor], SearchTest::CardOf("9H"));     // next to draw
    EXPECT_TRUE(SamePosition(state.ToPosition(), position));
}

TEST(SearchStateTest, HashIgnoresPileOrderButNotHiddenCards) {
    const auto a = SearchState::FromPosition(PositionOf({"QD", "KS", "KC | QH"}, "KH KD"));
    const auto swapped = SearchState::FromPosition(PositionOf({"KS", "QD", "KC | QH"}, "KH KD"));
    const auto movedHidden =
        SearchState::FromPosition(PositionOf({"KC | QH", "KS", "QD"}, "KH KD"));
    const auto other = SearchState::FromPosition(PositionOf({"KS QD", "", "KC | QH"}, "KH KD"));
    EXPECT_EQ(a.Hash(true), swapped.Hash(true));
    EXPECT_NE(a.Hash(true), movedHidden.Hash(true));
    EXPECT_NE(a.Hash(true), other.Hash(true));
}

TEST(SearchStateTest, HashTellsCursorsApartOnlyWhenAsked) {
    SearchPosition drawn = PositionOf({"KS"}, "JH QH KH");
    SearchPosition fresh = drawn;
    drawn.wasteCount = 1;
    const auto a = SearchState::FromPosition(drawn);
    const auto b = SearchState::FromPosition(fresh);
    EXPECT_NE(a.Hash(true), b.Hash(true));
    EXPECT_EQ(a.Hash(false), b.Hash(false));
}

TEST(SearchStateTest, InvalidPositionsAreRejected) {
    SearchPosition missing = PositionOf({"KS"}, "KH");
    missing.deck.pop_back(); // the king of hearts is now nowhere
    EXPECT_THROW(missing.Validate(), std::invalid_argument);

    SearchPosition allDown = PositionOf({"KS"}, "");
    allDown.faceDown[0] = 1; // a pile whose top is face down
    EXPECT_THROW(allDown.Validate(), std::invalid_argument);

    SearchPosition waste = PositionOf({"KS"}, "KH");
    waste.wasteCount = 2;
    EXPECT_THROW(waste.Validate(), std::invalid_argument);

    SearchPosition twice = PositionOf({"KS"}, "KH");
    twice.tableau[1].push_back(SearchTest::CardOf("KH"));
    EXPECT_THROW(twice.Validate(), std::invalid_argument);
}

TEST(SearchStateTest, SafeHomeNeedsTheGuestsAndTheirPartnerHome) {
    struct Case {
        std::array<std::uint8_t, 4> foundation; // hearts, diamonds, clubs, spades
        const char* card;
        bool safe;
    };
    const Case cases[] = {
        {{1, 0, 0, 0}, "2H", true},  // a two is always safe
        {{4, 3, 4, 3}, "5H", false}, // a black four is still out and may want the five
        {{4, 2, 4, 4}, "5H", false}, // the black fours are home, but the three of diamonds
                                     // is out and may want a black four back on the five
        {{4, 3, 4, 4}, "5H", true},
        {{4, 3, 4, 4}, "6D", false}, // cannot go home at all
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.card);
        SearchState state;
        state.foundation = c.foundation;
        EXPECT_EQ(MoveGenerator::IsSafeHome(state, static_cast<CardId>(SearchTest::CardOf(c.card))),
                  c.safe);
    }
}

} // namespace
