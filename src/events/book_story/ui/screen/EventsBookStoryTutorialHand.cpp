/*
 * Builds the pointing hand's looping tween and takes it down again. StartAnimation places the hand
 * over a target and composes the loop; the sequence's kill handler puts the hand back and clears
 * it, so StopAnimation and a restart both rely on Kill for that tidying. A change of orientation
 * goes through a delayed restart, which reads the target's position afresh.
 */
#include "events/book_story/ui/screen/EventsBookStoryTutorialHand.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/image/Image.h"
#include "engine/tween/EaseCurve.h"
#include "engine/tween/Tweens.h"
#include "ui/elements/AnimationUtils.h"

namespace Corvane::Tallyrun::Events::BookStory {

namespace {

namespace Tweens = Engine::Tweens;

constexpr Engine::Vector2 Press{20, -12};

std::shared_ptr<const Engine::EaseCurve> Curve(float x1, float y1, float x2, float y2) {
    return std::make_shared<const Engine::EaseCurve>(UiElements::AnimationUtils::CreateCurve(x1, y1, x2, y2));
}

Engine::Tween Move(Engine::RectTransform* rt, Engine::Vector2 from, Engine::Vector2 to, float seconds,
                   std::shared_ptr<const Engine::EaseCurve> curve) {
    return Tweens::Value(
               0, 1, seconds,
               [rt, from, to](float t) {
                   rt->SetAnchoredPosition({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
               })
        .SetEase(std::move(curve));
}

void SetAlpha(Engine::Image* image, float alpha) {
    Engine::Color c = image->color();
    c.a = alpha;
    image->SetColor(c);
}

} // namespace

void EventsBookStoryTutorialHand::DescribeCopy(Engine::CopyDescription<EventsBookStoryTutorialHand>& d) {
    d.Base<Engine::Behaviour>()
        .Reference(&EventsBookStoryTutorialHand::_rectTransform)
        .Reference(&EventsBookStoryTutorialHand::_image);
}

// Does nothing while a sequence is active or when the target, the hand's transform or its image is
// missing.
void EventsBookStoryTutorialHand::StartAnimation(Engine::RectTransform* target, float delay) {
    Engine::RectTransform* rt = _rectTransform.Get();
    Engine::Image* image = _image.Get();
    if (IsAnimating() || !rt || !image || !target) {
        return;
    }
    gameObject()->SetActive(true);
    SetAlpha(image, 0);
    // Placing the hand in world space and reading back its anchored position gives the target's
    // place in the coordinates the moves use. A tap at (100, 50) is pressed at (120, 38).
    rt->SetPosition(target->position());
    const Engine::Vector2 tap = rt->anchoredPosition();
    const Engine::Vector2 pressed{tap.x + Press.x, tap.y + Press.y};
    _tap = tap;
    rt->SetAnchoredPosition(pressed);
    const auto normal = Curve(0.25f, 0.1f, 0.25f, 1);
    const auto custom = Curve(0.6f, 0, 0.75f, 1);
    Engine::Sequence s = Tweens::NewSequence();
    s.AppendInterval(delay);
    s.Append(Move(rt, pressed, tap, 0.3f, normal));
    s.Join(Tweens::Alpha(image, 1, 0.3f).SetEase(normal));
    // A tap lasts 1.75 s, so without a delay the third ends at 0.3 + 3 * 1.75 = 5.55 s; the fade
    // starts at 5.25 s and ends with it.
    for (int tapCount = 0; tapCount < 3; ++tapCount) {
        s.Append(Move(rt, tap, pressed, 1, normal));
        s.Append(Move(rt, pressed, tap, 0.75f, custom));
    }
    // Joined with the last move back.
    s.Insert(s.Duration() - 0.75f + 0.45f, Tweens::Alpha(image, 0, 0.3f).SetEase(normal));
    s.AppendInterval(3);
    s.SetLoops(-1);
    s.OnKill([rt, image, tap] {
        rt->SetAnchoredPosition(tap);
        SetAlpha(image, 0);
    });
    s.SetLink(gameObject());
    _sequence = s;
    _target = target;
}

// A waiting restart is killed too, or it would bring the hand back on the next frame.
void EventsBookStoryTutorialHand::StopAnimation() {
    _restart.Kill(false);
    _sequence.Kill(false);
    _sequence = Engine::Sequence();
    gameObject()->SetActive(false);
}

void EventsBookStoryTutorialHand::OnOrientationChanged() {
    // One waiting restart is enough for several turns of the screen in a row.
    if (!IsAnimating() || _restart.IsActive()) {
        return;
    }
    // A zero delay runs at the next frame's update.
    _restart = Tweens::DelayedCall(0, [this] {
        // The old sequence must go first, as StartAnimation returns at once while one is active.
        _sequence.Kill(false);
        _sequence = Engine::Sequence();
        StartAnimation(_target.Get(), 0);
    });
    _restart.SetLink(gameObject());
}

} // namespace Corvane::Tallyrun::Events::BookStory
