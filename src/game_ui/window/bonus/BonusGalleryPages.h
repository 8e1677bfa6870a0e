#pragma once

#include "session/api/BonusModificatorCatalog.h"

#include <filesystem>
#include <functional>

namespace Corvane::Gallery {
class GalleryPageRegistry;
}

namespace Corvane::Tallyrun::Gameplay::ChooseBonus {

// Reads the shipped bonus catalog under an assets folder.
using BonusCatalogReader = std::function<BonusModificatorCatalog(const std::filesystem::path& assets)>;

// The bonus cards in the gallery: "bonus", over the catalog `readCatalog` reads.
void RegisterBonusGalleryPages(Gallery::GalleryPageRegistry& pages, BonusCatalogReader readCatalog);

} // namespace Corvane::Tallyrun::Gameplay::ChooseBonus
