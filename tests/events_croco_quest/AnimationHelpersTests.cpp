// The animation helpers: the events' easing curves from cubic-bezier
// numbers, against the timing function itself, and the croco quest's sprite
// sequence on the frame clock.
#include "engine/DeviceProfile.h"
#include "engine/GameObject.h"
#include "engine/Gamehost.h"
#include "engine/Texture2D.h"
#include "engine/image/Image.h"
#include "events/croco_quest/ui/anim/CrocoQuestAnimationSpriteSequence.h"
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
    const auto at = [](float a, float b, float s) {
        const float u = 1 - s;
        return 3 * u * u * s * a + 3 * u * s * s * b + s * s * s;
    };
    float lo = 0, hi = 1;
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
        for (float t = 0; t <= 1.0001f; t += 0.05f) {
            EXPECT_NEAR(curve.Evaluate(t), Bezier(c.X1, c.Y1, c.X2, c.Y2, t), 1e-3) << "at " << t;
        }
    }
}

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
    runTo(2.5f / 30);
    Engine::Object::DestroyImmediate(object);
    runTo(5.0f / 30);
    EXPECT_EQ(ran, std::vector<std::string>{"frame 2"}) << "a destroyed sequence runs no more";
}

} // namespace
} // namespace Corvane::Tallyrun::Events::CrocoQuest
