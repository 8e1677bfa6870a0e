#pragma once

#include "storage/serialization/SerializationFacade.h"

// The module's five facades over its root records, named as their errors
// name them ("Type '…' is not supported by 'EventBalanceSerializer' facade").
namespace Corvane::Tallyrun::Events::Preparation {

// EventBalance, SegmentBalance.
const Serialization::SerializationFacade& EventBalanceSerializer();
const Serialization::SerializationFacade& EventConfigDataSerializer();
const Serialization::SerializationFacade& EventPackagesPersistantDataSerializer();
const Serialization::SerializationFacade& EventPersistantDataSerializer();
const Serialization::SerializationFacade& EventsPersistantDataSerializer();

} // namespace Corvane::Tallyrun::Events::Preparation
