/*
 * Builds the facades through which the module's records are encoded and decoded. Each function
 * keeps its facade in a local static: it is made on the first call, once even if threads race for
 * it, and the returned reference stays valid until the statics are destroyed at exit.
 */
#include "events/postcard/records/PostcardSerializers.h"

#include "events/postcard/records/PostcardBalanceData.h"
#include "events/postcard/records/PostcardCommonData.h"
#include "events/postcard/records/PostcardEventData.h"
#include "events/postcard/records/PostcardSyncData.h"

namespace Corvane::Tallyrun::Events::Postcard {

using Serialization::SerializationFacade;

const SerializationFacade& PostcardBalanceSerializer() {
    static const auto facade = SerializationFacade::Of<PostcardEventBalanceData>("PostcardBalanceSerializer");
    return facade;
}

const SerializationFacade& PostcardEventDataSerializer() {
    static const auto facade = SerializationFacade::Of<PostcardEventData>("PostcardEventDataSerializer");
    return facade;
}

const SerializationFacade& PostcardCommonDataSerializer() {
    // Two roots share this facade, so both the common data and the finish data go through it.
    static const auto facade =
        SerializationFacade::Of<PostcardCommonData, PostcardFinishData>("PostcardCommonDataSerializer");
    return facade;
}

} // namespace Corvane::Tallyrun::Events::Postcard

namespace Corvane::Tallyrun::Events::Postcard::SyncData {

const Serialization::SerializationFacade& PostcardSyncDataSerializer() {
    static const auto facade =
        Serialization::SerializationFacade::Of<PostcardSyncData>("PostcardSyncDataSerializer");
    return facade;
}

} // namespace Corvane::Tallyrun::Events::Postcard::SyncData
