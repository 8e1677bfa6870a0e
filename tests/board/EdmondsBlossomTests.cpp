/*
 * Checks the pair matching on graphs in three ways: fixed graphs with exact expected pairs, bad
 * input that must throw, and random graphs whose result size is compared with an exhaustive
 * search. Graph turns literal lists into a PairGraph in the order given, since the order of the
 * pairs found depends on it. The last tests cover the list helpers, among them the shuffle that
 * the random test relies on.
 */
#include "BoardFixture.h"
#include "base/Exceptions.h"
#include "base/Random.h"
#include "board/model/EdmondsBlossom.h"
#include "board/model/ListExtensions.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

using Corvane::Tallyrun::Utils::EdmondsBlossom;
using Corvane::Tallyrun::Utils::ListExtensions;
using Corvane::Tallyrun::Utils::PairGraph;
using Matching = std::vector<std::pair<int, int>>;

namespace {

// Adds the keys in the order written and does not add the other direction of an edge: a case has
// to list 0 under 1 as well as 1 under 0.
PairGraph Graph(const std::vector<std::pair<int, std::vector<int>>>& lists) {
    PairGraph graph;
    for (const auto& [key, list] : lists) {
        graph.Add(key, list);
    }
    return graph;
}

// The size of a largest matching by trying every choice for the lowest free
// vertex: match it with each neighbour, or leave it out.
int BruteForceMaximum(int n, const std::vector<std::vector<bool>>& adjacent, unsigned used) {
    int v = 0;
    // Bit v of used is set once vertex v is matched or left out, so n must not exceed the bit
    // count of unsigned.
    while (v < n && (used & (1u << v)) != 0) {
        ++v;
    }
    if (v == n) {
        return 0;
    }
    // Leaving v out also sets its bit, so each call settles at least one more vertex and the
    // recursion ends.
    int best = BruteForceMaximum(n, adjacent, used | (1u << v));
    // Starting above v is enough, as the vertices below it are already settled.
    for (int w = v + 1; w < n; ++w) {
        if (adjacent[static_cast<std::size_t>(v)][static_cast<std::size_t>(w)] && (used & (1u << w)) == 0) {
            best = std::max(best, 1 + BruteForceMaximum(n, adjacent, used | (1u << v) | (1u << w)));
        }
    }
    return best;
}

// Counts the draws made with a range. Declaring one Next hides the base class's other overloads,
// which the using line brings back.
class CountingRandom : public Corvane::Base::Random {
public:
    explicit CountingRandom(int seed) : Random(seed) {}
    using Random::Next;
    std::int32_t Next(std::int32_t minValue, std::int32_t maxValue) override {
        ++Draws;
        return Random::Next(minValue, maxValue);
    }
    int Draws = 0;
};

} // namespace

TEST(EdmondsBlossom, GoldenGraphs) {
    struct Case {
        const char* Name;
        std::vector<std::pair<int, std::vector<int>>> Lists;
        Matching Expected;
    };
    // The path shows why a greedy choice is not enough: pairing 1 with 2 first would leave 0 and 3
    // alone, while the two outer edges match all four.
    const Case cases[] = {
        {"triangle", {{0, {1, 2}}, {1, {0, 2}}, {2, {0, 1}}}, {{0, 1}}},
        {"path", {{0, {1}}, {1, {0, 2}}, {2, {1, 3}}, {3, {2}}}, {{0, 1}, {2, 3}}},
        // The odd cycle 0, 2, 4 is contracted; (1, 3) comes last since key 1 follows key 2.
        {"blossom",
         {{0, {2, 4, 5}}, {2, {0, 3, 4}}, {4, {0, 2, 3}}, {5, {0}}, {1, {3}}, {3, {1, 2, 4}}},
         {{0, 5}, {2, 4}, {1, 3}}},
        {"sparse keys", {{10, {20}}, {20, {10}}}, {{10, 20}}},
        {"empty", {}, {}},
    };
    // One object matches every graph in turn, as a board's does: what one
    // matching leaves in its arrays must not show in the next.
    EdmondsBlossom blossom;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const auto graph = Graph(c.Lists);
        EXPECT_EQ(EdmondsBlossom().MaxMatching(graph), c.Expected);
        EXPECT_EQ(blossom.MaxMatching(graph), c.Expected);
        // The stale pair (7, 7) must be gone afterwards: the call replaces the vector's content
        // and does not append to it.
        Matching filled = {{7, 7}};
        blossom.MaxMatching(graph, filled);
        EXPECT_EQ(filled, c.Expected);
    }
}

TEST(EdmondsBlossom, AListedVertexMustBeAKey) {
    EXPECT_THROW(EdmondsBlossom().MaxMatching(Graph({{0, {1}}})), Corvane::Base::KeyNotFoundException);
    PairGraph graph;
    EXPECT_THROW(graph.Connect(-1, 2), Corvane::Base::ArgumentOutOfRangeException);
    graph.Add(3, {});
    EXPECT_THROW(graph.Add(3, {}), Corvane::Base::ArgumentException);
}

TEST(EdmondsBlossom, FindsAMaximumMatchingOnRandomSmallGraphs) {
    // A fixed seed makes each run build the same graphs, so the round printed on failure is enough
    // to find the graph again.
    Corvane::Base::Random random(2024);
    EdmondsBlossom blossom;
    for (int round = 0; round < 1000; ++round) {
        const int n = 1 + random.Next(9);
        const int density = 1 + random.Next(9);
        std::vector<std::vector<bool>> adjacent(static_cast<std::size_t>(n),
                                                std::vector<bool>(static_cast<std::size_t>(n)));
        std::vector<std::vector<int>> lists(static_cast<std::size_t>(n));
        for (int v = 0; v < n; ++v) {
            for (int w = v + 1; w < n; ++w) {
                if (random.Next(10) < density) {
                    adjacent[static_cast<std::size_t>(v)][static_cast<std::size_t>(w)] = true;
                    adjacent[static_cast<std::size_t>(w)][static_cast<std::size_t>(v)] = true;
                    lists[static_cast<std::size_t>(v)].push_back(w);
                    lists[static_cast<std::size_t>(w)].push_back(v);
                }
            }
        }
        // Keys and lists in random orders: the size must not depend on them.
        std::vector<int> keys(static_cast<std::size_t>(n));
        for (int v = 0; v < n; ++v) {
            keys[static_cast<std::size_t>(v)] = v;
            ListExtensions::Shuffle(lists[static_cast<std::size_t>(v)], random);
        }
        ListExtensions::Shuffle(keys, random);
        PairGraph graph;
        for (const int key : keys) {
            graph.Add(key, lists[static_cast<std::size_t>(key)]);
        }

        const Matching matching = blossom.MaxMatching(graph);
        // Validity is checked before size, because a result of the right length could still use a
        // missing edge or use a vertex twice.
        unsigned used = 0;
        for (const auto& [v, w] : matching) {
            ASSERT_LT(v, w);
            ASSERT_TRUE(adjacent[static_cast<std::size_t>(v)][static_cast<std::size_t>(w)]) << v << "-" << w;
            ASSERT_EQ(used & ((1u << v) | (1u << w)), 0u) << "a vertex is matched twice";
            used |= (1u << v) | (1u << w);
        }
        ASSERT_EQ(static_cast<int>(matching.size()), BruteForceMaximum(n, adjacent, 0)) << "round " << round;
    }
}

// Even a one-entry list takes a draw. A skipped or extra draw would shift the later numbers from
// the same generator, and with them whatever a seed is expected to reproduce.
TEST(ListExtensions, ShuffleDrawsOncePerEntry) {
    struct Case {
        std::vector<int> List;
        int Seed;
        std::vector<int> Shuffled;
    };
    const Case cases[] = {
        {{}, 0, {}},
        {{4}, 0, {4}},
        {{0, 1, 2, 3, 4, 5}, 7, {0, 5, 4, 2, 1, 3}},
    };
    for (const auto& c : cases) {
        CountingRandom random(c.Seed);
        auto list = c.List;
        ListExtensions::Shuffle(list, random);
        EXPECT_EQ(list, c.Shuffled);
        EXPECT_EQ(random.Draws, static_cast<int>(c.List.size()));
    }
}

// Removal does not keep the order: taking 7 out of {7, 8, 9} puts 9 in its place. Removing the
// last entry moves nothing, and then index 1 lies outside the one-entry list.
TEST(ListExtensions, RemovalsMoveTheLastEntryIntoTheGap) {
    std::vector<int> list = {7, 8, 9};
    EXPECT_TRUE(ListExtensions::RemoveWithSwap(list, 7));
    EXPECT_EQ(list, (std::vector<int>{9, 8}));
    EXPECT_FALSE(ListExtensions::RemoveWithSwap(list, 5));
    EXPECT_EQ(list, (std::vector<int>{9, 8}));
    EXPECT_EQ(ListExtensions::SwapWithLastAndRemove(list, 1), 8);
    EXPECT_EQ(list, (std::vector<int>{9}));
    BoardTests::ExpectThrows<Corvane::Base::ArgumentOutOfRangeException>(
        [&] { ListExtensions::SwapWithLastAndRemove(list, 1); },
        "Specified argument was out of the range of valid values.", "index");

    std::vector<std::shared_ptr<int>> items;
    ListExtensions::AddIfNotNull(items, std::shared_ptr<int>());
    ListExtensions::AddIfNotNull(items, std::make_shared<int>(3));
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(*items[0], 3);
}
