/*
 * Checks the engine's interpolation, wrapping and colour-parsing functions against values worked
 * out by hand. No result is carried from one call to the next, so each expectation stands alone.
 * Plain numbers are compared with a small float tolerance, while vectors and colours rely on their
 * own equality.
 */
#include "engine/Color.h"
#include "engine/ColorUtility.h"
#include "engine/Mathf.h"
#include "engine/Vector2.h"
#include "engine/Vector3.h"

#include <gtest/gtest.h>
#include <optional>
#include <string_view>

using namespace Corvane::Engine;

TEST(Mathf, LerpsHoldOrExtendPastTheEnds) {
    EXPECT_FLOAT_EQ(Mathf::Lerp(10, 20, 1.5f), 20);
    EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(10, 20, 1.5f), 25);
    EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(10, 20, -0.5f), 5);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(10, 20, 12.5f), 0.25f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(5, 5, 7), 0) << "equal ends";
    EXPECT_EQ(Vector2::LerpUnclamped({0, 0}, {10, -10}, 1.2f), Vector2(12, -12));
    EXPECT_EQ(Vector3::Lerp({0, 0, 0}, {10, 10, 10}, 2), Vector3(10, 10, 10));
    EXPECT_EQ(Vector3::LerpUnclamped({0, 0, 0}, {10, 10, 10}, -0.5f), Vector3(-5, -5, -5));
    EXPECT_EQ(Color::Lerp(Color::black(), Color::white(), 0.5f), Color(0.5f, 0.5f, 0.5f, 1));
    EXPECT_EQ(Color::Lerp(Color::clear(), Color::white(), 3), Color::white());
    // Alpha is extrapolated like the other channels: 0 to 1 at 1.5 gives 1.5, so nothing is capped
    // at 1.
    EXPECT_EQ(Color::LerpUnclamped(Color(0, 0, 0, 0), Color(1, 0.5f, 0, 1), 1.5f),
              Color(1.5f, 0.75f, 0, 1.5f));
}

TEST(Mathf, MoveTowardsSmoothStepRepeatPingPongAndDeltaAngle) {
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0, 10, 3), 3);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0, -10, 3), -3);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(9, 10, 3), 10) << "never past the target";
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0, 10, 0.5f), 5);
    // The curve is t * t * (3 - 2t): at 0.25 that is 0.0625 * 2.5 = 0.15625, then scaled by 10.
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0, 10, 0.25f), 1.5625f);
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0, 10, 2), 10);
    EXPECT_FLOAT_EQ(Mathf::Repeat(7, 3), 1);
    EXPECT_FLOAT_EQ(Mathf::Repeat(-1, 3), 2);
    // A full swing is twice the length, here 6: 4 is on the way back, 6 - 4 = 2, and 7 wraps to 1.
    EXPECT_FLOAT_EQ(Mathf::PingPong(4, 3), 2);
    EXPECT_FLOAT_EQ(Mathf::PingPong(7, 3), 1);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350, 10), 20);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(10, 350), -20);
    // 540 wraps to 180, and the half turn comes out positive, not as -180.
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(0, 540), 180);
}

TEST(ColorUtility, ParsesHtmlColourTexts) {
    struct Case {
        std::string_view text;
        std::optional<Color> expected;
    };
    // Short forms double each digit, so the 8 in "#F80" becomes 0x88 = 136.
    const Case cases[] = {
        {"#FF8000", Color::FromBytes(255, 128, 0)},
        {"#ff800080", Color::FromBytes(255, 128, 0, 128)},
        {"#F80", Color::FromBytes(255, 136, 0)},
        {"#F808", Color::FromBytes(255, 136, 0, 136)},
        {"#da7600", Color::FromBytes(0xda, 0x76, 0x00)},
        {"red", Color::red()},
        {"Grey", Color::FromBytes(128, 128, 128)},
        {"#12345", std::nullopt},
        {"#GG0000", std::nullopt},
        {"FF0000", std::nullopt},
        {"#", std::nullopt},
        {"", std::nullopt},
        {"crimson", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ColorUtility::TryParseHtmlString(c.text), c.expected) << c.text;
    }
}
