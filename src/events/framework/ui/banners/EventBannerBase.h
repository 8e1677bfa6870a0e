#pragma once

#include "base/Subscription.h"
#include "engine/Behaviour.h"
#include "engine/CopyDescription.h"

#include <cstdint>
#include <functional>
#include <string>

namespace Corvane::Tallyrun::Events {
class IEventBannerHolder;
}

namespace Corvane::Tallyrun::Events::Core {

// The base of every module's banner view, made by the banner area inside
// the game's holder slot, which it shows and hides with.
class EventBannerBase : public Engine::Behaviour {
public:
    static void DescribeCopy(Engine::CopyDescription<EventBannerBase>& d) { d.Base<Engine::Behaviour>(); }

    // The banner's layout kind; modules name theirs.
    virtual std::string BannerType() const { return {}; }
    IEventBannerHolder* Holder() const { return _holder; }
    std::uint32_t EventId() const { return _eventId; }
    bool IsSubscribed() const { return _isSubscribed; }

    // Takes the slot and follows its focus, told once at once.
    virtual void Configure(IEventBannerHolder& holder, std::uint32_t eventId);
    virtual void OnFocusChanged(bool /*isFocus*/) {}
    virtual void Show(std::function<void()> onDone);
    virtual void Hide(std::function<void()> onDone);
    void Subscribe();
    void Unsubscribe();

protected:
    virtual void OnSubscribe() = 0;
    virtual void OnUnsubscribe() = 0;

private:
    IEventBannerHolder* _holder = nullptr;
    std::uint32_t _eventId = 0;
    bool _isSubscribed = false;
    Base::Subscription _focus;
};

} // namespace Corvane::Tallyrun::Events::Core
