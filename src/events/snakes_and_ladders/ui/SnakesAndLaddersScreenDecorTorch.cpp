/*
 * Scales a torch by the board's scale and loops its flame through one sequence. Initialize stores
 * its arguments and hands over to Configure, which replaces any running loop. Root and flame are
 * handled separately, so either may be missing without stopping the other.
 */
#include "events/snakes_and_ladders/ui/SnakesAndLaddersScreenDecorTorch.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "events/snakes_and_ladders/ui/AnimationCurveExt.h"

namespace Corvane::Tallyrun::Events::SnakesAndLadders {

void SnakesAndLaddersScreenDecorTorch::DescribeCopy(
    Engine::CopyDescription<SnakesAndLaddersScreenDecorTorch>& d) {
    using Torch = SnakesAndLaddersScreenDecorTorch;
    // `_coefficient` and `_isEvenLine` are not described here; Initialize sets them.
    d.Base<Engine::Behaviour>()
        .Reference(&Torch::Root)
        .Reference(&Torch::_flame)
        .Field(&Torch::_scale)
        .Field(&Torch::_startPosY)
        .Field(&Torch::_durationStep1)
        .Field(&Torch::_step1MoveY)
        .Field(&Torch::_delayStep2)
        .Field(&Torch::_durationStep2)
        .Field(&Torch::_step2MoveY)
        .Field(&Torch::_durationRelease);
}

void SnakesAndLaddersScreenDecorTorch::Initialize(float coefficient, bool isEvenLine) {
    _coefficient = coefficient;
    // Only kept for IsEvenLine(); the animation does not depend on it.
    _isEvenLine = isEvenLine;
    Configure();
}

void SnakesAndLaddersScreenDecorTorch::Configure() {
    if (Engine::RectTransform* root = Root.Get()) {
        root->SetLocalScale({_coefficient, _coefficient, _coefficient});
    }
    Engine::RectTransform* flame = _flame.Get();
    if (!flame) {
        return;
    }
    using namespace Engine;
    const auto ease = AnimationCurveExt::Default();
    _flameSequence.Kill();
    // The steps below aim at heights counted from `_startPosY`, so the flame is put there first;
    // its X is kept.
    flame->SetAnchoredPosition({flame->anchoredPosition().x, _startPosY});
    _flameSequence = Tweens::NewSequence();
    _flameSequence.Append(Tweens::LocalScale(flame, _scale, _durationStep1).SetEase(ease));
    _flameSequence.Join(
        Tweens::AnchoredPositionY(flame, _startPosY + _step1MoveY, _durationStep1).SetEase(ease));
    _flameSequence.AppendInterval(_delayStep2);
    // The offsets add up: with the defaults the flame goes from -6 to -8, waits, then dips to -10.
    _flameSequence.Append(
        Tweens::AnchoredPositionY(flame, _startPosY + _step1MoveY + _step2MoveY, _durationStep2)
            .SetEase(ease));
    _flameSequence.Append(Tweens::LocalScale(flame, 1.0f, _durationRelease).SetEase(ease));
    _flameSequence.Join(Tweens::AnchoredPositionY(flame, _startPosY, _durationRelease).SetEase(ease));
    // The release has brought the flame back to `_startPosY`, so laps join without a jump in
    // height. With the defaults a lap lasts 0.4 + 0.1 + 0.15 + 0.2 = 0.85 s.
    _flameSequence.SetEase(Ease::Linear).SetLoops(-1, LoopType::Restart).SetLink(gameObject());
}

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders
