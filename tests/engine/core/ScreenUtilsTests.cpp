/*
 * Runs the screen helpers against simulated devices: the kind of device that a size and density
 * make, the scale that fits a canvas, the events that follow a rotation report, and the locks that
 * hold orientation settings back. Tests build a Gamehost from a device profile and read the
 * outcome through static ScreenUtils calls or an orientation manager. The device kind belongs to
 * the runtime and not to the host, so loops over several devices install a new runtime before each
 * host. In the rotation tests the order of profile changes and frames decides whether a report
 * passes at once or waits.
 */
#include "core/runtime/Runtime.h"
#include "engine/CanvasScaler.h"
#include "engine/GameObject.h"
#include "engine/Gamehost.h"
#include "engine/Screen.h"
#include "engine/core/CoreDeviceOrientationManager.h"
#include "engine/core/DeviceTypeProvider.h"
#include "engine/core/IDeviceOrientationListener.h"
#include "engine/core/ScreenUtils.h"

#include <gtest/gtest.h>
#include <thread>

namespace Corvane::Utils {
namespace {

using Engine::DeviceProfile;
using Engine::Gamehost;
using Engine::ScreenOrientation;

DeviceProfile Screen(int w, int h, float dpi) {
    return DeviceProfile::ForWindow(w, h, dpi);
}

struct KindCase {
    int width, height;
    float dpi;
    TypeOfMobileDevice expected;
};

TEST(ScreenUtilsTest, DeviceKindFollowsTheAspectAndDiagonalInBothOrientations) {
    // The rows separate aspect from diagonal. 1080 x 1920 is about 2203 pixels across, so 420 dpi
    // gives 5.2 inches and Phone5, while 250 dpi gives 8.8 inches and Tablet. 1536 x 2048 is 2560
    // pixels across, just 1.3 inches at 2000 dpi, yet its aspect keeps it a Tablet.
    const KindCase cases[] = {
        {1080, 1920, 420, TypeOfMobileDevice::Phone5}, // 16:9
        {1080, 2160, 420, TypeOfMobileDevice::PhoneX}, // 2:1
        {1080, 1950, 420, TypeOfMobileDevice::Phone},  // about 1.806
        {1536, 2048, 264, TypeOfMobileDevice::Tablet}, // 4:3 at any size
        {1536, 2048, 2000, TypeOfMobileDevice::Tablet},
        {1080, 1920, 250, TypeOfMobileDevice::Tablet}, // phone-shaped, 8.8 inches
        {1080, 1920, 0, TypeOfMobileDevice::Tablet},   // no density: infinite diagonal
    };
    for (const auto& c : cases) {
        for (bool landscape : {false, true}) {
            SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) +
                         (landscape ? " landscape" : ""));
            // The kind is decided once per runtime: each case is a new device.
            const Core::InstalledRuntime device;
            // Declared after the runtime, so it is destroyed before it at the end of each pass.
            Gamehost host(landscape ? Screen(c.height, c.width, c.dpi) : Screen(c.width, c.height, c.dpi));
            // No Init call comes first: asking for the kind must be enough to have it worked out.
            EXPECT_EQ(ScreenUtils::DeviceType(), c.expected);
            // The aspect is the long side over the short one. Width over height would give 0.5625
            // for 1080 x 1920.
            EXPECT_GE(ScreenUtils::ScreenAspect(), 1);
            EXPECT_EQ(Core::DeviceTypeProvider().IsTablet(), c.expected == TypeOfMobileDevice::Tablet);
        }
    }
}

TEST(ScreenUtilsTest, FirstClassificationRaisesBothEventsOnceAndANewDetectorOnlyWhatChanged) {
    Gamehost host(Screen(1080, 1920, 420));
    std::vector<TypeOfMobileDevice> kinds;
    std::vector<float> aspects;
    // Subscribed before Init, because the first classification is what raises the events. Both
    // subscriptions are declared after the vectors they write to, so they are dropped first.
    auto a =
        ScreenUtils::DeviceTypeChanged().Subscribe([&kinds](TypeOfMobileDevice k) { kinds.push_back(k); });
    auto b = ScreenUtils::AspectChanged().Subscribe([&aspects](float v) { aspects.push_back(v); });
    ScreenUtils::Init();
    ScreenUtils::Init();
    EXPECT_EQ(kinds, (std::vector<TypeOfMobileDevice>{TypeOfMobileDevice::Phone5}));
    ASSERT_EQ(aspects.size(), 1u);
    EXPECT_NEAR(aspects[0], 1.7778f, 1e-4);

    // Ignores its argument, so the kind can change while the screen and its aspect stay the same.
    struct AlwaysTablet : IDeviceTypeDetector {
        TypeOfMobileDevice GetDeviceType(float) override { return TypeOfMobileDevice::Tablet; }
    };
    auto tablet = std::make_shared<AlwaysTablet>();
    ScreenUtils::SetDeviceTypeDetector(tablet);
    // Setting the same detector again finds Tablet again and raises nothing, so two kinds have
    // been seen in all.
    ScreenUtils::SetDeviceTypeDetector(tablet);
    EXPECT_EQ(kinds.back(), TypeOfMobileDevice::Tablet);
    EXPECT_EQ(kinds.size(), 2u);
    EXPECT_EQ(aspects.size(), 1u) << "the aspect did not change";
}

struct ExpandCase {
    int width, height;
    Engine::Vector2 reference;
    float expected;
};

TEST(ScreenUtilsTest, ScaleForExpandModeUsesTheLimitingSide) {
    // The aspects choose the side. 2400/1080 is 2.22, above the reference's 667/375 = 1.78, so the
    // width ratio counts: 1080/375 = 2.88. 2048/1536 is 1.33, below it, so the height ratio
    // counts: 2048/667 = 3.07. The last row still has aspect 2.22 and takes the width ratio, now
    // 2400/375 = 6.4.
    const ExpandCase cases[] = {
        {1080, 2400, {375, 667}, 1080.0f / 375.0f},
        {1536, 2048, {375, 667}, 2048.0f / 667.0f},
        {1536, 2048, {768, 1024}, 2.0f},
        {2400, 1080, {375, 667}, 2400.0f / 375.0f}, // the aspects ignore the orientation
    };
    for (const auto& c : cases) {
        const Core::InstalledRuntime device;
        Gamehost host(Screen(c.width, c.height, 420));
        Engine::GameObject* go = Engine::GameObject::Create("Canvas");
        auto* scaler = go->AddComponent<Engine::CanvasScaler>();
        scaler->SetReferenceResolution(c.reference);
        EXPECT_NEAR(ScreenUtils::GetScaleForExpandMode(*scaler), c.expected, 1e-4);
    }
}

TEST(ScreenUtilsTest, DeviceReportsBecomeOrientationChangesOnTheMainThread) {
    Gamehost host(DeviceProfile::PhonePortrait());
    std::vector<ScreenOrientation> seen;
    {
        // Lives in its own block so that the block's end drops it, while the vector outlives it
        // for the check at the end.
        auto sub = ScreenUtils::OrientationChanged([&seen](ScreenOrientation o) { seen.push_back(o); });
        // A rotation that already resized the screen is passed on at once.
        host.ApplyDeviceProfile(DeviceProfile::PhoneLandscape());
        EXPECT_EQ(seen, (std::vector<ScreenOrientation>{ScreenOrientation::LandscapeLeft}));

        // A report that comes before the screen is laid out again (the height
        // is still the remembered 2400) waits for the new size.
        seen.clear();
        host.ApplyDeviceProfile(DeviceProfile::PhonePortrait());
        host.Step(0.016f);
        EXPECT_TRUE(seen.empty());
        // 2340 differs from the remembered 2400, so the waiting portrait report is released by the
        // next step.
        host.ApplyDeviceProfile(DeviceProfile::ForWindow(1080, 2340, 420));
        host.Step(0.016f);
        EXPECT_EQ(seen, (std::vector<ScreenOrientation>{ScreenOrientation::Portrait}));

        // Reports from another thread reach the subscribers in the next frame.
        host.ApplyDeviceProfile(DeviceProfile::PhoneLandscape());
        // Drops what the profile change itself sent, so that what follows can come from the thread
        // alone.
        seen.clear();
        // The join ends the report before the check below, so an empty vector shows that it was
        // queued, not that it was late.
        std::thread([] { OrientationService::Report(0); }).join();
        EXPECT_TRUE(seen.empty());
        host.Step(0.016f);
        EXPECT_EQ(seen, (std::vector<ScreenOrientation>{ScreenOrientation::LandscapeLeft}));
    }
    // The last subscription gone, the listener no longer hears the device.
    seen.clear();
    host.ApplyDeviceProfile(DeviceProfile::PhoneLandscape());
    // A report held back for a later frame would show up here too.
    host.Step(0.016f);
    EXPECT_TRUE(seen.empty());
}

TEST(ScreenUtilsTest, DeviceReportsOfOneArePortraitAndAnyOtherValueLandscapeLeft) {
    const struct {
        int report;
        ScreenOrientation expected;
    } cases[] = {
        {1, ScreenOrientation::Portrait},      {3, ScreenOrientation::LandscapeLeft},
        {0, ScreenOrientation::LandscapeLeft}, {2, ScreenOrientation::LandscapeLeft},
        {4, ScreenOrientation::LandscapeLeft}, {-1, ScreenOrientation::LandscapeLeft},
    };
    Gamehost host(DeviceProfile::PhonePortrait());
    std::vector<ScreenOrientation> seen;
    auto sub = ScreenUtils::OrientationChanged([&seen](ScreenOrientation o) { seen.push_back(o); });
    // The screen is already laid out anew (its height differs from the
    // remembered one), so each report passes at once.
    host.ApplyDeviceProfile(DeviceProfile::ForWindow(1080, 2340, 420));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.report);
        // Each report must add exactly one entry, even when it repeats the orientation before it,
        // as 3, 0, 2, 4 and -1 do in turn.
        seen.clear();
        OrientationService::Report(c.report);
        EXPECT_EQ(seen, (std::vector<ScreenOrientation>{c.expected}));
    }
}

TEST(ScreenUtilsTest, OrientationLocksApplyTheSettingsOnlyWhenTheLastHolderLeaves) {
    Gamehost host(DeviceProfile::TabletPortrait());
    auto* manager = Engine::GameObject::Create("Orientation")->AddComponent<CoreDeviceOrientationManager>();
    // Set before the first step, which applies them. Two allowed orientations ask the host for
    // AutoRotation; the third flag is landscapeLeft.
    manager->TabletSettings = {true, false, true, false};
    host.Step(0.016f);
    EXPECT_EQ(host.requestedOrientation(), ScreenOrientation::AutoRotation);
    EXPECT_TRUE(host.autorotate().landscapeLeft);
    EXPECT_FALSE(host.autorotate().landscapeRight);

    std::vector<std::pair<bool, bool>> events; // value, locked as read inside
    auto sub = manager->OrientationLocked().Subscribe(
        [&](bool v) { events.emplace_back(v, manager->IsOrientationLocked()); });
    // Two distinct addresses stand for two holders of the lock.
    int first = 0, second = 0;
    manager->LockOrientation(&first);
    manager->LockOrientation(&second);
    EXPECT_EQ(host.requestedOrientation(), ScreenOrientation::Portrait);
    manager->UnlockOrientation(&first);
    EXPECT_EQ(events.size(), 1u);
    manager->UnlockOrientation(&second);
    // The lock event comes before the holder counts, so its handler still reads unlocked. The
    // unlock event comes after the last holder has gone, so it reads unlocked too.
    EXPECT_EQ(events, (std::vector<std::pair<bool, bool>>{{true, false}, {false, false}}));
    EXPECT_EQ(host.requestedOrientation(), ScreenOrientation::AutoRotation);

    // Set by hand first, since the host is still on AutoRotation. A single allowed orientation
    // then changes the autorotate flags but not the request.
    host.SetOrientation(ScreenOrientation::Portrait);
    manager->SetCurrentSettings({true, false, false, false});
    EXPECT_EQ(host.requestedOrientation(), ScreenOrientation::Portrait) << "one orientation: left as it is";
    EXPECT_FALSE(host.autorotate().landscapeLeft);
    // True and False are written with capitals, so the text is not valid JSON.
    EXPECT_EQ(DeviceSettings({true, false, true, false}).ToString(),
              R"({"p":True,"pud":False,"le":True,"lr":False})");
}

} // namespace
} // namespace Corvane::Utils
