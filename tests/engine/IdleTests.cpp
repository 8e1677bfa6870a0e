// Idle frames: a host tells when its next frame has work, how long a loop
// may sleep until a timer, and lets time pass without frames exactly as
// empty frames would have let it pass.

#include "EngineTestSupport.h"
#include "core/runtime/GamehostMainThreadDispatcher.h"
#include "core/tasks/TaskClock.h"
#include "engine/HeadlessHarness.h"
#include "engine/RenderTarget.h"
#include "engine/Window.h"
#include "engine/demo/DemoTree.h"
#include "engine/tween/Tweens.h"

#include <SDL2/SDL.h>
#include <optional>
#include <thread>

namespace Corvane::Engine::Testing {
namespace {

constexpr float Frame = 1.0f / 60.0f;

class Owner : public Behaviour {};

// Frames until the host has nothing left to do; -1 when it never settles.
int FramesUntilIdle(HeadlessHarness& h, int limit = 10) {
    for (int n = 0; n < limit; ++n) {
        if (h.host().SecondsUntilNextFrame() != 0.0) {
            return n;
        }
        h.Step(1, Frame);
    }
    return -1;
}

TEST(IdleTest, AStillTreeSettlesAfterTheFrameThatDrewItAndAnyChangeWakesIt) {
    HeadlessHarness h(DeviceProfile::ForWindow(375, 667, 160));
    GameObject* canvas = Demo::BuildDemoTree();
    EXPECT_EQ(h.host().SecondsUntilNextFrame(), 0.0) << "a new tree is not drawn yet";
    EXPECT_LE(FramesUntilIdle(h), 3);
    EXPECT_EQ(h.host().SecondsUntilNextFrame(), std::nullopt) << "no timer: only the outside can bring work";

    // A change made between frames, a frame that draws it, one that finds
    // nothing more, then sleep.
    auto* card = static_cast<RectTransform*>(canvas->transform()->Find("Background")->Find("Card"));
    card->SetAnchoredPosition(card->anchoredPosition() + Vector2{4, 0});
    EXPECT_EQ(h.host().SecondsUntilNextFrame(), 0.0);
    h.Step(1, Frame);
    EXPECT_GT(h.host().drawnGraphics(), 0);
    EXPECT_EQ(FramesUntilIdle(h), 1) << "the frame after a change is the last";
}

struct WorkCase {
    const char* name;
    std::function<void(Gamehost&)> bring;
    bool everyFrame; // asks again frame after frame, not for one frame
};

// Each source of work makes the next frame due, however long nothing drew.
TEST(IdleTest, EverySourceOfWorkAsksForTheNextFrame) {
    const WorkCase cases[] = {
        {"a tap queued",
         [](Gamehost& host) {
             host.QueuePointer({PointerInput::Phase::Down, 0, {5, 5}, false});
         },
         false},
        {"main-thread work", [](Gamehost&) { Core::GamehostMainThreadDispatcher::EnqueueStatic([] {}); },
         false},
        {"a frame asked for", [](Gamehost& host) { host.RequestFrame(); }, false},
        {"a new behaviour's Start", [](Gamehost&) { GameObject::Create("New")->AddComponent<Owner>(); },
         false},
        {"a scene to load",
         [](Gamehost& host) {
             host.RegisterScene(1, "Next", [] {});
             host.LoadScene(1);
         },
         false},
        {"a key held", [](Gamehost& host) { host.QueueKey(KeyCode::Space, true); }, true},
        {"a playing tween",
         [](Gamehost&) {
             Tweens::AnchoredPosition(GameObject::Create("Moved")->rectTransform(), {50, 0}, 10.0f);
         },
         true},
        {"a routine waiting for the next frame",
         [](Gamehost&) {
             GameObject::Create("R")->AddComponent<Owner>()->StartCoroutine([]() -> Routine {
                 for (;;) {
                     co_yield nullptr;
                 }
             }());
         },
         true},
        {"a routine checking a condition",
         [](Gamehost&) {
             GameObject::Create("R")->AddComponent<Owner>()->StartCoroutine(
                 []() -> Routine { co_yield WaitUntil{[] { return false; }}; }());
         },
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HeadlessHarness h(DeviceProfile::ForWindow(200, 200, 160));
        Demo::BuildDemoTree();
        ASSERT_GE(FramesUntilIdle(h), 0);
        c.bring(h.host());
        EXPECT_EQ(h.host().SecondsUntilNextFrame(), 0.0);
        for (int frame = 0; c.everyFrame && frame < 5; ++frame) {
            h.Step(1, Frame);
            EXPECT_EQ(h.host().SecondsUntilNextFrame(), 0.0) << "after frame " << frame;
        }
    }
}

struct TimerCase {
    const char* name;
    float timeScale;
    std::function<void(Owner&)> start;
    std::optional<double> due;
};

// A timer lets the loop sleep until it comes, in real seconds.
TEST(IdleTest, TimersTellHowLongTheLoopMaySleep) {
    const TimerCase cases[] = {
        {"a routine's wait", 1,
         [](Owner& o) { o.StartCoroutine([]() -> Routine { co_yield WaitForSeconds{2}; }()); }, 2.0},
        {"a routine's wait at half speed", 0.5f,
         [](Owner& o) { o.StartCoroutine([]() -> Routine { co_yield WaitForSeconds{2}; }()); }, 4.0},
        {"a routine's wait when time stands still", 0,
         [](Owner& o) { o.StartCoroutine([]() -> Routine { co_yield WaitForSeconds{2}; }()); }, std::nullopt},
        {"a real-time wait when time stands still", 0,
         [](Owner& o) { o.StartCoroutine([]() -> Routine { co_yield WaitForSecondsRealtime{1.5f}; }()); },
         1.5},
        {"a delayed call in game time", 0.5f,
         [](Owner&) {
             Tweens::DelayedCall(
                 1, [] {}, false);
         },
         2.0},
        {"a delayed call in real time", 0.5f,
         [](Owner&) {
             Tweens::DelayedCall(
                 1, [] {}, true);
         },
         1.0},
        {"the earliest of two", 1,
         [](Owner& o) {
             Tweens::DelayedCall(
                 3, [] {}, true);
             o.StartCoroutine([]() -> Routine { co_yield WaitForSeconds{1}; }());
         },
         1.0},
        // Last: the runtime's game clock outlives each case's host.
        {"a game-time delay", 0.25f, [](Owner&) { (void)Core::Tasks::Delay(0.5); }, 2.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HeadlessHarness h(DeviceProfile::ForWindow(200, 200, 160));
        Owner* owner = GameObject::Create("Owner")->AddComponent<Owner>();
        ASSERT_GE(FramesUntilIdle(h), 0);
        h.host().SetTimeScale(c.timeScale);
        c.start(*owner);
        // The frame that takes the new work in; then only the timer is left.
        h.Step(1, 0);
        h.Step(1, 0);
        const auto due = h.host().SecondsUntilNextFrame();
        ASSERT_EQ(due.has_value(), c.due.has_value());
        if (due) {
            EXPECT_NEAR(*due, *c.due, 1e-4);
        }
    }
}

// The same tween after ten idle seconds and after ten seconds of empty
// frames: frame by frame the same values, at the same game time.
TEST(IdleTest, ATweenAfterAnIdleStretchRunsExactlyAsAfterEmptyFrames) {
    const auto run = [](bool idle) {
        HeadlessHarness h(DeviceProfile::ForWindow(200, 200, 160));
        RectTransform* node = GameObject::Create("Node")->rectTransform();
        FramesUntilIdle(h);
        if (idle) {
            h.host().Idle(10.0);
        } else {
            h.Step(600, Frame);
        }
        Tweens::AnchoredPositionX(node, 90, 0.5f).SetEase(Ease::OutQuad);
        std::vector<float> positions;
        for (int frame = 0; frame < 36; ++frame) {
            h.Step(1, Frame);
            positions.push_back(node->anchoredPosition().x);
        }
        return std::pair(positions, h.host().time());
    };
    const auto [afterFrames, timeAfterFrames] = run(false);
    const auto [afterIdle, timeAfterIdle] = run(true);
    EXPECT_EQ(afterIdle, afterFrames);
    EXPECT_NEAR(timeAfterIdle, timeAfterFrames, 1e-3);
    EXPECT_FLOAT_EQ(afterIdle.back(), 90);
}

// Idle time never passes a timer: what waits comes in the next frame.
TEST(IdleTest, AnIdleStretchStopsAtTheEarliestTimer) {
    HeadlessHarness h(DeviceProfile::ForWindow(200, 200, 160));
    Owner* owner = GameObject::Create("Owner")->AddComponent<Owner>();
    bool resumed = false;
    bool called = false;
    owner->StartCoroutine([](bool& flag) -> Routine {
        co_yield WaitForSeconds{1};
        flag = true;
    }(resumed));
    Tweens::DelayedCall(
        3, [&called] { called = true; }, false);
    const float start = h.host().time();
    FramesUntilIdle(h);
    const float before = h.host().time();
    const double passed = h.host().Idle(10);
    EXPECT_NEAR(h.host().time() - before, passed, 1e-4) << "it answers how much passed";
    EXPECT_NEAR(h.host().time() - start, 1, 1e-4) << "only up to the routine's wait";
    EXPECT_FALSE(resumed);
    h.Step(1, Frame);
    EXPECT_TRUE(resumed);
    h.Step(1, Frame);
    h.host().Idle(10);
    EXPECT_NEAR(h.host().time() - start, 3, 1e-3) << "then up to the delayed call";
    h.Step(1, Frame);
    EXPECT_TRUE(called);
}

TEST(IdleTest, OnlyTheTimeBetweenFramesCanBeIdle) {
    HeadlessHarness h(DeviceProfile::ForWindow(200, 200, 160));
    Owner* owner = GameObject::Create("Owner")->AddComponent<Owner>();
    bool threw = false;
    owner->StartCoroutine([](Gamehost& host, bool& flag) -> Routine {
        co_yield nullptr;
        try {
            host.Idle(1);
        } catch (const Base::InvalidOperationException&) {
            flag = true;
        }
    }(h.host(), threw));
    h.Step(2, Frame);
    EXPECT_TRUE(threw);
}

// The real loop on SDL's dummy video driver: an idle tree runs no frames
// while a task from another thread is on its way, and the task wakes it.
TEST(IdleTest, TheWindowLoopSleepsUntilAnotherThreadHandsItWork) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    // One band: the loop is under test here, not the drawing threads.
    const RenderBanding banding = RenderTarget::banding();
    RenderTarget::SetBanding({1});
    Gamehost host(DeviceProfile::ForWindow(300, 500, 160));
    Demo::BuildDemoTree();
    auto window = Window::Open("idle", 300, 500);
    window->Attach(host);
    RenderTarget::SetBanding(banding);
    // Another thread hands the quit over once the loop has gone to sleep, so
    // only the wake it sends can end the wait.
    std::thread other([&] {
        while (!window->IsAsleep()) {
            std::this_thread::yield();
        }
        Core::GamehostMainThreadDispatcher::EnqueueStatic([&host] { host.Quit(); });
    });
    window->RunLoop(host);
    other.join();
    EXPECT_TRUE(host.QuitRequested());
    EXPECT_LE(host.frameCount(), 5) << "the frames that drew the tree, and the one that took the task";
}

} // namespace
} // namespace Corvane::Engine::Testing
