#pragma once

#include <cstdint>
#include <string_view>

namespace Corvane::Tallyrun::Queue::Constants {

// The queue of the game screen's short effects (event widgets, emoji popups).
inline constexpr std::int32_t GameScreenWidgetsQueue = 1;
// The id under which game-screen widget tasks are queued.
inline constexpr std::string_view GameScreenWidgetId = "GameScreenWidget";

} // namespace Corvane::Tallyrun::Queue::Constants
