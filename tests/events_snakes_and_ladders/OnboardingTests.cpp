/*
 * Checks the onboarding funnel: which actions count as a step, what is saved and which
 * lo_onboarding events go out. Each test gets a controller from Make, drives it with clicks,
 * slides and rolls, then compares the recorded events with the progress value. That value holds
 * the general step in its low 16 bits and the tutorial step above them. Saves arrive in _saved
 * through the callback that Make passes in.
 */
#include "events/snakes_and_ladders/onboarding/SnakesAndLaddersEventOnboardingController.h"
#include "events_snakes_and_ladders/SnlRaceFixture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Events::SnakesAndLadders::Tests {
namespace {

using Strings = std::vector<std::string>;

class SnlOnboarding : public RaceFixture {
protected:
    // The callback captures this, so the controller must not outlive the fixture. A saved value of
    // 0 starts from nothing.
    SnakesAndLaddersEventOnboardingController Make(std::uint32_t saved = 0) {
        return SnakesAndLaddersEventOnboardingController(
            _source, saved, [this](std::uint32_t value) { _saved.push_back(value); });
    }
    Strings Sent() const {
        Strings steps;
        for (const auto& event : _recorder->EventsNamed("lo_onboarding")) {
            // An event without a step shows up as "?" in the comparison instead of being dropped.
            steps.push_back(event.Param("step").value_or("?"));
        }
        return steps;
    }
    std::vector<std::uint32_t> _saved;
};

TEST_F(SnlOnboarding, EachStepNeedsTheOneBeforeAndIsTakenOnce) {
    struct Case {
        const char* Name;
        std::vector<int> Actions; // 0 banner, 1 card, 2 screen, 3 tutorial, 10 + n page n, 4 roll
        Strings Sent;
        std::uint32_t Value;
    };
    // Banner and card share step 1, so the first one wins: card, then banner sends only 1b. In the
    // last case the repeated page 1, the return to page 0 and the second roll add nothing, which
    // leaves seven events.
    const Case cases[] = {
        {"card, then banner", {1, 0}, {"1b"}, 1},
        {"screen first", {2}, {}, 0},
        {"roll before the tutorial", {0, 2, 4}, {"1a", "2"}, 2},
        {"pages 0, 1, 1, 0, 2",
         {0, 2, 3, 10, 11, 11, 10, 12, 4, 4},
         {"1a", "2", "3", "3.1", "3.2", "3.3", "4"},
         4 + 3 * 65536},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // The cases share one fixture, so the events and saves of the previous case must go first.
        _recorder->Clear();
        _saved.clear();
        auto onboarding = Make();
        for (const int action : c.Actions) {
            switch (action) {
            case 0:
                onboarding.BannerClick();
                break;
            case 1:
                onboarding.WidgetClick();
                break;
            case 2:
                onboarding.OpenEventScreen();
                break;
            case 3:
                onboarding.OpenTutorial();
                break;
            case 4:
                onboarding.Roll();
                break;
            default:
                onboarding.ChangeTutorialSlide(static_cast<std::uint32_t>(action - 10));
                break;
            }
        }
        EXPECT_EQ(Sent(), c.Sent);
        EXPECT_EQ(onboarding.Value(), c.Value);
        EXPECT_EQ(_saved.size(), c.Sent.size()) << "every step is saved before it is sent";
        if (!_saved.empty()) {
            EXPECT_EQ(_saved.back(), c.Value);
        }
    }
}

TEST_F(SnlOnboarding, ASavedValueResumesWhereItStopped) {
    // General step 3 with tutorial step 2: page 1 and the banner are already behind, so page 2 and
    // then the roll are the next to count.
    auto onboarding = Make(2 * 65536 + 3);
    EXPECT_EQ(onboarding.GeneralStep(), 3);
    EXPECT_EQ(onboarding.TutorialStep(), 2);
    onboarding.ChangeTutorialSlide(1);
    onboarding.BannerClick();
    EXPECT_TRUE(Sent().empty());
    onboarding.ChangeTutorialSlide(2);
    onboarding.Roll();
    EXPECT_EQ(Sent(), (Strings{"3.3", "4"}));
    const auto events = _recorder->EventsNamed("lo_onboarding");
    EXPECT_EQ(events[0].Param("id"), "snl_7");
}

} // namespace
} // namespace Corvane::Tallyrun::Events::SnakesAndLadders::Tests
