// The rules an event's state machine applies to its meta data: the stored
// state, the configured duration, a restart, the restart reading of the
// levels check and the screen opener's refusals.
#include "events/snakes_and_ladders/module/SnakesAndLaddersEventMetaDataExt.h"

#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>

namespace Corvane::Tallyrun::Events::SnakesAndLadders::Tests {
namespace {

namespace MetaExt = SnakesAndLaddersEventMetaDataExt;
using Flags = SnakesAndLaddersEventFlags;

// Every date below is an offset from this fixed moment, so the results can be worked out by hand
// and do not depend on the machine's clock.
constexpr std::uint32_t Now = 1'709'251'200;
constexpr std::uint32_t H = 3600;

// Turns a flag into the 64-bit number that the record's Flags field works with, so that flags can
// be or-ed into one mask.
constexpr std::uint64_t Bit(Flags flag) {
    return static_cast<std::uint64_t>(flag);
}

// NormalizeState returns true only when it had to change the state, which tells the caller to
// save. The value 7 belongs to none of the four states. Each known state must come back false and
// untouched, so a good record causes no needless save.
TEST(SnlEventRules, AnUnknownStoredStateReadsAsIdleAndAsksForASave) {
    SnakesAndLaddersEventMetaData meta;
    meta.GeneralState = static_cast<SnakesAndLaddersGeneralState>(7);
    EXPECT_TRUE(MetaExt::NormalizeState(meta));
    EXPECT_EQ(meta.GeneralState, SnakesAndLaddersGeneralState::Idle);
    for (const auto state :
         {SnakesAndLaddersGeneralState::Idle, SnakesAndLaddersGeneralState::Active,
          SnakesAndLaddersGeneralState::Finished, SnakesAndLaddersGeneralState::IdleRestarted}) {
        meta.GeneralState = state;
        EXPECT_FALSE(MetaExt::NormalizeState(meta));
        EXPECT_EQ(meta.GeneralState, state);
    }
}

// ApplyConfiguredDuration takes the configured value only while neither BalanceApplied nor
// IsRestarted is set, and returns whether the record changed. A restart shortens Duration to the
// time left, so taking the configuration afterwards would move the end: a run cut to 13 h would
// jump to 5 days.
TEST(SnlEventRules, TheConfiguredDurationCountsOnlyBeforeTheFirstBoardAndAnyRestart) {
    struct Case {
        const char* Name;
        std::uint64_t Flags;
        std::uint32_t Configured;
        bool Changes;
    };
    for (const Case& c :
         {Case{"idle, no balance", 0, 5 * 86400, true}, Case{"the same duration", 0, 7 * 86400, false},
          Case{"after the first board", Bit(Flags::BalanceApplied), 5 * 86400, false},
          Case{"after a restart", Bit(Flags::IsRestarted), 5 * 86400, false}}) {
        SCOPED_TRACE(c.Name);
        SnakesAndLaddersEventMetaData meta;
        meta.Duration = 7 * 86400;
        meta.Flags = c.Flags;
        EXPECT_EQ(MetaExt::ApplyConfiguredDuration(meta, c.Configured), c.Changes);
        EXPECT_EQ(meta.Duration, c.Changes ? c.Configured : 7 * 86400);
    }
}

TEST(SnlEventRules, ARestartKeepsTheEndClearsTheRunAndCountsTheRun) {
    SnakesAndLaddersEventMetaData meta;
    // The run began 6 days ago and lasts 6 days and 13 h, so its end is Now + 13 h. ApplyRestart
    // moves the start to Now and has to cut the duration to those 13 h for the end to stay.
    meta.StartDate = Now - 6 * 86400;
    meta.Duration = 6 * 86400 + 13 * H; // 13 h left
    meta.GeneralState = SnakesAndLaddersGeneralState::IdleRestarted;
    meta.FinishReason = SnakesAndLaddersFinishReason::Complete;
    meta.MarkedFinishedDate = Now - 10;
    meta.FinishPosition = 2;
    meta.RestartsData =
        std::make_shared<SnakesAndLaddersEventRestartsData>(SnakesAndLaddersEventRestartsData{12, 1, 0});
    const std::uint64_t kept = Bit(Flags::ConditionsPassed) | Bit(Flags::RemovedFromConfig) |
                               Bit(Flags::SegmentSelected) | Bit(Flags::RestartPopupShown) |
                               Bit(Flags::HasProgress);
    const std::uint64_t unknownBit = 1ull << 40; // kept as read
    // All 64 bits start set, so each flag that a restart must clear is seen to go, and the bit
    // without a name shows that the field is not simply reset.
    meta.Flags = ~std::uint64_t{0};

    MetaExt::ApplyRestart(meta, Now);
    EXPECT_EQ(meta.StartDate, Now);
    EXPECT_EQ(meta.Duration, 13 * H);
    EXPECT_EQ(MetaExt::EndDate(meta), Now + 13 * H) << "the end stays where it was";
    EXPECT_EQ(meta.FinishReason, SnakesAndLaddersFinishReason::None);
    EXPECT_EQ(meta.MarkedFinishedDate, 0u);
    EXPECT_EQ(meta.FinishPosition, 0u);
    EXPECT_EQ(meta.RestartsData->RestartNumber, 1u);
    // The mask limits this check to the bits that must survive. The cleared ones are checked one
    // by one below, so that a failure prints the number of the flag.
    EXPECT_EQ(meta.Flags & (kept | Bit(Flags::IsRestarted) | unknownBit),
              kept | Bit(Flags::IsRestarted) | unknownBit);
    for (const Flags cleared :
         {Flags::BalanceApplied, Flags::Terminated, Flags::ThrowsShifted, Flags::BannerShown,
          Flags::BannerShownWithReadyResources, Flags::BannerShownAfterFinish, Flags::BannerDisappearShown,
          Flags::ScreenShown, Flags::FinishPopupShown, Flags::WidgetShown}) {
        EXPECT_EQ(meta.Flags & Bit(cleared), 0u) << static_cast<std::uint64_t>(cleared);
    }
    EXPECT_EQ(MetaExt::GetRestartsData(meta), (MetaExt::RestartsInfo{true, 0})) << "13 h is no whole day";

    meta.StartDate = Now - 20 * H; // restarted past its end: no time left, never a wrap
    meta.Duration = 10 * H;
    MetaExt::ApplyRestart(meta, Now);
    // The end lies at Now - 10 h. Subtracting Now in 32-bit unsigned arithmetic would give
    // 4294931296 seconds, so the time left has to be held at 0. The restart is still counted.
    EXPECT_EQ(meta.Duration, 0u);
    EXPECT_EQ(meta.RestartsData->RestartNumber, 2u);
}

TEST(SnlEventRules, TheLevelsCheckReadsWholeDaysOfARestartedRunOnly) {
    SnakesAndLaddersEventMetaData meta;
    // One second short of three days: 259199 / 86400 gives 2, since a part of a day is dropped.
    // While IsRestarted is missing, the duration is ignored and the day count is 0.
    meta.Duration = 3 * 86400 - 1;
    EXPECT_EQ(MetaExt::GetRestartsData(meta), (MetaExt::RestartsInfo{false, 0}));
    meta.Flags = Bit(Flags::IsRestarted);
    EXPECT_EQ(MetaExt::GetRestartsData(meta), (MetaExt::RestartsInfo{true, 2}));
    meta.Duration = 3 * 86400;
    EXPECT_EQ(MetaExt::GetRestartsData(meta), (MetaExt::RestartsInfo{true, 3}));
}

TEST(SnlEventRules, TheScreenOpenerRefusesWithTheFirstFailingCheck) {
    struct Case {
        const char* Name;
        bool Terminated;
        std::uint64_t Flags;
        SnakesAndLaddersGeneralState State;
        std::optional<std::string> Refusal;
    };
    const std::uint64_t passed = Bit(Flags::ConditionsPassed);
    const auto active = SnakesAndLaddersGeneralState::Active;
    const auto finished = SnakesAndLaddersGeneralState::Finished;
    // The terminated case also lacks its start conditions and is finished, yet it reports the
    // termination, so that check comes first. The finished case also carries
    // BannerShownAfterFinish, which shows that the state is looked at before that flag. No refusal
    // (nullopt) means the screen may open.
    for (const Case& c : {Case{"terminated", true, 0, finished, "After event was terminated"},
                          Case{"waiting", false, 0, active, "Before start conditions passed"},
                          Case{"finished", false, passed | Bit(Flags::BannerShownAfterFinish), finished,
                               "After event finished"},
                          Case{"banner seen after finish", false, passed | Bit(Flags::BannerShownAfterFinish),
                               active, "After visit main screen on finish event"},
                          Case{"running", false, passed, active, std::nullopt}}) {
        SCOPED_TRACE(c.Name);
        SnakesAndLaddersEventMetaData meta;
        meta.Flags = c.Flags;
        meta.GeneralState = c.State;
        const auto refusal = MetaExt::ScreenRefusal(meta, c.Terminated);
        EXPECT_EQ(refusal ? std::optional<std::string>(*refusal) : std::nullopt, c.Refusal);
    }
}

// Both popups need a launched event (CanShowFullUi) that is not terminated. The finish popup also
// needs the Finished state and a clear FinishPopupShown; the restart popup needs IsRestarted and a
// clear RestartPopupShown. ApplyRestart clears FinishPopupShown but keeps RestartPopupShown, which
// is why the first can return after a restart and the second cannot.
TEST(SnlEventRules, TheStartScreenOffersTheFinishPopupOncePerRunAndTheRestartPopupOncePerEvent) {
    struct Case {
        const char* Name;
        SnakesAndLaddersGeneralState State;
        std::uint64_t Flags;
        bool CanShowFullUi;
        bool Terminated;
        bool Finish;
        bool Restart;
    };
    const auto active = SnakesAndLaddersGeneralState::Active;
    const auto finished = SnakesAndLaddersGeneralState::Finished;
    const std::uint64_t restarted = Bit(Flags::IsRestarted);
    for (const Case& c : {Case{"finished, launched", finished, 0, true, false, true, false},
                          Case{"finish popup already shown", finished, Bit(Flags::FinishPopupShown), true,
                               false, false, false},
                          Case{"finished, not launched", finished, 0, false, false, false, false},
                          Case{"finished, terminated", finished, 0, true, true, false, false},
                          Case{"first run", active, 0, true, false, false, false},
                          Case{"after the first restart", active, restarted, true, false, false, true},
                          Case{"after a later restart", active, restarted | Bit(Flags::RestartPopupShown),
                               true, false, false, false},
                          Case{"restarted, not launched", active, restarted, false, false, false, false},
                          Case{"restarted, terminated", active, restarted, true, true, false, false}}) {
        SCOPED_TRACE(c.Name);
        SnakesAndLaddersEventMetaData meta;
        meta.GeneralState = c.State;
        meta.Flags = c.Flags;
        EXPECT_EQ(MetaExt::CanShowFinishPopupFromStartScreen(meta, c.CanShowFullUi, c.Terminated), c.Finish);
        EXPECT_EQ(MetaExt::CanShowRestartPopupFromStartScreen(meta, c.CanShowFullUi, c.Terminated),
                  c.Restart);
    }
}

} // namespace
} // namespace Corvane::Tallyrun::Events::SnakesAndLadders::Tests
