#pragma once

#include <filesystem>

namespace Corvane::Engine {
class GameObject;
}

namespace Corvane::Localization {
class LocalizationControllerBase;
}

namespace Corvane::Gallery {

// The "widgets" page: a column of the widget kit's standard cards (a promo
// card; a card with a countdown of 2 d 5 h and a button whose press turns
// its label to "Claimed") and a gradient banner in the theme's colours.
// Mirrored in a right-to-left language. The clock and the cards' pictures
// are the game's drawings from the asset folder `assets` (none: plain
// marks). Needs StartLocalization and StartThemes.
Engine::GameObject* BuildWidgetsPage(Localization::LocalizationControllerBase& localization,
                                     const std::filesystem::path& assets = {});

} // namespace Corvane::Gallery
