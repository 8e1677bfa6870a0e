#pragma once

#include "engine/Behaviour.h"
#include "engine/CopyDescription.h"
#include "engine/tween/Tween.h"

namespace Corvane::Engine {
class CanvasGroup;
class RectTransform;
} // namespace Corvane::Engine

namespace Corvane::Tallyrun::Events::Preparation {

// The hand that shows a player who never played where to tap: under the
// target, after `delay`, it slides in, presses, lifts and fades, then waits
// 2 s and starts over, for as long as it runs. Main thread.
class EventPreparationTutorialHand final : public Engine::Behaviour {
public:
    static void DescribeCopy(Engine::CopyDescription<EventPreparationTutorialHand>& d);

    Engine::Handle<Engine::CanvasGroup> _canvasGroup;

    // Ignored while a loop runs.
    void StartAnimation(Engine::RectTransform* target, float delay);
    // Ends the loop; the hand goes back to rest, hidden.
    void StopAnimation();
    // The hand draws above a canvas of that order.
    void ConfigureSortingOrder(int sortingOrder);
    bool IsRunning() const { return _sequence.IsActive(); }

protected:
    void OnDestroy() override { _sequence.Kill(); }

private:
    void Reset();
    Engine::Tween _sequence;
};

} // namespace Corvane::Tallyrun::Events::Preparation
