#pragma once

#include "l10n/LocalizationAssets.h"

#include <filesystem>
#include <memory>
#include <string>

namespace Corvane::Engine {
class GameObject;
}

namespace Corvane::Gallery {

// The localisation services of the gallery, started as the game starts
// them, with the device reporting `deviceLanguage` ("ar", "pt-BR") and no
// content service; the gallery's own texts are the module provider "Gallery".
struct GalleryLocalization {
    Localization::LocalizationAssets::Services Services;
    std::shared_ptr<Localization::IAdditionalLocalizationProvider> GalleryTexts;
};
GalleryLocalization StartLocalization(const std::filesystem::path& assets, const std::string& deviceLanguage);

// The "texts" page: a title, a wrapped paragraph and a formatted number in
// the current language, with its fonts and right-to-left layout.
Engine::GameObject* BuildTextsPage(const Localization::LocalizationControllerBase& localization);

} // namespace Corvane::Gallery
