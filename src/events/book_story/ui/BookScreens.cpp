#include "events/book_story/ui/BookScreens.h"

#include "events/book_story/BookStoryConstants.h"
#include "events/book_story/event/BookStoryEvent.h"
#include "events/book_story/module/EventsBookStoryController.h"
#include "events/framework/ui/SubControllerUi.h"
#include "events/framework/ui/texts/LocalizationUtils.h"
#include "events/framework/ui/texts/SubControllerLocalization.h"
#include "l10n/LocalizationFiles.h"
#include "l10n/TextAsset.h"

#include <string>

namespace Corvane::Tallyrun::Events::BookStory {
namespace {

using PackageType = Core::Records::EventPackageType;

std::string PartOf(PackageType source) { return source == PackageType::Banner ? "banner" : "resources"; }

} // namespace

BookScreens::BookScreens(Options options)
    : _ui(std::move(options.Windows)), _banner(std::move(options.IsTablet)) {}

void BookScreens::Bind(EventsBookStoryController& controller) {
    _controller = &controller;
    _ui.Bind(controller);
    _banner.Bind(controller);
}

BookStoryEvent* BookScreens::Event(std::uint32_t eventId) const {
    return _controller ? _controller->Processor().GetEvent(eventId) : nullptr;
}

std::string BookScreens::Text(const BookStoryEvent& event, const std::string& key) const {
    return _ui.Text(event.EventId(), key);
}

void BookScreens::RequestShowPopup(BookStoryEvent&) {
    if (Core::SubControllerUi* ui = _controller ? _controller->Framework().Ui : nullptr) {
        ui->RequestShowPopup();
    }
}

void BookScreens::RegisterSettings(std::uint32_t eventId, BookSettingsKind kind, PackageType source,
                                   const nlohmann::json& settings) {
    Core::SubControllerLocalization* texts = Texts();
    if (kind != BookSettingsKind::Localization || !texts) {
        return;
    }
    const std::string part = PartOf(source);
    // A set registered again replaces the one before (a new run of the module, an updated package).
    texts->TryRemoveLocalizationEvent(Constants::EventTypeId, eventId, part);
    if (const auto files = Core::LocalizationUtils::FlatTextFiles(settings, "book_" + part)) {
        texts->TryAddLocalizationEvent(texts->CreateAdditionalProvider(Constants::EventTypeId, eventId, files, part,
                                                                       source == PackageType::Banner ? 0 : 1, true));
    }
}

void BookScreens::UnregisterSettings(std::uint32_t eventId, BookSettingsKind kind, PackageType source) {
    if (Core::SubControllerLocalization* texts = Texts(); texts && kind == BookSettingsKind::Localization) {
        texts->TryRemoveLocalizationEvent(Constants::EventTypeId, eventId, PartOf(source));
    }
}

} // namespace Corvane::Tallyrun::Events::BookStory
