#pragma once

namespace Corvane::Gallery {

class GalleryPageRegistry;

// The UI kits' pages: texts, windows, themes, sounds, controls, popups,
// widgets, gradients, emoji, me and wallet.
void RegisterUiKitGalleryPages(GalleryPageRegistry& pages);

} // namespace Corvane::Gallery
