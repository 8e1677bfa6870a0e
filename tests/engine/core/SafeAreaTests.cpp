/*
 * Checks the safe area from its measurement up to the anchors that follow it. FakeUtils replaces
 * the platform calls and counts them, so the tests can tell a fresh measure from a kept one. The
 * Android detector subtracts the status bar at the top and a reserve at the bottom, and remeasures
 * by frame count, on a resize or when forced. Rectangles start at the bottom left, so y is the
 * bottom reserve. The other tests cover the decorator that keeps the smallest height, the iOS
 * detector, and ScreenUtils with SafeAreaAnchors.
 */
#include "engine/GameObject.h"
#include "engine/Gamehost.h"
#include "engine/RectTransform.h"
#include "engine/core/SafeAreaAnchors.h"
#include "engine/core/ScreenUtils.h"

#include <gtest/gtest.h>

namespace Corvane::Utils {
namespace {

using Engine::DeviceProfile;
using Engine::Gamehost;
using Engine::Rect;

// Answers like a phone and counts how often it is asked.
class FakeUtils : public ICoreGamehostUtils {
public:
    int statusBar = 63;
    int keyboard = 0;
    int statusCalls = 0;
    int pointCalls = 0;
    int GetStatusBarHeight() override {
        ++statusCalls;
        return statusBar;
    }
    int PointsToPixels(int points) override {
        ++pointCalls;
        // Multiplies before dividing, as integer 42 / 16 would be 2: 16 points give 42 pixels, not
        // 32.
        return points * 42 / 16;
    }
    int GetKeyboardHeight() override { return keyboard; }
};

void ExpectRect(const Rect& r, const Rect& e) {
    EXPECT_NEAR(r.x, e.x, 0.01);
    EXPECT_NEAR(r.y, e.y, 0.01);
    EXPECT_NEAR(r.width, e.width, 0.01);
    EXPECT_NEAR(r.height, e.height, 0.01);
}

class SafeAreaTest : public ::testing::Test {
protected:
    // The fixture and ICoreGamehostUtils share the fake, so a test can change its values while a
    // detector is using it.
    SafeAreaTest() : host(DeviceProfile::PhonePortrait()), utils(std::make_shared<FakeUtils>()) {
        ICoreGamehostUtils::SetInstance(utils);
    }
    Gamehost host;
    std::shared_ptr<FakeUtils> utils;
};

TEST_F(SafeAreaTest, AndroidDetectorMeasuresOncePerIntervalOrOnAResize) {
    SafeAreaDetectorAndroid detector(16, 60);
    // The screen is 1080 × 2400: 16 points become 42 pixels at the bottom and the status bar takes
    // 63, leaving 2400 - 63 - 42 = 2295.
    ExpectRect(detector.SafeArea(false), {0, 42, 1080, 2295});
    EXPECT_EQ(utils->statusCalls, 1);
    EXPECT_EQ(utils->pointCalls, 1);
    for (int i = 0; i < 60; ++i) {
        host.Step(0.016f);
        detector.SafeArea(false);
    }
    EXPECT_EQ(utils->statusCalls, 1) << "not asked again within 60 frames";
    // The 61st frame since the last measure is the first to ask again.
    host.Step(0.016f);
    detector.SafeArea(false);
    EXPECT_EQ(utils->statusCalls, 2);
    EXPECT_EQ(utils->pointCalls, 1) << "the bottom reserve only when the height changes";

    host.ApplyDeviceProfile(DeviceProfile::PhoneLandscape());
    // No frame has passed since the last measure; the new height alone triggers this one: 1080 -
    // 63 - 42 = 975.
    ExpectRect(detector.SafeArea(false), {0, 42, 2400, 975});
    EXPECT_EQ(utils->statusCalls, 3);
    EXPECT_EQ(utils->pointCalls, 2);
}

TEST_F(SafeAreaTest, PausedDetectorKeepsItsLastMeasureUnlessForced) {
    SafeAreaDetectorAndroid detector(16, 60);
    detector.SafeArea(false);
    detector.SetPauseSafeAreaUpdate(true);
    utils->statusBar = 0;
    // 100 frames are well past the interval of 60, so only the pause keeps the old status bar of
    // 63.
    host.StepFrames(100, 0.016f);
    ExpectRect(detector.SafeArea(false), {0, 42, 1080, 2295});
    // Paused, even a new screen height is not measured: the kept values are
    // answered with the screen size of now.
    host.ApplyDeviceProfile(DeviceProfile::PhoneLandscape());
    ExpectRect(detector.SafeArea(false), {0, 42, 2400, 1080 - 63 - 42});
    EXPECT_EQ(utils->statusCalls, 1);
    host.ApplyDeviceProfile(DeviceProfile::PhonePortrait());
    // Forcing overrides the pause and stores what it finds: with no status bar the height is 2400
    // - 42 = 2358, which the unforced call then repeats.
    ExpectRect(detector.SafeArea(true), {0, 42, 1080, 2358});
    ExpectRect(detector.SafeArea(false), {0, 42, 1080, 2358});
    EXPECT_EQ(utils->statusCalls, 2);
}

TEST_F(SafeAreaTest, KeyboardAreaIsMeasuredAfreshAndLeavesTheSafeAreaAlone) {
    SafeAreaDetectorAndroid detector(16, 60);
    detector.SafeArea(false);
    utils->keyboard = 700;
    // The keyboard's 700 takes the place of the 42 reserve instead of adding to it.
    ExpectRect(detector.SafeAreaWithoutKeyboard(), {0, 700, 1080, 2400 - 63 - 700});
    utils->statusBar = 80;
    ExpectRect(detector.SafeAreaWithoutKeyboard(), {0, 700, 1080, 2400 - 80 - 700});
    EXPECT_EQ(utils->statusCalls, 3) << "asked afresh at each call";
    // The status bar of 80 read for the keyboard area was not stored, or the height here would be
    // 2278.
    ExpectRect(detector.SafeArea(false), {0, 42, 1080, 2295});
}

// An inner detector that answers what the test sets.
class Scripted : public ISafeAreaDetector {
public:
    Rect next;
    bool PauseSafeAreaUpdate() const override { return false; }
    void SetPauseSafeAreaUpdate(bool) override {}
    Rect SafeArea(bool) override { return next; }
    Rect SafeAreaWithoutKeyboard() override { return next; }
};

TEST_F(SafeAreaTest, MinSizeDecoratorNeverGrowsTallerAndSkipsWrongShapes) {
    auto inner = std::make_unique<Scripted>();
    // The detector takes ownership of inner, so this raw pointer is valid only as long as the
    // detector lives.
    Scripted* script = inner.get();
    SafeAreaMinSizeDetector detector(std::move(inner));
    // The steps run in order on one detector, each depending on the height stored before it.
    const struct {
        Rect inner;
        Rect answer;
    } steps[] = {
        {{0, 42, 1080, 2295}, {0, 42, 1080, 2295}}, // first valid: stored
        {{0, 42, 1080, 2358}, {0, 42, 1080, 2295}}, // taller: the stored one
        {{0, 42, 1080, 2200}, {0, 42, 1080, 2200}}, // shorter: replaces
    };
    for (const auto& s : steps) {
        script->next = s.inner;
        ExpectRect(detector.SafeArea(false), s.answer);
    }
    auto inner2 = std::make_unique<Scripted>();
    Scripted* s2 = inner2.get();
    SafeAreaMinSizeDetector rotating(std::move(inner2));
    s2->next = {0, 0, 2400, 1000}; // wider than tall on a portrait screen
    ExpectRect(rotating.SafeArea(false), {0, 0, 2400, 1000});
    s2->next = {0, 42, 1080, 2295};
    // Had the 2400 × 1000 shape been stored, its height of 1000 would win over 2295 here.
    ExpectRect(rotating.SafeArea(false), {0, 42, 1080, 2295});
    s2->next = {0, 42, 1080, 2358};
    // The valid one was stored, the wrong shape not.
    ExpectRect(rotating.SafeArea(false), {0, 42, 1080, 2295});
}

TEST_F(SafeAreaTest, IosDetectorShortensFullScreensOfShortPhones) {
    SafeAreaDetectorIos ios(60);
    host.ApplyDeviceProfile(
        {"iphone5", 640, 1136, 326, Engine::ScreenOrientation::Portrait, {0, 0, 640, 1136}, 0, "iPhone"});
    // The top loses 32 pixels (1136 - 32 = 1104) although the profile reports the whole screen as
    // its safe area.
    ExpectRect(ios.SafeArea(true), {0, 0, 640, 1104});
    host.ApplyDeviceProfile(
        {"iphone8", 750, 1334, 326, Engine::ScreenOrientation::Portrait, {0, 0, 750, 1334}, 0, "iPhone"});
    // Unforced and with no frame stepped, the answer is already that of the new screen, and this
    // taller one is not shortened.
    ExpectRect(ios.SafeArea(false), {0, 0, 750, 1334});
}

TEST_F(SafeAreaTest, ScreenUtilsScalesTheSafeAreaAndAnchorsFollowIt) {
    ExpectRect(ScreenUtils::SafeArea(), {0, 42, 1080, 2295});
    // The scale is 375 / 1080, so the bottom 42 becomes 14.58 and the height 2295 becomes 796.87.
    const Rect scaled = ScreenUtils::ScaledSafeArea(Rect{0, 0, 375, 833.33f});
    ExpectRect(scaled, {0, 14.58f, 375, 796.87f});
    ExpectRect(ScreenUtils::SmallestSafeArea(Rect{0, 0, 375, 833.33f}), scaled);

    auto* anchors = Engine::GameObject::Create("Safe")->AddComponent<SafeAreaAnchors>();
    host.Step(0.016f);
    // Anchors are fractions of the screen height: 42 / 2400 = 0.0175 and (42 + 2295) / 2400 =
    // 0.97375. With zero offsets the edges lie exactly on them.
    EXPECT_NEAR(anchors->rectTransform()->anchorMin().y, 0.0175f, 1e-6);
    EXPECT_NEAR(anchors->rectTransform()->anchorMax().y, 0.97375f, 1e-6);
    EXPECT_EQ(anchors->rectTransform()->anchorMin().x, 0);
    EXPECT_EQ(anchors->rectTransform()->anchorMax().x, 1);
    EXPECT_EQ(anchors->rectTransform()->offsetMin(), (Engine::Vector2{0, 0}));
    EXPECT_EQ(anchors->rectTransform()->offsetMax(), (Engine::Vector2{0, 0}));

    // A rotation re-fits the anchors to the new safe area.
    host.ApplyDeviceProfile(DeviceProfile::PhoneLandscape());
    host.Step(0.016f);
    EXPECT_NEAR(anchors->rectTransform()->anchorMin().y, 42.0f / 1080, 1e-6);
    EXPECT_NEAR(anchors->rectTransform()->anchorMax().y, (42.0f + 975) / 1080, 1e-6);
    // Once destroyed, the component hears no more rotations.
    Engine::Object::Destroy(anchors->gameObject());
    // From here on anchors must not be used, as its object has been destroyed.
    host.Step(0.016f);
    host.ApplyDeviceProfile(DeviceProfile::PhonePortrait());
    host.Step(0.016f);

    // Comes last because it changes the bottom reserve that the numbers above rely on; only the
    // status bar is left, 2400 - 63 = 2337.
    ScreenUtils::SetAndroidBottomSafeArea(0);
    ExpectRect(ScreenUtils::SafeAreaForce(), {0, 0, 1080, 2337});
}

} // namespace
} // namespace Corvane::Utils
