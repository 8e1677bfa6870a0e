#pragma once

#include <functional>
#include <string>

namespace Corvane::Engine {
class RectTransform;
}

namespace Corvane::VaneUI {
class WindowsManager;
}

namespace Corvane::Tallyrun {

// The gallery's "action_sheet" page: a window with a Play button that opens
// the continue-or-restart sheet (sliding up on a phone, a popover pointing
// at Play on a tablet). Each choice is reported as "chose continue",
// "chose restart" or "chose cancel". Needs the gallery's texts; registers
// the page's and the sheet's templates (again).
struct ActionSheetPage {
    VaneUI::WindowsManager* Manager = nullptr;
    Engine::RectTransform* PlayButton = nullptr;
};
ActionSheetPage BuildActionSheetPage(std::function<void(const std::string&)> report);

} // namespace Corvane::Tallyrun
