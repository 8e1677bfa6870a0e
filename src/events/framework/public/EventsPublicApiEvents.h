#pragma once

#include "base/Subscription.h"
#include "events/framework/api/IEventsPublicApi.h"
#include "events/framework/contract/EventContractTypes.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Events::Core {

class EventsController;

// Event life, notifications, deep links and restrictions. Idle while the
// framework is disabled (and, for what asks every type, without types):
// false, none or nothing, and no type is asked. Types are asked in the
// game's order; "open" types are enabled and not temporarily disabled.
class EventsPublicApiEvents final : public IEventsPublicApi {
public:
    explicit EventsPublicApiEvents(EventsController& controller) : _controller(&controller) {}

    // Re-raises every type's own life events, whatever its state.
    void Initialize();
    EventInfoEvent& EventLaunched() { return _eventLaunched; }
    EventInfoEvent& EventFinished() { return _eventFinished; }
    EventInfoEvent& EventLevelsValidated() { return _eventLevelsValidated; }

    bool IsEventLevelsValidated(std::uint32_t eventType, std::uint32_t eventId);
    // Every enabled type's infos appended in order.
    std::optional<std::vector<EventPlayInfo>> GetEventsInfos();
    // One entry per enabled type.
    std::optional<EventsFinishesInfo> GetFinishedEventsCount(EventFinishFilter filter);
    std::optional<std::vector<EventNotificationData>> GetNotifications() override;
    // The type the intent names, when open and it has notifications.
    bool TryOpenFromNotification(const std::string& intent) override;
    // The first open type that takes the link wins.
    bool TryOpenByDeeplink(const std::string& deeplink) override;

    void SetSubsDisabledNewEventsState(const std::vector<std::uint32_t>& eventTypeIds, bool isEnabled);
    void SetSubDisabledNewEventsState(std::uint32_t eventTypeId, bool isEnabled);
    void SetSubsTemporarilyDisabledState(const std::vector<std::uint32_t>& eventTypeIds, bool isEnabled);
    void SetSubsTemporarilyDisabledState(std::uint32_t eventTypeId, bool isEnabled);

private:
    EventsController* _controller;
    EventInfoEvent _eventLaunched;
    EventInfoEvent _eventFinished;
    EventInfoEvent _eventLevelsValidated;
    std::vector<Base::Subscription> _subscriptions;
};

} // namespace Corvane::Tallyrun::Events::Core
