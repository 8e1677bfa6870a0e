#pragma once

namespace Corvane::Gallery {
class GalleryPageRegistry;
}

namespace Corvane::Tallyrun::ExtraChallenge {

// The coin bet's popups in the gallery: "coin_bet".
void RegisterCoinBetGalleryPages(Gallery::GalleryPageRegistry& pages);

} // namespace Corvane::Tallyrun::ExtraChallenge
