/*
 * Decides whether an event's config entry can run and sends the reason for a refusal to analytics.
 * The general checks come first and end at the first refusal; only an entry that passes them has
 * its packages looked at.
 */
#include "events/holiday/module/HolidayConfigRules.h"

#include "events/holiday/analytics/EventPreparationAnalytics.h"
#include "events/holiday/records/HolidayConfigChecks.h"

#include <string>

namespace Corvane::Tallyrun::Events::Preparation::HolidayConfigRules {
namespace {
using Core::Analytics::ExceptionReason;
namespace Checks = HolidayConfigChecks;
} // namespace

bool IsValid(const Core::Records::MasterConfigEvent& config) {
    // Refused without a report: the messages below need the EventId from Meta.
    if (!config.Meta) {
        return false;
    }
    if (const auto refusal = Checks::FirstRefusal(config)) {
        const auto reason = *refusal == Checks::Refusal::NoSpecificData ? ExceptionReason::no_data
                                                                        : ExceptionReason::invalid_value;
        EventPreparationAnalytics::GameHandledException(
            "config", reason, "MasterConfigEvent",
            Checks::MessageOf(*refusal) + " EventId: " + std::to_string(config.Meta->EventId));
        return false;
    }
    bool valid = true;
    for (const auto type : Checks::RequiredPackages) {
        // The call stands left of the && so that it runs, and reports, even after an earlier
        // package was missing.
        valid = IsPackageValid(config, type) && valid;
    }
    return valid;
}

bool IsPackageValid(const Core::Records::MasterConfigEvent& config, Core::Records::EventPackageType type) {
    if (Checks::HasPackage(config, type)) {
        return true;
    }
    // This function can be called without IsValid before it, so a missing Meta is reported as
    // event 0.
    const auto id = config.Meta ? config.Meta->EventId : 0;
    EventPreparationAnalytics::GameHandledException(
        type, ExceptionReason::no_data, "MasterConfigEventPackage",
        "event_id:" + std::to_string(id) + " package:" + Checks::PackageName(type) + " - package is null");
    return false;
}

} // namespace Corvane::Tallyrun::Events::Preparation::HolidayConfigRules
