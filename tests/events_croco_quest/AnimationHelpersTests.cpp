// The animation helpers: the events' easing curves from cubic-bezier
// numbers, against the timing function itself, the croco quest's sprite
// sequence on the frame clock, and the clip player, keyed layouts and keyed
// calls its templates bind.
#include "engine/DeviceProfile.h"
#include "engine/GameObject.h"
#include "engine/Gamehost.h"
#include "engine/RectTransform.h"
#include "engine/Texture2D.h"
#include "engine/animation/KeyframeAnimator.h"
#include "engine/image/Image.h"
#include "events/croco_quest/ui/anim/CrocoQuestAnimationRunner.h"
#include "events/croco_quest/ui/anim/CrocoQuestAnimationSpriteSequence.h"
#include "events/croco_quest/ui/anim/CrocoQuestGamehostEventsInvoker.h"
#include "events/croco_quest/ui/anim/CrocoQuestRectTransformSetter.h"
#include "events/shared/ui/EventAnimationCurves.h"
#include "ui/elements/AnimationUtils.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Events::Shared {
namespace {

using Engine::Keyframe;

// cubic-bezier(x1, y1, x2, y2) at time t: the curve's parameter found by
// bisection on x, then its y.
float Bezier(float x1, float y1, float x2, float y2, float t) {
    // One coordinate of the curve at parameter s, with the ends fixed at 0 and 1: the start's term
    // is 0 and drops out, and the end's is s * s * s. The same lambda serves x and y.
    const auto at = [](float a, float b, float s) {
        const float u = 1 - s;
        return 3 * u * u * s * a + 3 * u * s * s * b + s * s * s;
    };
    float lo = 0, hi = 1;
    // Halving works because x does not fall as s grows, which holds while x1 and x2 lie in 0 to 1.
    // Sixty halvings are more than a float can resolve, so lo and hi end up as close as they can
    // get.
    for (int i = 0; i < 60; ++i) {
        const float mid = (lo + hi) / 2;
        (at(x1, x2, mid) < t ? lo : hi) = mid;
    }
    return at(y1, y2, (lo + hi) / 2);
}

// Curves with both control points off the ends are the timing function.
TEST(EventAnimationCurves, ACurveBetweenTheEndsFollowsItsTimingFunction) {
    struct Case {
        const char* Name;
        float X1, Y1, X2, Y2;
    };
    for (const Case& c : {Case{"the fader's", 0.25f, 0.1f, 0.25f, 1},
                          Case{"an overshoot", 0.34f, 1.56f, 0.64f, 1}, Case{"linear", 0, 0, 1, 1}}) {
        SCOPED_TRACE(c.Name);
        const Engine::EaseCurve curve = EventAnimationCurves::CreateCurve(c.X1, c.Y1, c.X2, c.Y2);
        // The bound lies a little above 1 because adding 0.05f twenty times need not land on 1
        // exactly, and the end of the curve should be sampled too.
        for (float t = 0; t <= 1.0001f; t += 0.05f) {
            EXPECT_NEAR(curve.Evaluate(t), Bezier(c.X1, c.Y1, c.X2, c.Y2, t), 1e-3) << "at " << t;
        }
    }
}

// A weight is the control point's distance in x from its own end: x2 = 0.58 gives an in weight of
// 1 - 0.58 = 0.42. The tangent is the rise over that distance, here (1 - 1) / 0.42 = 0. A control
// point lying on the end itself has no direction, so that key is flat and unweighted.
TEST(EventAnimationCurves, AControlPointOnAnEndMakesThatEndFlat) {
    const auto scroll = EventAnimationCurves::CreateCurve(0, 0, 0.58f, 1).keys();
    ASSERT_EQ(scroll.size(), 2U);
    EXPECT_EQ(scroll[0].outTangent, 0);
    EXPECT_EQ(scroll[0].weightedMode, Keyframe::Weighted::None);
    EXPECT_EQ(scroll[1].inTangent, 0);
    EXPECT_FLOAT_EQ(scroll[1].inWeight, 0.42f);
    EXPECT_EQ(scroll[1].weightedMode, Keyframe::Weighted::In);

    const auto easeIn = EventAnimationCurves::CreateCurve(0.42f, 0, 1, 1).keys();
    EXPECT_EQ(easeIn[0].weightedMode, Keyframe::Weighted::Out);
    EXPECT_FLOAT_EQ(easeIn[0].outWeight, 0.42f);
    EXPECT_EQ(easeIn[1].weightedMode, Keyframe::Weighted::None);
    EXPECT_EQ(easeIn[1].inTangent, 0);

    // Both control points sit on the ends here, yet the curve must be straight. Two flat
    // unweighted keys would give the smooth step 3 * t * t - 2 * t * t * t, which is 0.028 at t =
    // 0.1 instead of 0.1.
    const Engine::EaseCurve linear = EventAnimationCurves::CreateCurve(0, 0, 1, 1);
    for (const float t : {0.1f, 0.5f, 0.9f}) {
        EXPECT_NEAR(linear.Evaluate(t), t, 1e-4);
    }
    // x1 at 0 with a rise: the kit's form, whose slope stays finite.
    EXPECT_EQ(EventAnimationCurves::CreateCurve(0, 0.5f, 1, 1).keys(),
              UiElements::AnimationUtils::CreateCurve(0, 0.5f, 1, 1).keys());
    EXPECT_TRUE(std::isfinite(EventAnimationCurves::CreateCurve(0, 0.5f, 1, 1).Evaluate(0.5f)));
}

} // namespace
} // namespace Corvane::Tallyrun::Events::Shared

namespace Corvane::Tallyrun::Events::CrocoQuest {
namespace {

TEST(CrocoQuestSpriteSequence, FramesShowAtTheirTimesAndTheEndComesAFrameAfterTheLast) {
    Engine::Gamehost engine{Engine::DeviceProfile::ForWindow(100, 100, 160)};
    auto* object = Engine::GameObject::Create("Croco");
    auto* sequence = object->AddComponent<CrocoQuestAnimationSpriteSequence>();
    sequence->_targetImage = object->AddComponent<Engine::Image>();
    const auto texture = Engine::Texture2D::Create(4, 4, Engine::TextureFormat::RGBA32, 1, false);
    for (int k = 0; k < 5; ++k) {
        sequence->_spriteSequence.push_back(Engine::Sprite::Create(texture, {0, 0, 4, 4}));
    }
    std::vector<std::string> ran;
    // Callbacks are keyed by frame index. With five frames the last index is 4, so 7 is not
    // reached, and frame 3 has an empty callback that must be passed over without a call.
    sequence->_callbacks = {
        {2, [&ran] { ran.emplace_back("frame 2"); }}, {7, [&ran] { ran.emplace_back("frame 7"); }}, {3, {}}};
    sequence->_afterDone = [&ran] { ran.emplace_back("done"); };
    const auto shown = [&] {
        const Engine::Sprite* sprite = sequence->_targetImage->sprite();
        for (std::size_t k = 0; k < sequence->_spriteSequence.size(); ++k) {
            if (sequence->_spriteSequence[k].get() == sprite) {
                return static_cast<int>(k);
            }
        }
        return -1;
    };
    sequence->PlaySequence();
    // Ten engine steps make one sprite frame of 1/30 s. runTo moves on by the given time, not to
    // it, so the checks fall at 0.5, 2.5, 4.5 and 5.5 frames, half a frame away from each change,
    // where rounding cannot tip the result.
    const float step = 1.0f / 300;
    const auto runTo = [&](float seconds) {
        engine.StepFrames(static_cast<int>(std::lround(seconds / step)), step);
    };
    runTo(0.5f / 30);
    EXPECT_EQ(shown(), 0);
    runTo(2.0f / 30);
    EXPECT_EQ(shown(), 2);
    EXPECT_EQ(ran, std::vector<std::string>{"frame 2"});
    runTo(2.0f / 30);
    EXPECT_EQ(shown(), 4) << "the last frame at 4/30 s";
    EXPECT_EQ(ran, std::vector<std::string>{"frame 2"});
    runTo(1.0f / 30);
    EXPECT_EQ(ran, (std::vector<std::string>{"frame 2", "done"})) << "done at 5/30 s; frame 7 never comes";
    EXPECT_EQ(shown(), 4) << "the last frame stays";

    ran.clear();
    sequence->PlaySequence();
    // Stopping at 2.5 frames lets frame 2's callback run. The further 5 frames would take the
    // sequence past its end, so a missing "done" shows that it stopped. After the destroy only ran
    // is read, since sequence no longer points to a live object.
    runTo(2.5f / 30);
    Engine::Object::DestroyImmediate(object);
    runTo(5.0f / 30);
    EXPECT_EQ(ran, std::vector<std::string>{"frame 2"}) << "a destroyed sequence runs no more";
}

// The templates' three bound helpers: what a key or index names happens, and
// a key, index or entry that names nothing changes nothing.
TEST(CrocoQuestTemplateHelpers, KeysAndIndexesReachWhatTheyNameAndNothingElse) {
    Engine::Gamehost engine{Engine::DeviceProfile::ForWindow(100, 100, 160)};
    Engine::GameObject* chest = Engine::GameObject::Create("Chest");

    Engine::RectTransform* rect = chest->rectTransform();
    rect->SetSizeDelta({100, 50});
    rect->SetAnchoredPosition({10, 20});
    auto* setter = chest->AddComponent<CrocoQuestRectTransformSetter>();
    // Scale is filled in but SetScale is not, so applying this variant must change the size alone.
    CrocoQuestRectTransformPair tablet;
    tablet.Key = "tablet";
    tablet.SetSize = true;
    tablet.SizeDelta = {200, 80};
    tablet.Scale = {3, 3, 1};
    CrocoQuestRectTransformPair phone;
    phone.Key = "phone";
    phone.SetPosition = true;
    phone.AnchoredPosition = {0, 24};
    phone.SetScale = true;
    phone.Scale = {0.5f, 0.5f, 1};
    setter->SetVariants({tablet, phone});
    // This differs from "tablet" only in the case of its first letter, so key matching is
    // case-sensitive.
    setter->SetVariant("Tablet");
    setter->SetVariant("");
    EXPECT_EQ(rect->sizeDelta(), (Engine::Vector2{100, 50})) << "no such key";
    setter->SetVariant("tablet");
    EXPECT_EQ(rect->sizeDelta(), (Engine::Vector2{200, 80}));
    EXPECT_EQ(rect->localScale(), (Engine::Vector3{1, 1, 1})) << "a scale not set is left";
    // A variant is laid over the current layout and nothing is reset first: phone sets no size, so
    // tablet's 200 by 80 remains.
    setter->SetVariant("phone");
    EXPECT_EQ(rect->sizeDelta(), (Engine::Vector2{200, 80}));
    EXPECT_EQ(rect->anchoredPosition(), (Engine::Vector2{0, 24}));
    EXPECT_EQ(rect->localScale(), (Engine::Vector3{0.5f, 0.5f, 1}));

    auto* animator = chest->AddComponent<Engine::KeyframeAnimator>();
    const auto clip = [](const char* name) {
        auto made = std::make_shared<Engine::AnimationClip>(name);
        Engine::PartTrack track;
        track.alpha = {{0, 1}, {1, 0}};
        made->AddTrack(track);
        return made;
    };
    animator->AddClip(clip("pulse"));
    auto* runner = chest->AddComponent<CrocoQuestAnimationRunner>();
    runner->_animation = animator;
    runner->_clipsNames = {"pulse", "missing"};
    // This clip is only in the runner's list, while the animator holds just "pulse", so playing it
    // by name does nothing until PlayAnimationClip adds it.
    runner->_animationClips = {clip("open")};
    const auto playing = [animator] { return animator->Current(0) ? animator->Current(0)->name() : ""; };
    runner->PlayByClipName(std::size_t{1});
    runner->PlayByAnimationClipName(0);
    EXPECT_EQ(playing(), "") << "neither \"missing\" nor \"open\" is the animator's yet";
    runner->PlayByClipName(std::size_t{0});
    EXPECT_EQ(playing(), "pulse");
    runner->PlayAnimationClip(runner->_animationClips[0]);
    EXPECT_EQ(playing(), "open") << "added, then played";
    // Going back to "pulse" first gives the next check its meaning: otherwise "open" would still
    // be current from the call before.
    runner->PlayByClipName("pulse");
    runner->PlayByAnimationClipName(0);
    EXPECT_EQ(playing(), "open") << "by the name of its own clip";

    auto* invoker = chest->AddComponent<CrocoQuestGamehostEventsInvoker>();
    std::vector<std::string> calls;
    // Index 0 holds an empty call and 2 is past the end, so only index 1 records anything.
    invoker->_events = {{}, [&calls] { calls.emplace_back("1"); }};
    // Where a key appears twice only the first entry runs, so "second splash" is not recorded.
    invoker->_keyedEvents = {{"splash", [&calls] { calls.emplace_back("splash"); }},
                             {"splash", [&calls] { calls.emplace_back("second splash"); }},
                             {"unset", {}}};
    for (const std::size_t index : {0, 1, 2}) {
        invoker->InvokeEventByIndex(index);
    }
    for (const char* key : {"splash", "unset", "none"}) {
        invoker->InvokeEventByKey(key);
    }
    EXPECT_EQ(calls, (std::vector<std::string>{"1", "splash"}));
}

} // namespace
} // namespace Corvane::Tallyrun::Events::CrocoQuest
