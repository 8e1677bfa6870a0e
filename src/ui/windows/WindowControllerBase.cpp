/*
 * Takes a window's view through init, show, subscribe, hide and unload, and calls the subclass
 * hooks around each step. Show opens the orientation and language subscriptions and a real Hide
 * resets them, so a hidden window hears of neither and catches up on its next Show. A turn may
 * swap the view, which runs the window through unsubscribe, hide, show and subscribe again. The
 * steps after Init also work without a view.
 */
#include "ui/windows/WindowControllerBase.h"

#include "base/Exceptions.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "l10n/api/ILocalizationListener.h"
#include "ui/windows/IWindowsManager.h"

#include <utility>

namespace Corvane::VaneUI {

// The lambda holds only a weak pointer to _alive, which expires with the controller, so a view or
// animation that finishes later calls nothing.
std::function<void()> WindowControllerBase::Guard(std::function<void()> fn) const {
    return [alive = std::weak_ptr<int>(_alive), fn = std::move(fn)] {
        if (alive.lock() && fn)
            fn();
    };
}

VaneUiMultiTouch WindowControllerBase::MultiTouch() const {
    return _view ? _view->MultiTouch() : VaneUiMultiTouch::Ignore;
}
bool WindowControllerBase::IsStatusBar() const {
    return _view && _view->IsStatusBar();
}
Core::StatusBarStyle WindowControllerBase::StatusBar() const {
    return _view ? _view->StatusBar() : Core::StatusBarStyle::Default;
}
bool WindowControllerBase::IsOneOff() const {
    return _view && _view->IsOneOff();
}
SafeAreaBase* WindowControllerBase::SafeArea() const {
    return _view ? _view->SafeArea() : nullptr;
}
VaneScreenOrientation WindowControllerBase::Orientation() const {
    return _view ? _view->Orientation() : VaneScreenOrientation::Nothing;
}
Engine::GameObject* WindowControllerBase::GetView() const {
    return _view ? _view->Object() : nullptr;
}

void WindowControllerBase::Init(IWindowsManager* manager, IWindowView* view,
                                std::shared_ptr<Localization::ILocalizationListener> localization) {
    _manager = manager;
    _localization = std::move(localization);
    // Checked before the view is stored or watched, so a refused view is not kept; null passes.
    if (view && !AcceptsView(view))
        throw Base::InvalidCastException("Unable to cast the view to the view type of " + ScreenId());
    _view = view;
    if (_view)
        WatchView(_view);
    if (_manager)
        _orientation = _manager->Orientation();
    OnInit();
}

void WindowControllerBase::WatchView(IWindowView* view) {
    view->SetFinalizeCallback(Guard([this, view] {
        // Runs for a view already swapped out as well; the comparison below then leaves the
        // current view in place.
        OnFinalize();
        // Destroyed by another route than Unload: never reached again.
        if (_view == view)
            _view = nullptr;
    }));
}

void WindowControllerBase::Subscribe() {
    if (_isSubscribed)
        return;
    OnSubscribe();
    if (_view)
        _view->Subscribe();
    _isSubscribed = true;
    // Keeps the setting found here for Unsubscribe to put back.
    _wasMultiTouch = ApplyMultiTouch(MultiTouch());
}

void WindowControllerBase::Unsubscribe() {
    if (!_isSubscribed)
        return;
    // The reverse of Subscribe: the view lets go before the hook runs.
    if (_view)
        _view->Unsubscribe();
    OnUnsubscribe();
    _isSubscribed = false;
    RestoreMultiTouch(MultiTouch(), _wasMultiTouch);
}

void WindowControllerBase::Show(bool playAnimation, std::function<void()> onComplete) {
    if (_isShown) {
        if (onComplete)
            onComplete();
        AfterShow();
        return;
    }
    // Set before the view starts, so a second Show during the animation completes at once and
    // starts no other.
    _isShown = true;
    if (_manager)
        _orientationSubscription = _manager->OrientationChanged().Subscribe(
            [this](VaneScreenOrientation o) { ChangeOrientation(o); });
    if (_localization) {
        _languageSubscription = _localization->LocalizationChanged().Subscribe(
            [this](const std::string& code) { ApplyLocalization(code); });
        // Language changes made while the window was hidden were not heard, so the current one is
        // applied now.
        ApplyLocalization(_localization->GetLanguageCode());
    }
    OnShow(playAnimation, Guard([this, onComplete = std::move(onComplete)] {
               AfterShow();
               if (onComplete)
                   onComplete();
           }));
    // Catches a turn made while the window was hidden. ChangeOrientation stores the manager's
    // value before its own nested Show, so the test fails there and the recursion ends.
    if (_manager && _orientation != _manager->Orientation()) {
        _orientation = _manager->Orientation();
        ChangeOrientation(_orientation);
    }
}

void WindowControllerBase::Hide(bool beforePopup, bool playAnimation, std::function<void()> onComplete) {
    // Under a popup the window stays shown and keeps its subscriptions; only the hook and the
    // completion run.
    if (beforePopup || !_isShown) {
        AfterHide();
        if (onComplete)
            onComplete();
        return;
    }
    _isShown = false;
    _languageSubscription.Reset();
    _orientationSubscription.Reset();
    OnHide(playAnimation, Guard([this, onComplete = std::move(onComplete)] {
               AfterHide();
               if (onComplete)
                   onComplete();
           }));
}

void WindowControllerBase::OnShow(bool playAnimation, std::function<void()> onComplete) {
    if (_view)
        _view->Show(playAnimation, std::move(onComplete));
    else if (onComplete)
        onComplete();
}

void WindowControllerBase::OnHide(bool playAnimation, std::function<void()> onComplete) {
    if (_view)
        _view->Hide(playAnimation, std::move(onComplete));
    else if (onComplete)
        onComplete();
}

void WindowControllerBase::ApplyLocalization(const std::string& languageCode) {
    if (_localization) {
        if (auto* object = GetView()) {
            const float x = _localization->IsArabic() ? -1.0f : 1.0f;
            object->transform()->SetLocalScale({x, 1, 1});
        }
    }
    OnLanguageChanged(languageCode);
}

void WindowControllerBase::ChangeOrientation(VaneScreenOrientation orientation) {
    _orientation = _manager->Orientation();
    OnOrientationChanged(orientation);
    IWindowView* next = _manager->GetView(ViewType());
    if (!next || next == _view || !AcceptsView(next)) {
        // No template for the new orientation: the current view follows it.
        if (_view)
            _view->OnOrientationChanged(orientation);
        return;
    }
    OnViewChange(_view, next);
    const bool wasSubscribed = _isSubscribed;
    Unsubscribe();
    // Show returns early while _isShown is set, so the old view is hidden first, without animation
    // so that nothing delays the swap.
    Hide(false, false);
    _view = next;
    WatchView(next);
    Engine::Transform* placed = next->Object() ? next->Object()->transform() : nullptr;
    // Read before Show and written back after it, so the new view keeps its place among its
    // siblings whatever Show does to the order.
    const int place = placed ? placed->GetSiblingIndex() : 0;
    Show(false);
    if (placed)
        placed->SetSiblingIndex(place);
    if (wasSubscribed)
        Subscribe();
    next->OnOrientationChanged(orientation);
}

void WindowControllerBase::Unload() {
    if (_unloaded)
        return;
    // Set before the hook, so an Unload called from OnUnload returns at once.
    _unloaded = true;
    OnUnload();
    // The view's object goes with it.
    if (auto* view = std::exchange(_view, nullptr))
        view->Unload();
}

} // namespace Corvane::VaneUI
