// The screen view's avatar badge, in a unit of its own so that the view's
// main unit does not take the badge's headers.
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/TemplateRegistry.h"
#include "events/framework/ui/popups/CommonAvatarBadge.h"
#include "events/holiday/ui/screen/EventPreparationScreenView.h"

namespace Corvane::Tallyrun::Events::Preparation {

// Only the first successful call builds a badge; later ones return it and ignore their arguments,
// so a different `isActive` or `avatars` has no effect then. After a failed call nothing is
// remembered and the next call tries again.
Core::CommonAvatarBadge*
EventPreparationScreenView::CreateAvatarBadge(const Engine::ViewTemplate& badgeTemplate,
                                              const Core::SubControllerAvatars* avatars, bool isActive) {
    if (Core::CommonAvatarBadge* made = _avatarBadge.Get()) {
        return made;
    }
    Engine::Transform* parent = _bottomContentParent.Get() ? _bottomContentParent.Get() : transform();
    Engine::GameObject* object = Engine::Instantiate(badgeTemplate, parent, Engine::TemplateTarget{});
    auto* badge = object ? object->GetComponent<Core::CommonAvatarBadge>() : nullptr;
    if (!badge) {
        // The template produced an object without a badge component; it is destroyed so that no
        // stray object stays under the parent.
        if (object) {
            Engine::Object::Destroy(object);
        }
        return nullptr;
    }
    // At the top right of the safe area, below the countdown.
    Engine::RectTransform* rt = object->rectTransform();
    // Anchors and pivot all sit at the top right corner, so the position is an offset from it: the
    // default {0, -50} puts the badge's top right corner 50 units below the parent's.
    rt->SetAnchorMin({1, 1});
    rt->SetAnchorMax({1, 1});
    rt->SetPivot({1, 1});
    rt->SetAnchoredPosition(_avatarBadgePosition);
    object->SetActive(isActive);
    badge->Init(avatars);
    _avatarBadge = badge;
    return badge;
}

Core::CommonAvatarBadge* EventPreparationScreenView::AvatarBadge() const {
    return _avatarBadge.Get();
}

void EventPreparationScreenView::SetAvatarBadgeInteractable(bool value) {
    if (Core::CommonAvatarBadge* badge = _avatarBadge.Get()) {
        badge->SetInteractable(value);
    }
}

void EventPreparationScreenView::SubscribeAvatarBadge(std::function<void()> onClick) {
    Core::CommonAvatarBadge* badge = _avatarBadge.Get();
    if (!badge) {
        return;
    }
    // The old handler goes first, so a new one replaces it; with an empty `onClick` the badge
    // simply ends up unsubscribed.
    badge->Unsubscribe();
    if (onClick) {
        badge->Subscribe(std::move(onClick));
    }
}

void EventPreparationScreenView::FinalizeAvatarBadge() {
    if (Core::CommonAvatarBadge* badge = _avatarBadge.Get()) {
        badge->DoFinalize();
    }
}

} // namespace Corvane::Tallyrun::Events::Preparation
