#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace Corvane::Tallyrun::Events::Core {
class CommonEventThemesController;
}

namespace Corvane::Tallyrun::Events::Postcard {

class PostcardCommonSubControllerSounds;
class PostcardLocalizationKeysSwapDictionary;
class SubControllerLocalization;

// The module's own fronts the registrations fill, which its views and
// features read; each null when the registrations keep none.
struct PostcardFronts {
    SubControllerLocalization* Texts = nullptr;
    Core::CommonEventThemesController* Themes = nullptr;
    PostcardCommonSubControllerSounds* Sounds = nullptr;
};

// Where an event's validated packages are registered: the module's texts,
// themes, window templates and sounds, each kept per event id and named by
// its path in the event's packages. PostcardEventRegistrations (ui/, on the
// presentation floor) implements it over the postcard's localization and
// sounds controllers and the framework's themes and UI sub-controller. Main
// thread.
class IPostcardEventRegistrations {
public:
    virtual ~IPostcardEventRegistrations() = default;
    virtual void AddEventLocalizationBanner(std::uint32_t eventId, const std::string& textsPath) = 0;
    virtual void AddEventLocalizationFull(std::uint32_t eventId,
                                          std::shared_ptr<PostcardLocalizationKeysSwapDictionary> swap) = 0;
    virtual void RemoveEventLocalization(std::uint32_t eventId) = 0;
    // `part` none: the event's full themes.
    virtual void AddThemeProvider(std::uint32_t eventId, std::optional<std::uint32_t> part,
                                  const std::string& themesPath) = 0;
    virtual void RemoveThemeProviders(std::uint32_t eventId) = 0;
    virtual void AddSceneSettings(std::uint32_t eventId, const std::string& sceneSettingsPath) = 0;
    virtual void RemoveSceneSettings(std::uint32_t eventId) = 0;
    virtual void AddSoundSettings(std::uint32_t eventId, const std::string& soundsPath) = 0;
    virtual void RemoveSoundSettings(std::uint32_t eventId) = 0;
    virtual PostcardFronts Fronts() { return {}; }
};

} // namespace Corvane::Tallyrun::Events::Postcard
