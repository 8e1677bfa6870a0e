#pragma once

#include "core/runtime/GamehostMainThreadDispatcher.h"

#include <gtest/gtest.h>

namespace Corvane::Core::Tasks::Testing {

// Every test starts and ends with an empty dispatcher, so one test's queued
// continuations never run in another.
class DispatcherTest : public ::testing::Test {
protected:
    void SetUp() override { DrainAll(); }
    void TearDown() override {
        DrainAll();
        EXPECT_EQ(GamehostMainThreadDispatcher::PendingCount(), 0u);
    }
    // Drains until nothing is left, including what waits for a later drain.
    static void DrainAll() {
        while (GamehostMainThreadDispatcher::PendingCount() > 0) {
            GamehostMainThreadDispatcher::Drain();
        }
    }
};

} // namespace Corvane::Core::Tasks::Testing
