#pragma once

#include "ui/windows/IWindowsManager.h"

#include <memory>

// Closing a window only while it is the top one. Main thread only. A null
// manager does nothing.
namespace Corvane::Tallyrun::UI::WindowControllerExtensions {

// One step back when the top window has the controller's screen id.
void CloseIfTop(const VaneUI::IWindowController& controller, VaneUI::IWindowsManager* manager,
                std::shared_ptr<VaneUI::IWindowTransition> transition = {});

// The same, but when the manager refuses (as it does during a transition)
// and is a scene object, it tries again once per frame until the step back
// succeeds, the window is no longer on top or the manager is gone. The
// controller must outlive those tries.
void ForceCloseIfTop(const VaneUI::IWindowController& controller, VaneUI::IWindowsManager* manager,
                     std::shared_ptr<VaneUI::IWindowTransition> transition = {});

} // namespace Corvane::Tallyrun::UI::WindowControllerExtensions
