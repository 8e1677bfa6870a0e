#pragma once

namespace Corvane::Gallery {
class GalleryPageRegistry;
}

namespace Corvane::Tallyrun {

// The shell's screens in the gallery: "action_sheet" and "layout".
void RegisterAppScreensGalleryPages(Gallery::GalleryPageRegistry& pages);

} // namespace Corvane::Tallyrun
