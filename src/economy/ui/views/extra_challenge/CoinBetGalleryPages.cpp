/*
 * Registers the "coin_bet" gallery page with a factory that builds a new ExtraChallengeGalleryPage
 * from the run's texts and printer, together with the arguments that play its script without a
 * window.
 */
#include "economy/ui/views/extra_challenge/CoinBetGalleryPages.h"

#include "economy/ui/views/extra_challenge/ExtraChallengeGalleryPage.h"
#include "ui/gallery/registry/GalleryPageRegistry.h"

namespace Corvane::Tallyrun::ExtraChallenge {

void RegisterCoinBetGalleryPages(Gallery::GalleryPageRegistry& pages) {
    pages.Register(Gallery::MakeGalleryPage(
        "coin_bet",
        [](const Gallery::GalleryPageRun& run) -> Gallery::GalleryPageState {
            return std::make_shared<ExtraChallengeGalleryPage>(run.Texts, run.Printer());
        },
        "--headless --script tests/data/coin_bet.script"));
}

} // namespace Corvane::Tallyrun::ExtraChallenge
