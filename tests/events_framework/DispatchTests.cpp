/*
 * Checks how a received master config is shared out among the event types: which of them are
 * called, in what order, with which events, and what lands in analytics. Each test hands a config
 * to the controller and reads the result back from the fake types, their shared log or the
 * recorded analytics. Initialisation writes to that log too, so tests empty it with Take before
 * the dispatch they compare. The last two tests cover a type barred from new events, first through
 * the managers and then at run time.
 */
#include "EventsFixture.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Events::Core::Testing {
namespace {

class EventsDispatch : public EventsFixture {
protected:
    // 107, 101 and 103 enabled; the other three off.
    EventsDispatch() {
        // Set in the constructor because a type answers CheckIsEnabled from this flag, and the
        // tests initialise the controller later, in their bodies.
        for (const std::uint32_t id : {106u, 111u, 104u}) {
            Type(id).Enabled = false;
        }
    }
    std::size_t Reports() const { return analytics->EventsNamed("game_handled_exception").size(); }
    std::size_t Availability() const { return analytics->EventsNamed("lo_availability").size(); }
};

TEST_F(EventsDispatch, EveryEnabledTypeGetsItsEventsInConfigOrderOrNull) {
    Initialize();
    Take();
    Dispatch({Event(107, 2), Event(103, 9), Event(107, 1), Event(999, 4)});
    // Types are called in the order they were registered, not in config order: 103 comes last
    // although its event is second. Within one type the config order is kept, so 107 gets 2 and
    // then 1, unsorted.
    EXPECT_EQ(Take(), (std::vector<std::string>{"107 SetEvents 2", "101 SetEvents null", "103 SetEvents 1"}));
    EXPECT_EQ(Last(107), "2 1");
    EXPECT_EQ(Last(103), "9");
    EXPECT_EQ(Reports(), 0u) << "an event of no type is dropped unreported";

    // Only unknown types, or none at all: every enabled type hears none.
    Dispatch({Event(999, 4), Event(5, 6)});
    EXPECT_EQ(Take(),
              (std::vector<std::string>{"107 SetEvents null", "101 SetEvents null", "103 SetEvents null"}));
    Dispatch({});
    EXPECT_EQ(Take(),
              (std::vector<std::string>{"107 SetEvents null", "101 SetEvents null", "103 SetEvents null"}));
    // With no config at all, the three enabled types still produce one line each.
    controller.MasterConfig().Receive(nullptr, false, true);
    EXPECT_EQ(Take().size(), 3u);
}

TEST_F(EventsDispatch, AConfigWithoutEventsStillReachesTheTypesAfterADisabledFirstOne) {
    // Switches off the first registered type, so the walk over the types has to pass a disabled
    // one before it meets one it may call.
    Type(107).Enabled = false;
    Initialize();
    Take();
    Dispatch({});
    EXPECT_EQ(Take(), (std::vector<std::string>{"101 SetEvents null", "103 SetEvents null"}));
}

TEST_F(EventsDispatch, AnEventWithoutMetaIsReportedAtEveryDispatchAndSkipped) {
    Initialize();
    // Its Meta stays null, and the type id lives in Meta, so there is nothing to match this event
    // to a type by.
    Records::MasterConfigEvent broken;
    for (int i = 0; i < 2; ++i) {
        Dispatch({broken, Event(101, 3)});
    }
    EXPECT_EQ(Last(101), "3");
    const auto reports = analytics->EventsNamed("game_handled_exception");
    // One broken event in two dispatches makes two reports, so the second is not held back as a
    // repeat.
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0].Param("source"), "config");
    EXPECT_EQ(reports[0].Param("reason"), "invalid_value");
    EXPECT_EQ(reports[0].Param("message"), "event's meta is null");
    EXPECT_EQ(reports[0].Param("object"), std::nullopt);
}

TEST_F(EventsDispatch, ATypeBarredFromNewEventsGetsCopiesMarkedImpossible) {
    auto m = Managers();
    // Goes in with the managers, so the bar is in force before the first config arrives.
    m.DisabledNewEventsSubs = {107};
    controller.Initialize(std::move(m));
    Records::MasterConfigEvent withConditions = Event(107, 2);
    withConditions.Meta->StartConditions[1] = 5;
    const auto config = Config({Event(107, 1), withConditions, Event(101, 3)});
    controller.MasterConfig().Receive(config, false, true);

    const ConfiguredEvents& postcard = *Type(107).Received.back();
    ASSERT_EQ(postcard.size(), 2u);
    // Key 100 with value 0 is the mark. The second event keeps its own condition 1 with value 5
    // beside it, so marking adds to the map and does not replace it.
    EXPECT_EQ(*postcard[0]->Meta->StartConditions.Find(100), 0u);
    EXPECT_EQ(*postcard[1]->Meta->StartConditions.Find(1), 5u);
    EXPECT_EQ(*postcard[1]->Meta->StartConditions.Find(100), 0u);
    EXPECT_TRUE(config->Content[0].Meta->StartConditions.Empty()) << "the configured events keep their maps";
    EXPECT_EQ(config->Content[1].Meta->StartConditions.Count(), 1u);
    EXPECT_EQ(Type(101).Received.back()->front().get(), &config->Content[2]) << "others get the event itself";
}

TEST_F(EventsDispatch, RestrictingAndLiftingReSendsTheCurrentEventsOnce) {
    Initialize();
    const auto config = Config({Event(107, 1), Event(101, 3)});
    controller.MasterConfig().Receive(config, false, true);
    Take();
    const std::size_t sent = Availability();
    auto& events = controller.PublicApi().Events();

    // Here false restricts and true lifts. The re-send goes to 107 alone: 101 has an event in the
    // same config but gets no line.
    events.SetSubDisabledNewEventsState(107, false);
    EXPECT_EQ(Take(), std::vector<std::string>{"107 SetEvents 1"});
    EXPECT_TRUE(Type(107).Received.back()->front()->Meta->StartConditions.ContainsKey(100));
    EXPECT_EQ(Availability(), sent + 1);
    const auto state = analytics->EventsNamed("lo_availability").back();
    EXPECT_EQ(state.Param("lo_type"), "postcard");
    EXPECT_EQ(state.Param("result"), "off");

    events.SetSubDisabledNewEventsState(107, false);
    EXPECT_TRUE(Take().empty()) << "repeating does nothing";
    EXPECT_EQ(Availability(), sent + 1);

    events.SetSubDisabledNewEventsState(107, true);
    EXPECT_EQ(Take(), std::vector<std::string>{"107 SetEvents 1"});
    // The same address as in the config: lifting goes back to the configured event and does not
    // clean the mark off the copy.
    EXPECT_EQ(Type(107).Received.back()->front().get(), &config->Content[0]) << "unchanged again";
    events.SetSubDisabledNewEventsState(107, true);
    EXPECT_TRUE(Take().empty());

    // 103 has no event in the config: nothing is re-sent, its last list stays.
    events.SetSubDisabledNewEventsState(103, false);
    EXPECT_TRUE(Take().empty());
    // An id no type has: the list changes, nothing is sent or reported.
    const std::size_t before = Availability();
    events.SetSubsDisabledNewEventsState({999}, false);
    EXPECT_EQ(Availability(), before);
    // The temporary restriction reports but re-sends nothing.
    Take();
    events.SetSubsTemporarilyDisabledState(101, false);
    EXPECT_TRUE(Take().empty());
    EXPECT_EQ(analytics->EventsNamed("lo_availability").back().Param("state"), "off_temp");
    EXPECT_TRUE(controller.EventsProcessor().IsTemporarilyDisabled(101));
}

} // namespace
} // namespace Corvane::Tallyrun::Events::Core::Testing
