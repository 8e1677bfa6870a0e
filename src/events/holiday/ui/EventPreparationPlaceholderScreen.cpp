/*
 * Runs a simple event window from one settings object. Open stores the settings and prepares the
 * timer and colours, ShowLogic fills in the texts and starts the countdown, and the buttons or the
 * back key lead to CloseThen. The settings live in the window, so actions are copied or moved out
 * before anything that may unload it.
 */
#include "events/holiday/ui/EventPreparationPlaceholderScreen.h"

#include "engine/text/TextComponent.h"
#include "engine/ui/Button.h"
#include "events/framework/ui/timer/CommonUiTimer.h"
#include "events/framework/ui/timer/TimerFormatter.h"
#include "events/holiday/event/PreparationEvent.h"
#include "ui/windows/IWindowsManager.h"

namespace Corvane::Tallyrun::Events::Preparation {

void EventPreparationPlaceholderScreen::DescribeCopy(Engine::CopyDescription<EventPreparationPlaceholderScreen>& d) {
    d.Base<VaneUI::AbstractWindowViewController>()
        .Reference(&EventPreparationPlaceholderScreen::_title)
        .Reference(&EventPreparationPlaceholderScreen::_playText)
        .Reference(&EventPreparationPlaceholderScreen::_timer)
        .Reference(&EventPreparationPlaceholderScreen::_playButton)
        .Reference(&EventPreparationPlaceholderScreen::_backButton)
        .Reference(&EventPreparationPlaceholderScreen::_themedColors);
}

void EventPreparationPlaceholderScreen::Open(const EventPreparationPlaceholderSettings& settings) {
    // Kept as a copy, because showing, clicking and unloading happen later and read it.
    _settings = settings;
    if (Core::CommonUiTimer* timer = _timer.Get()) {
        timer->Initialize(PreparationEvent::EventTypeId, settings.EventId, "um_holiday_timer_d", "um_holiday_timer_h",
                          "um_holiday_timer_m", "um_holiday_timer_s",
                          std::make_shared<Core::TimerFormatter>(settings.Texts));
    }
    if (Core::CommonEventsThemedColorList* looks = _themedColors.Get()) {
        looks->Initialize(PreparationEvent::EventTypeId, settings.EventId);
    }
}

void EventPreparationPlaceholderScreen::ShowLogic(std::function<void()> onComplete) {
    // Without a prior Open the window still shows, with its template texts and no countdown
    // started.
    if (_settings) {
        if (Engine::TextComponent* title = _title.Get()) {
            title->SetText(_settings->Title);
        }
        if (Engine::TextComponent* play = _playText.Get()) {
            play->SetText(_settings->PlayText);
        }
        if (Core::CommonUiTimer* timer = _timer.Get()) {
            timer->StartTimer(_settings->FinishDateTime, false);
        }
    }
    // The base show runs last, so the texts and countdown are in place when it starts.
    VaneUI::AbstractWindowViewController::ShowLogic(std::move(onComplete));
}

void EventPreparationPlaceholderScreen::HideLogic(std::function<void()> onComplete) {
    if (Core::CommonUiTimer* timer = _timer.Get()) {
        timer->StopTimer(false);
    }
    VaneUI::AbstractWindowViewController::HideLogic(std::move(onComplete));
}

void EventPreparationPlaceholderScreen::OnSubscribe() {
    if (Engine::Button* play = _playButton.Get()) {
        _play = play->onClick().Subscribe([this] { Play(); });
    }
    if (Engine::Button* back = _backButton.Get()) {
        _back = back->onClick().Subscribe([this] { Back(); });
    }
    if (Manager()) {
        // The handler captures `this`, so OnUnsubscribe must clear it, or the manager would keep a
        // callback into a window no longer listening.
        Manager()->SetOnEscape([this] { Back(); });
    }
}

void EventPreparationPlaceholderScreen::OnUnsubscribe() {
    _play.Reset();
    _back.Reset();
    if (Manager()) {
        Manager()->SetOnEscape({});
    }
}

void EventPreparationPlaceholderScreen::OnUnload() {
    if (_settings && _settings->OnUnload) {
        // Once: the settings' action may outlive a second unload's screen.
        auto unload = std::move(_settings->OnUnload);
        // A moved-from std::function has an unspecified value, so it is cleared explicitly. That
        // happens before the call, so an unload triggered from inside the action finds nothing to
        // run.
        _settings->OnUnload = nullptr;
        unload();
    }
}

// With no settings the action is empty and the window just closes.
void EventPreparationPlaceholderScreen::Play() { CloseThen(_settings ? _settings->OnPlay : nullptr); }

void EventPreparationPlaceholderScreen::Back() { CloseThen(_settings ? _settings->OnBack : nullptr); }

void EventPreparationPlaceholderScreen::CloseThen(const std::function<void()>& action) {
    // A copy: closing may unload this window and its settings.
    const std::function<void()> run = action;
    // After this call no member may be touched, as the window may be gone; just the local copy is
    // used. Without a manager the action still runs.
    if (Manager()) {
        Manager()->Close(Corvane::Core::TypeKey::OfObject(*this), true);
    }
    if (run) {
        run();
    }
}

} // namespace Corvane::Tallyrun::Events::Preparation
