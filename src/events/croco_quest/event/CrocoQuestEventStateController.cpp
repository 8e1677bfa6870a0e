/*
 * Adapts the shared event state machine to this quest: the constructor wires in the clock,
 * conditions and analytics, and the overrides turn a launch and an end into host calls. The pause
 * popup's open flag is kept here, the other open states in the base class.
 */
#include "events/croco_quest/event/CrocoQuestEventStateController.h"

#include "events/croco_quest/analytics/CrocoQuestAnalytics.h"

namespace Corvane::Tallyrun::Events::CrocoQuest {

namespace Analytics = CrocoQuestAnalytics;

std::uint32_t CrocoQuestFinishDate(const CrocoQuestEventMetaData& meta) {
    return Core::EventKitStateFinishDate(meta.StartDate, meta.Duration);
}

std::optional<std::string_view> CrocoQuestScreenRefusal(const CrocoQuestEventMetaData& meta,
                                                        bool isTerminated) {
    // Termination is passed in by the caller and tested first, ahead of the tests on the record.
    if (isTerminated) {
        return "After event was terminated";
    }
    return Core::EventKitStateScreenRefusal<CrocoQuestEventFlags>(meta);
}

CrocoQuestEventStateController::CrocoQuestEventStateController(Deps deps)
    : CrocoQuestEventStateMachine({deps.Host, deps.StartConditions, deps.Terminator, deps.FinishConditions,
                                   &Core::EventKitStateNowUnix},
                                  {&Analytics::StateWait, &Analytics::StateActive, &Analytics::StateCompleted,
                                   &Analytics::StateTimeout, &Analytics::StateTerminated,
                                   &Analytics::EventStart, &Analytics::EventFinish}),
      _host(deps.Host) {}

void CrocoQuestEventStateController::ShowLaunched() {
    _host.Launch();
    _host.RequestShowPopup();
}

void CrocoQuestEventStateController::EndEvent() {
    _host.HideBanner();
    _host.Terminate();
    // Read before SetOpenState clears it, or the event screen would never be closed. The popup
    // flags likewise stay set until CloseWindows has received them.
    const bool screenWasOpen = IsOpen();
    SetOpenState(false);
    _host.CloseWindows(IsOpenFinishPopup(), _isOpenPausePopup, screenWasOpen);
    SetOpenFinishPopup(false);
    _isOpenPausePopup = false;
}

} // namespace Corvane::Tallyrun::Events::CrocoQuest
