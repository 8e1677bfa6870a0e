/*
 * Checks the order and timing in which a per-frame update provider calls its subscribers, delayed
 * calls and routines. Probes and callbacks append to one text log, and the fixture writes a frame
 * mark before each step, so a single string comparison covers who ran, in which frame and in what
 * order. Subscriber lists may be changed between frames or from inside a call, and the expected
 * logs spell out the difference. Probes are registered by address, so they must stay in place for
 * as long as they are subscribed.
 */
#include "RuntimeTestSupport.h"
#include "engine/Time.h"
#include "ui/runtime/UpdateProvider.h"

#include <functional>
#include <stdexcept>
#include <string>

namespace Corvane::Tallyrun::Testing {
namespace {

using Utils::UpdateMethod;
using Utils::UpdateProvider;

// A subscriber that writes its name into the frame log when called, then
// runs `then`.
struct Probe {
    std::string name;
    // Not owned; the fixture's log must outlive the probe.
    std::string* log = nullptr;
    // May be empty, in which case the probe just logs its name.
    std::function<void()> then;

    void Call() {
        *log += " " + name;
        // Runs after the name is written, so a probe whose action throws still shows up in the
        // log.
        if (then) {
            then();
        }
    }
    // Made afresh on every use: subscriptions compare by object and method.
    UpdateMethod Method() { return UpdateMethod::Of<&Probe::Call>(this); }
};

// Its members are public because the edge cases drive it from plain functions that receive the
// fixture by reference.
class UpdateProviderTest : public RuntimeTest {
public:
    UpdateProviderTest() { NewProvider(); }

    // A fresh provider on its own object, in place of the previous one, with
    // a clean log and probes.
    void NewProvider() {
        // The old object is destroyed at once, so its provider cannot go on calling the shared
        // probes in the frames of the next case.
        if (provider) {
            Engine::Object::DestroyImmediate(provider->gameObject());
        }
        // The pointer does not own the component: it lives and dies with its game object, and so
        // with the scene that holds it.
        provider = Engine::GameObject::Create("SceneContext")->AddComponent<UpdateProvider>();
        log.clear();
        // Actions left from an earlier case would otherwise change subscriptions on the new
        // provider.
        a.then = b.then = c.then = nullptr;
        // The engine's frame count keeps running across providers, so frame numbers are taken
        // relative to this value.
        _start = Engine::Time::frameCount();
    }
    // Steps `count` frames, marking each in the log as "[n]", n counted from
    // the provider's creation.
    void Frames(int count, float seconds = 0.25f) {
        for (int i = 0; i < count; ++i) {
            // The mark is written before the step, while the count still shows the previous frame,
            // hence the + 1: the first frame gives 0 + 1 = 1. The leading space is left out when
            // the log is empty, which keeps the expected strings free of it.
            log += (log.empty() ? "[" : " [") + std::to_string(Engine::Time::frameCount() - _start + 1) + "]";
            host.Step(seconds);
        }
    }
    // Meant to be asked from inside a call, when the frame count has already moved on; that is why
    // there is no + 1 here, unlike in the frame mark.
    bool InFrame(int n) const { return Engine::Time::frameCount() - _start == n; }

    UpdateProvider* provider = nullptr;
    std::string log;
    Probe a{"a", &log, {}}, b{"b", &log, {}}, c{"c", &log, {}};

private:
    int _start = 0;
};

// One scenario of two frames; `expected` is the complete log, so an extra or missing call fails as
// surely as a wrong order.
struct EdgeCase {
    const char* name;
    // Before the first frame.
    std::function<void(UpdateProviderTest&)> setup;
    // Between the first and the second frame.
    std::function<void(UpdateProviderTest&)> between;
    const char* expected;
};

using UpdateProviderEdges = UpdateProviderTest;

TEST_F(UpdateProviderEdges, SubscriptionsChangeBetweenFramesAtOnceAndDuringAFrameAtItsEnd) {
    const EdgeCase cases[] = {
        {"the same method twice is called twice, and once after one removal",
         [](UpdateProviderTest& e) {
             // Two equal subscriptions are two entries, and a removal takes away one of them.
             e.provider->SubscribeUpdate(e.a.Method());
             e.provider->SubscribeUpdate(e.a.Method());
         },
         [](UpdateProviderTest& e) { e.provider->UnsubscribeUpdate(e.a.Method()); }, "[1] a a [2] a"},
        {"a subscriber that removes a later one stops it in the same frame",
         [](UpdateProviderTest& e) {
             e.provider->SubscribeUpdate(e.a.Method());
             e.provider->SubscribeUpdate(e.b.Method());
             // The removal is honoured at once for a subscriber whose turn has not come, so b is
             // missing even from frame 1. In frame 2 the same action runs again and finds nothing
             // to remove.
             e.a.then = [&e] { e.provider->UnsubscribeUpdate(e.b.Method()); };
         },
         nullptr, "[1] a [2] a"},
        {"a method subscribed during a frame is first called in the next",
         [](UpdateProviderTest& e) {
             e.provider->SubscribeUpdate(e.a.Method());
             e.a.then = [&e] {
                 // Without the frame check, c would be subscribed again in each frame and the log
                 // would grow.
                 if (e.InFrame(1)) {
                     e.provider->SubscribeUpdate(e.c.Method());
                 }
             };
         },
         nullptr, "[1] a [2] a c"},
        {"subscribed and removed within one frame's calls leaves it removed",
         [](UpdateProviderTest& e) {
             e.provider->SubscribeUpdate(e.a.Method());
             e.a.then = [&e] {
                 if (e.InFrame(1)) {
                     e.provider->SubscribeUpdate(e.c.Method());
                     e.provider->UnsubscribeUpdate(e.c.Method());
                 }
             };
         },
         nullptr, "[1] a [2] a"},
        {"removed and subscribed again within one frame's calls moves it to the end",
         [](UpdateProviderTest& e) {
             e.provider->SubscribeUpdate(e.a.Method());
             e.provider->SubscribeUpdate(e.b.Method());
             e.provider->SubscribeUpdate(e.c.Method());
             // In frame 1, a has already been called when b removes it, and the new subscription
             // does not earn it a second call. At the frame's end the old entry goes and the new
             // one joins behind c, so frame 2 runs b, c, a.
             e.b.then = [&e] {
                 if (e.InFrame(1)) {
                     e.provider->UnsubscribeUpdate(e.a.Method());
                     e.provider->SubscribeUpdate(e.a.Method());
                 }
             };
         },
         nullptr, "[1] a b c [2] b c a"},
        {"removing a method never subscribed changes nothing",
         [](UpdateProviderTest& e) {
             e.provider->SubscribeUpdate(e.a.Method());
             e.provider->UnsubscribeUpdate(e.b.Method());
         },
         nullptr, "[1] a [2] a"},
        {"a delayed call of no delay runs in the next frame, never inside Invoke",
         [](UpdateProviderTest& e) {
             // The text written right after Invoke returns must come first in the log; had the
             // call run inside Invoke, " invoked" would precede it.
             e.provider->Invoke(0, [&e] { e.log += " invoked"; });
             e.log += "(after Invoke)";
         },
         nullptr, "(after Invoke) [1] invoked [2]"},
    };
    for (const EdgeCase& edge : cases) {
        SCOPED_TRACE(edge.name);
        NewProvider();
        edge.setup(*this);
        Frames(1);
        // Most cases change nothing between the frames and leave this function empty; calling an
        // empty std::function would throw.
        if (edge.between) {
            edge.between(*this);
        }
        Frames(1);
        EXPECT_EQ(log, edge.expected);
    }
}

// Both calls wait one second. At scale 0 the real-time one runs in the fourth frame, as 4 x 0.25 s
// = 1 s, while the other has still not run after 45 frames.
TEST_F(UpdateProviderTest, GameTimeCallsStallAtTimeScaleZeroWhileRealTimeCallsRun) {
    host.SetTimeScale(0);
    provider->Invoke(1, [this] { log += " game"; });
    provider->InvokeRealtime(1, [this] { log += " real"; });
    Frames(5);
    EXPECT_EQ(log, "[1] [2] [3] [4] real [5]") << "one second of 0.25 s frames";
    Frames(40);
    EXPECT_EQ(log.find("game"), std::string::npos);
}

TEST_F(UpdateProviderTest, StoppedAndUnloadedCallsNeverRun) {
    Engine::Coroutine stopped = provider->Invoke(0.5f, [this] { log += " stopped"; });
    provider->StopRoutine(stopped);
    // An empty handle, one that never belonged to a routine, is accepted and ignored.
    EXPECT_NO_THROW(provider->StopRoutine(Engine::Coroutine()));
    // The log is passed as a parameter and not captured, because a coroutine's frame keeps its
    // parameters but not its closure's captures.
    auto routine = [](std::string& out) -> Engine::Routine {
        for (;;) {
            out += " routine";
            co_yield nullptr;
        }
    };
    const Engine::Coroutine running = provider->StartRoutine(routine(log));
    EXPECT_TRUE(running.IsRunning());
    provider->Invoke(0.5f, [this] { log += " game"; });
    provider->InvokeRealtime(0.5f, [this] { log += " real"; });
    // Drops whatever the routine wrote when it was started, so the log shows just what happens
    // after the scene change.
    log.clear();

    host.RegisterScene(0, "Game", [] {});
    host.LoadSceneNow(0); // the provider's scene goes, and its routines with it
    // Four frames cover a full second, past the 0.5 s of each delayed call, so all of them would
    // have shown up had they survived. `provider` must not be used from here on, but the coroutine
    // handle can still be asked.
    Frames(4);
    EXPECT_EQ(log, "[1] [2] [3] [4]");
    EXPECT_FALSE(running.IsRunning());
}

TEST_F(UpdateProviderTest, AThrowingSubscriberEndsItsFrameButNeverLeavesChangesDeferred) {
    Probe thrower{"throws", &log, [] { throw std::runtime_error("subscriber broke"); }};
    provider->SubscribeUpdate(a.Method());
    provider->SubscribeUpdate(thrower.Method());
    provider->SubscribeUpdate(b.Method());
    // A throw must not leave the provider believing it is still inside a frame's calls. Each round
    // tests this by subscribing c: the count has to reach 4 at once, where a deferred change would
    // leave it at 3. Repeating it a hundred times shows that nothing builds up.
    for (int frame = 1; frame <= 100; ++frame) {
        log.clear();
        Frames(1);
        ASSERT_EQ(log, "[" + std::to_string(frame) + "] a throws")
            << "b is not called once the walk has ended";
        provider->SubscribeUpdate(c.Method());
        ASSERT_EQ(provider->SubscriberCount(), 4u) << "between frames a subscription acts at once";
        // Taken out again before the next frame, so c never appears in the log.
        provider->UnsubscribeUpdate(c.Method());
        ASSERT_EQ(provider->SubscriberCount(), 3u);
    }
    EXPECT_EQ(host.reportedExceptions(), 100) << "every throw reaches the engine's report";

    // In frame 101, a removes itself and the thrower then breaks off the calls. The count still
    // falls from 3 to 2, so the pending removal is not lost with the exception.
    a.then = [this] { provider->UnsubscribeUpdate(a.Method()); };
    log.clear();
    Frames(1);
    EXPECT_EQ(provider->SubscriberCount(), 2u)
        << "a change made before the throw is applied at the frame's end";
    provider->UnsubscribeUpdate(thrower.Method());
    log.clear();
    Frames(1);
    // Clearing the log does not restart the numbering, so after 100 + 1 frames this one is 102.
    // With a and the thrower gone, b is reached at last.
    EXPECT_EQ(log, "[102] b");
}

} // namespace
} // namespace Corvane::Tallyrun::Testing
