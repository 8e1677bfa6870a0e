#pragma once

#include "events/framework/contract/EventTypeProviders.h"

#include <cstdint>
#include <optional>
#include <string>

// The module's banner provider as its events ask it for their banners.
// Main thread.
namespace Corvane::Tallyrun::Events::SnakesAndLadders {

class ISnakesAndLaddersBanners : public Core::IEventTypeProviderBanner {
public:
    // The banner of an event that has just launched; `view` names its
    // template (none: the banner package is not registered).
    virtual void RequestShowBanner(std::uint32_t eventId, std::uint32_t startDate,
                                   const std::optional<std::string>& view) = 0;
    virtual void RequestHideBanner(std::uint32_t eventId) = 0;
};

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders
