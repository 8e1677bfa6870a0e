/*
 * Moves the contents of an event's packages into the module's services and takes them out again.
 * Texts, themes and sounds are read through AssetText, turned into the form their service takes
 * and registered under the event id; window templates come from a lookup by path instead. Nothing
 * about what was added is remembered here, so each removal works from the event id alone and needs
 * no package.
 */
#include "events/postcard/ui/PostcardEventRegistrations.h"

#include "core/json/LimitedJson.h"
#include "events/framework/common/CommonEventPackageSounds.h"
#include "events/framework/common/CommonEventSoundsController.h"
#include "events/framework/ui/SubControllerUi.h"
#include "events/framework/ui/texts/LocalizationUtils.h"
#include "events/framework/ui/themes/CommonEventThemesController.h"
#include "events/framework/ui/themes/CommonEventThemesProviderScriptable.h"
#include "events/postcard/module/PostcardConstants.h"
#include "events/postcard/services/SubControllerLocalization.h"
#include "events/postcard/validation/IPostcardPackageAssets.h"
#include "events/postcard/validation/PostcardBundleValidators.h"
#include "l10n/LocalizationFiles.h"

#include <nlohmann/json.hpp>
#include <utility>
#include <vector>

namespace Corvane::Tallyrun::Events::Postcard {

namespace {

using Core::Records::EventPackageType;

// One language file of the texts: in their own form ({"LocalizationList":
// [{"Key", "Value"}, ...]}), which the framework's localisation reads for
// every language, or as the flat {"key": "text"} object the events' packages
// are built from.
std::shared_ptr<Localization::LocalizationFiles> FilesOf(const std::string& name, std::string text) {
    // Only an object without the list key counts as flat: {"um_postcard_title": "Hello"} is
    // converted here, while {"LocalizationList": [...]} or a text that is no object goes on
    // unparsed. `text` is moved only on that second way, after the parse has read it.
    if (const nlohmann::json json = Corvane::Json::ParseLimited(text);
        json.is_object() && !json.contains("LocalizationList")) {
        return Core::LocalizationUtils::FlatTextFiles(json, name);
    }
    auto files = std::make_shared<Localization::LocalizationFiles>();
    files->Files.push_back(std::make_shared<Localization::LocalizationTextFile>(
        "en", Localization::TextAsset::FromText(name, std::move(text)), false, true));
    return files;
}

} // namespace

// No package source, no package of the type and no readable asset all come out as nullopt. An
// asset of zero bytes is different: it gives an empty string, which the callers go on to register.
std::optional<std::string> PostcardEventRegistrations::AssetText(std::uint32_t eventId, EventPackageType type,
                                                                 const std::string& name) const {
    const std::optional<Package> package =
        _services.Packages ? _services.Packages(eventId, type) : std::nullopt;
    if (!package) {
        return std::nullopt;
    }
    const auto bytes = _services.Assets.GetAssetBytes(*package, eventId, name);
    if (!bytes) {
        return std::nullopt;
    }
    return std::string(bytes->begin(), bytes->end());
}

void PostcardEventRegistrations::AddEventLocalizationBanner(std::uint32_t eventId,
                                                            const std::string& textsPath) {
    if (auto text = AssetText(eventId, EventPackageType::Banner, textsPath)) {
        _services.Texts.AddEventLocalizationBanner(eventId, FilesOf(textsPath, std::move(*text)));
    }
}

void PostcardEventRegistrations::AddEventLocalizationFull(
    std::uint32_t eventId, std::shared_ptr<PostcardLocalizationKeysSwapDictionary> swap) {
    // The asset's name is fixed, where the banner's texts come with a path. `swap` reaches the
    // localisation only together with a text that was read.
    if (auto text = AssetText(eventId, EventPackageType::Localization, LocalizationFilesAsset)) {
        _services.Texts.AddEventLocalizationFull(eventId, FilesOf(LocalizationFilesAsset, std::move(*text)),
                                                 std::move(swap));
    }
}

void PostcardEventRegistrations::RemoveEventLocalization(std::uint32_t eventId) {
    // One call stands for both the banner's texts and the full ones; they are not removed
    // separately.
    _services.Texts.RemoveEventLocalization(eventId);
}

void PostcardEventRegistrations::AddThemeProvider(std::uint32_t eventId, std::optional<std::uint32_t> part,
                                                  const std::string& themesPath) {
    // Tests whether a part was given, not its value, so part 0 counts as given. It picks the
    // package here and the kind of registration below: part 0 reads the banner's package and
    // registers for that part, no part reads the resources and registers for the event as a whole.
    const auto text =
        AssetText(eventId, part ? EventPackageType::Banner : EventPackageType::Resources, themesPath);
    if (!text) {
        return;
    }
    // A package's themes name no sprite file of the shipped assets.
    auto provider = Core::EventThemesJson::ReadSimple({}, *text, themesPath);
    if (part) {
        _services.Themes.AddThemesProvider(eventId, *part, std::move(provider));
    } else {
        _services.Themes.AddThemesProvider(eventId, std::move(provider));
    }
}

void PostcardEventRegistrations::RemoveThemeProviders(std::uint32_t eventId) {
    // Mirrors the two ways of adding: part 0 from the banner's package, then the provider without
    // a part.
    _services.Themes.RemoveThemesProvider(eventId, 0);
    _services.Themes.RemoveThemesProvider(eventId);
}

void PostcardEventRegistrations::AddSceneSettings(std::uint32_t eventId,
                                                  const std::string& sceneSettingsPath) {
    // The lookup may be unset, and calling an empty std::function throws, so unset is treated as
    // finding no templates.
    auto settings = _services.SceneSettings ? _services.SceneSettings(sceneSettingsPath) : nullptr;
    if (settings && _services.Ui) {
        _services.Ui->AddSceneSettingsEvent(Constants::EventTypeId, eventId, std::move(settings));
    }
}

void PostcardEventRegistrations::RemoveSceneSettings(std::uint32_t eventId) {
    if (_services.Ui) {
        _services.Ui->RemoveSceneSettingsEvent(Constants::EventTypeId, eventId);
    }
}

void PostcardEventRegistrations::AddSoundSettings(std::uint32_t eventId, const std::string& soundsPath) {
    if (const auto text = AssetText(eventId, EventPackageType::Resources, soundsPath)) {
        // The last argument names the set by its event: for event 8001 it is "postcard: event
        // 8001's sounds".
        Core::AddPackageSoundSet(_services.Sounds, eventId, *text, _services.SoundFiles,
                                 "postcard: event " + std::to_string(eventId) + "'s sounds");
    }
}

void PostcardEventRegistrations::RemoveSoundSettings(std::uint32_t eventId) {
    _services.Sounds.RemoveSettings(eventId);
}

} // namespace Corvane::Tallyrun::Events::Postcard
