/*
 * Shows an avatar prize with its progress and plays the badge's click and entrance animations.
 * Init must come first, since it prepares the ring and stores the bridge that Show asks for the
 * picture. The answer may come later and swaps the no-connection look for the avatar; the picture
 * is then held until DoFinalize gives it back through the same bridge. Both animations share one
 * sequence slot, so starting either stops the other.
 */
#include "events/framework/ui/popups/CommonAvatarBadge.h"

#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/image/Image.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "events/framework/ui/popups/BadgeProgressBar.h"
#include "events/framework/ui/popups/CommonAvatarLoading.h"
#include "events/framework/ui/popups/CurvePathAnimation.h"

namespace Corvane::Tallyrun::Events::Core {

namespace {

void SetShown(Engine::GameObject* go, bool shown) {
    if (go)
        go->SetActive(shown);
}

void SetAlpha(Engine::CanvasGroup* group, float alpha) {
    if (group)
        group->SetAlpha(alpha);
}

void SetSprite(Engine::Image* image, std::shared_ptr<Engine::Sprite> sprite) {
    if (image)
        image->SetSprite(std::move(sprite));
}

void SetScale(Engine::RectTransform* rt, float scale) {
    if (rt)
        rt->SetLocalScale({scale, scale, scale});
}

} // namespace

// The run-time state (the bridge, the kept picture, the sequence and the click subscription) is
// not part of this list.
void CommonAvatarBadge::DescribeCopy(Engine::CopyDescription<CommonAvatarBadge>& d) {
    d.Base<Engine::Behaviour>()
        .Reference(&CommonAvatarBadge::_progressBar)
        .Reference(&CommonAvatarBadge::_avatarImage)
        .Reference(&CommonAvatarBadge::_avatarGo)
        .Reference(&CommonAvatarBadge::_noInternet)
        .Reference(&CommonAvatarBadge::_button)
        .Reference(&CommonAvatarBadge::_animationRootRt)
        .Reference(&CommonAvatarBadge::_avatarRootRt)
        .Reference(&CommonAvatarBadge::_avatarCg)
        .Reference(&CommonAvatarBadge::_noInternetCg)
        .Reference(&CommonAvatarBadge::_lockerRt)
        .Reference(&CommonAvatarBadge::_shineRt)
        .Reference(&CommonAvatarBadge::_canvas)
        .Reference(&CommonAvatarBadge::_badgeShadow)
        .Reference(&CommonAvatarBadge::_avatarShadow)
        .Field(&CommonAvatarBadge::_avatarBadgeBodyShadow)
        .Field(&CommonAvatarBadge::_avatarBadgeAvatarShadow);
}

void CommonAvatarBadge::Init(const SubControllerAvatars* avatars) {
    if (auto* ring = _progressBar.Get())
        ring->Initialize();
    _subControllerAvatars = avatars;
}

// Sets the waiting look before asking, so that an answer given within the request itself is not
// overwritten. The progress and shadows do not wait for the picture.
void CommonAvatarBadge::Show(std::uint32_t avatarId, float avatarProgress) {
    SetShown(_noInternet.Get(), true);
    SetShown(_avatarGo.Get(), false);
    CommonAvatarLoading::Request(_subControllerAvatars, avatarId, this,
                                 [this](bool success, const Corvane::Avatars::AvatarSpritePtr& picture) {
                                     // On failure the waiting look simply stays: the no-connection
                                     // object shown, the avatar hidden.
                                     if (!success)
                                         return;
                                     // Keep gives back the picture of an earlier Show before
                                     // storing this one, so repeated calls hold one picture at a
                                     // time.
                                     CommonAvatarLoading::Keep(_subControllerAvatars, _avatarImage.Get(),
                                                               _avatarSprite, picture);
                                     SetShown(_noInternet.Get(), false);
                                     SetShown(_avatarGo.Get(), true);
                                 });
    if (auto* ring = _progressBar.Get())
        ring->SetProgress(avatarProgress);
    SetSprite(_badgeShadow.Get(), _avatarBadgeBodyShadow);
    SetSprite(_avatarShadow.Get(), _avatarBadgeAvatarShadow);
    // Returns the badge to its normal drawing order in case an entrance had raised it.
    if (auto* canvas = _canvas.Get())
        canvas->SetOverrideSorting(false);
}

void CommonAvatarBadge::Subscribe(std::function<void()> onClick) {
    if (auto* button = _button.Get())
        _click = button->onClick().Subscribe([onClick = std::move(onClick)] {
            if (onClick)
                onClick();
        });
}

void CommonAvatarBadge::Unsubscribe() {
    if (auto* button = _button.Get())
        button->onClick().Clear();
    _click = {};
}

// Gives the picture back while the image is still known, and only then drops the image handle.
// Subscriptions are not touched here; Unsubscribe ends those.
void CommonAvatarBadge::DoFinalize() {
    CommonAvatarLoading::Release(_subControllerAvatars, _avatarImage.Get(), _avatarSprite);
    _avatarImage = {};
    _sequence.Kill();
}

bool CommonAvatarBadge::Interactable() const {
    auto* button = _button.Get();
    return button && button->interactable();
}

void CommonAvatarBadge::SetInteractable(bool value) {
    if (auto* button = _button.Get())
        button->SetInteractable(value);
}

// The single way a sequence gets into _sequence: the running one is killed first, so two
// animations never move the same transforms together. The link ties the new one to this badge's
// life.
void CommonAvatarBadge::StartSequence(Engine::Sequence sequence) {
    _sequence.Kill();
    _sequence = std::move(sequence);
    _sequence.SetLink(this);
}

void CommonAvatarBadge::DoAnimateClick(std::function<void()> onComplete) {
    auto* root = _animationRootRt.Get();
    // With nothing to animate, the action still runs, at once, so a click is not lost.
    if (!root) {
        if (onComplete)
            onComplete();
        return;
    }
    const Engine::EaseCurve b = AvatarAnimationCurves::B();
    Engine::Sequence sequence = Engine::Tweens::NewSequence();
    // Growth takes 0.1 s, the callback runs at 0.1 s, and the return to normal size ends at 0.3 s.
    sequence.Append(Engine::Tweens::LocalScale(root, 1.2f, 0.1f).SetEase(b));
    sequence.AppendCallback([onComplete = std::move(onComplete)] {
        if (onComplete)
            onComplete();
    });
    sequence.Append(Engine::Tweens::LocalScale(root, 1.0f, 0.2f).SetEase(b));
    StartSequence(std::move(sequence));
}

// Puts every part into its starting pose first and then builds the timeline, so nothing shows its
// final look before its turn. The slide lasts until 0.5 s, the pop until 0.85 s and the shine from
// 1.05 s to 2.05 s.
void CommonAvatarBadge::DoPromoAnimation(int sortingIndex) {
    gameObject()->SetActive(true);
    auto* root = _animationRootRt.Get();
    // The resting position is read before the root is moved, because it is where the slide ends.
    const Engine::Vector2 end = root ? root->anchoredPosition() : Engine::Vector2{};
    SetAlpha(_avatarCg.Get(), 0);
    SetAlpha(_noInternetCg.Get(), 0);
    // Starts one root width along x, at the same height: with a width of 120 and a rest at (0, 8),
    // the slide goes from (120, 8) to (0, 8).
    if (root)
        root->SetAnchoredPosition({root->rect().width, end.y});
    if (auto* shine = _shineRt.Get())
        shine->SetAnchoredPosition({-20, 25});
    SetScale(_avatarRootRt.Get(), 0);
    SetScale(_lockerRt.Get(), 0);
    if (auto* shadow = _avatarShadow.Get()) {
        Engine::Color colour = shadow->color();
        colour.a = 0;
        shadow->SetColor(colour);
    }
    if (auto* canvas = _canvas.Get()) {
        canvas->SetOverrideSorting(true);
        canvas->SetSortingOrder(sortingIndex);
    }

    const Engine::EaseCurve b = AvatarAnimationCurves::B();
    const Engine::EaseCurve d = AvatarAnimationCurves::D();
    Engine::Sequence sequence = Engine::Tweens::NewSequence();
    if (root)
        sequence.Insert(0, Engine::Tweens::AnchoredPosition(root, end, 0.5f).SetEase(b));
    // The locker and the avatar grow together from zero, starting when the slide has ended.
    for (auto* rt : {_lockerRt.Get(), _avatarRootRt.Get()})
        if (rt)
            sequence.Insert(0.5f, Engine::Tweens::LocalScale(rt, 1.0f, 0.35f).SetEase(d));
    if (auto* shadow = _avatarShadow.Get())
        sequence.Insert(0.65f, Engine::Tweens::Alpha(shadow, 1, 0.2f).SetEase(b));
    // The contents of both groups appear in one step, just as the 0.35 s pop begun at 0.5 s is
    // over.
    sequence.InsertCallback(0.85f, [this] {
        SetAlpha(_avatarCg.Get(), 1);
        SetAlpha(_noInternetCg.Get(), 1);
    });
    if (auto* shine = _shineRt.Get())
        sequence.Insert(1.05f, Engine::Tweens::AnchoredPosition(shine, {20, -27}, 1).SetEase(b));
    // Appended last, so the raised drawing order lasts until the inserted tweens have finished.
    sequence.AppendCallback([this] {
        if (auto* canvas = _canvas.Get())
            canvas->SetOverrideSorting(false);
    });
    StartSequence(std::move(sequence));
}

} // namespace Corvane::Tallyrun::Events::Core
