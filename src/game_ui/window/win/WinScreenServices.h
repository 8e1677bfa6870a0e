#pragma once

#include "core/di/Bindable.h"
#include "game_ui/window/win/IWinScreenEvents.h"
#include "game_ui/window/win/IWinScreenGame.h"
#include "game_ui/window/win/IWinScreenShell.h"

#include <memory>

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
};

} // namespace Corvane::Tallyrun::GameUi
