#pragma once

// The leaderboards screen's templates: the full screen and the modal sheet
// (phone and tablet), the board page and its row.
namespace Corvane::Tallyrun::Tournaments::TournamentsLeaderboardsTemplates {

inline constexpr float RowHeight = 56;

// Registers them (again replaces them).
void Register();

} // namespace Corvane::Tallyrun::Tournaments::TournamentsLeaderboardsTemplates
