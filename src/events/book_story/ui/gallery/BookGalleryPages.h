#pragma once

namespace Corvane::Gallery {
class GalleryPageRegistry;
}

namespace Corvane::Tallyrun::Events::BookStory::Gallery {

// The book's screens in the gallery: "book", the menu banner of a running
// book over a page whose buttons open its promo, its finish popup and a
// completed book's rewards popup, and the result screen's cards (the
// running book's with a won level to play, the completed book's), all from
// the book module on sample books.
void RegisterBookGalleryPages(Corvane::Gallery::GalleryPageRegistry& pages);

} // namespace Corvane::Tallyrun::Events::BookStory::Gallery
