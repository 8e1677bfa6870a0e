#include "events/water_sort/validation/WaterSortMasterConfigEventExt.h"

#include "base/EnumNames.h"
#include "base/Format.h"
#include "events/framework/records/MasterConfigRules.h"
#include "events/water_sort/analytics/WaterSortAnalytics.h"

#include <algorithm>

namespace Corvane::Tallyrun::Events::WaterSort::MasterConfigEventExt {

using Core::Records::EventPackageType;

namespace {

std::string_view TypeName(EventPackageType type) {
    switch (type) {
    case EventPackageType::Banner:
        return "Banner";
    case EventPackageType::Resources:
        return "Resources";
    case EventPackageType::Localization:
        return "Localization";
    case EventPackageType::Levels:
        return "Levels";
    }
    return {};
}

} // namespace

void HandleException(std::string_view subject, std::string_view message) {
    WaterSortAnalytics::HandledException("config", subject, message,
                                         Core::Analytics::ExceptionReason::invalid_value);
}

bool IsPackageValid(const Core::Records::MasterConfigEvent& config, EventPackageType packageType) {
    if (Core::Records::MasterConfigEventPackageExt::GetPackage(config.Packages, packageType) != nullptr) {
        return true;
    }
    const std::uint32_t eventId = config.Meta ? config.Meta->EventId : 0;
    HandleException("packages", Base::Format("{0} package null. ev id: {1}", TypeName(packageType), eventId));
    return false;
}

bool ValidateWaterSort(const Core::Records::MasterConfigEvent* config) {
    if (config == nullptr) {
        return false;
    }
    const std::uint32_t eventId = config->Meta ? config->Meta->EventId : 0;
    // A list read from the wire is never missing, only empty.
    if (config->Awards.empty()) {
        HandleException("awards", Base::Format("awards are empty. ev id: {0}", eventId));
        return false;
    }
    if (std::ranges::any_of(config->Awards, [](const auto& award) { return award.AwardId == 0; })) {
        HandleException("MasterConfigEvent", Base::Format("Award are null. EventId: {0}", eventId));
        return false;
    }
    if (config->Packages.empty()) {
        HandleException("packages", Base::Format("packages are empty. ev id: {0}", eventId));
        return false;
    }
    bool valid = true;
    for (const EventPackageType type : {EventPackageType::Banner, EventPackageType::Resources,
                                        EventPackageType::Localization, EventPackageType::Levels}) {
        valid = IsPackageValid(*config, type) && valid;
    }
    return valid;
}

} // namespace Corvane::Tallyrun::Events::WaterSort::MasterConfigEventExt
