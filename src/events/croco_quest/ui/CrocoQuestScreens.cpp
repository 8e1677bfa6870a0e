#include "events/croco_quest/ui/CrocoQuestScreens.h"

#include "events/croco_quest/controller/CrocoQuestController.h"

namespace Corvane::Tallyrun::Events::CrocoQuest {

void CrocoQuestScreens::Bind(CrocoQuestController& controller) {
    _banner.Bind(controller.Processor());
    _ui.Bind(controller);
}

} // namespace Corvane::Tallyrun::Events::CrocoQuest
