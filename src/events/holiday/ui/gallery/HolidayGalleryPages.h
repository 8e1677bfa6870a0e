#pragma once

namespace Corvane::Gallery {
class GalleryPageRegistry;
}

namespace Corvane::Tallyrun::Events::Preparation::Gallery {

// "holiday": the decoration field, the steps panel and the card.
void RegisterHolidayGalleryPages(Corvane::Gallery::GalleryPageRegistry& pages);

} // namespace Corvane::Tallyrun::Events::Preparation::Gallery
