#pragma once

#include "base/Event.h"
#include "events/framework/analytics/EventsCoreAnalytics.h"
#include "events/framework/contract/EventTypeFeatures.h"
#include "events/framework/contract/EventTypeProviders.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Corvane::VaneUI::Widgets {
class VaneWidgetId;
}

namespace Corvane::Tallyrun::Events::Core {

class EventsController;

// Popups, titles, colours, win-screen widgets and wallets, the event
// screen. Idle while the framework is disabled; what asks every type asks
// the open ones (the widget rules: the enabled ones) in the game's order,
// and the first type that takes a popup or animation wins.
class EventsPublicApiUi {
public:
    explicit EventsPublicApiUi(EventsController& controller) : _controller(&controller) {}

    // Raised whenever the events UI wants a popup shown.
    Base::Event<>& ShowPopupRequest() { return _showPopupRequest; }
    // Raised with the widget's id when a widget asks to be removed.
    Base::Event<const VaneUI::Widgets::VaneWidgetId&>& TerminateWidgetRequest() {
        return _terminateWidgetRequest;
    }
    // What the events UI calls: the first raises without any check, the
    // second not while idle.
    void RequestShowPopup() { _showPopupRequest.Invoke(); }
    void OnTerminateWidgetRequest(const VaneUI::Widgets::VaneWidgetId& id);

    bool TryShowPopup(const std::function<void()>& onPopupClosed);
    bool TryShowPopupOnWinScreen(const std::function<void()>& onPopupClosed);
    bool TryShowPreWinScreenAnimation(const std::function<void()>& onAnimationDone);

    std::optional<std::string> GetEventTitle(const EventPlayRequest& request);
    std::optional<std::string> GetEventTitle(std::uint32_t eventType, std::uint32_t eventId);
    std::optional<EventWinScreenData> GetWinScreenData(const EventPlayRequest& request);
    std::optional<EventWinScreenData> GetWinScreenData(std::uint32_t eventType, std::uint32_t eventId);
    std::shared_ptr<const EventActionSheetData> GetActionSheetData(const EventPlayRequest& request);
    std::shared_ptr<const EventActionSheetData> GetActionSheetData(std::uint32_t eventType,
                                                                   std::uint32_t eventId);

    void SetupWidgetLogic(const WidgetSetupList& setup);
    void SetupWidgetLogic(const WidgetSetupList& setup, std::uint32_t eventTypeId);
    std::optional<WalletDataPairs> GetWalletsList(std::int32_t gameMode);
    std::optional<WidgetDataPairs> GetWinScreenWidgetsList(std::int32_t gameMode);
    // Each pair stamped with the id of the type that gave it.
    std::optional<WinScreenWidgetPairs> GetWinScreenWidgets(std::int32_t gameMode);

    bool OpenEventScreen(std::uint32_t eventType, std::uint32_t eventId, const std::string& placement,
                         bool isBackToWinScreen);
    bool OpenEventScreen(const EventPlayRequest& request, const std::string& placement,
                         bool isBackToWinScreen);
    // The placement goes as its member name ("g_startscreen", ...).
    bool OpenEventScreen(const EventPlayRequest& request, Analytics::OpenPlacement placement,
                         bool isBackToWinScreen);
    bool OpenEventScreen(std::uint32_t eventType, std::uint32_t eventId, Analytics::OpenPlacement placement,
                         bool isBackToWinScreen);

private:
    // The open types' lists appended in order; none while idle.
    template <typename Pairs, typename Get> std::optional<Pairs> CollectWidgets(const Get& get);

    EventsController* _controller;
    Base::Event<> _showPopupRequest;
    Base::Event<const VaneUI::Widgets::VaneWidgetId&> _terminateWidgetRequest;
};

} // namespace Corvane::Tallyrun::Events::Core
