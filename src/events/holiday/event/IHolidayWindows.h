#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

namespace Corvane::Tallyrun::Events::Preparation {

class PreparationEvent;

// Every screen request of the holiday core: the banner, the pending-popup
// pass, the promo, finish and avatar reward popups. The module's screens
// answer; a host that gives it none (a test, a tool) gets HolidayNoWindows.
// Main thread.
class IHolidayWindows {
public:
    virtual ~IHolidayWindows() = default;
    virtual void RequestShowBanner(PreparationEvent& event) = 0;
    virtual void RequestHideBanner(std::uint32_t eventId) = 0;
    virtual void OnShowBanner(PreparationEvent& event) = 0;
    virtual void OnHideBanner(PreparationEvent& event) = 0;
    // Asks the framework for a popup pass once all packages are loaded.
    virtual void RequestShowPopup(PreparationEvent& event) = 0;
    // True when the popup opened; onOpen runs as it opens.
    virtual bool OpenPromoPopup(PreparationEvent& event, std::string_view placement,
                                std::function<void()> onOpen, std::function<void()> onClosed) = 0;
    // Closes an open promo popup without animation.
    virtual void ClosePromoPopup() = 0;
    virtual bool OpenFinishWinPopup(PreparationEvent& event, std::function<void()> onClosed) = 0;
    virtual bool OpenFinishLosePopup(PreparationEvent& event, std::function<void()> onClosed) = 0;
    virtual bool TryOpenRewardAvatarPopup(PreparationEvent& event, std::string_view placement) = 0;
};

// No screens: nothing opens and nothing shows.
class HolidayNoWindows final : public IHolidayWindows {
public:
    void RequestShowBanner(PreparationEvent&) override {}
    void RequestHideBanner(std::uint32_t) override {}
    void OnShowBanner(PreparationEvent&) override {}
    void OnHideBanner(PreparationEvent&) override {}
    void RequestShowPopup(PreparationEvent&) override {}
    bool OpenPromoPopup(PreparationEvent&, std::string_view, std::function<void()>,
                        std::function<void()>) override {
        return false;
    }
    void ClosePromoPopup() override {}
    bool OpenFinishWinPopup(PreparationEvent&, std::function<void()>) override { return false; }
    bool OpenFinishLosePopup(PreparationEvent&, std::function<void()>) override { return false; }
    bool TryOpenRewardAvatarPopup(PreparationEvent&, std::string_view) override { return false; }
};

} // namespace Corvane::Tallyrun::Events::Preparation
