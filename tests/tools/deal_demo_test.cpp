// The deal tool's demonstration (the README's run command until the game window exists).

#include <gtest/gtest.h>

#include <sstream>

#include "tools/deal/DealDemo.h"

namespace {

TEST(DealDemoTest, ShowsVerifiedDealsOfBothDrawModes) {
    std::ostringstream out;
    EXPECT_EQ(deal::DealDemo::Run(out, 1, 5), 0);
    std::string text = out.str();
    EXPECT_NE(text.find("Deal 1 of one-card draw: a winning line of"), std::string::npos) << text;
    EXPECT_NE(text.find("Deal 1 of three-card draw: a winning line of"), std::string::npos);
    // Both searches stop at the same position only if the first "replayed:" is already followed by
    // " won"; any other first outcome moves the left one further on or to npos.
    EXPECT_EQ(text.find("replayed: won"), text.find("replayed:")) << "the first deal did not win";
    // Searching from "three-card" onwards keeps the one-card win from passing for this one.
    EXPECT_NE(text.find("replayed: won", text.find("three-card")), std::string::npos);
    EXPECT_NE(text.find("stock (drawn first on the left):"), std::string::npos);
}

} // namespace
