/*
 * Checks the score text, area pictures, design-to-curve conversion and orientation lock of
 * SeedsUtils. The score, side and key frame tests compare plain calls with values worked out by
 * hand and need no host. The picture and orientation tests build a headless harness first, because
 * they act on a canvas and on the host's orientation request. There is no shared fixture, so every
 * test sets up its own state.
 */
#include "core/runtime/Runtime.h"
#include "engine/Canvas.h"
#include "engine/Graphic.h"
#include "engine/HeadlessHarness.h"
#include "engine/RectTransform.h"
#include "engine/Screen.h"
#include "engine/core/ScreenUtils.h"
#include "support/PlaceRect.h"
#include "ui/helpers/SeedsUtils.h"

#include <array>
#include <cmath>
#include <gtest/gtest.h>

namespace {

using namespace Corvane;
using namespace Corvane::Tallyrun;
using Engine::Keyframe;

TEST(SeedsUtils, ScoreTextIsGroupedWithoutDecimals) {
    EXPECT_EQ(SeedsUtils::ScoreFormat(1234567), "1,234,567");
    EXPECT_EQ(SeedsUtils::ScoreFormat(999), "999");
    EXPECT_EQ(SeedsUtils::ScoreFormat(-1200), "-1,200");
}

TEST(SeedsUtils, PictureSideIsTheClosestPowerOfTwoUpTo512) {
    struct Case {
        float Width;
        int Side;
    };
    // 700 and 5000 stop at the cap of 512, and zero or negative widths still give a side of 1. 96
    // lies midway between 64 and 128; the results for 96.9 and 97 are as if the fraction were
    // dropped and the tie went down.
    const Case cases[] = {{700, 512},  {300, 256}, {100, 128}, {96.9f, 64}, {97, 128},
                          {5000, 512}, {1, 1},     {0, 1},     {-20, 1}};
    for (const Case& c : cases) {
        EXPECT_EQ(SeedsUtils::AreaScreenshotSide(c.Width), c.Side) << c.Width;
    }
}

TEST(SeedsUtils, AreaPictureIsTheSquareBelowTheRectsTopEdge) {
    Engine::HeadlessHarness h{Engine::DeviceProfile::ForWindow(1000, 1000, 160)};
    h.host().SetClearColor(0, 0, 0);
    auto* canvas = Engine::GameObject::Create("Canvas")->AddComponent<Engine::Canvas>();
    // A 700 × 50 strip with its top-left corner at (100, 900); the square
    // below it reaches down to y = 200 and holds a red box on its left half.
    const auto place = [&](const char* name, Engine::Rect r) {
        return Corvane::Tests::PlaceRect(
            Engine::GameObject::Create(name, canvas->transform())->rectTransform(), r);
    };
    Engine::RectTransform* strip = place("Strip", {100, 850, 700, 50});
    place("Red", {100, 200, 350, 700})
        ->gameObject()
        ->AddComponent<Engine::Graphic>()
        ->SetColor(Engine::Color::red());
    h.Step();

    // The 700-unit square is scaled into 512 pixels, so the box's edge at half the width lands on
    // column 256. Columns 100 and 400 are well to either side of it, where blending at the edge
    // can't change the result.
    const auto sprite = SeedsUtils::GetAreaScreenshot(*strip, nullptr);
    ASSERT_TRUE(sprite);
    ASSERT_EQ(sprite->texture()->width(), 512);
    ASSERT_EQ(sprite->texture()->height(), 512);
    EXPECT_EQ(sprite->pivot(), (Engine::Vector2{0.5f, 0.5f}));
    EXPECT_EQ(sprite->texture()->GetPixel(100, 256), Engine::Color::red());
    EXPECT_EQ(sprite->texture()->GetPixel(400, 256).a, 0) << "the overlay picture starts transparent";

    // At the area's own size, pixel for pixel: the box's edge stays where it is.
    const auto own = SeedsUtils::GetAreaPicture(*strip, nullptr);
    ASSERT_TRUE(own);
    ASSERT_EQ(own->texture()->width(), 700);
    ASSERT_EQ(own->texture()->height(), 700);
    // The box is 350 wide, so column 349 is its last and 350 the first empty one. Rows 0, 350 and
    // 699 would show a picture shifted or cropped vertically.
    for (const int y : {0, 350, 699}) {
        EXPECT_EQ(own->texture()->GetPixel(0, y), Engine::Color::red()) << y;
        EXPECT_EQ(own->texture()->GetPixel(349, y), Engine::Color::red()) << y;
        EXPECT_EQ(own->texture()->GetPixel(350, y).a, 0) << y;
    }
}

TEST(SeedsUtils, KeyFramesFromDesignFrames) {
    struct Case {
        const char* Name;
        std::array<float, 8> In; // x, y, inX, inY, outX, outY, prevX, nextX
        Keyframe Expected;
    };
    const auto key = [](float t, float v, float inT, float outT, float inW, float outW) {
        return Keyframe{t, v, inT, outT, inW, outW, Keyframe::Weighted::Both};
    };
    // A tangent is the slope between key and handle: from (0.5, 0.5) to (0.75, 1) it is 0.5 / 0.25
    // = 2. A weight is the handle's horizontal distance over the gap to the neighbour: 0.25 / 0.5
    // = 0.5. A handle at or close to x 0 gives a tangent of 0 but keeps its weight, which isn't
    // clamped: 0.799 / 0.6 is above 1 and (0 - 0.5) / 0.5 is -1. With gaps of only 0.005 the
    // weights become 0 while the tangents stay.
    const Case cases[] = {
        {"both handles", {0.5f, 0.5f, 0.25f, 0.25f, 0.75f, 1.0f, 0, 1}, key(0.5f, 0.5f, 1, 2, 0.5f, 0.5f)},
        {"in handle at x 0 far from the key",
         {0.8f, 1, 0.001f, 0.3f, 0.9f, 1, 0.2f, 1},
         key(0.8f, 1, 0, 0, (0.8f - 0.001f) / 0.6f, 0.5f)},
        {"out handle at x 0", {0.5f, 0.5f, 0.25f, 0.25f, 0, 1, 0, 1}, key(0.5f, 0.5f, 1, 0, 0.5f, -1)},
        {"neighbours too close give no weight",
         {0.5f, 0.5f, 0.25f, 0.25f, 0.75f, 1, 0.495f, 0.505f},
         key(0.5f, 0.5f, 1, 2, 0, 0)},
    };
    for (const Case& c : cases) {
        const auto& a = c.In;
        const Keyframe k = SeedsUtils::GetKeyFrameFromDesign(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7]);
        SCOPED_TRACE(c.Name);
        EXPECT_NEAR(k.time, c.Expected.time, 1e-5);
        EXPECT_NEAR(k.value, c.Expected.value, 1e-5);
        EXPECT_NEAR(k.inTangent, c.Expected.inTangent, 1e-5);
        EXPECT_NEAR(k.outTangent, c.Expected.outTangent, 1e-5);
        EXPECT_NEAR(k.inWeight, c.Expected.inWeight, 1e-5);
        EXPECT_NEAR(k.outWeight, c.Expected.outWeight, 1e-5);
        EXPECT_EQ(k.weightedMode, Keyframe::Weighted::Both);
    }
}

TEST(SeedsUtils, NeighboursOfTheFirstAndLastFramesAreZeroAndOne) {
    const SeedsUtils::DesignFrame single[] = {{0.5f, 0.5f, 0.25f, 0.25f, 0.75f, 0.75f}};
    const auto keys = SeedsUtils::GetKeyFramesFromDesign(single);
    ASSERT_EQ(keys.size(), 1u);
    EXPECT_FLOAT_EQ(keys[0].inWeight, 0.25f / 0.5f);  // prevX 0
    EXPECT_FLOAT_EQ(keys[0].outWeight, 0.25f / 0.5f); // nextX 1

    // An ease that overshoots and settles: the curve runs through its keys.
    const SeedsUtils::DesignFrame frames[] = {
        {0, 0, 0, 0, 0.2f, 0.6f}, {0.6f, 1.2f, 0.4f, 1.2f, 0.8f, 1.2f}, {1, 1, 0.9f, 1, 0, 0}};
    const auto three = SeedsUtils::GetKeyFramesFromDesign(frames);
    ASSERT_EQ(three.size(), 3u);
    // The middle key at 0.6 measures its gaps to the frames beside it: 0.6 - 0.4 over 0.6 - 0
    // going in, and 0.8 - 0.6 over 1 - 0.6 going out.
    EXPECT_FLOAT_EQ(three[1].inWeight, 0.2f / 0.6f);
    EXPECT_FLOAT_EQ(three[1].outWeight, 0.2f / 0.4f);
    const Engine::EaseCurve curve = SeedsUtils::GetAnimationCurveFromDesign(frames);
    EXPECT_NEAR(curve.Evaluate(0), 0, 1e-5);
    EXPECT_NEAR(curve.Evaluate(0.6f), 1.2f, 1e-4);
    EXPECT_NEAR(curve.Evaluate(1), 1, 1e-5);
    // Above the straight line from (0, 0) to (1, 1), as the steep first handle at (0.2, 0.6)
    // demands.
    EXPECT_GT(curve.Evaluate(0.3f), 0.3f);
}

TEST(SeedsUtils, OnlyATabletLocksItsOrientation) {
    for (const bool tablet : {false, true}) {
        SCOPED_TRACE(tablet ? "tablet" : "phone");
        const Core::InstalledRuntime device; // the kind is decided once per runtime
        Engine::HeadlessHarness h{tablet ? Engine::DeviceProfile::TabletPortrait()
                                         : Engine::DeviceProfile::PhonePortrait()};
        ASSERT_EQ(Utils::ScreenUtils::IsTablet(), tablet);
        // Both passes must start from auto rotation: on the phone the lock is expected to leave
        // exactly this value in place, so another start would make the check below meaningless.
        ASSERT_EQ(h.host().requestedOrientation(), Engine::ScreenOrientation::AutoRotation);
        SeedsUtils::LockOrientation();
        EXPECT_EQ(h.host().requestedOrientation(),
                  tablet ? Engine::Screen::orientation() : Engine::ScreenOrientation::AutoRotation);
        SeedsUtils::UnlockOrientation();
        EXPECT_EQ(h.host().requestedOrientation(), Engine::ScreenOrientation::AutoRotation);
    }
}

} // namespace
