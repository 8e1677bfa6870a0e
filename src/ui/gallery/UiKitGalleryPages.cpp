/*
 * Adds the UI kit pages to the gallery's registry, each as a name, a build function and, for those
 * made by MakeGalleryPage, a sample of command-line options. Registering builds no page: the work
 * sits in lambdas that receive the run later and take from it only what their page needs, such as
 * texts, assets or a printer. Most return an empty state because nothing has to be kept for them.
 * The sounds page is the exception, as it starts its own service, may fail and hands that service
 * back.
 */
#include "ui/gallery/UiKitGalleryPages.h"

#include "ui/gallery/ControlsPage.h"
#include "ui/gallery/GradientsPage.h"
#include "ui/gallery/MePage.h"
#include "ui/gallery/PopupsPage.h"
#include "ui/gallery/SoundsPage.h"
#include "ui/gallery/TextsPage.h"
#include "ui/gallery/ThemesPage.h"
#include "ui/gallery/WalletPage.h"
#include "ui/gallery/WidgetsPage.h"
#include "ui/gallery/WindowsPage.h"
#include "ui/gallery/registry/GalleryPageRegistry.h"

namespace Corvane::Gallery {

namespace {

// The sounds of the shipped sets; the sound device opens only for this page.
GalleryPage SoundsPage() {
    GalleryPage page;
    page.Name = "sounds";
    // This page fills in GalleryPage directly because its build returns a Result: when StartSounds
    // fails, its message is passed on as a Content failure and no page is built.
    page.Build = [](const GalleryPageRun& run) -> Base::Result<GalleryPageState, GalleryPageFailure> {
        auto started = StartSounds(run.Assets);
        if (!started) {
            return Base::Fail(GalleryPageFailure::Content, started.Error().message);
        }
        // The started sounds move into shared ownership and are returned as the page's state, so
        // they stay alive after this function returns for as long as that state is held.
        auto sounds = std::make_shared<GallerySounds>(std::move(started).Value());
        BuildSoundsPage(*run.Texts, *sounds, run.Headless);
        return GalleryPageState(std::move(sounds));
    };
    return page;
}

} // namespace

// The lambdas dereference run.Texts without a check, so a run must carry the localisation before
// such a page is built. Themes are not started here either; the themes page expects StartThemes to
// have run.
void RegisterUiKitGalleryPages(GalleryPageRegistry& pages) {
    using Run = const GalleryPageRun&;
    pages.Register(MakeGalleryPage(
        "texts",
        [](Run run) -> GalleryPageState {
            BuildTextsPage(*run.Texts);
            return {};
        },
        "--lang ar --headless --frames 2 --screenshot ar.png"));
    pages.Register(MakeGalleryPage(
        "windows",
        [](Run) -> GalleryPageState {
            BuildWindowsPage();
            return {};
        },
        "--headless --script tests/data/windows.script"));
    pages.Register(MakeGalleryPage(
        "themes",
        [](Run run) -> GalleryPageState {
            BuildThemesPage(*run.Texts);
            return {};
        },
        "--theme 1 --headless --frames 30 --screenshot dark.png"));
    pages.Register(SoundsPage());
    pages.Register(MakeGalleryPage(
        "controls",
        [](Run run) -> GalleryPageState {
            BuildControlsPage(*run.Texts, run.Assets);
            return {};
        },
        "--width 1024 --height 768"));
    pages.Register(MakeGalleryPage(
        "popups",
        [](Run run) -> GalleryPageState {
            BuildPopupsPage(*run.Texts);
            return {};
        },
        "--headless --script tests/data/popups.script"));
    pages.Register(MakeGalleryPage(
        "widgets",
        [](Run run) -> GalleryPageState {
            BuildWidgetsPage(*run.Texts, run.Assets);
            return {};
        },
        "--lang ar"));
    pages.Register(MakeGalleryPage(
        "gradients",
        [](Run run) -> GalleryPageState {
            BuildGradientsPage(*run.Texts, run.Assets);
            return {};
        },
        "--theme 1 --headless --frames 2 --screenshot gradients.png"));
    pages.Register(MakeGalleryPage(
        "emoji",
        [](Run run) -> GalleryPageState {
            BuildEmojiPage(*run.Texts);
            return {};
        },
        "--headless --frames 60 --screenshot emoji.png"));
    pages.Register(MakeGalleryPage(
        "me",
        [](Run run) -> GalleryPageState {
            BuildMePage(run.Printer());
            return {};
        },
        "--width 768 --height 1024"));
    pages.Register(MakeGalleryPage(
        "wallet",
        [](Run run) -> GalleryPageState {
            BuildWalletPage(*run.Texts, run.Printer(), run.Assets);
            return {};
        },
        "--headless --script tests/data/wallet.script"));
}

} // namespace Corvane::Gallery
