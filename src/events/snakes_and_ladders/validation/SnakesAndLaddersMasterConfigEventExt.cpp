/*
 * Checks an event's configuration by handing it to the framework's package checks, with
 * HandleException passed along as the callback that files each problem in analytics.
 */
#include "events/snakes_and_ladders/validation/SnakesAndLaddersMasterConfigEventExt.h"

#include "events/framework/common/EventKitPackageConfigCheck.h"
#include "events/snakes_and_ladders/analytics/SnakesAndLaddersAnalytics.h"

namespace Corvane::Tallyrun::Events::SnakesAndLadders {

// The fixed source and reason keep the signature down to the two texts, so the function itself can
// serve as the framework's callback.
void MasterConfigEventExt::HandleException(std::string_view subject, std::string_view message) {
    SnakesAndLaddersAnalytics::HandledException("config", subject, message,
                                                Core::Analytics::ExceptionReason::invalid_value);
}

bool MasterConfigEventExt::IsPackageValid(const Core::Records::MasterConfigEvent& config,
                                          Core::Records::EventPackageType packageType) {
    // A config without Meta is checked under event id 0, so Meta is not read through a null
    // pointer.
    return Core::EventKitPackageConfigCheck::IsPackageListed(config.Meta ? config.Meta->EventId : 0,
                                                             config.Packages, packageType, HandleException);
}

bool MasterConfigEventExt::ValidateSnakesAndLadders(const Core::Records::MasterConfigEvent* config) {
    // One word stands for a missing and an empty list, which a config read
    // from the wire cannot tell apart.
    return Core::EventKitPackageConfigCheck::Validate(config, {}, HandleException);
}

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders
