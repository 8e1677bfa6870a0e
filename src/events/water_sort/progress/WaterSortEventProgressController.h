#pragma once

#include "base/Event.h"
#include "events/water_sort/analytics/WaterSortAnalyticsSource.h"
#include "events/water_sort/module/WaterSortEventDataProvider.h"
#include "events/water_sort/progress/WaterSortAwardsController.h"
#include "events/water_sort/records/WaterSortEventMetaDataModel.h"
#include "events/water_sort/records/WaterSortSequenceDataModel.h"

#include <any>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace Corvane::Tallyrun::Events::WaterSort {

// One event's moves and its way through the level sequence: the initial
// moves once per event, moves per counted won game and per pour, stages, and
// the award at the last level. Everything it is handed belongs to the event
// and must outlive it. Main thread.
class WaterSortEventProgressController {
public:
    struct Deps {
        WaterSortEventDataProvider& Data;
        WaterSortEventMetaDataModel& Meta;
        // The event, as its reports read it.
        const WaterSortAnalyticsSource& Analytics;
        WaterSortAwardsController& Awards;
        // Saves the module's common data, which holds the meta record.
        std::function<void()> SaveCommonData;
    };

    explicit WaterSortEventProgressController(Deps deps);

    // Each time the levels package registers; the initial moves are granted
    // only the first time for the event, never to a progress that already
    // earned or spent moves.
    void ApplyBalances(const WaterSortSequenceDataModel& sequence);
    // The counts stop at their largest value.
    void AddCurrency(std::uint32_t value, std::string_view source, std::optional<std::string_view> boosters,
                     bool needToSave);
    // One move for a pour; false, and nothing changes, without moves. A pour
    // that solves the level in play is not saved here: OnLevelCompleted,
    // which must follow, saves it with the win.
    bool DecreaseCurrency(bool needToSave);
    void SetCurrency(std::uint32_t value, bool needToSave);
    // A counted won game of game type `mode`; `additionalData` holds the
    // game's Binding::WaterSortEventLevelData, else nothing is credited.
    // Before a sequence is applied nothing happens. A negative result
    // credits 0 (reported with 0): the counts are unsigned.
    void FinishLevel(std::int32_t mode, const std::any& additionalData, bool shouldSave);
    // The level in play was won. After the sequence's last level the event
    // is complete; an earlier level replayed after that only counts as won:
    // the award and its reports come once per event.
    void OnLevelCompleted();

    // The sequence entry to play; null without a sequence or past its end.
    const WaterSortSequenceLevelDataModel* GetActualLevelDataModel() const;
    // Null without a sequence or outside it.
    const WaterSortSequenceLevelDataModel* GetLevelDataModelById(std::int32_t id) const;

    const std::optional<WaterSortSequenceDataModel>& Sequence() const { return _sequence; }
    // For each stage the index where the next begins; the last is the
    // sequence's length.
    const std::vector<std::uint32_t>& StagesByLevels() const { return _stagesByLevels; }
    // Moves available, and moves ever spent.
    std::uint32_t Currency() const { return _deps.Data.Data.Currency; }
    // Counted from 1.
    std::uint32_t CurrentStage() const { return _deps.Data.Data.CurrentStage; }
    std::uint32_t CurrencySpentTotal() const { return _deps.Data.Data.CurrencySpentTotal; }
    // Moves of the last credited won game; the win screen's wallet resets it.
    std::uint32_t LastAnyLevelIncome() const { return _lastAnyLevelIncome; }
    void ResetLastAnyLevelIncome() { _lastAnyLevelIncome = 0; }
    // Not stored: this run won the last level.
    bool IsComplete() const { return _isComplete; }
    bool IsStageComplete() const { return _isStageComplete; }

    Base::Event<>& Complete() { return _complete; }
    // (stageCompleted, eventCompleted), after each won level.
    Base::Event<bool, bool>& LevelComplete() { return _levelComplete; }
    Base::Event<>& CurrencyValueChanged() { return _currencyValueChanged; }

private:
    WaterSortEventDataModel& Data() { return _deps.Data.Data; }
    void CompleteSequence();

    Deps _deps;
    std::optional<WaterSortSequenceDataModel> _sequence;
    std::vector<std::uint32_t> _stagesByLevels;
    std::uint32_t _lastAnyLevelIncome = 0;
    bool _isComplete = false;
    bool _isStageComplete = false;
    Base::Event<> _complete;
    Base::Event<bool, bool> _levelComplete;
    Base::Event<> _currencyValueChanged;
};

} // namespace Corvane::Tallyrun::Events::WaterSort
