#include "events/snakes_and_ladders/ui/SnakesAndLaddersEventTexts.h"

#include "core/log/Logging.h"
#include "events/framework/ui/texts/LocalizationUtils.h"
#include "events/framework/ui/texts/SubControllerLocalization.h"
#include "events/snakes_and_ladders/SnakesAndLaddersConstants.h"
#include "events/snakes_and_ladders/event/SnakesAndLaddersEvent.h"
#include "events/snakes_and_ladders/module/SnakesAndLaddersController.h"
#include "l10n/LocalizationFiles.h"
#include "l10n/TextAsset.h"

#include <nlohmann/json.hpp>

namespace Corvane::Tallyrun::Events::SnakesAndLadders {

namespace {

constexpr std::uint32_t EventType = Constants::Common::EventTypeId;
constexpr const char* BannerPart = "banner";
constexpr int BannerPriority = 0;
constexpr int FullPriority = 1;

} // namespace

void SnakesAndLaddersEventTexts::AddEventLocalizationBanner(std::uint32_t eventId, const std::string& textsPath) {
    Add(eventId, true, textsPath);
}

void SnakesAndLaddersEventTexts::AddEventLocalizationFull(std::uint32_t eventId) {
    Add(eventId, false, std::string(Constants::BundlePath::LocalizationData));
}

void SnakesAndLaddersEventTexts::RemoveEventLocalization(std::uint32_t eventId) {
    if (Core::SubControllerLocalization* texts = _controller ? _controller->Localization() : nullptr) {
        texts->TryRemoveLocalizationEvent(EventType, eventId);
    }
}

void SnakesAndLaddersEventTexts::Add(std::uint32_t eventId, bool isBanner, const std::string& path) {
    Core::SubControllerLocalization* texts = _controller ? _controller->Localization() : nullptr;
    SnakesAndLaddersBundleSource* bundles = _controller ? _controller->Bundles() : nullptr;
    const auto event = _controller ? std::dynamic_pointer_cast<SnakesAndLaddersEvent>(_controller->Processor().GetEvent(eventId))
                                   : nullptr;
    if (!texts || !bundles || !event) {
        return;
    }
    // The package its validator checked: the event's current one.
    SnakesAndLaddersEventPackagesController& packages = event->PackagesController();
    const Core::Records::MasterConfigEventPackage& package =
        isBanner ? packages.ValidatorBanner().Package() : packages.ValidatorLocalization().Package();
    const auto bytes = bundles->LoadBytes(package, eventId, path);
    const auto files = bytes ? Core::LocalizationUtils::ReadFlatTextFiles(*bytes, path) : nullptr;
    if (!files) {
        Log::Write(Log::LogType::Warning, "snakes and ladders: event " + std::to_string(eventId) + " has no readable texts in \"" +
                                              path + "\"");
        return;
    }
    texts->TryAddLocalizationEvent(texts->CreateAdditionalProvider(EventType, eventId, files, isBanner ? BannerPart : "",
                                                                   isBanner ? BannerPriority : FullPriority, true));
}

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders
