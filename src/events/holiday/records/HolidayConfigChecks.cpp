/*
 * Tests a config entry for emptiness and words the outcome. FirstRefusal answers at most one
 * Refusal, which MessageOf turns into the report's text. Whether a given package type is in the
 * list is a separate question, put to HasPackage with PackageName supplying the label. No state is
 * kept between calls.
 */
#include "events/holiday/records/HolidayConfigChecks.h"

#include "events/framework/records/MasterConfigRules.h"

namespace Corvane::Tallyrun::Events::Preparation::HolidayConfigChecks {

// The order of the tests decides the answer: an entry without packages and without awards yields
// NoPackages, and NoAwards shows only once packages exist.
std::optional<Refusal> FirstRefusal(const Core::Records::MasterConfigEvent& config) {
    if (config.SpecificConfigData.empty()) {
        return Refusal::NoSpecificData;
    }
    if (config.Packages.empty()) {
        return Refusal::NoPackages;
    }
    if (config.Awards.empty()) {
        return Refusal::NoAwards;
    }
    return std::nullopt;
}

std::string MessageOf(Refusal refusal) {
    switch (refusal) {
    case Refusal::NoSpecificData:
        return "Specific config data is null or empty.";
    case Refusal::NoPackages:
        return "Packages are empty.";
    case Refusal::NoAwards:
        return "Awards are empty.";
    }
    return {};
}

bool HasPackage(const Core::Records::MasterConfigEvent& config, Core::Records::EventPackageType type) {
    // The lookup answers a pointer, so null means the list has no package of this type.
    return Core::Records::MasterConfigEventPackageExt::GetPackage(config.Packages, type) != nullptr;
}

const char* PackageName(Core::Records::EventPackageType type) {
    switch (type) {
    case Core::Records::EventPackageType::Banner:
        return "Banner";
    case Core::Records::EventPackageType::Resources:
        return "Resources";
    case Core::Records::EventPackageType::Localization:
        return "Localization";
    case Core::Records::EventPackageType::Levels:
        return "Levels";
    }
    // Reached only by a value outside the four enumerators, such as one cast from a number.
    return "Unknown";
}

} // namespace Corvane::Tallyrun::Events::Preparation::HolidayConfigChecks
