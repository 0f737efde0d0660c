/*
 * Checks that Amount arithmetic stops at its limits instead of wrapping round, that dividing by
 * zero throws, and that fractions are cut toward zero.
 */
#include "engine/base/amount.h"

#include <gtest/gtest.h>

#include <cmath>

using engine::Amount;

TEST(Amount, StopsAtTheLimits) {
    EXPECT_EQ(Amount::max() + 1, Amount::max());
    EXPECT_EQ(Amount::min() - 1, Amount::min());
    EXPECT_EQ(1 - Amount::min(), Amount::max());
    EXPECT_EQ(Amount::max() * 2, Amount::max());
    EXPECT_EQ(Amount::max() * -2, Amount::min());
    EXPECT_EQ(Amount::min() / -1, Amount::max());
    EXPECT_EQ(Amount(~0ull), Amount::max());
    EXPECT_EQ(Amount::max().scaled(1.5f), Amount::max());
    EXPECT_EQ(Amount(5'000'000'000).to_int(), 2147483647);
    EXPECT_THROW(Amount(1) / 0, std::domain_error);
}

TEST(Amount, CutsFloatsTowardZero) {
    // 0.7f lies just below 0.7, so a product in double would be cut to 6; rounded to float it is
    // 7.
    EXPECT_EQ(Amount(10).scaled(0.7f), 7);
    EXPECT_EQ(Amount(-7).scaled(0.5), -3);
    EXPECT_EQ(Amount::from_float(NAN), 0);
    EXPECT_EQ(fmt::format("{:03}", Amount(7) / 2), "003");
}
