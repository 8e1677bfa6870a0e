#pragma once

#include "engine/Behaviour.h"

#include <functional>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Events::Shared {

// A keyed call the invoker can make.
struct EventGamehostEventPair {
    std::string Key;
    std::function<void()> Event;
};

// Calls bound to a view, made by index or by key from buttons and
// animation events; an unset call, an index outside the list or an unknown
// key does nothing. Main thread.
class EventGamehostEventsInvoker final : public Engine::Behaviour {
public:
    static void DescribeCopy(Engine::CopyDescription<EventGamehostEventsInvoker>& d);

    std::vector<std::function<void()>> _events;
    std::vector<EventGamehostEventPair> _keyedEvents;

    void InvokeEventByIndex(std::size_t index) const;
    // The first pair of that key.
    void InvokeEventByKey(const std::string& key) const;
};

} // namespace Corvane::Tallyrun::Events::Shared
