/*
 * Gives one event a slot that starts transparent, and passes the show and hide asked of it to an
 * animation. Make builds the object and its parts, Init then sets the slot's values and creates
 * the animation, and DoDestroy finalizes it and takes the slot away.
 */
#include "menus/banners/adapters/EventBannerHolder.h"

#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/LayoutElement.h"
#include "engine/RectTransform.h"
#include "menus/banners/BannerAnimationWithCallbacks.h"

namespace Corvane::Tallyrun::UI::Banners::Events {

EventBannerHolder* EventBannerHolder::Make(Engine::Transform* parent) {
    Engine::GameObject* object = Engine::GameObject::Create("EventBannerHolder", parent);
    auto* holder = object->AddComponent<EventBannerHolder>();
    holder->_layoutElement = object->AddComponent<Engine::LayoutElement>();
    holder->_canvasGroup = object->AddComponent<Engine::CanvasGroup>();
    return holder;
}

void EventBannerHolder::Init(std::uint32_t orderInView, std::uint32_t priority, std::int32_t eventType,
                             std::int32_t hash) {
    if (_canvasGroup) {
        _canvasGroup->SetAlpha(0);
    }
    _orderInView = orderInView;
    _priority = priority;
    _eventType = eventType;
    _hash = hash;
    _bannerAnimation = std::make_unique<BannerAnimationWithCallbacks>(gameObject(), _canvasGroup, *this);
}

Engine::RectTransform* EventBannerHolder::ContentParent() const {
    return rectTransform();
}

// Listeners hear real changes only: a repeated value stops here.
void EventBannerHolder::SetFocused(bool value) {
    if (value == _isFocus) {
        return;
    }
    _isFocus = value;
    _onFocusChanged(value);
}

// Before Init there is no animation, so the callback runs at once and a caller that waits for it
// still goes on.
void EventBannerHolder::DoAnimationShow(bool isFirstShow, std::function<void()> onDone) {
    if (_bannerAnimation) {
        _bannerAnimation->Show(isFirstShow, std::move(onDone));
    } else if (onDone) {
        onDone();
    }
}

void EventBannerHolder::DoAnimationHide(std::function<void()> onDone) {
    if (_bannerAnimation) {
        _bannerAnimation->Hide(true, std::move(onDone));
    } else if (onDone) {
        onDone();
    }
}

// Focus is dropped and the event raised before the object is destroyed, so listeners can still
// read the slot. A slot without focus raises no focus change here.
void EventBannerHolder::DoDestroy() {
    if (_bannerAnimation) {
        _bannerAnimation->DoFinalize();
    }
    SetFocused(false);
    _bannerDestroyed(*this);
    Engine::Object::Destroy(gameObject());
}

} // namespace Corvane::Tallyrun::UI::Banners::Events
