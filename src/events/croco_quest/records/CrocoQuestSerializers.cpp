/*
 * Builds the module's three serialization facades, each listing the root types it accepts and the
 * name it goes by. Each function creates its facade on the first call and returns the same object
 * afterwards.
 */
#include "events/croco_quest/records/CrocoQuestSerializers.h"

#include "events/croco_quest/records/CrocoQuestCommonData.h"
#include "events/croco_quest/records/CrocoQuestEventBalanceData.h"
#include "events/croco_quest/records/CrocoQuestEventData.h"
#include "events/croco_quest/records/CrocoQuestEventSequenceData.h"
#include "events/croco_quest/records/CrocoQuestFinishData.h"

namespace Corvane::Tallyrun::Events::CrocoQuest {

using Serialization::SerializationFacade;

const SerializationFacade& CrocoQuestBalanceSerializer() {
    // A function-local static: the language makes its construction run once, even with several
    // threads calling, and the returned reference stays valid until the program's static objects
    // are destroyed.
    static const auto facade =
        SerializationFacade::Of<CrocoQuestEventBalanceData, CrocoQuestEventSequenceData>(
            "CrocoQuestBalanceSerializer");
    return facade;
}

const SerializationFacade& CrocoQuestEventDataSerializer() {
    // A single root: the balance and common records are listed with the other two facades, so they
    // go through those.
    static const auto facade = SerializationFacade::Of<CrocoQuestEventData>("CrocoQuestEventDataSerializer");
    return facade;
}

const SerializationFacade& CrocoQuestCommonDataSerializer() {
    // Common data and the finish archive share this facade; a new root type has to be added to
    // such a list before the facade covers it.
    static const auto facade =
        SerializationFacade::Of<CrocoQuestCommonData, CrocoQuestFinishData>("CrocoQuestCommonDataSerializer");
    return facade;
}

} // namespace Corvane::Tallyrun::Events::CrocoQuest
