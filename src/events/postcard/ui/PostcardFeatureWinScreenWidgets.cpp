/*
 * Offers promo cards for running and finished postcard events to the win screen. GetWidgetsList
 * picks the events and GetPromoWidgetDataPair builds a card for each. The cards carry callbacks
 * into this object, so it has to outlive them. They identify the event by id only, and Find looks
 * it up again when a card is shown or pressed, so an event gone by then is passed over.
 */
#include "events/postcard/ui/PostcardFeatureWinScreenWidgets.h"

#include "engine/GameObject.h"
#include "events/framework/records/DateTimeExt.h"
#include "events/framework/ui/SubControllerUi.h"
#include "events/framework/ui/texts/SubControllerLocalization.h"
#include "events/framework/ui/widgets/EventKitCards.h"
#include "events/framework/ui/widgets/EventKitPrototype.h"
#include "events/postcard/analytics/PostcardAnalytics.h"
#include "events/postcard/module/PostcardConstants.h"
#include "events/postcard/module/PostcardController.h"
#include "events/postcard/services/SubControllerLocalization.h"
#include "events/postcard/ui/SubControllerUi.h"
#include "l10n/LocalizationControllerBase.h"
#include "ui/windows/widgets/AbstractWidgetController.h"
#include "ui/windows/widgets/VanePromoWidgetContent.h"
#include "ui/windows/widgets/VaneWidgetData.h"
#include "ui/windows/widgets/WidgetSelectionHelper.h"

#include <algorithm>

namespace Corvane::Tallyrun::Events::Postcard {

namespace {

using namespace VaneUI::Widgets;

using Core::EventKit::PrototypeOf;

std::int32_t PositionOf(const VaneAbstractWidgetControllerData& data) {
    return data.AnalyticsData ? data.AnalyticsData->WidgetPosition : 0;
}

} // namespace

std::optional<Core::WidgetDataPairs> PostcardFeatureWinScreenWidgets::GetWidgetsList(std::int32_t gameMode) {
    PostcardController* controller = _ui->Controller();
    // No module or no events gives nullopt, while events that all fail the tests below give an
    // empty list, so the caller can tell the two apart.
    if (!controller || controller->Processor().Events().empty()) {
        return std::nullopt;
    }
    Core::WidgetDataPairs cards;
    for (const auto& ev : controller->Processor().Events()) {
        if (!ev || ev->IsTerminated() || !ev->IsCanShowFullUi() ||
            (ev->GeneralState() != PostcardGeneralState::Active &&
             ev->GeneralState() != PostcardGeneralState::Finished)) {
            continue;
        }
        // The mode selects which of `_setups` applies. A universal event looks for a setup whose
        // SetupMode is 2, any other event for 0; if only a setup with 0 exists, a universal event
        // gets no card.
        const std::int32_t levelMode = ev->ProgressRules().IsEventUniversal() ? 2 : 0;
        const auto setup = std::ranges::find(_setups, levelMode, &VaneWidgetSetup::SetupMode);
        // A global level index of 0 counts as no progress yet.
        const bool hasProgress = ev->ProgressRules().CurrentLevelIndexGlobal() != 0;
        // The end test has to stay first, as the second half dereferences `setup`. Of the widget
        // types the setup can yield, only Promo leads to a card here.
        if (setup == _setups.end() || WidgetSelectionHelper::GetWidgetType(&*setup, gameMode, hasProgress) !=
                                          WidgetSelectionHelper::WidgetType::Promo) {
            continue;
        }
        // A card that could not be built is left out, so the list holds no null pairs.
        if (auto pair = GetPromoWidgetDataPair(*ev)) {
            cards.push_back(std::move(pair));
        }
    }
    return cards;
}

std::shared_ptr<VaneWidgetDataPair>
PostcardFeatureWinScreenWidgets::GetPromoWidgetDataPair(PostcardEvent& ev) {
    PostcardController* controller = _ui->Controller();
    Core::SubControllerUi* framework = controller ? controller->CoreUi() : nullptr;
    auto* card =
        framework ? PrototypeOf<AbstractWidgetController>(framework->GetBaseWidgetTemplate()) : nullptr;
    auto* body = framework
                     ? PrototypeOf<VaneAbstractWidgetContent>(framework->GetPromoWidgetContentTemplate())
                     : nullptr;
    // Both are null when the controller or the framework's UI is missing, so past this check
    // `controller` and `framework` can be used without further tests.
    if (!card || !body) {
        return nullptr;
    }
    const std::uint32_t eventId = ev.EventId();
    const SubControllerLocalization* texts = controller->Fronts().Texts;
    // A missing translation, or no localisation at all, becomes an empty string and does not stop
    // the card from being built.
    const auto text = [texts, eventId](const char* key) {
        return texts ? texts->GetTranslationWithSwap(key, eventId).value_or("") : std::string();
    };
    // The event id goes in as the item's id, which Find reads back to get from a card to its
    // event.
    auto id = std::make_shared<const VaneWidgetId>(framework->GetSystemId(), Constants::EventTypeId, eventId);
    auto content = std::make_shared<VanePromoWidgetContentData>(id, ContentHeight, false);
    content->Title = text("um_postcard_title");
    content->Text = text("um_postcard_promo_widget_text");
    Core::SubControllerLocalization* frameworkTexts = controller->FrameworkTexts();
    auto timer = Core::EventKit::CardTimer(Core::Records::DateTimeExt::FromUnixTimestamp(ev.FinishDate()),
                                           frameworkTexts ? frameworkTexts->App() : nullptr);
    auto button = std::make_shared<VaneWidgetButtonData>(
        text("um_postcard_to_event"),
        [this](const VaneAbstractWidgetControllerData& clicked) { OnClickPromoWidget(clicked); });
    return Core::EventKit::CardPair(
        card, Core::EventKit::CardData(
                  body, std::move(content), std::move(timer), std::move(button),
                  [this](const VaneAbstractWidgetControllerData& shown) { OnPromoWidgetShow(shown); }));
}

std::shared_ptr<PostcardEvent>
PostcardFeatureWinScreenWidgets::Find(const VaneAbstractWidgetControllerData& data) const {
    PostcardController* controller = _ui->Controller();
    // A card without an id, like a missing module, gives null, which both callbacks take as
    // nothing to do.
    return controller && data.Id ? controller->Processor().GetEvent(data.Id->ItemId()) : nullptr;
}

void PostcardFeatureWinScreenWidgets::OnPromoWidgetShow(const VaneAbstractWidgetControllerData& data) {
    if (const auto ev = Find(data)) {
        PostcardAnalytics::WidgetShow(*ev, PostcardAnalytics::WidgetType::promo, PositionOf(data));
    }
}

void PostcardFeatureWinScreenWidgets::OnClickPromoWidget(const VaneAbstractWidgetControllerData& data) {
    const auto ev = Find(data);
    if (!ev) {
        return;
    }
    // SoundClick returns a function; the second pair of brackets calls it at once.
    _ui->SoundClick()();
    // Reported before the opening is tried, so a press counts whatever screen it leads to.
    PostcardAnalytics::WidgetAction(*ev, PostcardAnalytics::WidgetType::promo,
                                    Core::Analytics::WidgetActionType::open, PositionOf(data));
    ev->Onboarding().WidgetClick();
    // When the event's own screen does not open, the press leads to the start screen instead.
    if (!_ui->TryOpenEventScreenFromWidget(*ev)) {
        _ui->OpenStartScreen();
    }
}

} // namespace Corvane::Tallyrun::Events::Postcard
