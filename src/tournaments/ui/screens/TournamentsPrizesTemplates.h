#pragma once

namespace Corvane::Engine {
class RectTransform;
}
namespace Corvane::Tallyrun::Tournaments::UI {
class TournamentsLeaderboardsPrizesContainer;
}

// The prize strip of the band above the leaderboards: silver, gold and
// bronze side by side, gold standing taller, each a card with the row's
// avatar over its medal's disc, name, score, gift and the player's border.
namespace Corvane::Tallyrun::Tournaments::TournamentsPrizesTemplates {

// The strip, under `band` on its bottom edge; `band` decides by its width
// whether the strip is centred or stretched.
UI::TournamentsLeaderboardsPrizesContainer* BuildStrip(Engine::RectTransform* band);

} // namespace Corvane::Tallyrun::Tournaments::TournamentsPrizesTemplates
