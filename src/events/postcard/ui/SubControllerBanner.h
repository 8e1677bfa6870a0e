#pragma once

#include "events/framework/contract/EventTypeProviders.h"
#include "events/postcard/event/IPostcardWindows.h"
#include "events/postcard/module/IPostcardEventParts.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Events::Postcard {

// The module's side of the main menu's banner area: its events' show and
// hide requests and the banners that may be visible now. `events` lists the
// processor's events in order, each valid for the call. Main thread.
class SubControllerBanner final : public IPostcardBanners {
public:
    // The prototype banner of a registered view, which the area copies; null
    // when there is none.
    using PrototypeOf = std::function<Core::EventBannerBase*(const std::string& view)>;

    explicit SubControllerBanner(Events events) : _events(std::move(events)) {}

    BannerShowEvent& BannerRequestShow() override { return _show; }
    BannerHideEvent& BannerRequestHide() override { return _hide; }
    // Every event that may show its banner and has not shown its
    // disappear banner, in the processor's order.
    std::vector<std::shared_ptr<const Core::BannerRequestMeta>> GetVisibleBanners() override;

    void UsePrototypes(PrototypeOf prototypeOf) { _prototypeOf = std::move(prototypeOf); }
    void RequestShowBanner(std::uint32_t eventId, std::uint32_t startDate,
                           const std::string& bannerView) override;
    void RequestHideBanner(std::uint32_t eventId) override;

private:
    Events _events;
    PrototypeOf _prototypeOf;
    BannerShowEvent _show;
    BannerHideEvent _hide;
};

} // namespace Corvane::Tallyrun::Events::Postcard
