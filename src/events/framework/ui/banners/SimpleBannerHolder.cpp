/*
 * Fades a banner slot's canvas group between transparent and opaque and passes focus changes to
 * listeners. Make builds the object and wires its parts, and PreConfigure then hides it and fixes
 * its width before a show. Shows and hides share one tween, which is stopped before a new alpha is
 * set, so two fades never pull at the same group.
 */
#include "events/framework/ui/banners/SimpleBannerHolder.h"

#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/LayoutElement.h"
#include "engine/RectTransform.h"
#include "engine/tween/Tweens.h"

namespace Corvane::Tallyrun::Events::Core {

void SimpleBannerHolder::DescribeCopy(Engine::CopyDescription<SimpleBannerHolder>& d) {
    d.Base<Engine::Behaviour>()
        .Reference(&SimpleBannerHolder::_canvasGroup)
        .Reference(&SimpleBannerHolder::_layoutElement)
        .Reference(&SimpleBannerHolder::_contentParent);
}

SimpleBannerHolder* SimpleBannerHolder::Make(Engine::Transform* parent) {
    Engine::GameObject* object = Engine::GameObject::Create("SimpleBannerHolder", parent);
    auto* holder = object->AddComponent<SimpleBannerHolder>();
    holder->_canvasGroup = object->AddComponent<Engine::CanvasGroup>();
    holder->_layoutElement = object->AddComponent<Engine::LayoutElement>();
    Engine::GameObject* content = Engine::GameObject::Create("Content", object->transform());
    holder->_contentParent = content->rectTransform();
    holder->_contentParent->SetAnchorMin({0, 0});
    holder->_contentParent->SetAnchorMax({1, 1});
    holder->_contentParent->SetOffsetMin({0, 0});
    holder->_contentParent->SetOffsetMax({0, 0});
    return holder;
}

void SimpleBannerHolder::PreConfigure(float requiredWidth) {
    // Must precede the show: called later, it would make a visible slot transparent again.
    _canvasGroup->SetAlpha(0);
    _layoutElement->SetMinWidth(requiredWidth);
    _layoutElement->SetPreferredWidth(requiredWidth);
}

void SimpleBannerHolder::FocusChanged(bool isFocus) {
    _isFocus = isFocus;
    _onFocusChanged(isFocus);
}

void SimpleBannerHolder::StopFade() {
    _tween.Kill();
    _tween = {};
}

void SimpleBannerHolder::Fade(float to, std::function<void()> onDone) {
    _tween =
        Engine::Tweens::Alpha(_canvasGroup, to, FadeSeconds).OnComplete([this, onDone = std::move(onDone)] {
            // Forgotten before onDone runs, so that a fade which onDone starts keeps its tween and
            // StopFade can still reach it.
            _tween = {};
            if (onDone) {
                onDone();
            }
        });
}

void SimpleBannerHolder::DoAnimationShow(bool isFirstShow, std::function<void()> onDone) {
    StopFade();
    if (isFirstShow) {
        Fade(1, std::move(onDone));
        return;
    }
    // A repeated show has no fade: the slot is opaque at once and onDone runs before this method
    // returns.
    _canvasGroup->SetAlpha(1);
    if (onDone) {
        onDone();
    }
}

void SimpleBannerHolder::DoAnimationHide(std::function<void()> onDone) {
    StopFade();
    Fade(0, std::move(onDone));
}

void SimpleBannerHolder::DoDestroy() {
    StopFade();
    Engine::Object::Destroy(gameObject());
}

void SimpleBannerHolder::OnDestroy() {
    // Listeners hear false even if the slot had no focus, since FocusChanged does not compare with
    // the old value.
    FocusChanged(false);
    StopFade();
    Engine::Behaviour::OnDestroy();
}

} // namespace Corvane::Tallyrun::Events::Core
