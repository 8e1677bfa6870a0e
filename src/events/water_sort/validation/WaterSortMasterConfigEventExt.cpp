/*
 * Binds the framework's package checks to this module by passing them its rules and its own
 * HandleException, so that the problems they report go out through the water sort analytics.
 */
#include "events/water_sort/validation/WaterSortMasterConfigEventExt.h"

#include "events/framework/common/EventKitPackageConfigCheck.h"
#include "events/water_sort/analytics/WaterSortAnalytics.h"

namespace Corvane::Tallyrun::Events::WaterSort::MasterConfigEventExt {

void HandleException(std::string_view subject, std::string_view message) {
    WaterSortAnalytics::HandledException("config", subject, message,
                                         Core::Analytics::ExceptionReason::invalid_value);
}

bool IsPackageValid(const Core::Records::MasterConfigEvent& config,
                    Core::Records::EventPackageType packageType) {
    // An event without Meta is looked up under event id 0 instead of being dereferenced; its
    // package list is tested all the same.
    return Core::EventKitPackageConfigCheck::IsPackageListed(config.Meta ? config.Meta->EventId : 0,
                                                             config.Packages, packageType, HandleException);
}

bool ValidateWaterSort(const Core::Records::MasterConfigEvent* config) {
    // A list read from the wire is never missing, only empty; an award of
    // id 0 fails.
    static constexpr Core::EventKitPackageConfigCheck::Rules Rules{"empty", true};
    // `config` goes on unchecked, so the null case is left to the shared check.
    return Core::EventKitPackageConfigCheck::Validate(config, Rules, HandleException);
}

} // namespace Corvane::Tallyrun::Events::WaterSort::MasterConfigEventExt
