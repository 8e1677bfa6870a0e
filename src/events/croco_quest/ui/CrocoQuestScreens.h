#pragma once

#include "events/croco_quest/event/ICrocoWindows.h"
#include "events/croco_quest/ui/SubControllerBanner.h"
#include "events/croco_quest/ui/SubControllerUi.h"

namespace Corvane::Tallyrun::Events::CrocoQuest {

class CrocoQuestController;

// The module's windows in the game: its events' banners go to the menu's
// banner area, and the event screen and popups open through the module's
// UI. A popup an event waits to show is asked of the framework's popup
// queue, and a terminated event's result card goes through the framework. Bind before the first event
// launches; the controller outlives it. Main thread.
class CrocoQuestScreens final : public ICrocoWindows {
public:
    void Bind(CrocoQuestController& controller);
    SubControllerBanner& Banner() { return _banner; }
    SubControllerUi& Ui() { return _ui; }

    void ShowBanner(std::uint32_t eventId, std::uint32_t startDate, const std::string& bannerView) override {
        _banner.RequestShowBanner(eventId, startDate, bannerView);
    }
    void HideBanner(std::uint32_t eventId) override { _banner.RequestHideBanner(eventId); }
    bool RequestShowPopup(std::uint32_t eventId) override;
    bool OpenEventScreen(std::uint32_t eventId, const std::string& placement) override {
        return _ui.OpenEventScreen(eventId, placement);
    }
    bool OpenPausePopup(std::uint32_t eventId, const std::string& placement) override;
    void OpenStartScreen() override;
    void CloseFinishPopup(std::uint32_t) override { _ui.CloseFinishPopup(); }
    void ClosePausePopup(std::uint32_t) override { _ui.ClosePausePopup(); }
    void CloseEventScreen(std::uint32_t) override { _ui.CloseEventScreen(); }
    void RemoveWidget(std::uint32_t eventId) override { _ui.RemoveWidget(eventId); }

private:
    SubControllerBanner _banner;
    SubControllerUi _ui;
};

} // namespace Corvane::Tallyrun::Events::CrocoQuest
