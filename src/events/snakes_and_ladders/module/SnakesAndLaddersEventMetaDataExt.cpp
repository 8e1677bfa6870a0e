#include "events/snakes_and_ladders/module/SnakesAndLaddersEventMetaDataExt.h"

#include <algorithm>
#include <limits>

namespace Corvane::Tallyrun::Events::SnakesAndLadders::SnakesAndLaddersEventMetaDataExt {

std::uint32_t EndDate(const SnakesAndLaddersEventMetaData& meta) {
    const std::uint64_t end = std::uint64_t{meta.StartDate} + meta.Duration;
    return static_cast<std::uint32_t>(std::min<std::uint64_t>(end, std::numeric_limits<std::uint32_t>::max()));
}

bool NeedRestart(const SnakesAndLaddersEventMetaData& meta, std::uint32_t now) {
    if (meta.GeneralState != SnakesAndLaddersGeneralState::Finished ||
        meta.FinishReason != SnakesAndLaddersFinishReason::Complete || !meta.RestartsData ||
        meta.RestartsData->RestartNumber >= meta.RestartsData->RestartsCount) {
        return false;
    }
    const std::int64_t left = std::int64_t{meta.StartDate} + meta.Duration - std::int64_t{now};
    return left > std::int64_t{meta.RestartsData->MinDuration} * 3600;
}

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders::SnakesAndLaddersEventMetaDataExt
