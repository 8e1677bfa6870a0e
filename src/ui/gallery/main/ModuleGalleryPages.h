#pragma once

#include "ui/gallery/registry/GalleryPageRegistry.h"

namespace Corvane::Gallery {

// The pages of the modules that plug into the gallery (`PLUGS_INTO
// gallery_pages` in their CMakeLists.txt): generated at configure time, so a
// new module's pages need no line outside its folder.
void RegisterModuleGalleryPages(GalleryPageRegistry& pages);

} // namespace Corvane::Gallery
