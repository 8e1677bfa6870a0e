/*
 * Shows a running event in the banner strip and keeps its countdown in step with the event's
 * state. Configure binds texts, colours and analytics to an event id, Show subscribes to state
 * changes and starts the countdown, and Hide and OnDestroy undo both. The event is looked up
 * through the module each time and may be null, so each method has a path for an event that is
 * gone. Callers waiting on Show or Hide get their callback passed on in those paths too.
 */
#include "events/holiday/ui/EventPreparationBanner.h"

#include "events/framework/records/DateTimeExt.h"
#include "events/framework/ui/timer/CommonUiTimer.h"
#include "events/framework/ui/widgets/CommonEventsLocalizedTextText.h"
#include "events/holiday/analytics/EventPreparationAnalytics.h"
#include "events/holiday/event/PreparationEvent.h"
#include "events/holiday/packages/PackagesController.h"
#include "events/holiday/strategies/FinishEventStrategy.h"

namespace Corvane::Tallyrun::Events::Preparation {

// The state subscription is left out: its callback holds the `this` of one banner, and Show makes
// a new one.
void EventPreparationBanner::DescribeCopy(Engine::CopyDescription<EventPreparationBanner>& d) {
    d.Base<Core::EventKitBanner>()
        .Reference(&EventPreparationBanner::_timer)
        .Reference(&EventPreparationBanner::_title)
        .Reference(&EventPreparationBanner::_play)
        .Reference(&EventPreparationBanner::_themedColors)
        .Field(&EventPreparationBanner::_module);
}

PreparationEvent* EventPreparationBanner::Event() const {
    return _module.Event ? _module.Event(EventId()) : nullptr;
}

void EventPreparationBanner::Configure(IEventBannerHolder& holder, std::uint32_t eventId) {
    // The base takes the id first, since Event() finds the event through EventId().
    Core::EventKitBanner::Configure(holder, eventId);
    PreparationEvent* ev = Event();
    Core::SubControllerLocalization* texts = _module.Texts ? _module.Texts() : nullptr;
    if (ev) {
        // A snapshot taken at configuration; packages that finish loading later don't change it
        // here.
        ev->BannerAnalytics().SetBannerState(ev->Packages().IsAllPackagesLoaded() ? "ready" : "loading");
        ev->BannerAnalytics().SetBannerType(_bannerType);
    }
    // Texts, timer and colours are set up by type and id, so they don't need the event to be
    // found.
    InitializeTimer(_timer.Get(), texts, PreparationEvent::EventTypeId, eventId, "um_holiday_timer");
    InitializeTexts(texts, PreparationEvent::EventTypeId, eventId, {_title, _play});
    if (Core::CommonEventsThemedColorList* looks = _themedColors.Get()) {
        looks->Initialize(_module.Themes ? _module.Themes() : std::weak_ptr<Core::SubControllerThemes>(),
                          PreparationEvent::EventTypeId, eventId);
    }
}

void EventPreparationBanner::OnFocusChanged(bool isFocus) {
    if (PreparationEvent* ev = Event()) {
        ev->BannerAnalytics().OnFocusChanged(isFocus);
    }
}

void EventPreparationBanner::Show(std::function<void()> onDone) {
    PreparationEvent* ev = Event();
    if (!ev) {
        Core::EventBannerBase::Show(std::move(onDone));
        return;
    }
    // Read before OnShowBanner so that the answer describes the time before this show.
    const bool isFirstShow = !ev->Data().IsBannerShown();
    ev->OnShowBanner();
    // The callback ignores the state it is given and reads the saved one, so a notice and the
    // direct call below act alike. The direct call is needed because subscribing alone would leave
    // the countdown idle until the next change.
    _stateChanged = ev->StateChanged().Subscribe([this](PreparationEventState) { OnStateChanged(); });
    OnStateChanged();
    ShowThroughHolder(isFirstShow, std::move(onDone));
}

void EventPreparationBanner::OnStateChanged() {
    Core::CommonUiTimer* timer = _timer.Get();
    PreparationEvent* ev = Event();
    if (!timer || !ev) {
        return;
    }
    // Active and Completed both count down to the same finish time, so winning early doesn't
    // shorten the countdown. Other states besides Finished leave the timer as it is.
    switch (ev->SavedState()) {
    case PreparationEventState::Active:
    case PreparationEventState::Completed:
        timer->StartTimer(Core::Records::DateTimeExt::FromUnixTimestamp(ev->Data().FinishTime()), false);
        break;
    case PreparationEventState::Finished:
        timer->StopTimer(true);
        break;
    default:
        break;
    }
}

void EventPreparationBanner::Hide(std::function<void()> onDone) {
    PreparationEvent* ev = Event();
    if (ev) {
        ev->OnHideBanner();
    }
    // Dropped before the timer stops, so that a state change during the hide can't start the
    // countdown again.
    _stateChanged.Reset();
    Core::CommonUiTimer* timer = _timer.Get();
    if (timer) {
        timer->StopTimer(false);
    }
    // An event that finished by time skips the base hide: the timer gets its final stop and the
    // callback runs at once.
    if (ev && ev->FinishStrategy().IsAutoFinishedByTime()) {
        if (timer) {
            timer->StopTimer(true);
        }
        if (onDone) {
            onDone();
        }
        return;
    }
    // The hide may end after the banner is destroyed, so the callback checks a handle instead of
    // using `this`. The caller's onDone runs in either case.
    Engine::Handle<EventPreparationBanner> self = this;
    Core::EventBannerBase::Hide([self, onDone = std::move(onDone)] {
        if (self) {
            if (Core::CommonUiTimer* stopped = self->_timer.Get()) {
                stopped->StopTimer(true);
            }
        }
        if (onDone) {
            onDone();
        }
    });
}

bool EventPreparationBanner::IsCountdownRunning() const {
    const Core::CommonUiTimer* timer = _timer.Get();
    return timer && timer->IsRunning();
}

void EventPreparationBanner::OnDestroy() {
    Core::EventKitBanner::OnUnsubscribe();
    _stateChanged.Reset();
    if (Core::CommonUiTimer* timer = _timer.Get()) {
        timer->StopTimer(true);
    }
}

void EventPreparationBanner::OnClick() {
    PreparationEvent* ev = Event();
    if (!ev) {
        return;
    }
    auto& saved = ev->Data();
    // Each onboarding value is written to the record and saved at once, before the event is
    // opened.
    EventPreparationAnalytics::MakeOnboarding(*ev, saved.OnboardingValue(), [&saved](std::uint32_t value) {
        saved.SetOnboardingValue(value);
        saved.Save();
    }).BannerClick();
    if (_module.ClickSound) {
        _module.ClickSound(ev->EventId());
    }
    EventPreparationAnalytics::OnBannerClick(*ev, _bannerType);
    // Opening comes last, so the onboarding, sound and analytics have used the event before the
    // module acts on it.
    if (_module.Open) {
        _module.Open(*ev);
    }
}

} // namespace Corvane::Tallyrun::Events::Preparation
