#pragma once

namespace Corvane::Gallery {
class GalleryPageRegistry;
}

namespace Corvane::Tallyrun::Events::WaterSort::Gallery {

// The water sort screens in the gallery: "ws-banner", the menu banner of a
// running event (countdown, 1.5K moves, play button) and of a completed one
// (its completed content, a dead button).
void RegisterWaterSortGalleryPages(Corvane::Gallery::GalleryPageRegistry& pages);

} // namespace Corvane::Tallyrun::Events::WaterSort::Gallery
