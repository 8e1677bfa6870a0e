#pragma once

#include "base/Subscription.h"
#include "ui/windows/IWindowController.h"
#include "ui/windows/IWindowView.h"
#include "ui/windows/WindowTransitionSlots.h"

#include <functional>
#include <memory>
#include <string>

namespace Corvane::VaneUI {

// The whole life cycle of a window whose controller is a plain object with
// a separate view component; AbstractWindowController<T> fixes the view
// class. The life-cycle members are final so that every window keeps one
// order of calls; windows customise the hooks below.
//
// Hook orders a window may rely on: Show of a shown window calls
// `onComplete` and then AfterShow; every completion of a real show or hide
// runs AfterShow/AfterHide first, then `onComplete`. Hide with
// `beforePopup` only runs AfterHide and completes. The manager must outlive
// the controller; a view outliving it no longer calls back.
class WindowControllerBase : public WindowTransitionSlots {
public:
    VaneUiMultiTouch MultiTouch() const final;
    bool IsStatusBar() const final;
    Core::StatusBarStyle StatusBar() const final;
    bool IsSubscribed() const final { return _isSubscribed; }
    bool IsShown() const final { return _isShown; }
    bool IsOneOff() const final;
    SafeAreaBase* SafeArea() const final;
    // The view's orientation flags (Nothing without a view).
    VaneScreenOrientation Orientation() const;
    // The manager's orientation as this controller last saw it.
    VaneScreenOrientation ActualWindowOrientation() const { return _orientation; }

    // Throws InvalidCastException for a view of another class than the
    // controller needs.
    void Init(IWindowsManager* manager, IWindowView* view,
              std::shared_ptr<Localization::ILocalizationListener> localization) final;
    Engine::GameObject* GetView() const final;
    void Subscribe() final;
    void Unsubscribe() final;
    void Show(bool playAnimation = true, std::function<void()> onComplete = {}) final;
    void Hide(bool beforePopup, bool playAnimation, std::function<void()> onComplete = {}) final;
    void Unload() final;

protected:
    WindowControllerBase() = default;

    virtual void AfterShow() {}
    // Also when Hide had nothing to hide.
    virtual void AfterHide() {}
    // Once, before the view is unloaded.
    virtual void OnUnload() {}
    // Default: mirrors the view for a right-to-left language, then
    // OnLanguageChanged.
    virtual void ApplyLocalization(const std::string& languageCode);
    virtual void OnSubscribe() = 0;
    virtual void OnInit() {}
    virtual void OnUnsubscribe() {}
    virtual void OnLanguageChanged(const std::string& languageCode) { (void)languageCode; }
    // Either calls the default or calls `onComplete` itself.
    virtual void OnShow(bool playAnimation, std::function<void()> onComplete);
    virtual void OnOrientationChanged(VaneScreenOrientation orientation) { (void)orientation; }
    virtual void OnViewChange(IWindowView* oldView, IWindowView* newView) {
        (void)oldView;
        (void)newView;
    }
    virtual void OnHide(bool playAnimation, std::function<void()> onComplete);
    // When the view's object is destroyed.
    virtual void OnFinalize() {}

    IWindowView* CurrentView() const { return _view; }
    IWindowsManager* Manager() const { return _manager; }
    const std::shared_ptr<Localization::ILocalizationListener>& Localization() const { return _localization; }

private:
    // Whether the view is of the class the controller needs.
    virtual bool AcceptsView(IWindowView* view) const = 0;
    void ChangeOrientation(VaneScreenOrientation orientation);
    // Forgets the view when its object is destroyed.
    void WatchView(IWindowView* view);
    std::function<void()> Guard(std::function<void()> fn) const;

    IWindowView* _view = nullptr;
    IWindowsManager* _manager = nullptr;
    std::shared_ptr<Localization::ILocalizationListener> _localization;
    bool _isSubscribed = false;
    bool _wasMultiTouch = false;
    bool _unloaded = false;
    bool _isShown = false;
    VaneScreenOrientation _orientation = VaneScreenOrientation::Nothing;
    Base::Subscription _orientationSubscription;
    Base::Subscription _languageSubscription;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

// The base of windows with a view of class T (an IWindowView component).
template <typename T> class AbstractWindowController : public WindowControllerBase {
public:
    Core::TypeKey ViewType() const override { return Core::TypeKey::Of<T>(); }

protected:
    T* View() const { return dynamic_cast<T*>(CurrentView()); }

private:
    bool AcceptsView(IWindowView* view) const final { return dynamic_cast<T*>(view) != nullptr; }
};

} // namespace Corvane::VaneUI
