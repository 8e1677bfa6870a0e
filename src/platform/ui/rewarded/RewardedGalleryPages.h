#pragma once

namespace Corvane::Gallery {
class GalleryPageRegistry;
}

namespace Corvane::Platform {

// The rewarded popup in the gallery: "rewarded".
void RegisterRewardedGalleryPages(Gallery::GalleryPageRegistry& pages);

} // namespace Corvane::Platform
