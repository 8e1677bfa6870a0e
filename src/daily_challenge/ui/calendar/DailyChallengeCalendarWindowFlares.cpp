// The calendar's flares behind the cup: how bright they are for the shown
// month, and their size for the page's cup area.
#include "daily_challenge/ui/DailyChallengeUtils.h"
#include "daily_challenge/ui/calendar/DailyChallengeCalendarWindow.h"
#include "daily_challenge/ui/month/DailyChallengeCalendarMonthBehaviour.h"
#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/tween/Tweens.h"

namespace Corvane::Tallyrun::DailyChallenge {

// Brings the back flares to BackFlaresOpenAlpha whatever the month's state. Each tween is inserted
// at time 0, so they all fade together. The sequence is kept apart from the one in
// UpdateFlaresAlphaAnimated, and neither method stops the other's.
void DailyChallengeCalendarWindow::ResetBackFlares() {
    DailyChallengeUtils::SafeKill(_scrollFlareSequence, false);
    Engine::Sequence sequence = Engine::Tweens::NewSequence();
    for (const auto& flare : _flares) {
        if (Engine::CanvasGroup* group = flare.Get()) {
            sequence.Insert(0, Engine::Tweens::Alpha(group, BackFlaresOpenAlpha, FlaresSeconds)
                                   .SetEase(Engine::Ease::InOutSine));
        }
    }
    sequence.SetLink(gameObject());
    _scrollFlareSequence = sequence;
}

// Pages report for their own month, and only the shown one may change the flares.
void DailyChallengeCalendarWindow::OnCupImageStateChanged(const Core::DateTime& month, bool immediate) {
    const int shown = ShownMonthIndex();
    if (shown < 0 || shown >= static_cast<int>(_scrollData.size())) {
        return;
    }
    const Core::DateTime& shownMonth = _scrollData[static_cast<std::size_t>(shown)].MonthDate;
    // Year and month are compared separately, so two dates on different days of one month still
    // match.
    if (shownMonth.Year() != month.Year() || shownMonth.Month() != month.Month()) {
        return;
    }
    UpdateFlaresAlphaAnimated(shown, immediate);
}

// Drives two groups by separate rules: the dynamic flares follow the cup picture, the back flares
// follow the month's completion. A month with no page counts as having no cup shown.
void DailyChallengeCalendarWindow::UpdateFlaresAlphaAnimated(int index, bool immediate) {
    if (index < 0 || index >= static_cast<int>(_scrollData.size())) {
        return;
    }
    const float duration = immediate ? 0 : FlaresSeconds;
    const DailyChallengeCalendarMonthBehaviour* page = PageAt(index);
    const bool cupShown = page && page->CupImageState();
    // While _isLevelCompleted is set, even a completed month keeps its back flares at
    // BackFlaresOpenAlpha.
    const bool completed =
        _scrollData[static_cast<std::size_t>(index)].IsCompletedMonth && !_isLevelCompleted;
    DailyChallengeUtils::SafeKill(_flaresStateChangeSequence, false);
    Engine::Sequence sequence = Engine::Tweens::NewSequence();
    for (std::size_t i = 0; i < _dynamicFlares.size(); ++i) {
        if (Engine::CanvasGroup* group = _dynamicFlares[i].Get()) {
            // Each dynamic flare returns to its own stored alpha; one without a stored value goes
            // to 1.
            const float rest = i < _dynamicFlaresDefaultValues.size() ? _dynamicFlaresDefaultValues[i] : 1;
            sequence.Insert(0, Engine::Tweens::Alpha(group, cupShown ? rest : 0, duration));
        }
    }
    for (const auto& flare : _flares) {
        if (Engine::CanvasGroup* group = flare.Get()) {
            sequence.Insert(0, Engine::Tweens::Alpha(group, completed ? 1 : BackFlaresOpenAlpha, duration)
                                   .SetEase(Engine::Ease::InOutSine));
        }
    }
    sequence.SetLink(gameObject());
    _flaresStateChangeSequence = sequence;
}

// Width is the multiplier times `top`, and height follows the rectangle's present ratio. With top
// 200 and multiplier 1.5, a 100 by 50 rectangle becomes 300 by 150. Calling it again with the same
// `top` changes nothing.
void DailyChallengeCalendarWindow::SizeFlares(float top) {
    const auto size = [top](Engine::RectTransform* rect, float multiplier) {
        if (!rect) {
            return;
        }
        // Each keeps its shape: square art stays square.
        const Engine::Vector2 now = rect->sizeDelta();
        const float width = multiplier * top;
        // A side of zero or less gives no usable ratio, so the result is square and the division
        // by zero is avoided.
        const float height = now.y > 0 && now.x > 0 ? width * now.y / now.x : width;
        rect->SetSizeDelta({width, height});
    };
    size(_gradientRect.Get(), _gradientSizeMultiplier);
    size(_firstFlaresRect.Get(), _firstFlaresSizeMultiplier);
    size(_secondFlaresRect.Get(), _secondFlaresSizeMultiplier);
}

} // namespace Corvane::Tallyrun::DailyChallenge
