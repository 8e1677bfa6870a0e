/*
 * Keeps four dated best scores in memory and hands the whole set to the data provider after each
 * pass over them. A score pass raises the bests that are below the player's current score; a date
 * pass zeroes those whose day, week or month no longer matches the clock. The score pass also
 * stores the gains it found, which stay available until the next one replaces them.
 */
#include "records/scores/HighScoresRepository.h"

#include "base/Exceptions.h"
#include "core/runtime/CTime.h"
#include "records/api/IGameModelManager.h"
#include "records/api/IGameProfileManager.h"
#include "records/save/RecordValues.h"
#include "records/scores/WeekOfYear.h"

namespace Corvane::Tallyrun::Data {

namespace {

using HighScores::HighScoresRecord;

std::shared_ptr<HighScoresRecord> RecordNow(std::int32_t value) {
    return std::make_shared<HighScoresRecord>(HighScoresRecord{Core::CTime::Now().ToBinary(), value});
}

void Reset(HighScoresRecord& record) {
    record.DateTimeBinary = Core::CTime::Now().ToBinary();
    record.Value = 0;
}

bool Complete(const HighScores::HighScoresData& data) {
    return data.DailyHighScore && data.WeeklyHighScore && data.MonthlyHighScore && data.AllTimeHighScore;
}

} // namespace

HighScoresRepository::HighScoresRepository(std::shared_ptr<const IGameProfileManager> gameProfileManager,
                                           std::shared_ptr<DataManagement::IDataProvider> dataProvider,
                                           std::shared_ptr<const IGameModelManager> gameModelManager,
                                           AllTimeUpdated onAllTimeUpdated)
    : _gameProfileManager(std::move(gameProfileManager)), _dataProvider(std::move(dataProvider)),
      _gameModelManager(std::move(gameModelManager)), _onAllTimeUpdated(std::move(onAllTimeUpdated)) {
    if (!_gameProfileManager) {
        throw Base::ArgumentNullException("gameProfileManager");
    }
    if (!_dataProvider) {
        throw Base::ArgumentNullException("dataProvider");
    }
    if (!_gameModelManager) {
        throw Base::ArgumentNullException("gameModelManager");
    }
    DataManagement::TypedDataSlot<HighScores::HighScoresData> slot;
    if (_dataProvider->ReadEntry(DataSaveKey, slot) && slot.HasValue()) {
        _highScoresData = slot.Take();
    }
    // The getters dereference all four records without a check, so a set with even one missing is
    // replaced whole.
    if (!Complete(_highScoresData)) {
        _highScoresData = {RecordNow(0), RecordNow(0), RecordNow(0), RecordNow(0)};
    }
    UpdateScoreFromDate();
    _initialized = true;
}

std::int32_t HighScoresRepository::GetCurrent() const {
    return _gameProfileManager->Data().UserScore;
}

bool HighScoresRepository::HasNonZeroHighScore() const {
    return GetDaily() > 0 || GetWeekly() > 0 || GetMonthly() > 0 || GetAllTime() > 0;
}

HighScores::HighScoresValuesData HighScoresRepository::CalculateDeltas() const {
    const std::int32_t current = GetCurrent();
    // Negative while the best is ahead: a score of 900 against 1000 for all time and 400 for today
    // gives -100 and 500.
    return {current - GetAllTime(), current - GetMonthly(), current - GetWeekly(), current - GetDaily()};
}

void HighScoresRepository::UpdateScoreFromValue() {
    if (_gameModelManager->GameType() != Gameplay::GameType::Default) {
        return;
    }
    // Has to come before the loop: afterwards a best raised from 700 to 900 would give 0 instead
    // of 200.
    _highScoresLastDeltas = CalculateDeltas();
    const std::int32_t score = GetCurrent();
    const std::int32_t old = GetAllTime();
    // The list copies the pointers, not the records, so the changes reach `_highScoresData`.
    for (const auto& record : {_highScoresData.AllTimeHighScore, _highScoresData.MonthlyHighScore,
                               _highScoresData.WeeklyHighScore, _highScoresData.DailyHighScore}) {
        // A tie leaves the record and its date as they are.
        if (record->Value < score) {
            record->DateTimeBinary = Core::CTime::Now().ToBinary();
            record->Value = score;
        }
    }
    Save();
    // Listeners are told last, when the getters already return the raised bests.
    if (old < score && _onAllTimeUpdated) {
        _onAllTimeUpdated(old, score);
    }
}

void HighScoresRepository::UpdateScoreFromDate() {
    // One reading of the clock serves all three checks. A record carries the time it was last
    // raised or reset, so a best set on Tuesday is zeroed for the day on Wednesday but stays for
    // the week.
    const Core::DateTime now = Core::CTime::Now();
    auto dateOf = [](const HighScoresRecord& record) {
        // A damaged date is no day of this week: the record starts again.
        return Core::DateTime::TryFromBinary(record.DateTimeBinary).value_or(Core::DateTime());
    };
    if (now.Date() != dateOf(*_highScoresData.DailyHighScore).Date()) {
        Reset(*_highScoresData.DailyHighScore);
    }
    if (GetWeekNumber(now) != GetWeekNumber(dateOf(*_highScoresData.WeeklyHighScore))) {
        Reset(*_highScoresData.WeeklyHighScore);
    }
    if (now.Month() != dateOf(*_highScoresData.MonthlyHighScore).Month()) {
        Reset(*_highScoresData.MonthlyHighScore);
    }
    // Runs even when nothing was reset, so the zeros made by the constructor are written too.
    Save();
}

void HighScoresRepository::OnActiveSceneChanged() {
    if (_initialized) {
        UpdateScoreFromDate();
    }
}

HighScores::HighScoresValuesData HighScoresRepository::GetLastDeltas() {
    // Outside the default game the update returns without storing gains, and the caller then gets
    // zeros.
    if (!_highScoresLastDeltas) {
        UpdateScoreFromValue();
    }
    return _highScoresLastDeltas.value_or(HighScores::HighScoresValuesData{});
}

void HighScoresRepository::Save() {
    _dataProvider->SetValue(DataSaveKey, _highScoresData);
}

} // namespace Corvane::Tallyrun::Data
