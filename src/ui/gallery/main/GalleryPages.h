#pragma once

#include "ui/gallery/registry/GalleryPageRegistry.h"

namespace Corvane::Gallery {

// Every page of tallyrun-uigallery, in the order the help lists them and a
// screenshot run captures them; the first shows when --page is not given.
GalleryPageRegistry GalleryPages();

} // namespace Corvane::Gallery
