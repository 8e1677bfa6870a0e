#pragma once

#include "l10n/LocalizationControllerBase.h"

#include <filesystem>

namespace Corvane::Engine {
class GameObject;
}

namespace Corvane::Gallery {

// The "gradients" page: the kit's axis, angled, radial and four-colour
// gradients, plain (left) and over theme colours (right), from the assets
// under settings/gradients/. A gradient whose asset cannot be read draws
// its panel plain.
Engine::GameObject* BuildGradientsPage(const Localization::LocalizationControllerBase& localization,
                                       const std::filesystem::path& assets);

// The "emoji" page: the kit's eleven emoji reactions, each replayed when it
// ends.
Engine::GameObject* BuildEmojiPage(const Localization::LocalizationControllerBase& localization);

} // namespace Corvane::Gallery
