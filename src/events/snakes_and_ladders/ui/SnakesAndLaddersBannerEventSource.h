#pragma once

#include "events/snakes_and_ladders/ui/ISnakesAndLaddersBannerEvent.h"

#include <memory>

// A running event of the controller as its menu banner sees it. Holds the
// event while the banner uses it; the controller outlives both.
namespace Corvane::Tallyrun::Events::SnakesAndLadders {

class SnakesAndLaddersController;
class SnakesAndLaddersEvent;

class SnakesAndLaddersBannerEventSource final : public ISnakesAndLaddersBannerEvent {
public:
    // Null when the controller holds no event of this id.
    static std::shared_ptr<ISnakesAndLaddersBannerEvent> Find(SnakesAndLaddersController& controller,
                                                              std::uint32_t eventId);

    SnakesAndLaddersBannerEventSource(SnakesAndLaddersController& controller,
                                      std::shared_ptr<SnakesAndLaddersEvent> ev)
        : _controller(controller), _event(std::move(ev)) {}

    bool IsActive() const override;
    bool IsFinished() const override;
    std::uint32_t FinishDate() const override;
    std::uint32_t Dices() const override;
    std::uint32_t LeaderboardPosition() const override;
    const SnakesAndLaddersEventPlacePaletteScriptable* Palette() const override;
    bool WasBannerShown() const override;
    Base::Event<>& StateChanged() override;
    Base::Event<std::uint32_t>* PositionChanged() override;
    Core::EventsTimerBehaviour* Timers() override;
    Core::SubControllerLocalization* Texts() override;
    void BannerConfigured(const std::string& bannerType) override;
    void BannerFocusChanged(bool isFocus) override;
    void BannerShown(const std::string& bannerType) override;
    void BannerHidden() override;
    bool IsPastTermination() override;
    void BannerClicked(const std::string& bannerType) override;

private:
    SnakesAndLaddersController& _controller;
    std::shared_ptr<SnakesAndLaddersEvent> _event;
};

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders
