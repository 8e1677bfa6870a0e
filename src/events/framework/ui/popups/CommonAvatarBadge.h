#pragma once

#include "base/Subscription.h"
#include "engine/Behaviour.h"
#include "engine/CopyDescription.h"
#include "engine/Sprite.h"
#include "engine/tween/Tween.h"
#include "session/api/avatars/AvatarType.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace Corvane::Engine {
class Button;
class Canvas;
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
} // namespace Corvane::Engine

namespace Corvane::Tallyrun::Events::Core {

class BadgeProgressBar;
class SubControllerAvatars;

// An event's avatar prize on its screen: the avatar in a progress ring, a
// button. It shows the no-connection look until the avatars bridge answers
// (which, without an avatars module, it never does). Its animations die
// with it. Missing parts are skipped.
class CommonAvatarBadge : public Engine::Behaviour {
public:
    static void DescribeCopy(Engine::CopyDescription<CommonAvatarBadge>& d);

    Engine::Handle<BadgeProgressBar> _progressBar;
    Engine::Handle<Engine::Image> _avatarImage;
    Engine::Handle<Engine::GameObject> _avatarGo, _noInternet;
    Engine::Handle<Engine::Button> _button;
    Engine::Handle<Engine::RectTransform> _animationRootRt, _avatarRootRt;
    Engine::Handle<Engine::CanvasGroup> _avatarCg, _noInternetCg;
    Engine::Handle<Engine::RectTransform> _lockerRt, _shineRt;
    Engine::Handle<Engine::Canvas> _canvas;
    Engine::Handle<Engine::Image> _badgeShadow, _avatarShadow;
    std::shared_ptr<Engine::Sprite> _avatarBadgeBodyShadow, _avatarBadgeAvatarShadow;

    // `avatars` is the bridge to ask (it outlives the badge); null: none is
    // asked, and the badge shows no avatar.
    void Init(const SubControllerAvatars* avatars);
    void Show(std::uint32_t avatarId, float avatarProgress);
    void Subscribe(std::function<void()> onClick);
    void Unsubscribe();
    void DoFinalize();
    // Grows by a fifth and back; `onComplete` runs at the top.
    void DoAnimateClick(std::function<void()> onComplete);
    // The entrance after an avatar flight: slides in from the right, the
    // avatar pops up, a shine sweeps over it; drawn at `sortingIndex` meanwhile.
    void DoPromoAnimation(int sortingIndex);

    bool Interactable() const;
    void SetInteractable(bool value);
    Engine::RectTransform* AvatarRootRt() const { return _avatarRootRt.Get(); }
    bool HasAvatar() const { return _avatarSprite != nullptr; }

protected:
    void OnDestroy() override { _sequence.Kill(); }

private:
    void StartSequence(Engine::Sequence sequence);

    const SubControllerAvatars* _subControllerAvatars = nullptr;
    Corvane::Avatars::AvatarSpritePtr _avatarSprite;
    Engine::Sequence _sequence;
    Base::Subscription _click;
};

} // namespace Corvane::Tallyrun::Events::Core
