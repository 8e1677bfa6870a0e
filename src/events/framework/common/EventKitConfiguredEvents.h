#pragma once

#include "events/framework/contract/IEventTypeController.h"
#include "events/framework/records/MasterConfig.h"

#include <optional>
#include <vector>

namespace Corvane::Tallyrun::Events::Core {

// The configured events of a type as a module's processor takes them: in
// their order, without the empty entries; none (no event of the type
// configured) is an empty list.
inline std::vector<Records::MasterConfigEvent>
EventKitConfigs(const std::optional<ConfiguredEvents>& events) {
    std::vector<Records::MasterConfigEvent> configs;
    if (events) {
        for (const auto& config : *events) {
            if (config) {
                configs.push_back(*config);
            }
        }
    }
    return configs;
}

} // namespace Corvane::Tallyrun::Events::Core
