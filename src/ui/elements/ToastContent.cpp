/*
 * Keeps one toast card and reuses it for successive toasts. ShowToast gets the card from
 * EnsureInstance, fills it, slides it in and starts a delayed call in _tween that hides it; a tap
 * cancels that call and hides the card itself. The page's other hooks pass on to the card and do
 * nothing while there is none.
 */
#include "ui/elements/ToastContent.h"

#include "engine/GameObject.h"
#include "engine/core/ScreenUtils.h"
#include "engine/tween/Tweens.h"
#include "l10n/sound/SoundId.h"
#include "session/api/l10n/IPlaybackController.h"

namespace Corvane::UiElements {

void ToastContent::DescribeCopy(Engine::CopyDescription<ToastContent>& d) {
    d.Base<Engine::Behaviour>()
        .Reference(&ToastContent::_parent)
        .Field(&ToastContent::_toastTemplate)
        .Field(&ToastContent::_sounds);
}

void ToastContent::Setup(Engine::RectTransform* parent, Engine::TemplateReference toastTemplate,
                         std::shared_ptr<Tallyrun::Sound::IPlaybackController> sounds) {
    _parent = Engine::Handle<Engine::RectTransform>(parent);
    _toastTemplate = std::move(toastTemplate);
    _sounds = std::move(sounds);
}

ToastController* ToastContent::EnsureInstance() {
    if (ToastController* toast = _toastInstance.Get()) {
        return toast;
    }
    Engine::RectTransform* parent = _parent.Get();
    if (!parent) {
        return nullptr;
    }
    const Engine::TemplateTarget target{Utils::ScreenUtils::IsTablet() ? Engine::DeviceKind::Tablet
                                                                       : Engine::DeviceKind::Phone};
    Engine::GameObject* made = _toastTemplate.Instantiate(parent, target);
    ToastController* toast = made ? made->GetComponent<ToastController>() : nullptr;
    // An object without a ToastController is destroyed, so failed tries leave nothing under the
    // parent. _toastInstance stays empty, and the next toast tries again.
    if (!toast) {
        if (made) {
            Engine::Object::Destroy(made);
        }
        return nullptr;
    }
    _toastInstance = Engine::Handle<ToastController>(toast);
    // Starts the new card inactive with alpha 0. It subscribes here because the page's own
    // OnSubscribe passes over a card that does not exist yet.
    toast->PlayHide({}, false);
    toast->OnSubscribe();
    return toast;
}

void ToastContent::ShowToast(const std::string& title, const std::string& description,
                             std::shared_ptr<Engine::Sprite> icon) {
    ToastController* toast = EnsureInstance();
    if (!toast) {
        return;
    }
    _tween.Kill();
    if (Engine::RectTransform* rect = toast->Rect()) {
        // OnInit records the present position as the resting place, so the card must be put back
        // first. After a finished hide it sits at y 142, and without this line it would come to
        // rest there.
        rect->SetAnchoredPosition({0, 0});
    }
    ToastControllerSettings settings(
        title, description, [this] { OnToastClick(); }, false);
    settings.Icon = std::move(icon);
    toast->OnInit(std::move(settings));
    toast->PlayShow({}, true);
    _tween = Engine::Tweens::DelayedCall(_ToastShowInterval, [this] {
        _tween = {};
        if (ToastController* shown = _toastInstance.Get()) {
            shown->PlayHide({}, true);
        }
    });
}

void ToastContent::OnToastClick() {
    // Left running, the delayed call would play a second hide on a card already leaving or gone.
    _tween.Kill();
    _tween = {};
    if (_sounds) {
        _sounds->PlaySound(Tallyrun::Sound::SoundId::UIMainButtonsPressed, 0);
    }
    if (ToastController* toast = _toastInstance.Get()) {
        toast->PlayHide({}, true);
    }
}

void ToastContent::OnInit(const std::any&) {}

void ToastContent::OnSubscribe() {
    if (ToastController* toast = _toastInstance.Get()) {
        toast->OnSubscribe();
    }
}

void ToastContent::OnUnsubscribe() {
    if (ToastController* toast = _toastInstance.Get()) {
        toast->OnUnsubscribe();
    }
}

void ToastContent::HideLogic() {
    if (ToastController* toast = _toastInstance.Get()) {
        toast->PlayHide({}, true);
    }
}

void ToastContent::OnUnload() {
    if (ToastController* toast = _toastInstance.Get()) {
        toast->OnUnload();
    }
}

void ToastContent::OnOrientationChanged() {
    if (ToastController* toast = _toastInstance.Get()) {
        toast->OnOrientationChanged();
    }
}

void ToastContent::OnDestroy() {
    // The delayed call captures this page and must not fire after it is destroyed.
    _tween.Kill();
}

} // namespace Corvane::UiElements
