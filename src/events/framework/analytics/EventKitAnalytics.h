#pragma once

#include "events/framework/analytics/EventKitAnalyticsSource.h"
#include "events/framework/analytics/EventsCoreAnalytics.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace Corvane::Tallyrun::Events::Core::Analytics {

// The reports every module of the common event template sends alike, told
// apart only by the module's identity: its "lo_type" and "module_ver". A
// value the module keeps as a constant; main thread.
class EventKitAnalytics {
public:
    constexpr EventKitAnalytics(std::string_view typeName, std::string_view version)
        : _typeName(typeName), _version(version) {}

    std::string_view TypeName() const { return _typeName; }
    std::string_view Version() const { return _version; }
    // The identity of an event the module keeps only a saved record of.
    AnalyticsEventMeta MetaOf(const std::string& analyticsId, std::uint32_t eventId) const;

    // "game_handled_exception" of the module; the framework cuts the source
    // and the message to 128 characters.
    void HandledException(std::string_view source, std::string_view subject, std::string_view message,
                          ExceptionReason reason) const;
    // Source "packages", object "ev_<event>_<type>_<id>".
    void PackageException(const AnalyticsEventMeta& meta, const Records::MasterConfigEventPackage& package,
                          std::string_view message, ExceptionReason reason) const;
    // Source "packages", object "ev_<event>_resources_<package>", reason
    // no_data; `resourcesPackageId` 0 when the event has none.
    void ActionSheetDataError(std::uint32_t eventId, std::uint32_t resourcesPackageId,
                              std::string_view message) const;
    // `meta` null: the link named no event of the module ("id" empty, "uid" 0).
    void Deeplink(const AnalyticsEventMeta* meta, std::string_view url, bool isOpen,
                  const AnalyticsParameters& additions = {}) const;
    // A click always reports the banner "ready".
    void ClickBanner(const AnalyticsEventMeta& meta, std::uint32_t segment, std::string_view bannerType,
                     const AnalyticsParameters& additions = {}) const;

private:
    std::string_view _typeName;
    std::string_view _version;
};

// A module's failure reports under its identity `Kit`, as plain functions
// that its analytics namespace names as its own:
//   inline constexpr EventKitAnalytics Kit{TypeName, Version};
//   inline constexpr auto& HandledException = EventKitHandledException<Kit>;
template <const EventKitAnalytics& Kit>
void EventKitHandledException(std::string_view source, std::string_view subject, std::string_view message,
                              ExceptionReason reason) {
    Kit.HandledException(source, subject, message, reason);
}
template <const EventKitAnalytics& Kit>
void EventKitPackageException(const AnalyticsEventMeta& meta,
                              const Records::MasterConfigEventPackage& package, std::string_view message,
                              ExceptionReason reason) {
    Kit.PackageException(meta, package, message, reason);
}

// The source of a module's failure about one package: "package_<type
// number>_<id>".
std::string PackageSource(const Records::MasterConfigEventPackage& package);
// The source of a module's failure about a package type: "package_Banner",
// "_Resources", "_Localization", "_Levels"; another type by its number.
std::string PackageTypeSource(Records::EventPackageType packageType);
// "lo_validation_error" with the object "package_<type>_<id>".
void PackageInvalid(const AnalyticsEventMeta& meta, const Records::MasterConfigEventPackage& package,
                    std::string_view message);
// "banner", "resources", "localization", "levels"; "" for another type.
std::string PackageTypeName(std::uint32_t packageType);
// The id of the resources package among `current`; 0 for none.
std::uint32_t ResourcesPackageId(std::span<const Records::MasterConfigEventPackage> current);
// Of a module's packages record (null before it exists).
template <class PackagesRecord> std::uint32_t ResourcesPackageIdOf(const PackagesRecord* packages) {
    return packages ? ResourcesPackageId(packages->Current) : 0;
}
// The reached steps of a waiting event, comma-separated ("conditions_passed",
// then all or each downloaded, then all or each valid); "" for none.
std::string WaitText(bool conditionsPassed, const EventKitPackagesState& packages);
// Seconds on the shared clock since `startDate` (unix seconds).
std::uint32_t SecondsSince(std::uint32_t startDate);

} // namespace Corvane::Tallyrun::Events::Core::Analytics
