#pragma once

namespace Corvane::Gallery {
class GalleryPageRegistry;
}

namespace Corvane::Awards::UI::Gallery {

// The awards lists in the gallery: "awards-lists".
void RegisterAwardsGalleryPages(Corvane::Gallery::GalleryPageRegistry& pages);

} // namespace Corvane::Awards::UI::Gallery
