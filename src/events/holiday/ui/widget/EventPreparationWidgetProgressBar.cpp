/*
 * Shows points out of a target by sizing the fill as a share of the bar's width, at once through
 * Configure or over time through GetProgressSequence. Both get the width from WidthFor, which uses
 * the target last given to Configure, so that call comes first when the goal changes.
 */
#include "events/holiday/ui/widget/EventPreparationWidgetProgressBar.h"

#include "engine/CanvasGroup.h"
#include "engine/RectTransform.h"
#include "engine/tween/EaseCurve.h"
#include "engine/tween/Tweens.h"
#include "ui/elements/AnimationUtils.h"

namespace Corvane::Tallyrun::Events::Preparation {

void EventPreparationWidgetProgressBar::DescribeCopy(
    Engine::CopyDescription<EventPreparationWidgetProgressBar>& d) {
    d.Base<Engine::Behaviour>()
        .Reference(&EventPreparationWidgetProgressBar::_canvasGroup)
        .Reference(&EventPreparationWidgetProgressBar::_progressBar)
        .Reference(&EventPreparationWidgetProgressBar::_progress);
}

// On a bar 200 wide, 3 points of 12 give 50. A target of zero or less gives 0 instead of a
// division by zero.
float EventPreparationWidgetProgressBar::WidthFor(std::int32_t points) const {
    const float width = _progressBar ? _progressBar->rect().width : 0;
    return _target > 0 ? width * static_cast<float>(points) / static_cast<float>(_target) : 0;
}

void EventPreparationWidgetProgressBar::Configure(std::int32_t points, std::int32_t target) {
    _target = target;
    if (_progress) {
        _progress->SetSizeDelta({WidthFor(points), _progress->sizeDelta().y});
    }
}

float EventPreparationWidgetProgressBar::Fill() const {
    const float width = _progressBar ? _progressBar->rect().width : 0;
    return _progress && width > 0 ? _progress->sizeDelta().x / width : 0;
}

// The end width is worked out at the call, not when the sequence plays, so a later Configure
// doesn't change it.
Engine::Sequence EventPreparationWidgetProgressBar::GetProgressSequence(std::int32_t points, float duration) {
    Engine::Sequence s = Engine::Tweens::NewSequence();
    if (_progress) {
        Engine::RectTransform* fill = _progress.Get();
        s.Append(Engine::Tweens::SizeDelta(fill, {WidthFor(points), fill->sizeDelta().y}, duration)
                     .SetEase(Engine::Ease::InOutSine));
    } else {
        // Without a fill the sequence still lasts as long, so steps appended after it keep their
        // time.
        s.AppendInterval(duration);
    }
    s.SetEase(UiElements::AnimationUtils::CreateCurve(0.25f, 0.1f, 0.25f, 1));
    return s;
}

} // namespace Corvane::Tallyrun::Events::Preparation
