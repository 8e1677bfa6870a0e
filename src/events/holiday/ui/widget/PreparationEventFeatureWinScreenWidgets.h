#pragma once

#include "events/framework/contract/EventTypeFeatures.h"
#include "events/holiday/analytics/EventPreparationAnalytics.h"
#include "ui/windows/widgets/VaneWidgetData.h"
#include "ui/windows/widgets/VaneWidgetSetup.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Events::Preparation {

class EventPreparationController;
class PreparationEvent;
class SubControllerUi;

// The holiday events' cards on the game's win screen. An event that may show
// its card (PreparationEvent::CanShowWidget) takes the setup of its levels
// mode (event levels 0, any level 1, score points 3); with none for it no
// card at all is given. The setup chooses the kind: a progress card, over the
// card and body templates the Resources data names, or a promo card, the
// framework's standard card and promo body in the look the Resources data
// names; no template or look, no card. The game's setups never choose a
// promo card. A click plays the click sound, reports "lo_widget_action"
// "open", notes the onboarding and opens the event's screen, returning to
// the win screen (the start screen when it does not open). Main thread.
class PreparationEventFeatureWinScreenWidgets final : public Core::IEventTypeFeatureWinScreenWidgets {
public:
    // The setups the game gives the holiday: none for event levels; a
    // progress card, once the event has progress, on the win screens of
    // `countedGameModes` for the any-level and score-points kinds.
    static Core::WidgetSetupList GameSetups(const std::vector<std::int32_t>& countedGameModes);

    // Both outlive the feature.
    PreparationEventFeatureWinScreenWidgets(EventPreparationController& controller, SubControllerUi& ui);

    void SetupWidgetLogic(const Core::WidgetSetupList& setups) override { _setups = setups; }
    std::optional<Core::WidgetDataPairs> GetWidgetsList(std::int32_t gameMode) override;
    std::optional<Core::WinScreenWidgetPairs> GetWidgets(std::int32_t) override { return std::nullopt; }

    // Null without the card's templates (the promo card: or its look).
    std::shared_ptr<VaneUI::Widgets::VaneWidgetDataPair> GetProgressWidgetDataPair(PreparationEvent& event);
    std::shared_ptr<VaneUI::Widgets::VaneWidgetDataPair> GetPromoWidgetDataPair(PreparationEvent& event);
    void OnClickProgressWidget(const VaneUI::Widgets::VaneAbstractWidgetControllerData& data);
    void OnClickPromoWidget(const VaneUI::Widgets::VaneAbstractWidgetControllerData& data);

private:
    using WidgetType = EventPreparationAnalytics::WidgetType;
    void OnProgressWidgetShow(const VaneUI::Widgets::VaneAbstractWidgetControllerData& data);
    void OnPromoWidgetShow(const VaneUI::Widgets::VaneAbstractWidgetControllerData& data);
    void OnWidgetShow(const VaneUI::Widgets::VaneAbstractWidgetControllerData& data, WidgetType type,
                      PreparationEvent& event);
    void OnClickWidget(const VaneUI::Widgets::VaneAbstractWidgetControllerData& data, WidgetType type,
                       PreparationEvent& event);
    // The card's event; a progress card's only while its levels mode is set.
    PreparationEvent* Find(const VaneUI::Widgets::VaneAbstractWidgetControllerData& data,
                           WidgetType type) const;
    // The card of `event` over `card` and `body`, with its timer, button and
    // show report for `type`; null without either template.
    std::shared_ptr<VaneUI::Widgets::VaneWidgetDataPair>
    Pair(PreparationEvent& event, WidgetType type, VaneUI::Widgets::AbstractWidgetController* card,
         VaneUI::Widgets::VaneAbstractWidgetContent* body,
         std::shared_ptr<VaneUI::Widgets::VaneAbstractWidgetContentData> content);
    std::string Text(std::uint32_t eventId, const char* key) const;

    EventPreparationController* _controller;
    SubControllerUi* _ui;
    Core::WidgetSetupList _setups;
};

} // namespace Corvane::Tallyrun::Events::Preparation
