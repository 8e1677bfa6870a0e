#pragma once

#include "engine/Behaviour.h"
#include "engine/CopyDescription.h"
#include "engine/tween/Tween.h"

#include <vector>

namespace Corvane::Engine {
class Graphic;
class RectTransform;
class Transform;
} // namespace Corvane::Engine

namespace Corvane::Tallyrun::Events::Preparation {

class EventPreparationComplexParticleSystem;

// The flying copy of a step's gift box: it hops, flies to the field,
// bounces, shakes, bursts into its particles and fades out, over 91 units
// of 1/59 s (about 1.54 s). Main thread.
class EventPreparationGiftBoxAnimation final : public Engine::Behaviour {
public:
    static constexpr float Speed = 0.59f;
    // One unit of the flight's timeline, in seconds.
    static constexpr float Unit = 0.01f / Speed;
    static constexpr float Units = 91;
    static void DescribeCopy(Engine::CopyDescription<EventPreparationGiftBoxAnimation>& d);

    Engine::Handle<Engine::RectTransform> _rectTransform;
    std::vector<Engine::Handle<Engine::Graphic>> _graphics;

    // Over `giftBox`, at scale 1 and opaque white, under `flightParent`
    // (null: the gift box's parent; a parent outside the steps panel's mask
    // lets the whole flight show).
    void Reset(Engine::Transform* giftBox, Engine::Transform* flightParent = nullptr);
    // The flight to `target`'s world position; `particles` (may be null)
    // bursts where the gift is at unit 70. The copy must outlive the
    // sequence (the sequence is linked to it).
    Engine::Sequence GetSequence(Engine::RectTransform* target,
                                 EventPreparationComplexParticleSystem* particles);
};

} // namespace Corvane::Tallyrun::Events::Preparation
