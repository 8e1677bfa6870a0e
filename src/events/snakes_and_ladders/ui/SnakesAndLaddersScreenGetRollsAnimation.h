#pragma once

#include "engine/Behaviour.h"
#include "engine/CopyDescription.h"
#include "engine/Object.h"
#include "engine/tween/Tween.h"

#include <cstdint>
#include <functional>

namespace Corvane::Engine {
class CanvasGroup;
class RectTransform;
class TextComponent;
class Transform;
} // namespace Corvane::Engine

namespace Corvane::Tallyrun::Events::SnakesAndLadders {

// Dice given by a rewarded advert flying to the roll button's counter: the
// "+n" badge appears (0.3 s), waits (0.6 s), plays the sound, then up to
// three dice fly 0.4 s each, 0.1 s apart, each arrival reporting its share
// of the count (count / dice flying). A new run completes the running one
// first; the window's destruction drops it without its ends. Main thread.
class SnakesAndLaddersScreenGetRollsAnimation final : public Engine::Behaviour {
public:
    static void DescribeCopy(Engine::CopyDescription<SnakesAndLaddersScreenGetRollsAnimation>& d);

    Engine::Handle<Engine::RectTransform> _rt;
    Engine::Handle<Engine::CanvasGroup> _canvasGroup;
    Engine::Handle<Engine::RectTransform> _dice;
    Engine::Handle<Engine::RectTransform> _counter;
    Engine::Handle<Engine::TextComponent> _counterText;
    // Where the dice fly: the roll button's counter.
    Engine::Handle<Engine::RectTransform> _target;

    // With `count` 0 nothing shows and `onComplete` runs at once (whoever
    // waits on it is not left waiting). The actions may be empty.
    void RunAnimation(std::uint32_t count, std::function<void()> playSound,
                      std::function<void(float)> updateCounter, std::function<void()> onComplete);
    // Hidden: small, transparent, the die back in its place.
    void Reset();

protected:
    void OnDestroy() override { _sequence.Kill(); }

private:
    // From `at` in the running sequence: `transform` to the target in world
    // space, shrinking; then `onArrived`.
    void InsertFlight(float at, Engine::Transform* transform, std::function<void()> onArrived);

    Engine::Sequence _sequence;
};

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders
