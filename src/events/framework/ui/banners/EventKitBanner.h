#pragma once

#include "base/Subscription.h"
#include "engine/CopyDescription.h"
#include "engine/Object.h"
#include "events/framework/ui/banners/EventBannerBase.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Corvane::Engine {
class Button;
class GameObject;
class RectTransform;
} // namespace Corvane::Engine
namespace Corvane::Tallyrun::Events::Core {
class CommonEventsLocalizedTextText;
class CommonUiTimer;
class SubControllerLocalization;
} // namespace Corvane::Tallyrun::Events::Core

namespace Corvane::Tallyrun::Events::Core {

// What every module's banner card does alike: it fills its holder's slot,
// its play button's press goes to the module's OnClick while the banner is
// subscribed, its texts and countdown read the event's texts, and it follows
// the shown event through subscriptions made once per show. What a press,
// a show and a hide mean stays the module's. Main thread.
class EventKitBanner : public EventBannerBase {
public:
    static void DescribeCopy(Engine::CopyDescription<EventKitBanner>& d);

    Engine::Handle<Engine::RectTransform> _rt;
    Engine::Handle<Engine::Button> _button;
    // What the banner's analytics and its event call it.
    std::string _bannerType;

    std::string BannerType() const override { return _bannerType; }

    // Stretches the rectangle over the slot, then OnConfiguring, then takes
    // the slot (which tells the focus at once).
    void Configure(IEventBannerHolder& holder, std::uint32_t eventId) override;

protected:
    virtual void OnConfiguring(std::uint32_t /*eventId*/) {}
    void OnSubscribe() override;
    void OnUnsubscribe() override;
    // The play button was pressed.
    virtual void OnClick() = 0;

    // Each field present reads the event's texts (`texts` null: its own).
    static void InitializeTexts(SubControllerLocalization* texts, std::uint32_t eventType,
                                std::uint32_t eventId,
                                std::initializer_list<Engine::Handle<CommonEventsLocalizedTextText>> fields);
    static void InitializeTexts(SubControllerLocalization* texts, std::uint32_t eventType,
                                std::uint32_t eventId,
                                std::span<const Engine::Handle<CommonEventsLocalizedTextText>> fields);
    // The countdown's units read the keys "<keyPrefix>_d", "_h", "_m", "_s".
    static void InitializeTimer(CommonUiTimer* timer, SubControllerLocalization* texts,
                                std::uint32_t eventType, std::uint32_t eventId, std::string_view keyPrefix);

    // The holder's show animation (`animated` on the event's first show);
    // without a holder `onDone` runs at once.
    void ShowThroughHolder(bool animated, std::function<void()> onDone);

    // The subscriptions to the shown event: made once per show, dropped on hide.
    bool IsFollowingEvent() const { return _isFollowingEvent; }
    void FollowEvent(Base::Subscription subscription);
    void StopFollowingEvent();

private:
    Base::Subscription _click;
    std::vector<Base::Subscription> _following;
    bool _isFollowingEvent = false;
};

} // namespace Corvane::Tallyrun::Events::Core
