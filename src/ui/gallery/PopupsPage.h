#pragma once

#include "engine/Color.h"
#include "engine/Vector2.h"

#include <string>

namespace Corvane::Engine {
class Button;
class GameObject;
class Transform;
} // namespace Corvane::Engine

namespace Corvane::Localization {
class LocalizationControllerBase;
}

namespace Corvane::VaneUI {
class WindowsManager;
}

namespace Corvane::Gallery {

// The "popups" page: a windows manager whose window "Popups" shows the
// kit's small effects (a spinning loader, a ticking clock, a progress ring
// counting seconds, a confetti effect) and a banner, with buttons that open
// the message popup with two buttons and with one, the loading screen and
// a three-page pager, and one that shows and hides the banner. The popup's
// buttons and the loading screen's cancel close them, the pager closes
// from its last page; Escape goes back (one page back in the pager). Needs
// StartLocalization and StartThemes; registers the page's templates
// (again).
struct PopupsPage {
    Engine::GameObject* Root = nullptr;
    VaneUI::WindowsManager* Manager = nullptr;
};
PopupsPage BuildPopupsPage(const Localization::LocalizationControllerBase& localization);

// The kit's message popup view (VanePopupView): a dimming back and a card
// with title, text and one or two buttons, for other pages' templates.
Engine::GameObject* BuildMessage(Engine::Transform* parent);
// A plain button of `size` hanging `at` from the top of `parent`.
Engine::Button* PlainButton(Engine::Transform* parent, const std::string& text, Engine::Vector2 at,
                            Engine::Vector2 size, Engine::Color color);

} // namespace Corvane::Gallery
