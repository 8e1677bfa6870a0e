/*
 * Builds one endless tween sequence that moves, presses and fades a hand, and keeps it in
 * _sequence, which also tells whether a loop runs. Starting activates the object and stopping
 * deactivates it. Both go through Reset, so a loop begins from a known pose.
 */
#include "events/holiday/ui/screen/EventPreparationTutorialHand.h"

#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/tween/Tweens.h"

namespace Corvane::Tallyrun::Events::Preparation {

namespace Tweens = Engine::Tweens;

void EventPreparationTutorialHand::DescribeCopy(Engine::CopyDescription<EventPreparationTutorialHand>& d) {
    d.Base<Engine::Behaviour>().Reference(&EventPreparationTutorialHand::_canvasGroup);
}

void EventPreparationTutorialHand::Reset() {
    transform()->SetLocalPosition({0, 0, 0});
    transform()->SetLocalScale({1, 1, 1});
    if (Engine::CanvasGroup* group = _canvasGroup.Get()) {
        group->SetAlpha(0);
    }
}

void EventPreparationTutorialHand::StartAnimation(Engine::RectTransform* target, float delay) {
    // Pointing at another target takes a StopAnimation first; until then the new target and delay
    // are both dropped.
    if (_sequence.IsActive()) {
        return;
    }
    if (target) {
        transform()->SetParent(target, false);
    }
    gameObject()->SetActive(true);
    Reset();
    Engine::Transform* hand = transform();
    Engine::CanvasGroup* group = _canvasGroup.Get();
    Engine::Sequence s = Tweens::NewSequence();
    // The delay is part of the loop and is waited out in each round: with a delay of 1 and a
    // canvas group, a round lasts 1 + 4 * 0.3 + 2 = 4.2 s.
    s.AppendInterval(delay);
    s.AppendCallback([hand] { hand->SetLocalPosition({26, -24, 0}); });
    s.Append(Tweens::AnchoredPosition(rectTransform(), {0, 0}, 0.3f));
    if (group) {
        s.Join(Tweens::Alpha(group, 1, 0.3f));
    }
    s.Append(Tweens::LocalScale(hand, 0.8f, 0.3f));
    s.Append(Tweens::LocalScale(hand, 1.0f, 0.3f));
    if (group) {
        s.Append(Tweens::Alpha(group, 0, 0.3f));
    }
    s.AppendInterval(2);
    s.SetLoops(-1, Engine::LoopType::Restart);
    s.SetLink(gameObject());
    _sequence = s;
}

void EventPreparationTutorialHand::StopAnimation() {
    // Reset comes after the kill, since completing the tweens can leave the hand at their end
    // values.
    _sequence.Kill(true);
    Reset();
    gameObject()->SetActive(false);
}

void EventPreparationTutorialHand::ConfigureSortingOrder(int sortingOrder) {
    Engine::Canvas* canvas = gameObject()->GetComponent<Engine::Canvas>();
    if (!canvas) {
        canvas = gameObject()->AddComponent<Engine::Canvas>();
    }
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(sortingOrder + 1);
}

} // namespace Corvane::Tallyrun::Events::Preparation
