#pragma once

#include "engine/CopyDescription.h"
#include "events/framework/ui/banners/EventKitBanner.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace Corvane::Tallyrun::Events::Core {

// A banner card that reaches its event through the module's banner face
// `BannerEvent` (BannerConfigured, BannerFocusChanged, BannerClicked), asked
// for by id at each use. Main thread.
template <class BannerEvent> class EventKitEventBanner : public EventKitBanner {
public:
    // The event of an id, asked at each use; null once it has gone.
    using EventSource = std::function<std::shared_ptr<BannerEvent>(std::uint32_t eventId)>;

    static void DescribeCopy(Engine::CopyDescription<EventKitEventBanner>& d) {
        d.template Base<EventKitBanner>().Field(&EventKitEventBanner::_events);
    }

    EventSource _events;

    void OnFocusChanged(bool isFocus) override {
        if (const auto ev = Event()) {
            ev->BannerFocusChanged(isFocus);
        }
    }

protected:
    std::shared_ptr<BannerEvent> Event() const { return _events ? _events(EventId()) : nullptr; }
    // The event learns its banner's type before the banner takes the slot.
    void OnConfiguring(std::uint32_t eventId) override {
        if (const auto ev = _events ? _events(eventId) : nullptr) {
            ev->BannerConfigured(_bannerType);
        }
    }
};

} // namespace Corvane::Tallyrun::Events::Core
