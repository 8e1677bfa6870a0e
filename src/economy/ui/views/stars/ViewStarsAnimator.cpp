/*
 * Plays one sparkle set as a chain of tweens: activation resets the stars and fades the root in,
 * the end of that fade starts the first stage, and the end of each stage starts the next. The
 * root's fade and the running stage are kept as two tweens, so either can be killed without the
 * other. Completion callbacks reach the animator through a handle and do nothing once it is gone.
 */
#include "economy/ui/views/stars/ViewStarsAnimator.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/tween/Tweens.h"

namespace Corvane::Tallyrun::Boosters {

namespace {

// Puts a star straight into an end state of its tweens, scale and alpha together, leaving red,
// green and blue as they were.
void SetStar(Engine::Image* star, bool lit) {
    Engine::Color color = star->color();
    color.a = lit ? 1.0f : 0.0f;
    star->SetColor(color);
    const float scale = lit ? 1.0f : 0.0f;
    star->transform()->SetLocalScale({scale, scale, scale});
}

} // namespace

void ViewStarsAnimator::DescribeCopy(Engine::CopyDescription<ViewStarsAnimator>& d) {
    d.Base<Engine::Behaviour>().Reference(&ViewStarsAnimator::_root).Reference(&ViewStarsAnimator::_stars);
}

void ViewStarsAnimator::ActivateStarsAnimation(float duration, float sizeChangeDuration,
                                               float alphaChangeDuration,
                                               std::shared_ptr<const Engine::EaseCurve> scaleCurve,
                                               std::shared_ptr<const Engine::EaseCurve> alphaCurve) {
    // Both old tweens go before the reset; left running, they could write over the values it sets.
    _currentTween.Kill();
    _rootTween.Kill();
    Reset();
    _timings = StarsTimings::Make(sizeChangeDuration, alphaChangeDuration, std::move(scaleCurve),
                                  std::move(alphaCurve));
    Engine::CanvasGroup* root = _root.Get();
    // The stages start from the fade's completion, so without a root none of them runs.
    if (!root) {
        return;
    }
    root->gameObject()->SetActive(true);
    _rootTween = Engine::Tweens::Alpha(root, 1, duration);
    Engine::Handle<ViewStarsAnimator> self;
    self = this;
    _rootTween.OnComplete([self] {
        if (ViewStarsAnimator* animator = self.Get())
            animator->PlayAnimation();
    });
    _rootTween.SetLink(gameObject());
}

// The stage keeps running through the fade, so the stars still move while the set vanishes;
// OnDeactivateAnimation stops it at the end.
Engine::Tween ViewStarsAnimator::DeactivateStarsAnimation(float duration) {
    Engine::CanvasGroup* root = _root.Get();
    if (!root) {
        return {};
    }
    _rootTween.Kill();
    _rootTween = Engine::Tweens::Alpha(root, 0, duration);
    Engine::Handle<ViewStarsAnimator> self;
    self = this;
    _rootTween.OnComplete([self] {
        if (ViewStarsAnimator* animator = self.Get())
            animator->OnDeactivateAnimation();
    });
    _rootTween.SetLink(gameObject());
    return _rootTween;
}

void ViewStarsAnimator::OnDeactivateAnimation() {
    _currentTween.Kill();
    if (Engine::CanvasGroup* root = _root.Get()) {
        root->gameObject()->SetActive(false);
    }
    Reset();
}

void ViewStarsAnimator::OnDestroy() {
    _currentTween.Kill();
    _rootTween.Kill();
}

void ViewStarsAnimator::Reset() {
    // An empty set returns here, before the root's alpha is touched.
    if (_stars.empty()) {
        return;
    }
    if (Engine::CanvasGroup* root = _root.Get()) {
        root->SetAlpha(0);
    }
    // Stars below this count start shown: with two stars and a count of 1, star 0 gets scale and
    // alpha 1 and star 1 gets 0 for both.
    const int lit = StartActivatedStars();
    for (int i = 0; i < static_cast<int>(_stars.size()); ++i) {
        if (Engine::Image* star = _stars[i].Get()) {
            SetStar(star, i < lit);
        }
    }
}

Engine::Sequence ViewStarsAnimator::StarTween(Engine::Image* star, bool show) const {
    Engine::Sequence sequence = Engine::Tweens::NewSequence();
    const float end = show ? 1.0f : 0.0f;
    sequence.Append(Engine::Tweens::LocalScale(star->transform(), end, _timings.SizeChangeDuration)
                        .SetEase(_timings.ScaleAnimationCurve));
    // Inserted at a time rather than appended, so the fade overlaps the scale: with a size
    // duration of 0.5, an alpha duration of 0.2 and a delay of 0.3, both end at 0.5.
    sequence.Insert(
        _timings.DelayBetweenDurations,
        Engine::Tweens::Alpha(star, end, _timings.AlphaChangeDuration).SetEase(_timings.AlphaAnimationCurve));
    return sequence;
}

void ViewStarsAnimator::RunStage(std::size_t index) {
    const std::vector<StarsStage>& stages = StarsShapes::Stages(Shape());
    const StarsStage& stage = stages[index % stages.size()];
    Engine::Sequence sequence = Engine::Tweens::NewSequence();
    sequence.AppendInterval(0);
    const auto join = [&](const std::vector<int>& stars, bool show) {
        for (const int i : stars) {
            // Indices come from the shape, not from this set, so one past its last star is skipped
            // and the rest of the stage still plays.
            if (i < static_cast<int>(_stars.size())) {
                if (Engine::Image* star = _stars[i].Get())
                    sequence.Insert(0, StarTween(star, show));
            }
        }
    };
    join(stage.Hide, false);
    join(stage.Show, true);
    Engine::Handle<ViewStarsAnimator> self;
    self = this;
    // Wraps to the first stage after the last: with three stages, index 2 is followed by 0.
    const std::size_t next = (index + 1) % stages.size();
    sequence.OnComplete([self, next] {
        if (ViewStarsAnimator* animator = self.Get())
            animator->RunStage(next);
    });
    sequence.SetLink(gameObject());
    _currentTween = sequence;
}

} // namespace Corvane::Tallyrun::Boosters
