#pragma once

#include "base/Event.h"
#include "events/framework/api/IEventBannerHolder.h"

#include <cstdint>
#include <functional>

namespace Corvane::Tallyrun::Events {

// The events' banner area of the main menu.
class IClientEventsBannersController {
public:
    // Makes the holder of an event's banner (event type, event id, start
    // date); the game owns it.
    using HolderProvider = std::function<IEventBannerHolder*(std::int32_t, std::int32_t, std::uint32_t)>;

    virtual ~IClientEventsBannersController() = default;
    virtual void Initialize(HolderProvider provider) = 0;
    // After an event's banner was created or shown again in its holder.
    virtual Base::Event<std::int32_t, std::int32_t, std::uint32_t, IEventBannerHolder&>& OnBannerShown() = 0;
    virtual void OnShow(bool unloadAssets) = 0;
    virtual void OnHide() = 0;
    virtual void OnSubscribe() = 0;
    virtual void OnUnsubscribe() = 0;
};

} // namespace Corvane::Tallyrun::Events
