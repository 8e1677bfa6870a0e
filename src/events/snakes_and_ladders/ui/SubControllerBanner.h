#pragma once

#include "events/snakes_and_ladders/module/ISnakesAndLaddersBanners.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The module's side of the main menu's banner area: the show and hide
// requests of its events and the banners that may be visible now. Main
// thread; the processor outlives it.
namespace Corvane::Tallyrun::Events::SnakesAndLadders {

class SubControllerProcessor;

class SubControllerBanner final : public ISnakesAndLaddersBanners {
public:
    // The prototype banner of a registered template, which the area copies;
    // null when there is none.
    using PrototypeOf = std::function<Core::EventBannerBase*(const std::string& view)>;

    explicit SubControllerBanner(SubControllerProcessor& processor) : _processor(processor) {}

    BannerShowEvent& BannerRequestShow() override { return _bannerRequestShow; }
    BannerHideEvent& BannerRequestHide() override { return _bannerRequestHide; }
    // The launched events, in processor order, whose banner has not played
    // its disappearing.
    std::vector<std::shared_ptr<const Core::BannerRequestMeta>> GetVisibleBanners() override;

    void UsePrototypes(PrototypeOf prototypeOf) { _prototypeOf = std::move(prototypeOf); }
    void RequestShowBanner(std::uint32_t eventId, std::uint32_t startDate,
                           const std::optional<std::string>& view) override;
    void RequestHideBanner(std::uint32_t eventId) override;

private:
    SubControllerProcessor& _processor;
    PrototypeOf _prototypeOf;
    BannerShowEvent _bannerRequestShow;
    BannerHideEvent _bannerRequestHide;
};

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders
