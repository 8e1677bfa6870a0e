#include "events/postcard/validation/PostcardMasterConfigEventExt.h"

#include "base/Format.h"
#include "events/framework/records/MasterConfigRules.h"
#include "events/postcard/analytics/PostcardAnalytics.h"

namespace Corvane::Tallyrun::Events::Postcard::MasterConfigEventExt {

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
    PostcardAnalytics::HandledException("config", subject, message,
                                        Core::Analytics::ExceptionReason::invalid_value);
}

bool IsPackageValid(std::uint32_t eventId,
                    const Core::Records::Array<Core::Records::MasterConfigEventPackage>& packages,
                    EventPackageType packageType) {
    if (Core::Records::MasterConfigEventPackageExt::GetPackage(packages, packageType) != nullptr) {
        return true;
    }
    HandleException("packages", Base::Format("{0} package null. ev id: {1}", TypeName(packageType), eventId));
    return false;
}

bool ValidatePostcard(const Core::Records::MasterConfigEvent* config) {
    if (config == nullptr) {
        return false;
    }
    return ValidatePostcard(config->Meta ? config->Meta->EventId : 0, &config->Awards, &config->Packages);
}

bool ValidatePostcard(std::uint32_t eventId,
                      const Core::Records::Array<Core::Records::MasterConfigEventAward>* awards,
                      const Core::Records::Array<Core::Records::MasterConfigEventPackage>* packages) {
    const auto fail = [eventId](std::string_view subject, std::string_view mask) {
        HandleException(subject, Base::Format(mask, eventId));
        return false;
    };
    if (awards == nullptr) {
        return fail("awards", "awards are null. ev id: {0}");
    }
    if (awards->empty()) {
        return fail("awards", "awards are empty. ev id: {0}");
    }
    if (packages == nullptr) {
        return fail("packages", "packages are null. ev id: {0}");
    }
    if (packages->empty()) {
        return fail("packages", "packages are empty. ev id: {0}");
    }
    bool valid = true;
    for (const EventPackageType type : {EventPackageType::Banner, EventPackageType::Resources,
                                        EventPackageType::Localization, EventPackageType::Levels}) {
        valid = IsPackageValid(eventId, *packages, type) && valid;
    }
    return valid;
}

} // namespace Corvane::Tallyrun::Events::Postcard::MasterConfigEventExt
