/*
 * Drives the banner through its life for one event. Configure fills the texts, countdown and
 * gradient; Show follows the event's state and starts the countdown; state changes then update the
 * button and countdown until Hide stops following. The event is asked for anew in each method and
 * may be gone, so each path has to cope with none.
 */
#include "events/postcard/ui/PostcardEventBanner.h"

#include "core/runtime/CTime.h"
#include "engine/ui/Button.h"
#include "events/framework/records/DateTimeExt.h"
#include "events/framework/ui/timer/CommonUiTimer.h"
#include "events/framework/ui/widgets/CommonEventsLocalizedTextText.h"
#include "events/postcard/analytics/PostcardAnalytics.h"
#include "events/postcard/event/PostcardEvent.h"
#include "events/postcard/module/PostcardConstants.h"
#include "events/postcard/module/PostcardController.h"
#include "events/postcard/services/PostcardCommonSubControllerSounds.h"
#include "events/postcard/ui/PostcardBannerGradients.h"

namespace Corvane::Tallyrun::Events::Postcard {

void PostcardEventBanner::DescribeCopy(Engine::CopyDescription<PostcardEventBanner>& d) {
    using T = PostcardEventBanner;
    d.Base<Core::EventKitControllerBanner<PostcardController>>()
        .Reference(&T::_localizedHeader)
        .Reference(&T::_localizedTitle)
        .Reference(&T::_localizedButton)
        .Reference(&T::_timer)
        .Reference(&T::_gradients);
}

void PostcardEventBanner::Configure(IEventBannerHolder& holder, std::uint32_t eventId) {
    // This class keeps no event id of its own, so the base is configured before the event is asked
    // for.
    EventKitControllerBanner::Configure(holder, eventId);
    if (const auto ev = Event()) {
        ev->BannerAnalytics().SetBannerState("ready");
        ev->BannerAnalytics().SetBannerType(BannerType());
    }
    PostcardController* controller = ModuleController();
    Core::SubControllerLocalization* texts = controller ? controller->FrameworkTexts() : nullptr;
    InitializeTexts(texts, Constants::EventTypeId, eventId,
                    {_localizedHeader, _localizedTitle, _localizedButton});
    InitializeTimer(_timer.Get(), texts, Constants::EventTypeId, eventId, "um_postcard_timer");
    if (PostcardBannerGradients* gradients = _gradients.Get()) {
        gradients->Initialize(eventId);
    }
}

void PostcardEventBanner::OnFocusChanged(bool isFocus) {
    if (const auto ev = Event()) {
        ev->BannerAnalytics().OnFocusChanged(isFocus);
    }
}

void PostcardEventBanner::Show(std::function<void()> onDone) {
    const auto ev = Event();
    // Without an event there is no state to follow and nothing to record, so the plain base show
    // takes over, `onDone` included.
    if (!ev) {
        Core::EventBannerBase::Show(std::move(onDone));
        return;
    }
    // A second Show without a Hide between keeps the present subscription.
    if (!IsFollowingEvent()) {
        FollowEvent(ev->EventStateChanged().Subscribe([this] { OnStateChanged(); }));
    }
    ConfigureTimers();
    if (Engine::Button* button = _button.Get()) {
        button->SetInteractable(ev->GeneralState() == PostcardGeneralState::Active);
    }
    // Read before OnBannerShown below, which has the event record the showing; the other way round
    // the first show would lose its animation.
    const bool animated = !ev->MetaRecord()->HasFlag(PostcardEventFlags::BannerShown);
    ShowThroughHolder(animated, std::move(onDone));
    ev->OnBannerShown();
}

void PostcardEventBanner::ConfigureTimers() {
    Core::CommonUiTimer* timer = _timer.Get();
    const auto ev = Event();
    if (!timer || !ev) {
        return;
    }
    const auto finish = Core::Records::DateTimeExt::FromUnixTimestamp(ev->FinishDate());
    // Either sign ends the countdown, as the state and the clock need not change together. The
    // clock test is strict: with a finish of 1000 the timer still starts at 1000 and is stopped at
    // 1001.
    if (ev->GeneralState() == PostcardGeneralState::Finished || Corvane::Core::CTime::Now() > finish) {
        timer->StopTimer(true);
    } else {
        timer->StartTimer(finish, false);
    }
}

void PostcardEventBanner::OnStateChanged() {
    const auto ev = Event();
    if (!ev) {
        return;
    }
    if (Engine::Button* button = _button.Get();
        button && ev->GeneralState() == PostcardGeneralState::Finished) {
        button->SetInteractable(false);
    }
    ConfigureTimers();
}

void PostcardEventBanner::Hide(std::function<void()> onDone) {
    // Comes first, so that a state change during the hide cannot start the countdown again through
    // ConfigureTimers.
    StopFollowingEvent();
    if (Core::CommonUiTimer* timer = _timer.Get()) {
        timer->StopTimer(false);
    }
    const auto ev = Event();
    // There is no event to tell, so the holder's animation is skipped, but the caller still gets
    // its `onDone`.
    if (!ev || ev->IsTerminated()) {
        if (onDone) {
            onDone();
        }
        return;
    }
    // The event learns of the hide once the holder's animation is over.
    HideThenTellEvent(
        [countdown = _timer] {
            // The callback holds its own copy of the handle instead of `this`, and skips a timer
            // that is gone.
            if (Core::CommonUiTimer* timer = countdown.Get()) {
                timer->StopTimer(true);
            }
        },
        std::move(onDone));
}

void PostcardEventBanner::OnClick() {
    PostcardController* controller = ModuleController();
    const auto ev = Event();
    if (!controller || !ev) {
        return;
    }
    if (const PostcardCommonSubControllerSounds* sounds = controller->Fronts().Sounds) {
        sounds->SoundClick();
    }
    ev->Onboarding().BannerClick();
    // The result is not looked at: the click is reported whether or not the screen opens.
    controller->Windows().TryOpenEventScreenFromBanner(ev->EventId());
    PostcardAnalytics::OnBannerClick(*ev, BannerType());
}

} // namespace Corvane::Tallyrun::Events::Postcard
