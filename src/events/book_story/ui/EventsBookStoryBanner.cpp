/*
 * Drives the book's menu banner: it binds texts, colours and timer to an event, keeps the
 * countdown in step with the event's state, and turns a tap into an open book screen. Configure
 * binds the parts and subscribes to state changes, Show then starts or hides the countdown, and
 * Hide stops it. A tap opens the screen at once when the content is ready; otherwise it starts a
 * wait held in _resourcesLoaded until the download reports, then in _delayedOpen until the minimum
 * loading time has passed. StopWaiting cancels both stages.
 */
#include "events/book_story/ui/EventsBookStoryBanner.h"

#include "core/runtime/CTime.h"
#include "core/utils/ApplicationUtils.h"
#include "engine/RectTransform.h"
#include "engine/text/TextComponent.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "events/book_story/analytics/EventsBookStoryAnalytics.h"
#include "events/book_story/event/BookStoryEvent.h"
#include "events/book_story/module/BookStoryConstants.h"
#include "events/book_story/ui/BookScreens.h"
#include "events/framework/api/IEventBannerHolder.h"
#include "events/framework/records/DateTimeExt.h"
#include "events/framework/ui/timer/CommonUiTimer.h"
#include "events/framework/ui/timer/TimerFormatter.h"
#include "events/framework/ui/widgets/CommonEventsLocalizedTextText.h"
#include "events/framework/ui/widgets/CommonEventsThemedLists.h"

#include <algorithm>
#include <utility>

namespace Corvane::Tallyrun::Events::BookStory {
namespace {
using State = BookStoryEventState;
using Reason = Core::PackageCallbackReason;
} // namespace

// The four part handles are listed as references and the screens source as a field. The
// subscriptions, the pending open and the loading start time are not listed, as they belong to one
// running banner.
void EventsBookStoryBanner::DescribeCopy(Engine::CopyDescription<EventsBookStoryBanner>& d) {
    d.Base<Core::EventKitBanner>()
        .Reference(&EventsBookStoryBanner::_colorList)
        .Reference(&EventsBookStoryBanner::_title)
        .Reference(&EventsBookStoryBanner::_timer)
        .Reference(&EventsBookStoryBanner::_buttonText)
        .Field(&EventsBookStoryBanner::_screens);
}

// The source is tested before the call because calling an empty std::function throws. The returned
// pointer is not owning, so callers fetch the event anew instead of storing it.
BookStoryEvent* EventsBookStoryBanner::Event() const {
    const auto screens = _screens ? _screens() : nullptr;
    return screens ? screens->Event(EventId()) : nullptr;
}

// The event's banner analytics learn its state and type before the banner
// takes the slot.
void EventsBookStoryBanner::OnConfiguring(std::uint32_t eventId) {
    const auto screens = _screens ? _screens() : nullptr;
    if (BookStoryEvent* ev = screens ? screens->Event(eventId) : nullptr) {
        PackagesController& packages = ev->Packages();
        // Both packages count: with Resources on disk and Levels still missing, the state is
        // "loading".
        const bool ready = packages.IsPackageDownloaded(Core::Records::EventPackageType::Resources) &&
                           packages.IsPackageDownloaded(Core::Records::EventPackageType::Levels);
        ev->BannerAnalytics().SetBannerState(ready ? "ready" : "loading");
        ev->BannerAnalytics().SetBannerType(_bannerType);
    }
}

void EventsBookStoryBanner::Configure(IEventBannerHolder& holder, std::uint32_t eventId) {
    Core::EventKitBanner::Configure(holder, eventId);
    const auto screens = _screens ? _screens() : nullptr;
    if (BookStoryEvent* ev = screens ? screens->Event(eventId) : nullptr) {
        // Assigning replaces the subscription of an earlier Configure, so the banner follows one
        // event at a time. The callback holds a plain `this`, which is why OnDestroy drops it.
        _stateChanged = ev->StateChanged().Subscribe([this](BookStoryEventState) { OnStateChanged(); });
    }
    if (Core::CommonEventsThemedColorList* colors = _colorList.Get()) {
        colors->Initialize(screens ? screens->ThemesHandle() : std::weak_ptr<Core::SubControllerThemes>(),
                           Constants::EventTypeId, eventId);
    }
    Core::SubControllerLocalization* texts = screens ? screens->Texts() : nullptr;
    InitializeTexts(texts, Constants::EventTypeId, eventId, {_title});
    InitializeTimer(_timer.Get(), texts, Constants::EventTypeId, eventId, "um_book_timer");
}

void EventsBookStoryBanner::OnFocusChanged(bool isFocus) {
    if (BookStoryEvent* ev = Event()) {
        ev->BannerAnalytics().OnFocusChanged(isFocus);
    }
}

void EventsBookStoryBanner::Show(std::function<void()> onDone) {
    BookStoryEvent* ev = Event();
    if (!ev) {
        Core::EventBannerBase::Show(std::move(onDone));
        return;
    }
    // Read before OnShowBanner, so it tells whether the banner had been shown before this time;
    // the holder is later passed true for a first show.
    const bool wasShown = ev->Progress().Data().IsBannerShown();
    ev->OnShowBanner();
    const State state = ev->Progress().State();
    if (state == State::Active || state == State::Completed) {
        if (Core::CommonUiTimer* timer = _timer.Get()) {
            timer->StartTimer(Core::Records::DateTimeExt::FromUnixTimestamp(ev->Progress().FinishTime()),
                              false);
        }
        // The one place that clears the flag, since StopCountdown can just set it. It is cleared
        // even when the banner has no timer part.
        _isTimerHidden = false;
    } else {
        StopCountdown(true);
    }
    if (Engine::TextComponent* label = _buttonText.Get()) {
        // Called without testing the source: Event() returned a book above, which it can do just
        // when the source is set.
        const auto screens = _screens();
        const std::string play = screens ? screens->Text(*ev, "um_book_play") : std::string();
        std::string text = play;
        if (ev->Progress().IsCompletedState()) {
            text = screens ? screens->Text(*ev, "um_book_open") : std::string();
            // A book without an "open" text keeps the "play" label rather than showing a blank
            // button.
            if (text.empty()) {
                text = play;
            }
        }
        label->SetText(text);
    }
    ShowThroughHolder(!wasShown, std::move(onDone));
}

void EventsBookStoryBanner::Hide(std::function<void()> onDone) {
    if (BookStoryEvent* ev = Event()) {
        ev->OnHideBanner();
    }
    // The countdown stops now but stays visible while the banner leaves; it is hidden in the
    // callback below, once the base has finished hiding.
    StopCountdown(false);
    // The banner may be destroyed before the callback runs, so the callback goes through a handle.
    // onDone runs either way, as the caller may be waiting for it.
    Engine::Handle<EventsBookStoryBanner> self = this;
    Core::EventBannerBase::Hide([self, onDone = std::move(onDone)] {
        if (self) {
            self->StopCountdown(true);
        }
        if (onDone) {
            onDone();
        }
    });
}

void EventsBookStoryBanner::OnStateChanged() {
    BookStoryEvent* ev = Event();
    // Other state changes leave the countdown as it is until the next Show decides again.
    if (ev && ev->Progress().State() == State::Finished) {
        StopCountdown(true);
    }
}

void EventsBookStoryBanner::OnUnsubscribe() {
    Core::EventKitBanner::OnUnsubscribe();
    _resourcesLoaded.Reset();
}

void EventsBookStoryBanner::OnClick() {
    const auto screens = _screens ? _screens() : nullptr;
    BookStoryEvent* ev = screens ? screens->Event(EventId()) : nullptr;
    if (!ev) {
        return;
    }
    ev->Onboarding().BannerClick();
    screens->PlayClickSound();
    EventsBookStoryAnalytics::OnBannerClick(*ev, _bannerType);
    PackagesController& packages = ev->Packages();
    const bool ready = packages.IsPackageDownloaded(Core::Records::EventPackageType::Resources) &&
                       packages.IsPackageDownloaded(Core::Records::EventPackageType::Levels);
    // Content on disk is not enough: with an invalid balance the tap takes the download path as
    // well.
    if (ready && ev->Balance().IsValid()) {
        screens->Ui().TryOpenEventScreenFromBanner(Reason::Success, EventId());
        return;
    }
    // Without a connection no wait is started; the opening call gets the reason instead.
    if (!Corvane::Utils::ApplicationUtils::IsInternetConnection()) {
        screens->Ui().TryOpenEventScreenFromBanner(Reason::NoInternet, EventId());
        return;
    }
    // Drops the wait of an earlier tap, so two taps cannot lead to two openings. The loading time
    // is measured afresh from this tap.
    StopWaiting();
    _startLoadingTime = Corvane::Core::CTime::Now();
    Engine::Handle<EventsBookStoryBanner> self = this;
    // Lets the loading screen call off the wait; the handle covers a banner destroyed in the
    // meantime.
    screens->Ui().OpenLoadingScreen(*ev, [self] {
        if (self) {
            self->StopWaiting();
        }
    });
    // Subscribed before the download starts, so a result reported from within DownloadResources
    // itself is not missed.
    _resourcesLoaded =
        packages.ResourcesLoaded().Subscribe([this](Reason reason) { OnResourcesLoaded(reason); });
    packages.DownloadResources();
}

void EventsBookStoryBanner::OnResourcesLoaded(Reason reason) {
    // One report ends the wait for the download. The reason is passed on whatever it is, so a
    // failed download also reaches the opening call.
    _resourcesLoaded.Reset();
    const double elapsedMs = (Corvane::Core::CTime::Now() - _startLoadingTime).TotalMilliseconds();
    const auto open = [self = Engine::Handle<EventsBookStoryBanner>(this), reason] {
        if (!self) {
            return;
        }
        // Cleared before opening, so IsWaitingForDownload no longer counts the delayed call that
        // has just fired.
        self->_delayedOpen.reset();
        if (const auto screens = self->_screens ? self->_screens() : nullptr) {
            screens->Ui().TryOpenEventScreenFromBanner(reason, self->EventId());
        }
    };
    if (elapsedMs >= MinLoadingTimeMs) {
        open();
        return;
    }
    // The loading screen stays a second at least, so a quick download does not flash it.
    const float delay = static_cast<float>((MinLoadingTimeMs - elapsedMs) / 1000.0);
    _delayedOpen = Engine::Tweens::DelayedCall(delay, open, false);
}

void EventsBookStoryBanner::StopWaiting() {
    _resourcesLoaded.Reset();
    if (_delayedOpen) {
        // The member is emptied before the tween is killed, so the banner already counts as not
        // waiting while Kill runs.
        std::exchange(_delayedOpen, std::nullopt)->Kill();
    }
}

// Ends the subscriptions and the delayed opening. The base's OnUnsubscribe is called by name, and
// StopWaiting covers the download subscription that this class's own override would reset.
void EventsBookStoryBanner::OnDestroy() {
    _stateChanged.Reset();
    Core::EventKitBanner::OnUnsubscribe();
    StopWaiting();
}

void EventsBookStoryBanner::StopCountdown(bool andHide) {
    // Stopping without hiding does not undo an earlier hide: once true, the flag stays true until
    // Show restarts the countdown.
    _isTimerHidden = andHide || _isTimerHidden;
    if (Core::CommonUiTimer* timer = _timer.Get()) {
        timer->StopTimer(andHide);
    }
}

} // namespace Corvane::Tallyrun::Events::BookStory
