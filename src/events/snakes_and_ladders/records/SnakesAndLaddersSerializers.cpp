/*
 * Builds each facade as a function-local static: the first call constructs it and later calls
 * return the same object. C++ makes that first construction thread-safe, and the five functions
 * can be called in any order because none uses another. The returned references stay valid until
 * static objects are destroyed at exit, so callers may keep them and own nothing.
 */
#include "events/snakes_and_ladders/records/SnakesAndLaddersSerializers.h"

#include "events/snakes_and_ladders/records/SnakesAndLaddersBalanceData.h"
#include "events/snakes_and_ladders/records/SnakesAndLaddersCommonData.h"
#include "events/snakes_and_ladders/records/SnakesAndLaddersEnemiesData.h"
#include "events/snakes_and_ladders/records/SnakesAndLaddersEventData.h"
#include "events/snakes_and_ladders/records/SnakesAndLaddersRestartsData.h"

namespace Corvane::Tallyrun::Events::SnakesAndLadders {

using Serialization::SerializationFacade;

const SerializationFacade& SnakesAndLaddersBalanceSerializer() {
    static const auto facade =
        SerializationFacade::Of<SnakesAndLaddersEventBalanceData>("SnakesAndLaddersBalanceSerializer");
    return facade;
}

const SerializationFacade& SnakesAndLaddersEnemiesSerializer() {
    static const auto facade =
        SerializationFacade::Of<SnakesAndLaddersEventBalanceEnemiesData>("SnakesAndLaddersEnemiesSerializer");
    return facade;
}

const SerializationFacade& SnakesAndLaddersRestartsSerializer() {
    static const auto facade = SerializationFacade::Of<SnakesAndLaddersEventBalanceRestartsData>(
        "SnakesAndLaddersRestartsSerializer");
    return facade;
}

const SerializationFacade& SnakesAndLaddersEventDataSerializer() {
    static const auto facade =
        SerializationFacade::Of<SnakesAndLaddersEventData>("SnakesAndLaddersEventDataSerializer");
    return facade;
}

const SerializationFacade& SnakesAndLaddersCommonDataSerializer() {
    // Two root types share this facade, unlike the four above, so either record can be encoded or
    // decoded through the one object.
    static const auto facade =
        SerializationFacade::Of<SnakesAndLaddersCommonData, SnakesAndLaddersFinishData>(
            "SnakesAndLaddersCommonDataSerializer");
    return facade;
}

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders
