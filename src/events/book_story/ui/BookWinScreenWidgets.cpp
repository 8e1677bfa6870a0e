/*
 * Builds the books' cards for the win screen and reacts when they are shown or tapped.
 * GetWidgetsList walks the controller's events, matches each showable book's strategy mode to a
 * stored setup, and has either the progress or the promo builder make the card. Both builders find
 * a card and a body prototype, fill the body's content data and hand over to Pair, which adds the
 * timer, the button and the show report. The callbacks carry card data rather than an event, so
 * the book is looked up again by id when they run. SetupWidgetLogic has to have stored the setups
 * first: with none stored, the first showable book ends the list with nullopt.
 */
#include "events/book_story/ui/BookWinScreenWidgets.h"

#include "engine/ColorUtility.h"
#include "engine/GameObject.h"
#include "events/book_story/analytics/EventsBookStoryAnalytics.h"
#include "events/book_story/event/BookStoryEvent.h"
#include "events/book_story/module/BookStoryConstants.h"
#include "events/book_story/module/EventsBookStoryController.h"
#include "events/book_story/packages/EventsBookStoryData.h"
#include "events/book_story/ui/BookPopupContents.h"
#include "events/book_story/ui/BookScreens.h"
#include "events/book_story/ui/BookWinScreenCard.h"
#include "events/framework/records/DateTimeExt.h"
#include "events/framework/ui/SubControllerUi.h"
#include "events/framework/ui/WinScreenWindows.h"
#include "events/framework/ui/texts/SubControllerLocalization.h"
#include "events/framework/ui/widgets/EventKitCards.h"
#include "events/framework/ui/widgets/EventKitPrototype.h"
#include "l10n/LocalizationControllerBase.h"
#include "ui/windows/widgets/AbstractWidgetController.h"
#include "ui/windows/widgets/VanePromoWidgetContent.h"
#include "ui/windows/widgets/VaneWidgetData.h"
#include "ui/windows/widgets/WidgetSelectionHelper.h"

namespace Corvane::Tallyrun::Events::BookStory {

namespace {

using namespace VaneUI::Widgets;
using PackageType = Core::Records::EventPackageType;

using Core::EventKit::PrototypeOf;

// The template a Resources object names; empty when none.
std::string NamedTemplate(PackagesController& packages, const std::string& path) {
    // A path that names no template becomes an empty string here, so callers can pass the result
    // straight to PrototypeOf and test just the prototype for null.
    return BookPopupContents::NamedTemplate(packages, path).value_or("");
}

// Height handed to the promo body's content data; the progress card takes no height from here.
constexpr float PromoHeight = 66;

// The position reported with show and click events; a card without analytics data reports 0, the
// same as a card whose position is 0.
std::int32_t PositionOf(const VaneAbstractWidgetControllerData& data) {
    return data.AnalyticsData ? data.AnalyticsData->WidgetPosition : 0;
}

} // namespace

// Each setup carries the mode as an integer in SetupMode, which is the key GetWidgetsList searches
// by. The promo list is set to an empty vector rather than left untouched, so the setup states
// outright that no game type asks for a promo card.
Core::WidgetSetupList BookWinScreenWidgets::GameSetups(const std::vector<std::int32_t>& gameModes) {
    Core::WidgetSetupList setups;
    for (const EventLevelMode mode : {EventLevelMode::Self, EventLevelMode::Any}) {
        VaneWidgetSetup setup;
        setup.SetupMode = static_cast<std::int32_t>(mode);
        setup.GameModeForProgressWidget = gameModes;
        setup.GameModeForPromoWidget = std::vector<std::int32_t>{};
        setup.ProviderMode = VaneUI::Widgets::WidgetProviderMode::CheckEventProgress;
        setups.push_back(std::move(setup));
    }
    return setups;
}

// The two empty answers differ: nullopt means there are no books or a setup is missing, while an
// empty list means there are books but none of them yielded a card.
std::optional<Core::WidgetDataPairs> BookWinScreenWidgets::GetWidgetsList(std::int32_t gameMode) {
    EventsBookStoryController* controller = _screens.Ui().Controller();
    if (!controller || controller->Processor().Events().empty()) {
        return std::nullopt;
    }
    Core::WidgetDataPairs cards;
    for (const auto& ev : controller->Processor().Events()) {
        if (!ev || !ev->CanShowWidget()) {
            continue;
        }
        BaseLevelsStrategy* strategy = ev->Progress().LevelsStrategy();
        // A book without a strategy searches for mode -1, so unless a setup carries that value it
        // ends the whole list too.
        const auto mode = strategy ? static_cast<std::int32_t>(strategy->Mode()) : -1;
        const auto setup = std::ranges::find(_setups, mode, &VaneWidgetSetup::SetupMode);
        if (setup == _setups.end()) {
            // One book the rules do not cover drops them all.
            return std::nullopt;
        }
        PackagesController& packages = ev->Packages();
        // Texts and themes are registered before a card is built because the builders read the
        // book's texts. The themes are not tried when the texts fail, and a failure skips just
        // this book, unlike a missing setup.
        if (!packages.TryAddLocalizationSettings(PackageType::Resources) ||
            !packages.TryAddThemesSettings(PackageType::Resources)) {
            continue;
        }
        // Progress counts from anything above zero percent: a book at 0 passes false to the card
        // choice, one at 1 passes true.
        const bool hasProgress = ev->Progress().ProgressPercent() > 0;
        // The setup, the game type just played and the progress flag decide the card type; the
        // builders go in as callables. A null pair, for instance from a builder that lacks a
        // template, adds nothing and the loop goes on to the next book.
        if (auto pair = Core::EventKit::ChosenCard(
                WidgetSelectionHelper::GetWidgetType(&*setup, gameMode, hasProgress),
                [&] { return GetProgressWidgetDataPair(*ev); },
                [&] { return GetPromoWidgetDataPair(*ev); })) {
            cards.push_back(std::move(pair));
        }
    }
    return cards;
}

// Card and body are resolved separately, so a package may name one of them and still get the
// default for the other. The data is put together once both are found.
std::shared_ptr<VaneWidgetDataPair> BookWinScreenWidgets::GetProgressWidgetDataPair(BookStoryEvent& ev) {
    const auto data = ev.Packages().GetResourcesData();
    Core::SubControllerUi* framework = _screens.Ui().FrameworkUi();
    if (!data || !framework) {
        return nullptr;
    }
    // The Resources package may name its own card and body; the sample's
    // names are the standard card's and the book's body.
    auto* card =
        PrototypeOf<AbstractWidgetController>(NamedTemplate(ev.Packages(), data->WinScreenWidgetBasePath));
    if (!card) {
        const auto standard = framework->GetBaseWidgetTemplate();
        card = standard ? PrototypeOf<AbstractWidgetController>(standard->Name) : nullptr;
    }
    auto* body =
        PrototypeOf<BookWinScreenCard>(NamedTemplate(ev.Packages(), data->WinScreenWidgetContentPath));
    if (!body) {
        body = PrototypeOf<BookWinScreenCard>(BookWinScreenCard::TemplateName);
    }
    if (!card || !body) {
        return nullptr;
    }
    const std::uint32_t eventId = ev.EventId();
    // The event id is the last part of the widget id, which is how a later show or click finds its
    // book again.
    auto id = std::make_shared<const VaneWidgetId>(framework->GetSystemId(), Constants::EventTypeId, eventId);
    EventsBookStoryController* controller = _screens.Ui().Controller();
    // The content gets a lookup instead of an event pointer, since the card may outlive the book.
    // The lambda checks the controller's lifetime token before touching the raw pointer, then asks
    // for the event by id; a null controller leaves the token empty and the lookup answers null.
    auto content = std::make_shared<BookWinScreenCardData>(
        id,
        [controller, eventId, alive = controller ? controller->Lifetime() : std::weak_ptr<const void>{}] {
            return controller && !alive.expired() ? controller->Processor().GetEvent(eventId) : nullptr;
        },
        _screens.Text(ev, "um_book_progress_mask"), _screens.Text(ev, "um_book_completed_text"));
    Core::SubControllerLocalization* texts = _screens.Texts();
    content->RightToLeft = texts && texts->IsArabic();
    return Pair(ev, WidgetType::progress, card, body, std::move(content));
}

std::shared_ptr<VaneWidgetDataPair> BookWinScreenWidgets::GetPromoWidgetDataPair(BookStoryEvent& ev) {
    Core::SubControllerUi* framework = _screens.Ui().FrameworkUi();
    const auto data = ev.Packages().GetResourcesData();
    if (!framework || !data) {
        return nullptr;
    }
    const auto named = [](const std::shared_ptr<const Engine::ViewTemplate>& view) {
        return view ? view->Name : std::string();
    };
    auto* card = PrototypeOf<AbstractWidgetController>(named(framework->GetBaseWidgetTemplate()));
    auto* body = PrototypeOf<VanePromoWidgetContent>(named(framework->GetPromoWidgetContentTemplate()));
    // The look is fetched from the Resources package when both prototypes exist; if either is
    // missing it stays null and the one check below covers all three.
    const auto look = card && body ? ev.Packages()
                                         .GetObject<EventsBookStoryPromoWidget>(
                                             PackageType::Resources, data->WinScreenPromoWidgetScriptablePath)
                                         .Object
                                   : nullptr;
    if (!look) {
        return nullptr;
    }
    const std::uint32_t eventId = ev.EventId();
    auto id = std::make_shared<const VaneWidgetId>(framework->GetSystemId(), Constants::EventTypeId, eventId);
    // The picture mirrors in right-to-left languages.
    auto content = std::make_shared<VanePromoWidgetContentData>(id, PromoHeight, false);
    content->Title = _screens.Text(ev, "um_book_title");
    content->Text = _screens.Text(ev, "um_book_promo_widget_text");
    content->Sprite = SubControllerUi::ResourcesPicture(ev.Packages(), look->Sprite);
    content->Background = SubControllerUi::ResourcesPicture(ev.Packages(), look->Background);
    // A colour string that does not parse keeps the colour the content data was constructed with;
    // title and text fall back independently.
    content->TitleColor =
        Engine::ColorUtility::TryParseHtmlString(look->TitleColor).value_or(content->TitleColor);
    content->TextColor =
        Engine::ColorUtility::TryParseHtmlString(look->TextColor).value_or(content->TextColor);
    Core::SubControllerLocalization* texts = _screens.Texts();
    if (Localization::LocalizationControllerBase* app = texts ? texts->App() : nullptr) {
        // The content shares ownership of the app's localization, which therefore has to be owned
        // by a shared_ptr already.
        content->Localization = app->shared_from_this();
    }
    return Pair(ev, WidgetType::promo, card, body, std::move(content));
}

// Common last step of both builders. The type is captured in the click and show callbacks, so
// analytics can tell a progress card from a promo card. Both callbacks hold a plain `this`, so
// this object has to outlive the cards it hands out.
std::shared_ptr<VaneWidgetDataPair>
BookWinScreenWidgets::Pair(BookStoryEvent& ev, WidgetType type, AbstractWidgetController* card,
                           VaneAbstractWidgetContent* body,
                           std::shared_ptr<VaneAbstractWidgetContentData> content) {
    Core::SubControllerLocalization* texts = _screens.Texts();
    // The countdown runs to the event's finish time, stored as a Unix timestamp and converted
    // here; the localization passed along may be null.
    auto timer =
        Core::EventKit::CardTimer(Core::Records::DateTimeExt::FromUnixTimestamp(ev.Progress().FinishTime()),
                                  texts ? texts->App() : nullptr);
    auto button = std::make_shared<VaneWidgetButtonData>(
        _screens.Text(ev, "um_book_to_event"),
        [this, type](const VaneAbstractWidgetControllerData& clicked) { OnClickWidget(clicked, type); });
    return Core::EventKit::CardPair(
        card, Core::EventKit::CardData(body, std::move(content), std::move(timer), std::move(button),
                                       [this, type](const VaneAbstractWidgetControllerData& shown) {
                                           OnWidgetShow(shown, type);
                                       }));
}

// Resolved at each call, so a card whose book has gone, or one without an id, yields null and its
// show or click is ignored.
BookStoryEvent* BookWinScreenWidgets::Find(const VaneAbstractWidgetControllerData& data) const {
    return data.Id ? _screens.Event(data.Id->ItemId()) : nullptr;
}

void BookWinScreenWidgets::OnWidgetShow(const VaneAbstractWidgetControllerData& data, WidgetType type) {
    if (BookStoryEvent* ev = Find(data)) {
        EventsBookStoryAnalytics::WidgetShow(*ev, type, PositionOf(data));
    }
}

// The click is reported and passed to onboarding before a screen is opened, so both are recorded
// even if opening fails.
void BookWinScreenWidgets::OnClickWidget(const VaneAbstractWidgetControllerData& data, WidgetType type) {
    BookStoryEvent* ev = Find(data);
    if (!ev) {
        return;
    }
    EventsBookStoryAnalytics::WidgetAction(*ev, type, Core::Analytics::WidgetActionType::open,
                                           PositionOf(data));
    ev->Onboarding().WidgetClick();
    _screens.PlayClickSound();
    // The book's screen stands over the result screen, and its back returns
    // there.
    const auto open = [&] { return _screens.OpenEventScreenInternal(ev->EventId(), Placement, false, true); };
    Core::SubControllerUi* framework = _screens.Ui().FrameworkUi();
    // With the framework UI the opening goes through the win screen helper, without it the book
    // screen is opened directly. If the chosen way reports failure, the start screen is opened
    // instead, so the tap still leads somewhere.
    if (!(framework ? Core::OpenFromWinScreen(*framework, open) : open())) {
        _screens.OpenStartScreen();
    }
}

} // namespace Corvane::Tallyrun::Events::BookStory
