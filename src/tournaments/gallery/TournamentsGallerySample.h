#pragma once

#include <memory>

namespace Corvane::Gallery {
struct GalleryPageRun;
class GalleryPageRegistry;
} // namespace Corvane::Gallery
namespace Corvane::Tallyrun::Tournaments {
class TournamentsLocalizationController;
}

// What the tournaments' gallery units share, apart from their pages' own.
namespace Corvane::Tallyrun::Tournaments::Gallery {

// The sample bundle's texts, added to the run's for as long as the result
// lives (it removes them when it goes).
std::unique_ptr<TournamentsLocalizationController>
AddSampleTexts(const Corvane::Gallery::GalleryPageRun& run);

// "tournaments_banner": the menu strip's banner views, plain and round,
// running and finished.
void RegisterTournamentsBannerGalleryPage(Corvane::Gallery::GalleryPageRegistry& pages);

} // namespace Corvane::Tallyrun::Tournaments::Gallery
