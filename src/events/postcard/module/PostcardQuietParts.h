#pragma once

#include "events/framework/common/EventKitQuietRegistrations.h"
#include "events/framework/contract/EventTypeProviders.h"
#include "events/postcard/event/IPostcardWindows.h"
#include "events/postcard/packages/IPostcardEventRegistrations.h"

namespace Corvane::Tallyrun::Events::Postcard {

// The screen answers until the module's screens exist: no title, popup or
// screen.
class PostcardQuietUi final : public Core::IEventTypeProviderUi {
public:
    using Core::IEventTypeProviderUi::OpenEventScreen;

    std::optional<std::string> GetEventTitle(std::uint32_t) override { return std::nullopt; }
    std::optional<EventWinScreenData> GetWinScreenData(std::uint32_t) override { return std::nullopt; }
    std::shared_ptr<const Core::EventActionSheetData> GetActionSheetData(std::uint32_t) override {
        return nullptr;
    }
    bool TryShowPopup(std::function<void()>) override { return false; }
    bool OpenEventScreen(std::uint32_t, const std::string&) override { return false; }
};

// A game without the module's banner area: nothing is visible, requests
// are raised to no one.
class PostcardQuietBanners final : public IPostcardBanners {
public:
    BannerShowEvent& BannerRequestShow() override { return _show; }
    BannerHideEvent& BannerRequestHide() override { return _hide; }
    std::vector<std::shared_ptr<const Core::BannerRequestMeta>> GetVisibleBanners() override { return {}; }
    void RequestShowBanner(std::uint32_t, std::uint32_t, const std::string&) override {}
    void RequestHideBanner(std::uint32_t) override {}

private:
    BannerShowEvent _show;
    BannerHideEvent _hide;
};

// Registrations that keep nothing (the kit's), the full texts and their
// swap dictionary included.
class PostcardQuietRegistrations final
    : public Core::EventKitQuietRegistrations<IPostcardEventRegistrations> {
public:
    void AddEventLocalizationFull(std::uint32_t,
                                  std::shared_ptr<PostcardLocalizationKeysSwapDictionary>) override {}
};

} // namespace Corvane::Tallyrun::Events::Postcard
