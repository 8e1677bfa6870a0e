/*
 * Adds this race's own steps to the shared state machine: entering a restarted run, asking for the
 * finish popup after a launch, and saving that the widget or restart popup was seen. The marks
 * live in the record and are saved only when first set.
 */
#include "events/snakes_and_ladders/event/SnakesAndLaddersEventStateController.h"

#include "events/snakes_and_ladders/analytics/SnakesAndLaddersAnalytics.h"
#include "events/snakes_and_ladders/module/SnakesAndLaddersEventMetaDataExt.h"

namespace Corvane::Tallyrun::Events::SnakesAndLadders {

namespace Analytics = SnakesAndLaddersAnalytics;
using StateFlag = SnakesAndLaddersEventFlags;
using State = SnakesAndLaddersGeneralState;

SnakesAndLaddersEventStateController::SnakesAndLaddersEventStateController(Deps deps)
    : SnakesAndLaddersEventStateMachine(
          {deps.Host, deps.StartConditions, deps.Terminator, deps.FinishConditions, std::move(deps.Now)},
          {&Analytics::StateWait, &Analytics::StateActive, &Analytics::StateCompleted,
           &Analytics::StateTimeout, &Analytics::StateTerminated, &Analytics::EventStart,
           &Analytics::EventFinish}),
      _host(deps.Host) {}

bool SnakesAndLaddersEventStateController::InitializeOwnState(State state) {
    if (state != State::IdleRestarted) {
        return false;
    }
    // The rewritten record is saved before the next step, which can lead on to a launch. A
    // restarted run skips the wait for start conditions.
    SnakesAndLaddersEventMetaDataExt::ApplyRestart(Meta(), Now());
    _host.SaveCommonData();
    AfterConditionsReached(true);
    return true;
}

void SnakesAndLaddersEventStateController::ShowLaunched() {
    if (IsTerminated()) {
        return; // completed at once, before it could be seen
    }
    _host.Launch();
    // Checked after Launch, so a race already finished by then still gets its popup.
    if (CurrentState() == State::Finished) {
        _host.RequestShowPopup();
    }
}

void SnakesAndLaddersEventStateController::OnWidgetShown() {
    if (!Has(StateFlag::WidgetShown)) {
        Set(StateFlag::WidgetShown);
        _host.SaveCommonData();
    }
}

void SnakesAndLaddersEventStateController::OnRestartPopupOpen() {
    // The open mark is set at every opening and kept in memory; only the flag below is saved.
    _isOpenRestartPopup = true;
    if (!Has(StateFlag::RestartPopupShown)) {
        Set(StateFlag::RestartPopupShown);
        _host.SaveCommonData();
    }
}

} // namespace Corvane::Tallyrun::Events::SnakesAndLadders
