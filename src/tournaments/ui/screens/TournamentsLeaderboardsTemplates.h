#pragma once

namespace Corvane::Engine {
class Transform;
}
namespace Corvane::Tallyrun::Tournaments::UI {
class LeaderboardPlayerEntryView;
}

// The leaderboards screen's templates: the full screen and the modal sheet
// (phone and tablet), the board page and its row.
namespace Corvane::Tallyrun::Tournaments::TournamentsLeaderboardsTemplates {

inline constexpr float RowHeight = 56;

// A row of a board, `RowHeight` high under `parent`: place and medal, name,
// score, the prize gift, the player's highlight and the divider under it.
UI::LeaderboardPlayerEntryView* BuildBoardRow(Engine::Transform* parent);

// Registers them (again replaces them).
void Register();

} // namespace Corvane::Tallyrun::Tournaments::TournamentsLeaderboardsTemplates
