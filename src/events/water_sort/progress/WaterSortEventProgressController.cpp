/*
 * Keeps an event's move balance and its position in the level sequence, both stored in the data
 * record behind _deps.Data. ApplyBalances supplies the sequence that the win handling and level
 * lookups depend on. Moves come in through AddCurrency and leave one at a time through
 * DecreaseCurrency, while OnLevelCompleted advances the position, tells the listeners and saves.
 * Completion flags and the last income live in memory only.
 */
#include "events/water_sort/progress/WaterSortEventProgressController.h"

#include "events/water_sort/analytics/WaterSortAnalytics.h"
#include "events/water_sort/game/WaterSortPourRules.h"
#include "events/water_sort/progress/WaterSortMoves.h"

#include <algorithm>
#include <limits>
#include <string>

namespace Corvane::Tallyrun::Events::WaterSort {

namespace {

// The counts stop at their largest value instead of wrapping to nothing.
std::uint32_t SaturatingAdd(std::uint32_t count, std::uint32_t value) {
    // Compares against the room left, because count + value could already have wrapped. With count
    // 4294967290 the room is 5, so adding 10 gives 4294967295.
    return value > std::numeric_limits<std::uint32_t>::max() - count
               ? std::numeric_limits<std::uint32_t>::max()
               : count + value;
}

} // namespace

WaterSortEventProgressController::WaterSortEventProgressController(Deps deps) : _deps(std::move(deps)) {}

void WaterSortEventProgressController::ApplyBalances(const WaterSortSequenceDataModel& sequence) {
    _sequence = sequence;
    if (!_deps.Meta.HasFlag(WaterSortEventFlags::BalanceApplied)) {
        // The flag lives in the common data, the moves in the event's own
        // file, written one after the other: a progress that ever earned or
        // spent a move was paid its first moves, even when a kill, a damaged
        // common data or an older copy of it lost the flag.
        const bool paid = Data().CurrencyEarnedTotal > 0 || Data().CurrencySpentTotal > 0;
        // The moves are saved before the flag is set. A stop between the two writes leaves
        // non-zero totals, which the check above takes as paid on the next run.
        if (!paid) {
            AddCurrency(sequence.InitialMoves, "", std::nullopt, false);
            _deps.Data.Save();
        }
        _deps.Meta.SetFlag(WaterSortEventFlags::BalanceApplied);
        if (_deps.SaveCommonData) {
            _deps.SaveCommonData();
        }
    }
    // Rebuilt from scratch, as this runs on every registration. Levels with stages 1, 1, 2, 2, 2,
    // 3 give 2, 5, 6: an entry at each change of stage, then the length. Counting starts at stage
    // 1, so a first level of another stage would add a leading 0.
    _stagesByLevels.clear();
    std::uint32_t stage = 1;
    for (std::size_t i = 0; i < sequence.Sequence.size(); ++i) {
        if (sequence.Sequence[i].Stage != stage) {
            _stagesByLevels.push_back(static_cast<std::uint32_t>(i));
            stage = sequence.Sequence[i].Stage;
        }
        if (i + 1 == sequence.Sequence.size()) {
            _stagesByLevels.push_back(static_cast<std::uint32_t>(sequence.Sequence.size()));
        }
    }
}

void WaterSortEventProgressController::AddCurrency(std::uint32_t value, std::string_view source,
                                                   std::optional<std::string_view> boosters,
                                                   bool needToSave) {
    Data().Currency = SaturatingAdd(Data().Currency, value);
    Data().CurrencyEarnedTotal = SaturatingAdd(Data().CurrencyEarnedTotal, value);
    WaterSortAnalytics::CurrencyGot(_deps.Analytics, value, source, boosters);
    if (needToSave) {
        _deps.Data.Save();
    }
    _currencyValueChanged.Invoke();
}

bool WaterSortEventProgressController::DecreaseCurrency(bool needToSave) {
    WaterSortEventDataModel& data = Data();
    // Also keeps the unsigned balance from wrapping below zero.
    if (data.Currency == 0) {
        return false;
    }
    --data.Currency;
    // This count restarts with each completed level, while the total below keeps growing for the
    // whole event.
    data.CurrencySpent = SaturatingAdd(data.CurrencySpent, 1);
    data.CurrencySpentTotal = SaturatingAdd(data.CurrencySpentTotal, 1);
    // The pour that solves the board is saved with the level's win, which
    // the game raises next (OnLevelCompleted): written apart, a kill between
    // the two kept the move spent and lost the win.
    if (needToSave) {
        _deps.Data.SaveUnlessAWinIsDue();
    }
    _currencyValueChanged.Invoke();
    return true;
}

void WaterSortEventProgressController::SetCurrency(std::uint32_t value, bool needToSave) {
    // Overwrites the balance alone: the earned and spent totals stay as they were and no report is
    // sent.
    Data().Currency = value;
    if (needToSave) {
        _deps.Data.Save();
    }
    _currencyValueChanged.Invoke();
}

void WaterSortEventProgressController::FinishLevel(std::int32_t mode, const std::any& additionalData,
                                                   bool shouldSave) {
    if (!_sequence) {
        return;
    }
    // The pointer form of any_cast yields null for an empty or differently typed value, where the
    // reference form would throw.
    const auto* game = std::any_cast<Binding::WaterSortEventLevelData>(&additionalData);
    if (!game) {
        _lastAnyLevelIncome = 0;
        return;
    }
    const std::int32_t moves = WaterSortMoves::ForWin(_sequence->MovesPerFinish, *game);
    // A plain cast would turn -3 into 4294967293 moves.
    const std::uint32_t credited = moves < 0 ? 0 : static_cast<std::uint32_t>(moves);
    AddCurrency(credited, std::to_string(mode), std::nullopt, false);
    _lastAnyLevelIncome = credited;
    if (shouldSave) {
        _deps.Data.Save();
    }
}

void WaterSortEventProgressController::OnLevelCompleted() {
    WaterSortEventDataModel& data = Data();
    WaterSortAnalytics::WaterSortLevelFinished(_deps.Analytics);
    // Without a sequence the length is 0, so any win is handled as a replay. With 5 levels, the
    // win at index 4 raises the index to 5 and completes the event; the next win finds 5 >= 5 and
    // is a replay. The test must therefore come before the increment.
    const std::size_t length = _sequence ? _sequence->Sequence.size() : 0;
    // Past the sequence's end the level was an earlier one offered again.
    const bool isReplay = data.CurrentSequenceIndex >= length;
    if (data.Progress) {
        data.Progress->IsLevelCompleted = true;
    }
    if (!isReplay) {
        ++data.CurrentSequenceIndex;
    }
    data.RandomSequenceIndex = -1;
    data.CurrencySpent = 0;
    data.Time1S = 0;
    data.Shuffles = 0;
    if (isReplay) {
        _isStageComplete = false;
        _levelComplete.Invoke(false, false);
    } else if (data.CurrentSequenceIndex < length) {
        // The index already points at the next level, so a stage ends when that level's stage
        // differs from the stored one. The report needs the old number and goes out before
        // CurrentStage is replaced.
        const std::uint32_t stage = _sequence->Sequence[data.CurrentSequenceIndex].Stage;
        _isStageComplete = stage != data.CurrentStage;
        if (_isStageComplete) {
            WaterSortAnalytics::WaterSortStageFinished(_deps.Analytics, data.CurrentStage);
            data.CurrentStage = stage;
        }
        _levelComplete.Invoke(_isStageComplete, false);
    } else {
        CompleteSequence();
    }
    // One write covers the win, the reset counters and a solving pour that DecreaseCurrency left
    // unsaved. Listeners have run by now, so their changes to the record are included.
    _deps.Data.Save();
}

void WaterSortEventProgressController::CompleteSequence() {
    _deps.Awards.TryClaimAward();
    WaterSortAnalytics::WaterSortStageFinished(_deps.Analytics, Data().CurrentStage);
    WaterSortAnalytics::RewardsClaim(_deps.Analytics, _deps.Awards.GetAwardId());
    // Both flags are set before the events fire, so listeners that query the controller already
    // see the event as complete.
    _isComplete = true;
    _isStageComplete = true;
    _levelComplete.Invoke(true, true);
    _complete.Invoke();
}

const WaterSortSequenceLevelDataModel* WaterSortEventProgressController::GetActualLevelDataModel() const {
    // The cap keeps a very large index from turning negative in the cast.
    return GetLevelDataModelById(static_cast<std::int32_t>(std::min<std::uint32_t>(
        _deps.Data.Data.CurrentSequenceIndex, std::numeric_limits<std::int32_t>::max())));
}

const WaterSortSequenceLevelDataModel*
WaterSortEventProgressController::GetLevelDataModelById(std::int32_t id) const {
    if (!_sequence || id < 0 || static_cast<std::size_t>(id) >= _sequence->Sequence.size()) {
        return nullptr;
    }
    // Points into _sequence, so the pointer must not be kept across another ApplyBalances.
    return &_sequence->Sequence[static_cast<std::size_t>(id)];
}

} // namespace Corvane::Tallyrun::Events::WaterSort
