/*
 * Animates two strokes by their height: a sequence shows both at height 0 and then grows each to
 * the height stored in Awake. GetShowSequence hands such a sequence to its caller, while
 * ShowAnimation keeps one in _sequence, the only one this component ends itself. Awake has to run
 * before either, or the target heights are still 0.
 */
#include "events/holiday/ui/steps/EventPreparationCheckmarkAnimation.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/image/Image.h"
#include "engine/tween/EaseCurve.h"
#include "engine/tween/Tweens.h"
#include "ui/elements/AnimationUtils.h"

namespace Corvane::Tallyrun::Events::Preparation {

void EventPreparationCheckmarkAnimation::DescribeCopy(
    Engine::CopyDescription<EventPreparationCheckmarkAnimation>& d) {
    d.Base<Engine::Behaviour>()
        .Reference(&EventPreparationCheckmarkAnimation::_part1)
        .Reference(&EventPreparationCheckmarkAnimation::_part2);
}

Engine::RectTransform* EventPreparationCheckmarkAnimation::Part(int index) const {
    Engine::Image* image = index == 1 ? _part1.Get() : _part2.Get();
    return image ? image->rectTransform() : nullptr;
}

// The heights are stored once, up front, because the animation itself overwrites them; read during
// a run, they would be too small.
void EventPreparationCheckmarkAnimation::Awake() {
    _partHeight1 = Part(1) ? Part(1)->sizeDelta().y : 0;
    _partHeight2 = Part(2) ? Part(2)->sizeDelta().y : 0;
}

Engine::Sequence EventPreparationCheckmarkAnimation::GetShowSequence() {
    const auto curve = std::make_shared<const Engine::EaseCurve>(
        UiElements::AnimationUtils::CreateCurve(0.25f, 0.1f, 0.25f, 1));
    Engine::RectTransform* one = Part(1);
    Engine::RectTransform* two = Part(2);
    const float h1 = _partHeight1, h2 = _partHeight2;
    Engine::Sequence s = Engine::Tweens::NewSequence();
    // The strokes are reset when the sequence plays, not when it is built, so an embedded one
    // leaves them alone until its turn.
    s.InsertCallback(0, [one, two, p1 = _part1, p2 = _part2] {
        for (Engine::Image* part : {p1.Get(), p2.Get()}) {
            if (part) {
                part->gameObject()->SetActive(true);
                Engine::Color c = part->color();
                c.a = 1;
                part->SetColor(c);
            }
        }
        for (Engine::RectTransform* rt : {one, two}) {
            if (rt) {
                rt->SetSizeDelta({rt->sizeDelta().x, 0});
            }
        }
    });
    const auto grow = [&](Engine::RectTransform* rt, float height) {
        // The tween gets a getter because the height at build time is not yet the 0 it has to grow
        // from.
        return Engine::Tweens::Value([rt] { return rt->sizeDelta().y; },
                                     [rt](float v) {
                                         rt->SetSizeDelta({rt->sizeDelta().x, v});
                                     },
                                     height, 0.12f)
            .SetEase(curve)
            .SetLink(rt);
    };
    if (one) {
        s.Insert(0, grow(one, h1));
    }
    if (two) {
        // The second stroke overlaps the first: it runs from 0.1 to 0.22 s, while the first ends
        // at 0.12 s.
        s.Insert(0.1f, grow(two, h2));
    }
    s.OnComplete([one, two, h1, h2] {
        if (one) {
            one->SetSizeDelta({one->sizeDelta().x, h1});
        }
        if (two) {
            two->SetSizeDelta({two->sizeDelta().x, h2});
        }
    });
    return s;
}

void EventPreparationCheckmarkAnimation::ShowAnimation() {
    _sequence.Kill(true);
    _sequence = GetShowSequence();
}

void EventPreparationCheckmarkAnimation::OnDisable() {
    // Completing rather than just killing leaves the strokes at full height, not cut off halfway.
    _sequence.Kill(true);
}

} // namespace Corvane::Tallyrun::Events::Preparation
