/*
 * Walks a snapshot of the events and hands the caller's callback to the UI with the first one
 * whose unseen result can be shown. The method does not run the callback itself, so on false the
 * caller has to carry on alone.
 */
#include "events/croco_quest/ui/CrocoQuestFeaturePreWinScreenAnimation.h"

#include "events/croco_quest/event/CrocoQuestEvent.h"
#include "events/croco_quest/module/CrocoQuestController.h"
#include "events/croco_quest/records/CrocoQuestEventData.h"
#include "events/croco_quest/ui/SubControllerUi.h"

namespace Corvane::Tallyrun::Events::CrocoQuest {

bool CrocoQuestFeaturePreWinScreenAnimation::TryShowPreWinScreenAnimation(std::function<void()> onDone) {
    CrocoQuestController* controller = _ui->Controller();
    if (!controller) {
        return false;
    }
    // A copy: opening a screen may change the processor's list.
    const auto events = controller->Processor().Events();
    for (const auto& ev : events) {
        if (!ev || ev->IsTerminated() || ev->UsesSequence()) {
            continue;
        }
        const CrocoQuestGeneralState state = ev->GeneralState();
        if (state != CrocoQuestGeneralState::Active && state != CrocoQuestGeneralState::Finished) {
            continue;
        }
        const auto& diff = ev->Progress().Record().ProgressDiff;
        // The callback is passed on without being moved: a refused open must leave it intact for
        // the next event in the loop.
        if (diff && diff->HasProgressToShowOnScreen && _ui->TryOpenEventScreenFromPreWin(*ev, onDone)) {
            return true;
        }
    }
    return false;
}

} // namespace Corvane::Tallyrun::Events::CrocoQuest
