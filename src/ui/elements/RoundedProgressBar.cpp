/*
 * Shows a progress value as ring fill, cap rotation and text, and drives such a ring as a seconds
 * counter. Play seeds the count, ring and label, then StartAnimation runs two separate tweens: a
 * one-second ticker that raises the event and writes the text, and a linear fill that moves the
 * ring. Both work from the shared total and current seconds, and _isPlaying outlives a disable so
 * that OnEnable can resume. A changed count or a larger total restarts the fill alone and leaves
 * the ticker in its rhythm.
 */
#include "ui/elements/RoundedProgressBar.h"

#include "engine/GameObject.h"
#include "engine/LayoutElement.h"
#include "engine/RectTransform.h"
#include "engine/image/Image.h"
#include "engine/text/TextComponent.h"
#include "engine/tween/Tweens.h"
#include "ui/elements/UiTweenUtils.h"

#include <cmath>

namespace Corvane::UiElements {

using namespace Corvane::Engine;

void RoundedProgressBar::DescribeCopy(CopyDescription<RoundedProgressBar>& d) {
    d.Base<Behaviour>()
        .Reference(&RoundedProgressBar::_back)
        .Reference(&RoundedProgressBar::_progress)
        .Reference(&RoundedProgressBar::_static)
        .Reference(&RoundedProgressBar::_dynamic)
        .Reference(&RoundedProgressBar::_progressImage)
        .Reference(&RoundedProgressBar::_value)
        .Field(&RoundedProgressBar::_isFontSizeAdjusting)
        .Field(&RoundedProgressBar::_fontSizeScale);
}

void RoundedProgressBar::SetProgress(float progress, bool isOnlyProgress, bool isCustomTextValue,
                                     const std::string& value) {
    if (RectTransform* cap = _dynamic.Get())
        cap->SetLocalEulerAngles({0, 0, progress * -360.0f});
    if (Image* image = _progressImage.Get())
        image->SetFillAmount(progress);
    if (isOnlyProgress)
        return;
    // The 1e-4 lifts a product that rounding left just under a whole number: 28.99999 becomes
    // 29.00009 and shows 29%, while 99.9 still floors to 99.
    SetTextValue(isCustomTextValue
                     ? value
                     : std::to_string(static_cast<int>(std::floor(progress * 100.0f + 1e-4f))) + "%");
}

void RoundedProgressBar::SetTextValue(const std::string& text) {
    if (TextComponent* label = _value.Get())
        label->SetText(text);
}

void RoundedProgressBar::UpdateSize() {
    auto* layout = GetComponent<LayoutElement>();
    if (!layout)
        return;
    const float w = layout->minWidth();
    layout->SetMinHeight(w);
    // A width of 136 gives end caps of about 12.
    const float cap = w / 11.33333f;
    gameObject()->rectTransform()->SetSizeDelta({w, w});
    for (const auto& ring : {_back, _progress}) {
        if (RectTransform* r = ring.Get())
            r->SetSizeDelta({w, w});
    }
    for (const auto& end : {_static, _dynamic}) {
        if (RectTransform* r = end.Get())
            r->SetSizeDelta({cap, cap});
    }
    if (_isFontSizeAdjusting) {
        if (TextComponent* label = _value.Get())
            label->SetFontSize(w * _fontSizeScale);
    }
}

void ProgressBarAnimation::DescribeCopy(CopyDescription<ProgressBarAnimation>& d) {
    d.Base<Behaviour>().Reference(&ProgressBarAnimation::_target);
}

void ProgressBarAnimation::Play(int totalSeconds, int startSeconds) {
    _totalSeconds = totalSeconds;
    _currentSeconds = startSeconds;
    RoundedProgressBar* target = _target.Get();
    if (!target)
        return;
    target->SetProgressValue(totalSeconds > 0 ? static_cast<float>(startSeconds) / totalSeconds : 0);
    target->SetTextValue(std::to_string(startSeconds));
    // Tweens start only from the stopped state and with the ring active in the hierarchy;
    // otherwise the call just stores and shows the values.
    if (!_isPlaying && target->gameObject()->activeInHierarchy()) {
        Stop();
        StartAnimation();
    }
}

void ProgressBarAnimation::Stop() {
    _isPlaying = false;
    KillTweens();
}

void ProgressBarAnimation::KillTweens() {
    UiTweenUtils::SafeKill(_ticker);
    UiTweenUtils::SafeKill(_fill);
    _ticker.reset();
    _fill.reset();
}

void ProgressBarAnimation::StartFill(float from, float seconds) {
    // Ends the earlier fill first, so that two tweens do not write the ring at once.
    UiTweenUtils::SafeKill(_fill);
    Handle<RoundedProgressBar> target = _target;
    Tween fill = Tweens::Value(from, 1, seconds, [this, target](float value) {
        _currentSubAnimationValue = value;
        if (RoundedProgressBar* ring = target.Get())
            ring->SetProgressValue(value);
    });
    fill.SetEase(Ease::Linear).SetIgnoreTimeScale().SetLink(gameObject());
    _fill = fill;
}

void ProgressBarAnimation::StartAnimation() {
    Sequence ticker = Tweens::NewSequence();
    ticker.AppendInterval(1);
    ticker.AppendCallback([this] { Tick(); });
    ticker.SetLoops(-1, LoopType::Restart).SetIgnoreTimeScale().SetLink(gameObject());
    _ticker = ticker;
    // With 4 of 10 seconds done, the fill runs from 0.4 to 1 in 6 seconds and ends with the tick
    // that makes the count 10. A total of 0 starts at 1, which avoids the division.
    const float from = _totalSeconds > 0 ? static_cast<float>(_currentSeconds) / _totalSeconds : 1;
    StartFill(from, static_cast<float>(_totalSeconds - _currentSeconds));
    _isPlaying = true;
}

void ProgressBarAnimation::Tick() {
    ++_currentSeconds;
    OnCurrentSeconds.Invoke(_currentSeconds);
    if (RoundedProgressBar* target = _target.Get())
        target->SetTextValue(std::to_string(_currentSeconds));
    if (_currentSeconds == _totalSeconds)
        Stop();
}

void ProgressBarAnimation::UpdateCurrentValue(int currentSeconds) {
    _currentSeconds = currentSeconds;
    const float from = _totalSeconds > 0 ? static_cast<float>(currentSeconds) / _totalSeconds : 1;
    StartFill(from, static_cast<float>(_totalSeconds - currentSeconds));
}

void ProgressBarAnimation::UpdateMaximumValue(int totalSeconds) {
    if (totalSeconds <= _totalSeconds)
        return;
    // Must be worked out before _totalSeconds is overwritten. The ring keeps its present fraction:
    // at 0.5 of 10 seconds, a new total of 20 leaves 20 - 5 = 15 seconds to fill the other half.
    const float remaining =
        static_cast<float>(totalSeconds) - _currentSubAnimationValue * static_cast<float>(_totalSeconds);
    _totalSeconds = totalSeconds;
    StartFill(_currentSubAnimationValue, remaining);
}

void ProgressBarAnimation::OnEnable() {
    const bool running = (_ticker && _ticker->IsActive()) || (_fill && _fill->IsActive());
    if (_isPlaying && !running) {
        // Stop clears _isPlaying; with the flag still set, Play would skip StartAnimation.
        // Counting resumes from the last whole second, so time spent disabled does not count.
        Stop();
        Play(_totalSeconds, _currentSeconds);
    }
}

// Leaves _isPlaying set, which is how OnEnable knows that there is a run to resume.
void ProgressBarAnimation::OnDisable() {
    KillTweens();
}

} // namespace Corvane::UiElements
