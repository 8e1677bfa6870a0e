#pragma once

#include "events/framework/ui/banners/EventKitBannerEventSource.h"
#include "events/snakes_and_ladders/ui/ISnakesAndLaddersBannerEvent.h"

#include <memory>

// A running event of the controller as its menu banner sees it. Holds the
// event while the banner uses it; the controller outlives both.
namespace Corvane::Tallyrun::Events::SnakesAndLadders {

class SnakesAndLaddersController;
class SnakesAndLaddersEvent;

class SnakesAndLaddersBannerEventSource final
    : public Core::EventKitBannerEventSource<ISnakesAndLaddersBannerEvent, SnakesAndLaddersController,
                                             SnakesAndLaddersEvent> {
public:
    using EventKitBannerEventSource::EventKitBannerEventSource;

    // Null when the controller holds no event of this id.
    static std::shared_ptr<ISnakesAndLaddersBannerEvent> Find(SnakesAndLaddersController& controller,
                                                              std::uint32_t eventId);

    std::uint32_t Dices() const override;
    std::uint32_t LeaderboardPosition() const override;
    const SnakesAndLaddersEventPlacePaletteScriptable* Palette() const override;
    bool WasBannerShown() const override;
    Base::Event<std::uint32_t>* PositionChanged() override;
    bool IsPastTermination() override;
    void BannerClicked(const std::string& bannerType) override;
};

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders
