/*
 * Builds each facade on the first call of its accessor and hands out the same object from then on.
 * The five accessors are independent of each other, so they can be called in any order.
 */
#include "events/holiday/records/HolidaySerializers.h"

#include "events/holiday/records/EventBalance.h"
#include "events/holiday/records/EventConfigData.h"
#include "events/holiday/records/EventPackagesPersistantData.h"
#include "events/holiday/records/EventPersistantData.h"
#include "events/holiday/records/EventsPersistantData.h"
#include "events/holiday/records/SegmentBalance.h"

namespace Corvane::Tallyrun::Events::Preparation {

using Serialization::SerializationFacade;

const SerializationFacade& EventBalanceSerializer() {
    // A function-local static is initialized once even when threads race to the first call, and a
    // constructor that throws is tried again on the next one. This facade takes two root types, a
    // whole balance and a single segment; the others take one each.
    static const auto facade =
        SerializationFacade::Of<EventBalance, SegmentBalance>("EventBalanceSerializer");
    return facade;
}

const SerializationFacade& EventConfigDataSerializer() {
    static const auto facade = SerializationFacade::Of<EventConfigData>("EventConfigDataSerializer");
    // The reference points at the static, so callers may keep it until static destruction at exit.
    return facade;
}

const SerializationFacade& EventPackagesPersistantDataSerializer() {
    static const auto facade =
        SerializationFacade::Of<EventPackagesPersistantData>("EventPackagesPersistantDataSerializer");
    return facade;
}

const SerializationFacade& EventPersistantDataSerializer() {
    static const auto facade = SerializationFacade::Of<EventPersistantData>("EventPersistantDataSerializer");
    return facade;
}

const SerializationFacade& EventsPersistantDataSerializer() {
    static const auto facade =
        SerializationFacade::Of<EventsPersistantData>("EventsPersistantDataSerializer");
    return facade;
}

} // namespace Corvane::Tallyrun::Events::Preparation
