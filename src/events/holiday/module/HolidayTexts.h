#pragma once

#include "events/framework/records/MasterConfig.h"

#include <cstdint>
#include <nlohmann/json_fwd.hpp>

namespace Corvane::Tallyrun::Events::Core {
class SubControllerLocalization;
}

// An event's text sets in the framework's texts: each package's flat
// {"key": "text"} object is a part of its own ("banner", "resources"; the
// Resources texts win over the Banner's). A set with no text adds nothing.
namespace Corvane::Tallyrun::Events::Preparation::HolidayTexts {

void Register(Core::SubControllerLocalization& texts, std::uint32_t eventId,
              Core::Records::EventPackageType part, const nlohmann::json& settings);
void Unregister(Core::SubControllerLocalization& texts, std::uint32_t eventId,
                Core::Records::EventPackageType part);

} // namespace Corvane::Tallyrun::Events::Preparation::HolidayTexts
