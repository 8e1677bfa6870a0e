/*
 * Runs a stored callback chosen by its position or by its key. An unknown index or key, or an
 * empty callback, is passed over silently.
 */
#include "events/water_sort/ui/components/WaterSortGamehostEventsInvoker.h"

#include <algorithm>

namespace Corvane::Tallyrun::Events::WaterSort {

void WaterSortGamehostEventsInvoker::DescribeCopy(
    Engine::CopyDescription<WaterSortGamehostEventsInvoker>& d) {
    d.Base<Engine::Behaviour>();
}

void WaterSortGamehostEventsInvoker::InvokeEventByIndex(std::size_t index) const {
    if (index < _events.size() && _events[index]) {
        _events[index]();
    }
}

void WaterSortGamehostEventsInvoker::InvokeEventByKey(const std::string& key) const {
    // A linear search in list order: when two pairs share a key, the first one answers, and if its
    // callback is empty the second is not tried.
    const auto found = std::find_if(_keyedEvents.begin(), _keyedEvents.end(),
                                    [&key](const WaterSortGamehostEventPair& p) { return p.Key == key; });
    if (found != _keyedEvents.end() && found->Event) {
        found->Event();
    }
}

} // namespace Corvane::Tallyrun::Events::WaterSort
