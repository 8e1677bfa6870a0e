#pragma once

#include "l10n/LocalizationControllerBase.h"
#include "l10n/themes/ThemeManager.h"
#include "ui/elements/UiElementsController.h"

#include <filesystem>
#include <memory>
#include <string>

namespace Corvane::Engine {
class GameObject;
}

namespace Corvane::Gallery {

// The theme manager over the shipped themes, its choice kept in memory and
// set to `theme`, and the kit's controller bound in the project context, as
// the game's start-up makes them. Fails with a message when the shipped
// content cannot be read.
// Why a page's services cannot start: the shipped content is unreadable,
// or (sounds) no sound device opens.
enum class GalleryFailure { Content };

struct GalleryThemes {
    std::shared_ptr<Localization::ThemeManager> Manager;
    std::shared_ptr<UiElements::UiElementsController> Controller;
};
Base::Result<GalleryThemes, GalleryFailure> StartThemes(const std::filesystem::path& assets, int theme);

// A page text by key in the current language, shaped when it is Arabic.
std::string PageText(const Localization::LocalizationControllerBase& localization, const char* key);

// The "themes" page: themed panels and the kit's four button styles in
// their normal, pressed and disabled looks.
Engine::GameObject* BuildThemesPage(const Localization::LocalizationControllerBase& localization);

} // namespace Corvane::Gallery
