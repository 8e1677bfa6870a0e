#pragma once

#include "engine/Behaviour.h"
#include "engine/CopyDescription.h"
#include "engine/Object.h"
#include "engine/tween/Tween.h"

#include <functional>

namespace Corvane::Engine {
class CanvasGroup;
class RectTransform;
} // namespace Corvane::Engine

// The gift on a reward cell: it bobs up and down by 3 × the board's scale
// until its reward is taken, then flies up, grows and falls back while it
// shrinks and fades out. Tweens run on the frame clock and die with it.
namespace Corvane::Tallyrun::Events::SnakesAndLadders {

class SnakesAndLaddersScreenBlockReward final : public Engine::Behaviour {
public:
    static void DescribeCopy(Engine::CopyDescription<SnakesAndLaddersScreenBlockReward>& d);

    Engine::Handle<Engine::RectTransform> _rt;
    Engine::Handle<Engine::RectTransform> _giftRt;
    Engine::Handle<Engine::CanvasGroup> _canvasGroup;

    // Fills its holder, scales the gift by `coefficient` and starts the wave.
    void Initialize(float coefficient);
    void StartWaveAnimation();
    // From wherever the wave has carried it; `onDone` once at the end.
    void ShowHideAnimation(std::function<void()> onDone);

protected:
    void OnDestroy() override { _sequence.Kill(); }

private:
    float _coefficient = 1;
    Engine::Sequence _sequence;
};

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders
