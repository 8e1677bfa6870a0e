/*
 * Builds the menus' service bundle, refusing one without its two required members, and finds the
 * bound instance through the project context.
 */
#include "menus/main_menu/MenuServices.h"

#include "base/Exceptions.h"
#include "core/di/ProjectContext.h"

namespace Corvane::Tallyrun::Menus {

MenuServices::MenuServices(std::shared_ptr<IMenuGame> game, std::shared_ptr<IMenuShell> shell)
    : Game(std::move(game)), Shell(std::move(shell)) {
    // Tests the member, since the parameter was emptied by the move above.
    if (!Game) {
        throw Base::ArgumentNullException("game");
    }
    if (!Shell) {
        throw Base::ArgumentNullException("shell");
    }
}

std::shared_ptr<const MenuServices> MenuServices::Find() {
    if (!Core::DI::ProjectContext::IsProjectContext()) {
        return nullptr;
    }
    return Core::DI::ProjectContext::TryGetInstance<MenuServices>();
}

} // namespace Corvane::Tallyrun::Menus
