/*
 * Drives the processor that turns a list of event configurations into live event instances, and
 * checks its rules for creating, updating, skipping and retiring them. Set clears the fake's call
 * log and then feeds one list, so an expected log covers exactly one pass. The results are read
 * from two sides: the ordered hook calls the fake records, and the collection itself through Ids
 * and GetEvent. The modified counter is not reset by Set, so its expected values add up over the
 * whole test.
 */
#include "FakeCommonEventModule.h"
#include "fakes/RecordingAnalytics.h"

#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace Corvane::Tallyrun::Events::Core {
namespace {

using Records::MasterConfigEvent;
using Testing::Config;
using Testing::FakeProcessor;

class CommonEventsProcessor : public testing::Test {
protected:
    CommonEventsProcessor() {
        // The token is stored in the last member, so it is destroyed before the counter its
        // callback increments and before the processor it came from.
        _modified = processor.OnEventCollectionModified().Subscribe([this] { ++modified; });
    }
    void Set(std::vector<MasterConfigEvent> configs) {
        processor.Calls.clear();
        processor.SetEvents(configs);
    }
    std::vector<std::uint32_t> Ids() const {
        std::vector<std::uint32_t> ids;
        for (const auto& instance : processor.Events()) {
            ids.push_back(instance->EventId());
        }
        return ids;
    }

    Fakes::ScopedRecordingAnalytics analytics;
    FakeProcessor processor;
    int modified = 0;

private:
    Base::Subscription _modified;
};

TEST_F(CommonEventsProcessor, CreatesInOrderThenUpdatesTheSameIdWithoutASecondInstance) {
    Set({Config(5), Config(3)});
    EXPECT_EQ(processor.Calls,
              (std::vector<std::string>{"before", "removed absent of 2", "create 5", "create 3"}));
    EXPECT_EQ(Ids(), (std::vector<std::uint32_t>{5, 3}));
    // One notification per created instance: 5 and 3 make two.
    EXPECT_EQ(modified, 2);
    EXPECT_EQ(processor.GetEvent(5)->Initialized, 1);

    // Only 5 is listed now. Its second argument, 9, is what the update leaves in Updated, while
    // Initialized stays at 1 because no new instance is built.
    Set({Config(5, 9)});
    EXPECT_EQ(processor.Calls, (std::vector<std::string>{"before", "removed absent of 1"}));
    EXPECT_EQ(processor.GetEvent(5)->Updated, 9u);
    EXPECT_EQ(processor.GetEvent(5)->Initialized, 1);
    EXPECT_EQ(Ids(), (std::vector<std::uint32_t>{5, 3})) << "a vanished configuration leaves its instance";
    EXPECT_EQ(modified, 2) << "an update is no collection change";
}

TEST_F(CommonEventsProcessor, AnEmptyListOnlyMarksEverythingRemovedAndKeepsTheInstances) {
    Set({Config(5)});
    Set({});
    EXPECT_EQ(processor.Calls, (std::vector<std::string>{"before", "removed all"}));
    EXPECT_EQ(Ids(), (std::vector<std::uint32_t>{5}));
}

TEST_F(CommonEventsProcessor, FinishedInvalidAndRemovedConfigurations) {
    Set({Config(5, 1)});
    processor.Invalid = {5};
    processor.Finished[7] = {.ByRemove = false, .Fully = true};
    processor.Finished[8] = {.ByRemove = true, .Fully = false};
    processor.Finished[9] = {.ByRemove = false, .Fully = false};
    // Four outcomes in one pass: 5 exists but its new configuration is invalid, 7 is dropped, 8
    // was finished by removal and so is restored before it is created, and 9 has neither flag and
    // is created as usual.
    Set({Config(5, 2), Config(7), Config(8), Config(9)});
    EXPECT_EQ(processor.Calls, (std::vector<std::string>{"before", "removed absent of 4", "invalid 5",
                                                         "restore 8", "create 8", "create 9"}));
    EXPECT_EQ(processor.GetEvent(5)->Updated, 1u) << "an invalid configuration keeps the old one";
    EXPECT_EQ(processor.GetEvent(7), nullptr) << "fully finished and not removed is skipped";
    EXPECT_EQ(Ids(), (std::vector<std::uint32_t>{5, 8, 9}));
}

TEST_F(CommonEventsProcessor, EventIdZeroIsSkippedAndReportedOncePerPass) {
    Set({Config(0), Config(0), Config(4)});
    EXPECT_EQ(Ids(), (std::vector<std::uint32_t>{4}));
    Set({Config(0)});
    EXPECT_EQ(Ids(), (std::vector<std::uint32_t>{4}));
    const auto reports = analytics->EventsNamed("game_handled_exception");
    // Three zero ids went in over two passes. The pair in the first list gives one report and the
    // single one in the second list gives another, hence two.
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0].Param("source"), "config");
    EXPECT_EQ(reports[0].Param("reason"), "invalid_value");
    EXPECT_EQ(reports[0].Param("object"), "0");
    EXPECT_EQ(reports[0].Param("message"), "event id is 0");
    EXPECT_EQ(processor.FindEvent(0), nullptr);
}

TEST_F(CommonEventsProcessor, InfosLevelsAndRetirement) {
    EXPECT_EQ(processor.GetEventsInfosOrNone(), std::nullopt) << "none for an empty collection";
    EXPECT_TRUE(processor.GetEventsInfos().empty());
    EXPECT_FALSE(processor.IsLevelsValidated(42));

    Set({Config(5), Config(6)});
    ASSERT_TRUE(processor.GetEventsInfosOrNone().has_value());
    EXPECT_TRUE(processor.GetEventsInfosOrNone()->empty()) << "none playable: an empty list";
    processor.GetEvent(6)->Playable = true;
    processor.GetEvent(6)->LevelsValid = true;
    // The pair is the type id 104 and the event id. Event 5 is left out because its Playable was
    // not set.
    EXPECT_EQ(processor.GetEventsInfos(), (std::vector<EventPlayInfo>{{104, 6}}));
    EXPECT_TRUE(processor.IsLevelsValidated(6));
    EXPECT_FALSE(processor.IsLevelsValidated(5));

    processor.Calls.clear();
    processor.MoveToFullyFinished(processor.GetEvent(5));
    EXPECT_EQ(processor.Calls, (std::vector<std::string>{"fully finished 5"}));
    EXPECT_EQ(Ids(), (std::vector<std::uint32_t>{6}));
    EXPECT_EQ(processor.GetEvent(5), nullptr);
    // Two creations plus one retirement: leaving the collection counts as a change too.
    EXPECT_EQ(modified, 3);
}

TEST_F(CommonEventsProcessor, StateEventsCarryTypeIdAndSegment) {
    using Raised = std::tuple<std::string, std::uint32_t, std::uint32_t, std::uint32_t>;
    std::vector<Raised> raised;
    // Builds a listener that copies its name, because the returned lambda outlives this call, and
    // shares one list by reference so that the order across the three events is kept.
    auto note = [&raised](std::string name) {
        return [&raised, name](std::uint32_t type, std::uint32_t id, std::uint32_t segment) {
            raised.emplace_back(name, type, id, segment);
        };
    };
    const auto a = processor.EventLaunched().Subscribe(note("launched"));
    const auto b = processor.EventFinished().Subscribe(note("finished"));
    const auto c = processor.EventLevelsValidated().Subscribe(note("validated"));
    // The calls pass only the id and the segment; the 104 in the expected rows is put in front by
    // the processor.
    processor.InvokeLaunched(5, 2);
    processor.InvokeFinished(6, 0);
    processor.InvokeLevelsValidated(7, 3);
    EXPECT_EQ(raised, (std::vector<Raised>{
                          {"launched", 104, 5, 2}, {"finished", 104, 6, 0}, {"validated", 104, 7, 3}}));
}

} // namespace
} // namespace Corvane::Tallyrun::Events::Core
