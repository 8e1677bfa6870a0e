/*
 * Builds the arguments for the events analytics calls and passes them to EventsCoreAnalytics. The
 * member functions add the module's type name and version, and the two package error reports share
 * HandledException. The free functions need no module object: they report invalid packages, spell
 * package types and ids as text, and describe how far an event's preparation has come.
 */
#include "events/framework/analytics/EventKitAnalytics.h"

#include "base/EnumNames.h"
#include "base/Format.h"
#include "core/runtime/CTime.h"
#include "events/framework/records/DateTimeExt.h"
#include "events/framework/records/MasterConfigRules.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

namespace Corvane::Tallyrun::Events::Core::Analytics {
namespace {

// Used by PackageTypeSource alone. The reports take their lower-case names from PackageTypeName,
// so a new package type needs an entry in both places.
constexpr auto PackageTypeSourceNames = std::to_array<Base::EnumName<Records::EventPackageType>>(
    {{Records::EventPackageType::Banner, "Banner"},
     {Records::EventPackageType::Resources, "Resources"},
     {Records::EventPackageType::Localization, "Localization"},
     {Records::EventPackageType::Levels, "Levels"}});

} // namespace

// The download fields Url and Time keep their defaults, an empty string and 0.
AnalyticsEventMeta EventKitAnalytics::MetaOf(const std::string& analyticsId, std::uint32_t eventId) const {
    return {analyticsId, eventId, std::string(_typeName), std::string(_version)};
}

void EventKitAnalytics::HandledException(std::string_view source, std::string_view subject,
                                         std::string_view message, ExceptionReason reason) const {
    // The reason moves ahead of the subject and message here. Source, subject and message are all
    // string views, so swapping two of them would still compile.
    EventsCoreAnalytics::GameHandledException(_typeName, _version, source, reason, subject, message);
}

void EventKitAnalytics::PackageException(const AnalyticsEventMeta& meta,
                                         const Records::MasterConfigEventPackage& package,
                                         std::string_view message, ExceptionReason reason) const {
    // For event 7 and levels package 12 the subject is "ev_7_levels_12".
    HandledException(
        "packages",
        Base::Format("ev_{0}_{1}_{2}", meta.EventId, PackageTypeName(package.PackageType), package.PackageId),
        message, reason);
}

void EventKitAnalytics::ActionSheetDataError(std::uint32_t eventId, std::uint32_t resourcesPackageId,
                                             std::string_view message) const {
    // The type is written out because only an id is given. The subject has the same form that
    // PackageException builds for a resources package.
    HandledException("packages", Base::Format("ev_{0}_resources_{1}", eventId, resourcesPackageId), message,
                     ExceptionReason::no_data);
}

void EventKitAnalytics::Deeplink(const AnalyticsEventMeta* meta, std::string_view url, bool isOpen,
                                 const AnalyticsParameters& additions) const {
    // A link may belong to no event: a null meta is sent as an empty analytics id and event id 0.
    EventsCoreAnalytics::Deeplink(meta ? std::string_view(meta->AnalyticsId) : std::string_view(),
                                  meta ? meta->EventId : 0, _typeName, url, isOpen, _version, additions);
}

void EventKitAnalytics::ClickBanner(const AnalyticsEventMeta& meta, std::uint32_t segment,
                                    std::string_view bannerType, const AnalyticsParameters& additions) const {
    // The state is always ready, as callers have no parameter for it.
    EventsCoreAnalytics::ClickBanner(Base::NameOf(EventShowState::ready), meta.AnalyticsId, meta.EventId,
                                     _typeName, segment, bannerType, _version, additions);
}

void PackageInvalid(const AnalyticsEventMeta& meta, const Records::MasterConfigEventPackage& package,
                    std::string_view message) {
    EventsCoreAnalytics::ValidationError(
        meta, Base::Format("package_{0}_{1}", PackageTypeName(package.PackageType), package.PackageId),
        message);
}

// Uses the raw type number, so type 9 with id 4 gives "package_9_4", whereas PackageInvalid puts
// the type's name in that place.
std::string PackageSource(const Records::MasterConfigEventPackage& package) {
    return "package_" + std::to_string(package.PackageType) + "_" + std::to_string(package.PackageId);
}

// A type without an entry in the table falls back to its number, so the result still tells types
// apart.
std::string PackageTypeSource(Records::EventPackageType packageType) {
    return "package_" + std::string(Base::NameIn(PackageTypeSourceNames, packageType)
                                        .value_or(std::to_string(static_cast<std::uint32_t>(packageType))));
}

std::string PackageTypeName(std::uint32_t packageType) {
    using Records::EventPackageType;
    switch (static_cast<EventPackageType>(packageType)) {
    case EventPackageType::Banner:
        return "banner";
    case EventPackageType::Resources:
        return "resources";
    case EventPackageType::Localization:
        return "localization";
    case EventPackageType::Levels:
        return "levels";
    }
    // A number outside the four known types gives an empty name, which leaves two underscores in a
    // row in texts built from it, as in "ev_7__12".
    return {};
}

std::uint32_t ResourcesPackageId(std::span<const Records::MasterConfigEventPackage> current) {
    const auto* found =
        Records::MasterConfigEventPackageExt::GetPackage(current, Records::EventPackageType::Resources);
    // 0 stands for no resources package in the list.
    return found ? found->PackageId : 0;
}

// Lists the steps already done, not those still awaited, separated by commas. With conditions
// passed, the banner and levels downloaded and nothing valid, the text is
// "conditions_passed,banner_downloaded,levels_downloaded". With nothing done it is empty.
std::string WaitText(bool conditionsPassed, const EventKitPackagesState& packages) {
    std::vector<std::string_view> items;
    if (conditionsPassed) {
        items.push_back("conditions_passed");
    }
    const std::pair<bool, std::string_view> downloaded[] = {
        {packages.BannerDownloaded, "banner_downloaded"},
        {packages.ResourcesDownloaded, "res_downloaded"},
        {packages.LevelsDownloaded, "levels_downloaded"},
        {packages.LocalizationDownloaded, "loc_downloaded"}};
    const std::pair<bool, std::string_view> valid[] = {{packages.BannerValid, "banner_valid"},
                                                       {packages.ResourcesValid, "res_valid"},
                                                       {packages.LevelsValid, "levels_valid"},
                                                       {packages.LocalizationValid, "loc_valid"}};
    const auto addEach = [&items](const auto& steps, bool all, std::string_view allItem) {
        // The single summary item replaces the separate ones, so a group never shows both.
        if (all) {
            items.push_back(allItem);
            return;
        }
        for (const auto& [done, item] : steps) {
            if (done) {
                items.push_back(item);
            }
        }
    };
    addEach(downloaded, std::ranges::all_of(downloaded, [](const auto& step) { return step.first; }),
            "all_downloaded");
    // The summary relies on the AllValid flag of the state, while the one for downloads is worked
    // out from the four flags listed above.
    addEach(valid, packages.AllValid, "all_valid");
    std::string text;
    for (const std::string_view item : items) {
        text += text.empty() ? "" : ",";
        text += item;
    }
    return text;
}

// Takes the start in Unix seconds: a start of 1000 read at 1090 gives 90. The result is unsigned,
// so the start must not lie after the current time.
std::uint32_t SecondsSince(std::uint32_t startDate) {
    return Records::DateTimeExt::ToUnixTimestamp(Corvane::Core::CTime::Now()) - startDate;
}

} // namespace Corvane::Tallyrun::Events::Core::Analytics
