#pragma once

#include "events/shared/ui/EventGamehostEventsInvoker.h"

namespace Corvane::Tallyrun::Events::WaterSort {

// Calls of the screens' templates made by index or key.
using WaterSortGamehostEventPair = Shared::EventGamehostEventPair;
using WaterSortGamehostEventsInvoker = Shared::EventGamehostEventsInvoker;

} // namespace Corvane::Tallyrun::Events::WaterSort
