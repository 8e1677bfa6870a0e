#pragma once

#include "events/framework/records/MasterConfig.h"

namespace Corvane::Tallyrun::Events::Preparation::HolidayConfigRules {

// Whether a config entry can run: a meta, specific data, packages, awards
// and a Banner, Resources and Levels package. The first failing check is
// reported; every missing package is. An entry without a meta is only
// refused.
bool IsValid(const Core::Records::MasterConfigEvent& config);
bool IsPackageValid(const Core::Records::MasterConfigEvent& config, Core::Records::EventPackageType type);

} // namespace Corvane::Tallyrun::Events::Preparation::HolidayConfigRules
