/*
 * Binds the shared event state machine to water sort: the constructor hands it the collaborators,
 * the clock and the analytics reports, while the two free functions work from the event record and
 * their arguments. What has to happen to the event itself goes out through the host.
 */
#include "events/water_sort/event/WaterSortEventStateController.h"

#include "events/water_sort/analytics/WaterSortAnalytics.h"

namespace Corvane::Tallyrun::Events::WaterSort {

namespace Analytics = WaterSortAnalytics;

std::uint32_t WaterSortFinishDate(const WaterSortEventMetaDataModel& meta) {
    return Core::EventKitStateFinishDate(meta.StartDate, meta.Duration);
}

std::optional<std::string_view> WaterSortScreenRefusal(const WaterSortEventMetaDataModel& meta,
                                                       bool isTerminated, bool isCanShowFullUi) {
    // Tested first, so a terminated event gives this reason whatever state its record still holds.
    if (isTerminated) {
        return "After event was terminated";
    }
    if (meta.GeneralStateEnum() != WaterSortGeneralState::Active) {
        return "Event State is not active";
    }
    if (!isCanShowFullUi) {
        return "IsCanShowFullUi false";
    }
    return Core::EventKitStateScreenRefusal<WaterSortEventFlags>(meta);
}

WaterSortEventStateController::WaterSortEventStateController(Deps deps)
    : WaterSortEventStateMachine({deps.Host, deps.StartConditions, deps.Terminator, deps.FinishConditions,
                                  &Core::EventKitStateNowUnix},
                                 {&Analytics::StateWait, &Analytics::StateActive, &Analytics::StateCompleted,
                                  &Analytics::StateTimeout, &Analytics::StateTerminated,
                                  &Analytics::EventStart, &Analytics::EventFinish}),
      _host(deps.Host) {}

void WaterSortEventStateController::ShowLaunched() {
    _host.Launch();
    // Checked after the launch, so an event that is still active then asks for no popup here.
    if (CurrentState() == WaterSortGeneralState::Finished) {
        _host.RequestShowPopup();
    }
}

} // namespace Corvane::Tallyrun::Events::WaterSort
