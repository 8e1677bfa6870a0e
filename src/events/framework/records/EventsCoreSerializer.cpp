/*
 * Builds the facade for the framework's root records.
 */
#include "events/framework/records/EventsCoreSerializer.h"

#include "events/framework/records/CdnResponse.h"
#include "events/framework/records/GradualLaunchConfig.h"
#include "events/framework/records/MasterConfig.h"
#include "events/framework/records/PackagesCachingControllerData.h"

namespace Corvane::Tallyrun::Events::Core::Records {

const Serialization::SerializationFacade& EventsCoreSerializer() {
    // Built on the first call; the language makes that initialization thread-safe, and later calls
    // return the same object. A new root record must join this list.
    static const auto facade =
        Serialization::SerializationFacade::Of<GradualLaunchConfig, MasterConfig, CdnResponse,
                                               PackagesCachingControllerData>("EventsCoreSerializer");
    return facade;
}

} // namespace Corvane::Tallyrun::Events::Core::Records
