/*
 * Drives many star views from one set of tweens: each tween yields a plain number, and its
 * callback writes that number to the matching star or root of every view in the list. Control runs
 * as a cycle, from reset to fade-in to stage after stage, until a deactivation, Forget, StopStage
 * or the destructor kills the stage. The group is no engine object that a handle could watch, so
 * its tween callbacks hold a shared flag and check it before they touch the group.
 */
#include "economy/ui/views/stars/ViewStarsAnimatorGroup.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/tween/Tweens.h"

namespace Corvane::Tallyrun::Boosters {

ViewStarsAnimatorGroup::~ViewStarsAnimatorGroup() {
    *_alive = false;
    // The flag is already down here, so a callback set off by or after these kills returns without
    // using the group.
    _currentTween.Kill();
    _rootTween.Kill();
}

// Stores a handle and nothing more. The callbacks read the list as they run, so a view added in
// mid-stage gets the next values written, but its root is not switched on or reset here.
void ViewStarsAnimatorGroup::Add(ViewStars* view) {
    _viewStarsList.emplace_back(view);
}

void ViewStarsAnimatorGroup::Forget() {
    // A root fade may still be running; its callbacks walk the same list and so find no view to
    // write to.
    _currentTween.Kill();
    _viewStarsList.clear();
}

// Switches the views' own objects and leaves the tweens alone, so a running stage goes on counting
// while the views are inactive.
void ViewStarsAnimatorGroup::SetActive(bool activeSelf) {
    for (const auto& view : _viewStarsList) {
        if (ViewStars* v = view.Get())
            v->gameObject()->SetActive(activeSelf);
    }
}

void ViewStarsAnimatorGroup::WriteRootAlpha(float alpha) {
    for (const auto& view : _viewStarsList) {
        if (ViewStars* v = view.Get(); v && v->Root)
            v->Root->SetAlpha(alpha);
    }
}

void ViewStarsAnimatorGroup::Reset() {
    const int lit = StartActivatedStars();
    for (const auto& view : _viewStarsList) {
        ViewStars* v = view.Get();
        // A view without stars is passed over whole, its root's alpha included.
        if (!v || v->Stars.empty())
            continue;
        if (v->Root)
            v->Root->SetAlpha(0);
        for (int i = 0; i < static_cast<int>(v->Stars.size()); ++i) {
            if (Engine::Image* star = v->Stars[i].Get()) {
                // A hide ends by switching its star's object off, so the reset must switch it on
                // again before the star can be seen.
                star->gameObject()->SetActive(true);
                Engine::Color color = star->color();
                color.a = i < lit ? 1.0f : 0.0f;
                star->SetColor(color);
                const float scale = i < lit ? 1.0f : 0.0f;
                star->transform()->SetLocalScale({scale, scale, scale});
            }
        }
    }
}

void ViewStarsAnimatorGroup::ActivateStarsAnimation(float duration, float sizeChangeDuration,
                                                    float alphaChangeDuration,
                                                    std::shared_ptr<const Engine::EaseCurve> scaleCurve,
                                                    std::shared_ptr<const Engine::EaseCurve> alphaCurve) {
    _currentTween.Kill();
    _rootTween.Kill();
    Reset();
    _timings = StarsTimings::Make(sizeChangeDuration, alphaChangeDuration, std::move(scaleCurve),
                                  std::move(alphaCurve));
    for (const auto& view : _viewStarsList) {
        if (ViewStars* v = view.Get(); v && v->Root)
            v->Root->gameObject()->SetActive(true);
    }
    // One value tween serves all the roots, which keeps their alphas equal on every step.
    _rootTween = Engine::Tweens::Value(0, 1, duration, [this, alive = _alive](float alpha) {
        if (*alive)
            WriteRootAlpha(alpha);
    });
    _rootTween.OnComplete([this, alive = _alive] {
        if (*alive)
            RunStage(0);
    });
}

Engine::Tween ViewStarsAnimatorGroup::DeactivateStarsAnimation(float duration) {
    // The stage stops at once here, so the stars stand still while the roots fade out.
    _currentTween.Kill();
    _rootTween.Kill();
    _rootTween = Engine::Tweens::Value(1, 0, duration, [this, alive = _alive](float alpha) {
        if (*alive)
            WriteRootAlpha(alpha);
    });
    _rootTween.OnComplete([this, alive = _alive] {
        if (!*alive)
            return;
        for (const auto& view : _viewStarsList) {
            if (ViewStars* v = view.Get(); v && v->Root)
                v->Root->gameObject()->SetActive(false);
        }
        // Runs after the roots are switched off, so the stars' jump back to their starting state
        // is not seen.
        Reset();
    });
    return _rootTween;
}

Engine::Sequence ViewStarsAnimatorGroup::StarTween(int index, bool show) {
    // Finds a view's star by index and gives null for a lost view, a short list or an empty
    // handle, so views with fewer stars can share the group. The index is captured by value
    // because the tweens call this after StarTween has returned.
    const auto star = [index](const Engine::Handle<ViewStars>& view) -> Engine::Image* {
        ViewStars* v = view.Get();
        return v && index < static_cast<int>(v->Stars.size()) ? v->Stars[index].Get() : nullptr;
    };
    Engine::Sequence sequence = Engine::Tweens::NewSequence();
    // A show runs from 0 to 1 and a hide from 1 to 0, whatever the star's present scale and alpha.
    const float from = show ? 0.0f : 1.0f;
    const float to = 1.0f - from;
    Engine::Tween scale =
        Engine::Tweens::Value(from, to, _timings.SizeChangeDuration, [this, star, alive = _alive](float s) {
            if (!*alive)
                return;
            for (const auto& view : _viewStarsList) {
                if (Engine::Image* image = star(view))
                    image->transform()->SetLocalScale({s, s, s});
            }
        });
    scale.SetEase(_timings.ScaleAnimationCurve);
    Engine::Tween alpha =
        Engine::Tweens::Value(from, to, _timings.AlphaChangeDuration, [this, star, alive = _alive](float a) {
            if (!*alive || _viewStarsList.empty())
                return;
            // The first view's star supplies red, green and blue for all the others, so any tint
            // of their own is overwritten. It must exist for the fade to write anything.
            Engine::Image* first = star(_viewStarsList.front());
            if (!first)
                return;
            Engine::Color color = first->color();
            color.a = a;
            for (const auto& view : _viewStarsList) {
                if (Engine::Image* image = star(view))
                    image->SetColor(color);
            }
        });
    alpha.SetEase(_timings.AlphaAnimationCurve);
    const auto visible = [this, star, alive = _alive](bool on) {
        if (!*alive)
            return;
        for (const auto& view : _viewStarsList) {
            if (Engine::Image* image = star(view))
                image->gameObject()->SetActive(on);
        }
    };
    // The object is switched on before the scale begins, so that the growth can be seen.
    if (show) {
        sequence.AppendCallback([visible] { visible(true); });
    }
    sequence.Append(scale);
    sequence.Insert(_timings.DelayBetweenDurations, alpha);
    // Switching off comes last, once the star has shrunk and faded; done earlier, it would cut the
    // animation short.
    if (!show) {
        sequence.AppendCallback([visible] { visible(false); });
    }
    return sequence;
}

void ViewStarsAnimatorGroup::RunStage(std::size_t index) {
    const std::vector<StarsStage>& stages = StarsShapes::Stages(_shape);
    const StarsStage& stage = stages[index % stages.size()];
    Engine::Sequence sequence = Engine::Tweens::NewSequence();
    sequence.AppendInterval(0);
    // Hides and shows are all inserted at time 0, so they play side by side and the stage lasts as
    // long as its longest star tween.
    for (const int i : stage.Hide)
        sequence.Insert(0, StarTween(i, false));
    for (const int i : stage.Show)
        sequence.Insert(0, StarTween(i, true));
    const std::size_t next = (index + 1) % stages.size();
    sequence.OnComplete([this, next, alive = _alive] {
        if (*alive)
            RunStage(next);
    });
    _currentTween = sequence;
}

} // namespace Corvane::Tallyrun::Boosters
