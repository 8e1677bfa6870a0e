#pragma once

#include "events/framework/records/MasterConfig.h"
#include "events/postcard/packages/IPostcardEventRegistrations.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Corvane::VaneUI {
class UiSceneSettingsBase;
}

namespace Corvane::Tallyrun::Events::Core {
class CommonEventThemesController;
class SubControllerUi;
template <class Key> class CommonEventSoundsController;
} // namespace Corvane::Tallyrun::Events::Core

namespace Corvane::Tallyrun::Events::Postcard {

class IPostcardPackageAssets;
class SubControllerLocalization;

// Where the registrar's validated packages go: the texts to the module's
// localisation, the themes to its front on the framework's themes, the sound
// set (the shipped sound sets' form, its clips named by their files under
// `SoundFiles`) to its sounds controller (ids marked by event), the window templates
// to the framework's UI sub-controller. Each path names an asset of the
// event's package in use (the banner's for the texts and part-0 themes, the
// resources' for the rest, the full texts' from the localization package);
// an asset that cannot be read registers nothing. Every service outlives
// this. Main thread.
class PostcardEventRegistrations : public IPostcardEventRegistrations {
public:
    using Package = Core::Records::MasterConfigEventPackage;
    // The package of `type` that event `eventId` uses now; none without one.
    using PackageOf =
        std::function<std::optional<Package>(std::uint32_t eventId, Core::Records::EventPackageType type)>;
    // The window templates a scene-settings path names; null when there are
    // none (the event's screens register them by that name).
    using SceneSettingsOf =
        std::function<std::shared_ptr<VaneUI::UiSceneSettingsBase>(const std::string& path)>;

    struct Services {
        SubControllerLocalization& Texts;
        Core::CommonEventThemesController& Themes;
        Core::CommonEventSoundsController<std::uint32_t>& Sounds;
        IPostcardPackageAssets& Assets;
        PackageOf Packages;
        Core::SubControllerUi* Ui = nullptr; // null: the game has no windows
        SceneSettingsOf SceneSettings;
        // The folder the sound sets' clip files are named under: the game's assets.
        std::filesystem::path SoundFiles;
    };

    explicit PostcardEventRegistrations(Services services) : _services(std::move(services)) {}

    void AddEventLocalizationBanner(std::uint32_t eventId, const std::string& textsPath) override;
    void AddEventLocalizationFull(std::uint32_t eventId,
                                  std::shared_ptr<PostcardLocalizationKeysSwapDictionary> swap) override;
    void RemoveEventLocalization(std::uint32_t eventId) override;
    void AddThemeProvider(std::uint32_t eventId, std::optional<std::uint32_t> part,
                          const std::string& themesPath) override;
    void RemoveThemeProviders(std::uint32_t eventId) override;
    void AddSceneSettings(std::uint32_t eventId, const std::string& sceneSettingsPath) override;
    void RemoveSceneSettings(std::uint32_t eventId) override;
    void AddSoundSettings(std::uint32_t eventId, const std::string& soundsPath) override;
    void RemoveSoundSettings(std::uint32_t eventId) override;

private:
    std::optional<std::string> AssetText(std::uint32_t eventId, Core::Records::EventPackageType type,
                                         const std::string& name) const;

    Services _services;
};

} // namespace Corvane::Tallyrun::Events::Postcard
