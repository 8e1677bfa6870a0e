#pragma once

// The gallery's "snl-popups" page: the race's no-dice and restart popups,
// each opened from a button of the page, printing what their buttons do.

#include "ui/gallery/registry/GalleryPageRegistry.h"

namespace Corvane::Tallyrun::Events::SnakesAndLadders::Gallery {

Corvane::Gallery::GalleryPageState BuildPopupsPage(const Corvane::Gallery::GalleryPageRun& run);

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders::Gallery
