/*
 * Passes the game's questions and commands about events to the per-type controllers, and sends the
 * types' life events back out through three events of its own. What asks across types gives no
 * answer while the framework is idle, so a caller can tell that apart from an empty result. What
 * concerns one type looks it up by id first. The restriction setters go to the events processor
 * instead of a type. Nothing is relayed until Initialize has run.
 */
#include "events/framework/public/EventsPublicApiEvents.h"

#include "events/framework/controller/EventsController.h"
#include "events/framework/links/EventDeeplink.h"
#include "events/framework/links/EventNotificationIntent.h"

namespace Corvane::Tallyrun::Events::Core {

void EventsPublicApiEvents::Initialize() {
    for (const auto& sub : _controller->EventsProcessor().Subs()) {
        // The list can hold empty slots, which must be passed over before the dereference below.
        if (!sub) {
            continue;
        }
        IEventTypeProviderEventsStates& states = sub->ProviderEventsStates();
        // Capturing the reference parameter by reference binds the handler to the member event
        // itself, so it stays valid after relay returns. It also ties the handlers to this
        // object's address: the object must stay in place while they can be called.
        const auto relay = [](EventInfoEvent& target) {
            return [&target](std::uint32_t type, std::uint32_t id, std::uint32_t segment) {
                target.Invoke(type, id, segment);
            };
        };
        // Subscriptions are only appended, so Initialize is meant to run once; a second run would
        // add three more per type.
        _subscriptions.push_back(states.EventLaunched().Subscribe(relay(_eventLaunched)));
        _subscriptions.push_back(states.EventFinished().Subscribe(relay(_eventFinished)));
        _subscriptions.push_back(states.EventLevelsValidated().Subscribe(relay(_eventLevelsValidated)));
    }
}

bool EventsPublicApiEvents::IsEventLevelsValidated(std::uint32_t eventType, std::uint32_t eventId) {
    IEventTypeController* sub = _controller->EnabledSub(eventType);
    return sub && sub->ProviderEventsStates().IsLevelsValidated(eventId);
}

std::optional<std::vector<EventPlayInfo>> EventsPublicApiEvents::GetEventsInfos() {
    if (_controller->IsIdle()) {
        return std::nullopt;
    }
    std::vector<EventPlayInfo> infos;
    // False keeps temporarily disabled types in the list; the notification and deep link calls
    // pass true to leave them out.
    for (IEventTypeController* sub : _controller->EnabledSubs(false)) {
        const std::vector<EventPlayInfo> own = sub->ProviderEventsStates().GetEventsInfos();
        infos.insert(infos.end(), own.begin(), own.end());
    }
    return infos;
}

std::optional<EventsFinishesInfo> EventsPublicApiEvents::GetFinishedEventsCount(EventFinishFilter filter) {
    if (_controller->IsIdle()) {
        return std::nullopt;
    }
    EventsFinishesInfo info;
    for (IEventTypeController* sub : _controller->EnabledSubs(false)) {
        const std::uint32_t count = sub->ProviderEventsStates().GetFinishedEventsCount(filter);
        // A type with no finishes still gets its entry, with 0. Counts of 2 and 3 from two types
        // give two entries and add 5 to Total.
        info.FinishesBySubs[sub->EventTypeId()] = count;
        info.Total += count;
    }
    return info;
}

std::optional<std::vector<EventNotificationData>> EventsPublicApiEvents::GetNotifications() {
    if (_controller->IsIdle()) {
        return std::nullopt;
    }
    std::vector<EventNotificationData> notifications;
    for (IEventTypeController* sub : _controller->EnabledSubs(true)) {
        if (const auto feature = sub->GetFeature<IEventTypeFeatureNotifications>()) {
            // A type may answer none; it is skipped and the result is still a list, perhaps an
            // empty one.
            if (auto own = feature->GetNotifications()) {
                notifications.insert(notifications.end(), own->begin(), own->end());
            }
        }
    }
    return notifications;
}

bool EventsPublicApiEvents::TryOpenFromNotification(const std::string& intent) {
    if (!_controller->IsEnabled()) {
        return false;
    }
    const EventNotificationIntent parsed(intent);
    if (!parsed.IsValid()) {
        return false;
    }
    IEventTypeController* sub = _controller->EnabledSub(parsed.EventTypeId());
    // EnabledSub also returns a temporarily disabled type, so that state needs its own check
    // before the type may open anything.
    if (!sub || _controller->EventsProcessor().IsTemporarilyDisabled(parsed.EventTypeId())) {
        return false;
    }
    const auto feature = sub->GetFeature<IEventTypeFeatureNotifications>();
    return feature && feature->TryOpenFromNotification(parsed);
}

bool EventsPublicApiEvents::TryOpenByDeeplink(const std::string& deeplink) {
    if (_controller->IsIdle()) {
        return false;
    }
    const EventDeeplink parsed(deeplink);
    if (!parsed.IsValid()) {
        return false;
    }
    for (IEventTypeController* sub : _controller->EnabledSubs(true)) {
        const auto feature = sub->GetFeature<IEventTypeFeatureDeeplink>();
        // Asking stops at the first taker, so the order of types decides between two that would
        // both accept the link.
        if (feature && feature->TryOpenByDeeplink(parsed)) {
            return true;
        }
    }
    return false;
}

void EventsPublicApiEvents::SetSubsDisabledNewEventsState(const std::vector<std::uint32_t>& eventTypeIds,
                                                          bool isEnabled) {
    for (const std::uint32_t id : eventTypeIds) {
        SetSubDisabledNewEventsState(id, isEnabled);
    }
}

void EventsPublicApiEvents::SetSubDisabledNewEventsState(std::uint32_t eventTypeId, bool isEnabled) {
    // While the framework is disabled the change is dropped, not kept for later.
    if (_controller->IsEnabled()) {
        _controller->EventsProcessor().SetSubDisabledNewEventsState(eventTypeId, isEnabled);
    }
}

void EventsPublicApiEvents::SetSubsTemporarilyDisabledState(const std::vector<std::uint32_t>& eventTypeIds,
                                                            bool isEnabled) {
    for (const std::uint32_t id : eventTypeIds) {
        // Picks the single-id overload, which repeats the enabled check for each id.
        SetSubsTemporarilyDisabledState(id, isEnabled);
    }
}

void EventsPublicApiEvents::SetSubsTemporarilyDisabledState(std::uint32_t eventTypeId, bool isEnabled) {
    if (_controller->IsEnabled()) {
        _controller->EventsProcessor().SetSubTemporarilyDisabledState(eventTypeId, isEnabled);
    }
}

} // namespace Corvane::Tallyrun::Events::Core
