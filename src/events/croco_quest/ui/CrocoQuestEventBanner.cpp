#include "events/croco_quest/ui/CrocoQuestEventBanner.h"

#include "core/runtime/CTime.h"
#include "engine/RectTransform.h"
#include "engine/ui/Button.h"
#include "events/croco_quest/analytics/CrocoQuestAnalytics.h"
#include "events/croco_quest/controller/CrocoQuestController.h"
#include "events/croco_quest/event/CrocoQuestEvent.h"
#include "events/framework/api/IEventBannerHolder.h"
#include "events/framework/records/DateTimeExt.h"
#include "events/framework/ui/timer/CommonUiTimer.h"
#include "events/framework/ui/timer/TimerFormatter.h"
#include "events/framework/ui/widgets/CommonEventsLocalizedTextText.h"

namespace Corvane::Tallyrun::Events::CrocoQuest {

namespace {

constexpr std::uint32_t EventType = 106;

} // namespace

void CrocoQuestEventBanner::DescribeCopy(Engine::CopyDescription<CrocoQuestEventBanner>& d) {
    d.Base<Core::EventBannerBase>()
        .Reference(&CrocoQuestEventBanner::_rt)
        .Reference(&CrocoQuestEventBanner::_localizedTitle)
        .Reference(&CrocoQuestEventBanner::_timer)
        .Reference(&CrocoQuestEventBanner::_button)
        .Reference(&CrocoQuestEventBanner::_localizedButton)
        .Field(&CrocoQuestEventBanner::_controller);
}

std::shared_ptr<CrocoQuestEvent> CrocoQuestEventBanner::Event() const {
    CrocoQuestController* controller = _controller ? _controller() : nullptr;
    return controller ? controller->Processor().GetEvent(EventId()) : nullptr;
}

void CrocoQuestEventBanner::Configure(IEventBannerHolder& holder, std::uint32_t eventId) {
    if (Engine::RectTransform* rt = _rt.Get()) {
        rt->Stretch();
    }
    Core::EventBannerBase::Configure(holder, eventId);
    CrocoQuestController* controller = _controller ? _controller() : nullptr;
    Core::SubControllerLocalization* texts = controller ? controller->Services().Localization : nullptr;
    for (const auto& text : {_localizedTitle, _localizedButton}) {
        if (Core::CommonEventsLocalizedTextText* field = text.Get()) {
            field->Initialize(texts, EventType, eventId);
        }
    }
    if (Core::CommonUiTimer* timer = _timer.Get()) {
        timer->Initialize(EventType, eventId, "um_croco_timer_d", "um_croco_timer_h", "um_croco_timer_m",
                          "um_croco_timer_s", std::make_shared<Core::TimerFormatter>(texts));
    }
}

void CrocoQuestEventBanner::Show(std::function<void()> onDone) {
    const auto ev = Event();
    if (!ev) {
        Core::EventBannerBase::Show(std::move(onDone));
        return;
    }
    const auto finish = Core::Records::DateTimeExt::FromUnixTimestamp(ev->FinishDate());
    if (Core::CommonUiTimer* timer = _timer.Get()) {
        if (ev->IsActive() && Corvane::Core::CTime::Now() < finish) {
            timer->StartTimer(finish, false);
        } else {
            timer->StopTimer(true);
        }
    }
    if (Engine::Button* button = _button.Get()) {
        button->SetInteractable(ev->IsActive());
    }
    const bool isFirstShow = !ev->MetaData().HasFlag(CrocoQuestEventFlags::BannerShown);
    if (IEventBannerHolder* holder = Holder()) {
        holder->DoAnimationShow(isFirstShow, std::move(onDone));
    } else if (onDone) {
        onDone();
    }
    ev->OnBannerShown();
}

void CrocoQuestEventBanner::Hide(std::function<void()> onDone) {
    if (const auto ev = Event()) {
        ev->OnBannerHide();
    }
    if (Core::CommonUiTimer* timer = _timer.Get()) {
        timer->StopTimer(false);
    }
    Core::EventBannerBase::Hide(std::move(onDone));
}

void CrocoQuestEventBanner::OnSubscribe() {
    if (Engine::Button* button = _button.Get()) {
        _click = button->onClick().Subscribe([this] { OnClick(); });
    }
}

void CrocoQuestEventBanner::OnClick() {
    CrocoQuestController* controller = _controller ? _controller() : nullptr;
    const auto ev = Event();
    if (!controller || !ev || !ev->IsActive()) {
        return;
    }
    CrocoQuestAnalytics::OnBannerClick(*ev, BannerType());
    ev->Onboarding().BannerClick();
    controller->Windows().OpenEventScreen(ev->EventId(), "g_event_banner_active");
}

} // namespace Corvane::Tallyrun::Events::CrocoQuest
