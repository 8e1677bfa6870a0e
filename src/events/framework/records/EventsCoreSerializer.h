#pragma once

#include "storage/serialization/SerializationFacade.h"

namespace Corvane::Tallyrun::Events::Core::Records {

// The framework's facade over its root records: GradualLaunchConfig,
// MasterConfig, CdnResponse and PackagesCachingControllerData, in this order.
const Serialization::SerializationFacade& EventsCoreSerializer();

} // namespace Corvane::Tallyrun::Events::Core::Records
