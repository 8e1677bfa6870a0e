/*
 * Runs coroutines on a test host frame by frame and compares the frame numbers at which they
 * resume, stop or fail with exact expectations. Routines write into a log, counter or flag that
 * the test reads between calls to Frames, so a resume one frame early or late changes the result.
 * The arithmetic rests on frames of 1/60 s and on a start call that runs the routine up to its
 * first yield. The last test queues actions from another thread and uses the same frame numbers.
 */
#include "EngineTestSupport.h"
#include "core/runtime/GamehostMainThreadDispatcher.h"
#include "engine/Time.h"

#include <thread>

namespace Corvane::Engine::Testing {
namespace {

using Log = std::vector<std::string>;

class Host : public Behaviour {};

class RoutineTest : public EngineTest {
protected:
    RoutineTest() { owner = GameObject::Create("Owner")->AddComponent<Host>(); }
    Host* owner;
    Log log;
};

// log is a reference and must outlive the routine, while wait is copied into the coroutine's frame
// and can be yielded again after the caller's value is gone. A count of 2 uses the wait twice:
// once before step 1, once before the done line.
Routine Steps(Log& log, YieldInstruction wait, int count) {
    for (int i = 0; i < count; ++i) {
        log.push_back("step " + std::to_string(i) + " at " + std::to_string(Time::frameCount()));
        co_yield wait;
    }
    log.push_back("done at " + std::to_string(Time::frameCount()));
}

struct WaitCase {
    const char* name;
    YieldInstruction wait;
    Log expected;
};

TEST_F(RoutineTest, EachWaitResumesInTheFrameItNames) {
    // 0.09 s needs six frames, as five make 0.083 s and six 0.1 s. The second wait counts from
    // frame 6, where it was yielded: 0.1 + 0.09 = 0.19 s is reached in frame 12. Counted from the
    // first wait's due time it would end at 0.18 s, in frame 11.
    const WaitCase cases[] = {
        {"next frame", YieldInstruction{}, {"step 0 at 0", "step 1 at 1", "done at 2"}},
        {"end of frame, started outside a frame",
         WaitForEndOfFrame{},
         {"step 0 at 0", "step 1 at 1", "done at 2"}},
        {"two frames", WaitForFrames{2}, {"step 0 at 0", "step 1 at 2", "done at 4"}},
        {"ninety milliseconds", WaitForSeconds{0.09f}, {"step 0 at 0", "step 1 at 6", "done at 12"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new host per case starts the frame count at 0 again, which the expected strings depend
        // on.
        Gamehost fresh(DeviceProfile::ForWindow(100, 100, 160));
        Host* h = GameObject::Create("H")->AddComponent<Host>();
        log.clear();
        h->StartCoroutine(Steps(log, c.wait, 2));
        EXPECT_EQ(log.size(), 1u) << "the first step runs inside the start call";
        fresh.StepFrames(14, 1.0f / 60.0f);
        EXPECT_EQ(log, c.expected);
    }
}

TEST_F(RoutineTest, ScaledWaitsStallAtTimeScaleZeroWhileRealTimeWaitsRun) {
    bool scaledDone = false;
    bool realDone = false;
    auto scaled = [](bool& flag) -> Routine {
        co_yield WaitForSeconds{0.5f};
        flag = true;
    };
    auto real = [](bool& flag) -> Routine {
        co_yield WaitForSecondsRealtime{0.5f};
        flag = true;
    };
    host.SetTimeScale(0);
    owner->StartCoroutine(scaled(scaledDone));
    owner->StartCoroutine(real(realDone));
    // 29 frames make 0.483 s, just short of the wait; the thirtieth completes it.
    Frames(29);
    EXPECT_FALSE(realDone);
    Frames(1);
    EXPECT_TRUE(realDone) << "0.5 s of real time after 30 frames of 1/60 s";
    Frames(100);
    EXPECT_FALSE(scaledDone);
    EXPECT_EQ(Time::deltaTime(), 0);
    EXPECT_GT(Time::unscaledDeltaTime(), 0);
    host.SetTimeScale(1);
    // The 130 frames at scale 0 added nothing to the scaled wait, so it still needs its full 0.5
    // s.
    Frames(30);
    EXPECT_TRUE(scaledDone);
    EXPECT_THROW(host.SetTimeScale(-1), Base::ArgumentException);
}

TEST_F(RoutineTest, WaitUntilResumesInTheFrameTheConditionHolds) {
    int ready = 0;
    int resumedAt = -1;
    // The closure must stay a named local: a coroutine lambda reaches its captures through the
    // closure object, which has to live as long as the routine runs.
    auto routine = [&]() -> Routine {
        co_yield WaitUntil{[&ready] { return ready > 0; }};
        resumedAt = Time::frameCount();
    };
    owner->StartCoroutine(routine());
    Frames(3);
    EXPECT_EQ(resumedAt, -1);
    ready = 1;
    Frames(1);
    EXPECT_EQ(resumedAt, 4);
}

TEST_F(RoutineTest, NestedRoutinesRunToTheEndBeforeTheirParentGoesOn) {
    auto inner = [this]() -> Routine {
        log.push_back("inner start");
        co_yield nullptr;
        log.push_back("inner end");
    };
    auto outer = [&]() -> Routine {
        log.push_back("outer start");
        co_yield inner();
        log.push_back("outer end at " + std::to_string(Time::frameCount()));
    };
    owner->StartCoroutine(outer());
    // The inner routine ends in frame 1 and its parent goes on in that same frame; the second
    // frame shows that nothing more is logged.
    Frames(2);
    EXPECT_EQ(log, (Log{"outer start", "inner start", "inner end", "outer end at 1"}));
}

TEST_F(RoutineTest, RoutinesStopWithTheirHostAndNeverOnAnInactiveOne) {
    int ticks = 0;
    auto counter = [&ticks]() -> Routine {
        while (true) {
            ++ticks;
            co_yield nullptr;
        }
    };
    Coroutine handle = owner->StartCoroutine(counter());
    Frames(2);
    EXPECT_EQ(ticks, 3);
    owner->gameObject()->SetActive(false);
    EXPECT_FALSE(handle.IsRunning());
    Frames(2);
    EXPECT_EQ(ticks, 3);
    EXPECT_FALSE(owner->StartCoroutine(counter())) << "an inactive host starts nothing";
    owner->gameObject()->SetActive(true);
    // This start adds the fourth tick at once. The count staying at 4 after a frame shows that the
    // stopped routine is over and that reactivating the object did not revive the first one.
    Coroutine again = owner->StartCoroutine(counter());
    owner->StopCoroutine(again);
    Frames(1);
    EXPECT_EQ(ticks, 4);
    Coroutine third = owner->StartCoroutine(counter());
    Object::Destroy(owner->gameObject());
    EXPECT_FALSE(third.IsRunning());
}

TEST_F(RoutineTest, AThrowingRoutineIsReportedAndEndsAlone) {
    auto failing = []() -> Routine {
        co_yield nullptr;
        throw Base::InvalidOperationException("broken step");
    };
    int reports = 0;
    auto sub = host.exceptionReported().Subscribe([&reports](const std::exception_ptr&) { ++reports; });
    Coroutine c = owner->StartCoroutine(failing());
    // The throw comes in frame 1 and reaches the subscriber, not the caller of Frames; the second
    // frame would reveal a repeated report.
    Frames(2);
    EXPECT_EQ(reports, 1);
    EXPECT_FALSE(c.IsRunning());
}

TEST_F(RoutineTest, WorkHandedOverByOtherThreadsRunsEarlyInTheNextFrameInOrder) {
    namespace GamehostMainThreadDispatcher = Core::GamehostMainThreadDispatcher;
    std::vector<std::string> ran;
    auto* updates = GameObject::Create("Updates")->AddComponent<LogBehaviour>(&ran, "u");
    Frames(1);
    ran.clear();
    std::thread worker([&ran] {
        for (int i = 0; i < 10; ++i) {
            GamehostMainThreadDispatcher::EnqueueStatic([&ran, i] {
                ran.push_back(std::to_string(i) + " at " + std::to_string(Time::frameCount()));
            });
        }
        GamehostMainThreadDispatcher::EnqueueStatic(
            [] { throw Base::InvalidOperationException("broken action"); });
        GamehostMainThreadDispatcher::EnqueueStatic(
            [&ran] { ran.push_back("after the failure at " + std::to_string(Time::frameCount())); });
    });
    worker.join();
    EXPECT_TRUE(ran.empty());
    int reports = 0;
    auto sub = host.exceptionReported().Subscribe([&reports](const std::exception_ptr&) { ++reports; });
    Frames(1);
    const Log expected = {"0 at 2", "1 at 2", "2 at 2", "3 at 2", "4 at 2",   "5 at 2",
                          "6 at 2", "7 at 2", "8 at 2", "9 at 2", "u:Update", "u:LateUpdate"};
    EXPECT_EQ(ran, expected) << "before the frame's updates";
    EXPECT_EQ(reports, 1);
    Frames(1);
    EXPECT_EQ(ran.at(expected.size()), "after the failure at 3") << "the rest waits for the next frame";
    // The behaviour was given a pointer to the local ran, so it is destroyed while ran still
    // exists.
    Object::Destroy(updates->gameObject());
}

} // namespace
} // namespace Corvane::Engine::Testing
