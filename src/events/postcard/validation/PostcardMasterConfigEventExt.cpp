/*
 * Binds the framework's shared package config check to this module's rules and its analytics. Each
 * check forwards its arguments and passes HandleException as the callback for reporting failures.
 */
#include "events/postcard/validation/PostcardMasterConfigEventExt.h"

#include "events/framework/common/EventKitPackageConfigCheck.h"
#include "events/postcard/analytics/PostcardAnalytics.h"

namespace Corvane::Tallyrun::Events::Postcard::MasterConfigEventExt {

namespace {

// An empty list is worded apart from a missing one; awards of any id pass.
constexpr Core::EventKitPackageConfigCheck::Rules PostcardConfigRules{"empty", false};

} // namespace

// Its signature must keep fitting the callback the shared check expects, since it is passed by
// name below.
void HandleException(std::string_view subject, std::string_view message) {
    PostcardAnalytics::HandledException("config", subject, message,
                                        Core::Analytics::ExceptionReason::invalid_value);
}

// Takes the list by reference, so a caller holding a nullable list must test it first.
bool IsPackageValid(std::uint32_t eventId,
                    const Core::Records::Array<Core::Records::MasterConfigEventPackage>& packages,
                    Core::Records::EventPackageType packageType) {
    return Core::EventKitPackageConfigCheck::IsPackageListed(eventId, packages, packageType, HandleException);
}

bool ValidatePostcard(const Core::Records::MasterConfigEvent* config) {
    return Core::EventKitPackageConfigCheck::Validate(config, PostcardConfigRules, HandleException);
}

// Takes pointers because a list that is missing must stay distinguishable from one that is empty.
bool ValidatePostcard(std::uint32_t eventId,
                      const Core::Records::Array<Core::Records::MasterConfigEventAward>* awards,
                      const Core::Records::Array<Core::Records::MasterConfigEventPackage>* packages) {
    return Core::EventKitPackageConfigCheck::Validate(eventId, awards, packages, PostcardConfigRules,
                                                      HandleException);
}

} // namespace Corvane::Tallyrun::Events::Postcard::MasterConfigEventExt
