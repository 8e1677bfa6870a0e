#pragma once

#include "storage/serialization/SerializationFacade.h"

// The module's doors for encoding and decoding its records, one per group of
// roots, each named as its not-supported errors name it. A facade asked for
// a type it does not hold answers false with
// "Type '<T>' is not supported by '<facade>' facade"; none throws.
namespace Corvane::Tallyrun::Events::SnakesAndLadders {

// SnakesAndLaddersEventBalanceData.
const Serialization::SerializationFacade& SnakesAndLaddersBalanceSerializer();
// SnakesAndLaddersEventBalanceEnemiesData.
const Serialization::SerializationFacade& SnakesAndLaddersEnemiesSerializer();
// SnakesAndLaddersEventBalanceRestartsData.
const Serialization::SerializationFacade& SnakesAndLaddersRestartsSerializer();
// SnakesAndLaddersEventData.
const Serialization::SerializationFacade& SnakesAndLaddersEventDataSerializer();
// SnakesAndLaddersCommonData, then SnakesAndLaddersFinishData.
const Serialization::SerializationFacade& SnakesAndLaddersCommonDataSerializer();

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders
