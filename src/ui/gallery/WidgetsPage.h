#pragma once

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
// Mirrored in a right-to-left language. Needs StartLocalization and
// StartThemes.
Engine::GameObject* BuildWidgetsPage(Localization::LocalizationControllerBase& localization);

} // namespace Corvane::Gallery
