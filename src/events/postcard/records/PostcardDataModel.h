/*
 * Keeps the id numbers of the module's records in one table, from which the RecordTraits and
 * ContainerTraits beside each record take them. It also brings the serializer's Array and List
 * into the module's namespace, so the record headers can name them unqualified.
 */
#pragma once

#include "storage/serialization/Array.h"
#include "storage/serialization/List.h"

#include <cstdint>

// Container and class ids of the module's records. Class ids are unique
// within one container kind only: the framework's package (4) and avatar (6)
// share ids with the balance's reward and level.
namespace Corvane::Tallyrun::Events::Postcard::DataModel {

// One id per root record; nested records have a class id only.
inline constexpr std::uint16_t PostcardEventBalanceDataContainerId = 1;
inline constexpr std::uint16_t PostcardCommonDataContainerId = 2;
inline constexpr std::uint16_t PostcardFinishDataContainerId = 3;
inline constexpr std::uint16_t PostcardEventDataContainerId = 4;
inline constexpr std::uint16_t PostcardSyncDataContainerId = 5;

// The numbers run in groups: 1 to 7 for the balance, 10 to 14 for the common and finish data, 20
// to 22 for an event's progress, 30 and 31 for the sync snapshot. A new one must fit in 8 bits.
inline constexpr std::uint8_t PostcardEventBalanceDataClassId = 1;
inline constexpr std::uint8_t PostcardEventBalanceMetaClassId = 2;
inline constexpr std::uint8_t PostcardEventBalanceAwardClassId = 3;
inline constexpr std::uint8_t PostcardEventBalanceRewardClassId = 4;
inline constexpr std::uint8_t PostcardEventBalanceStageClassId = 5;
inline constexpr std::uint8_t PostcardEventBalanceLevelClassId = 6;
inline constexpr std::uint8_t PostcardEventBalanceAvatarClassId = 7;
inline constexpr std::uint8_t PostcardCommonDataClassId = 10;
inline constexpr std::uint8_t PostcardFinishDataClassId = 11;
inline constexpr std::uint8_t PostcardEventMetaDataClassId = 12;
inline constexpr std::uint8_t PostcardEventPackagesDataClassId = 13;
inline constexpr std::uint8_t PostcardEventMetaBaseClassId = 14;
inline constexpr std::uint8_t PostcardEventDataClassId = 20;
inline constexpr std::uint8_t PostcardEventProgressDataClassId = 21;
inline constexpr std::uint8_t PostcardLevelProgressDataClassId = 22;
// A sync snapshot also holds records of classes 14 and 22, so its own ids must differ from those
// too.
inline constexpr std::uint8_t PostcardSyncDataClassId = 30;
inline constexpr std::uint8_t PostcardCurrentEventSyncDataClassId = 31;

} // namespace Corvane::Tallyrun::Events::Postcard::DataModel

namespace Corvane::Tallyrun::Events::Postcard {
using Serialization::Array;
using Serialization::List;
} // namespace Corvane::Tallyrun::Events::Postcard
