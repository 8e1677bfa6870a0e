#pragma once

namespace Corvane::Gallery {
class GalleryPageRegistry;
}

namespace Corvane::Tallyrun::DailyChallenge::Gallery {

// The daily challenge in the gallery: "dc_calendar", the calendar window
// over the module's real root on 10 March 2024 (December 2023 the first
// month, days 1 to 3 complete, day 4 half played); `--dc-calendar` picks
// one month only, the play button's loading popover, offline with its
// toast, or the cup's loader mid-sweep.
void RegisterCalendarGalleryPages(Corvane::Gallery::GalleryPageRegistry& pages);

} // namespace Corvane::Tallyrun::DailyChallenge::Gallery
