#pragma once

namespace Corvane::Gallery {
class GalleryPageRegistry;
}

namespace Corvane::Tallyrun::UI::Banners::Gallery {

// The main menu's banner strip in the gallery: "banners".
void RegisterBannersGalleryPages(Corvane::Gallery::GalleryPageRegistry& pages);

} // namespace Corvane::Tallyrun::UI::Banners::Gallery
