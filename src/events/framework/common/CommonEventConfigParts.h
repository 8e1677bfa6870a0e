#pragma once

#include "events/framework/common/CommonEventStartConditions.h"
#include "events/framework/records/MasterConfig.h"

#include <cstdint>
#include <optional>

namespace Corvane::Tallyrun::Events::Core {

// The configured event's id; 0 for a configuration without its meta.
inline std::uint32_t EventIdOf(const Records::MasterConfigEvent& config) {
    return config.Meta ? config.Meta->EventId : 0;
}

// What `make` (a module's start-conditions factory, which may be empty)
// builds from the event's configured start conditions; none without either.
template <class Make>
std::optional<CommonEventStartConditions::Conditions> ConditionsOf(const Make& make,
                                                                   const Records::MasterConfigEvent& config) {
    if (!make || !config.Meta) {
        return std::nullopt;
    }
    return make(config.Meta->StartConditions);
}

} // namespace Corvane::Tallyrun::Events::Core
