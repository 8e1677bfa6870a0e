#pragma once

#include "base/Subscription.h"
#include "engine/Behaviour.h"
#include "ui/windows/IWindowController.h"
#include "ui/windows/IWindowView.h"
#include "ui/windows/WindowTransitionSlots.h"
#include "ui/windows/utils/SafeAreaBase.h"

#include <functional>
#include <memory>
#include <string>

namespace Corvane::Engine {
class GraphicRaycaster;
}

namespace Corvane::VaneUI {

// A window that is controller and view in one component, made from its
// template by the manager. Same life cycle and hook orders as
// WindowControllerBase, with the view steps folded in; it serves every
// orientation. The current language is applied when the show completes (an
// animated show applies it as soon as the window becomes visible). The
// manager must outlive the component.
class AbstractWindowViewController : public Engine::Behaviour,
                                     public IWindowViewController,
                                     public WindowTransitionSlots {
public:
    // What a copy of a template takes over; a window class describes itself
    // with `d.Base<AbstractWindowViewController>()` and its own fields.
    static void DescribeCopy(Engine::CopyDescription<AbstractWindowViewController>& d);

    VaneUiMultiTouch MultiTouch() const final { return _multiTouch; }
    bool IsStatusBar() const final { return _isStatusBar; }
    Core::StatusBarStyle StatusBar() const final { return _statusBarStyle; }
    bool IsSubscribed() const final { return _isSubscribed; }
    bool IsShown() const final { return _isShown; }
    bool IsOneOff() const final { return _isOneOff; }
    SafeAreaBase* SafeArea() const final { return _safeArea; }
    // Its own class.
    Core::TypeKey ViewType() const final { return Core::TypeKey::OfObject(*this); }
    VaneScreenOrientation ActualWindowOrientation() const { return _orientation; }

    // `view` is ignored.
    void Init(IWindowsManager* manager, IWindowView* view,
              std::shared_ptr<Localization::ILocalizationListener> localization) final;
    Engine::GameObject* GetView() const final { return gameObject(); }
    void Subscribe() final;
    void Unsubscribe() final;
    void Show(bool playAnimation = true, std::function<void()> onComplete = {}) final;
    void Hide(bool beforePopup, bool playAnimation, std::function<void()> onComplete = {}) final;
    void Unload() final;

    // Authored in templates.
    void SetIsStatusBar(bool value) { _isStatusBar = value; }
    void SetStatusBarStyle(Core::StatusBarStyle value) { _statusBarStyle = value; }
    void SetIsOneOff(bool value) { _isOneOff = value; }
    void SetMultiTouch(VaneUiMultiTouch value) { _multiTouch = value; }
    void SetSafeArea(SafeAreaBase* value) { _safeArea = value; }

protected:
    // Default: finds the show and hide animations on its object.
    virtual void InitShowHideAnimations();
    virtual void OnInit() {}
    virtual void ApplyLocalization(const std::string& languageCode);
    virtual void AfterShow() {}
    // Default: records the manager's orientation, then the safe area follows.
    virtual void OnOrientationChanged(VaneScreenOrientation orientation);
    virtual void AfterHide() {}
    virtual void OnUnload() {}
    virtual void OnSubscribe() {}
    virtual void OnUnsubscribe() {}
    virtual void ShowLogic(std::function<void()> onComplete);
    virtual void HideLogic(std::function<void()> onComplete);
    // Stops following the language; an override calls the base.
    void OnDestroy() override;

    IWindowsManager* Manager() const { return _manager; }
    const std::shared_ptr<Localization::ILocalizationListener>& Localization() const { return _localization; }

    IShowAnimation* _showAnimation = nullptr;
    IHideAnimation* _hideAnimation = nullptr;

private:
    void ApplyCurrentLanguage();

    bool _isStatusBar = false;
    Core::StatusBarStyle _statusBarStyle = Core::StatusBarStyle::Default;
    bool _isOneOff = false;
    SafeAreaBase* _safeArea = nullptr;
    VaneUiMultiTouch _multiTouch = VaneUiMultiTouch::Ignore;
    Engine::GraphicRaycaster* _raycaster = nullptr;
    bool _wasMultiTouch = false;
    bool _unloaded = false;
    VaneScreenOrientation _orientation = VaneScreenOrientation::Nothing;
    IWindowsManager* _manager = nullptr;
    std::shared_ptr<Localization::ILocalizationListener> _localization;
    Base::Subscription _languageSubscription;
    Base::Subscription _orientationSubscription;
    bool _isSubscribed = false;
    bool _isShown = false;
};

} // namespace Corvane::VaneUI
