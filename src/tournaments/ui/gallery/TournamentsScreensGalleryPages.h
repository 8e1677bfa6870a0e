#pragma once

namespace Corvane::Gallery {
class GalleryPageRegistry;
}

namespace Corvane::Tallyrun::Tournaments::Gallery {

// The module's windows over a sample tournament of two 50-row boards (the
// player fifth), opened as the game opens them: "tournaments_leaderboards",
// "tournaments_calibration" (three games left), "tournaments_tutorial" and
// "tournaments_popups" (`--tournaments-popup` promotion, medals, avatars or
// next_time).
void RegisterTournamentsScreensGalleryPages(Corvane::Gallery::GalleryPageRegistry& pages);

} // namespace Corvane::Tallyrun::Tournaments::Gallery
