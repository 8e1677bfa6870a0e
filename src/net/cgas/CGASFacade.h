#pragma once

#include "storage/serialization/SerializationFacade.h"

namespace Corvane::CGAS {

// The client's root records by type, for generic callers: CachedResourceMetaV2,
// CoordResponseModelV2, CoordContentResponseModelV2, ResourcesResponseModelV2,
// ResourcesRequest, in this order. Any other type is refused with
// "Type '<T>' is not supported by 'CGASFacade' facade". The client itself
// calls the containers directly.
const Serialization::SerializationFacade& CGASFacade();

} // namespace Corvane::CGAS
