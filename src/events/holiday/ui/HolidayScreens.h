/*
 * Gives the module a single object for its screens and passes calls on to the part that does the
 * work. Banner calls go to the banner sub-controller, while opening the event's screen and its
 * promo, finish and reward popups goes to the UI sub-controller. A request to show a popup takes
 * another way, through the framework's UI found on the controller. The parts share that
 * controller, which is held here by plain pointer.
 */
#pragma once

#include "events/holiday/module/IHolidayScreens.h"
#include "events/holiday/ui/SubControllerBanner.h"
#include "events/holiday/ui/SubControllerUi.h"
#include "events/holiday/ui/widget/PreparationEventFeatureWinScreenWidgets.h"

#include <functional>

namespace Corvane::VaneUI {
class IWindowsManager;
}

namespace Corvane::Tallyrun::Events::Preparation {

// The holiday's screens as one object for the module: the banner and UI
// sub-controllers behind the core's requests. Main thread.
class HolidayScreens final : public IHolidayScreens {
public:
    struct Options {
        // The manager popups open on; empty: the framework's.
        std::function<VaneUI::IWindowsManager*()> Windows;
        // Empty: a phone.
        std::function<bool()> IsTablet;
    };

    // `controller` outlives this.
    HolidayScreens(EventPreparationController& controller, Options options);

    // Not in the interface: the finish-win and tutorial templates cast to this class to reach
    // FirstAwardId and GetAppIcon through it.
    SubControllerUi& Ui() { return _ui; }
    SubControllerBanner& Banner() { return _banner; }

    Core::IEventTypeProviderUi& ProviderUi() override { return _ui; }
    std::vector<std::shared_ptr<const Core::BannerRequestMeta>> GetVisibleBanners() override {
        return _banner.GetVisibleBanners();
    }

    bool OpenEventScreenFromBanner(PreparationEvent& event) override {
        return _ui.OpenEventScreenFromBanner(event);
    }
    std::shared_ptr<Core::IEventTypeFeatureWinScreenWidgets> WinScreenWidgets() override { return _cards; }
    // The drop is told to _ui alone; _banner gets no call from here.
    void EventDropped(std::uint32_t eventId) override { _ui.OnEventDropped(eventId); }

    // IHolidayShowRequests
    void ShowBanner(std::uint32_t eventId) override;
    void ShowPopup(std::uint32_t eventId) override;

    // IHolidayWindows
    void RequestShowBanner(PreparationEvent& event) override { _banner.RequestShowBanner(event); }
    void RequestHideBanner(std::uint32_t eventId) override { _banner.RequestHideBanner(eventId); }
    void OnShowBanner(PreparationEvent& event) override { _banner.OnShowBanner(event); }
    void OnHideBanner(PreparationEvent& event) override { _banner.OnHideBanner(event); }
    void RequestShowPopup(PreparationEvent& event) override;
    bool OpenPromoPopup(PreparationEvent& event, std::string_view placement, std::function<void()> onOpen,
                        std::function<void()> onClosed) override {
        // The callbacks come by value and are moved on, so this object keeps no copy of them.
        return _ui.OpenPromoPopup(event, placement, std::move(onOpen), std::move(onClosed));
    }
    void ClosePromoPopup() override { _ui.ClosePromoPopup(); }
    bool OpenFinishWinPopup(PreparationEvent& event, std::function<void()> onClosed) override {
        return _ui.OpenFinishWinPopup(event, std::move(onClosed));
    }
    bool OpenFinishLosePopup(PreparationEvent& event, std::function<void()> onClosed) override {
        return _ui.OpenFinishLosePopup(event, std::move(onClosed));
    }
    bool TryOpenRewardAvatarPopup(PreparationEvent& event, std::string_view placement) override {
        return _ui.TryOpenRewardAvatarPopup(event, placement);
    }

private:
    EventPreparationController* _controller;
    // The order of these members counts: _cards is built over _ui, and the constructor moves
    // IsTablet into _banner after _ui has had it, so _ui has to stay above both.
    SubControllerUi _ui;
    SubControllerBanner _banner;
    std::shared_ptr<PreparationEventFeatureWinScreenWidgets> _cards;
};

} // namespace Corvane::Tallyrun::Events::Preparation
