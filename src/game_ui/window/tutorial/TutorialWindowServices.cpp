#include "game_ui/window/tutorial/TutorialWindowServices.h"

#include "core/di/ProjectContext.h"

namespace Corvane::Tallyrun::GameUi {

std::shared_ptr<const TutorialWindowServices> TutorialWindowServices::Find() {
    if (Core::DI::ProjectContext::IsProjectContext()) {
        if (auto bound = Core::DI::ProjectContext::TryGetInstance<TutorialWindowServices>()) {
            return bound;
        }
    }
    static const auto none = std::make_shared<const TutorialWindowServices>();
    return none;
}

} // namespace Corvane::Tallyrun::GameUi
