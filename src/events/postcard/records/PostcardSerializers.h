#pragma once

#include "storage/serialization/SerializationFacade.h"

// The module's doors for encoding and decoding its records, one per group of
// roots, each named as its not-supported errors name it. A facade asked for
// a type it does not hold answers false with
// "Type '<T>' is not supported by '<facade>' facade"; none throws.
namespace Corvane::Tallyrun::Events::Postcard {

// PostcardEventBalanceData.
const Serialization::SerializationFacade& PostcardBalanceSerializer();
// PostcardEventData.
const Serialization::SerializationFacade& PostcardEventDataSerializer();
// PostcardCommonData, then PostcardFinishData.
const Serialization::SerializationFacade& PostcardCommonDataSerializer();

} // namespace Corvane::Tallyrun::Events::Postcard

namespace Corvane::Tallyrun::Events::Postcard::SyncData {

// PostcardSyncData.
const Serialization::SerializationFacade& PostcardSyncDataSerializer();

} // namespace Corvane::Tallyrun::Events::Postcard::SyncData
