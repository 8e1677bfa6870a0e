#pragma once

namespace Corvane::Engine {
class Transform;
}
namespace Corvane::Tallyrun::Tournaments::UI {
class LeaderboardPlayerEntryGift;
class TournamentsFlyGiftAnimationItem;
} // namespace Corvane::Tallyrun::Tournaments::UI

// The leaderboards screen's prize gift on a winning row (with its popover)
// and the gift that flies to it after the promotion popup.
namespace Corvane::Tallyrun::Tournaments::TournamentsGiftTemplates {

// Under a row, centred on its right edge: the row moves it beside its score.
UI::LeaderboardPlayerEntryGift* BuildGift(Engine::Transform* row);
// Centred on `parent`, the flight's starting point; on a canvas of its own,
// which the flight orders.
UI::TournamentsFlyGiftAnimationItem* BuildFlyItem(Engine::Transform* parent);

} // namespace Corvane::Tallyrun::Tournaments::TournamentsGiftTemplates
