/*
 * Plays a timed flight of tokens on one outer sequence. ShowFlies makes the invisible tokens up
 * front, computes the one path and easing they share, then nests a step per token that reveals,
 * moves and resizes it. The landing callbacks sit on the outer sequence, where they destroy the
 * token and report its amount. The fragments are read during the call, but the callbacks run
 * later, so what they need is captured by value.
 */
#include "events/water_sort/ui/WaterSortMovesIncomeAnimation.h"

#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/image/Image.h"
#include "engine/tween/EaseCurve.h"
#include "engine/tween/Tweens.h"
#include "events/water_sort/ui/WaterSortCurves.h"

namespace Corvane::Tallyrun::Events::WaterSort::WaterSortMovesIncomeAnimation {

namespace {

using WaterSortCurves::DefaultCurve;

// Reads the laid-out size, which already includes any stretch from the anchors. Set as a size
// delta, it gives the same size only while the target's own anchors coincide.
Engine::Vector2 SizeOf(const Engine::RectTransform& rt) {
    return {rt.rect().width, rt.rect().height};
}

// Tokens made from the template under the parent, invisible, at the stack.
std::vector<Engine::CanvasGroup*> CreateFlies(const Flight& flight, std::size_t count) {
    std::vector<Engine::CanvasGroup*> flies;
    for (std::size_t i = 0; i < count; ++i) {
        Engine::GameObject* made =
            Engine::Object::Instantiate(flight.FlyTemplate->gameObject(), flight.Parent);
        made->SetActive(true);
        auto* group = made->GetComponent<Engine::CanvasGroup>();
        // The tokens all exist before the sequence starts, so alpha 0 hides each one until its own
        // step begins.
        group->SetAlpha(0);
        if (auto* image = made->GetComponentInChildren<Engine::Image>()) {
            if (flight.FlyTemplateSprite) {
                image->SetSprite(flight.FlyTemplateSprite);
            }
            image->rectTransform()->SetSizeDelta(SizeOf(*flight.Start));
        }
        made->transform()->SetPosition(flight.Start->position());
        flies.push_back(group);
    }
    return flies;
}

} // namespace

// The end comes first, then the two control points. From (0, 0) to (100, 200), d is 50 and the
// result is (100, 200), (50, 0), (100, 150). With the end to the left of the start d is negative,
// so the last point lies above the end instead of below it.
std::vector<Engine::Vector3> CreatePoints(Engine::Vector3 start, Engine::Vector3 end) {
    const float d = (end.x - start.x) / 2;
    return {end, {start.x + d, start.y, start.z}, {end.x, end.y - d, end.z}};
}

Engine::Sequence ShowFlies(const Flight& flight, std::span<const std::uint32_t> fragments, Spent onStartSpent,
                           Spent onFinishSpent, std::function<void()> onComplete) {
    const WaterSortMoveIncomeAnimationParameters& p = flight.Parameters;
    if (flight.Counter) {
        flight.Counter->SetAlpha(1);
    }
    const auto flies = CreateFlies(flight, fragments.size());
    const auto points = CreatePoints(flight.Start->position(), flight.End->position());
    const auto ease = std::make_shared<const Engine::EaseCurve>(Engine::EaseCurve::CreateCurve(
        p.FlyStepEaseParams[0], p.FlyStepEaseParams[1], p.FlyStepEaseParams[2], p.FlyStepEaseParams[3]));
    Engine::Sequence sequence = Engine::Tweens::NewSequence();
    sequence.SetLink(flight.Start->gameObject());
    if (flight.Counter) {
        sequence.Insert(
            p.CounterHideDelay,
            Engine::Tweens::Alpha(flight.Counter, 0, p.CounterHideDuration).SetEase(DefaultCurve()));
    } else {
        // Without a counter an empty callback holds the place of the fade, so with no fragments
        // `onComplete` still waits, by the default timing, 0.5 + 0.1 = 0.6 seconds.
        sequence.InsertCallback(p.CounterHideDelay + p.CounterHideDuration, [] {});
    }
    const Engine::Vector2 endSize = SizeOf(*flight.End);
    for (std::size_t i = 0; i < flies.size(); ++i) {
        Engine::CanvasGroup* fly = flies[i];
        const std::uint32_t amount = fragments[i];
        Engine::Sequence step = Engine::Tweens::NewSequence();
        step.SetLink(fly->gameObject());
        step.AppendCallback([fly, amount, i, onStartSpent] {
            fly->SetAlpha(1);
            if (onStartSpent) {
                onStartSpent(amount, i);
            }
        });
        step.Append(
            Engine::Tweens::PathPosition(fly->transform(), points, p.FlyStepDuration, 10).SetEase(ease));
        if (auto* image = fly->GetComponentInChildren<Engine::Image>()) {
            step.Join(
                Engine::Tweens::SizeDelta(image->rectTransform(), endSize, p.FlyStepDuration).SetEase(ease));
        }
        // With the defaults three tokens leave at 0.6, 0.8 and 1.0 and land at 0.9, 1.1 and 1.3,
        // so two can be in the air at once.
        const float leaves = p.StackShowDuration + static_cast<float>(i) * p.FlyStepDelay;
        sequence.Insert(leaves, step);
        // On the outer timeline: a nested sequence's closing call is skipped
        // when the outer one ends at the same moment.
        Engine::Handle<Engine::GameObject> token = fly->gameObject();
        sequence.InsertCallback(leaves + p.FlyStepDuration, [token, amount, i, onFinishSpent] {
            // The token may already be gone, which the handle shows as null; its amount is
            // reported all the same.
            if (Engine::GameObject* landed = token.Get()) {
                Engine::Object::Destroy(landed);
            }
            if (onFinishSpent) {
                onFinishSpent(amount, i);
            }
        });
    }
    sequence.OnComplete(std::move(onComplete));
    sequence.Play();
    return sequence;
}

} // namespace Corvane::Tallyrun::Events::WaterSort::WaterSortMovesIncomeAnimation
