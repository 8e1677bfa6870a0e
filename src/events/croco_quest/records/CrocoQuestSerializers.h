#pragma once

#include "storage/serialization/SerializationFacade.h"

// The module's three facades over its five roots, named as their errors
// name them ("Type '…' is not supported by 'CrocoQuestBalanceSerializer' facade").
namespace Corvane::Tallyrun::Events::CrocoQuest {

// CrocoQuestEventBalanceData, CrocoQuestEventSequenceData.
const Serialization::SerializationFacade& CrocoQuestBalanceSerializer();
// CrocoQuestEventData.
const Serialization::SerializationFacade& CrocoQuestEventDataSerializer();
// CrocoQuestCommonData, CrocoQuestFinishData.
const Serialization::SerializationFacade& CrocoQuestCommonDataSerializer();

} // namespace Corvane::Tallyrun::Events::CrocoQuest
