/*
 * Runs the card in two stages: Initialize keeps the data and puts the bar at the previous
 * progress, and LaunchAnimation later moves it to the current one. Both share _data, so a launch
 * without accepted data completes at once. The completion callback either ends the tween sequence
 * or waits in _onPopupClosed until the window subscription sees the popup close.
 */
#include "economy/ui/views/coins/AbstractBoxWidget.h"

#include "base/Format.h"
#include "core/api/ILocalizationController.h"
#include "engine/GameObject.h"
#include "engine/tween/Tweens.h"
#include "menus/kit/PopupQueue.h"
#include "ui/helpers/StringExtensions.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace Corvane::Tallyrun::Coins {

namespace {

// As the engine compares single-precision values.
bool Approximately(float a, float b) {
    // The tolerance grows with the values: 0.5 and 0.5000002 differ by less than 5e-7 and count as
    // equal. The tiny floor lets two zeros pass the strict comparison.
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)),
                                       std::numeric_limits<float>::denorm_min() * 8);
}

} // namespace

void BoxWidgetBase::DescribeCopy(Engine::CopyDescription<BoxWidgetBase>& d) {
    d.Base<Engine::Behaviour>()
        .Reference(&BoxWidgetBase::_rootCanvasGroup)
        .Reference(&BoxWidgetBase::_rootTransform)
        .Reference(&BoxWidgetBase::_progressBar)
        .Reference(&BoxWidgetBase::_gamesCountText)
        .Reference(&BoxWidgetBase::_boxImageTransform)
        .Field(&BoxWidgetBase::_windowsManager)
        .Field(&BoxWidgetBase::Localization);
}

void BoxWidgetBase::Show() {
    _onShow.Invoke();
}

void BoxWidgetBase::Hide() {
    _animationSequence.Kill();
    _onHide.Invoke();
}

void BoxWidgetBase::Initialize(const std::any& data) {
    AbstractWidgetController::Initialize(data);
    // The pointer form of any_cast gives null for another type instead of throwing; data from an
    // earlier call then stays in use.
    const auto* box = std::any_cast<BoxWidgetData>(&data);
    if (!box || !box->Progress) {
        return;
    }
    _data = *box;
    if (Engine::TextComponent* text = _gamesCountText.Get()) {
        const std::string format = Localization->GetValueByKey("win_screen_games_progress");
        text->SetText(UI::StringExtensions::FixArabic(
            *Localization, Base::Format(format, _data->Progress->Current(), _data->Progress->Target()),
            false));
    }
    SetBar(_data->Progress->GetPreviousProgress());
}

void BoxWidgetBase::SetBar(float progress) {
    if (UI::ProgressBar* bar = _progressBar.Get()) {
        // Limits only what is drawn: a progress of 1.2 shows as a full bar.
        bar->SetProgress(std::clamp(progress, 0.0f, 1.0f), false);
    }
}

void BoxWidgetBase::LaunchAnimation(std::function<void()> onComplete) {
    if (_animationSequence.IsActive()) {
        _animationSequence.Complete();
    }
    if (!_data) {
        if (onComplete)
            onComplete();
        return;
    }
    const float current = _data->Progress->Value();
    const float previous = _data->Progress->GetPreviousProgress();
    const bool reached = _data->Progress->HasReachedTarget();
    UI::ProgressBar* bar = _progressBar.Get();
    // With the bar already at the current value there is nothing to play. This exit comes before
    // the popup branch, so it queues no popup.
    if (!bar || Approximately(bar->GetProgress(), current)) {
        if (onComplete)
            onComplete();
        return;
    }
    // Read once, so the delay and the branch below act on the same answer.
    const bool shown = WasPopupShown();
    Engine::Sequence sequence = Engine::Tweens::NewSequence();
    Engine::Tween fill =
        Engine::Tweens::Value(previous, current, FillDuration, [this](float value) { SetBar(value); });
    // The fill ends 1.7 s after the start with the delay and 0.7 s without it.
    if (!shown) {
        fill.SetDelay(FillDelay);
    }
    sequence.Append(fill);
    Engine::RectTransform* box = _boxImageTransform.Get();
    // The popup needs a reached target, a popup not shown before, a box to pulse and a windows
    // manager; lacking one of them, the fill alone ends the animation.
    if (!reached || shown || !box || !_windowsManager) {
        sequence.AppendCallback([onComplete] {
            if (onComplete)
                onComplete();
        });
    } else {
        Engine::Tween grow = Engine::Tweens::LocalScale(box, PulseScale, 0.2f);
        grow.SetDelay(0.1f);
        Engine::Tween shrink = Engine::Tweens::LocalScale(box, 1.0f, 0.2f);
        shrink.SetDelay(0.5f);
        // Delays included, growing takes 0.3 s and shrinking 0.7 s, so the popup is queued about a
        // second after the fill.
        sequence.Append(grow).Append(shrink).AppendCallback([this] { SchedulePopup(); });
        _onPopupClosed = std::move(onComplete);
        // Subscribed before the popup is queued, so its closing cannot be missed.
        _windowClosed =
            _windowsManager->WindowClosed().Subscribe([this](const VaneUI::WindowControllerPtr& window) {
                if (!IsPopup(window)) {
                    return;
                }
                _windowClosed = {};
                // Emptied before the call, so the callback runs at most once and may launch the
                // card again without its new callback being wiped.
                if (const auto done = std::exchange(_onPopupClosed, nullptr)) {
                    done();
                }
            });
    }
    sequence.SetEase(Engine::Ease::OutQuad);
    sequence.SetLink(gameObject());
    _animationSequence = sequence;
}

void BoxWidgetBase::SchedulePopup() {
    // The card may go before the queue runs its action.
    Engine::Handle<BoxWidgetBase> self;
    self = this;
    UI::PopupQueue::ScheduleAction(
        _windowsManager,
        [self] {
            if (BoxWidgetBase* card = self.Get())
                card->OpenPopup();
        },
        {}, UI::PopupQueue::Priority::CoinBox, std::nullopt, true);
}

void BoxWidgetBase::OnDestroy() {
    // The window and tween callbacks capture this, so both must end with the card.
    _windowClosed = {};
    _animationSequence.Kill();
}

} // namespace Corvane::Tallyrun::Coins
