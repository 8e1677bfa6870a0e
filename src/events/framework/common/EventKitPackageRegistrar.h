#pragma once

#include "events/framework/common/EventKitPackageRegistrations.h"

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

namespace Corvane::Tallyrun::Events::Core {

// What a module's registrar shares: one flag per package type, set when
// that package's pass is registered, each followed by the event's try of its
// launch (which happens once all four are registered, in whatever order
// they come); the flags stay for the registrar's life. With registrations
// (may be null: nothing is registered beyond the event), the banner's and
// resources' assets are added there and UnregisterAll undoes them.
// `registrations` outlives it. Main thread.
class EventKitPackageRegistrar {
public:
    EventKitPackageRegistrar(IEventKitPackageRegistrations* registrations, std::uint32_t eventId)
        : _registrations(registrations), _eventId(eventId) {}

    // When the event ends: undoes what was registered, then the event's
    // unregister-all; the flags stay.
    void UnregisterAll();

    bool IsRegisteredBanner() const { return _isRegisteredBanner; }
    bool IsRegisteredResources() const { return _isRegisteredResources; }
    bool IsRegisteredLocalization() const { return _isRegisteredLocalization; }
    bool IsRegisteredLevels() const { return _isRegisteredLevels; }
    bool IsAllRegistered() const {
        return _isRegisteredBanner && _isRegisteredResources && _isRegisteredLocalization &&
               _isRegisteredLevels;
    }

protected:
    // The event's hooks: its try of the launch and its own unregister-all.
    void SetEventHooks(std::function<void()> tryLaunch, std::function<void()> unregisterAll) {
        _tryLaunch = std::move(tryLaunch);
        _unregisterAll = std::move(unregisterAll);
    }
    // The banner's texts, and its themes as the event's theme part 0.
    void AddBannerAssets(const std::string& textsPath, const std::string& themesPath);
    // The scene settings, the event's root themes and its sounds.
    void AddBundleAssets(const std::string& sceneSettingsPath, const std::string& themesPath,
                         const std::string& soundsPath);
    void RegisteredBanner() { Registered(_isRegisteredBanner); }
    void RegisteredResources() { Registered(_isRegisteredResources); }
    void RegisteredLocalization() { Registered(_isRegisteredLocalization); }
    void RegisteredLevels() { Registered(_isRegisteredLevels); }

    IEventKitPackageRegistrations* Registrations() const { return _registrations; }
    std::uint32_t EventId() const { return _eventId; }

private:
    void Registered(bool& flag);

    IEventKitPackageRegistrations* _registrations;
    std::uint32_t _eventId;
    bool _isRegisteredBanner = false;
    bool _isRegisteredResources = false;
    bool _isRegisteredLocalization = false;
    bool _isRegisteredLevels = false;
    std::function<void()> _tryLaunch;
    std::function<void()> _unregisterAll;
};

} // namespace Corvane::Tallyrun::Events::Core
