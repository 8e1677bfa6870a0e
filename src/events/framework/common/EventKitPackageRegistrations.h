#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace Corvane::Tallyrun::Events::Core {

// Where an event's validated bundles are registered: the module's texts,
// themes, window templates and sounds, each kept per event id and named by
// its path in the event's bundles. A module adds its own way of taking the
// full texts. Main thread.
class IEventKitPackageRegistrations {
public:
    virtual ~IEventKitPackageRegistrations() = default;
    virtual void AddEventLocalizationBanner(std::uint32_t eventId, const std::string& textsPath) = 0;
    virtual void RemoveEventLocalization(std::uint32_t eventId) = 0;
    // `part` none: the event's root provider.
    virtual void AddThemeProvider(std::uint32_t eventId, std::optional<std::uint32_t> part,
                                  const std::string& themesPath) = 0;
    virtual void RemoveThemeProviders(std::uint32_t eventId) = 0;
    virtual void AddSceneSettings(std::uint32_t eventId, const std::string& sceneSettingsPath) = 0;
    virtual void RemoveSceneSettings(std::uint32_t eventId) = 0;
    virtual void AddSoundSettings(std::uint32_t eventId, const std::string& soundsPath) = 0;
    virtual void RemoveSoundSettings(std::uint32_t eventId) = 0;
};

} // namespace Corvane::Tallyrun::Events::Core
