/*
 * Registers the "bonus" page with a function that builds it when the page is run. The catalog is
 * read only then, from that run's assets folder. The finished page is returned as a shared
 * pointer, so whoever holds the state keeps alive the data the cards point into.
 */
#include "game_ui/window/bonus/BonusGalleryPages.h"

#include "game_ui/window/bonus/BonusGalleryPage.h"
#include "l10n/LocalizationControllerBase.h"
#include "ui/gallery/registry/GalleryPageRegistry.h"

namespace Corvane::Tallyrun::Gameplay::ChooseBonus {

void RegisterBonusGalleryPages(Gallery::GalleryPageRegistry& pages, BonusCatalogReader readCatalog) {
    pages.Register(Gallery::MakeGalleryPage(
        "bonus",
        [readCatalog =
             std::move(readCatalog)](const Gallery::GalleryPageRun& run) -> Gallery::GalleryPageState {
            // Kept in place: the cards point into it.
            auto page = std::make_shared<BonusGalleryPage>();
            BuildBonusGalleryPage(*page, readCatalog(run.Assets), run.Assets, *run.Texts, run.Out);
            return page;
        },
        "--headless --script tests/data/bonus_cards.script"));
}

} // namespace Corvane::Tallyrun::Gameplay::ChooseBonus
