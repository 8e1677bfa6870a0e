#pragma once

#include "engine/Behaviour.h"
#include "engine/CopyDescription.h"
#include "engine/Object.h"
#include "engine/tween/Tween.h"

#include <functional>

namespace Corvane::Engine {
class RectTransform;
}

namespace Corvane::Tallyrun::Events::SnakesAndLadders {

class SnakesAndLaddersScreenBlockLastParticles;

// The last cell's cup: when the player finishes it throws its particles,
// jumps by 10 × the board's scale (the pre-done moment: the leaderboard
// moves) and lands, and after the particles' time the animation is done.
// A second call completes the first, whose callbacks run once. Main thread.
class SnakesAndLaddersScreenBlockLast final : public Engine::Behaviour {
public:
    static void DescribeCopy(Engine::CopyDescription<SnakesAndLaddersScreenBlockLast>& d);

    Engine::Handle<Engine::RectTransform> _cup;
    Engine::Handle<SnakesAndLaddersScreenBlockLastParticles> _particles;

    // Scales the cup by the board's scale.
    void Initialize(float coefficient);
    // `holder`: the layer the particles fly in, above the board. Either
    // callback may be empty.
    void ShowCupAccept(Engine::RectTransform* holder, std::function<void()> onPreDone,
                       std::function<void()> onDone);

protected:
    void OnDestroy() override { _sequence.Kill(); }

private:
    void RunPreDone();
    void RunDone();

    float _coefficient = 1;
    Engine::Sequence _sequence;
    std::function<void()> _onSequencePreDone;
    std::function<void()> _onSequenceDone;
};

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders
