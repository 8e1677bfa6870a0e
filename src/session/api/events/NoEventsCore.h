#pragma once

#include "session/api/events/IEventsCoreWrapper.h"

namespace Corvane::Tallyrun::Events {

// No events framework: no event hears of a level, and no event has a title.
class NoEventsCore final : public IEventsCoreWrapper {
public:
    void EventLevelStarted(const EventPlayRequest&) override {}
    void EventsLevelProgressChanged(const EventPlayRequest&, float) override {}
    void EventLevelCompleted(const EventPlayRequest&, float,
                             const std::map<std::string, std::string>&) override {}
    void EventLevelLose(const EventPlayRequest&, float, const std::map<std::string, std::string>&) override {}
    std::string GetEventTitle(const EventPlayRequest&) override { return {}; }
    void AnyLevelStarted(const std::string&, std::int32_t, std::int32_t) override {}
    void AnyLevelCompleted(bool) override {}
    void AnyLevelLose(bool) override {}
};

} // namespace Corvane::Tallyrun::Events
