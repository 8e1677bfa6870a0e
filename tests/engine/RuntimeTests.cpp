// The engine in runtimes made one after the other, as two test cases or two
// starts of the game in one process have them.
#include "core/runtime/CTime.h"
#include "core/runtime/DateTime.h"
#include "core/runtime/GamehostMainThreadDispatcher.h"
#include "core/runtime/Runtime.h"
#include "core/tasks/Task.h"
#include "core/tasks/TaskClock.h"
#include "core/tasks/TaskExceptions.h"
#include "engine/Gamehost.h"
#include "engine/Time.h"

#include <gtest/gtest.h>
#include <string>

namespace Corvane::Engine::Testing {
namespace {

using Core::DateTime;
using Core::DateTimeKind;

// outcome is written through a reference, so the string must outlive the wait. The callers drop
// the returned task and tell the states apart by this string alone, which keeps its initial
// "waiting" until the wait ends.
Core::Tasks::Task<> WaitOnTheGameClock(double seconds, std::string& outcome) {
    try {
        co_await Core::Tasks::Delay(seconds);
        outcome = "ran on";
    } catch (const Core::Tasks::OperationCanceledException&) {
        outcome = "cancelled";
    }
}

TEST(EngineRuntimes, TwoRuntimesInTurnEachHaveTheirOwnHostClocksAndDate) {
    // Declared outside the block because the cancellation is written as the runtime ends.
    std::string firstWait = "waiting";
    {
        const Core::InstalledRuntime first;
        Gamehost host;
        Core::CTime::SetUtcNow(DateTime(2024, 3, 1, 12, 0, 0, DateTimeKind::Utc));
        WaitOnTheGameClock(10.0, firstWait);
        // Ten steps of 0.25 s put the clock at 2.5 s, so the 10 s wait is still open when the
        // block ends.
        host.StepFrames(10, 0.25f);
        EXPECT_EQ(&Gamehost::Current(), &host);
        EXPECT_DOUBLE_EQ(Core::Tasks::TaskClock::Game().Now(), 2.5);
        EXPECT_FLOAT_EQ(Time::time(), 2.5f);
        EXPECT_EQ(Core::CTime::UtcNow().Year(), 2024);
        EXPECT_EQ(firstWait, "waiting");
    }
    EXPECT_EQ(firstWait, "cancelled") << "a wait ends with its runtime, never in the next";
    {
        const Core::InstalledRuntime second;
        EXPECT_EQ(Gamehost::CurrentOrNull(), nullptr);
        EXPECT_FALSE(Core::CTime::IsFixed());
        EXPECT_DOUBLE_EQ(Core::Tasks::TaskClock::Game().Now(), 0.0);
        Gamehost host;
        Core::CTime::SetUtcNow(DateTime(2031, 7, 9, 8, 0, 0, DateTimeKind::Utc));
        // This string dies before the host and the runtime, so its wait has to end inside the
        // block. 0.4 s falls due within the first two steps, which reach 0.5 s; the outcome is
        // read after a third.
        std::string secondWait = "waiting";
        WaitOnTheGameClock(0.4, secondWait);
        host.StepFrames(2, 0.25f);
        EXPECT_DOUBLE_EQ(Core::Tasks::TaskClock::Game().Now(), 0.5);
        EXPECT_FLOAT_EQ(Time::time(), 0.5f);
        EXPECT_EQ(Core::CTime::UtcNow().Year(), 2031);
        host.Step(0.25f);
        EXPECT_EQ(secondWait, "ran on");
    }
    EXPECT_FALSE(Core::CTime::IsFixed()) << "the test's own runtime fixed nothing";
}

// A runtime installed above another sees only its own host; the one below
// is current again once it ends.
TEST(EngineRuntimes, AHostIsCurrentOnlyInItsOwnRuntime) {
    Gamehost outer;
    {
        const Core::InstalledRuntime inner;
        EXPECT_EQ(Gamehost::CurrentOrNull(), nullptr);
        // Leaving the block destroys this host before the runtime it belongs to.
        Gamehost host;
        EXPECT_EQ(&Gamehost::Current(), &host);
    }
    EXPECT_EQ(&Gamehost::Current(), &outer);
}

} // namespace
} // namespace Corvane::Engine::Testing
