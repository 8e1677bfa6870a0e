/*
 * Pins the generator's output to exact numbers for known seeds and checks how the bounded, range
 * and index draws relate to each other. Several tests run two equally seeded generators side by
 * side, so a draw that consumed too many or too few samples shows up as a later mismatch.
 */
#include "base/Exceptions.h"
#include "base/Random.h"

#include <gtest/gtest.h>
#include <vector>

using Corvane::Base::ArgumentOutOfRangeException;
using Corvane::Base::Random;

namespace {

std::vector<std::int32_t> Draw(Random& r, int count) {
    std::vector<std::int32_t> out;
    for (int i = 0; i < count; ++i) {
        out.push_back(r.Next());
    }
    return out;
}

} // namespace

TEST(Random, RawSequencesOfKnownSeeds) {
    struct Case {
        std::int32_t Seed;
        std::vector<std::int32_t> Expected;
    };
    const Case cases[] = {
        {0, {1559595546, 1755192844, 1649316166, 1198642031, 442452829}},
        {1, {534011718, 237820880, 1002897798}},
        // The seed's sign is dropped, so -1 repeats seed 1.
        {-1, {534011718, 237820880, 1002897798}},
        // The smallest seed is taken as the largest magnitude.
        {INT32_MIN, {1559595546, 1755192844, 1649316172}},
    };
    for (const auto& c : cases) {
        Random r(c.Seed);
        EXPECT_EQ(Draw(r, static_cast<int>(c.Expected.size())), c.Expected) << "seed " << c.Seed;
    }
}

TEST(Random, StateWrapsAroundItsRing) {
    Random r(0);
    // Sixty draws are discarded so that the 61st is checked; the short sequences above would not
    // notice an error that appears only later.
    Draw(r, 60);
    EXPECT_EQ(r.Next(), 1341889808);
}

TEST(Random, BoundedDrawsScaleTheSample) {
    Random r(42);
    std::vector<std::int32_t> got;
    for (int i = 0; i < 5; ++i) {
        got.push_back(r.Next(10));
    }
    EXPECT_EQ(got, (std::vector<std::int32_t>{6, 1, 1, 5, 1}));
}

TEST(Random, NextZeroStillConsumesADraw) {
    Random a(0);
    Random b(0);
    // The answer can only be 0, yet a sample must be used up; otherwise a would next give the
    // first value of the sequence and b the second.
    EXPECT_EQ(a.Next(0), 0);
    b.Next();
    EXPECT_EQ(a.Next(), b.Next());
}

TEST(Random, RangeDrawUsesOneSample) {
    Random a(7);
    Random b(7);
    for (int i = 0; i < 100; ++i) {
        const int n = 1 + i % 13;
        EXPECT_EQ(a.Next(0, n), b.Next(n));
    }
    Random c(3);
    for (int i = 0; i < 100; ++i) {
        const auto v = c.Next(-5, 5);
        EXPECT_GE(v, -5);
        EXPECT_LT(v, 5);
    }
}

// The inline index draw is the range draw itself, and a subclass's own
// range draw still answers it.
TEST(Random, IndexDrawIsTheRangeDraw) {
    Random a(11);
    Random b(11);
    for (int i = 0; i < 500; ++i) {
        // n is 0 for i = 0, 17, 34 and so on, so the empty range, with both bounds 0, must be
        // accepted too.
        const int n = i % 17;
        EXPECT_EQ(a.NextIndex(n), b.Next(0, n)) << i;
    }
    EXPECT_EQ(a.Next(), b.Next());
    // The using declaration keeps the other Next overloads visible, which the override would
    // otherwise hide.
    struct Fixed final : Random {
        using Random::Next;
        std::int32_t Next(std::int32_t /*minValue*/, std::int32_t maxValue) override { return maxValue - 1; }
    } fixed;
    EXPECT_EQ(fixed.NextIndex(9), 8);
    EXPECT_THROW(a.NextIndex(-1), ArgumentOutOfRangeException);
}

TEST(Random, ArgumentErrorsNameTheParameter) {
    Random r(0);
    try {
        r.Next(-1);
        FAIL();
    } catch (const ArgumentOutOfRangeException& e) {
        EXPECT_EQ(e.ParamName(), "maxValue");
    }
    try {
        // With both bounds given in the wrong order, the error names the lower one.
        r.Next(5, 4);
        FAIL();
    } catch (const ArgumentOutOfRangeException& e) {
        EXPECT_EQ(e.ParamName(), "minValue");
    }
}

TEST(Random, UnseededSourcesDiffer) {
    Random a;
    Random b;
    EXPECT_NE(Draw(a, 4), Draw(b, 4));
}
