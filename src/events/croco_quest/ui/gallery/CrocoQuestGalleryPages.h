#pragma once

namespace Corvane::Gallery {
class GalleryPageRegistry;
}

namespace Corvane::Tallyrun::Events::CrocoQuest::Gallery {

// The croco quest's screens in the gallery: "croco", the menu banner in its
// active and pause views over a page whose buttons open the welcome and the
// pause popups, with sample texts and a countdown of two days.
void RegisterCrocoQuestGalleryPages(Corvane::Gallery::GalleryPageRegistry& pages);

} // namespace Corvane::Tallyrun::Events::CrocoQuest::Gallery
