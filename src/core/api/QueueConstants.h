#pragma once

#include <cstdint>

namespace Corvane::Tallyrun::Queue::Constants {

// The queue of the game screen's short effects (event widgets, emoji popups).
inline constexpr std::int32_t GameScreenWidgetsQueue = 1;
// The id under which game-screen widget tasks are queued.
inline constexpr const char* GameScreenWidgetId = "GameScreenWidget";

} // namespace Corvane::Tallyrun::Queue::Constants
