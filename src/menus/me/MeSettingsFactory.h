#pragma once

#include "base/Event.h"
#include "menus/me/MePageServices.h"
#include "menus/me/MeSettings.h"
#include "ui/elements/me_window/MeWindowElementSettings.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string_view>

namespace Corvane::Platform {
class IGameAnalyticsSender;
class IVaneAppController;
class IVaneZendesk;
} // namespace Corvane::Platform

namespace Corvane::UiElements {
class MeWindowController;
}

namespace Corvane::Tallyrun::ModulesImplementation {

// What the Me entries act on. Any may be empty: an entry whose module is
// not there is hidden (avatars, the theme store, how to play, the mini
// game), and a missing service's call is left out.
struct MeSettingsServices {
    std::shared_ptr<Platform::IVaneAppController> App;
    std::shared_ptr<Platform::IVaneZendesk> SupportDesk;
    std::shared_ptr<Platform::IGameAnalyticsSender> Analytics;
    // The user profile's flag: a support-desk reply has been seen once.
    std::function<bool()> HasReceivedZendeskMessages;
    std::function<bool()> IsAvatarsEnabled;
    // Leaving the avatars page (its back button or the back key).
    std::function<void()> OnAvatarsBack;
    std::function<bool()> IsStoreReady;
    std::function<void()> OpenHowToPlay;
    std::function<void()> StartMiniGame;
    // As SettingsServices::ShowScreenUnavailable: after a row asked the
    // device for a screen it does not have. May be empty.
    std::function<void()> ShowScreenUnavailable;
    // Opens the awards screen; empty until the awards screen is bound.
    std::function<void()> OpenAwards;
    // The settings and about pages' content settings.
    std::shared_ptr<MePageServices> Pages;
    // The screen analytics' report of a window opened (type name, forced).
    std::function<void(std::string_view, bool)> ReportWindowOpen;
};

// Turns the Me list into the window's element settings, writing the
// entries' conditions and actions into the list's own objects at every
// Create (so the window knows them again).
class MeSettingsFactory {
public:
    // The element whose page a tablet opens at start.
    static constexpr MeSettingsElementType DefaultElement = MeSettingsElementType::Settings;

    MeSettingsFactory(MeSettings settings, MeSettingsServices services);

    // The list in order, with the Settings entry as the default on tablets
    // (none on phones). An entry of an unknown type is logged as an error
    // and left out.
    UiElements::MeWindowElementsSettings Create(UiElements::MeWindowController* controller);
    Base::Event<>& RequestUpdate() { return _requestUpdate; }
    void RequestUpdateInvoke() { _requestUpdate.Invoke(); }

private:
    // False for a type outside the known ones.
    bool FillSettings(MeSettingsElement& element, std::size_t index);
    Engine::TemplateReference ContentTemplate(MeSettingsElementType type) const;

    MeSettings _settings;
    MeSettingsServices _services;
    UiElements::MeWindowController* _controller = nullptr;
    Base::Event<> _requestUpdate;
};

} // namespace Corvane::Tallyrun::ModulesImplementation
