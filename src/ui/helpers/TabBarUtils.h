#pragma once

#include "ui/elements/TabBarButtonType.h"

#include <vector>

namespace Corvane::Tallyrun::UI::TabBarUtils {

// The game's main tab bar: Main, DailyChallenge, Me, as a new list on every
// call.
std::vector<UiElements::TabBarButtonType> GetButtons();

} // namespace Corvane::Tallyrun::UI::TabBarUtils
