/*
 * Checks how onboarding steps advance and are reported, and how awards are looked up by value.
 * Each onboarding case starts from a packed value, performs some actions and compares the last
 * stored value with the steps sent to analytics. A step that is not further than the current one
 * must neither store nor send anything.
 */
#include "events/postcard/event/PostcardEventAwardsController.h"
#include "events/postcard/event/PostcardEventOnboarding.h"
#include "fakes/RecordingAnalytics.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Events::Postcard::Tests {
namespace {

struct OnboardingCase {
    const char* Name;
    std::uint32_t Start; // packed value
    std::function<void(PostcardEventOnboarding&)> Act;
    // The store callback overwrites a local that begins at 0, so only the last stored value is
    // seen.
    std::uint32_t Stored; // 0: nothing stored
    std::vector<std::string> Sent;
};

class PostcardOnboarding : public testing::TestWithParam<OnboardingCase> {
protected:
    Fakes::ScopedRecordingAnalytics analytics;
};

TEST_P(PostcardOnboarding, MovesOnlyForward) {
    const OnboardingCase& c = GetParam();
    std::uint32_t stored = 0;
    PostcardEventOnboarding onboarding({"pc_8001", 8001, "postcard", "1.4.2"}, c.Start,
                                       [&](std::uint32_t value) { stored = value; });
    c.Act(onboarding);
    EXPECT_EQ(stored, c.Stored);
    std::vector<std::string> sent;
    for (const auto& event : analytics->EventsNamed("lo_onboarding")) {
        sent.push_back(event.Param("step").value_or("?") + "/" + event.Param("total_steps").value_or("?"));
    }
    EXPECT_EQ(sent, c.Sent);
}

const OnboardingCase OnboardingCases[] = {
    {"LevelStartFromTheBeginningIsStepFour", 0, [](auto& o) { o.LevelStarted(); }, 4, {"4/6"}},
    {"ScreenAfterTheFirstWinIsStepSix", 5, [](auto& o) { o.OpenEventScreen(); }, 6, {"6/6"}},
    {"ScreenBeforeAnyTouchCountsNothing", 0, [](auto& o) { o.OpenEventScreen(); }, 0, {}},
    {"OnlyTheFirstTouchCounts",
     0,
     [](auto& o) {
         // Both clicks belong to step 1. The widget gets there first and is sent as 1.2, so the
         // banner adds nothing.
         o.WidgetClick();
         o.BannerClick();
     },
     1,
     {"1.2/6"}},
    {"WelcomeByteIsKept",
     0x0200U,
     [](auto& o) {
         // Only the low byte moves, from 0 to 3 over three actions. The 2 in the second byte
         // survives, giving 0x0203.
         o.PromoPopupClick();
         o.OpenEventScreen();
         o.OpenTutorial();
     },
     0x0203U,
     {"1.3/6", "2/6", "3/6"}},
    {"SlidesAreReportedOnlyWhenFurther",
     3,
     [](auto& o) {
         // Slide 1 is sent as 3.2, going back to 0 or repeating 1 is silent, and slide 2 is sent
         // as 3.3. The third byte ends at 2 + 1 = 3 while the low byte stays at step 3.
         o.ChangeTutorialSlide(1);
         o.ChangeTutorialSlide(0);
         o.ChangeTutorialSlide(1);
         o.ChangeTutorialSlide(2);
     },
     0x030003U,
     {"3.2/6", "3.3/6"}},
    {"ALaterStepIsNotTakenBack",
     5,
     [](auto& o) {
         o.LevelStarted();
         o.LevelFinished();
         o.BannerClick();
     },
     0,
     {}},
};

// GoogleTest requires case names to be unique and alphanumeric, so a new entry needs a name
// without spaces or dashes.
INSTANTIATE_TEST_SUITE_P(Steps, PostcardOnboarding, testing::ValuesIn(OnboardingCases),
                         [](const testing::TestParamInfo<OnboardingCase>& c) { return c.param.Name; });

TEST(PostcardEventAwards, ValuesNameTheFirstMatchingAward) {
    Core::SubControllerAwards door; // not initialised: claims go nowhere
    PostcardEventAwardsController awards(door, {{901, 0}, {902, 1}, {903, 1}});
    // Awards 902 and 903 share value 1 and the earlier one is returned. A value without an award
    // gives 0.
    EXPECT_EQ(awards.GetAwardId(1), 902U);
    EXPECT_EQ(awards.GetAwardId(7), 0U);
    EXPECT_EQ(awards.SelectValue(std::nullopt), std::nullopt);
    // An unknown value still yields a filled optional holding 0; only a missing value yields an
    // empty one.
    EXPECT_EQ(awards.SelectValue(7), std::optional<std::uint32_t>(0));
}

} // namespace
} // namespace Corvane::Tallyrun::Events::Postcard::Tests
