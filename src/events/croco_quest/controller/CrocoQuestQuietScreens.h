#pragma once

#include "events/croco_quest/packages/ICrocoQuestRegistrations.h"
#include "events/framework/contract/EventTypeProviders.h"

namespace Corvane::Tallyrun::Events::CrocoQuest {

// The banner and screen answers until the module's screens exist: no banner,
// title, popup or screen.
class CrocoQuestQuietScreens final : public Core::IEventTypeProviderBanner, public Core::IEventTypeProviderUi {
public:
    using Core::IEventTypeProviderUi::OpenEventScreen;

    BannerShowEvent& BannerRequestShow() override { return _bannerShow; }
    BannerHideEvent& BannerRequestHide() override { return _bannerHide; }
    std::vector<std::shared_ptr<const Core::BannerRequestMeta>> GetVisibleBanners() override { return {}; }

    std::optional<std::string> GetEventTitle(std::uint32_t) override { return std::nullopt; }
    std::optional<EventWinScreenData> GetWinScreenData(std::uint32_t) override { return std::nullopt; }
    std::shared_ptr<const Core::EventActionSheetData> GetActionSheetData(std::uint32_t) override { return nullptr; }
    bool TryShowPopup(std::function<void()>) override { return false; }
    bool OpenEventScreen(std::uint32_t, const std::string&) override { return false; }

private:
    BannerShowEvent _bannerShow;
    BannerHideEvent _bannerHide;
};

// Registrations that keep nothing: an event still launches and races, with
// none of its texts, themes, scenes or sounds registered.
class CrocoQuestQuietRegistrations final : public ICrocoQuestRegistrations {
public:
    void AddEventLocalizationBanner(std::uint32_t, std::span<const std::uint8_t>) override {}
    void AddEventLocalizationFull(std::uint32_t, std::span<const std::uint8_t>) override {}
    void RemoveEventLocalization(std::uint32_t) override {}
    void AddThemesProvider(std::uint32_t, std::optional<std::uint32_t>, std::span<const std::uint8_t>) override {}
    void RemoveThemesProviders(std::uint32_t) override {}
    void AddSceneSettings(std::uint32_t, std::span<const std::uint8_t>) override {}
    void RemoveSceneSettings(std::uint32_t) override {}
    void AddSounds(std::uint32_t, std::span<const std::uint8_t>) override {}
    void RemoveSounds(std::uint32_t) override {}
};

} // namespace Corvane::Tallyrun::Events::CrocoQuest
