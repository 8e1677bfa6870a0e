#include "events/water_sort/ui/WaterSortEventTexts.h"

#include "core/log/Logging.h"
#include "events/framework/common/CommonEventPackageSounds.h"
#include "events/framework/ui/texts/LocalizationUtils.h"
#include "events/framework/ui/texts/SubControllerLocalization.h"
#include "events/water_sort/module/WaterSortConstants.h"
#include "events/water_sort/event/WaterSortEvent.h"
#include "events/water_sort/module/WaterSortBannerTemplate.h"
#include "events/water_sort/module/WaterSortController.h"
#include "l10n/LocalizationFiles.h"
#include "l10n/TextAsset.h"

namespace Corvane::Tallyrun::Events::WaterSort {

namespace {

constexpr const char* BannerPart = "banner";
constexpr const char* FullTexts = "WaterSortLocalizationFiles_Full.asset";
constexpr int BannerPriority = 0;
constexpr int FullPriority = 1;

} // namespace

void WaterSortEventTexts::AddEventLocalizationBanner(std::uint32_t eventId, const std::string& textsPath) {
    Add(eventId, true, textsPath);
}

void WaterSortEventTexts::AddEventLocalizationFull(std::uint32_t eventId) {
    Add(eventId, false, FullTexts);
}

void WaterSortEventTexts::RemoveEventLocalization(std::uint32_t eventId) {
    if (Core::SubControllerLocalization* texts = _controller ? _controller->Localization() : nullptr) {
        texts->TryRemoveLocalizationEvent(WaterSortConstants::EventTypeId, eventId);
    }
}

std::optional<std::vector<std::uint8_t>> WaterSortEventTexts::Bytes(std::uint32_t eventId,
                                                                    Core::Records::EventPackageType type,
                                                                    const std::string& path) const {
    Core::ICommonEventBundles* bundles = _controller ? _controller->Bundles() : nullptr;
    const auto event = _controller ? _controller->EventsProcessor().GetEvent(eventId) : nullptr;
    const auto& packages = event ? event->MetaRecord()->PackagesData : nullptr;
    if (!bundles || !packages) {
        return std::nullopt;
    }
    // The package its validator checked: the one the event uses now.
    const auto* package = PackageInUse(*packages, type);
    return package ? bundles->LoadBytes(*package, eventId, path) : std::nullopt;
}

void WaterSortEventTexts::Add(std::uint32_t eventId, bool isBanner, const std::string& path) {
    Core::SubControllerLocalization* texts = _controller ? _controller->Localization() : nullptr;
    if (!texts) {
        return;
    }
    using Type = Core::Records::EventPackageType;
    const auto bytes = Bytes(eventId, isBanner ? Type::Banner : Type::Localization, path);
    const auto files = bytes ? Core::LocalizationUtils::ReadFlatTextFiles(*bytes, path) : nullptr;
    if (!files) {
        Log::Write(Log::LogType::Warning, "water sort: event " + std::to_string(eventId) +
                                              " has no readable texts in \"" + path + "\"");
        return;
    }
    texts->TryAddLocalizationEvent(texts->CreateAdditionalProvider(
        WaterSortConstants::EventTypeId, eventId, files, isBanner ? BannerPart : "",
        isBanner ? BannerPriority : FullPriority, true));
}

void WaterSortEventTexts::AddSoundSettings(std::uint32_t eventId, const std::string& soundsPath) {
    const auto bytes = Bytes(eventId, Core::Records::EventPackageType::Resources, soundsPath);
    if (!bytes) {
        return;
    }
    const std::string_view text(reinterpret_cast<const char*>(bytes->data()), bytes->size());
    Core::AddPackageSoundSet(_controller->Sounds(), eventId, text, _assets,
                             "water sort: event " + std::to_string(eventId) + "'s sounds");
}

void WaterSortEventTexts::RemoveSoundSettings(std::uint32_t eventId) {
    if (_controller) {
        _controller->Sounds().RemoveSettings(eventId);
    }
}

} // namespace Corvane::Tallyrun::Events::WaterSort
