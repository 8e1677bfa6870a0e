#pragma once

namespace Corvane::Gallery {
class GalleryPageRegistry;
}

namespace Corvane::Tallyrun::Events::Core::Gallery {

// The events' common screens in the gallery: "events-alerts",
// "events-widgets" and "events-popups" (with its --popup).
void RegisterEventsGalleryPages(Corvane::Gallery::GalleryPageRegistry& pages);

} // namespace Corvane::Tallyrun::Events::Core::Gallery
