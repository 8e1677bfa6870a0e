#pragma once

#include "base/Event.h"
#include "base/Exceptions.h"
#include "engine/core/IDeviceTypeProvider.h"
#include "ui/windows/IWindowController.h"
#include "ui/windows/IWindowTransition.h"

#include <functional>
#include <memory>
#include <type_traits>

namespace Corvane::VaneUI {

class IWindowView;
class UiSceneSettingsBase;

// The windows manager as every window and every subsystem sees it. Windows
// are opened by controller type; the typed operations below are thin fronts
// on the ones that take a type key.
class IWindowsManager : public Core::IDeviceTypeProvider {
public:
    // The controller that became the top window after an open or a return.
    virtual Base::Event<const WindowControllerPtr&>& OpenWindow() = 0;
    // A window closed, hidden under another full window, or unloaded.
    virtual Base::Event<const WindowControllerPtr&>& WindowClosed() = 0;
    // After the canvas was laid out for a new orientation.
    virtual Base::Event<VaneScreenOrientation>& OrientationChanged() = 0;
    virtual VaneScreenOrientation Orientation() const = 0;
    // Replaces the default back-key handling while set; every open, back and
    // close clears it.
    virtual const std::function<void()>& OnEscape() const = 0;
    virtual void SetOnEscape(std::function<void()> onEscape) = 0;

    virtual bool IsOpened(const Core::TypeKey& controllerType) const = 0;
    virtual WindowControllerPtr GetTop() const = 0;
    // Whether the top window was opened as a popup; popups under a full
    // window do not count. False with no window.
    virtual bool IsTopPopup() const = 0;
    // The controller of the window, or null (not a window, no template).
    virtual WindowControllerPtr Open(const Core::TypeKey& controllerType,
                                     std::shared_ptr<IWindowTransition> transition, bool isPopup) = 0;
    // The same, handing the argument to the window before it is shown:
    // `handOver` throws when the controller does not take it, and nothing is
    // pushed then. The window already on top is returned without it. A
    // manager that cannot hand arguments over throws NotSupportedException.
    virtual WindowControllerPtr OpenWithArgument(const Core::TypeKey& controllerType,
                                                 const std::function<void(IWindowController&)>& handOver,
                                                 std::shared_ptr<IWindowTransition> transition,
                                                 bool isPopup) {
        (void)controllerType;
        (void)handOver;
        (void)transition;
        (void)isPopup;
        throw Base::NotSupportedException("This windows manager cannot hand an argument to a window.");
    }
    // The window on top afterwards, or null.
    virtual WindowControllerPtr Back(std::shared_ptr<IWindowTransition> transition = {}) = 0;
    virtual WindowControllerPtr Back(int count, std::shared_ptr<IWindowTransition> transition = {}) = 0;
    virtual WindowControllerPtr BackToSelectWindow(const Core::TypeKey& controllerType,
                                                   std::shared_ptr<IWindowTransition> transition = {}) = 0;
    virtual bool Close(const Core::TypeKey& controllerType, bool withOpenPrevious = true) = 0;
    virtual bool CloseTopmost(bool withOpenPrevious = false) = 0;
    // The view of that type for the current orientation, made from its
    // template when needed; null without one.
    virtual IWindowView* GetView(const Core::TypeKey& viewType) = 0;
    virtual void AddUiSceneSettings(std::shared_ptr<UiSceneSettingsBase> sceneSettings) = 0;
    virtual void RemoveSceneSettings(const std::shared_ptr<UiSceneSettingsBase>& sceneSettings) = 0;
    virtual void Unload() = 0;

    template <typename T> bool IsOpened() const { return IsOpened(Core::TypeKey::Of<T>()); }
    template <typename T> std::shared_ptr<T> Open(bool isPopup = false) {
        return std::dynamic_pointer_cast<T>(Open(Core::TypeKey::Of<T>(), nullptr, isPopup));
    }
    template <typename T>
    std::shared_ptr<T> Open(std::shared_ptr<IWindowTransition> transition, bool isPopup = false) {
        return std::dynamic_pointer_cast<T>(Open(Core::TypeKey::Of<T>(), std::move(transition), isPopup));
    }
    // Throws InvalidOperationException when T is not an IOpen<TValue>. A
    // bool or a transition is never taken for an argument: those calls are
    // the forms above.
    template <typename T, typename TValue>
    requires(!std::is_same_v<TValue, bool> &&
             !std::is_convertible_v<TValue, std::shared_ptr<IWindowTransition>>)
        std::shared_ptr<T> Open(const TValue& value, bool isPopup = false,
                                std::shared_ptr<IWindowTransition> transition = {}) {
        return std::dynamic_pointer_cast<T>(
            OpenWithArgument(Core::TypeKey::Of<T>(), HandOver(value), std::move(transition), isPopup));
    }
    template <typename TValue> static std::function<void(IWindowController&)> HandOver(const TValue& value) {
        return [&value](IWindowController& controller) {
            auto* open = dynamic_cast<IOpen<TValue>*>(&controller);
            if (!open)
                throw Base::InvalidOperationException(
                    "This window need to inherited from IOpen<T> class for open");
            open->Open(value);
        };
    }
    template <typename T>
    WindowControllerPtr BackToSelectWindow(std::shared_ptr<IWindowTransition> transition = {}) {
        return BackToSelectWindow(Core::TypeKey::Of<T>(), std::move(transition));
    }
    template <typename T> bool Close(bool withOpenPrevious = true) {
        return Close(Core::TypeKey::Of<T>(), withOpenPrevious);
    }
};

} // namespace Corvane::VaneUI
