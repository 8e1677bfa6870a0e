#pragma once

namespace Corvane::Gallery {
class GalleryPageRegistry;
}

namespace Corvane::Tallyrun::Events::SnakesAndLadders::Gallery {

// The board race's screens in the gallery: "snl-banner", the menu banner of
// a running event (countdown, 12 dice, place 2) and of a finished one;
// "snl-board", a 40-cell board with ropes, portals, decor and gifts.
void RegisterSnakesAndLaddersGalleryPages(Corvane::Gallery::GalleryPageRegistry& pages);

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders::Gallery
