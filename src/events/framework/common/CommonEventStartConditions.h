#pragma once

#include "base/Event.h"
#include "base/Subscription.h"
#include "events/framework/common/SubControllerStartConditions.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Events::Core {

// All of an event's start conditions: reached when every one is. An empty
// list is reached inside Start. Restart (while waiting) stops the old
// conditions before the new ones start; Abort leaves it started and deaf.
// Main thread; one per event instance.
class CommonEventStartConditions {
public:
    using Conditions = SubControllerStartConditions::Conditions;

    explicit CommonEventStartConditions(std::optional<Conditions> conditions)
        : CommonEventStartConditions(std::move(conditions), "unknown", "unknown") {}
    CommonEventStartConditions(std::optional<Conditions> conditions, std::uint32_t eventTypeId,
                               std::uint32_t eventId)
        : CommonEventStartConditions(std::move(conditions), std::to_string(eventTypeId),
                                     std::to_string(eventId)) {}

    void Start();
    void Restart(std::optional<Conditions> conditions);
    void Abort();
    // The earliest date any condition reports; none before Start or when
    // none reports one.
    std::optional<Corvane::Core::DateTime> TryGetStartDate() const;

    bool IsStarted() const { return _isStarted; }
    bool IsReached() const { return _isReached; }
    Base::Event<>& Reached() { return _reached; }

private:
    CommonEventStartConditions(std::optional<Conditions> conditions, std::string eventTypeId,
                               std::string eventId)
        : _eventTypeId(std::move(eventTypeId)), _eventId(std::move(eventId)),
          _conditions(std::move(conditions)), _isEmpty(!_conditions || _conditions->empty()) {}
    void OnOneReached();

    std::string _eventTypeId;
    std::string _eventId;
    std::optional<Conditions> _conditions;
    bool _isEmpty;
    bool _isStarted = false;
    bool _isReached = false;
    Base::Event<> _reached;
    std::vector<Base::Subscription> _subscriptions;
};

} // namespace Corvane::Tallyrun::Events::Core
