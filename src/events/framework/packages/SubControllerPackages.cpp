/*
 * Sits between callers that hold a possibly null package pointer and the registry, which takes
 * references. Null is dealt with before anything is forwarded: a download request and the two
 * presence checks report it, while abort, removal and the last-attempt call drop it silently.
 * Session starts arrive through a subscription and go on to the registry's downloader. Resource
 * reads bypass the registry and ask the package reader by type, id and name hash. Initialize has
 * to run first, since it sets up the registry and the session link.
 */
#include "events/framework/packages/SubControllerPackages.h"

#include "events/framework/analytics/EventsCoreAnalytics.h"
#include "events/framework/controller/EventsController.h"
#include "events/framework/packages/CvrReader.h"
#include "storage/packages/HashValue.h"

#include <utility>

namespace Corvane::Tallyrun::Events::Core {

namespace {

namespace Report = Analytics::EventsCoreAnalytics;
using Analytics::ExceptionReason;

constexpr const char* NullPackage = "Try check null package";

} // namespace

void SubControllerPackages::Initialize(Platform::IVaneAppController& appController,
                                       Platform::IVaneUtils& vaneUtils) {
    _appController = &appController;
    _vaneUtils = &vaneUtils;
    _registry.InitializeAndApplyUpdates(_controller->Network(), vaneUtils);
    // Subscribed after the registry is set up, so a session start cannot reach the downloader
    // through this link before then. The handler captures this, and the subscription is held as a
    // member beside the registry it uses.
    _sessionStates = appController.SessionStateChanged().Subscribe(
        [this](Platform::VaneSessionState state) { OnSessionStateChanged(state); });
}

void SubControllerPackages::OnSessionStateChanged(Platform::VaneSessionState state) {
    // Other session states are ignored; only a start lets waiting requests begin again.
    if (state == Platform::VaneSessionState::started) {
        _registry.Downloader().OnSessionChanged();
    }
}

void SubControllerPackages::RequestDownloadPackage(const Records::MasterConfigEventPackage* package,
                                                   EventPackageDownloadCallbackDelegate onDone,
                                                   const Analytics::AnalyticsEventMeta& eventMeta,
                                                   bool useColdUpdate, bool isOnNewSession,
                                                   EventPackageDownloadCallbackDelegate onAttemptFailed) {
    if (!package) {
        // The report carries the event as type name and id, so type name "Race" with id 7 reads
        // "Race_7".
        Report::GameHandledExceptionInternal(
            "RequestDownloadPackage", ExceptionReason::invalid_value,
            eventMeta.EventTypeName + "_" + std::to_string(eventMeta.EventId), "Try download null package");
        // An empty std::function throws when called, so a caller without a callback is skipped.
        // onAttemptFailed is not called on this path.
        if (onDone) {
            onDone(PackageCallbackReason::Error);
        }
        return;
    }
    _registry.Download(*package, std::move(onDone), eventMeta, useColdUpdate, isOnNewSession,
                       std::move(onAttemptFailed));
}

void SubControllerPackages::RequestForceLastAttempt(const Records::MasterConfigEventPackage* package,
                                                    const Analytics::AnalyticsEventMeta& eventMeta) {
    if (package) {
        _registry.ForceRunLastAttempt(*package, eventMeta);
    }
}

void SubControllerPackages::AbortDownloadPackage(const Records::MasterConfigEventPackage* package) {
    if (package) {
        _registry.AbortDownload(*package);
    }
}

bool SubControllerPackages::IsPackageDownloaded(const Records::MasterConfigEventPackage* package,
                                                bool withVersionCheck) {
    if (!package) {
        Report::GameHandledExceptionInternal("IsPackageDownloaded", ExceptionReason::invalid_value,
                                             NullPackage);
        return false;
    }
    // The registry answers with an optional; callers here learn only whether it holds a value.
    return _registry.IsPackageDownloaded(*package, withVersionCheck).has_value();
}

bool SubControllerPackages::IsPackageUpdateDownloaded(const Records::MasterConfigEventPackage* package) {
    if (!package) {
        Report::GameHandledExceptionInternal("IsPackageUpdateDownloaded", ExceptionReason::invalid_value,
                                             NullPackage);
        return false;
    }
    return _registry.IsPackageDownloadedUpdatable(*package).has_value();
}

void SubControllerPackages::RemovePackage(const Records::MasterConfigEventPackage* package) {
    if (package) {
        _registry.Remove(*package);
    }
}

void SubControllerPackages::RemoveDamagedPackage(const Records::MasterConfigEventPackage* package) {
    RemovePackage(package);
    // The package test comes first, so a null call does not use up the one announcement of the
    // run. With three damaged packages in a row, all three are removed but only the first gets
    // past this line.
    if (package && !std::exchange(_damagedPackageDropSeen, true)) {
        // Set before the event is raised, so a listener that calls TakeDamagedPackageUntold from
        // inside it gets true and clears the flag.
        _damagedPackageUntold = true;
        _damagedPackageDropped.Invoke();
    }
}

void SubControllerPackages::RemovePackageUpdate(const Records::MasterConfigEventPackage* package) {
    if (package) {
        _registry.RemoveUpdate(*package);
    }
}

std::optional<std::vector<std::uint8_t>>
SubControllerPackages::GetCvrResourceBytes(std::uint32_t packageType, std::uint32_t packageId,
                                           std::string_view name) const {
    // The name is hashed here, so this overload and the one taking a hash meet in the same lookup.
    return CvrReader::GetBytesReal(packageType, packageId, CVR::HashValue::Hash(name));
}

std::optional<std::vector<std::uint8_t>>
SubControllerPackages::GetCvrResourceBytes(std::uint32_t packageType, std::uint32_t packageId,
                                           std::uint32_t hash) const {
    return CvrReader::GetBytesReal(packageType, packageId, hash);
}

std::string SubControllerPackages::GetCvrResourceString(std::uint32_t packageType, std::uint32_t packageId,
                                                        std::string_view name) const {
    return CvrReader::GetString(packageType, packageId, CVR::HashValue::Hash(name));
}

std::string SubControllerPackages::GetCvrResourceString(std::uint32_t packageType, std::uint32_t packageId,
                                                        std::uint32_t hash) const {
    return CvrReader::GetString(packageType, packageId, hash);
}

} // namespace Corvane::Tallyrun::Events::Core
