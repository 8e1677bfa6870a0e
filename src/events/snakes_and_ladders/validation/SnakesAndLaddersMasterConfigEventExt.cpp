#include "events/snakes_and_ladders/validation/SnakesAndLaddersMasterConfigEventExt.h"

#include "base/Format.h"
#include "events/framework/records/MasterConfigRules.h"
#include "events/snakes_and_ladders/analytics/SnakesAndLaddersAnalytics.h"

namespace Corvane::Tallyrun::Events::SnakesAndLadders {

using Core::Records::EventPackageType;

void MasterConfigEventExt::HandleException(std::string_view subject, std::string_view message) {
    SnakesAndLaddersAnalytics::HandledException("config", subject, message,
                                                Core::Analytics::ExceptionReason::invalid_value);
}

bool MasterConfigEventExt::IsPackageValid(const Core::Records::MasterConfigEvent& config,
                                          EventPackageType packageType) {
    if (Core::Records::MasterConfigEventPackageExt::GetPackage(config.Packages, packageType) != nullptr) {
        return true;
    }
    const std::uint32_t eventId = config.Meta ? config.Meta->EventId : 0;
    HandleException("packages", Base::Format("{0} package null. ev id: {1}",
                                             SnakesAndLaddersAnalytics::PackageTypeName(
                                                 static_cast<std::uint32_t>(packageType)),
                                             eventId));
    return false;
}

bool MasterConfigEventExt::ValidateSnakesAndLadders(const Core::Records::MasterConfigEvent* config) {
    if (config == nullptr) {
        return false;
    }
    const std::uint32_t eventId = config->Meta ? config->Meta->EventId : 0;
    // One value stands for a missing and an empty list, which a config
    // read from the wire cannot tell apart.
    if (config->Awards.empty()) {
        HandleException("awards", Base::Format("awards are null. ev id: {0}", eventId));
        return false;
    }
    if (config->Packages.empty()) {
        HandleException("packages", Base::Format("packages are null. ev id: {0}", eventId));
        return false;
    }
    bool valid = true;
    for (const EventPackageType type : {EventPackageType::Banner, EventPackageType::Resources,
                                        EventPackageType::Localization, EventPackageType::Levels}) {
        valid = IsPackageValid(*config, type) && valid;
    }
    return valid;
}

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders
