/*
 * Registers the "banners" page with its window size; its builder uses the run's texts, which must
 * be set, and returns an empty state because it hands nothing back to the gallery.
 */
#include "menus/banners/gallery/BannersGalleryPages.h"

#include "menus/banners/gallery/BannersPage.h"
#include "ui/gallery/registry/GalleryPageRegistry.h"

namespace Corvane::Tallyrun::UI::Banners::Gallery {

void RegisterBannersGalleryPages(Corvane::Gallery::GalleryPageRegistry& pages) {
    pages.Register(Corvane::Gallery::MakeGalleryPage(
        "banners",
        [](const Corvane::Gallery::GalleryPageRun& run) -> Corvane::Gallery::GalleryPageState {
            BuildBannersPage(*run.Texts);
            return {};
        },
        "--width 1024 --height 768"));
}

} // namespace Corvane::Tallyrun::UI::Banners::Gallery
