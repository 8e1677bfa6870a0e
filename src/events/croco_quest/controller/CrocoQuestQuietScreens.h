/*
 * Fulfils the framework's banner and screen interfaces with fixed empty answers, so code that asks
 * for them needs no special case for this module. The two banner events are real members that
 * callers can hold by reference, but nothing in this class raises them.
 */
#pragma once

#include "events/framework/contract/EventTypeProviders.h"

namespace Corvane::Tallyrun::Events::CrocoQuest {

// The banner and screen answers until the module's screens exist: no banner,
// title, popup or screen.
class CrocoQuestQuietScreens final : public Core::IEventTypeProviderBanner,
                                     public Core::IEventTypeProviderUi {
public:
    using Core::IEventTypeProviderUi::OpenEventScreen;

    BannerShowEvent& BannerRequestShow() override { return _bannerShow; }
    BannerHideEvent& BannerRequestHide() override { return _bannerHide; }
    std::vector<std::shared_ptr<const Core::BannerRequestMeta>> GetVisibleBanners() override { return {}; }

    std::optional<std::string> GetEventTitle(std::uint32_t) override { return std::nullopt; }
    std::optional<EventWinScreenData> GetWinScreenData(std::uint32_t) override { return std::nullopt; }
    std::shared_ptr<const Core::EventActionSheetData> GetActionSheetData(std::uint32_t) override {
        return nullptr;
    }
    // The callback is dropped without being called; false is the only answer a caller gets.
    bool TryShowPopup(std::function<void()>) override { return false; }
    // The using declaration above keeps the base overloads visible, which this override would
    // otherwise hide.
    bool OpenEventScreen(std::uint32_t, const std::string&) override { return false; }

private:
    BannerShowEvent _bannerShow;
    BannerHideEvent _bannerHide;
};

} // namespace Corvane::Tallyrun::Events::CrocoQuest
