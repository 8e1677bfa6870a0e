/*
 * Forwards the pour game's requests to the running event's record, progress, onboarding and
 * analytics. Each event method fetches the event through _event and checks it and the part it
 * needs for null, so a call after the event has ended becomes a no-op or an empty answer. _event
 * itself must hold a callable, as invoking an empty std::function throws.
 */
#include "events/water_sort/ui/screen/WaterSortScreenLevelHost.h"

#include "events/water_sort/analytics/WaterSortAnalytics.h"
#include "events/water_sort/module/IWaterSortEvent.h"
#include "events/water_sort/onboarding/WaterSortEventOnboardingController.h"
#include "events/water_sort/progress/WaterSortEventProgressController.h"

namespace Corvane::Tallyrun::Events::WaterSort {

WaterSortEventDataModel* WaterSortScreenLevelHost::EventData() {
    IWaterSortEvent* ev = _event();
    return ev ? ev->EventRecord() : nullptr;
}

std::uint32_t WaterSortScreenLevelHost::Currency() const {
    IWaterSortEvent* ev = _event();
    WaterSortEventProgressController* progress = ev ? ev->Progress() : nullptr;
    return progress ? progress->Currency() : 0;
}

// Returns false both when the progress refuses and when there is no event or progress, so the
// caller must not treat a move as paid for unless this is true.
bool WaterSortScreenLevelHost::DecreaseCurrency() {
    IWaterSortEvent* ev = _event();
    WaterSortEventProgressController* progress = ev ? ev->Progress() : nullptr;
    return progress && progress->DecreaseCurrency(true);
}

void WaterSortScreenLevelHost::SendLevelEvent(std::string_view name) {
    IWaterSortEvent* ev = _event();
    const WaterSortAnalyticsSource* reports = ev ? ev->Reports() : nullptr;
    // Only this one name is reported; any other name is dropped silently.
    if (reports && name == "lo_level_start") {
        WaterSortAnalytics::WaterSortLevelStarted(*reports);
    }
}

void WaterSortScreenLevelHost::Save() {
    if (IWaterSortEvent* ev = _event()) {
        ev->SaveEventRecord();
    }
}

// Goes to the onboarding, while OnLevelCompleted goes to the progress; neither calls the other.
void WaterSortScreenLevelHost::CompleteLevel() {
    IWaterSortEvent* ev = _event();
    if (WaterSortEventOnboardingController* onboarding = ev ? ev->Onboarding() : nullptr) {
        onboarding->CompleteLevel();
    }
}

void WaterSortScreenLevelHost::OnLevelCompleted() {
    IWaterSortEvent* ev = _event();
    if (WaterSortEventProgressController* progress = ev ? ev->Progress() : nullptr) {
        progress->OnLevelCompleted();
    }
}

void WaterSortScreenLevelHost::OpenMoreMoves() {
    // The callback is optional: an empty one makes the request do nothing.
    if (_openMoreMoves) {
        _openMoreMoves();
    }
}

} // namespace Corvane::Tallyrun::Events::WaterSort
