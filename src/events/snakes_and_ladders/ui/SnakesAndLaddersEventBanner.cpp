/*
 * Fills a banner with its event's themed look, texts, countdown and dice, and reports shows, hides
 * and taps back to that event. The event is looked up afresh in each method that needs it and may
 * be absent, so the code falls back to the base banner's behaviour or does nothing. Configure
 * prepares the parts and the countdown, and Show then starts the countdown and follows the event's
 * state. One flag, set by the timer code, decides whether the dice are visible. Hide and OnDestroy
 * both end the subscription and the countdown.
 */
#include "events/snakes_and_ladders/ui/SnakesAndLaddersEventBanner.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "events/framework/ui/timer/CommonUiTimer.h"
#include "events/framework/ui/widgets/CommonEventsLocalizedTextText.h"
#include "events/framework/ui/widgets/CommonEventsThemedLists.h"
#include "events/snakes_and_ladders/module/SnakesAndLaddersConstants.h"
#include "events/snakes_and_ladders/ui/ISnakesAndLaddersBannerEvent.h"
#include "events/snakes_and_ladders/ui/SnakesAndLaddersBannerDicesCounter.h"
#include "events/snakes_and_ladders/ui/SnakesAndLaddersBannerPlace.h"

namespace Corvane::Tallyrun::Events::SnakesAndLadders {

// The countdown and the hidden flag are not listed here: Configure and Show set them up on each
// banner.
void SnakesAndLaddersEventBanner::DescribeCopy(Engine::CopyDescription<SnakesAndLaddersEventBanner>& d) {
    d.Base<Core::EventKitEventBanner<ISnakesAndLaddersBannerEvent>>()
        .Reference(&SnakesAndLaddersEventBanner::_colorList)
        .Reference(&SnakesAndLaddersEventBanner::_stateList)
        .Reference(&SnakesAndLaddersEventBanner::_dices)
        .Reference(&SnakesAndLaddersEventBanner::_place)
        .Reference(&SnakesAndLaddersEventBanner::_timer)
        .Reference(&SnakesAndLaddersEventBanner::_localizedHeader)
        .Reference(&SnakesAndLaddersEventBanner::_localizedTitle)
        .Reference(&SnakesAndLaddersEventBanner::_localizedButton);
}

void SnakesAndLaddersEventBanner::Configure(IEventBannerHolder& holder, std::uint32_t eventId) {
    EventKitEventBanner::Configure(holder, eventId);
    const auto ev = Event();
    // Without an event the lists still get initialized, with an empty weak pointer.
    const std::weak_ptr<Core::SubControllerThemes> themes =
        ev ? ev->Themes() : std::weak_ptr<Core::SubControllerThemes>();
    if (Core::CommonEventsThemedColorList* colors = _colorList.Get()) {
        colors->Initialize(themes, Constants::Common::EventTypeId, eventId);
    }
    if (Core::CommonEventsThemedStateList* states = _stateList.Get()) {
        states->Initialize(themes, Constants::Common::EventTypeId, eventId);
    }
    Core::SubControllerLocalization* texts = ev ? ev->Texts() : nullptr;
    InitializeTexts(texts, Constants::Common::EventTypeId, eventId,
                    {_localizedHeader, _localizedTitle, _localizedButton});
    _countdown.Initialize(_timer, Constants::Common::EventTypeId, eventId, "um_snl_timer", texts);
    if (SnakesAndLaddersBannerPlace* place = _place.Get(); place && ev) {
        place->Initialize(*ev);
    }
}

void SnakesAndLaddersEventBanner::Show(std::function<void()> onDone) {
    const auto ev = Event();
    if (!ev) {
        Core::EventBannerBase::Show(std::move(onDone));
        return;
    }
    // A repeated Show without a Hide between must not subscribe a second time.
    if (!IsFollowingEvent()) {
        FollowEvent(ev->StateChanged().Subscribe([this] { OnEventStateChanged(); }));
    }
    // The timer goes first because ConfigureDices reads the flag that ConfigureTimers sets. For a
    // finished event the flag becomes true and the dice are hidden.
    ConfigureTimers(*ev);
    ConfigureDices(*ev);
    if (Engine::Button* button = _button.Get()) {
        button->SetInteractable(ev->IsActive());
    }
    // WasBannerShown is read before BannerShown reports this show, so the holder gets the answer
    // as it stood before it.
    ShowThroughHolder(!ev->WasBannerShown(), std::move(onDone));
    ev->BannerShown(_bannerType);
}

void SnakesAndLaddersEventBanner::ConfigureTimers(ISnakesAndLaddersBannerEvent& ev) {
    if (ev.IsFinished()) {
        _countdown.Stop(true);
        _isTimerHidden = true;
        return;
    }
    // An end reached while the timer is set up hides it from inside Start.
    _isTimerHidden = false;
    // After this call the flag is only ever raised, so a value set by TimerElapsed during Start
    // survives.
    if (!_countdown.Start(this, ev.FinishDate(), ev.Timers(), [this] { TimerElapsed(); })) {
        _isTimerHidden = true;
    }
}

void SnakesAndLaddersEventBanner::ConfigureDices(ISnakesAndLaddersBannerEvent& ev) {
    SnakesAndLaddersBannerDicesCounter* dices = _dices.Get();
    if (!dices) {
        return;
    }
    if (_isTimerHidden) {
        dices->Hide();
    } else {
        dices->Show(ev.Dices());
    }
}

// Also covers an event that has gone by the time the countdown ends: the dice are then hidden
// directly.
void SnakesAndLaddersEventBanner::TimerElapsed() {
    _isTimerHidden = true;
    if (const auto ev = Event()) {
        ConfigureDices(*ev);
    } else if (SnakesAndLaddersBannerDicesCounter* dices = _dices.Get()) {
        dices->Hide();
    }
}

// Only locks the button; unlocking is left to the next Show.
void SnakesAndLaddersEventBanner::OnEventStateChanged() {
    const auto ev = Event();
    Engine::Button* button = _button.Get();
    if (button && ev && ev->IsFinished()) {
        button->SetInteractable(false);
    }
}

void SnakesAndLaddersEventBanner::Hide(std::function<void()> onDone) {
    const auto ev = Event();
    if (ev) {
        ev->BannerHidden();
    }
    StopFollowingEvent();
    _countdown.Stop(false);
    // Past termination the base hide is skipped, so the text stops and onDone runs at once, before
    // Hide returns.
    if (ev && ev->IsPastTermination()) {
        _countdown.StopText(true);
        if (onDone) {
            onDone();
        }
        return;
    }
    // The completion may run after the banner is destroyed, so it checks a handle instead of using
    // this; onDone is called either way.
    Engine::Handle<SnakesAndLaddersEventBanner> self = this;
    Core::EventBannerBase::Hide([self, onDone = std::move(onDone)] {
        if (self) {
            self->_countdown.StopText(true);
        }
        if (onDone) {
            onDone();
        }
    });
}

void SnakesAndLaddersEventBanner::OnClick() {
    if (const auto ev = Event()) {
        ev->BannerClicked(_bannerType);
    }
}

void SnakesAndLaddersEventBanner::OnDestroy() {
    // The subscription's callback captures this, so it must not outlive the banner.
    StopFollowingEvent();
    OnUnsubscribe();
    _countdown.StopLogical();
}

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders
