#pragma once

#include "session/api/events/EventPlayRequest.h"

#include <cstdint>
#include <map>
#include <string>

namespace Corvane::Tallyrun::Events {

// The events framework's level reports and titles, as the game's event
// strategy calls them.
class IEventsCoreWrapper {
public:
    virtual ~IEventsCoreWrapper() = default;

    virtual void EventLevelStarted(const EventPlayRequest& request) = 0;
    virtual void EventsLevelProgressChanged(const EventPlayRequest& request, float progress) = 0;
    // `boosters` maps a booster name to its use count as decimal text.
    virtual void EventLevelCompleted(const EventPlayRequest& request, float levelTimeSeconds,
                                     const std::map<std::string, std::string>& boosters) = 0;
    virtual void EventLevelLose(const EventPlayRequest& request, float levelTimeSeconds,
                                const std::map<std::string, std::string>& boosters) = 0;
    // The localised title of the event; the last good one when the lookup fails.
    virtual std::string GetEventTitle(const EventPlayRequest& request) = 0;
    // Any game's level: `id` is the level's id or "default", `mode` the game
    // type's number.
    virtual void AnyLevelStarted(const std::string& id, std::int32_t mode, std::int32_t difficulty) = 0;
    virtual void AnyLevelCompleted(bool useAdditionalData) = 0;
    virtual void AnyLevelLose(bool useAdditionalData) = 0;
    // The shared clock was moved on (a script's "clock"): the event timers
    // are checked against it at once, as at a focus change.
    virtual void CheckTimers() {}
};

} // namespace Corvane::Tallyrun::Events
