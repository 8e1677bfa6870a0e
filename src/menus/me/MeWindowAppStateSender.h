#pragma once

#include "base/Event.h"
#include "base/Subscription.h"
#include "ui/elements/me_window/IMeWindowAppStateSender.h"

#include <functional>
#include <memory>

namespace Corvane::Platform {
class IVaneAppController;
class IVaneZendesk;
} // namespace Corvane::Platform

namespace Corvane::VaneUI {
class IWindowsManager;
}

namespace Corvane::Tallyrun::ModulesImplementation {

class MeSettingsFactory;

// What the game's Me window reaches besides its list: the windows it leaves
// to and the support desk it watches. Any member may be empty; the window
// then does without (no counts, no daily challenge).
struct MeWindowHooks {
    // The scene's windows manager; null once it is gone.
    std::function<VaneUI::IWindowsManager*()> Windows;
    std::shared_ptr<Platform::IVaneZendesk> SupportDesk;
    std::shared_ptr<Platform::IVaneAppController> App;
    // The user profile's flag that a support-desk reply was seen once.
    std::function<bool()> HasReceivedZendeskMessages;
    std::function<void()> SetReceivedZendeskMessages;
    // The daily challenge's calendar, from its tab; empty: no such tab.
    std::function<void()> OpenDailyChallengeCalendar;
    // The screen analytics' report of a window opened (type name, forced).
    std::function<void(std::string_view, bool)> ReportWindowOpen;
};

// The game's answers to the Me window: its list from the factory, the tab
// bar's and back's roads to the main menu, the click sound. RequestUpdate
// forwards the factory's and is raised by RequestUpdateInvoke.
class MeWindowAppStateSender final : public UiElements::IMeWindowAppStateSender {
public:
    static constexpr const char* ClickSound = "UIMainButtonsPressed";

    // `factory` is required (ArgumentNullException naming it).
    MeWindowAppStateSender(std::shared_ptr<MeSettingsFactory> factory, MeWindowHooks hooks);

    Base::Event<>& RequestUpdate() override { return _requestUpdate; }
    UiElements::MeWindowElementsSettings
    GetElementsSettings(UiElements::MeWindowController& controller) override;
    // Main closes every window and opens the main menu; DailyChallenge
    // opens its calendar; Me does nothing.
    void OnTabBarClick(UiElements::TabBarButtonType type) override;
    void OnClickSound() override;
    void OnBack() override;

    void RequestUpdateInvoke() { _requestUpdate.Invoke(); }
    const MeWindowHooks& Hooks() const { return _hooks; }

private:
    void OpenMainMenu();

    std::shared_ptr<MeSettingsFactory> _factory;
    MeWindowHooks _hooks;
    Base::Event<> _requestUpdate;
    Base::Subscription _factoryUpdate;
};

} // namespace Corvane::Tallyrun::ModulesImplementation
