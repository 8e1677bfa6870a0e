#pragma once

#include "core/di/Bindable.h"
#include "core/runtime/StatusBarStyle.h"
#include "ui/windows/VaneScreenOrientation.h"

#include <functional>
#include <memory>

namespace Corvane::Engine {
class GameObject;
}
namespace Corvane::Localization {
class ILocalizationListener;
}

namespace Corvane::VaneUI {

class IWindowsManager;
class IWindowView;
class IWindowTransition;
class SafeAreaBase;

// What the windows manager and the navigation stack drive. The stack always
// shows before it subscribes and unsubscribes before it hides; out-of-order
// calls are absorbed (Show of a shown window only completes, Hide of a hidden
// one only runs the after-hide step and completes, Subscribe and Unsubscribe
// are idempotent, Unload runs once). Completions may arrive on later frames.
class IWindowController : public virtual Core::Bindable {
public:
    virtual VaneUiMultiTouch MultiTouch() const = 0;
    virtual bool IsStatusBar() const = 0;
    virtual Core::StatusBarStyle StatusBar() const = 0;
    virtual bool IsSubscribed() const = 0;
    virtual bool IsShown() const = 0;
    // Unloaded whenever it closes; made again when it comes back on top.
    virtual bool IsOneOff() const = 0;
    virtual SafeAreaBase* SafeArea() const = 0;
    // Carried for callers; the window system never reads them.
    virtual std::shared_ptr<IWindowTransition> DefaultOpenTransaction() const = 0;
    virtual void SetDefaultOpenTransaction(std::shared_ptr<IWindowTransition> transition) = 0;
    virtual std::shared_ptr<IWindowTransition> DefaultCloseTransaction() const = 0;
    virtual void SetDefaultCloseTransaction(std::shared_ptr<IWindowTransition> transition) = 0;
    // The type of view the manager makes or reuses for this controller.
    virtual Core::TypeKey ViewType() const = 0;
    // Once, after the manager made the controller. `view` is null for a
    // controller that is its own view; `localization` may be null. The
    // manager outlives the controller.
    virtual void Init(IWindowsManager* manager, IWindowView* view,
                      std::shared_ptr<Localization::ILocalizationListener> localization) = 0;
    // The scene object that represents the window, or null.
    virtual Engine::GameObject* GetView() const = 0;
    virtual std::string ScreenId() const = 0;
    virtual void Subscribe() = 0;
    virtual void Unsubscribe() = 0;
    virtual void Show(bool playAnimation = true, std::function<void()> onComplete = {}) = 0;
    // `beforePopup`: a popup is about to cover the window, which stays visible.
    virtual void Hide(bool beforePopup, bool playAnimation, std::function<void()> onComplete = {}) = 0;
    virtual void Unload() = 0;
};

using WindowControllerPtr = std::shared_ptr<IWindowController>;

// The manager's OpenWindow and WindowClosed, the stack's closed-window handler.
using WindowEventHandler = std::function<void(const WindowControllerPtr&)>;
// The manager's static events: the controller and the manager that raised it.
using WindowEventStaticHandler = std::function<void(const WindowControllerPtr&, IWindowsManager&)>;

// A window that takes an argument; the stack calls Open before the window is
// pushed, so the window can use the argument in its show steps.
template <typename T> class IOpen {
public:
    virtual ~IOpen() = default;
    virtual void Open(const T& value) = 0;
};

// A controller that is itself a component made from a template.
class IWindowViewController : public virtual IWindowController {};

} // namespace Corvane::VaneUI
