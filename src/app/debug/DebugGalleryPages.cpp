/*
 * Adds one entry to the gallery's registry: its name, a callback that builds the page from the
 * run's texts, assets and printer, and the arguments for a scripted headless run.
 */
#include "app/debug/DebugGalleryPages.h"

#include "app/debug/SettingsDebugGalleryPage.h"
#include "l10n/LocalizationControllerBase.h"
#include "ui/gallery/registry/GalleryPageRegistry.h"

namespace Corvane::Tallyrun {

void RegisterDebugGalleryPages(Gallery::GalleryPageRegistry& pages) {
    pages.Register(Gallery::MakeGalleryPage(
        "debug",
        [](const Gallery::GalleryPageRun& run) {
            return BuildSettingsDebugGalleryPage(run.Texts, run.Assets, run.Printer());
        },
        "--headless --script tests/data/settings_debug.script"));
}

} // namespace Corvane::Tallyrun
