#pragma once

#include "events/framework/records/MasterConfig.h"

#include <cstdint>
#include <string_view>

namespace Corvane::Tallyrun::Events::Core {
class SubControllerThemes;
}

// An event's theme sets in the framework's themes: each package's set is the
// event's part of that package (looked up by part, or through the parts
// fallback). A set that cannot be read finds nothing, after one log line.
namespace Corvane::Tallyrun::Events::Preparation::HolidayThemes {

void Register(Core::SubControllerThemes& themes, std::uint32_t eventId, Core::Records::EventPackageType part,
              std::string_view settings);
void Unregister(Core::SubControllerThemes& themes, std::uint32_t eventId,
                Core::Records::EventPackageType part);

} // namespace Corvane::Tallyrun::Events::Preparation::HolidayThemes
