/*
 * The extended random source is checked against fixed results for known seeds: the raw sequence,
 * picking an element, a weighted draw and a shuffle. The picks and weighted draws come from the
 * same samples as the raw numbers, so most tests start a new generator with a known seed and count
 * on the exact number of draws made before each check.
 */
#include "BoardFixture.h"
#include "base/Exceptions.h"
#include "board/generators/RandomExtended.h"

#include <gtest/gtest.h>
#include <list>
#include <set>
#include <string>

using Corvane::Tallyrun::Utils::RandomExtended;

// Expected values below were worked out by hand from the subtractive
// algorithm (raw sample / 2147483647, scaled and truncated).
TEST(RandomExtended, KeepsTheBaseSequence) {
    RandomExtended random(0);
    const std::vector<std::int32_t> expected = {1559595546, 1755192844, 1649316166, 1198642031, 442452829};
    std::vector<std::int32_t> got;
    for (int i = 0; i < 5; ++i) {
        got.push_back(random.Next());
    }
    EXPECT_EQ(got, expected);
    // A new generator, because the first has already used five numbers. NextDouble draws from the
    // same sequence: 1559595546 / 2147483647 is about 0.7262.
    RandomExtended doubles(0);
    EXPECT_DOUBLE_EQ(doubles.NextDouble(), 0.7262432699679598);
    EXPECT_DOUBLE_EQ(doubles.NextDouble(), 0.8173253595909687);
}

TEST(RandomExtended, RandomElementUsesTheCollectionsOwnOrder) {
    RandomExtended random(0);
    const std::set<int> digits = {9, 8, 7, 6, 5, 4, 3, 2, 1};
    // Filled in by the call below, which reports the chosen index beside the element. The three
    // picks that follow share one generator, so changing their order would change the expected
    // values.
    int index = -1;
    // Samples 0.726, 0.817, 0.768 of nine: indices 6, 7, 6 of the ascending set.
    EXPECT_EQ(random.RandomElement(digits, index), 7);
    EXPECT_EQ(index, 6);
    EXPECT_EQ(random.RandomElement(std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}), 8);
    EXPECT_EQ(random.RandomElement(std::list<std::string>{"a", "b", "c", "d", "e", "f", "g", "h", "i"}), "g");

    // The number is drawn before the empty collection is refused. That is why the next number is
    // the second of the seed's sequence, 1755192844, and not the first.
    RandomExtended empty(0);
    BoardTests::ExpectThrows<Corvane::Base::ArgumentOutOfRangeException>(
        [&] { empty.RandomElement(std::vector<int>{}); }, "The collection is empty", "index");
    // The failed draw still took its number.
    EXPECT_EQ(empty.Next(), 1755192844);
}

TEST(RandomExtended, WeightedDrawPicksTheFirstRunningTotalAboveTheSample) {
    struct Case {
        std::vector<float> Weights;
        int Seed;
        int Index;
    };
    const Case cases[] = {
        {{1, 1, 2}, 0, 2},            // 0.726 * 4 = 2.90: totals 1, 2, 4
        {{3, 1}, 0, 0},               // 0.726 * 4 = 2.90 < 3
        {{0.5f, 0.25f, 0.25f}, 1, 0}, // 0.249 * 1 < 0.5
        {{1, 2, 3, 4}, 42, 3},        // 0.668 * 10 = 6.68: totals 1, 3, 6, 10
        {{0, 0}, 0, 0},               // nothing passes a zero sum
    };
    for (const auto& c : cases) {
        RandomExtended random(c.Seed);
        // The values start at 10 so that they cannot be mistaken for indices: the weight function
        // gets the position, 0 to 3, since a value such as 10 would lie outside the weights. The
        // list is cut to as many values as the case has weights.
        const std::vector<int> values = {10, 11, 12, 13};
        const auto value = random.GetWeighedRandomValue(
            std::vector<int>(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(c.Weights.size())),
            [&c](int i) { return c.Weights[static_cast<std::size_t>(i)]; });
        // A zero sum still gives a value, the first one. No result at all is kept for the empty
        // list, checked below.
        ASSERT_TRUE(value);
        EXPECT_EQ(*value, 10 + c.Index);
    }

    RandomExtended random(0);
    EXPECT_FALSE(random.GetWeighedRandomValue(std::vector<int>{}, [](int) { return 1.0f; }));
    EXPECT_EQ(random.Next(), 1559595546) << "an empty list draws nothing";
    BoardTests::ExpectThrows<Corvane::Base::ArgumentException>(
        [&] { random.GetWeighedRandomIndex(2, [](int i) { return i == 1 ? -1.0f : 1.0f; }); },
        "Weight can not be negative", "weight");
}

// The shuffle takes a constant string and returns a new sequence of its characters, which is
// turned back into a string to compare. The exact order for seed 0 also fixes how the shuffle uses
// its draws.
TEST(RandomExtended, ShuffledCopyLeavesTheSource) {
    RandomExtended random(0);
    const std::string letters = "abcde";
    const auto shuffled = random.Shuffle(letters);
    EXPECT_EQ(std::string(shuffled.begin(), shuffled.end()), "dbcae");
    EXPECT_EQ(letters, "abcde");
}
