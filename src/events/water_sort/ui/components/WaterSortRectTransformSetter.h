#pragma once

#include "events/shared/ui/EventRectTransformSetter.h"

namespace Corvane::Tallyrun::Events::WaterSort {

// Keyed layouts of a rectangle of the screens' templates.
using WaterSortRectTransformPair = Shared::EventRectTransformPair;
using WaterSortRectTransformSetter = Shared::EventRectTransformSetter;

} // namespace Corvane::Tallyrun::Events::WaterSort
