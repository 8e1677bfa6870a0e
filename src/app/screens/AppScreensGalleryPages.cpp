/*
 * Registers two gallery pages under fixed names. Each registration holds a callback, so a page is
 * built when the callback runs and not during registration.
 */
#include "app/screens/AppScreensGalleryPages.h"

#include "app/screens/ActionSheetPage.h"
#include "app/screens/LayoutPage.h"
#include "ui/gallery/registry/GalleryPageRegistry.h"

namespace Corvane::Tallyrun {

void RegisterAppScreensGalleryPages(Gallery::GalleryPageRegistry& pages) {
    using Gallery::GalleryPageRun;
    using Gallery::GalleryPageState;
    pages.Register(Gallery::MakeGalleryPage(
        "action_sheet",
        [](const GalleryPageRun& run) -> GalleryPageState {
            // This page takes the run's printer, while the layout page needs nothing from its run.
            BuildActionSheetPage(run.Printer());
            return {};
        },
        "--width 1024 --height 768"));
    pages.Register(Gallery::MakeGalleryPage("layout", [](const GalleryPageRun&) -> GalleryPageState {
        BuildLayoutPage();
        return {};
    }));
}

} // namespace Corvane::Tallyrun
