#pragma once

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/tween/Tween.h"

#include <functional>
#include <memory>
#include <optional>

namespace Corvane::Engine {
class Transform;
}
namespace Corvane::Tallyrun::Sound {
class IPlaybackController;
}

namespace Corvane::Tallyrun::UI::Components {

// Coins that fly from a start point to a target (a coins counter), growing
// to the target's scale, each landing reported so the caller can count up.
// The coins are the component's children: the first is the template, the
// copies stay for later plays (so a play animates every child there is).
class CoinsFlyAnimation : public Engine::Behaviour {
public:
    static constexpr int MaxCoins = 20;
    static constexpr float FlyDelay = 0.04f;
    static constexpr float FlyDuration = 0.3f;
    static constexpr const char* Sound = "CoinsCounterAdd";

    static void DescribeCopy(Engine::CopyDescription<CoinsFlyAnimation>& d);

    // A null target keeps the current default.
    void SetTarget(Engine::Transform* target);
    // `target` null: the default; none at all does nothing. `from` null: the
    // component's own position. A running play completes first (its
    // callbacks run). `onStepComplete(index, coinCount)` per landed coin.
    void Play(Engine::Transform* target, int count, Engine::Transform* from,
              std::function<void(int, int)> onStepComplete, std::function<void()> onComplete,
              float completeDelay);
    // Completes the running play at once.
    void Stop();
    bool IsPlaying() const { return _sequence.has_value(); }

    Engine::Handle<Engine::Transform> _target;
    // Null plays no sound.
    std::shared_ptr<Sound::IPlaybackController> Sounds;

protected:
    void OnDestroy() override { Stop(); }

private:
    std::optional<Engine::Sequence> _sequence;
};

} // namespace Corvane::Tallyrun::UI::Components
