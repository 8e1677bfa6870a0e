#pragma once

#include "events/framework/contract/EventTypeProviders.h"

#include <cstdint>

namespace Corvane::Tallyrun::Events::Core {

// What every module's processor announces to the framework, with its
// event type id: an event's launch, its finish and its levels validated.
// Main thread.
class EventKitEventsStates : public IEventTypeProviderEventsStates {
public:
    explicit EventKitEventsStates(std::uint32_t eventTypeId) : _eventTypeId(eventTypeId) {}

    EventInfoEvent& EventLaunched() override { return _eventLaunched; }
    EventInfoEvent& EventFinished() override { return _eventFinished; }
    EventInfoEvent& EventLevelsValidated() override { return _eventLevelsValidated; }

    std::uint32_t EventTypeId() const { return _eventTypeId; }

    void InvokeLaunched(std::uint32_t eventId, std::uint32_t segment) {
        _eventLaunched.Invoke(_eventTypeId, eventId, segment);
    }
    void InvokeFinished(std::uint32_t eventId, std::uint32_t segment) {
        _eventFinished.Invoke(_eventTypeId, eventId, segment);
    }
    void InvokeLevelsValidated(std::uint32_t eventId, std::uint32_t segment) {
        _eventLevelsValidated.Invoke(_eventTypeId, eventId, segment);
    }

private:
    std::uint32_t _eventTypeId;
    EventInfoEvent _eventLaunched;
    EventInfoEvent _eventFinished;
    EventInfoEvent _eventLevelsValidated;
};

} // namespace Corvane::Tallyrun::Events::Core
