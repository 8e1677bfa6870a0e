#pragma once

#include "events/framework/ui/popups/CommonTitleContentPopupScaler.h"

namespace Corvane::Tallyrun::Events::SnakesAndLadders {

// The no-dice popup's frame: the title, the die and the description; its
// template gives it SnakesAndLaddersPopupLayout::NoDiceMeasures.
using SnakesAndLaddersNoDicePopupScaler = Core::CommonTitleContentPopupScaler;

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders
