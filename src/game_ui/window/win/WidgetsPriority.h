#pragma once

#include <cstdint>
#include <limits>

// The order numbers the game scene gives the result screen's cards; lower
// comes first.
namespace Corvane::Tallyrun::GameUi::WidgetsPriority {

inline constexpr std::int32_t EventsWallet = 10;
inline constexpr std::int32_t CoinsWidget = 20;
// Event cards, tournaments, avatars and the croco quest's cards.
inline constexpr std::int32_t Default = 100;
// Cards of the holiday event.
inline constexpr std::int32_t Preparation = 200;
// The best-scores table, always last.
inline constexpr std::int32_t ScoreTable = std::numeric_limits<std::int32_t>::max();

} // namespace Corvane::Tallyrun::GameUi::WidgetsPriority
