/*
 * Checks the number helpers: rounding to int with halves going to the even neighbour, addition
 * that stops at the int limits, and texts with no or one decimal.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/Rounding.h"

using namespace isles;

TEST(Rounding, NearestSendsHalvesToTheEvenNeighbour) {
    const struct {
        float in;
        int out;
    } cases[] = {
        {2.5f, 2},   {3.5f, 4},   {-2.5f, -2}, {-3.5f, -4}, {0.5f, 0},  {1.5f, 2},   {-0.5f, 0},
        {2.4999f, 2}, {2.5001f, 3}, {-2.6f, -3}, {12.4f, 12}, {-3.5f, -4}, {0.0f, 0},  {7.0f, 7},
        {8388609.0f, 8388609},  // above 2^23 every float is whole
    };
    for (const auto& c : cases) EXPECT_EQ(nearest(c.in), c.out) << c.in;
}

TEST(Rounding, NearestHoldsOutOfRangeValuesAtTheEnds) {
    // The value must be limited before conversion, since casting an out-of-range float to int is
    // undefined in C++. NaN has no nearest integer and gives 0.
    EXPECT_EQ(nearest(1e20f), std::numeric_limits<int>::max());
    EXPECT_EQ(nearest(-1e20f), std::numeric_limits<int>::min());
    EXPECT_EQ(nearest(std::nanf("")), 0);
}

TEST(Rounding, AddSaturatedNeverWraps) {
    EXPECT_EQ(addSaturated(5, 3), 8);
    EXPECT_EQ(addSaturated(5, -7), -2);
    EXPECT_EQ(addSaturated(std::numeric_limits<int>::max(), 1), std::numeric_limits<int>::max());
    EXPECT_EQ(addSaturated(std::numeric_limits<int>::min(), -1), std::numeric_limits<int>::min());
}

TEST(Rounding, WholeNumberTexts) {
    EXPECT_EQ(textF0(0), "0");
    EXPECT_EQ(textF0(-17), "-17");
    EXPECT_EQ(textF0(1234567), "1234567");  // no separators

    // A negative value that rounds to zero loses its sign: -0.4 gives "0" and -0.04 gives "0.0".
    // 0.25 is an exact tie in binary, so one decimal gives the even "0.2".
    const struct {
        float in;
        const char* f0;
        const char* f1;
    } cases[] = {
        {2.5f, "2", "2.5"},    {3.5f, "4", "3.5"},     {-2.5f, "-2", "-2.5"}, {1234.56f, "1235", "1234.6"},
        {-0.4f, "0", "-0.4"},  {-0.04f, "0", "0.0"},   {0.25f, "0", "0.2"},   {7.0f, "7", "7.0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(textF0(c.in), c.f0) << c.in;
        EXPECT_EQ(textF1(c.in), c.f1) << c.in;
    }
}
