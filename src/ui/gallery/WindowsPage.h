#pragma once

namespace Corvane::Engine {
class GameObject;
}

namespace Corvane::VaneUI {
class WindowsManager;
}

namespace Corvane::Gallery {

// The "windows" page: a windows manager on a 375 x 667 canvas with three
// windows made from registered templates. The full window "Menu" opens the
// popup "Dialog" with its first button and the full window "Details" (swiped
// in from the right) with its second; the Dialog closes with its button,
// Details with its own (swiped down); Escape goes back from either. The
// Menu is open when this returns. Registers the page's templates (again).
struct WindowsPage {
    Engine::GameObject* Root = nullptr;
    VaneUI::WindowsManager* Manager = nullptr;
};
WindowsPage BuildWindowsPage();

} // namespace Corvane::Gallery
