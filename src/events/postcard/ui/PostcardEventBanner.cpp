#include "events/postcard/ui/PostcardEventBanner.h"

#include "core/runtime/CTime.h"
#include "engine/RectTransform.h"
#include "engine/ui/Button.h"
#include "events/framework/api/IEventBannerHolder.h"
#include "events/framework/records/DateTimeExt.h"
#include "events/framework/ui/timer/CommonUiTimer.h"
#include "events/framework/ui/timer/TimerFormatter.h"
#include "events/framework/ui/widgets/CommonEventsLocalizedTextText.h"
#include "events/postcard/module/PostcardConstants.h"
#include "events/postcard/analytics/PostcardAnalytics.h"
#include "events/postcard/module/PostcardController.h"
#include "events/postcard/event/PostcardEvent.h"
#include "events/postcard/services/PostcardCommonSubControllerSounds.h"
#include "events/postcard/ui/PostcardBannerGradients.h"

namespace Corvane::Tallyrun::Events::Postcard {

void PostcardEventBanner::DescribeCopy(Engine::CopyDescription<PostcardEventBanner>& d) {
    using T = PostcardEventBanner;
    d.Base<Core::EventBannerBase>()
        .Reference(&T::_rt)
        .Field(&T::_bannerType)
        .Reference(&T::_localizedHeader)
        .Reference(&T::_localizedTitle)
        .Reference(&T::_localizedButton)
        .Reference(&T::_timer)
        .Reference(&T::_button)
        .Reference(&T::_gradients)
        .Field(&T::_controller);
}

std::shared_ptr<PostcardEvent> PostcardEventBanner::Event() const {
    PostcardController* controller = _controller ? _controller() : nullptr;
    return controller ? controller->Processor().GetEvent(EventId()) : nullptr;
}

void PostcardEventBanner::Configure(IEventBannerHolder& holder, std::uint32_t eventId) {
    if (Engine::RectTransform* rt = _rt.Get()) {
        rt->Stretch();
    }
    Core::EventBannerBase::Configure(holder, eventId);
    if (const auto ev = Event()) {
        ev->BannerAnalytics().SetBannerState("ready");
        ev->BannerAnalytics().SetBannerType(BannerType());
    }
    PostcardController* controller = _controller ? _controller() : nullptr;
    Core::SubControllerLocalization* texts = controller ? controller->FrameworkTexts() : nullptr;
    for (const auto& text : {_localizedHeader, _localizedTitle, _localizedButton}) {
        if (Core::CommonEventsLocalizedTextText* field = text.Get()) {
            field->Initialize(texts, Constants::EventTypeId, eventId);
        }
    }
    if (Core::CommonUiTimer* timer = _timer.Get()) {
        timer->Initialize(Constants::EventTypeId, eventId, "um_postcard_timer_d", "um_postcard_timer_h",
                          "um_postcard_timer_m", "um_postcard_timer_s",
                          std::make_shared<Core::TimerFormatter>(texts));
    }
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
    if (!ev) {
        Core::EventBannerBase::Show(std::move(onDone));
        return;
    }
    if (!_isInternalSubscribed) {
        _isInternalSubscribed = true;
        _stateChanged = ev->EventStateChanged().Subscribe([this] { OnStateChanged(); });
    }
    ConfigureTimers();
    if (Engine::Button* button = _button.Get()) {
        button->SetInteractable(ev->GeneralState() == PostcardGeneralState::Active);
    }
    const bool animated = !ev->MetaRecord()->HasFlag(PostcardEventFlags::BannerShown);
    if (IEventBannerHolder* holder = Holder()) {
        holder->DoAnimationShow(animated, std::move(onDone));
    } else if (onDone) {
        onDone();
    }
    ev->OnBannerShown();
}

void PostcardEventBanner::ConfigureTimers() {
    Core::CommonUiTimer* timer = _timer.Get();
    const auto ev = Event();
    if (!timer || !ev) {
        return;
    }
    const auto finish = Core::Records::DateTimeExt::FromUnixTimestamp(ev->FinishDate());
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
    _stateChanged.Reset();
    _isInternalSubscribed = false;
    if (Core::CommonUiTimer* timer = _timer.Get()) {
        timer->StopTimer(false);
    }
    const auto ev = Event();
    if (!ev || ev->IsTerminated()) {
        if (onDone) {
            onDone();
        }
        return;
    }
    // The event learns of the hide once the holder's animation is over.
    const std::uint32_t eventId = EventId();
    const auto controller = _controller;
    const Engine::Handle<Core::CommonUiTimer> countdown = _timer;
    Core::EventBannerBase::Hide([controller, eventId, countdown, onDone = std::move(onDone)] {
        if (Core::CommonUiTimer* timer = countdown.Get()) {
            timer->StopTimer(true);
        }
        PostcardController* module = controller ? controller() : nullptr;
        if (const auto hidden = module ? module->Processor().GetEvent(eventId) : nullptr) {
            hidden->OnBannerHide();
        }
        if (onDone) {
            onDone();
        }
    });
}

void PostcardEventBanner::OnSubscribe() {
    if (Engine::Button* button = _button.Get()) {
        _click = button->onClick().Subscribe([this] { OnClick(); });
    }
}

void PostcardEventBanner::OnClick() {
    PostcardController* controller = _controller ? _controller() : nullptr;
    const auto ev = Event();
    if (!controller || !ev) {
        return;
    }
    if (const PostcardCommonSubControllerSounds* sounds = controller->Fronts().Sounds) {
        sounds->SoundClick();
    }
    ev->Onboarding().BannerClick();
    controller->Windows().TryOpenEventScreenFromBanner(ev->EventId());
    PostcardAnalytics::OnBannerClick(*ev, BannerType());
}

} // namespace Corvane::Tallyrun::Events::Postcard
