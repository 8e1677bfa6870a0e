#pragma once

namespace Corvane::Gallery {
class GalleryPageRegistry;
}

namespace Corvane::Tallyrun {

// The settings debug page in the gallery: "debug".
void RegisterDebugGalleryPages(Gallery::GalleryPageRegistry& pages);

} // namespace Corvane::Tallyrun
