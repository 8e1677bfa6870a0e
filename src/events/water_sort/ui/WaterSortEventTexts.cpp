#include "events/water_sort/ui/WaterSortEventTexts.h"

#include "core/log/Logging.h"
#include "events/framework/ui/texts/SubControllerLocalization.h"
#include "events/water_sort/WaterSortConstants.h"
#include "events/water_sort/event/WaterSortEvent.h"
#include "events/water_sort/module/WaterSortBannerTemplate.h"
#include "events/water_sort/module/WaterSortController.h"
#include "l10n/LocalizationFiles.h"
#include "l10n/TextAsset.h"

#include <nlohmann/json.hpp>

namespace Corvane::Tallyrun::Events::WaterSort {

namespace {

constexpr std::uint32_t EventType = WaterSortConstants::EventTypeId;
constexpr const char* BannerPart = "banner";
constexpr const char* FullTexts = "WaterSortLocalizationFiles_Full.asset";
constexpr int BannerPriority = 0;
constexpr int FullPriority = 1;

// The one language file of a flat {"key": "text"} object; none when the
// bytes are not such an object.
std::shared_ptr<Localization::LocalizationFiles> FilesOf(const std::vector<std::uint8_t>& bytes,
                                                         const std::string& name) {
    const auto texts = nlohmann::json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (!texts.is_object()) {
        return nullptr;
    }
    nlohmann::json list = nlohmann::json::array();
    for (const auto& [key, value] : texts.items()) {
        if (value.is_string()) {
            list.push_back({{"Key", key}, {"Value", value}});
        }
    }
    auto files = std::make_shared<Localization::LocalizationFiles>();
    files->Files.push_back(std::make_shared<Localization::LocalizationTextFile>(
        "en", Localization::TextAsset::FromText(name, nlohmann::json{{"LocalizationList", list}}.dump()), false,
        true));
    return files;
}

} // namespace

void WaterSortEventTexts::AddEventLocalizationBanner(std::uint32_t eventId, const std::string& textsPath) {
    Add(eventId, true, textsPath);
}

void WaterSortEventTexts::AddEventLocalizationFull(std::uint32_t eventId) { Add(eventId, false, FullTexts); }

void WaterSortEventTexts::RemoveEventLocalization(std::uint32_t eventId) {
    if (Core::SubControllerLocalization* texts = _controller ? _controller->Localization() : nullptr) {
        texts->TryRemoveLocalizationEvent(EventType, eventId);
    }
}

void WaterSortEventTexts::Add(std::uint32_t eventId, bool isBanner, const std::string& path) {
    Core::SubControllerLocalization* texts = _controller ? _controller->Localization() : nullptr;
    Core::ICommonEventBundles* bundles = _controller ? _controller->Bundles() : nullptr;
    const auto event = _controller ? _controller->EventsProcessor().GetEvent(eventId) : nullptr;
    const auto& packages = event ? event->MetaRecord()->PackagesData : nullptr;
    if (!texts || !bundles || !packages) {
        return;
    }
    // The package its validator checked: the one the event uses now.
    using Type = Core::Records::EventPackageType;
    const auto* package = PackageInUse(*packages, isBanner ? Type::Banner : Type::Localization);
    const auto bytes = package ? bundles->LoadBytes(*package, eventId, path) : std::nullopt;
    const auto files = bytes ? FilesOf(*bytes, path) : nullptr;
    if (!files) {
        Log::Write(Log::LogType::Warning,
                   "water sort: event " + std::to_string(eventId) + " has no readable texts in \"" + path + "\"");
        return;
    }
    texts->TryAddLocalizationEvent(texts->CreateAdditionalProvider(EventType, eventId, files, isBanner ? BannerPart : "",
                                                                   isBanner ? BannerPriority : FullPriority, true));
}

} // namespace Corvane::Tallyrun::Events::WaterSort
