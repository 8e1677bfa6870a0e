/*
 * Decides whether an event's config entry is complete enough to use, reporting what it lacks to
 * analytics. The whole-entry check stops at the first empty list, and only then looks for the
 * required packages one by one through the single-package check, which can also be called alone.
 */
#include "events/holiday/processor/HolidayConfigRules.h"

#include "events/framework/records/MasterConfigRules.h"
#include "events/holiday/EventPreparationAnalytics.h"

#include <string>

namespace Corvane::Tallyrun::Events::Preparation::HolidayConfigRules {
namespace {
using Core::Analytics::ExceptionReason;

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
    // Reached only by a value outside the enumerators above.
    return "Unknown";
}

bool Refuse(ExceptionReason reason, const std::string& message, std::uint32_t eventId) {
    EventPreparationAnalytics::GameHandledException("config", reason, "MasterConfigEvent",
                                                    message + " EventId: " + std::to_string(eventId));
    return false;
}
} // namespace

bool IsValid(const Core::Records::MasterConfigEvent& config) {
    // An entry without Meta is refused with no report; past this point the event id can be read.
    if (!config.Meta) {
        return false;
    }
    const auto id = config.Meta->EventId;
    // The service's null and empty lists read alike here: both are empty.
    if (config.SpecificConfigData.empty()) {
        return Refuse(ExceptionReason::no_data, "Specific config data is null or empty.", id);
    }
    if (config.Packages.empty()) {
        return Refuse(ExceptionReason::invalid_value, "Packages are empty.", id);
    }
    if (config.Awards.empty()) {
        return Refuse(ExceptionReason::invalid_value, "Awards are empty.", id);
    }
    bool valid = true;
    for (const auto type :
         {Core::Records::EventPackageType::Banner, Core::Records::EventPackageType::Resources,
          Core::Records::EventPackageType::Levels}) {
        // The call stands before "&& valid" so that it runs for each type even after a failure.
        // With Banner and Levels missing, two reports are sent; the other order would stop at
        // Banner.
        valid = IsPackageValid(config, type) && valid;
    }
    return valid;
}

bool IsPackageValid(const Core::Records::MasterConfigEvent& config, Core::Records::EventPackageType type) {
    if (Core::Records::MasterConfigEventPackageExt::GetPackage(config.Packages, type)) {
        return true;
    }
    // Meta may be null when this is called directly, and the report then carries id 0.
    const auto id = config.Meta ? config.Meta->EventId : 0;
    EventPreparationAnalytics::GameHandledException(
        type, ExceptionReason::no_data, "MasterConfigEventPackage",
        "event_id:" + std::to_string(id) + " package:" + PackageName(type) + " - package is null");
    return false;
}

} // namespace Corvane::Tallyrun::Events::Preparation::HolidayConfigRules
