#pragma once

#include "tournaments/core/TournamentsInitializationData.h"

#include <memory>
#include <string>

namespace Corvane::Tallyrun::Tournaments {
struct TournamentsEventProgressData;
}

// A game's own progress of a tournament as the module's progress record, the
// fallback of a tournament whose "events_progress" does not read.
namespace Corvane::Tallyrun::Tournaments::Migration::TournamentsLegacyProgressDataExtractor {

// Null without a getter, for an empty id, or when the getter has nothing for
// it. Absent lists come as empty ones; of the custom values a later pair
// with the same key wins, and missing or keyless pairs are skipped.
std::shared_ptr<TournamentsEventProgressData> Extract(const GetLegacyProgress& legacyGetter,
                                                      const std::string& uuid);

} // namespace Corvane::Tallyrun::Tournaments::Migration::TournamentsLegacyProgressDataExtractor
