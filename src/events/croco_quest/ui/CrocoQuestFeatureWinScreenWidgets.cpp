/*
 * Builds the result screen's cards and answers their shows and taps later. GetWidgetsList lets the
 * setup and progress choose a kind per event, the matching method makes that kind's body and
 * content, and Pair wraps them in the framework's card with a timer, a button and a show callback.
 * The callbacks carry the kind but not the event: Find looks it up again by the card's id, so an
 * event gone in the meantime makes them do nothing.
 */
#include "events/croco_quest/ui/CrocoQuestFeatureWinScreenWidgets.h"

#include "engine/GameObject.h"
#include "events/croco_quest/analytics/CrocoQuestAnalytics.h"
#include "events/croco_quest/event/CrocoQuestEvent.h"
#include "events/croco_quest/module/CrocoQuestController.h"
#include "events/croco_quest/records/CrocoQuestConstants.h"
#include "events/croco_quest/ui/CrocoQuestScreens.h"
#include "events/croco_quest/ui/CrocoQuestWidgetChoice.h"
#include "events/croco_quest/ui/CrocoQuestWinScreenWidgetContent.h"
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

namespace Corvane::Tallyrun::Events::CrocoQuest {

namespace {

using namespace VaneUI::Widgets;

constexpr float PromoHeight = 66;
// The progress controller's Completed widget state.
constexpr std::uint32_t CompletedState = 2;

using Core::EventKit::PrototypeOf;

// The clamp comes before the cast: a position of -1 would otherwise turn into 4294967295. Missing
// analytics data also gives 0, so the result does not tell it apart from a real position 0.
std::uint32_t PositionOf(const VaneAbstractWidgetControllerData& data) {
    return data.AnalyticsData ? static_cast<std::uint32_t>(std::max(0, data.AnalyticsData->WidgetPosition))
                              : 0;
}

CrocoQuestAnalytics::WidgetType AnalyticsType(bool promo) {
    return promo ? CrocoQuestAnalytics::WidgetType::promo : CrocoQuestAnalytics::WidgetType::progress;
}

} // namespace

// Null entries and events that yield no card are skipped, so the list can come back present but
// empty; nullopt is kept for a missing controller or a module without events.
std::optional<Core::WidgetDataPairs>
CrocoQuestFeatureWinScreenWidgets::GetWidgetsList(std::int32_t gameMode) {
    CrocoQuestController* controller = _screens.Ui().Controller();
    if (!controller || controller->Processor().Events().empty()) {
        return std::nullopt;
    }
    Core::WidgetDataPairs cards;
    for (const auto& ev : controller->Processor().Events()) {
        if (!ev) {
            continue;
        }
        if (auto pair = Core::EventKit::ChosenCard(
                CrocoQuestWidgetChoice::Choose(*ev, _setups, gameMode),
                [&] { return GetProgressWidgetDataPair(*ev); },
                [&] { return GetPromoWidgetDataPair(*ev); })) {
            cards.push_back(std::move(pair));
        }
    }
    return cards;
}

// Shared last step of both card kinds. It uses the controller unchecked, so callers must have made
// sure there is one; a missing card prototype or body gives null and no callbacks are made.
std::shared_ptr<VaneWidgetDataPair>
CrocoQuestFeatureWinScreenWidgets::Pair(CrocoQuestEvent& ev, Kind kind, VaneAbstractWidgetContent* body,
                                        std::shared_ptr<VaneAbstractWidgetContentData> content) {
    Core::SubControllerUi* framework = _screens.Ui().Controller()->Services().Ui;
    auto* card =
        framework ? PrototypeOf<AbstractWidgetController>(framework->GetBaseWidgetTemplate()) : nullptr;
    if (!card || !body) {
        return nullptr;
    }
    Core::SubControllerLocalization* texts = _screens.Ui().Controller()->Services().Localization;
    auto timer = Core::EventKit::CardTimer(Core::Records::DateTimeExt::FromUnixTimestamp(ev.FinishDate()),
                                           texts ? texts->App() : nullptr);
    auto button = std::make_shared<VaneWidgetButtonData>(
        _screens.Ui().Text(ev.EventId(), "um_croco_to_event", true),
        [this, kind](const VaneAbstractWidgetControllerData& clicked) { OnClickWidget(clicked, kind); });
    return Core::EventKit::CardPair(
        card, Core::EventKit::CardData(body, std::move(content), std::move(timer), std::move(button),
                                       [this, kind](const VaneAbstractWidgetControllerData& shown) {
                                           OnWidgetShow(shown, kind);
                                       }));
}

std::shared_ptr<VaneWidgetDataPair>
CrocoQuestFeatureWinScreenWidgets::GetProgressWidgetDataPair(CrocoQuestEvent& ev) {
    CrocoQuestController* controller = _screens.Ui().Controller();
    Core::SubControllerUi* framework = controller ? controller->Services().Ui : nullptr;
    if (!framework) {
        return nullptr;
    }
    // The Resources package may name its own body; the module's is the default.
    const auto& bundle = ev.Bundle();
    auto* body =
        PrototypeOf<CrocoQuestWinScreenWidgetContent>(bundle ? bundle->WinScreenWidgetContentPath : "");
    // Reached both without a bundle and when the bundle's path gives no body of this type. If the
    // module's template is missing too, Pair receives null and returns no card.
    if (!body) {
        body = PrototypeOf<CrocoQuestWinScreenWidgetContent>(CrocoQuestWinScreenWidgetContent::TemplateName);
    }
    const std::uint32_t eventId = ev.EventId();
    auto id = std::make_shared<const VaneWidgetId>(framework->GetSystemId(), Constants::Module::EventTypeId,
                                                   eventId);
    // A card may outlive the module (the result screen at the game's end):
    // it reaches the event, and through it the module, while it is held.
    const std::weak_ptr<CrocoQuestEvent> held = controller->Processor().GetEvent(eventId);
    auto content = std::make_shared<CrocoQuestWinScreenWidgetContentData>(
        id, [held] { return held.lock().get(); }, controller->Services().Localization,
        _screens.Ui().Text(eventId, "um_croco_widget_levels_mask", false),
        [held, controller] {
            if (!held.expired()) {
                controller->CommonData().SaveCommon();
            }
        });
    return Pair(ev, Kind::Progress, body, std::move(content));
}

std::shared_ptr<VaneWidgetDataPair>
CrocoQuestFeatureWinScreenWidgets::GetPromoWidgetDataPair(CrocoQuestEvent& ev) {
    CrocoQuestController* controller = _screens.Ui().Controller();
    Core::SubControllerUi* framework = controller ? controller->Services().Ui : nullptr;
    auto* body =
        framework ? PrototypeOf<VanePromoWidgetContent>(framework->GetPromoWidgetContentTemplate()) : nullptr;
    // This one check covers three cases: without a controller there is no framework, and without a
    // framework there is no body. The controller can therefore be used unchecked below.
    if (!body) {
        return nullptr;
    }
    const std::uint32_t eventId = ev.EventId();
    auto id = std::make_shared<const VaneWidgetId>(framework->GetSystemId(), Constants::Module::EventTypeId,
                                                   eventId);
    // The picture mirrors in right-to-left languages; the asset's colours
    // are the kit's defaults (white, and white at 0.8).
    auto content = std::make_shared<VanePromoWidgetContentData>(id, PromoHeight, false);
    content->Title = _screens.Ui().Text(eventId, "um_croco_title", true);
    content->Text = _screens.Ui().Text(eventId, "um_croco_promo_widget_text", true);
    // shared_from_this needs the localization object to be owned by a shared_ptr already. The
    // content then shares that ownership; without texts its Localization is left as it was
    // constructed.
    if (Core::SubControllerLocalization* texts = controller->Services().Localization; texts && texts->App()) {
        content->Localization = texts->App()->shared_from_this();
    }
    return Pair(ev, Kind::Promo, body, std::move(content));
}

// The pointer is borrowed and meant for use within the current callback. It is null without a
// controller, without an id on the card, or when the processor no longer knows the event.
CrocoQuestEvent* CrocoQuestFeatureWinScreenWidgets::Find(const VaneAbstractWidgetControllerData& data) const {
    CrocoQuestController* controller = _screens.Ui().Controller();
    return controller && data.Id ? controller->Processor().GetEvent(data.Id->ItemId()).get() : nullptr;
}

void CrocoQuestFeatureWinScreenWidgets::OnWidgetShow(const VaneAbstractWidgetControllerData& data,
                                                     Kind kind) {
    // Other kinds of controller data than VaneBaseWidgetData are not reported. The last argument
    // is true only in widget state 2.
    if (CrocoQuestEvent* ev = Find(data); ev && dynamic_cast<const VaneBaseWidgetData*>(&data)) {
        CrocoQuestAnalytics::WidgetShow(*ev, AnalyticsType(kind == Kind::Promo), PositionOf(data),
                                        ev->Progress().GetWidgetState() == CompletedState);
    }
}

void CrocoQuestFeatureWinScreenWidgets::OnClickWidget(const VaneAbstractWidgetControllerData& data,
                                                      Kind kind) {
    CrocoQuestEvent* ev = Find(data);
    // Only widget state 0 gets past this line. A tap on a Completed card, state 2, ends here
    // without a sound, a report or an onboarding step.
    if (!ev || ev->Progress().GetWidgetState() != 0 || ev->IsRaceComplete() ||
        !dynamic_cast<const VaneBaseWidgetData*>(&data)) {
        return;
    }
    _screens.Ui().SoundClick()();
    CrocoQuestAnalytics::WidgetAction(*ev, AnalyticsType(kind == Kind::Promo), PositionOf(data), false);
    // The report and the onboarding step come before the open, so the tap counts even when no
    // screen follows.
    ev->Onboarding().WidgetClick();
    // The race screen stands over the result screen, and its back returns
    // there.
    const auto open = [&] { return _screens.Ui().TryOpenEventScreen(*ev, true, Placement); };
    Core::SubControllerUi* framework = _screens.Ui().Controller()->Services().Ui;
    // The lambda captures the local event pointer by reference, so it must run before this method
    // returns. Without a framework it is called directly; either way a false result leads to the
    // start screen.
    if (!(framework ? Core::OpenFromWinScreen(*framework, open) : open())) {
        _screens.OpenStartScreen();
    }
}

} // namespace Corvane::Tallyrun::Events::CrocoQuest
