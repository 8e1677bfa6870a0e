#pragma once

namespace Corvane::Gallery {
class GalleryPageRegistry;
}

namespace Corvane::Tallyrun::Events::Postcard::Gallery {

// The "postcard" page: the menu banner with its gradient and with a solid
// colour, and buttons that open the promo in its three forms, the won and
// the timed-out finish popups (the won one with the postcards' awards: one
// arrives after two seconds, one fails), the rewards and the tutorial with
// its hand, each with the module's own contents on sample texts.
void RegisterPostcardGalleryPages(Corvane::Gallery::GalleryPageRegistry& pages);

} // namespace Corvane::Tallyrun::Events::Postcard::Gallery
