#pragma once

#include "events/shared/ui/EventAnimationRunner.h"

namespace Corvane::Tallyrun::Events::WaterSort {

// The clip player the screens' templates bind their animations to.
using WaterSortAnimationRunner = Shared::EventAnimationRunner;

} // namespace Corvane::Tallyrun::Events::WaterSort
