/*
 * Answers questions about one event's stored record, such as when it ends, whether it may run
 * again and which screens may open, and applies the changes of a restart. Nothing is kept between
 * calls: the functions work on the record passed in, and those that change it leave saving to the
 * caller. In a restart NeedRestart judges the finished run, ApplyRestart rewrites the record, and
 * GetRestartsData and the restart popup check then go by the IsRestarted flag it set.
 */
#include "events/snakes_and_ladders/module/SnakesAndLaddersEventMetaDataExt.h"

#include <algorithm>
#include <limits>
#include <memory>

namespace Corvane::Tallyrun::Events::SnakesAndLadders::SnakesAndLaddersEventMetaDataExt {

namespace {

using Flags = SnakesAndLaddersEventFlags;

constexpr std::uint64_t Bit(Flags flag) {
    // The enumerators serve as ready masks, not as bit numbers, so no shift is applied.
    return static_cast<std::uint64_t>(flag);
}

bool Has(const SnakesAndLaddersEventMetaData& meta, Flags flag) {
    return (meta.Flags & Bit(flag)) != 0;
}

// The flags of one run; the others (conditions passed, removed, segment
// chosen, restart popup shown, progress) outlive a restart.
constexpr std::uint64_t RunFlags =
    Bit(Flags::BalanceApplied) | Bit(Flags::Terminated) | Bit(Flags::ThrowsShifted) |
    Bit(Flags::IsRestarted) | Bit(Flags::BannerShown) | Bit(Flags::BannerShownWithReadyResources) |
    Bit(Flags::BannerShownAfterFinish) | Bit(Flags::BannerDisappearShown) | Bit(Flags::ScreenShown) |
    Bit(Flags::FinishPopupShown) | Bit(Flags::WidgetShown);

} // namespace

std::uint32_t EndDate(const SnakesAndLaddersEventMetaData& meta) {
    // The sum is widened first, as 32 bits would wrap: 4294967000 + 1000 is 4294968000, which is
    // then cut to 4294967295.
    const std::uint64_t end = std::uint64_t{meta.StartDate} + meta.Duration;
    return static_cast<std::uint32_t>(
        std::min<std::uint64_t>(end, std::numeric_limits<std::uint32_t>::max()));
}

bool NeedRestart(const SnakesAndLaddersEventMetaData& meta, std::uint32_t now) {
    // The null test has to come before the counters are read. With RestartsCount 2, restart
    // numbers 0 and 1 allow another run and 2 does not.
    if (meta.GeneralState != SnakesAndLaddersGeneralState::Finished ||
        meta.FinishReason != SnakesAndLaddersFinishReason::Complete || !meta.RestartsData ||
        meta.RestartsData->RestartNumber >= meta.RestartsData->RestartsCount) {
        return false;
    }
    // Signed 64-bit arithmetic makes the time left negative once the end has passed, where
    // unsigned would wrap to a huge value. With MinDuration 24 more than 86400 seconds must
    // remain; exactly 86400 is refused.
    const std::int64_t left = std::int64_t{meta.StartDate} + meta.Duration - std::int64_t{now};
    return left > std::int64_t{meta.RestartsData->MinDuration} * 3600;
}

bool NormalizeState(SnakesAndLaddersEventMetaData& meta) {
    // The range test relies on IdleRestarted having the highest value among the known states.
    if (static_cast<std::uint8_t>(meta.GeneralState) <=
        static_cast<std::uint8_t>(SnakesAndLaddersGeneralState::IdleRestarted)) {
        return false;
    }
    meta.GeneralState = SnakesAndLaddersGeneralState::Idle;
    return true;
}

bool ApplyConfiguredDuration(SnakesAndLaddersEventMetaData& meta, std::uint32_t durationSec) {
    // IsRestarted needs its own test because ApplyRestart clears BalanceApplied. Without it the
    // full configured duration would replace the shortened one and move the end of a restarted
    // run.
    if (meta.Duration == durationSec || Has(meta, Flags::BalanceApplied) || Has(meta, Flags::IsRestarted)) {
        return false;
    }
    meta.Duration = durationSec;
    return true;
}

void ApplyRestart(SnakesAndLaddersEventMetaData& meta, std::uint32_t now) {
    // The end must be taken before the start and duration it is computed from are overwritten.
    // Start 1000, duration 500 and now 1200 give a new start of 1200 and a duration of 300, so the
    // end stays at 1500.
    const std::uint32_t end = EndDate(meta);
    meta.Duration = end > now ? end - now : 0;
    meta.StartDate = now;
    meta.FinishReason = SnakesAndLaddersFinishReason::None;
    meta.MarkedFinishedDate = 0;
    meta.FinishPosition = 0;
    if (!meta.RestartsData) {
        meta.RestartsData = std::make_shared<SnakesAndLaddersEventRestartsData>();
    }
    ++meta.RestartsData->RestartNumber;
    // IsRestarted is itself one of the run flags, so it is set again after the clearing.
    // GeneralState is not touched here.
    meta.Flags = (meta.Flags & ~RunFlags) | Bit(Flags::IsRestarted);
}

RestartsInfo GetRestartsData(const SnakesAndLaddersEventMetaData& meta) {
    if (!Has(meta, Flags::IsRestarted)) {
        return {};
    }
    // Single-precision steps, truncated, as the balance variants are keyed.
    const float days = static_cast<float>(meta.Duration) / 60.0f / 60.0f / 24.0f;
    // A duration of 200000 seconds is about 2.31 days and gives 2; a run shorter than a day gives
    // 0 with IsRestarted still true.
    return {true, static_cast<std::uint32_t>(days)};
}

// The order of the checks decides which reason is reported: an event both terminated and finished
// is refused as terminated. The views point to string literals, so they stay valid after the call.
std::optional<std::string_view> ScreenRefusal(const SnakesAndLaddersEventMetaData& meta, bool isTerminated) {
    if (isTerminated) {
        return "After event was terminated";
    }
    if (!Has(meta, Flags::ConditionsPassed)) {
        return "Before start conditions passed";
    }
    if (meta.GeneralState == SnakesAndLaddersGeneralState::Finished) {
        return "After event finished";
    }
    if (Has(meta, Flags::BannerShownAfterFinish)) {
        return "After visit main screen on finish event";
    }
    return std::nullopt;
}

bool CanShowFinishPopupFromStartScreen(const SnakesAndLaddersEventMetaData& meta, bool isCanShowFullUi,
                                       bool isTerminated) {
    return meta.GeneralState == SnakesAndLaddersGeneralState::Finished && isCanShowFullUi &&
           !Has(meta, Flags::FinishPopupShown) && !isTerminated;
}

// This needs the Active state and the finish popup needs Finished, so one record never allows both
// at once. ApplyRestart keeps RestartPopupShown, so a second restart does not bring the popup
// back.
bool CanShowRestartPopupFromStartScreen(const SnakesAndLaddersEventMetaData& meta, bool isCanShowFullUi,
                                        bool isTerminated) {
    return meta.GeneralState == SnakesAndLaddersGeneralState::Active && isCanShowFullUi &&
           Has(meta, Flags::IsRestarted) && !Has(meta, Flags::RestartPopupShown) && !isTerminated;
}

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders::SnakesAndLaddersEventMetaDataExt
