/*
 * Moves the gift on a reward cell with one sequence that is either the endless wave or the final
 * hide, each killing whatever ran before it. Initialize sets the scale that both use and starts
 * the wave. ShowHideAnimation ends it and reports when the gift is gone.
 */
#include "events/snakes_and_ladders/ui/SnakesAndLaddersScreenBlockReward.h"

#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "events/snakes_and_ladders/ui/AnimationCurveExt.h"

namespace Corvane::Tallyrun::Events::SnakesAndLadders {

namespace {

// Distances and the peak scale are for a board scale of 1 and are multiplied by `_coefficient`
// where used; durations are not.
constexpr float WaveMoveValue = 3;
constexpr float WaveSideDuration = 0.6f;
constexpr float AcceptMoveUpValue = 58;
constexpr float AcceptMoveUpDuration = 0.3f;
constexpr float AcceptMoveUpScale = 1.5f;
constexpr float AcceptMoveDownDuration = 0.3f;

} // namespace

void SnakesAndLaddersScreenBlockReward::DescribeCopy(
    Engine::CopyDescription<SnakesAndLaddersScreenBlockReward>& d) {
    d.Base<Engine::Behaviour>()
        .Reference(&SnakesAndLaddersScreenBlockReward::_rt)
        .Reference(&SnakesAndLaddersScreenBlockReward::_giftRt)
        .Reference(&SnakesAndLaddersScreenBlockReward::_canvasGroup);
}

void SnakesAndLaddersScreenBlockReward::Initialize(float coefficient) {
    if (Engine::RectTransform* rt = _rt.Get()) {
        rt->SetAnchoredPosition({0, 0});
        rt->SetSizeDelta({0, 0});
    }
    if (Engine::RectTransform* gift = _giftRt.Get()) {
        gift->SetLocalScale({coefficient, coefficient, coefficient});
    }
    // Must be stored before the wave starts, which reads it for its height.
    _coefficient = coefficient;
    StartWaveAnimation();
}

void SnakesAndLaddersScreenBlockReward::StartWaveAnimation() {
    Engine::RectTransform* gift = _giftRt.Get();
    if (!gift) {
        return;
    }
    _sequence.Kill();
    // The base is the height at the time of the call, so a call in mid-wave makes that raised
    // place the new base. At a scale of 2 the gift rises 6 in 0.6 s and returns in another 0.6 s.
    const float y0 = gift->anchoredPosition().y;
    _sequence = Engine::Tweens::NewSequence();
    _sequence.Append(
        Engine::Tweens::AnchoredPositionY(gift, y0 + WaveMoveValue * _coefficient, WaveSideDuration)
            .SetEase(Engine::Ease::Linear));
    _sequence.Append(
        Engine::Tweens::AnchoredPositionY(gift, y0, WaveSideDuration).SetEase(Engine::Ease::Linear));
    // Each lap ends at the height it began from, so the restart shows no jump.
    _sequence.SetEase(Engine::Ease::Linear).SetLoops(-1, Engine::LoopType::Restart).SetLink(gameObject());
}

void SnakesAndLaddersScreenBlockReward::ShowHideAnimation(std::function<void()> onDone) {
    Engine::RectTransform* gift = _giftRt.Get();
    // The wave loops without end and drives the same Y, so it has to stop before the flight is
    // built.
    _sequence.Kill();
    _sequence = {};
    if (!gift) {
        if (onDone) {
            onDone();
        }
        return;
    }
    const float y0 = gift->anchoredPosition().y;
    const auto ease = AnimationCurveExt::Default();
    _sequence = Engine::Tweens::NewSequence();
    _sequence.Append(
        Engine::Tweens::AnchoredPositionY(gift, y0 + AcceptMoveUpValue * _coefficient, AcceptMoveUpDuration)
            .SetEase(ease));
    // The resting scale is `_coefficient`, not 1, so the peak is relative to it: at 2 the gift
    // grows to 3 while it rises 116.
    _sequence.Join(Engine::Tweens::LocalScale(gift, AcceptMoveUpScale * _coefficient, AcceptMoveUpDuration)
                       .SetEase(ease));
    _sequence.Append(Engine::Tweens::AnchoredPositionY(gift, y0, AcceptMoveDownDuration).SetEase(ease));
    _sequence.Join(Engine::Tweens::LocalScale(gift, 0.0f, AcceptMoveDownDuration).SetEase(ease));
    if (Engine::CanvasGroup* group = _canvasGroup.Get()) {
        // Joins the downward step, so falling, shrinking and fading end together, 0.6 s after the
        // start.
        _sequence.Join(Engine::Tweens::Alpha(group, 0, AcceptMoveDownDuration).SetEase(ease));
    }
    _sequence.OnComplete([this, onDone = std::move(onDone)] {
        // Cleared before `onDone`, so a sequence started from that callback is not dropped by this
        // line.
        _sequence = {};
        if (onDone) {
            onDone();
        }
    });
    _sequence.SetEase(Engine::Ease::Linear).SetLink(gameObject());
}

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders
