/*
 * Takes a window through its life in one component: Init stores the manager, the localization and
 * the components that later steps use. Show starts listening for language and orientation changes
 * and makes the window visible, directly or through an animation; Hide stops listening first and
 * then reverses this. Subscribe and Unsubscribe handle input and multi-touch under a flag of their
 * own, independent of whether the window is shown. Unload takes effect once.
 */
#include "ui/windows/AbstractWindowViewController.h"

#include "engine/GameObject.h"
#include "engine/GraphicRaycaster.h"
#include "engine/Transform.h"
#include "l10n/api/ILocalizationListener.h"
#include "ui/windows/IWindowsManager.h"
#include "ui/windows/utils/SafeAreaBase.h"

namespace Corvane::VaneUI {

void AbstractWindowViewController::DescribeCopy(Engine::CopyDescription<AbstractWindowViewController>& d) {
    d.Base<Engine::Behaviour>()
        .Field(&AbstractWindowViewController::_isStatusBar)
        .Field(&AbstractWindowViewController::_statusBarStyle)
        .Field(&AbstractWindowViewController::_isOneOff)
        .Field(&AbstractWindowViewController::_multiTouch)
        .Reference(&AbstractWindowViewController::_safeArea);
}

void AbstractWindowViewController::InitShowHideAnimations() {
    _showAnimation = GetComponent<IShowAnimation>();
    _hideAnimation = GetComponent<IHideAnimation>();
}

void AbstractWindowViewController::Init(IWindowsManager* manager, IWindowView*,
                                        std::shared_ptr<Localization::ILocalizationListener> localization) {
    _manager = manager;
    _localization = std::move(localization);
    InitShowHideAnimations();
    _raycaster = GetComponent<Engine::GraphicRaycaster>();
    if (_manager)
        _orientation = _manager->Orientation();
    // Last, so that an override finds the manager, localization, animations, raycaster and
    // orientation already set.
    OnInit();
}

void AbstractWindowViewController::ApplyLocalization(const std::string&) {
    if (!_localization)
        return;
    // An x scale of -1 mirrors the whole window for Arabic. The scale is set outright, so any
    // other scale on this transform is lost whenever a language is applied.
    transform()->SetLocalScale({_localization->IsArabic() ? -1.0f : 1.0f, 1, 1});
}

void AbstractWindowViewController::ApplyCurrentLanguage() {
    if (_localization)
        ApplyLocalization(_localization->GetLanguageCode());
}

void AbstractWindowViewController::OnOrientationChanged(VaneScreenOrientation orientation) {
    if (_manager)
        _orientation = _manager->Orientation();
    if (_safeArea)
        _safeArea->OnRotate(orientation);
}

void AbstractWindowViewController::ShowLogic(std::function<void()> onComplete) {
    gameObject()->SetActive(true);
    transform()->SetAsLastSibling();
    if (onComplete)
        onComplete();
}

void AbstractWindowViewController::HideLogic(std::function<void()> onComplete) {
    gameObject()->SetActive(false);
    if (onComplete)
        onComplete();
}

void AbstractWindowViewController::Subscribe() {
    if (_isSubscribed)
        return;
    if (_raycaster)
        _raycaster->SetEnabled(true);
    // The flag changes after the hook, so IsSubscribed() is still false inside OnSubscribe, and
    // still true inside OnUnsubscribe.
    OnSubscribe();
    _isSubscribed = true;
    // The result is kept for RestoreMultiTouch in Unsubscribe; the early return above stops a
    // repeated Subscribe from overwriting it.
    _wasMultiTouch = ApplyMultiTouch(_multiTouch);
}

void AbstractWindowViewController::Unsubscribe() {
    if (!_isSubscribed)
        return;
    if (_raycaster)
        _raycaster->SetEnabled(false);
    OnUnsubscribe();
    _isSubscribed = false;
    RestoreMultiTouch(_multiTouch, _wasMultiTouch);
}

void AbstractWindowViewController::Show(bool playAnimation, std::function<void()> onComplete) {
    // A repeated Show neither animates nor subscribes again. Here `onComplete` runs before
    // AfterShow, while the unanimated first show below runs it after.
    if (_isShown) {
        if (onComplete)
            onComplete();
        AfterShow();
        return;
    }
    _isShown = true;
    if (_safeArea && !_safeArea->IsApplied())
        _safeArea->Apply();
    if (_localization && !_languageSubscription.Active())
        _languageSubscription = _localization->LocalizationChanged().Subscribe(
            [this](const std::string& code) { ApplyLocalization(code); });
    if (_manager)
        _orientationSubscription = _manager->OrientationChanged().Subscribe(
            [this](VaneScreenOrientation o) { OnOrientationChanged(o); });
    // With an animation, AfterShow goes with the callback that makes the window visible, and
    // `onComplete` is handed to the animation separately.
    if (playAnimation && _showAnimation) {
        _showAnimation->PlayShow(
            [this] {
                ShowLogic([this] {
                    ApplyCurrentLanguage();
                    AfterShow();
                });
            },
            std::move(onComplete));
    } else {
        ShowLogic([this, onComplete = std::move(onComplete)] {
            ApplyCurrentLanguage();
            AfterShow();
            if (onComplete)
                onComplete();
        });
    }
    // A hidden window does not listen for orientation changes, so a turn made meanwhile is caught
    // up here. Without it the stored orientation and the safe area would stay as they were before
    // the hide.
    if (_manager && _orientation != _manager->Orientation()) {
        _orientation = _manager->Orientation();
        OnOrientationChanged(_orientation);
    }
}

void AbstractWindowViewController::Hide(bool beforePopup, bool playAnimation,
                                        std::function<void()> onComplete) {
    // Before a popup the window stays visible, `_isShown` stays true and both subscriptions live
    // on; only AfterHide and the callback run.
    if (beforePopup || !_isShown) {
        AfterHide();
        if (onComplete)
            onComplete();
        return;
    }
    _isShown = false;
    // Dropped before the hide starts, so a language or orientation change during the animation no
    // longer reaches this window.
    _languageSubscription.Reset();
    _orientationSubscription.Reset();
    auto completion = [this, onComplete = std::move(onComplete)] {
        AfterHide();
        if (onComplete)
            onComplete();
    };
    if (playAnimation && _hideAnimation)
        _hideAnimation->PlayHide([this] { HideLogic({}); }, std::move(completion));
    else
        HideLogic(std::move(completion));
}

void AbstractWindowViewController::Unload() {
    if (_unloaded)
        return;
    _unloaded = true;
    OnUnload();
    Engine::Object::Destroy(gameObject());
}

void AbstractWindowViewController::OnDestroy() {
    // The handlers capture `this`, so they must go with the component, even if it is destroyed
    // without a Hide.
    _languageSubscription.Reset();
    _orientationSubscription.Reset();
}

} // namespace Corvane::VaneUI
