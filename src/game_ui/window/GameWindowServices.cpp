#include "game_ui/window/GameWindowServices.h"

#include "core/di/ProjectContext.h"

namespace Corvane::Tallyrun::GameUi {

std::shared_ptr<const GameWindowServices> GameWindowServices::Find() {
    if (Core::DI::ProjectContext::IsProjectContext()) {
        if (auto bound = Core::DI::ProjectContext::TryGetInstance<GameWindowServices>()) {
            return bound;
        }
    }
    static const auto none = std::make_shared<const GameWindowServices>();
    return none;
}

} // namespace Corvane::Tallyrun::GameUi
