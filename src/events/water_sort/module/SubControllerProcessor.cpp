/*
 * Removes every running event with the given id, dropping only this list's shared ownership of
 * each.
 */
#include "events/water_sort/module/SubControllerProcessor.h"

#include <algorithm>

namespace Corvane::Tallyrun::Events::WaterSort {

void SubControllerProcessor::RemoveEvent(std::uint32_t eventId) {
    std::erase_if(_events, [eventId](const auto& event) { return event->EventId() == eventId; });
}

} // namespace Corvane::Tallyrun::Events::WaterSort
