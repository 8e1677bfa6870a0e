#pragma once

#include "events/framework/common/EventKitQuietScreens.h"
#include "events/snakes_and_ladders/module/ISnakesAndLaddersBanners.h"
#include "events/snakes_and_ladders/module/SnakesAndLaddersConstants.h"

// The banner and screen answers until the module's screens come: no
// banner listed, requests without a view, no title, no popup, no screen.
namespace Corvane::Tallyrun::Events::SnakesAndLadders {

class SnakesAndLaddersQuietScreens final : public Core::EventKitQuietScreens<ISnakesAndLaddersBanners> {
public:
    void RequestShowBanner(std::uint32_t eventId, std::uint32_t startDate,
                           const std::optional<std::string>&) override {
        _bannerShow.Invoke(Constants::Common::EventTypeId, eventId, startDate, nullptr);
    }
    void RequestHideBanner(std::uint32_t eventId) override {
        _bannerHide.Invoke(Constants::Common::EventTypeId, eventId);
    }
};

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders
