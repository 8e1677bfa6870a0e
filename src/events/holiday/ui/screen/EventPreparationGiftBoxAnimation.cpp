/*
 * Plays a gift box's opening as one tween sequence. Reset lays this object over the real box and
 * restores its look; GetSequence then builds the timeline from where the object stands, so Reset
 * has to come first. Times are counted in multiples of Unit: a hop up to 15, the flight to the
 * target from 15 to 25, bounces and shakes up to 70, then the particles and the fade, with the
 * last scaling ending at 91.
 */
#include "events/holiday/ui/screen/EventPreparationGiftBoxAnimation.h"

#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "events/holiday/ui/effects/EventPreparationComplexParticleSystem.h"

#include <memory>
#include <optional>

namespace Corvane::Tallyrun::Events::Preparation {

namespace Tweens = Engine::Tweens;
using Engine::Vector3;

void EventPreparationGiftBoxAnimation::DescribeCopy(
    Engine::CopyDescription<EventPreparationGiftBoxAnimation>& d) {
    d.Base<Engine::Behaviour>()
        .Reference(&EventPreparationGiftBoxAnimation::_rectTransform)
        .Reference(&EventPreparationGiftBoxAnimation::_graphics);
}

void EventPreparationGiftBoxAnimation::Reset(Engine::Transform* giftBox, Engine::Transform* flightParent) {
    gameObject()->SetActive(true);
    if (!giftBox) {
        return;
    }
    // Position, rotation and scale are written after the new parent is set, so the local scale of
    // 1 is relative to that parent.
    transform()->SetParent(flightParent ? flightParent : giftBox->parent(), true);
    transform()->SetAsLastSibling();
    transform()->SetPosition(giftBox->position());
    transform()->SetRotation(giftBox->rotation());
    transform()->SetLocalScale({1, 1, 1});
    // The sequence fades these graphics to alpha 0, so without this a second run would start
    // invisible.
    for (const auto& g : _graphics) {
        if (Engine::Graphic* graphic = g.Get()) {
            graphic->SetColor(Engine::Color::white());
        }
    }
}

Engine::Sequence
EventPreparationGiftBoxAnimation::GetSequence(Engine::RectTransform* target,
                                              EventPreparationComplexParticleSystem* particles) {
    Engine::RectTransform* rt = _rectTransform.Get() ? _rectTransform.Get() : rectTransform();
    Engine::Transform* t = rt;
    // Read once as the sequence is built; a later change of height does not alter the moves.
    const float h = rt->rect().height;
    Engine::Sequence s = Tweens::NewSequence();
    const auto at = [&s](float start, const Engine::Tween& tween) { s.Insert(start * Unit, tween); };
    const auto turn = [&](float start, float length, float degrees) {
        at(start, Tweens::LocalRotationZ(t, degrees, length * Unit));
    };
    const auto scale = [&](float start, float length, Vector3 to) {
        at(start, Tweens::LocalScale(t, to, length * Unit));
    };
    const auto rise = [&](float start, float length, float share) {
        // A rise is relative to where its step starts, while turns and scales name their final
        // value. With a height of 200, a share of -0.15 moves the gift by -30.
        Engine::Tween move = Tweens::AnchoredPositionY(rt, share * h, length * Unit);
        move.SetRelative();
        at(start, move);
    };
    turn(0, 10, 10);
    scale(0, 10, {1.28f, 1.28f, 1.28f});
    turn(10, 5, 0);
    scale(10, 5, {0.85f, 0.85f, 0.85f});
    rise(10, 5, -0.15f);
    // To the target's world position, from wherever the hop left the gift.
    const Vector3 end = target ? target->position() : t->position();
    // The start point is known only once the hop has played, so the first flight update records
    // it, and the shared pointer keeps it for the updates after. From x 10 to 110, k 0.25 gives
    // 35. No rise overlaps the flight: one ends at 15 and the next begins at 25, so they do not
    // compete for the position.
    auto from = std::make_shared<std::optional<Vector3>>();
    at(15, Tweens::Value(0, 1, 10 * Unit, [t, end, from](float k) {
           if (!*from) {
               *from = t->position();
           }
           const Vector3 a = **from;
           t->SetPosition(a + (end - a) * k);
       }));
    scale(15, 3, {0.8f, 1.14f, 0.88f});
    scale(18, 7, {1, 1, 1});
    rise(25, 10, -0.24f);
    scale(25, 5, {0.8f, 1.14f, 0.88f});
    scale(30, 5, {1.15f, 0.83f, 1});
    rise(35, 10, 0.69f);
    scale(35, 10, {1.39f, 2.08f, 1.49f});
    rise(45, 5, -0.36f);
    scale(45, 5, {2, 2, 2});
    scale(50, 13, {2.29f, 1.78f, 1.43f});
    turn(50, 3, -8.74f);
    turn(53, 4, 9.7f);
    turn(57, 3, -8.74f);
    turn(60, 3, -4.37f);
    turn(63, 3, 0);
    scale(63, 3, {1, 1, 1});
    rise(66, 4, 0.77f);
    scale(66, 4, {2.34f, 2.28f, 2.5f});
    // The position is read when the callback fires, not when the sequence is built: by then the
    // rises since the flight have added 0.86 of the height (-0.24 + 0.69 - 0.36 + 0.77).
    s.InsertCallback(70 * Unit, [t, particles] {
        if (particles) {
            particles->transform()->SetPosition(t->position());
            particles->Play();
        }
    });
    rise(70, 10, 0.32f);
    for (const auto& g : _graphics) {
        if (Engine::Graphic* graphic = g.Get()) {
            // The fade ends at 80, so the scale steps from 81 on act on graphics that are already
            // transparent.
            at(70, Tweens::Alpha(graphic, 0, 10 * Unit));
        }
    }
    scale(81, 2, {2.74f, 2.71f, 2.6f});
    scale(83, 3, {3.13f, 2.5f, 2.71f});
    scale(86, 5, {3.34f, 2.48f, 3});
    // The steps hold plain pointers to this object's transform and graphics, so the sequence is
    // linked to its game object.
    s.SetLink(gameObject());
    return s;
}

} // namespace Corvane::Tallyrun::Events::Preparation
