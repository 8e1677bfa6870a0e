/*
 * Registers the "awards-lists" page with a builder that makes the page from the run's texts,
 * assets and printer and hands back its sample services as the page's state.
 */
#include "awards/ui/gallery/AwardsGalleryPages.h"

#include "awards/ui/gallery/AwardsListsPage.h"
#include "ui/gallery/registry/GalleryPageRegistry.h"

namespace Corvane::Awards::UI::Gallery {

void RegisterAwardsGalleryPages(Corvane::Gallery::GalleryPageRegistry& pages) {
    pages.Register(Corvane::Gallery::MakeGalleryPage(
        "awards-lists",
        [](const Corvane::Gallery::GalleryPageRun& run) -> Corvane::Gallery::GalleryPageState {
            return BuildAwardsListsPage(*run.Texts, run.Assets, run.Printer()).Services;
        },
        "--headless --script tests/data/awards_lists.script"));
}

} // namespace Corvane::Awards::UI::Gallery
