// The random helpers: the shuffle must give every order equally often (a biased or
// never-identity shuffle would skew the generated deals).

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <random>
#include <stdexcept>
#include <vector>

#include "engine/Utils.h"

namespace {

using SolitaireEngine::Utility::Utils;

// The two generators a source can run; every draw helper must behave alike on both.
struct Kind {
    const char* name;
    Utils (*make)(std::uint64_t seed);
};
const Kind kKinds[] = {{"standard", [](std::uint64_t seed) { return Utils(seed); }},
                       {"small", [](std::uint64_t seed) { return Utils::Small(seed); }}};

TEST(UtilsTest, ShuffleListGivesEveryOrderOfThreeAboutEquallyOften) {
    for (const Kind& kind : kKinds) {
        SCOPED_TRACE(kind.name);
        Utils utils = kind.make(17);
        std::map<std::vector<int>, int> seen;
        const int rounds = 6000;
        for (int i = 0; i < rounds; ++i) {
            std::vector<int> list = {0, 1, 2};
            std::vector<int>& same = utils.ShuffleList(list);
            EXPECT_EQ(&same, &list);
            ++seen[list];
        }
        ASSERT_EQ(seen.size(), 6u);
        for (const auto& [order, count] : seen) {
            EXPECT_NEAR(count, rounds / 6, 150) << order[0] << order[1] << order[2];
        }
    }
}

TEST(UtilsTest, NextIndexStaysInRangeAndReachesBothEnds) {
    for (const Kind& kind : kKinds) {
        SCOPED_TRACE(kind.name);
        Utils utils = kind.make(3);
        bool low = false;
        bool high = false;
        for (int i = 0; i < 1000; ++i) {
            int r = utils.NextIndex(7);
            ASSERT_GE(r, 0);
            ASSERT_LT(r, 7);
            low = low || r == 0;
            high = high || r == 6;
        }
        EXPECT_TRUE(low && high);
    }
}

TEST(UtilsTest, ASeedFixesTheDrawsAndADerivedSourceRunsTheSameGenerator) {
    auto draws = [](Utils utils) {
        std::vector<int> out;
        for (int i = 0; i < 16; ++i)
            out.push_back(utils.NextIndex(1000));
        return out;
    };
    for (const Kind& kind : kKinds) {
        SCOPED_TRACE(kind.name);
        EXPECT_EQ(draws(kind.make(5)), draws(kind.make(5)));
        EXPECT_NE(draws(kind.make(5)), draws(kind.make(6)));
        // A derived source is seeded from the parent's next draws, on the parent's generator.
        Utils parent = kind.make(9);
        Utils copy = kind.make(9);
        EXPECT_EQ(draws(parent.Derive()), draws(kind.make(copy.NextSeed())));
        EXPECT_NE(draws(parent.Derive()), draws(parent.Derive())) << "each child its own";
    }
    // The generators differ, so a small source never stands in for a standard one.
    EXPECT_NE(draws(Utils(5)), draws(Utils::Small(5)));
}

TEST(UtilsTest, NothingToChooseFromIsAnErrorNotADivisionByZero) {
    Utils utils(3);
    const std::vector<int> none;
    EXPECT_THROW(utils.NextIndex(0), std::out_of_range);
    EXPECT_THROW(utils.NextIndex(-4), std::out_of_range);
    EXPECT_THROW(utils.RandomElement(none), std::out_of_range);
}

TEST(UtilsTest, AddToAppendsInOrderAndCounterStartsAtOne) {
    Utils utils(1);
    std::vector<int> to = {1};
    EXPECT_EQ(utils.AddTo(std::vector<int>{2, 3}, to), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(utils.GenerateUniqueID(), 1);
    EXPECT_EQ(utils.GenerateUniqueID(), 2);
}

} // namespace

TEST(ThreeWordSeeds, FillsARangeExactlyAsTheStandardSeedSequence) {
    // The generator's own size, the sizes where the mixing's spacing changes, and the
    // smallest ranges.
    const std::uint32_t words[][3] = {{0, 0, 0}, {1, 2, 3}, {0xFFFFFFFFu, 0x80000000u, 7}};
    for (const auto& w : words) {
        for (std::size_t n : {std::size_t(624), std::size_t(623), std::size_t(622), std::size_t(68),
                              std::size_t(67), std::size_t(39), std::size_t(7), std::size_t(6),
                              std::size_t(2), std::size_t(1)}) {
            std::vector<std::uint32_t> expected(n), got(n);
            std::seed_seq standard{w[0], w[1], w[2]};
            standard.generate(expected.begin(), expected.end());
            SolitaireEngine::Utility::ThreeWordSeeds{{w[0], w[1], w[2]}}.generate(got.data(),
                                                                                  got.data() + n);
            EXPECT_EQ(got, expected) << "n " << n << ", words " << w[0] << " " << w[1];
        }
    }
}
