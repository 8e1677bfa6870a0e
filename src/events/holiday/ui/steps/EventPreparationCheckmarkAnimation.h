#pragma once

#include "engine/Behaviour.h"
#include "engine/CopyDescription.h"
#include "engine/tween/Tween.h"

namespace Corvane::Engine {
class Image;
class RectTransform;
} // namespace Corvane::Engine

namespace Corvane::Tallyrun::Events::Preparation {

// A check mark drawn as two strokes that grow to their full heights, the
// second 0.1 s after the first. The heights are read as the component
// wakes. Main thread.
class EventPreparationCheckmarkAnimation final : public Engine::Behaviour {
public:
    static void DescribeCopy(Engine::CopyDescription<EventPreparationCheckmarkAnimation>& d);

    Engine::Handle<Engine::Image> _part1;
    Engine::Handle<Engine::Image> _part2;

    // A sequence for the caller to play or embed.
    Engine::Sequence GetShowSequence();
    // Plays a new one on the component, ending a running one first.
    void ShowAnimation();

protected:
    void Awake() override;
    void OnDisable() override;

private:
    Engine::RectTransform* Part(int index) const;

    float _partHeight1 = 0;
    float _partHeight2 = 0;
    Engine::Sequence _sequence;
};

} // namespace Corvane::Tallyrun::Events::Preparation
