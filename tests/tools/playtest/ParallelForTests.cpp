#include "tools/playtest/ParallelFor.h"

#include <atomic>
#include <gtest/gtest.h>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

using Corvane::Tallyrun::Tools::PlayTest::ParallelFor;

// Call after call on the kept threads, each index runs exactly once, also
// when a body makes a call of its own (which then cannot have the kept
// threads) and when two threads call at once.
TEST(ParallelFor, RunsEveryIndexOnceCallAfterCall) {
    for (int round = 0; round < 20; ++round) {
        std::vector<std::atomic<int>> runs(static_cast<std::size_t>(100 + round));
        ParallelFor(static_cast<int>(runs.size()), [&](int k) { ++runs[static_cast<std::size_t>(k)]; });
        for (const auto& count : runs) {
            ASSERT_EQ(count.load(), 1) << "round " << round;
        }
    }

    std::vector<std::atomic<int>> nested(8 * 16);
    ParallelFor(8, [&](int outer) {
        ParallelFor(16, [&](int inner) { ++nested[static_cast<std::size_t>(outer * 16 + inner)]; });
    });
    for (const auto& count : nested) {
        EXPECT_EQ(count.load(), 1);
    }

    std::vector<std::atomic<int>> both(2 * 500);
    std::thread other([&] { ParallelFor(500, [&](int k) { ++both[static_cast<std::size_t>(500 + k)]; }); });
    ParallelFor(500, [&](int k) { ++both[static_cast<std::size_t>(k)]; });
    other.join();
    for (const auto& count : both) {
        EXPECT_EQ(count.load(), 1);
    }
}

// The first error comes back to the caller and no index starts after it
// (on one thread, where "after" is certain); the next call runs normally.
TEST(ParallelFor, RethrowsTheErrorAndStopsHandingOutIndices) {
    for (const unsigned threads : {1u, 0u}) {
        std::atomic<int> started{0};
        EXPECT_THROW(ParallelFor(
                         1000,
                         [&](int k) {
                             ++started;
                             if (k == 3) {
                                 throw std::runtime_error("game 3 failed");
                             }
                         },
                         threads),
                     std::runtime_error);
        if (threads == 1) {
            EXPECT_EQ(started.load(), 4);
        }

        std::atomic<int> after{0};
        ParallelFor(
            50, [&](int) { ++after; }, threads);
        EXPECT_EQ(after.load(), 50);
    }
}

} // namespace
