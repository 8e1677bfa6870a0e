#pragma once

#include "ui/windows/IWindowController.h"

namespace Corvane::VaneUI {

// Makes controllers for the navigation stack (the windows manager).
class IControllersFactory {
public:
    virtual ~IControllersFactory() = default;
    // The controller of that type: made on first use, then the same object;
    // null when it cannot be made.
    virtual WindowControllerPtr GetController(const Core::TypeKey& type) = 0;
    template <typename T> WindowControllerPtr GetController() {
        return GetController(Core::TypeKey::Of<T>());
    }
    // Forgets the controller and unloads it.
    virtual void UnloadController(const WindowControllerPtr& controller) = 0;
};

} // namespace Corvane::VaneUI
