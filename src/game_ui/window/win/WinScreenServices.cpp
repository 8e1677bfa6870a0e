/*
 * Checks and stores the result window's services when they are built, so that users of Game, Shell
 * and Events need no null checks.
 */
#include "game_ui/window/win/WinScreenServices.h"

#include "base/Exceptions.h"

namespace Corvane::Tallyrun::GameUi {

namespace {
// Hands the service back so it can run in the initializer list, before the const members are set.
template <typename T> std::shared_ptr<T> Required(std::shared_ptr<T> service, const char* name) {
    if (!service)
        throw Base::ArgumentNullException(name);
    return service;
}
} // namespace

WinScreenServices::WinScreenServices(std::shared_ptr<IWinScreenGame> game,
                                     std::shared_ptr<IWinScreenShell> shell,
                                     std::shared_ptr<IWinScreenEvents> events)
    : Game(Required(std::move(game), "game")), Shell(Required(std::move(shell), "shell")),
      Events(events ? std::move(events) : std::make_shared<NoWinScreenEvents>()) {}

} // namespace Corvane::Tallyrun::GameUi
