/*
 * Runs the result's first appearance as a chain of tween sequences: PlayAnimation fades the
 * overlay, an optional advert gate follows, and PlayFlight moves and resizes the board picture
 * until AttachBoardImageToScrollView hands it to the scroll content. Initialize has to supply the
 * target place first; without it the flight is a plain wait and the picture is not attached.
 * Started sequences are kept in _sequences, so that OnViewChange can complete them early and
 * OnDestroy can kill them. The rays turn on a separate endless tween.
 */
#include "game_ui/window/win/WinScreenBoardAnimation.h"

#include "engine/GameObject.h"
#include "engine/tween/Tweens.h"

#include <utility>

namespace Corvane::Tallyrun::GameUi {

void WinScreenBoardAnimation::DescribeCopy(Engine::CopyDescription<WinScreenBoardAnimation>& d) {
    d.Base<Engine::Behaviour>()
        .Reference(&WinScreenBoardAnimation::_previewOverlayBackgroundImage)
        .Reference(&WinScreenBoardAnimation::_previewOverlayGradientGroup)
        .Reference(&WinScreenBoardAnimation::_previewBoardImageContainer)
        .Reference(&WinScreenBoardAnimation::_gradientTop)
        .Reference(&WinScreenBoardAnimation::_gradientBottom)
        .Reference(&WinScreenBoardAnimation::_raysParent)
        .Reference(&WinScreenBoardAnimation::_shadowGroup);
}

namespace {

constexpr float RaysDegreesPerSecond = 3;

void SetActive(Engine::Component* part, bool active) {
    if (part && part->gameObject())
        part->gameObject()->SetActive(active);
}

} // namespace

void WinScreenBoardAnimation::Initialize(Engine::RectTransform* positionForBoard) {
    _positionForBoard = positionForBoard;
}

void WinScreenBoardAnimation::Play(Engine::Sequence sequence) {
    sequence.SetLink(gameObject());
    _sequences.push_back(sequence);
    sequence.Play();
}

Engine::Tween TurnRays(Engine::RectTransform* rays, Engine::Object* link) {
    // A relative turn of 3 degrees in one second, looped so that each round starts at the angle
    // where the last one ended: 3, 6, 9 and so on, a full circle after 120 seconds.
    Engine::Tween turn =
        Engine::Tweens::LocalRotationZ(rays, RaysDegreesPerSecond, 1, Engine::RotateMode::MultiTurn);
    turn.SetRelative().SetLoops(-1, Engine::LoopType::Incremental).SetEase(Engine::Ease::Linear);
    turn.SetLink(link);
    return turn;
}

void WinScreenBoardAnimation::StartRays() {
    if (Engine::RectTransform* rays = _raysParent.Get()) {
        // The earlier tween goes first, or two of them would drive the same rotation.
        _raysTween.Kill();
        _raysTween = TurnRays(rays, gameObject());
    }
}

void WinScreenBoardAnimation::PlayAnimation(bool withAd, Engine::Color fadeColor,
                                            Action onAnimationComplete) {
    _onAnimationComplete = std::move(onAnimationComplete);
    for (Engine::Sequence& running : std::exchange(_sequences, {}))
        running.Complete();
    StartRays();

    Engine::Image* overlay = _previewOverlayBackgroundImage.Get();
    SetActive(overlay, true);
    if (overlay)
        overlay->SetColor(fadeColor);
    SetActive(_previewOverlayGradientGroup.Get(), true);
    SetActive(_previewBoardImageContainer.Get(), true);

    // The fade takes 0.6 s, or 1.6 s with the pause before the advert. A missing overlay is
    // replaced by an interval of the same length, so the timing holds without it.
    Engine::Sequence fade = Engine::Tweens::NewSequence();
    if (overlay)
        fade.Append(Engine::Tweens::Alpha(overlay, 0, _AnimationPartDuration));
    else
        fade.AppendInterval(_AnimationPartDuration);
    if (withAd)
        fade.AppendInterval(_AnimationDelayBeforeAd);
    Engine::Handle<WinScreenBoardAnimation> self(this);
    fade.OnComplete([self, withAd] {
        WinScreenBoardAnimation* animation = self.Get();
        if (!animation)
            return;
        SetActive(animation->_previewOverlayBackgroundImage.Get(), false);
        auto flight = [self] {
            if (WinScreenBoardAnimation* live = self.Get())
                live->PlayFlight();
        };
        // The gate may call the flight back at once or much later, when the component can be gone;
        // that is why the flight looks its handle up again instead of using `animation`.
        if (withAd && animation->ShowAdIfNeeded) {
            animation->ShowAdIfNeeded(std::move(flight));
        } else {
            flight();
        }
    });
    Play(fade);
}

void WinScreenBoardAnimation::PlayFlight() {
    Engine::RectTransform* holder = _previewBoardImageContainer.Get();
    Engine::RectTransform* place = _positionForBoard.Get();
    Engine::Sequence flight = Engine::Tweens::NewSequence();
    if (holder && place) {
        flight.Append(Engine::Tweens::SizeDelta(holder, place->rect().size(), _AnimationPartDuration));
        // The place's world position as it is now; the content does not move
        // while the result is not yet shown.
        const Engine::Vector3 end = place->position();
        Engine::Handle<Engine::RectTransform> moved(holder);
        auto start = std::make_shared<Engine::Vector3>(holder->position());
        flight.Join(Engine::Tweens::Value(0, 1, _AnimationPartDuration, [moved, start, end](float t) {
            if (Engine::RectTransform* target = moved.Get())
                target->SetPosition(Engine::Vector3::LerpUnclamped(*start, end, t));
        }));
    } else {
        flight.AppendInterval(_AnimationPartDuration);
    }
    if (Engine::CanvasGroup* gradient = _previewOverlayGradientGroup.Get())
        flight.Join(Engine::Tweens::Alpha(gradient, 0, _AnimationPartDuration));
    if (Engine::CanvasGroup* shadow = _shadowGroup.Get())
        flight.Join(Engine::Tweens::Alpha(shadow, 1, _AnimationPartDuration));
    Engine::Handle<WinScreenBoardAnimation> self(this);
    // This callback ends the sequence and OnComplete comes after it, so the picture already sits
    // in its place when the completion runs.
    flight.AppendCallback([self] {
        if (WinScreenBoardAnimation* animation = self.Get())
            animation->AttachBoardImageToScrollView();
    });
    flight.OnComplete([self] {
        WinScreenBoardAnimation* animation = self.Get();
        if (!animation)
            return;
        SetActive(animation->_previewOverlayGradientGroup.Get(), false);
        // Taken out of the member before the call, so it runs at most once and may itself start a
        // new PlayAnimation with another completion.
        if (Action complete = std::exchange(animation->_onAnimationComplete, nullptr))
            complete();
    });
    Play(flight);
}

void WinScreenBoardAnimation::AttachBoardImageToScrollView() {
    Engine::RectTransform* holder = _previewBoardImageContainer.Get();
    Engine::RectTransform* place = _positionForBoard.Get();
    if (!holder || !place)
        return;
    // The world placement is not kept: the anchors from 0 to 1 with no size delta stretch the
    // holder over the place, so it follows the place's later size changes.
    holder->SetParent(place, false);
    holder->SetLocalScale({1, 1, 1});
    holder->SetAnchorMin({0, 0});
    holder->SetAnchorMax({1, 1});
    holder->SetAnchoredPosition({0, 0});
    holder->SetSizeDelta({0, 0});
    holder->gameObject()->SetActive(true);
}

void WinScreenBoardAnimation::OnViewChange() {
    // A completed fade may start the flight at once; that one is completed too.
    while (!_sequences.empty()) {
        // The list is emptied before the loop because completing a fade can reach Play, which
        // pushes into _sequences; that would invalidate a loop over the member itself.
        for (Engine::Sequence& running : std::exchange(_sequences, {}))
            running.Complete();
    }
    AttachBoardImageToScrollView();
    if (Engine::CanvasGroup* shadow = _shadowGroup.Get())
        shadow->SetAlpha(1);
    // Rays that already turn are left alone, so the view change does not restart them.
    if (!_raysTween.IsActive())
        StartRays();
}

void WinScreenBoardAnimation::OnDestroy() {
    for (Engine::Sequence& running : std::exchange(_sequences, {}))
        running.Kill();
    _raysTween.Kill();
}

} // namespace Corvane::Tallyrun::GameUi
