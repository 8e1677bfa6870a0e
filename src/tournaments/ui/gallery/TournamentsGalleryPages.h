#pragma once

namespace Corvane::Gallery {
class GalleryPageRegistry;
}

namespace Corvane::Tallyrun::Tournaments::Gallery {

// The leaderboards in the gallery: "tournaments_board", two boards of 50
// sample rows side by side (the player at place 5 on the first, 8 on the
// second), scrolled by the wheel or a drag and swiped from one to the other;
// and the module's windows (see TournamentsScreensGalleryPages.h).
void RegisterTournamentsGalleryPages(Corvane::Gallery::GalleryPageRegistry& pages);

} // namespace Corvane::Tallyrun::Tournaments::Gallery
