#pragma once

#include <memory>

namespace Corvane::Gallery {
class GalleryPageRegistry;
struct GalleryPageRun;
} // namespace Corvane::Gallery
namespace Corvane::Tallyrun::Tournaments::Events {
class TournamentEvent;
}

namespace Corvane::Tallyrun::Tournaments::Gallery {

// The module's windows over a sample tournament of two 50-row boards (the
// player fifth), opened as the game opens them: "tournaments_leaderboards",
// "tournaments_calibration" (three games left), "tournaments_tutorial" and
// "tournaments_popups" (`--tournaments-popup` promotion, medals, avatars or
// next_time).
void RegisterTournamentsScreensGalleryPages(Corvane::Gallery::GalleryPageRegistry& pages);

// The same sample tournament for another page: `Held` keeps it (and its
// saved progress, in a folder of its own) alive.
struct SampleTournament {
    std::shared_ptr<void> Held;
    Events::TournamentEvent* Event = nullptr;
};
SampleTournament MakeSampleTournament(const Corvane::Gallery::GalleryPageRun& run);

// "tournaments_widget" (`--tournaments-widget` animated or no_internet): the
// result screen's card configured as a new widget over that sample.
void RegisterTournamentsWidgetGalleryPage(Corvane::Gallery::GalleryPageRegistry& pages);

} // namespace Corvane::Tallyrun::Tournaments::Gallery
