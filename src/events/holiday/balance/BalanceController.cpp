/*
 * Puts one event's balance and segment in force and brings the saved progress into line with them.
 * TrySetBalance reads both through BalanceReader, stores the chosen index and levels mode,
 * corrects the progress, lets the event choose its strategies and then raises LevelsValidated;
 * each step builds on what the earlier ones stored. The records stay until ResetState, which
 * UpdateVariantIndex uses to read them again for another variant.
 */
#include "events/holiday/balance/BalanceController.h"

#include "events/holiday/analytics/EventPreparationAnalytics.h"
#include "events/holiday/module/EventDataController.h"
#include "events/holiday/module/HolidayBalance.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Corvane::Tallyrun::Events::Preparation {
namespace {

// The tolerance is a millionth of the larger value. The tiny lower bound lets two zeros compare as
// equal: without it the test would be 0 < 0, which is false.
bool Approximately(float a, float b) {
    const float tolerance =
        std::max(1e-6F * std::max(std::fabs(a), std::fabs(b)), std::numeric_limits<float>::denorm_min() * 8);
    return std::fabs(b - a) < tolerance;
}

bool IsWaitOrActive(PreparationEventState state) {
    return state == PreparationEventState::Wait || state == PreparationEventState::Active;
}

} // namespace

BalanceController::BalanceController(IHolidayEventParts& event, Core::ICommonEventPackages& packages,
                                     CurrentLevels currentLevels)
    : _event(event), _packages(packages), _currentLevels(std::move(currentLevels)) {}

std::optional<BalanceReader::BalanceFull> BalanceController::TryGetBalance(bool needCheckSavedLevelsMode) {
    EventDataController& data = _event.Data();
    return BalanceReader::TryGetBalanceFull(_packages, _event, _currentLevels(), needCheckSavedLevelsMode,
                                            data.ContentSegment(), data.VariantIndex());
}

bool BalanceController::TrySetBalance() {
    EventDataController& data = _event.Data();
    if (!data.IsSegmentSet()) {
        return false;
    }
    // With the records already in force, nothing is saved and LevelsValidated is not raised again.
    if (_balance && _segment && _isLevelsValidated) {
        return true;
    }
    const PreparationEventState state = data.State();
    // Once the event has started, its saved levels mode is binding: the segment is checked against
    // it too, and it is not overwritten below. Before that, the balance's mode is taken anew.
    const bool started = state != PreparationEventState::New && state != PreparationEventState::Wait;
    auto full = TryGetBalance(started);
    if (!full) {
        return false;
    }
    _balance = std::move(full->Balance);
    _segment = std::move(full->Segment);
    data.SetBalanceIndex(full->BalanceIndex);
    if (!started || !data.GetIsLevelsModeSet()) {
        data.SetLevelsMode(_balance->levelsMode);
        data.SetIsLevelsModeSet(true);
    }
    data.Save();
    HolidayBalance::Prepare(*_segment, data.GetLevelsMode());
    const bool isEventCompleted = FixProgress();
    _event.ChooseStrategies(*_balance, *_segment);
    // FixProgress has cut an overrun back to the last stage's end, and this step carries the event
    // past it. With a last EventProgressTo of 9, a saved 12 becomes 9 and one step is added. It
    // must follow ChooseStrategies, because the event hands the step to the strategy chosen there.
    if (isEventCompleted) {
        _event.AddProgress(1);
    }
    // Set before the event is raised, so that a subscriber sees validated records and a nested
    // TrySetBalance returns at once.
    _isLevelsValidated = true;
    _levelsValidated.Invoke();
    // The state is read again, since the added step or a subscriber may have changed it.
    if (IsWaitOrActive(data.State())) {
        EventPreparationAnalytics::EventStateChanged(_event, false);
    }
    return true;
}

// True when the saved progress ran past the last stage.
bool BalanceController::FixProgress() {
    EventDataController& data = _event.Data();
    if (_segment->RewardsInfo.empty()) {
        return false; // a checked segment always has a stage; nothing to clamp against
    }
    const RewardInfo& last = _segment->RewardsInfo.back();
    std::int32_t progress = data.GetEventProgress(_segment.get());
    const bool isEventCompleted = progress > last.EventProgressTo;
    if (isEventCompleted) {
        progress = last.EventProgressTo;
    }
    // -1 is a legacy level id the segment lacks: start the event over.
    const bool unknownLevel = progress < 0;
    progress = std::max(progress, 0);
    std::string levelId;
    float levelProgress = 0.0F;
    if (!_segment->levels.empty() && data.GetLevelsMode() == LevelsMode::Default &&
        static_cast<std::size_t>(progress) < _segment->levels.size() && _segment->levels[progress]) {
        levelId = _segment->levels[progress]->levelId;
        // Level progress is kept only if the saved level is still the one at this position. If the
        // segment now has another level at index 3, progress 3 stays but the level starts from 0.
        if (!unknownLevel && data.CurrentLevelId() == levelId) {
            levelProgress = data.CurrentLevelProgress();
        }
    }
    if (progress != data.GetEventProgress(_segment.get()) || levelId != data.CurrentLevelId() ||
        !Approximately(levelProgress, data.CurrentLevelProgress())) {
        data.SetEventProgress(progress, std::move(levelId), levelProgress);
    }
    if (data.GetLastAwardedEventProgress(_segment.get()) > last.EventProgressTo) {
        data.SetLastAwardedEventProgress(last.EventProgressTo);
    }
    return isEventCompleted;
}

void BalanceController::UpdateVariantIndex() {
    EventDataController& data = _event.Data();
    if (data.IsWin()) {
        return;
    }
    const std::uint32_t active = _event.ActiveVariant();
    if (active == data.VariantIndex()) {
        return;
    }
    data.SetVariantIndex(active);
    // Before the first validation there is nothing to reread; the stored index is used by the next
    // TrySetBalance.
    if (_isLevelsValidated) {
        ResetState();
        TrySetBalance();
    }
    data.Save();
}

void BalanceController::ResetState() {
    _balance.reset();
    _segment.reset();
    _isLevelsValidated = false;
}

} // namespace Corvane::Tallyrun::Events::Preparation
