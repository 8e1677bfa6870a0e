/*
 * Looks up a bound call by position or by key and makes it at once, on the caller's stack.
 */
#include "events/shared/ui/EventGamehostEventsInvoker.h"

#include <algorithm>

namespace Corvane::Tallyrun::Events::Shared {

void EventGamehostEventsInvoker::DescribeCopy(Engine::CopyDescription<EventGamehostEventsInvoker>& d) {
    d.Base<Engine::Behaviour>();
}

void EventGamehostEventsInvoker::InvokeEventByIndex(std::size_t index) const {
    if (index < _events.size() && _events[index]) {
        _events[index]();
    }
}

void EventGamehostEventsInvoker::InvokeEventByKey(const std::string& key) const {
    const auto found = std::find_if(_keyedEvents.begin(), _keyedEvents.end(),
                                    [&key](const EventGamehostEventPair& p) { return p.Key == key; });
    // Calling an empty std::function throws, hence the test. Should the first pair's call be
    // unset, a later pair of the same key is not tried.
    if (found != _keyedEvents.end() && found->Event) {
        found->Event();
    }
}

} // namespace Corvane::Tallyrun::Events::Shared
