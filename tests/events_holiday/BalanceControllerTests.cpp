/*
 * Drives BalanceController through a fake event and a fake door whose files the tests supply with
 * Put. TrySetBalance needs a chosen segment and a current Levels package; it then reads the
 * balance and its segment, settles the levels mode, repairs the saved progress and announces that
 * the levels are validated. A balance in force is not read again, so tests that need another read
 * call ResetState or change the variant.
 */
#include "HolidayEventFake.h"
#include "events/framework/common/BalanceVariantsUtils.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Events::Preparation {
namespace {

using namespace Testing;
using enum PreparationEventState;

const EventPackage Levels{4, 40, 1'700'000'000, 100, "l", 0};

// `count` levels "l0".. with ids (or without), each a stage of its own.
SegmentBalance Levelled(int count, bool withIds = true) {
    SegmentBalance segment;
    for (int i = 0; i < count; ++i) {
        // The shown item is what lets a level close a stage; levels without items would merge into
        // the next one.
        segment.levels.push_back(
            Level(withIds ? "l" + std::to_string(i) : "", {}, {static_cast<std::uint32_t>(i + 1)}));
    }
    return segment;
}

class HolidayBalanceControllerTest : public HolidayEventTest {
protected:
    HolidayBalanceControllerTest() {
        event.Balance = nullptr;
        Put(Levels, "balance", Bytes(EventBalance{}));
        Put(Levels, "segment0", Bytes(Levelled(10)));
    }
    // The segment is marked as chosen together with the state, because TrySetBalance refuses to
    // read anything before that.
    void Start(PreparationEventState state) {
        event.Data().SetIsSegmentSet(true);
        event.Data().SetState(state);
    }
    std::size_t StateReports() const { return analytics->EventsNamed("lo_state").size(); }

    // The lambda below looks at this pointer when it is called, so a test can take the package
    // away after the controller is built.
    const EventPackage* current = &Levels;
    BalanceController balance{event, door, [this] { return current; }};
};

TEST_F(HolidayBalanceControllerTest, NothingIsReadBeforeTheSegmentIsChosen) {
    EXPECT_FALSE(balance.TrySetBalance());
    EXPECT_TRUE(door.LookedUp.empty());
    Start(Wait);
    current = nullptr;
    EXPECT_FALSE(balance.TrySetBalance()) << "no current Levels package";
}

// An Active event keeps its saved AnyLevel mode, yet the segment must also satisfy the mode in the
// balance header. So three levels without ids fail, with one report, although the event's own mode
// asks for no ids.
TEST_F(HolidayBalanceControllerTest, StartedEventKeepsItsModeAndPassesBothChecks) {
    Start(Active);
    event.Data().SetLevelsMode(LevelsMode::AnyLevel);
    event.Data().SetIsLevelsModeSet(true);
    Put(Levels, "segment0", Bytes(Levelled(3, false)));
    EXPECT_FALSE(balance.TrySetBalance()) << "ids are required by the balance's own mode";
    EXPECT_EQ(ReportTexts().size(), 1U);

    // A failed try leaves no balance in force, so replacing the file is enough and no reset is
    // needed.
    Put(Levels, "segment0", Bytes(Levelled(3)));
    EXPECT_TRUE(balance.TrySetBalance());
    EXPECT_EQ(event.Data().GetLevelsMode(), LevelsMode::AnyLevel);
    EXPECT_TRUE(balance.IsLevelsValidated());
}

// In Wait the header wins: the saved ScorePoints is overwritten although it is marked as set.
TEST_F(HolidayBalanceControllerTest, NewEventTakesTheBalancesMode) {
    Start(Wait);
    Put(Levels, "balance", Bytes(EventBalance{LevelsMode::AnyLevel, FinishEventMode::Default}));
    event.Data().SetLevelsMode(LevelsMode::ScorePoints);
    event.Data().SetIsLevelsModeSet(true);
    ASSERT_TRUE(balance.TrySetBalance());
    EXPECT_EQ(event.Data().GetLevelsMode(), LevelsMode::AnyLevel);
}

TEST_F(HolidayBalanceControllerTest, ProgressPastTheLastStageIsClampedAndCompletesTheEvent) {
    Start(Active);
    // Ten levels have the indexes 0 to 9, so 12 is cut to 9, the id becomes l9 and the 0.5 within
    // the old level is dropped. The event is then asked for one more step, the "progress +1"
    // below.
    event.Data().SetEventProgress(12, "old", 0.5F);
    int validated = 0;
    auto subscription = balance.LevelsValidated().Subscribe([&] { ++validated; });
    ASSERT_TRUE(balance.TrySetBalance());
    EXPECT_EQ(event.Data().GetEventProgress(balance.Segment()), 9);
    EXPECT_EQ(event.Data().CurrentLevelId(), "l9");
    EXPECT_EQ(event.Data().CurrentLevelProgress(), 0.0F);
    EXPECT_EQ(event.Asked, (std::vector<std::string>{"strategies", "progress +1"}));
    EXPECT_EQ(validated, 1);

    EXPECT_TRUE(balance.TrySetBalance()) << "in force: nothing read again";
    EXPECT_EQ(validated, 1);
}

// Progress within a level survives only if the saved id matches the level at the saved index. At
// index 4 with id l3 the index wins: it stays 4, the id becomes l4 and 0.25 falls to 0. Index -1
// with an unknown id starts at level 0.
TEST_F(HolidayBalanceControllerTest, ProgressOfTheSameLevelKeepsItsLevelProgress) {
    struct Case {
        const char* Name;
        std::int32_t Progress;
        std::string LevelId;
        std::int32_t FixedProgress;
        float FixedLevelProgress;
    };
    const std::vector<Case> cases = {
        {"same level", 4, "l4", 4, 0.25F},
        {"other level id", 4, "l3", 4, 0.0F},
        {"legacy id the segment lacks", -1, "gone", 0, 0.0F},
    };
    for (const Case& c : cases) {
        event.Data().DeleteRecord();
        Start(Active);
        event.Data().SetEventProgress(c.Progress, c.LevelId, 0.25F);
        // Without the reset the balance of the case before would still be in force and nothing
        // would be repaired.
        balance.ResetState();
        ASSERT_TRUE(balance.TrySetBalance()) << c.Name;
        EXPECT_EQ(event.Data().GetEventProgress(balance.Segment()), c.FixedProgress) << c.Name;
        EXPECT_EQ(event.Data().CurrentLevelId(), "l" + std::to_string(c.FixedProgress)) << c.Name;
        EXPECT_EQ(event.Data().CurrentLevelProgress(), c.FixedLevelProgress) << c.Name;
    }
}

TEST_F(HolidayBalanceControllerTest, StateReportFollowsInWaitAndActiveOnly) {
    struct Case {
        PreparationEventState State;
        std::size_t Reports;
    };
    for (const Case& c : std::vector<Case>{{Wait, 1}, {Active, 1}, {Completed, 0}, {Finished, 0}}) {
        analytics->Clear();
        Start(c.State);
        // Forces a real read each round, so a count of 0 shows a silent state and not a skipped
        // read.
        balance.ResetState();
        ASSERT_TRUE(balance.TrySetBalance());
        EXPECT_EQ(StateReports(), c.Reports) << static_cast<int>(c.State);
    }
}

// Variant index 2 is a key of the table and maps to balance index 5, hence the names balance_5 and
// segment_5_0. While the event is won the new variant is ignored, and index 0 with ten levels
// remains. Afterwards UpdateVariantIndex does the reading itself: no TrySetBalance follows, yet
// four levels are in force.
TEST_F(HolidayBalanceControllerTest, VariantChangeRereadsUnlessTheEventIsWon) {
    Core::BalanceVariantsUtils::VariantsTable table;
    table.Add(2, 5);
    Put(Levels, "variants_table", *Core::BalanceVariantsUtils::TryPackVariantsTable(table));
    Put(Levels, "balance_5", Bytes(EventBalance{}));
    Put(Levels, "segment_5_0", Bytes(Levelled(4)));
    Start(Active);
    ASSERT_TRUE(balance.TrySetBalance());
    ASSERT_EQ(balance.Segment()->levels.size(), 10U);

    event.Variant = 2;
    event.Data().SetIsWin(true);
    balance.UpdateVariantIndex();
    EXPECT_EQ(event.Data().VariantIndex(), 0U);
    EXPECT_EQ(balance.Segment()->levels.size(), 10U);

    event.Data().SetIsWin(false);
    balance.UpdateVariantIndex();
    EXPECT_EQ(event.Data().VariantIndex(), 2U);
    EXPECT_EQ(event.Data().BalanceIndex(), 5U);
    ASSERT_TRUE(balance.IsLevelsValidated());
    EXPECT_EQ(balance.Segment()->levels.size(), 4U);
}

} // namespace
} // namespace Corvane::Tallyrun::Events::Preparation
