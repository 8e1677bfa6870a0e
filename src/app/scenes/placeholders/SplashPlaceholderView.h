#pragma once

namespace Corvane::Tallyrun::Placeholders {

// The splash window until the windows exist: the game's colours and a
// mark in the middle, shown while start-up finishes.
void ShowSplashPlaceholderView();

} // namespace Corvane::Tallyrun::Placeholders
