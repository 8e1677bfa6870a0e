#pragma once

namespace Corvane::Gallery {
class GalleryPageRegistry;
}

namespace Corvane::Tallyrun::Events::WaterSort::Gallery {

// "ws-popups": a sample event's tutorial, reward, time-over and
// get-more-moves popups, each opened by a button of the page through the
// module's own door to the windows; every press of theirs is printed.
void RegisterWaterSortPopupsPage(Corvane::Gallery::GalleryPageRegistry& pages);

} // namespace Corvane::Tallyrun::Events::WaterSort::Gallery
