#pragma once

#include "events/framework/records/MasterConfig.h"

#include <array>
#include <optional>
#include <string>

// What a holiday entry of the master config must hold before the module runs
// it, engine-free so that the install tool refuses what the game refuses.
namespace Corvane::Tallyrun::Events::Preparation::HolidayConfigChecks {

enum class Refusal {
    NoSpecificData, // the service's null and empty lists read alike: both are empty
    NoPackages,
    NoAwards
};

// The packages an entry cannot run without.
inline constexpr std::array RequiredPackages{Core::Records::EventPackageType::Banner,
                                             Core::Records::EventPackageType::Resources,
                                             Core::Records::EventPackageType::Levels};

// The first of the entry's refusals, in the order above; none when it has
// them all (its packages are checked apart, each by its type).
std::optional<Refusal> FirstRefusal(const Core::Records::MasterConfigEvent& config);
// "Awards are empty.", as the module's report gives it.
std::string MessageOf(Refusal refusal);
bool HasPackage(const Core::Records::MasterConfigEvent& config, Core::Records::EventPackageType type);
// "Banner", "Resources", "Localization", "Levels".
const char* PackageName(Core::Records::EventPackageType type);

} // namespace Corvane::Tallyrun::Events::Preparation::HolidayConfigChecks
