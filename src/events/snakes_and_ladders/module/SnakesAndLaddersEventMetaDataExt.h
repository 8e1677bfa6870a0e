#pragma once

#include "events/snakes_and_ladders/records/SnakesAndLaddersCommonData.h"

#include <cstdint>

// Readings of an event's meta data.
namespace Corvane::Tallyrun::Events::SnakesAndLadders::SnakesAndLaddersEventMetaDataExt {

// StartDate + Duration; an end past the 32-bit range saturates there, so a
// huge duration never wraps into an event that ended at once.
std::uint32_t EndDate(const SnakesAndLaddersEventMetaData& meta);

// Finished by completion, restarts left, and more than MinDuration hours
// before the end at `now` (unix seconds, local clock).
bool NeedRestart(const SnakesAndLaddersEventMetaData& meta, std::uint32_t now);

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders::SnakesAndLaddersEventMetaDataExt
