/*
 * Shows, hides and unloads a window view, using the components that Init looks up on its object.
 * Show and Hide either hand ShowLogic or HideLogic to an animation or call them directly, and
 * those switch the canvas group, or the whole object if there is none. Init has to come first:
 * until then the component pointers are null, so animations and raycaster are passed over.
 */
#include "ui/windows/AbstractWindowView.h"

#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/GraphicRaycaster.h"
#include "engine/Transform.h"
#include "ui/windows/utils/SafeAreaBase.h"

#include <utility>

namespace Corvane::VaneUI {

void AbstractWindowView::DescribeCopy(Engine::CopyDescription<AbstractWindowView>& d) {
    // Components found by Init and the finalize callback are not listed, so a copy needs its own
    // Init.
    d.Base<Engine::Behaviour>()
        .Field(&AbstractWindowView::_isStatusBar)
        .Field(&AbstractWindowView::_statusBarStyle)
        .Field(&AbstractWindowView::_isOneOff)
        .Field(&AbstractWindowView::_multiTouch)
        .Field(&AbstractWindowView::_orientation)
        .Reference(&AbstractWindowView::_safeArea);
}

void AbstractWindowView::Init() {
    _canvasGroup = GetComponent<Engine::CanvasGroup>();
    _showAnimation = GetComponent<IShowAnimation>();
    _hideAnimation = GetComponent<IHideAnimation>();
    _raycaster = GetComponent<Engine::GraphicRaycaster>();
    _parent = transform()->parent();
}

void AbstractWindowView::ShowLogic(std::function<void()> onComplete) {
    if (_canvasGroup) {
        _canvasGroup->SetAlpha(1);
        _canvasGroup->SetInteractable(true);
        _canvasGroup->SetBlocksRaycasts(true);
    } else {
        gameObject()->SetActive(true);
    }
    transform()->SetAsLastSibling();
    if (onComplete)
        onComplete();
}

void AbstractWindowView::HideLogic(std::function<void()> onComplete) {
    if (_canvasGroup) {
        _canvasGroup->SetAlpha(0);
        _canvasGroup->SetInteractable(false);
        _canvasGroup->SetBlocksRaycasts(false);
    } else {
        gameObject()->SetActive(false);
    }
    if (onComplete)
        onComplete();
}

void AbstractWindowView::Show(bool playAnimation, std::function<void()> onComplete) {
    // Applied on the first show only; later turns reach the safe area through
    // OnOrientationChanged.
    if (_safeArea && !_safeArea->IsApplied())
        _safeArea->Apply();
    // In the animated case ShowLogic gets an empty callback, because `onComplete` already goes to
    // the animation and would otherwise be passed on twice.
    if (playAnimation && _showAnimation)
        _showAnimation->PlayShow([this] { ShowLogic({}); }, std::move(onComplete));
    else
        ShowLogic(std::move(onComplete));
}

void AbstractWindowView::Hide(bool playAnimation, std::function<void()> onComplete) {
    if (playAnimation && _hideAnimation)
        _hideAnimation->PlayHide([this] { HideLogic({}); }, std::move(onComplete));
    else
        HideLogic(std::move(onComplete));
}

void AbstractWindowView::Subscribe() {
    if (_raycaster)
        _raycaster->SetEnabled(true);
}

void AbstractWindowView::Unsubscribe() {
    if (_raycaster)
        _raycaster->SetEnabled(false);
    OnUnsubscribe();
}

void AbstractWindowView::OnOrientationChanged(VaneScreenOrientation orientation) {
    if (_safeArea)
        _safeArea->OnRotate(orientation);
}

void AbstractWindowView::Unload() {
    // The hook runs before the destroy request, so an override can still use the object and its
    // components.
    OnUnload();
    Engine::Object::Destroy(gameObject());
}

void AbstractWindowView::OnDestroy() {
    // The member is emptied before the call, so the callback runs at most once even if OnDestroy
    // is entered again.
    if (auto callback = std::exchange(_finalizeCallback, nullptr))
        callback();
}

} // namespace Corvane::VaneUI
