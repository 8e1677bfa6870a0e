/*
 * Carries the shared behaviour of the modules' banner cards. Configure prepares the card and then
 * takes the slot, the subscription hooks connect and drop the button press, and static helpers
 * bind texts and countdown to an event. Derived banners call ShowThroughHolder, FollowEvent and
 * StopFollowingEvent from their own show and hide.
 */
#include "events/framework/ui/banners/EventKitBanner.h"

#include "engine/RectTransform.h"
#include "engine/ui/Button.h"
#include "events/framework/api/IEventBannerHolder.h"
#include "events/framework/ui/timer/CommonUiTimer.h"
#include "events/framework/ui/timer/TimerFormatter.h"
#include "events/framework/ui/widgets/CommonEventsLocalizedTextText.h"

#include <memory>
#include <string>
#include <utility>

namespace Corvane::Tallyrun::Events::Core {

void EventKitBanner::DescribeCopy(Engine::CopyDescription<EventKitBanner>& d) {
    d.Base<EventBannerBase>()
        .Reference(&EventKitBanner::_rt)
        .Reference(&EventKitBanner::_button)
        .Field(&EventKitBanner::_bannerType);
}

void EventKitBanner::Configure(IEventBannerHolder& holder, std::uint32_t eventId) {
    if (Engine::RectTransform* rt = _rt.Get()) {
        rt->Stretch();
    }
    // The id is passed along because EventId() does not return it until the base Configure below
    // has stored it. The hook also runs ahead of the first focus report, so an event hears of its
    // banner before it hears of focus.
    OnConfiguring(eventId);
    EventBannerBase::Configure(holder, eventId);
}

void EventKitBanner::OnSubscribe() {
    if (Engine::Button* button = _button.Get()) {
        // The handler captures this, so the subscription is kept in a member and dropped on
        // unsubscribe.
        _click = button->onClick().Subscribe([this] { OnClick(); });
    }
}

void EventKitBanner::OnUnsubscribe() {
    _click.Reset();
}

void EventKitBanner::InitializeTexts(
    SubControllerLocalization* texts, std::uint32_t eventType, std::uint32_t eventId,
    std::initializer_list<Engine::Handle<CommonEventsLocalizedTextText>> fields) {
    // A braced list does not convert to a span by itself; the list's array lives until this call
    // returns, so viewing it here is enough.
    InitializeTexts(texts, eventType, eventId, std::span(fields.begin(), fields.size()));
}

void EventKitBanner::InitializeTexts(SubControllerLocalization* texts, std::uint32_t eventType,
                                     std::uint32_t eventId,
                                     std::span<const Engine::Handle<CommonEventsLocalizedTextText>> fields) {
    for (const auto& text : fields) {
        // Empty handles are skipped, so a banner may pass fields its layout lacks.
        if (CommonEventsLocalizedTextText* field = text.Get()) {
            field->Initialize(texts, eventType, eventId);
        }
    }
}

void EventKitBanner::InitializeTimer(CommonUiTimer* timer, SubControllerLocalization* texts,
                                     std::uint32_t eventType, std::uint32_t eventId,
                                     std::string_view keyPrefix) {
    if (!timer) {
        return;
    }
    // A string_view cannot be joined with +, hence the copy: the prefix "timer" gives "timer_d" to
    // "timer_s".
    const std::string prefix(keyPrefix);
    timer->Initialize(eventType, eventId, prefix + "_d", prefix + "_h", prefix + "_m", prefix + "_s",
                      std::make_shared<TimerFormatter>(texts));
}

void EventKitBanner::ShowThroughHolder(bool animated, std::function<void()> onDone) {
    if (IEventBannerHolder* holder = Holder()) {
        holder->DoAnimationShow(animated, std::move(onDone));
    } else if (onDone) {
        onDone();
    }
}

void EventKitBanner::FollowEvent(Base::Subscription subscription) {
    // Stays set however many subscriptions one show adds, so a repeated show can check
    // IsFollowingEvent and not subscribe twice.
    _isFollowingEvent = true;
    _following.push_back(std::move(subscription));
}

void EventKitBanner::StopFollowingEvent() {
    // Destroying the subscriptions ends them; clearing the flag then lets the next show follow its
    // event afresh.
    _following.clear();
    _isFollowingEvent = false;
}

} // namespace Corvane::Tallyrun::Events::Core
