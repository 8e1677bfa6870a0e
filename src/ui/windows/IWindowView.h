#pragma once

#include "core/runtime/StatusBarStyle.h"
#include "ui/windows/VaneScreenOrientation.h"

#include <functional>

namespace Corvane::Engine {
class GameObject;
}

namespace Corvane::VaneUI {

class SafeAreaBase;

// The view of a window whose controller is a separate object. The view keeps
// no shown flag; its controller does.
class IWindowView {
public:
    virtual ~IWindowView() = default;
    virtual VaneUiMultiTouch MultiTouch() const = 0;
    virtual bool IsStatusBar() const = 0;
    virtual Core::StatusBarStyle StatusBar() const = 0;
    virtual bool IsOneOff() const = 0;
    virtual SafeAreaBase* SafeArea() const = 0;
    // The orientations the view's template is for.
    virtual VaneScreenOrientation Orientation() const = 0;
    virtual void SetOrientation(VaneScreenOrientation orientation) = 0;
    virtual void Init() = 0;
    virtual void Show(bool playAnimation = true, std::function<void()> onComplete = {}) = 0;
    virtual void Hide(bool playAnimation = true, std::function<void()> onComplete = {}) = 0;
    virtual void Subscribe() = 0;
    virtual void Unsubscribe() = 0;
    // Runs when the view's object is destroyed, by any route.
    virtual void SetFinalizeCallback(std::function<void()> callback) = 0;
    virtual void Unload() = 0;
    virtual void OnOrientationChanged(VaneScreenOrientation orientation) = 0;
    // The view's own scene object.
    virtual Engine::GameObject* Object() const = 0;
};

// A component on a view's object that animates its show: it must call
// `showLogic` when the window is to appear and `onComplete` at the end.
class IShowAnimation {
public:
    virtual ~IShowAnimation() = default;
    virtual void PlayShow(std::function<void()> showLogic, std::function<void()> onComplete) = 0;
};

// Likewise for the hide, with `hideLogic` making the window invisible.
class IHideAnimation {
public:
    virtual ~IHideAnimation() = default;
    virtual void PlayHide(std::function<void()> hideLogic, std::function<void()> onComplete) = 0;
};

} // namespace Corvane::VaneUI
