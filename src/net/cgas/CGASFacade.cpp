/*
 * Builds the facade on the first call and hands the same constant instance to every caller; C++
 * makes that first initialisation thread-safe.
 */
#include "net/cgas/CGASFacade.h"

#include "net/cgas/CgasRecords.h"

namespace Corvane::CGAS {

const Serialization::SerializationFacade& CGASFacade() {
    static const auto facade =
        Serialization::SerializationFacade::Of<CachedResourceMetaV2, CoordResponseModelV2,
                                               CoordContentResponseModelV2, ResourcesResponseModelV2,
                                               ResourcesRequest>("CGASFacade");
    return facade;
}

} // namespace Corvane::CGAS
