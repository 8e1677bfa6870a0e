#pragma once

#include "events/water_sort/module/IWaterSortEvent.h"

#include <memory>
#include <vector>

namespace Corvane::Tallyrun::Events::WaterSort {

// The module's running events, in the order they were created, as the
// controller, its won games and its reminders read them. The controller
// replaces the list with its events processor's collection whenever that
// changes; AddEvent puts in an event made elsewhere (until the next
// change). Main thread.
class SubControllerProcessor final {
public:
    const std::vector<std::shared_ptr<IWaterSortEvent>>& Events() const { return _events; }
    void AddEvent(std::shared_ptr<IWaterSortEvent> event) { _events.push_back(std::move(event)); }
    void RemoveEvent(std::uint32_t eventId);
    template <typename Range> void Replace(const Range& events) {
        _events.assign(events.begin(), events.end());
    }

private:
    std::vector<std::shared_ptr<IWaterSortEvent>> _events;
};

} // namespace Corvane::Tallyrun::Events::WaterSort
