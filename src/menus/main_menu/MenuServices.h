#pragma once

#include "core/di/Bindable.h"
#include "platform/api/NoSupportDesk.h"
#include "session/api/l10n/NoLocalization.h"

#include <functional>
#include <memory>

namespace Corvane::Tallyrun::Avatars {
class IAvatarsController;
}
namespace Corvane::Tallyrun::Coins {
class ICoinsValueProvider;
}
namespace Corvane::Tallyrun::Events {
class IEventsPublicApiUi;
}
namespace Corvane::Tallyrun::Tournaments {
class ITournamentsWrapper;
}
namespace Corvane::Engine {
class RectTransform;
}
namespace Corvane::VaneUI {
class IWindowsManager;
}

namespace Corvane::Tallyrun::Menus {

class IMeWindowWrapper;
class IMenuGame;
class IMenuShell;

// The services of the menus' windows, bound by the menu scene's context;
// the windows find them by type when they are made. Game and Shell are
// required; every other member may be empty, and the windows then act as
// the desktop host answers: no counter, no pending popups, no daily
// challenge, no Me tab and no unread replies.
class MenuServices final : public virtual Core::Bindable {
public:
    // Null game or shell is ArgumentNullException naming it.
    MenuServices(std::shared_ptr<IMenuGame> game, std::shared_ptr<IMenuShell> shell);

    const std::shared_ptr<IMenuGame> Game;
    const std::shared_ptr<IMenuShell> Shell;
    // The menu scene's windows manager; null (or empty) once it is gone.
    std::function<VaneUI::IWindowsManager*()> WindowsManager;
    // The real balance, for the main menu's counter.
    std::shared_ptr<Coins::ICoinsValueProvider> Coins;
    // The events framework's popups, asked first when the main menu shows.
    std::shared_ptr<Events::IEventsPublicApiUi> EventsUi;
    // The avatars module, whose new-avatar reward screen is asked second.
    std::shared_ptr<Avatars::IAvatarsController> Avatars;
    std::shared_ptr<Tournaments::ITournamentsWrapper> Tournaments;
    // The daily challenge's module reports itself initialised; empty: never.
    std::function<bool()> IsDailyChallengeInitialized;
    std::function<void()> OpenDailyChallengeCalendar;
    // The seeded stage restart is offered; empty: never, and restart asks at
    // once.
    std::function<bool()> IsStageRestartEnabled;
    // Opens the continue-or-restart sheet, pointing at `anchor` on tablets;
    // the sheet closes itself before it calls a choice.
    std::function<void(Engine::RectTransform* anchor, std::function<void()> newGame,
                       std::function<void()> restartStage)>
        OpenContinueOrRestart;
    std::shared_ptr<IMeWindowWrapper> MeWindow;
    // The unread support-desk replies of the settings button's badge.
    std::shared_ptr<Platform::IVaneZendesk> SupportDesk = std::make_shared<Platform::NoSupportDesk>();
    // The windows' texts; by default they read as their keys.
    std::shared_ptr<Localization::ILocalizationController> Localization =
        std::make_shared<Localization::NoLocalization>();

    // The bound instance, or null when none is bound.
    static std::shared_ptr<const MenuServices> Find();
};

} // namespace Corvane::Tallyrun::Menus
