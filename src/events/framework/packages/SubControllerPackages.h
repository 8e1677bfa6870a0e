#pragma once

#include "base/Event.h"
#include "base/Subscription.h"
#include "core/api/IVaneAppController.h"
#include "events/framework/packages/AssetBundleReader.h"
#include "events/framework/packages/PackagesCachingController.h"
#include "session/api/platform/IVaneUtils.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Corvane::Tallyrun::Events::Core {

class EventsController;

// The event modules' one door to their packages: downloads, presence,
// removal and reads of saved packages (asset bundles and `.cvr` packages).
// Null packages are refused with an invalid_value report; reads of missing
// packages answer null, "" or false quietly. Main thread.
class SubControllerPackages {
public:
    explicit SubControllerPackages(EventsController& controller) : _controller(&controller) {}

    // Reads the registry and applies waiting updates before any event type
    // runs, then asks for the host list; session starts restart what waits.
    void Initialize(Platform::IVaneAppController& appController, Platform::IVaneUtils& vaneUtils);
    void OnSessionStateChanged(Platform::VaneSessionState state);

    // A null package calls `onDone` with Error inside the call.
    void RequestDownloadPackage(const Records::MasterConfigEventPackage* package,
                                EventPackageDownloadCallbackDelegate onDone,
                                const Analytics::AnalyticsEventMeta& eventMeta, bool useColdUpdate = false,
                                bool isOnNewSession = false,
                                EventPackageDownloadCallbackDelegate onAttemptFailed = {});
    void RequestForceLastAttempt(const Records::MasterConfigEventPackage* package,
                                 const Analytics::AnalyticsEventMeta& eventMeta);
    void AbortDownloadPackage(const Records::MasterConfigEventPackage* package);
    bool IsPackageDownloaded(const Records::MasterConfigEventPackage* package, bool withVersionCheck);
    bool IsPackageUpdateDownloaded(const Records::MasterConfigEventPackage* package);
    void RemovePackage(const Records::MasterConfigEventPackage* package);
    // Removes a saved package that failed its module's checks, as
    // RemovePackage does, so that it is asked for again. The first such drop
    // of a run raises DamagedPackageDropped and sets DamagedPackageUntold, so
    // that the player is told once that the event comes back when online;
    // later drops of the run raise nothing.
    void RemoveDamagedPackage(const Records::MasterConfigEventPackage* package);
    Base::Event<>& DamagedPackageDropped() { return _damagedPackageDropped; }
    // Whether a drop is still to be told; true once, then false (for a
    // listener that comes after the drops of the start).
    bool TakeDamagedPackageUntold() { return std::exchange(_damagedPackageUntold, false); }
    void RemovePackageUpdate(const Records::MasterConfigEventPackage* package);

    std::optional<std::vector<std::uint8_t>>
    GetCvrResourceBytes(std::uint32_t packageType, std::uint32_t packageId, std::string_view name) const;
    std::optional<std::vector<std::uint8_t>>
    GetCvrResourceBytes(std::uint32_t packageType, std::uint32_t packageId, std::uint32_t hash) const;
    std::string GetCvrResourceString(std::uint32_t packageType, std::uint32_t packageId,
                                     std::string_view name) const;
    std::string GetCvrResourceString(std::uint32_t packageType, std::uint32_t packageId,
                                     std::uint32_t hash) const;
    bool TryCheckBundleResourcesExists(std::uint32_t packageType, std::uint32_t packageId,
                                       std::uint32_t eventId, std::map<std::string, bool>& resources) const {
        return _bundleReader.TryCheckResourcesExistsReal(packageType, packageId, eventId, resources);
    }
    template <typename T>
    BundleResourcePtr<T> GetBundleResource(std::uint32_t packageType, std::uint32_t packageId,
                                           std::uint32_t eventId) {
        return _bundleReader.GetResource<T>(packageType, packageId, eventId);
    }
    template <typename T>
    BundleResourcePtr<T> GetBundleResource(std::uint32_t packageType, std::uint32_t packageId,
                                           std::uint32_t eventId, const std::string& name) {
        return _bundleReader.GetResource<T>(packageType, packageId, eventId, name);
    }

    // The reader behind GetBundleResource, for the modules' own asset doors.
    AssetBundleReader& BundleReader() { return _bundleReader; }
    PackagesCachingController& Registry() { return _registry; }
    Platform::IVaneAppController* AppController() const { return _appController; }
    Platform::IVaneUtils* VaneUtils() const { return _vaneUtils; }

private:
    EventsController* _controller;
    Platform::IVaneAppController* _appController = nullptr;
    Platform::IVaneUtils* _vaneUtils = nullptr;
    AssetBundleReader _bundleReader;
    PackagesCachingController _registry;
    Base::Subscription _sessionStates;
    Base::Event<> _damagedPackageDropped;
    bool _damagedPackageDropSeen = false;
    bool _damagedPackageUntold = false;
};

} // namespace Corvane::Tallyrun::Events::Core
