#pragma once

#include "core/di/Bindable.h"
#include "game_ui/window/win/IWinScreenAvatars.h"
#include "game_ui/window/win/IWinScreenEvents.h"
#include "game_ui/window/win/IWinScreenGame.h"
#include "game_ui/window/win/IWinScreenShell.h"
#include "session/api/l10n/NoLocalization.h"

#include <functional>
#include <memory>

namespace Corvane::Platform {
class IVaneCrashlytics;
}

namespace Corvane::Tallyrun::GameUi {

// The services of the result window, bound in the project context by the
// shell at start-up; the window's controller takes them when it is made.
class WinScreenServices final : public virtual Core::Bindable {
public:
    // Null game or shell is ArgumentNullException naming it; no events
    // means the events framework is not running.
    WinScreenServices(std::shared_ptr<IWinScreenGame> game, std::shared_ptr<IWinScreenShell> shell,
                      std::shared_ptr<IWinScreenEvents> events = nullptr);

    const std::shared_ptr<IWinScreenGame> Game;
    const std::shared_ptr<IWinScreenShell> Shell;
    const std::shared_ptr<IWinScreenEvents> Events;
    // The avatars card's reward screens; never null.
    std::shared_ptr<IWinScreenAvatars> Avatars = std::make_shared<NoWinScreenAvatars>();
    // The tournaments module's side of the cards' analytics numbering; both
    // empty until that module is in: no card is its card, no tournament runs.
    std::function<bool(const IAbstractWidgetController&)> IsTournamentsWidget;
    std::function<bool()> HasActiveAndVisibleTournament;
    // Where the cards' failed tasks are logged; null: nowhere.
    std::shared_ptr<Platform::IVaneCrashlytics> Crashlytics;
    // The best-score title's text; by default it reads as its key.
    std::shared_ptr<const Localization::ILocalizationController> Localization =
        std::make_shared<Localization::NoLocalization>();
};

} // namespace Corvane::Tallyrun::GameUi
