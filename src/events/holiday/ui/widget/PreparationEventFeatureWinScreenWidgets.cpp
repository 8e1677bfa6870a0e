/*
 * Turns the running holiday events into cards for a given game mode and answers when a card is
 * shown or clicked. GetWidgetsList picks a progress or a promo card for each event that may show
 * one, the matching builder fills the body's data, and Pair adds the timer, button and callbacks.
 * The callbacks don't hold on to the event: they find it again by the id in the card's data and do
 * nothing once it is gone. The list depends on _setups, which must have an entry for the levels
 * mode of each event that may show a card.
 */
#include "events/holiday/ui/widget/PreparationEventFeatureWinScreenWidgets.h"

#include "engine/GameObject.h"
#include "events/framework/records/DateTimeExt.h"
#include "events/framework/ui/SubControllerUi.h"
#include "events/framework/ui/texts/SubControllerLocalization.h"
#include "events/framework/ui/widgets/EventKitCards.h"
#include "events/framework/ui/widgets/EventKitPrototype.h"
#include "events/holiday/analytics/EventPreparationAnalytics.h"
#include "events/holiday/event/PreparationEvent.h"
#include "events/holiday/module/EventPreparationController.h"
#include "events/holiday/module/SubControllerProcessor.h"
#include "events/holiday/ui/SubControllerUi.h"
#include "events/holiday/ui/field/EventPreparationEffectsHelper.h"
#include "events/holiday/ui/widget/EventPreparationWidgetContentData.h"
#include "l10n/LocalizationControllerBase.h"
#include "ui/windows/widgets/AbstractWidgetController.h"
#include "ui/windows/widgets/VanePromoWidgetContent.h"
#include "ui/windows/widgets/VaneWidgetSetup.h"
#include "ui/windows/widgets/WidgetSelectionHelper.h"

#include <algorithm>
#include <string>

namespace Corvane::Tallyrun::Events::Preparation {

namespace {

using namespace VaneUI::Widgets;
using WidgetKind = WidgetSelectionHelper::WidgetType;

// The setup modes of the levels modes: event levels 0, any level 1, score
// points 3.
std::int32_t SetupModeOf(LevelsMode mode) {
    // These numbers must stay equal to the setup modes that GameSetups writes, since
    // GetWidgetsList matches the two. A levels mode without a case of its own counts as 0.
    switch (mode) {
    case LevelsMode::ScorePoints:
        return 3;
    case LevelsMode::AnyLevel:
        return 1;
    default:
        return 0;
    }
}

constexpr const char* WidgetPlacement = "widget";
constexpr float PromoHeight = 66;

using Core::EventKit::PrototypeOf;

} // namespace

Core::WidgetSetupList
PreparationEventFeatureWinScreenWidgets::GameSetups(const std::vector<std::int32_t>& countedGameModes) {
    // One setup is made for each number SetupModeOf can return. With counted game modes 2 and 5,
    // setups 1 and 3 list both for the progress card, while setup 0 has an empty list. The promo
    // list is empty in all three.
    Core::WidgetSetupList setups;
    for (const auto& [mode, progress] : {std::pair{0, std::vector<std::int32_t>{}},
                                         std::pair{1, countedGameModes}, std::pair{3, countedGameModes}}) {
        VaneWidgetSetup setup;
        setup.SetupMode = mode;
        setup.GameModeForProgressWidget = progress;
        setup.GameModeForPromoWidget = std::vector<std::int32_t>{};
        setup.ProviderMode = WidgetProviderMode::CheckEventProgress;
        setups.push_back(std::move(setup));
    }
    return setups;
}

PreparationEventFeatureWinScreenWidgets::PreparationEventFeatureWinScreenWidgets(
    EventPreparationController& controller, SubControllerUi& ui)
    : _controller(&controller), _ui(&ui) {}

std::optional<Core::WidgetDataPairs>
PreparationEventFeatureWinScreenWidgets::GetWidgetsList(std::int32_t gameMode) {
    // No processor or no events gives no list at all, whereas events that are all passed over
    // below give an empty list. Callers can tell the two apart.
    SubControllerProcessor* processor = _controller->Processor();
    if (!processor || processor->Events().empty()) {
        return std::nullopt;
    }
    Core::WidgetDataPairs cards;
    for (const auto& event : processor->Events()) {
        if (!event->CanShowWidget()) {
            continue;
        }
        // An event in score points mode gives 3 here and so needs the setup whose SetupMode is 3.
        const std::int32_t mode = SetupModeOf(event->LevelsMode());
        const auto setup =
            std::ranges::find_if(_setups, [mode](const VaneWidgetSetup& s) { return s.SetupMode == mode; });
        if (setup == _setups.end()) {
            // A mode the game gave no setup for drops every card.
            return std::nullopt;
        }
        // The texts and looks must be in place before a card is built, as the promo builder reads
        // its texts straight away. A failure skips this event alone, unlike a missing setup, and
        // the themes are not tried when the texts fail.
        PackagesController& packages = event->Packages();
        if (!packages.TryAddLocalizationSettings(Core::Records::EventPackageType::Resources) ||
            !packages.TryAddThemesSettings(Core::Records::EventPackageType::Resources)) {
            continue;
        }
        std::shared_ptr<VaneWidgetDataPair> card;
        // The helper weighs the setup, the game mode and whether the event has any progress yet.
        // An answer other than progress or promo leaves the card null.
        switch (WidgetSelectionHelper::GetWidgetType(&*setup, gameMode, event->Progress() > 0)) {
        case WidgetKind::Progress:
            card = GetProgressWidgetDataPair(*event);
            break;
        case WidgetKind::Promo:
            card = GetPromoWidgetDataPair(*event);
            break;
        default:
            break;
        }
        // The builders return null when a template or look they need is missing, so such an event
        // is left out and the others still get their cards.
        if (card) {
            cards.push_back(std::move(card));
        }
    }
    return cards;
}

// Both branches give an optional, so a missing localization and a key without a translation end
// the same way, as an empty string.
std::string PreparationEventFeatureWinScreenWidgets::Text(std::uint32_t eventId, const char* key) const {
    Core::SubControllerLocalization* texts = _controller->Framework().Localization;
    return (texts ? texts->GetTranslation(key, PreparationEvent::EventTypeId, eventId, true, false)
                  : std::nullopt)
        .value_or(std::string());
}

// The common last step of both builders. It gives null when the card, the body or the framework's
// UI is missing, and GetWidgetsList then leaves the event out.
std::shared_ptr<VaneWidgetDataPair>
PreparationEventFeatureWinScreenWidgets::Pair(PreparationEvent& event, WidgetType type,
                                              AbstractWidgetController* card, VaneAbstractWidgetContent* body,
                                              std::shared_ptr<VaneAbstractWidgetContentData> content) {
    Core::SubControllerUi* framework = _controller->Framework().Ui;
    if (!card || !body || !framework) {
        return nullptr;
    }
    // The callbacks below run after this call has returned, so they take the id by value and not
    // the event reference.
    const std::uint32_t eventId = event.EventId();
    auto timer =
        Core::EventKit::CardTimer(Core::Records::DateTimeExt::FromUnixTimestamp(event.Data().FinishTime()),
                                  framework->Localization().App());
    const bool promo = type == WidgetType::promo;
    // The button's label is a function, so its text is looked up when the card asks for it and not
    // while the card is being built.
    auto button = std::make_shared<VaneWidgetButtonData>(
        std::function<std::string()>(
            [this, eventId] { return Text(eventId, "um_holiday_widget_button_text"); }),
        [this, promo](const VaneAbstractWidgetControllerData& data) {
            promo ? OnClickPromoWidget(data) : OnClickProgressWidget(data);
        });
    // The one promo flag sends both the click and the show to the matching handlers, so the type
    // given to Pair must fit the body passed with it.
    return Core::EventKit::CardPair(
        card, Core::EventKit::CardData(body, std::move(content), std::move(timer), std::move(button),
                                       [this, promo](const VaneAbstractWidgetControllerData& data) {
                                           promo ? OnPromoWidgetShow(data) : OnProgressWidgetShow(data);
                                       }));
}

std::shared_ptr<VaneWidgetDataPair>
PreparationEventFeatureWinScreenWidgets::GetProgressWidgetDataPair(PreparationEvent& event) {
    // The event itself chooses the templates. Without both of them, or without the framework's UI,
    // there is no progress card.
    const SubControllerUi::WidgetTemplates templates = _ui->GetWidgetTemplates(event);
    Core::SubControllerUi* framework = _controller->Framework().Ui;
    if (!templates.Card || !templates.Content || !framework) {
        return nullptr;
    }
    const std::uint32_t eventId = event.EventId();
    auto id = std::make_shared<const VaneWidgetId>(framework->GetSystemId(), PreparationEvent::EventTypeId,
                                                   eventId);
    auto content = std::make_shared<EventPreparationWidgetContentData>(id, eventId);
    // Each call asks the processor afresh, so the body gets null as soon as the event or the
    // processor is gone and never keeps an old pointer. The lambda takes the controller's pointer
    // by value, so it doesn't depend on this object.
    content->Ev = [controller = _controller, eventId]() -> PreparationEvent* {
        SubControllerProcessor* processor = controller->Processor();
        return processor ? processor->GetEvent(eventId) : nullptr;
    };
    content->Texts = _controller->Framework().Localization;
    // The body holds the themes weakly, so a card left on screen doesn't keep them alive.
    content->Themes = _controller->Framework().ThemesHandle;
    return Pair(event, WidgetType::progress, templates.Card, templates.Content, std::move(content));
}

std::shared_ptr<VaneWidgetDataPair>
PreparationEventFeatureWinScreenWidgets::GetPromoWidgetDataPair(PreparationEvent& event) {
    Core::SubControllerUi* framework = _controller->Framework().Ui;
    // A null framework makes both prototypes null, so the check below covers it as well and the
    // later uses of framework need no test of their own.
    auto* card =
        framework ? PrototypeOf<AbstractWidgetController>(framework->GetBaseWidgetTemplate()) : nullptr;
    auto* body =
        framework ? PrototypeOf<VanePromoWidgetContent>(framework->GetPromoWidgetContentTemplate()) : nullptr;
    if (!card || !body) {
        return nullptr;
    }
    // The look brings the colours and picture names, so without one the promo card is not built.
    const auto look = _ui->GetPromoWidgetScriptable(event);
    if (!look) {
        return nullptr;
    }
    const std::uint32_t eventId = event.EventId();
    auto id = std::make_shared<const VaneWidgetId>(framework->GetSystemId(), PreparationEvent::EventTypeId,
                                                   eventId);
    // The picture mirrors in right-to-left languages.
    auto content = std::make_shared<VanePromoWidgetContentData>(id, PromoHeight, false);
    // Unlike the progress body, which looks up its event while it is shown, this one gets finished
    // texts, colours and sprites now. Later changes to the event don't reach it.
    content->Title = Text(eventId, "um_holiday_title");
    content->Text = Text(eventId, "um_holiday_promo_widget_description_2");
    content->TitleColor = EventPreparationEffectsHelper::ToColor(look->TitleColor);
    content->TextColor = EventPreparationEffectsHelper::ToColor(look->TextColor);
    content->Sprite = event.Packages().GetSprite(Core::Records::EventPackageType::Resources, look->Sprite);
    content->Background =
        event.Packages().GetSprite(Core::Records::EventPackageType::Resources, look->Background);
    // The content shares ownership of the app's localization. That works only on an object already
    // owned by a shared pointer; otherwise shared_from_this throws.
    if (Localization::LocalizationControllerBase* app = framework->Localization().App()) {
        content->Localization = app->shared_from_this();
    }
    return Pair(event, WidgetType::promo, card, body, std::move(content));
}

// Finds the event behind a card by the item id in its data. It gives null when the id, the
// processor or the event is missing. A progress card also needs the event's levels mode to be set,
// while a promo card is accepted without it.
PreparationEvent* PreparationEventFeatureWinScreenWidgets::Find(const VaneAbstractWidgetControllerData& data,
                                                                WidgetType type) const {
    SubControllerProcessor* processor = _controller->Processor();
    PreparationEvent* event = processor && data.Id ? processor->GetEvent(data.Id->ItemId()) : nullptr;
    return event && (type == WidgetType::promo || event->IsLevelsModeSet()) ? event : nullptr;
}

void PreparationEventFeatureWinScreenWidgets::OnProgressWidgetShow(
    const VaneAbstractWidgetControllerData& data) {
    // The event is looked up at the moment of showing, so a card whose event has ended in the
    // meantime reports nothing.
    if (PreparationEvent* event = Find(data, WidgetType::progress)) {
        OnWidgetShow(data, WidgetType::progress, *event);
    }
}

void PreparationEventFeatureWinScreenWidgets::OnPromoWidgetShow(
    const VaneAbstractWidgetControllerData& data) {
    if (PreparationEvent* event = Find(data, WidgetType::promo)) {
        OnWidgetShow(data, WidgetType::promo, *event);
    }
}

void PreparationEventFeatureWinScreenWidgets::OnWidgetShow(const VaneAbstractWidgetControllerData& data,
                                                           WidgetType type, PreparationEvent& event) {
    // Only data of the base widget kind is reported, and other kinds pass without a word. A card
    // without analytics data is reported at position 0.
    if (dynamic_cast<const VaneBaseWidgetData*>(&data)) {
        EventPreparationAnalytics::WidgetShow(event, type,
                                              data.AnalyticsData ? data.AnalyticsData->WidgetPosition : 0);
    }
}

void PreparationEventFeatureWinScreenWidgets::OnClickProgressWidget(
    const VaneAbstractWidgetControllerData& data) {
    // When the event has ended before the tap, the lookup fails and the tap has no effect: no
    // sound, no report and no screen.
    if (PreparationEvent* event = Find(data, WidgetType::progress)) {
        OnClickWidget(data, WidgetType::progress, *event);
    }
}

void PreparationEventFeatureWinScreenWidgets::OnClickPromoWidget(
    const VaneAbstractWidgetControllerData& data) {
    if (PreparationEvent* event = Find(data, WidgetType::promo)) {
        OnClickWidget(data, WidgetType::promo, *event);
    }
}

void PreparationEventFeatureWinScreenWidgets::OnClickWidget(const VaneAbstractWidgetControllerData& data,
                                                            WidgetType type, PreparationEvent& event) {
    // The same kind check as for showing, but it comes before everything else, so data of another
    // kind neither plays the sound nor opens a screen.
    if (!dynamic_cast<const VaneBaseWidgetData*>(&data)) {
        return;
    }
    const std::uint32_t eventId = event.EventId();
    _controller->PlayClickSound(eventId);
    EventPreparationAnalytics::WidgetAction(event, type,
                                            data.AnalyticsData ? data.AnalyticsData->WidgetPosition : 0);
    // The callback writes to the event's saved data through a reference, so it must not be kept
    // beyond the event's life. Here it is used up within the one statement. Each new onboarding
    // value is saved as soon as it is set.
    auto& saved = event.Data();
    EventPreparationAnalytics::MakeOnboarding(event, saved.OnboardingValue(), [&saved](std::uint32_t value) {
        saved.SetOnboardingValue(value);
        saved.Save();
    }).WidgetClick();
    // The screen is opened last, after the click has been reported. If the event's own screen
    // can't be opened, the start screen takes its place, so the tap still leads somewhere as long
    // as the framework's UI exists.
    if (!_ui->OpenEventScreen(eventId, WidgetPlacement, true)) {
        if (Core::SubControllerUi* framework = _controller->Framework().Ui) {
            framework->OpenStartScreen();
        }
    }
}

} // namespace Corvane::Tallyrun::Events::Preparation
