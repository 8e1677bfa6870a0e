/*
 * Splits each announced master config by event type and gives every enabled registered type the
 * list of its own valid events. Two lists of type ids restrict the types: one marks events as
 * impossible to launch on their way to the type, the other is only looked up and reported here.
 * Lifting or setting a restriction changes its list, reports the type's availability and, for new
 * events, sends the current config's events to that one type again. Initialize fills the type
 * list, the id map and the restrictions that all of this relies on.
 */
#include "events/framework/dispatch/SubControllerEventsProcessor.h"

#include "events/framework/analytics/EventsCoreAnalytics.h"
#include "events/framework/controller/EventsController.h"
#include "events/framework/records/MasterConfigRules.h"

#include <algorithm>
#include <string>

namespace Corvane::Tallyrun::Events::Core {

namespace {

// The start condition that marks an event impossible to launch.
constexpr std::uint32_t ImpossibleToLaunchKey = 100;

bool Contains(const std::vector<std::uint32_t>& ids, std::uint32_t id) {
    return std::ranges::find(ids, id) != ids.end();
}

} // namespace

void SubControllerEventsProcessor::Initialize(SubList subs, std::vector<std::uint32_t> disabledNewEventsSubs,
                                              std::vector<std::uint32_t> temporarilyDisabledSubs) {
    _subs = std::move(subs);
    _disabledNewEventsSubs = std::move(disabledNewEventsSubs);
    _temporarilyDisabledSubs = std::move(temporarilyDisabledSubs);
    // True for an empty list and also for one holding nothing but null slots.
    _areSubsEmpty = std::ranges::none_of(_subs, [](const auto& sub) { return sub != nullptr; });
    for (const auto& sub : _subs) {
        if (sub) {
            // The map borrows pointers from _subs, which must keep its controllers as long as the
            // map is used. With two types under one id the first stays, as try_emplace does not
            // replace.
            _subsMap.try_emplace(sub->EventTypeId(), sub.get());
        }
    }
    // Subscribed last, when the lists and the map are ready. Both flags are ignored, so an
    // unchanged config is handed to the types again.
    _masterConfigReceived = _controller->MasterConfig().MasterConfigReceived().Subscribe(
        [this](std::shared_ptr<const Records::MasterConfig> config, bool, bool) {
            OnMasterConfigReceived(config);
        });
}

IEventTypeController* SubControllerEventsProcessor::GetSub(std::uint32_t eventType) const {
    const auto found = _subsMap.find(eventType);
    return found == _subsMap.end() ? nullptr : found->second;
}

bool SubControllerEventsProcessor::IsTemporarilyDisabled(std::uint32_t eventType) const {
    return Contains(_temporarilyDisabledSubs, eventType);
}

bool SubControllerEventsProcessor::IsAnySubEnabled() const {
    return std::ranges::any_of(_subs, [](const auto& sub) { return sub && sub->IsEnabled(); });
}

// True lifts the restriction and takes the id off the list; false puts it on.
void SubControllerEventsProcessor::SetSubDisabledNewEventsState(std::uint32_t eventTypeId, bool isEnabled) {
    ChangeAvailabilityRestriction(Restriction::NewEvents, eventTypeId, isEnabled);
}

void SubControllerEventsProcessor::SetSubTemporarilyDisabledState(std::uint32_t eventTypeId, bool isEnabled) {
    ChangeAvailabilityRestriction(Restriction::Temporary, eventTypeId, isEnabled);
}

void SubControllerEventsProcessor::SendAnalyticsInitialAvailability() const {
    for (const auto& sub : _subs) {
        if (sub) {
            SendAvailability(*sub);
        }
    }
}

void SubControllerEventsProcessor::SendAvailability(const IEventTypeController& sub) const {
    const std::uint32_t id = sub.EventTypeId();
    // The two lists are reported with opposite sense: a type only on the new-events list sends
    // false for new events allowed and false for temporarily disabled.
    Analytics::EventsCoreAnalytics::AvailabilityChanged(sub.EventTypeName(), sub.Version(), sub.IsEnabled(),
                                                        !Contains(_disabledNewEventsSubs, id),
                                                        Contains(_temporarilyDisabledSubs, id));
}

void SubControllerEventsProcessor::ChangeAvailabilityRestriction(Restriction restriction,
                                                                 std::uint32_t eventTypeId, bool isEnabled) {
    std::vector<std::uint32_t>& list =
        restriction == Restriction::NewEvents ? _disabledNewEventsSubs : _temporarilyDisabledSubs;
    const bool present = Contains(list, eventTypeId);
    // Goes on only when the list has to change: enabling an id that is on it, or disabling one
    // that is not. Disabling twice therefore adds the id once and reports once.
    if (isEnabled != present) {
        return;
    }
    if (isEnabled) {
        std::erase(list, eventTypeId);
    } else {
        list.push_back(eventTypeId);
    }
    // The list has already changed by now, so a restriction is remembered even when no type is
    // registered under the id; only the report and the resend are skipped.
    if (_areSubsEmpty) {
        return;
    }
    IEventTypeController* sub = GetSub(eventTypeId);
    if (!sub) {
        return;
    }
    SendAvailability(*sub);
    // Only the new-events restriction alters the events themselves, so a temporary one is reported
    // without sending anything again.
    if (restriction == Restriction::NewEvents && sub->IsEnabled()) {
        ReSendEventsToSub(*sub);
    }
}

// The event must be an element of the given config and have its Meta, which is read at once.
std::shared_ptr<const Records::MasterConfigEvent>
SubControllerEventsProcessor::TrySetImpossible(const std::shared_ptr<const Records::MasterConfig>& config,
                                               const Records::MasterConfigEvent& event) const {
    if (!Contains(_disabledNewEventsSubs, event.Meta->EventType)) {
        // The configured event itself, kept alive by the config it is part of.
        return std::shared_ptr<const Records::MasterConfigEvent>(config, &event);
    }
    // The shared config must stay unmarked: once the restriction is lifted, the resend takes the
    // event from it again, without the condition.
    std::shared_ptr<Records::MasterConfigEvent> copy = Records::MasterConfigEventExt::CreateCopy(&event);
    copy->Meta->StartConditions[ImpossibleToLaunchKey] = 0;
    return copy;
}

void SubControllerEventsProcessor::OnMasterConfigReceived(
    const std::shared_ptr<const Records::MasterConfig>& masterConfig) {
    if (_areSubsEmpty) {
        return;
    }
    // A missing config and one without events mean the same to the types: each enabled one is told
    // it has no events.
    if (!masterConfig || masterConfig->Content.empty()) {
        for (const auto& sub : _subs) {
            if (sub && sub->IsEnabled()) {
                sub->SetEvents(std::nullopt);
            }
        }
        return;
    }
    // One list per registered type, in the types' order.
    std::map<std::uint32_t, ConfiguredEvents> lists;
    for (const auto& [id, sub] : _subsMap) {
        // Creates an empty list for each registered id, so that a failed lookup below means an
        // unregistered type.
        lists[id];
    }
    for (const Records::MasterConfigEvent& event : masterConfig->Content) {
        // One bad event is reported and dropped alone; the rest of the config still goes out.
        if (const Records::RuleResult valid = Records::MasterConfigEventExt::IsValid(&event); !valid) {
            Analytics::EventsCoreAnalytics::GameHandledExceptionInternal(
                "config", Analytics::ExceptionReason::invalid_value,
                event.Meta ? std::to_string(event.Meta->EventId) : std::string(), valid.Error().message);
            continue;
        }
        // With types 1 and 2 registered and events of types 1, 1 and 3, type 1 gets two events,
        // type 2 has an empty list and the event of type 3 is dropped without a report.
        const auto list = lists.find(event.Meta->EventType);
        if (list != lists.end()) {
            list->second.push_back(TrySetImpossible(masterConfig, event));
        }
    }
    for (const auto& sub : _subs) {
        // A second type under a registered id is not the registered one.
        if (!sub || GetSub(sub->EventTypeId()) != sub.get() || !sub->IsEnabled()) {
            continue;
        }
        ConfiguredEvents& events = lists[sub->EventTypeId()];
        // Having no events is told as nullopt, never as an empty list.
        if (events.empty()) {
            sub->SetEvents(std::nullopt);
        } else {
            sub->SetEvents(events);
        }
    }
}

void SubControllerEventsProcessor::ReSendEventsToSub(IEventTypeController& sub) const {
    const std::shared_ptr<const Records::MasterConfig>& config =
        _controller->MasterConfig().CurrentMasterConfig();
    if (!config || config->Content.empty()) {
        return;
    }
    ConfiguredEvents events;
    for (const Records::MasterConfigEvent& event : config->Content) {
        // Meta is tested first because the type is read through it. Invalid events are skipped
        // without a report here, unlike in OnMasterConfigReceived.
        if (event.Meta && event.Meta->EventType == sub.EventTypeId() &&
            Records::MasterConfigEventExt::IsValid(&event)) {
            events.push_back(TrySetImpossible(config, event));
        }
    }
    // Unlike a newly announced config, a resend that finds nothing for the type makes no call, so
    // the type keeps what it was last given.
    if (!events.empty()) {
        sub.SetEvents(events);
    }
}

} // namespace Corvane::Tallyrun::Events::Core
