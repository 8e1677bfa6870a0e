#pragma once

#include "events/snakes_and_ladders/SnakesAndLaddersConstants.h"
#include "events/snakes_and_ladders/module/ISnakesAndLaddersBanners.h"

// The banner and screen answers until the module's screens come: no
// banner listed, requests without a view, no title, no popup, no screen.
namespace Corvane::Tallyrun::Events::SnakesAndLadders {

class SnakesAndLaddersQuietScreens final : public ISnakesAndLaddersBanners,
                                           public Core::IEventTypeProviderUi {
public:
    using Core::IEventTypeProviderUi::OpenEventScreen;

    BannerShowEvent& BannerRequestShow() override { return _bannerShow; }
    BannerHideEvent& BannerRequestHide() override { return _bannerHide; }
    std::vector<std::shared_ptr<const Core::BannerRequestMeta>> GetVisibleBanners() override { return {}; }
    void RequestShowBanner(std::uint32_t eventId, std::uint32_t startDate,
                           const std::optional<std::string>&) override {
        _bannerShow.Invoke(Constants::Common::EventTypeId, eventId, startDate, nullptr);
    }
    void RequestHideBanner(std::uint32_t eventId) override {
        _bannerHide.Invoke(Constants::Common::EventTypeId, eventId);
    }

    std::optional<std::string> GetEventTitle(std::uint32_t) override { return std::nullopt; }
    std::optional<EventWinScreenData> GetWinScreenData(std::uint32_t) override { return std::nullopt; }
    std::shared_ptr<const Core::EventActionSheetData> GetActionSheetData(std::uint32_t) override {
        return nullptr;
    }
    bool TryShowPopup(std::function<void()>) override { return false; }
    bool OpenEventScreen(std::uint32_t, const std::string&) override { return false; }

private:
    BannerShowEvent _bannerShow;
    BannerHideEvent _bannerHide;
};

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders
