#pragma once

namespace Corvane::Engine {
class GameObject;
}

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

} // namespace Corvane::Gallery
