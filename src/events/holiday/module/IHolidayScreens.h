#pragma once

#include "events/framework/contract/EventTypeFeatures.h"
#include "events/framework/contract/EventTypeProviders.h"
#include "events/holiday/event/IHolidayWindows.h"
#include "events/holiday/packages/IHolidayShowRequests.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Corvane::Tallyrun::Events::Preparation {

// The module's screens as its logic reaches them: the core's screen and
// show requests, and the framework's UI questions with the visible banners.
// They live a floor above the module (`ui/`); the game's installer makes
// them. Main thread.
class IHolidayScreens : public IHolidayWindows, public IHolidayShowRequests {
public:
    virtual Core::IEventTypeProviderUi& ProviderUi() = 0;
    virtual std::vector<std::shared_ptr<const Core::BannerRequestMeta>> GetVisibleBanners() = 0;
    // A banner's tap on `event`: its screen, or the alert that says why not.
    virtual bool OpenEventScreenFromBanner(PreparationEvent& event) = 0;
    // The events' win-screen cards; null: none.
    virtual std::shared_ptr<Core::IEventTypeFeatureWinScreenWidgets> WinScreenWidgets() { return nullptr; }
    // The event left the processor's list: what the screens hold of it goes.
    virtual void EventDropped(std::uint32_t /*eventId*/) {}
};

} // namespace Corvane::Tallyrun::Events::Preparation
