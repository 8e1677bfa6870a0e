/*
 * Drives tweens and sequences through a host stepped in frames of fixed length and checks values,
 * callbacks and lifetimes after each step. Tweens registers each tween with the runner of the
 * current host, and the Tween and Sequence objects held by the tests are only handles to it. Most
 * tests record callbacks in a shared log and compare it whole, so the order and number of calls
 * matter as much as the values. A tween does nothing when it is made: it starts in a later pass
 * over the tweens, which runs after Update and the coroutines and before LateUpdate. That gap is
 * what lets a test set up easing, loops and callbacks first.
 */
#include "EngineTestSupport.h"
#include "core/tasks/Task.h"
#include "core/tasks/TaskCompletionSource.h"
#include "engine/CanvasGroup.h"
#include "engine/Graphic.h"
#include "engine/Mathf.h"
#include "engine/tween/Tweens.h"

#include <cmath>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace Corvane::Engine::Testing {
namespace {

using Log = std::vector<std::string>;

// Turns rounding noise around zero into a plain 0, so that a log never shows "-0" or "1e-08" where
// 0 is meant. %g drops trailing zeros: 50.0f gives "50".
std::string Num(float v) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(std::fabs(v) < 1e-5f ? 0.0f : v));
    return text;
}

// Update and LateUpdate hooks for frame-order checks.
class Hooks : public Behaviour {
public:
    std::function<void()> onUpdate;
    std::function<void()> onLateUpdate;

protected:
    void Update() override {
        if (onUpdate) {
            onUpdate();
        }
    }
    void LateUpdate() override {
        if (onLateUpdate) {
            onLateUpdate();
        }
    }
};

// Frames of a quarter second, so that every time below is exact.
class TweenTest : public EngineTest {
protected:
    // A quarter is exact in binary, so sums such as 0.25 + 0.25 reach 0.5 with no error, and a
    // tween of half a second ends on the second frame and not the third.
    static constexpr float Dt = 0.25f;

    TweenTest() {
        node = GameObject::Create("Node")->rectTransform();
        group = node->gameObject()->AddComponent<CanvasGroup>();
    }
    void Frame(int n = 1) { host.StepFrames(n, Dt); }
    // Logs the four callbacks of `t` under `name`, with `value` on updates.
    Tween& Logged(Tween& t, const std::string& name, std::function<float()> value = {}) {
        // Name and value are captured by copy because the callbacks run after this call has
        // returned. Setting a callback again replaces the earlier one, which later tests use to
        // swap in their own after calling Logged.
        t.OnStart([this, name] { log.push_back(name + ":start"); })
            .OnUpdate(
                [this, name, value] { log.push_back(name + ":update" + (value ? " " + Num(value()) : "")); })
            .OnComplete([this, name] { log.push_back(name + ":complete"); })
            .OnKill([this, name] { log.push_back(name + ":kill"); });
        return t;
    }

    RectTransform* node;
    CanvasGroup* group;
    Log log;
};

// Along the timeline a runs from 0 to 0.5, b joins it at 0, the call sits at 0.5 and c runs from
// 0.75 to 1.25. The expected log fixes three rules: items report before their sequence's update, a
// finished item is killed only with its sequence, and the sequence's own kill comes before those
// of its items.
TEST_F(TweenTest, ASequenceGivesAnExactEventLogInVirtualTime) {
    Tween a = Tweens::AnchoredPositionX(node, 100, 0.5f);
    Tween b = Tweens::Alpha(group, 0, 0.25f);
    Tween c = Tweens::LocalScale(node, 2, 0.5f);
    Logged(a, "a", [this] { return node->anchoredPosition().x; }).SetEase(Ease::Linear);
    Logged(b, "b", [this] { return group->alpha(); }).SetEase(Ease::Linear);
    Logged(c, "c", [this] { return node->localScale().x; }).SetEase(Ease::Linear);
    Sequence s = Tweens::NewSequence();
    Logged(s, "seq");
    s.Append(a).Join(b).Insert(0.75f, c).InsertCallback(0.5f, [this] { log.push_back("call"); });
    // The insertion at 0.75 plus c's 0.5 gives 1.25. The call at 0.5 lies inside that and adds
    // nothing.
    EXPECT_FLOAT_EQ(s.Duration(), 1.25f);
    EXPECT_TRUE(log.empty()) << "nothing runs before the next frame";

    const std::vector<Log> frames = {
        {"seq:start", "a:start", "a:update 50", "b:start", "b:update 0", "b:complete", "seq:update"},
        {"a:update 100", "a:complete", "call", "seq:update"},
        {"c:start", "c:update 1", "seq:update"},
        {"c:update 1.5", "seq:update"},
        {"c:update 2", "c:complete", "seq:update", "seq:complete", "seq:kill", "a:kill", "b:kill", "c:kill"},
        {},
    };
    for (std::size_t f = 0; f < frames.size(); ++f) {
        log.clear();
        Frame();
        EXPECT_EQ(log, frames[f]) << "frame " << f + 1;
    }
    EXPECT_FALSE(s.IsActive());
    EXPECT_FALSE(a.IsActive());
}

// Each case ends the tween halfway, at x = 50. A plain Kill leaves it there with no OnComplete;
// Kill(true) and Complete write the end value with one last update. OnKill comes last in all four.
TEST_F(TweenTest, OnKillFollowsEveryEndAndEachCallbackRunsOnce) {
    struct Case {
        const char* name;
        std::function<void(Tween&)> end; // run after the first frame
        Log expected;
        float x;
    };
    const Case cases[] = {
        {"normal end", [](Tween&) {}, {"t:start", "t:update", "t:update", "t:complete", "t:kill"}, 100},
        {"kill", [](Tween& t) { t.Kill(); }, {"t:start", "t:update", "t:kill"}, 50},
        {"kill completing",
         [](Tween& t) { t.Kill(true); },
         {"t:start", "t:update", "t:update", "t:complete", "t:kill"},
         100},
        {"complete",
         [](Tween& t) { t.Complete(); },
         {"t:start", "t:update", "t:update", "t:complete", "t:kill"},
         100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        node->SetAnchoredPosition({0, 0});
        log.clear();
        Tween t = Tweens::AnchoredPositionX(node, 100, 0.5f).SetEase(Ease::Linear);
        Logged(t, "t");
        Frame();
        c.end(t);
        // Three more frames would bring out a callback that fires late or twice.
        Frame(3);
        EXPECT_EQ(log, c.expected);
        EXPECT_FLOAT_EQ(node->anchoredPosition().x, c.x);
        EXPECT_FALSE(t.IsActive());
        t.Kill(); // a handle of an ended tween does nothing
        t.Complete();
        EXPECT_EQ(log, c.expected);
    }
}

// Zero, negative and NaN durations all count as 0. The tween still waits for the frame and then
// runs its whole life in it, with one update that writes the end value.
TEST_F(TweenTest, ZeroOrNegativeDurationCompletesAtTheFirstUpdateFiringEachCallbackOnce) {
    for (float duration : {0.0f, -1.0f, NAN}) {
        SCOPED_TRACE(duration);
        // The pass before left alpha at 0.25, which is also the target. Without the reset a tween
        // that wrote nothing would go unnoticed.
        group->SetAlpha(1);
        log.clear();
        Tween t = Tweens::Alpha(group, 0.25f, duration);
        Logged(t, "t");
        EXPECT_FLOAT_EQ(t.Duration(), 0);
        EXPECT_FLOAT_EQ(group->alpha(), 1) << "not before the frame";
        Frame();
        EXPECT_FLOAT_EQ(group->alpha(), 0.25f);
        EXPECT_EQ(log, (Log{"t:start", "t:update", "t:complete", "t:kill"}));
        Frame();
        EXPECT_EQ(log.size(), 4u);
    }
    // Endless loops of nothing do not hang the frame.
    Tween endless = Tweens::Alpha(group, 0, 0).SetLoops(-1);
    Frame();
    EXPECT_FALSE(endless.IsActive());
}

// Each block calls back into the tween, or into the runner, while one of its callbacks is running.
// The logs show that an end is carried out once, whichever callback asked for it and however
// often.
TEST_F(TweenTest, KillingOrCompletingInsideItsOwnCallbacksIsSafe) {
    {
        log.clear();
        Tween t = Tweens::AnchoredPositionX(node, 100, 1);
        Logged(t, "t");
        t.OnStart([&] {
            log.push_back("t:start");
            t.Kill();
        });
        Frame(2);
        EXPECT_EQ(log, (Log{"t:start", "t:kill"})) << "killed in OnStart: no update";
    }
    {
        log.clear();
        int updates = 0;
        Tween t = Tweens::AnchoredPositionX(node, 100, 1);
        Logged(t, "t");
        t.OnUpdate([&] {
            log.push_back("t:update");
            // The kill comes from inside the second update. That update is the last, and the
            // callback set right after the kill must never appear in the log.
            if (++updates == 2) {
                t.Kill();
                t.OnUpdate([&] { log.push_back("replaced"); }); // inactive now: ignored
            }
        });
        Frame(5);
        EXPECT_EQ(log, (Log{"t:start", "t:update", "t:update", "t:kill"}));
    }
    {
        log.clear();
        node->SetAnchoredPosition({0, 0});
        Tween t = Tweens::AnchoredPositionX(node, 100, 1).SetEase(Ease::Linear);
        Logged(t, "t");
        // Kill(true) at 25 makes the final update at 100, which enters this same callback again,
        // and that one calls Kill(true) once more. The nested call must add nothing, or the tween
        // would complete twice or recurse without end.
        t.OnUpdate([&] {
            log.push_back("t:update " + Num(node->anchoredPosition().x));
            t.Kill(true);
        });
        Frame(3);
        EXPECT_EQ(log, (Log{"t:start", "t:update 25", "t:update 100", "t:complete", "t:kill"}))
            << "completing from OnUpdate finishes the update first";
    }
    {
        log.clear();
        Tween t = Tweens::AnchoredPositionX(node, 100, 0.25f);
        Logged(t, "t");
        t.OnComplete([&] {
            log.push_back("t:complete");
            t.Kill(true);
            t.Kill();
        });
        t.OnKill([&] {
            log.push_back("t:kill");
            t.Kill();
        });
        Frame(2);
        EXPECT_EQ(log, (Log{"t:start", "t:update", "t:complete", "t:kill"}));
    }
    {
        // A call inside a sequence kills the sequence; later items never run.
        log.clear();
        Sequence s = Tweens::NewSequence();
        Tween late = Tweens::AnchoredPositionX(node, 100, 0.25f);
        Logged(late, "late");
        Logged(s, "seq");
        // The call sits at time 0, so the sequence ends in its first frame before its own first
        // update. late never started, yet it still gets its OnKill, so cleanup placed there runs.
        s.AppendCallback([&] { s.Kill(); }).AppendInterval(0.25f).Append(late);
        Frame(3);
        EXPECT_EQ(log, (Log{"seq:start", "seq:kill", "late:kill"}));
    }
    {
        // A callback that makes many tweens moves the slot arrays under the running one.
        log.clear();
        std::vector<Tween> made;
        Tween t = Tweens::AnchoredPositionX(node, 100, 0.5f);
        t.OnUpdate([&] {
            // 500 new tweens in each of two updates force the runner's storage to grow while this
            // callback is executing. The running tween must still be found afterwards and reach
            // its OnComplete.
            for (int i = 0; i < 500; ++i) {
                made.push_back(Tweens::Alpha(group, 0, 1));
            }
            log.push_back("made");
        });
        t.OnComplete([&] { log.push_back("done"); });
        Frame(3);
        EXPECT_EQ(log, (Log{"made", "made", "done"}));
        EXPECT_TRUE(made.back().IsActive());
    }
}

TEST_F(TweenTest, ATweenWhoseTargetOrLinkIsDestroyedNeverWritesToItAgain) {
    // The target goes between frames: freed at once (AddressSanitizer checks
    // that nothing writes to it later).
    RectTransform* doomed = Child(node, "Doomed");
    Tween t = Tweens::AnchoredPositionX(doomed, 100, 1);
    Logged(t, "t");
    Frame();
    // The kill is logged before another frame runs, so the tween ends at the destruction itself
    // and not when it next tries to write.
    Object::DestroyImmediate(doomed->gameObject());
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(log, (Log{"t:start", "t:update", "t:kill"}));
    Frame(5);
    EXPECT_EQ(log.size(), 3u);

    // A linked node's destruction during a frame stops the tween there.
    RectTransform* link = Child(node, "Link");
    // The link is not the target: the tween moves node, which lives on, but ends with the linked
    // object.
    Tween linked = Tweens::AnchoredPositionY(node, 100, 1).SetEase(Ease::Linear).SetLink(link->gameObject());
    auto* hooks = GameObject::Create("Hooks")->AddComponent<Hooks>();
    int frame = 0;
    hooks->onLateUpdate = [&] {
        if (++frame == 2) {
            Object::Destroy(link->gameObject());
        }
    };
    Frame(6);
    EXPECT_FALSE(linked.IsActive());
    // Two frames of 0.25 along a second give 50. The destruction comes in the second frame's
    // LateUpdate, after the tweens have advanced, and the four frames left must not move y any
    // further.
    EXPECT_FLOAT_EQ(node->anchoredPosition().y, 50);

    // Inside a sequence the lost tween goes quiet and the sequence goes on.
    log.clear();
    RectTransform* part = Child(node, "Part");
    Tween lost = Tweens::AnchoredPositionX(part, 100, 1);
    Tween kept = Tweens::Alpha(group, 0, 1).SetEase(Ease::Linear);
    Logged(lost, "lost");
    Sequence s = Tweens::NewSequence().Append(lost).Join(kept);
    s.OnComplete([&] { log.push_back("seq:complete"); });
    Frame();
    Object::DestroyImmediate(part->gameObject());
    EXPECT_TRUE(s.IsActive());
    Frame(4);
    // A lost item logs neither an update nor a completion once its target is gone. Its kill still
    // waits for the end of the sequence, as it does for the other items.
    EXPECT_EQ(log, (Log{"lost:start", "lost:update", "seq:complete", "lost:kill"}));
    EXPECT_FLOAT_EQ(group->alpha(), 0);
}

// A delayed call ignores the time scale unless its last argument is false, while a tween follows
// the scale unless told otherwise. At scale 0 the scaled tween counts as playing but does not
// move.
TEST_F(TweenTest, UnscaledTweensAndDelayedCallsRunAtTimeScaleZero) {
    host.SetTimeScale(0);
    Tween scaled = Tweens::AnchoredPositionX(node, 100, 0.5f);
    Tween unscaled = Tweens::Alpha(group, 0, 0.5f).SetIgnoreTimeScale();
    bool called = false;
    Tweens::DelayedCall(0.5f, [&] { called = true; });
    bool scaledCall = false;
    Tweens::DelayedCall(
        0.25f, [&] { scaledCall = true; }, false);
    Frame(2);
    EXPECT_FLOAT_EQ(group->alpha(), 0);
    EXPECT_FALSE(unscaled.IsActive());
    EXPECT_TRUE(called);
    EXPECT_FALSE(scaledCall);
    EXPECT_FLOAT_EQ(node->anchoredPosition().x, 0);
    EXPECT_TRUE(scaled.IsPlaying());
    host.SetTimeScale(2);
    Frame();
    EXPECT_FLOAT_EQ(node->anchoredPosition().x, 100) << "twice the speed: 0.5 s in one quarter-second frame";
    EXPECT_TRUE(scaledCall);
}

// Records the order inside a frame. A tween made in Update is advanced in the same frame, but one
// made during the tween pass or in LateUpdate waits for the next, so a callback that keeps making
// tweens cannot hold up a frame.
TEST_F(TweenTest, TweensAdvanceAfterTheRoutinesAndBeforeLateUpdate) {
    auto* hooks = GameObject::Create("Hooks")->AddComponent<Hooks>();
    bool madeInUpdate = false;
    hooks->onUpdate = [&] {
        log.push_back("Update");
        if (!madeInUpdate) {
            madeInUpdate = true;
            Tweens::Value(0, 1, 1, [&](float) { log.push_back("made in Update"); });
        }
    };
    bool madeLate = false;
    hooks->onLateUpdate = [&] {
        log.push_back("LateUpdate");
        if (!madeLate) {
            madeLate = true;
            Tweens::Value(0, 1, 1, [&](float) { log.push_back("made in LateUpdate"); });
        }
    };
    // The log is passed as a parameter and not captured. The lambda is a temporary that dies with
    // this statement, so captures would dangle once the coroutine resumed, whereas parameters live
    // in the coroutine's frame.
    hooks->StartCoroutine([](Log& out) -> Routine {
        for (;;) {
            co_yield nullptr;
            out.push_back("routine");
        }
    }(log));
    bool madeInPass = false;
    Tweens::Value(0, 1, 1, [&](float) {
        log.push_back("tween");
        if (!madeInPass) {
            madeInPass = true;
            Tweens::Value(0, 1, 1, [&](float) { log.push_back("made in a tween"); });
        }
    });
    // Starting the coroutine may already have run it up to its first yield. Clearing here leaves
    // only what the frame itself logs.
    log.clear();
    Frame();
    EXPECT_EQ(log, (Log{"Update", "routine", "tween", "made in Update", "LateUpdate"}));
    log.clear();
    Frame();
    // Within the pass, tweens advance in the order they were made: the first from before the
    // frame, then those from Update, from the tween pass and from LateUpdate.
    EXPECT_EQ(log, (Log{"Update", "routine", "tween", "made in Update", "made in a tween",
                        "made in LateUpdate", "LateUpdate"}));
}

// Slots are taken again after a tween ends, so 200 tweens following 200 ended ones need no more
// room.
TEST_F(TweenTest, KilledSlotsAreReusedAndRunningTweensDoNotGrowTheArrays) {
    TweenRunner& runner = Tweens::Runner();
    std::vector<Tween> first;
    for (int i = 0; i < 200; ++i) {
        first.push_back(Tweens::AnchoredPositionX(node, static_cast<float>(i), 0.5f));
    }
    // Read while all 200 are alive, so this is the size needed for the peak; from here on it must
    // not change.
    const int capacity = runner.SlotCapacity();
    EXPECT_EQ(runner.ActiveCount(), 200);
    Frame(2);
    EXPECT_EQ(runner.SlotsInUse(), 0);
    for (int i = 0; i < 200; ++i) {
        Tweens::Alpha(group, 0, 0.5f);
    }
    EXPECT_EQ(runner.SlotCapacity(), capacity) << "the ended tweens' slots are taken again";
    EXPECT_FALSE(first.front().IsActive()) << "an old handle does not see the slot's new tween";
    // A handle to an ended tween must not reach the new tween in the same slot. Were the slot all
    // it looked at, this kill would bring the count down to 199.
    first.front().Kill();
    EXPECT_EQ(runner.ActiveCount(), 200);
    Frame(2);
    EXPECT_EQ(runner.SlotCapacity(), capacity);
}

// Each loop lasts two frames. At an inner boundary the value already belongs to the next loop, so
// Restart reads 0 in the second frame, while the last loop ends on its own end value: 100 for
// Restart, 0 for Yoyo and 200 for Incremental.
TEST_F(TweenTest, LoopsRestartTurnRoundCarryOnOrGoOnForEver) {
    struct Case {
        const char* name;
        int loops;
        LoopType type;
        std::vector<float> xs; // after each frame
    };
    const Case cases[] = {
        {"restart", 2, LoopType::Restart, {50, 0, 50, 100, 100}},
        {"yoyo", 2, LoopType::Yoyo, {50, 100, 50, 0, 0}},
        {"incremental", 2, LoopType::Incremental, {50, 100, 150, 200, 200}},
        {"for ever", -1, LoopType::Restart, {50, 0, 50, 0, 50}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A tween takes its start value from the node, so each case begins from the same place.
        node->SetAnchoredPosition({0, 0});
        Tween t = Tweens::AnchoredPositionX(node, 100, 0.5f).SetEase(Ease::Linear).SetLoops(c.loops, c.type);
        EXPECT_EQ(std::isinf(t.Duration()), c.loops < 0);
        for (std::size_t f = 0; f < c.xs.size(); ++f) {
            Frame();
            EXPECT_FLOAT_EQ(node->anchoredPosition().x, c.xs[f]) << "frame " << f + 1;
        }
        EXPECT_EQ(t.IsActive(), c.loops < 0);
        // For the finite cases the tween is already over and this does nothing. The endless one
        // has no last loop to go to, so completing it finishes the current loop and leaves x at
        // 100.
        t.Kill(true);
        EXPECT_FLOAT_EQ(node->anchoredPosition().x, c.loops < 0 ? 100 : c.xs.back())
            << "an endless loop completes its loop";
    }
    // A frame longer than several loops lands in the right one.
    node->SetAnchoredPosition({0, 0});
    Tweens::AnchoredPositionX(node, 100, 0.1f).SetEase(Ease::Linear).SetLoops(5, LoopType::Yoyo);
    Frame();
    // 0.25 / 0.1 is 2.5 loops. The third loop of a yoyo runs forward again, so half of it is 50.
    // The comparison allows an error because 0.1 is not exact in binary.
    EXPECT_NEAR(node->anchoredPosition().x, 50, 1e-3) << "0.25 s is half of the third loop";
}

TEST_F(TweenTest, RelativeEndsAndFromValuesApplyWhenTheTweenStarts) {
    node->SetAnchoredPosition({5, 5});
    Tweens::AnchoredPositionY(node, 10, 0.25f).SetRelative();
    Frame();
    // The relative end is added to the value at the start: 5 + 10 = 15. x has its own tween kind
    // and stays at 5.
    EXPECT_EQ(node->anchoredPosition(), Vector2(5, 15));

    // A from-value inside a sequence is written when the sequence reaches it.
    group->SetAlpha(0.5f);
    Tween fade = Tweens::Alpha(group, 1, 0.5f).From(0.0f).SetEase(Ease::Linear);
    // The fade begins at 0.5, which the second frame reaches with no time left over. That frame
    // therefore shows exactly the from-value of 0.
    Tweens::NewSequence().AppendInterval(0.5f).Append(fade);
    Frame();
    EXPECT_FLOAT_EQ(group->alpha(), 0.5f) << "not reached yet";
    Frame();
    EXPECT_FLOAT_EQ(group->alpha(), 0) << "reached: the start value is written";
    Frame();
    EXPECT_FLOAT_EQ(group->alpha(), 0.5f) << "from 0, half way";
    Frame();
    EXPECT_FLOAT_EQ(group->alpha(), 1);

    // One number sets every axis of a scale, but a two-part value does not fit a three-part tween.
    // The refused call changes nothing: the tween still reaches its end below. A position tween
    // takes no single number.
    Tween scale = Tweens::LocalScale(node, Vector3{2, 3, 1}, 0.25f).From(0.5f);
    EXPECT_THROW(scale.From(Vector2{1, 1}), Base::ArgumentException);
    Frame();
    EXPECT_EQ(node->localScale(), Vector3(2, 3, 1));
    EXPECT_THROW(Tweens::AnchoredPosition(node, {0, 0}, 1).From(1.0f), Base::ArgumentException);
}

// The turn from a to b in (-180, 180], for comparing angles.
float Turn(float a, float b) {
    return Mathf::DeltaAngle(a, b);
}

TEST_F(TweenTest, RotationsTurnTheShortWayOrThroughEveryTurn) {
    const auto z = [this] { return node->localEulerAngles().z; };
    // From 350 the short way to 10 is 20 degrees forward, so halfway is 360, the same as 0. Going
    // the long way would pass through 180.
    node->SetLocalEulerAngles({0, 0, 350});
    Tweens::LocalRotationZ(node, 10, 0.5f).SetEase(Ease::Linear);
    Frame();
    EXPECT_NEAR(Turn(z(), 0), 0, 1e-3) << "350 to 10 passes through 0";
    Frame();
    EXPECT_NEAR(Turn(z(), 10), 0, 1e-3);

    node->SetLocalEulerAngles({0, 0, 0});
    Tweens::LocalRotationZ(node, 720, 1, RotateMode::MultiTurn).SetEase(Ease::Linear);
    Frame();
    EXPECT_NEAR(Turn(z(), 180), 0, 1e-2) << "a quarter of two turns";

    // The loader's spin: -180 then -360 in halves, looping: a steady clockwise
    // turn, the second half counting on from where the first ended.
    Tweens::KillTarget(node);
    node->SetLocalRotation(Quaternion::identity());
    Sequence spin = Tweens::NewSequence();
    spin.Append(Tweens::LocalRotationZ(node, -180, 0.5f, RotateMode::MultiTurn).SetEase(Ease::Linear))
        .Append(Tweens::LocalRotationZ(node, -360, 0.5f, RotateMode::MultiTurn).SetEase(Ease::Linear))
        .SetLoops(-1);
    // Each frame turns -90 degrees, which reads as 270, 180, 90 and 0 when counted from 0 to 360.
    // The second set of four shows that the loop closes without a jump.
    const float expected[] = {270, 180, 90, 0, 270, 180, 90, 0};
    for (float e : expected) {
        Frame();
        EXPECT_NEAR(Turn(z(), e), 0, 1e-2);
    }
    EXPECT_TRUE(spin.IsPlaying());
}

TEST_F(TweenTest, APathOfBezierSegmentsIsWalkedAtAnEvenSpeed) {
    node->SetPosition({0, 0, 0});
    // Two straight segments with unevenly placed handles: even speed still
    // puts the quarter marks at 25, 50 and 75.
    const std::vector<Vector3> points = {{50, 0, 0},  {1, 0, 0},  {49, 0, 0},
                                         {100, 0, 0}, {70, 0, 0}, {99, 0, 0}};
    Tween t = Tweens::PathPosition(node, points, 1, 20).SetEase(Ease::Linear);
    for (float x : {25.0f, 50.0f, 75.0f, 100.0f}) {
        Frame();
        EXPECT_NEAR(node->position().x, x, 0.5f);
    }
    EXPECT_FALSE(t.IsActive());
    // Two points do not make up a segment of three.
    EXPECT_THROW(Tweens::PathPosition(node, {{1, 2, 3}, {4, 5, 6}}, 1), Base::ArgumentException);
    EXPECT_THROW(Tweens::PathPosition(node, points, 1, 0), Base::ArgumentOutOfRangeException);

    BezierPath curve({0, 0, 0}, {{100, 0, 0}, {0, 100, 0}, {100, 100, 0}}, 10);
    EXPECT_EQ(curve.PointAt(1), Vector3(100, 0, 0));
    EXPECT_EQ(curve.PointAt(0), Vector3(0, 0, 0));
    EXPECT_NEAR(curve.PointAt(0.5f).x, 50, 1e-3) << "symmetric curve";
    // Halfway along the curve both handles weigh 3/8, and both lie at y = 100 while the ends lie
    // at 0: 3/8 of 100 twice is 75.
    EXPECT_NEAR(curve.PointAt(0.5f).y, 75, 1e-3);
}

TEST_F(TweenTest, KillByTargetOrIdWithOrWithoutCompleting) {
    auto* other = Child(node, "Other");
    Tween move = Tweens::AnchoredPositionX(node, 100, 1);
    Tween fade = Tweens::Alpha(group, 0, 1).SetId("fades");
    // Moves another node but carries node's game object as its id, which keeps finding by target
    // apart from finding by id.
    Tween otherMove = Tweens::AnchoredPositionX(other, 100, 1).SetId(node->gameObject());
    Sequence s = Tweens::NewSequence().Append(Tweens::LocalScale(node, 3, 1));
    s.SetId(node->gameObject());
    Frame();
    // Only move counts. fade acts on the group, otherMove on other, and the scale belongs to a
    // sequence and can end only with it.
    EXPECT_EQ(Tweens::KillTarget(node), 1) << "the scale inside the sequence is not the sequence's own";
    EXPECT_FALSE(move.IsActive());
    EXPECT_TRUE(s.IsActive());
    EXPECT_EQ(Tweens::KillId("fades", true), 1);
    EXPECT_FLOAT_EQ(group->alpha(), 0) << "completed";
    // The two are otherMove and the sequence. Completing the sequence also completes the scale
    // inside it, which is why localScale ends at 3.
    EXPECT_EQ(Tweens::KillId(node->gameObject(), true), 2);
    EXPECT_FLOAT_EQ(other->anchoredPosition().x, 100);
    EXPECT_FLOAT_EQ(node->localScale().x, 3);
    EXPECT_EQ(Tweens::KillId("fades"), 0);
    EXPECT_EQ(Tweens::Runner().ActiveCount(), 0);
}

// The inner sequence completes after 0.25 of the outer 0.75 seconds but stays active until the
// outer one ends. Killing it directly is ignored.
TEST_F(TweenTest, NestedSequencesLiveAndEndWithTheOuterOne) {
    Tween part = Tweens::Alpha(group, 0, 0.25f);
    Sequence inner = Tweens::NewSequence().Append(part);
    Logged(inner, "inner");
    Sequence outer = Tweens::NewSequence().Append(inner).AppendInterval(0.5f);
    Logged(outer, "outer");
    Frame(2);
    EXPECT_TRUE(inner.IsActive()) << "an inner sequence ends with the outer one";
    inner.Kill();
    EXPECT_TRUE(inner.IsActive()) << "and is not killed on its own";
    EXPECT_EQ(log, (Log{"outer:start", "inner:start", "inner:update", "inner:complete", "outer:update",
                        "outer:update"}));
    log.clear();
    outer.Kill();
    // Killing without completing logs no completion, and the outer kill comes before the inner
    // one.
    EXPECT_EQ(log, (Log{"outer:kill", "inner:kill"}));
    EXPECT_FALSE(inner.IsActive());
    EXPECT_FALSE(part.IsActive());
}

TEST_F(TweenTest, ANestedSequenceLastInItsOuterOneCompletesWithIt) {
    // 0.3 + 0.1 rounds so that the outer end lies a little short of 0.3 plus
    // the inner sequence's length.
    Sequence inner = Tweens::NewSequence().Append(Tweens::Alpha(group, 0, 0.1f));
    Logged(inner, "inner");
    Sequence outer = Tweens::NewSequence().AppendInterval(0.3f).Append(inner);
    outer.OnComplete([this] { log.push_back("outer:complete"); });
    Frame(2);
    // The sequence must finish the items at its end even where rounding leaves them a hair short,
    // or inner would be killed with no completion.
    EXPECT_EQ(log, (Log{"inner:start", "inner:update", "inner:complete", "outer:complete", "inner:kill"}));
    EXPECT_FLOAT_EQ(group->alpha(), 0);
}

TEST_F(TweenTest, DelaysMoveItsPlaceAndThatOfItemsJoinedToIt) {
    // Makes a callback that logs the host's time when it runs. The inner lambda copies name, since
    // it outlives this call.
    const auto at = [this](const std::string& name) {
        return [this, name] { log.push_back(name + " " + Num(host.time())); };
    };
    Sequence s = Tweens::NewSequence();
    // The delay shifts the tween's place from 0 to 0.5, and Join goes by that shifted place, so
    // both start at 0.5. Both are over by 0.75; it is the call at 2 that sets the duration.
    s.Append(Tweens::Alpha(group, 0, 0.25f).SetDelay(0.5f).OnStart(at("delayed")))
        .Join(Tweens::LocalScale(node, 2, 0.25f).OnStart(at("joined")))
        .InsertCallback(2, at("late call"));
    EXPECT_FLOAT_EQ(s.Duration(), 2) << "a call past the end makes the sequence longer";
    Frame(10);
    EXPECT_EQ(log, (Log{"delayed 0.5", "joined 0.5", "late call 2"}));

    // A delay of a tween on its own, and a negative one.
    log.clear();
    Tweens::Value(0, 1, 0.25f, [](float) {}).SetDelay(0.5f).OnStart(at("after delay"));
    Tweens::Value(0, 1, 0.25f, [](float) {}).SetDelay(-3).OnStart(at("no delay"));
    // Read after the tweens are made but before a frame runs. A delay of -3 counts as none and
    // starts on the first frame, at start + 0.25; the delay of 0.5 is over on the second.
    const float start = host.time();
    Frame(4);
    EXPECT_EQ(log, (Log{"no delay " + Num(start + 0.25f), "after delay " + Num(start + 0.5f)}));
}

TEST_F(TweenTest, AYoyoSequencePlaysItsTimelineBackOnEveryOtherLoop) {
    Sequence s = Tweens::NewSequence();
    s.Append(Tweens::AnchoredPositionX(node, 100, 0.5f).SetEase(Ease::Linear))
        .Append(Tweens::Alpha(group, 0, 0.5f).SetEase(Ease::Linear))
        .AppendCallback([this] { log.push_back("end reached"); })
        .SetLoops(2, LoopType::Yoyo);
    // (x, alpha) after each frame: forward through the timeline, then back.
    const std::vector<std::pair<float, float>> expected = {
        {50, 1}, {100, 1}, {100, 0.5f}, {100, 0}, {100, 0.5f}, {100, 1}, {50, 1}, {0, 1},
    };
    // The timeline is a second long and turns at frame 4. On the way back alpha returns first and
    // x after it, the reverse of the way out.
    for (std::size_t f = 0; f < expected.size(); ++f) {
        Frame();
        EXPECT_FLOAT_EQ(node->anchoredPosition().x, expected[f].first) << "frame " << f + 1;
        EXPECT_FLOAT_EQ(group->alpha(), expected[f].second) << "frame " << f + 1;
    }
    EXPECT_FALSE(s.IsActive());
    // The call sits at the turning point itself, which both directions touch, and still runs only
    // once.
    EXPECT_EQ(log, (Log{"end reached"})) << "calls run going forward only";
}

TEST_F(TweenTest, ASequenceEaseShapesItsWholeTimeline) {
    Sequence s = Tweens::NewSequence();
    s.Append(Tweens::AnchoredPositionX(node, 100, 1).SetEase(Ease::Linear)).SetEase(Ease::InQuad);
    // Two frames are half of the second, and InQuad squares that: 0.5 * 0.5 = 0.25, so the linear
    // item inside stands at 25.
    Frame(2);
    EXPECT_FLOAT_EQ(node->anchoredPosition().x, 25) << "half the time, a quarter of the way";
    // The ease may be changed while the sequence runs, unlike its loops or items. This curve slows
    // towards its end, so at three quarters of the time it is already past three quarters of the
    // way.
    s.SetEase(EaseCurve::CreateCurve(0.42f, 0, 0.58f, 1));
    Frame();
    EXPECT_GT(node->anchoredPosition().x, 75);
}

TEST_F(TweenTest, CompletingASequenceRunsWhatIsLeftInOrder) {
    Sequence s = Tweens::NewSequence();
    s.AppendCallback([this] { log.push_back("first"); })
        .Append(Tweens::AnchoredPositionX(node, 100, 1))
        .AppendCallback([this] { log.push_back("second"); })
        .Append(Tweens::Alpha(group, 0, 1))
        .OnComplete([this] { log.push_back("complete"); });
    Frame();
    // The first call ran in the frame above and must not run again. What is left is carried out in
    // timeline order, including a fade that has not started yet.
    s.Complete();
    EXPECT_EQ(log, (Log{"first", "second", "complete"}));
    EXPECT_FLOAT_EQ(node->anchoredPosition().x, 100);
    EXPECT_FLOAT_EQ(group->alpha(), 0);
}

// The kind of exception follows one split: an ArgumentException when the tween passed in cannot be
// used, an InvalidOperationException when the object being changed is no longer open to change.
TEST_F(TweenTest, BuildingRulesAreEnforced) {
    Tween running = Tweens::Alpha(group, 0, 1);
    Sequence started = Tweens::NewSequence().AppendInterval(5);
    // This frame starts the two made above it. Those made below have not started, so they fail
    // only for the reason each line gives.
    Frame();
    Sequence s = Tweens::NewSequence();
    EXPECT_THROW(s.Append(running), Base::ArgumentException) << "started already";
    EXPECT_THROW(s.Append(s), Base::ArgumentException);
    EXPECT_THROW(s.Append(Tween{}), Base::ArgumentException);
    EXPECT_THROW(started.AppendInterval(1), Base::InvalidOperationException) << "running";
    Sequence open = Tweens::NewSequence();
    Tween item = Tweens::LocalScale(node, 2, 1);
    open.Append(item);
    EXPECT_THROW(Tweens::NewSequence().Append(item), Base::ArgumentException) << "nested already";
    // The sequence fixed the item's place when it was appended, so the item's delay can no longer
    // change.
    EXPECT_THROW(item.SetDelay(1), Base::InvalidOperationException);
    Sequence outer = Tweens::NewSequence().Append(open);
    EXPECT_THROW(open.AppendInterval(1), Base::InvalidOperationException) << "joined another sequence";
    EXPECT_THROW(running.SetLoops(2), Base::InvalidOperationException);
    EXPECT_THROW(Tweens::AnchoredPosition(nullptr, {0, 0}, 1), Base::ArgumentNullException);
    EXPECT_THROW(Tweens::DelayedCall(1, nullptr), Base::ArgumentNullException);
}

TEST_F(TweenTest, PauseHoldsATweenAndPlayResumesIt) {
    Tween t = Tweens::AnchoredPositionX(node, 100, 1).SetEase(Ease::Linear);
    Frame();
    t.Pause();
    EXPECT_TRUE(t.IsActive());
    EXPECT_FALSE(t.IsPlaying());
    // Three paused frames are not made up later: after Play the next frame moves x from 25 to 50
    // and not to the end.
    Frame(3);
    EXPECT_FLOAT_EQ(node->anchoredPosition().x, 25);
    t.Play();
    Frame();
    EXPECT_FLOAT_EQ(node->anchoredPosition().x, 50);
}

TEST_F(TweenTest, EveryTargetKindReachesItsEndValue) {
    auto* graphic = node->gameObject()->AddComponent<Graphic>();
    // The colour tween needs a Graphic of its own: on the first one it would write the same alpha
    // as the tween below that changes only alpha.
    auto* tinted = Child(node, "Tinted")->gameObject()->AddComponent<Graphic>();
    float value = 3;
    node->SetLocalEulerAngles({0, 0, 0});
    Tweens::AnchoredPosition(node, {10, 20}, 0.5f);
    Tweens::SizeDelta(node, {30, 40}, 0.5f);
    Tweens::LocalRotationZ(node, 90, 0.5f);
    Tweens::GraphicColor(tinted, Color(1, 0, 0, 0.5f), 0.5f);
    Tweens::Alpha(graphic, 0.25f, 0.5f);
    // The start value comes from the getter, here 3, and the setter writes the local through a
    // reference. That is sound because the tween ends within the two frames below, before value
    // goes out of scope.
    Tweens::Value([&] { return value; }, [&](float v) { value = v; }, 7, 0.5f);
    Frame(2);
    EXPECT_EQ(node->anchoredPosition(), Vector2(10, 20));
    EXPECT_EQ(node->sizeDelta(), Vector2(30, 40));
    EXPECT_NEAR(node->localEulerAngles().z, 90, 1e-3);
    EXPECT_EQ(tinted->color(), Color(1, 0, 0, 0.5f));
    EXPECT_EQ(graphic->color(), Color(1, 1, 1, 0.25f)) << "only the alpha moves";
    EXPECT_FLOAT_EQ(value, 7);
}

TEST_F(TweenTest, ACallbackThatThrowsIsReportedAndTheTweenGoesOn) {
    const int before = host.reportedExceptions();
    Tween t = Tweens::AnchoredPositionX(node, 100, 0.5f);
    t.OnUpdate([] { throw std::runtime_error("bad update"); }).OnComplete([this] {
        log.push_back("complete");
    });
    Frame(2);
    // Two frames, two updates and two reports. A throwing callback neither ends the tween nor
    // stops the callbacks after it.
    EXPECT_EQ(host.reportedExceptions(), before + 2);
    EXPECT_EQ(log, (Log{"complete"}));
}

TEST_F(TweenTest, HandlesOutliveTheirHost) {
    Tween t;
    {
        // A second host in an inner scope, so the handle can be used after its runner is gone. The
        // calls at the end must then do nothing.
        Gamehost other(DeviceProfile::ForWindow(100, 100, 160));
        t = Tweens::AnchoredPositionX(GameObject::Create("N")->rectTransform(), 1, 1);
        EXPECT_TRUE(t.IsActive());
    }
    EXPECT_FALSE(t.IsActive());
    t.Kill();
    t.SetEase(Ease::Linear);
}

// A coroutine that waits for its tween's end through OnKill, as a view's
// reveal does, and then writes to the node the tween moves. The counts are
// shared, so that a frame freed late (as it was) touches nothing freed.
struct RevealCounts {
    int live = 0;
    int resumedWithHost = 0;
};

Core::Tasks::Task<> RevealThenPlace(RectTransform* node, bool linked, std::shared_ptr<RevealCounts> counts) {
    ++counts->live;
    // A shared_ptr runs its deleter even when it holds null, so this acts as a guard. live drops
    // when the coroutine's frame is given up, whether the body ran to its end or was destroyed
    // while waiting.
    const std::shared_ptr<void> release(nullptr, [counts](void*) { --counts->live; });
    Core::Tasks::TaskCompletionSource<> done;
    Tween reveal = linked ? Tweens::AnchoredPositionX(node, 100, 10) : Tweens::Value(0, 1, 10, [](float) {});
    // Nothing but the tween's kill completes the awaited task, so a tween dropped without OnKill
    // would leave the coroutine suspended for ever.
    reveal.OnKill([done]() mutable { done.TrySetResult(); });
    co_await done.GetTask();
    // The node belongs to the host, so it is written to only while there is a current one.
    if (Gamehost::CurrentOrNull() != nullptr) {
        ++counts->resumedWithHost;
        node->SetAnchoredPosition({7, 0});
    }
}

// Not built on the fixture, because closing the host is the very thing tested and has to happen at
// the end of an inner scope.
TEST(TweenTeardownTest, ACoroutineAwaitingATweenGoesOnAndIsFreedWhenTheHostClosesMidTween) {
    // Watched: the node's end kills it. Unwatched: nothing but the host could.
    for (const bool linked : {true, false}) {
        SCOPED_TRACE(linked ? "tween on a node" : "value tween");
        const auto counts = std::make_shared<RevealCounts>();
        {
            Gamehost host(DeviceProfile::ForWindow(100, 100, 160));
            RectTransform* node = GameObject::Create("Card")->rectTransform();
            // Declared after the host and so destroyed before it. The coroutine has to go on
            // waiting without this handle until the closing host kills the tween.
            const Core::Tasks::Task<> reveal = RevealThenPlace(node, linked, counts);
            host.StepFrames(3, 0.25f);
            ASSERT_EQ(counts->live, 1) << "waits mid-tween";
            ASSERT_FALSE(reveal.IsCompleted());
        }
        EXPECT_EQ(counts->live, 0) << "the frame was left suspended";
        // Exactly one: 0 would mean it resumed after the host had gone or not at all.
        EXPECT_EQ(counts->resumedWithHost, 1) << "it must go on before the node is freed";
    }
}

} // namespace
} // namespace Corvane::Engine::Testing
