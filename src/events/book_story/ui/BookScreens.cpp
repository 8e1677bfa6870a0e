/*
 * Joins the book module to its banner and UI sub-controllers and puts a package's texts and themes
 * into the framework. Bind gives one controller to both sub-controllers; lookups made before it
 * return null or an empty handle. Registering and unregistering name a set by event id and
 * package, so both sides must derive the same part name or number.
 */
#include "events/book_story/ui/BookScreens.h"

#include "events/book_story/event/BookStoryEvent.h"
#include "events/book_story/module/BookStoryConstants.h"
#include "events/book_story/module/EventsBookStoryController.h"
#include "events/framework/ui/SubControllerUi.h"
#include "events/framework/ui/texts/LocalizationUtils.h"
#include "events/framework/ui/texts/SubControllerLocalization.h"
#include "events/framework/ui/themes/CommonEventThemesProviderScriptable.h"
#include "events/framework/ui/themes/SubControllerThemes.h"
#include "l10n/LocalizationFiles.h"
#include "l10n/TextAsset.h"

#include <nlohmann/json.hpp>
#include <string>

namespace Corvane::Tallyrun::Events::BookStory {
namespace {

using PackageType = Core::Records::EventPackageType;

// Names the text set of a package. RegisterSettings and UnregisterSettings both use it, so a
// changed name must change for both; a type other than Banner counts as "resources".
std::string PartOf(PackageType source) {
    return source == PackageType::Banner ? "banner" : "resources";
}

} // namespace

BookScreens::BookScreens(Options options)
    : _ui(std::move(options.Windows)), _banner(std::move(options.IsTablet)) {}

// The controller is kept as a plain pointer and is not owned.
void BookScreens::Bind(EventsBookStoryController& controller) {
    _controller = &controller;
    _ui.Bind(controller);
    _banner.Bind(controller);
}

std::weak_ptr<Core::SubControllerAwards> BookScreens::AwardsHandle() const {
    const EventsBookStoryController* controller = _ui.Controller();
    return controller ? controller->Framework().AwardsHandle : std::weak_ptr<Core::SubControllerAwards>();
}

BookStoryEvent* BookScreens::Event(std::uint32_t eventId) const {
    return _controller ? _controller->Processor().GetEvent(eventId) : nullptr;
}

std::string BookScreens::Text(const BookStoryEvent& event, const std::string& key) const {
    return _ui.Text(event.EventId(), key);
}

// The event is not used: the request goes to the framework's UI as a whole, and before Bind it is
// dropped.
void BookScreens::RequestShowPopup(BookStoryEvent&) {
    if (Core::SubControllerUi* ui = _controller ? _controller->Framework().Ui : nullptr) {
        ui->RequestShowPopup();
    }
}

Core::SubControllerThemes* BookScreens::Themes() const {
    return _controller ? _controller->Framework().Themes : nullptr;
}

void BookScreens::RegisterSettings(std::uint32_t eventId, BookSettingsKind kind, PackageType source,
                                   const nlohmann::json& settings) {
    const std::string part = PartOf(source);
    if (kind == BookSettingsKind::Themes) {
        if (Core::SubControllerThemes* themes = Themes()) {
            // Each package's looks are a part of the event's, so the banner and
            // the screens find a colour in either; a package's themes name no
            // file of the shipped assets.
            themes->AddThemesProvider(
                Constants::EventTypeId, eventId, static_cast<std::uint32_t>(source),
                Core::EventThemesJson::ReadSimple({}, settings.dump(),
                                                  "book " + std::to_string(eventId) + " " + part));
        }
        // Theme sets end here even when there is no themes controller, so they never reach the
        // text code below.
        return;
    }
    Core::SubControllerLocalization* texts = Texts();
    if (kind != BookSettingsKind::Localization || !texts) {
        return;
    }
    // A set registered again replaces the one before (a new run of the module, an updated package).
    texts->TryRemoveLocalizationEvent(Constants::EventTypeId, eventId, part);
    // The old set is already gone at this point, so settings that yield no files leave the event
    // without texts for this part.
    if (const auto files = Core::LocalizationUtils::FlatTextFiles(settings, "book_" + part)) {
        // The set carries 0 for the Banner package and 1 for Resources, which keeps the two apart
        // in the order of lookup.
        texts->TryAddLocalizationEvent(texts->CreateAdditionalProvider(
            Constants::EventTypeId, eventId, files, part, source == PackageType::Banner ? 0 : 1, true));
    }
}

// Undoes RegisterSettings with the same keys: themes by the package type's number, texts by the
// part name. Other kinds are ignored, as they are there.
void BookScreens::UnregisterSettings(std::uint32_t eventId, BookSettingsKind kind, PackageType source) {
    if (kind == BookSettingsKind::Themes) {
        if (Core::SubControllerThemes* themes = Themes()) {
            themes->RemoveThemesProvider(Constants::EventTypeId, eventId, static_cast<std::uint32_t>(source));
        }
        return;
    }
    if (Core::SubControllerLocalization* texts = Texts(); texts && kind == BookSettingsKind::Localization) {
        texts->TryRemoveLocalizationEvent(Constants::EventTypeId, eventId, PartOf(source));
    }
}

} // namespace Corvane::Tallyrun::Events::BookStory
