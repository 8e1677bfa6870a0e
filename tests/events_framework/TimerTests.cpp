#include "core/runtime/CTime.h"
#include "engine/DeviceProfile.h"
#include "engine/GameObject.h"
#include "engine/Gamehost.h"
#include "events/framework/timers/EventsTimerBehaviour.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Events::Core {
namespace {

namespace CTime = Corvane::Core::CTime;
using Corvane::Core::DateTime;
using Corvane::Core::TimeSpan;
using Platform::VaneSessionState;
using Timer = EventsTimerBehaviour;

// A fixed wall clock and an engine whose frames the test steps: the two
// clocks move apart exactly when the test says so, as they do while an app
// sleeps in the background.
class EventsTimers : public ::testing::Test {
protected:
    EventsTimers() { CTime::Advance(TimeSpan()); }

    // Both clocks on by `seconds`, in frames of 0.1 s.
    void Run(double seconds) {
        CTime::Advance(TimeSpan::FromSeconds(seconds));
        host.StepFrames(static_cast<int>(seconds * 10 + 0.5), 0.1f);
    }
    Timer::TimerCallback Note(const char* name) {
        return {&calls, name, [this, name] { calls.push_back(name); }};
    }
    static DateTime In(double seconds) { return CTime::Now().AddSeconds(seconds); }

    Engine::Gamehost host{Engine::DeviceProfile::ForWindow(100, 100, 160)};
    std::vector<std::string> calls;
};

TEST_F(EventsTimers, APassedTargetRunsAtOnceAndATimerRunsOnceAtItsTarget) {
    Timer& timer = Timer::Instance();
    EXPECT_EQ(timer.SetupTimer(In(-1), Note("past")), nullptr);
    EXPECT_EQ(calls, std::vector<std::string>{"past"});
    EXPECT_EQ(timer.TimerCount(), 0u);

    const auto first = timer.SetupTimer(In(5), Note("five"));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(timer.SetupTimer(first->TargetTime, Note("five")), first) << "the same target and callback";
    EXPECT_NE(timer.SetupTimer(first->TargetTime, Note("other")), first)
        << "another operation is another callback";
    EXPECT_EQ(timer.TimerCount(), 2u);
    Run(4.8);
    EXPECT_EQ(calls.size(), 1u);
    Run(0.4);
    EXPECT_EQ(calls, (std::vector<std::string>{"past", "five", "other"}));
    EXPECT_EQ(timer.TimerCount(), 0u);
    Run(10);
    EXPECT_EQ(calls.size(), 3u);
}

// Frames that outrun the clock (a scripted run's clock stands still, a wall
// clock lags) never run a timer early: its wait is only an estimate of when
// the clock gets there.
TEST_F(EventsTimers, FramesPastTheWaitRunNoTimerUntilTheClockReachesItsTarget) {
    Timer& timer = Timer::Instance();
    ASSERT_NE(timer.SetupTimer(In(10), Note("ten")), nullptr);
    host.StepFrames(300, 0.1f); // 30 s of frames, the clock where it was
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(timer.TimerCount(), 1u);
    CTime::Advance(TimeSpan::FromSeconds(9));
    host.StepFrames(300, 0.1f);
    EXPECT_TRUE(calls.empty()) << "a second short of the target";
    Run(1.2);
    EXPECT_EQ(calls, std::vector<std::string>{"ten"}) << "the frames after the clock reached it";
    EXPECT_EQ(timer.TimerCount(), 0u);
}

TEST_F(EventsTimers, ATargetPassedInTheBackgroundRunsAtTheNextFocusChangeOrSessionStart) {
    Timer& timer = Timer::Instance();
    ASSERT_NE(timer.SetupTimer(In(10), Note("focus")), nullptr);
    CTime::Advance(TimeSpan::FromSeconds(60)); // no frame ran meanwhile
    host.SetFocus(false);
    EXPECT_EQ(calls, std::vector<std::string>{"focus"});

    ASSERT_NE(timer.SetupTimer(In(10), Note("session")), nullptr);
    ASSERT_NE(timer.SetupTimer(In(100), Note("later")), nullptr);
    CTime::Advance(TimeSpan::FromSeconds(60));
    timer.OnSessionStateChanged(VaneSessionState::may_stop);
    timer.OnSessionStateChanged(VaneSessionState::stopped);
    EXPECT_EQ(calls.size(), 1u) << "may_stop and stopped run no pass";
    timer.OnSessionStateChanged(VaneSessionState::started);
    EXPECT_EQ(calls, (std::vector<std::string>{"focus", "session"}));
    EXPECT_EQ(timer.TimerCount(), 1u);
    // The pass gave the pending timer a fresh wait for what is left: 40 s.
    Run(39.8);
    EXPECT_EQ(calls.size(), 2u);
    Run(0.4);
    EXPECT_EQ(calls.back(), "later");
}

TEST_F(EventsTimers, ATimerStoppedByAnotherDuringAPassNeverRuns) {
    Timer& timer = Timer::Instance();
    std::shared_ptr<Timer::TimerData> second;
    ASSERT_NE(timer.SetupTimer(In(1), {&calls, "first",
                                       [&] {
                                           calls.push_back("first");
                                           timer.StopTimer(second);
                                       }}),
              nullptr);
    second = timer.SetupTimer(In(2), Note("second"));
    ASSERT_NE(second, nullptr);
    CTime::Advance(TimeSpan::FromSeconds(5));
    timer.OnSessionStateChanged(VaneSessionState::merged);
    EXPECT_EQ(calls, std::vector<std::string>{"first"});
    Run(5);
    EXPECT_EQ(calls, std::vector<std::string>{"first"});
    EXPECT_EQ(timer.TimerCount(), 0u);
    timer.StopTimer(nullptr);
}

TEST_F(EventsTimers, ASecondComponentDestroysItself) {
    Timer& timer = Timer::Instance();
    EXPECT_EQ(timer.gameObject()->name(), "EventsTimerBehaviour");
    const Engine::Handle<Timer> other = Engine::GameObject::Create("Other")->AddComponent<Timer>();
    host.StepFrames(1, 0.1f);
    EXPECT_EQ(&Timer::Instance(), &timer);
    EXPECT_FALSE(other);
}

} // namespace
} // namespace Corvane::Tallyrun::Events::Core
