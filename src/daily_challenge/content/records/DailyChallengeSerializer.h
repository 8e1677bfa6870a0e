#pragma once

#include "storage/serialization/SerializationFacade.h"

namespace Corvane::Tallyrun::DailyChallenge {

// The module's one way to write and read its root records: module data,
// catalogue reply, backend data and cache data, in this order.
const Serialization::SerializationFacade& DailyChallengeSerializer();

} // namespace Corvane::Tallyrun::DailyChallenge
