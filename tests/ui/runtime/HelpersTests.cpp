/*
 * Checks small helpers by direct calls, without stepping frames: bit masks, a curve, a list
 * search, haptic feedback and date texts. Most cases compare a returned value with a figure worked
 * out by hand. The haptic test instead swaps in a recording device and reads back what reached it.
 * The install-day tests depend on process-wide state, namely the local time offset, the shared
 * clock and the project context's template, and these must be set before the provider under test
 * is created or asked.
 */
#include "RuntimeTestSupport.h"
#include "core/api/MockHapticProvider.h"
#include "core/async/TimeProvider.h"
#include "core/di/ProjectContext.h"
#include "core/runtime/CTime.h"
#include "core/runtime/LocalTimeZone.h"
#include "fakes/FakeLocalizationController.h"
#include "fakes/FakeVaneAppController.h"
#include "ui/runtime/BitMask.h"
#include "ui/runtime/CollectionsExtensions.h"
#include "ui/runtime/CubicBezier.h"
#include "ui/runtime/DesktopDeviceHaptics.h"
#include "ui/runtime/DeviceHapticProvider.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Testing {
namespace {

using Core::DateTime;
using Core::DateTimeKind;
using Core::TimeSpan;
using Utils::BitMask16;
using Utils::BitMask8;

// A skipped character takes up no bit position. In "1x0 1" the digits are 1, 0, 1 for bits 0, 1
// and 2, giving 1 + 4 = 5. In "0000 0000 1" the ninth digit is bit 8, worth 256 in the wide mask
// and lost in the narrow one.
TEST(BitMasks, ParseReadsBinaryDigitsFromBitZeroAndSkipsTheRest) {
    struct Case {
        const char* text;
        unsigned mask8;
        unsigned mask16;
    };
    const Case cases[] = {
        {"1x0 1", 5, 5}, {"111111111", 255, 511}, // the ninth digit is past an 8-bit mask
        {"", 0, 0},      {"0000 0000 1", 0, 256}, {"abc", 0, 0},
    };
    for (const Case& c : cases) {
        // Names the failing text in the output, since all cases share the same two checks.
        SCOPED_TRACE(c.text);
        EXPECT_EQ(static_cast<unsigned>(BitMask8::Parse(c.text)), c.mask8);
        EXPECT_EQ(static_cast<unsigned>(BitMask16::Parse(c.text)), c.mask16);
    }
}

// Wrapping and dropping are separate steps: an index is first taken modulo 32, and a bit that then
// lies beyond the mask's width vanishes. So 33 sets bit 1, while 9 stays 9 and has no effect on
// eight bits. Neither is treated as an error.
TEST(BitMasks, BitIndexesWrapAtThirtyTwoAndBitsPastTheWidthAreDropped) {
    BitMask8 mask = 0b1000'0001;
    EXPECT_TRUE(mask.Get(0));
    EXPECT_TRUE(mask.Get(7));
    EXPECT_TRUE(mask.Get(32)) << "32 shifts as 0";
    mask.Set(33); // bit 1
    mask.Set(9);  // past 8 bits: dropped
    EXPECT_EQ(static_cast<unsigned>(mask), 0b1000'0011u);
    mask.Clear(7);
    EXPECT_FALSE(mask.Get(7));
    mask.Reset();
    EXPECT_EQ(static_cast<unsigned>(mask), 0u);

    BitMask16 wide = 0;
    // Bit 15 is the highest one the wide mask holds, so it must survive where the narrow mask
    // would lose it.
    wide.Set(15);
    EXPECT_EQ(static_cast<std::uint16_t>(wide), 0x8000);
}

// Outside 0 to 1 the end points come back exactly, not an extrapolated point. At 0.5 the four
// points weigh 1/8, 3/8, 3/8 and 1/8, so x is 3/8 + 1/8 = 0.5 and y is 3/8 + 3/8 = 0.75.
TEST(CubicBezierTest, ClampsTToTheCurvesEnds) {
    const Engine::Vector2 p0{0, 0}, p1{0, 1}, p2{1, 1}, p3{1, 0};
    EXPECT_EQ(Utils::CubicBezier::GetPoint(p0, p1, p2, p3, -1), p0);
    EXPECT_EQ(Utils::CubicBezier::GetPoint(p0, p1, p2, p3, 2), p3);
    const Engine::Vector2 middle = Utils::CubicBezier::GetPoint(p0, p1, p2, p3, 0.5f);
    EXPECT_FLOAT_EQ(middle.x, 0.5f);
    EXPECT_FLOAT_EQ(middle.y, 0.75f);
}

TEST(IndexOfTest, FindsTheFirstMatchOrAnswersMinusOne) {
    using Utils::CollectionsExtensions::IndexOf;
    // The value 6 stands at 1 and at 3, so an answer of 1 also proves that the search stops at the
    // first match.
    const std::vector<int> cells{4, 6, 9, 6};
    const auto isSix = [](int n) { return n == 6; };
    EXPECT_EQ(IndexOf(&cells, isSix), 1);
    EXPECT_EQ(IndexOf(&cells, [](int n) { return n == 1; }), -1);
    const std::vector<int> none;
    EXPECT_EQ(IndexOf(&none, isSix), -1);

    const std::vector<int>* missing = nullptr;
    // One argument is valid in each call, so the name in the exception can be traced to the one
    // that is missing. An empty std::function counts as a missing predicate.
    EXPECT_EQ(NullArgumentOf([&] { IndexOf(missing, isSix); }), "collection");
    EXPECT_EQ(NullArgumentOf([&] { IndexOf(&cells, std::function<bool(int)>()); }), "predicate");
}

// Records the patterns it is asked to play.
class RecordingHaptics : public Haptic::IDeviceHaptics {
public:
    explicit RecordingHaptics(bool supported) : _supported(supported) {}
    bool IsSupported() const override { return _supported; }
    void Play(Haptic::HapticPattern pattern) override { played.push_back(pattern); }
    // Kept in the order played and open to the test, which empties it between cases while the
    // provider holds the same object.
    std::vector<Haptic::HapticPattern> played;

private:
    bool _supported;
};

TEST(Haptics, TheDeviceProviderPlaysItsPatternsOnlyWhileEnabled) {
    using Haptic::HapticPattern;
    using Patterns = std::vector<HapticPattern>;
    auto haptics = std::make_shared<RecordingHaptics>(true);
    Haptic::DeviceHapticProvider provider(haptics);
    // Support is a property of the device and is answered even while the provider is still
    // switched off.
    EXPECT_TRUE(provider.IsHapticSupported());
    provider.OnMatch();
    EXPECT_TRUE(haptics->played.empty()) << "off until SetEnabled(true)";

    provider.SetEnabled(true);
    struct Case {
        const char* moment;
        // A pointer to an interface method: calling it on the provider dispatches virtually, so
        // one loop can raise each moment on the real implementation.
        void (Haptic::IHapticProvider::*raise)();
        Patterns expected;
    };
    const Case cases[] = {
        {"cell selected", &Haptic::IHapticProvider::OnCellSelected, {}},
        {"match", &Haptic::IHapticProvider::OnMatch, {HapticPattern::LightImpact}},
        {"row destroyed", &Haptic::IHapticProvider::OnRowDestroyed, {HapticPattern::LightImpact}},
        {"next stage", &Haptic::IHapticProvider::OnNextStage, {HapticPattern::Success}},
        {"new record",
         &Haptic::IHapticProvider::OnNewRecordReached,
         {HapticPattern::Success, HapticPattern::Success}},
        {"no moves", &Haptic::IHapticProvider::OnNoMoves, {HapticPattern::Failure}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.moment);
        // Without this the patterns of earlier cases would add up. The new record case relies on
        // an exact list, as it expects two successes in a row.
        haptics->played.clear();
        (provider.*c.raise)();
        EXPECT_EQ(haptics->played, c.expected);
    }
    provider.SetEnabled(false);
    haptics->played.clear();
    provider.OnNextStage();
    EXPECT_TRUE(haptics->played.empty());

    EXPECT_FALSE(
        Haptic::DeviceHapticProvider(std::make_shared<Haptic::DesktopDeviceHaptics>()).IsHapticSupported());
    EXPECT_FALSE(Haptic::MockHapticProvider().IsHapticSupported());
    EXPECT_THROW(Haptic::DeviceHapticProvider(nullptr), Base::ArgumentNullException);
}

// The key carries the month as two digits, while the day goes into the text unpadded: 7 March
// looks up "month_03_day" and gives "7 March". Punctuation and word order belong to the localised
// text. A month without a text gives an empty string, not the key.
TEST(TimeProviderTest, TheMonthAndDayComeFromTheLocalisedKeyOfTheMonth) {
    Fakes::ScopedFakeLocalization localization;
    localization->SetText("month_03_day", "{0} March");
    localization->SetText("month_12_day", "{0}. Dezember");
    EXPECT_EQ(Utils::TimeProvider::GetMonthWithDayLocalized(*localization, DateTime(2026, 3, 7)), "7 March");
    EXPECT_EQ(Utils::TimeProvider::GetMonthWithDayLocalized(*localization, DateTime(2026, 12, 31)),
              "31. Dezember");
    EXPECT_EQ(Utils::TimeProvider::GetMonthWithDayLocalized(*localization, DateTime(2026, 4, 1)), "")
        << "a key without text";
}

// Pins the local offset to ten hours so that day boundaries do not depend on the machine running
// the tests.
class TimeFromInstall : public ::testing::Test {
protected:
    void SetUp() override { Core::LocalTimeZone::SetFixedOffset(TimeSpan::FromHours(10)); }
};

// The game's project context with only the app module bound.
class AppModuleContext : public Core::DI::ProjectContext {
public:
    // Static because the context is built by a factory that takes no arguments. The value is read
    // when InitContainer runs, so it has to be assigned before the context is created.
    static inline std::shared_ptr<Fakes::FakeVaneAppController> appController;

protected:
    void InitContainer() override { Bind<Platform::IVaneAppController>(appController); }
};

// Days are counted by local calendar date, not by elapsed time. At 23:59 on 8 March the count is
// 6, and one minute later, on 9 March, it is 7, although just 6 days and 15 hours have passed
// since the install.
TEST_F(TimeFromInstall, CountsWholeLocalDaysFromTheInstallDay) {
    // Installed at 23:00 UTC, 09:00 on 2 March on the player's clock.
    AppModuleContext::appController =
        std::make_shared<Fakes::FakeVaneAppController>(DateTime(2026, 3, 1, 23, 0, 0, DateTimeKind::Utc));
    Core::DI::ProjectContext::SetTemplate([] { return std::make_shared<AppModuleContext>(); });
    const Utils::TimeProvider provider; // finds the app module in the project context

    Core::CTime::SetUtcNow(DateTime(2026, 3, 1, 23, 30, 0, DateTimeKind::Utc));
    EXPECT_EQ(provider.TimeFromInstall(), TimeSpan::Zero()) << "still the install day, locally";
    Core::CTime::SetUtcNow(DateTime(2026, 3, 8, 13, 59, 0, DateTimeKind::Utc)); // 23:59 on 8 March
    EXPECT_EQ(provider.TimeFromInstall(), TimeSpan::FromDays(6));
    Core::CTime::SetUtcNow(DateTime(2026, 3, 8, 14, 0, 0, DateTimeKind::Utc)); // midnight
    EXPECT_EQ(provider.TimeFromInstall().Days(), 7);
    // Lets go of the fake, which the static member would otherwise keep alive after the test.
    AppModuleContext::appController.reset();
}

TEST_F(TimeFromInstall, NoAppModuleIsRefusedByName) {
    try {
        // The typed null pointer selects the constructor that takes a module; without an argument
        // the provider would look in the project context instead.
        const Utils::TimeProvider provider{std::shared_ptr<Platform::IVaneAppController>()};
        ADD_FAILURE() << "a missing app module was accepted";
    } catch (const Base::ArgumentNullException& e) {
        EXPECT_EQ(e.ParamName(), "IVaneAppController");
    }
}

} // namespace
} // namespace Corvane::Tallyrun::Testing
