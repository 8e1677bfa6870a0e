#pragma once

#include "events/framework/contract/EventTypeProviders.h"
#include "events/water_sort/packages/IWaterSortEventRegistrations.h"

namespace Corvane::Tallyrun::Events::WaterSort {

// The banner and screen answers of a type with no event on screen: no
// banner, no title, no popup, no screen. The module's screens replace them
// when they come.
class WaterSortQuietProviders final : public Core::IEventTypeProviderBanner,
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
    bool TryShowPopup(std::function<void()>) override { return false; }
    bool OpenEventScreen(std::uint32_t, const std::string&) override { return false; }

private:
    BannerShowEvent _bannerShow;
    BannerHideEvent _bannerHide;
};

// Registrations that keep nothing: an event still launches and plays, with
// none of its texts, themes or sounds registered.
class WaterSortQuietRegistrations final : public IWaterSortEventRegistrations {
public:
    void AddEventLocalizationBanner(std::uint32_t, const std::string&) override {}
    void AddEventLocalizationFull(std::uint32_t) override {}
    void RemoveEventLocalization(std::uint32_t) override {}
    void AddThemeProvider(std::uint32_t, std::optional<std::uint32_t>, const std::string&) override {}
    void RemoveThemeProviders(std::uint32_t) override {}
    void AddSceneSettings(std::uint32_t, const std::string&) override {}
    void RemoveSceneSettings(std::uint32_t) override {}
    void AddSoundSettings(std::uint32_t, const std::string&) override {}
    void RemoveSoundSettings(std::uint32_t) override {}
};

} // namespace Corvane::Tallyrun::Events::WaterSort
