// The intro tutorial's events: names, parameters in order, and the
// placement read at each send.
#include "fakes/RecordingAnalytics.h"
#include "platform/game_analytics/TutorialAnalyticsSender.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace Corvane::Platform {
namespace {

using Params = std::vector<std::pair<std::string, std::string>>;

// Calls each send method of TutorialAnalyticsSender and compares the recorded event's name and its
// parameters in order. The sender gets a function for the placement and asks it at each send, so a
// change between two sends shows up in the next event. A second test gives it no function at all.
TEST(TutorialAnalytics, EachEventCarriesItsParametersInOrderWithTheCurrentPlacement) {
    Fakes::ScopedRecordingAnalytics analytics;
    std::string placement = "install";
    // Captures the string by reference, so the sender sees the value a later case assigns.
    TutorialAnalyticsSender sender([&placement] { return placement; });
    struct Case {
        std::function<void()> Send;
        std::string Event;
        Params Expected;
    };
    // The order of the cases matters: the third changes the placement to "howtoplay", and the
    // fourth expects that value to be still in force.
    const Case cases[] = {
        {[&] { sender.SendTutorialDisplay(3); },
         "g_tutorial_display",
         {{"screen", "3"}, {"placement", "install"}}},
        {[&] { sender.SendTutorialAction(5, 1.5f, false, 2); },
         "g_tutorial_action",
         {{"screen", "5"},
          {"time_1s", "1.5"},
          {"placement", "install"},
          {"action", "skip"},
          {"misclick_count", "2"}}},
        {[&] {
             placement = "howtoplay";
             sender.SendTutorialAction(6, 0.25f, true, 0);
         },
         "g_tutorial_action",
         {{"screen", "6"},
          {"time_1s", "0.25"},
          {"placement", "howtoplay"},
          {"action", "continue"},
          {"misclick_count", "0"}}},
        {[&] { sender.SendTutorialFinish(20.5f); },
         "g_tutorial_finish",
         {{"time_1s", "20.5"}, {"placement", "howtoplay"}}},
    };
    // The recorder is cleared before each send, so exactly one event must be there afterwards.
    for (const Case& c : cases) {
        (*analytics).Clear();
        c.Send();
        const auto events = (*analytics).Events();
        ASSERT_EQ(events.size(), 1u) << c.Event;
        EXPECT_EQ(events[0].EventId, c.Event);
        // Compares a list of pairs, so a changed order fails too. The flag becomes "skip" for
        // false and "continue" for true, and times have no trailing zeros: 1.5 and 0.25.
        EXPECT_EQ(events[0].Params, c.Expected) << c.Event;
        EXPECT_FALSE(events[0].WithConsentParams);
    }
}

TEST(TutorialAnalytics, WithoutAPlacementTheEventsCarryAnEmptyOne) {
    Fakes::ScopedRecordingAnalytics analytics;
    // An empty function, which the sender must not call.
    TutorialAnalyticsSender sender({});
    sender.SendTutorialDisplay(1);
    const auto events = (*analytics).Events();
    ASSERT_EQ(events.size(), 1u);
    // The parameter must be present with an empty value; a missing one would not equal "".
    EXPECT_EQ(events[0].Param("placement"), "");
}

} // namespace
} // namespace Corvane::Platform
