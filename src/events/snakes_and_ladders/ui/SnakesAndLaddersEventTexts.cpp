#include "events/snakes_and_ladders/ui/SnakesAndLaddersEventTexts.h"

#include "core/log/Logging.h"
#include "events/framework/common/CommonEventPackageSounds.h"
#include "events/framework/ui/texts/LocalizationUtils.h"
#include "events/framework/ui/texts/SubControllerLocalization.h"
#include "events/framework/ui/themes/CommonEventThemesProviderScriptable.h"
#include "events/snakes_and_ladders/module/SnakesAndLaddersConstants.h"
#include "events/snakes_and_ladders/event/SnakesAndLaddersEvent.h"
#include "events/snakes_and_ladders/module/SnakesAndLaddersController.h"
#include "l10n/LocalizationFiles.h"
#include "l10n/TextAsset.h"

namespace Corvane::Tallyrun::Events::SnakesAndLadders {

namespace {

constexpr const char* BannerPart = "banner";
constexpr int BannerPriority = 0;
constexpr int FullPriority = 1;

} // namespace

void SnakesAndLaddersEventTexts::AddEventLocalizationBanner(std::uint32_t eventId,
                                                            const std::string& textsPath) {
    Add(eventId, true, textsPath);
}

void SnakesAndLaddersEventTexts::AddEventLocalizationFull(std::uint32_t eventId) {
    Add(eventId, false, std::string(Constants::BundlePath::LocalizationData));
}

void SnakesAndLaddersEventTexts::RemoveEventLocalization(std::uint32_t eventId) {
    if (Core::SubControllerLocalization* texts = _controller ? _controller->Localization() : nullptr) {
        texts->TryRemoveLocalizationEvent(Constants::Common::EventTypeId, eventId);
    }
}

std::optional<std::vector<std::uint8_t>>
SnakesAndLaddersEventTexts::Bytes(std::uint32_t eventId, Bundle bundle, const std::string& path) const {
    SnakesAndLaddersBundleSource* bundles = _controller ? _controller->Bundles() : nullptr;
    const auto event =
        _controller
            ? std::dynamic_pointer_cast<SnakesAndLaddersEvent>(_controller->Processor().GetEvent(eventId))
            : nullptr;
    if (!bundles || !event) {
        return std::nullopt;
    }
    // The package its validator checked: the event's current one.
    SnakesAndLaddersEventPackagesController& packages = event->PackagesController();
    const Core::Records::MasterConfigEventPackage& package =
        bundle == Bundle::Banner         ? packages.ValidatorBanner().Package()
        : bundle == Bundle::Localization ? packages.ValidatorLocalization().Package()
                                         : packages.ValidatorResources().Package();
    return bundles->LoadBytes(package, eventId, path);
}

void SnakesAndLaddersEventTexts::Add(std::uint32_t eventId, bool isBanner, const std::string& path) {
    Core::SubControllerLocalization* texts = _controller ? _controller->Localization() : nullptr;
    if (!texts) {
        return;
    }
    const auto bytes = Bytes(eventId, isBanner ? Bundle::Banner : Bundle::Localization, path);
    const auto files = bytes ? Core::LocalizationUtils::ReadFlatTextFiles(*bytes, path) : nullptr;
    if (!files) {
        Log::Write(Log::LogType::Warning, "snakes and ladders: event " + std::to_string(eventId) +
                                              " has no readable texts in \"" + path + "\"");
        return;
    }
    texts->TryAddLocalizationEvent(texts->CreateAdditionalProvider(
        Constants::Common::EventTypeId, eventId, files, isBanner ? BannerPart : "",
        isBanner ? BannerPriority : FullPriority, true));
}

void SnakesAndLaddersEventTexts::AddThemeProvider(std::uint32_t eventId, std::optional<std::uint32_t> part,
                                                  const std::string& themesPath) {
    if (!_controller) {
        return;
    }
    const auto bytes = Bytes(eventId, part ? Bundle::Banner : Bundle::Resources, themesPath);
    if (!bytes) {
        return;
    }
    // A package's themes name no sprite file of the shipped assets.
    const std::string_view text(reinterpret_cast<const char*>(bytes->data()), bytes->size());
    auto provider = Core::EventThemesJson::ReadSimple({}, text, themesPath);
    Core::CommonEventThemesController& themes = _controller->Themes();
    if (part) {
        themes.AddThemesProvider(eventId, *part, std::move(provider));
    } else {
        themes.AddThemesProvider(eventId, std::move(provider));
    }
}

void SnakesAndLaddersEventTexts::RemoveThemeProviders(std::uint32_t eventId) {
    if (_controller) {
        _controller->Themes().RemoveThemesProvider(eventId, 0);
        _controller->Themes().RemoveThemesProvider(eventId);
    }
}

void SnakesAndLaddersEventTexts::AddSoundSettings(std::uint32_t eventId, const std::string& soundsPath) {
    if (!_controller) {
        return;
    }
    const auto bytes = Bytes(eventId, Bundle::Resources, soundsPath);
    if (!bytes) {
        return;
    }
    const std::string_view text(reinterpret_cast<const char*>(bytes->data()), bytes->size());
    Core::AddPackageSoundSet(_controller->Sounds(), eventId, text, _assets,
                             "snakes and ladders: event " + std::to_string(eventId) + "'s sounds");
}

void SnakesAndLaddersEventTexts::RemoveSoundSettings(std::uint32_t eventId) {
    if (_controller) {
        _controller->Sounds().RemoveSettings(eventId);
    }
}

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders
