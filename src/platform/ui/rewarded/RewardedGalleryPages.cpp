/*
 * Adds the "rewarded" page to the gallery's registry, with a factory that builds the page from the
 * run's texts and printer.
 */
#include "platform/ui/rewarded/RewardedGalleryPages.h"

#include "l10n/LocalizationControllerBase.h"
#include "platform/ui/rewarded/RewardedGalleryPage.h"
#include "ui/gallery/registry/GalleryPageRegistry.h"

namespace Corvane::Platform {

void RegisterRewardedGalleryPages(Gallery::GalleryPageRegistry& pages) {
    Gallery::GalleryPage page = Gallery::MakeGalleryPage(
        "rewarded",
        [](const Gallery::GalleryPageRun& run) -> Gallery::GalleryPageState {
            // The page travels as the run's state, so its module lives as long as that state is
            // held.
            return std::make_shared<RewardedGalleryPage>(run.Texts, run.Printer());
        },
        "--lang ar");
    // Its adverts module binds the device's adverts once.
    page.BuiltOnce = true;
    pages.Register(std::move(page));
}

} // namespace Corvane::Platform
