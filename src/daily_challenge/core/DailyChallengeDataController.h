#pragma once

#include "base/Event.h"
#include "core/runtime/DateTime.h"
#include "daily_challenge/core/DailyChallengeDataProvider.h"
#include "daily_challenge/core/DailyChallengeSettings.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace Corvane::Tallyrun::DailyChallenge {

// The player's daily challenge progress: one value from 0 to 1 per day of
// every month, which months are complete and which cups were received, the
// first playable month; and the stored catalogue and pack cache record that
// the content manager keeps. Every change is saved at once through the
// provider. Dates are local dates ("today" is the device clock's).
//
// A day within Constants::Epsilon of 1 is complete and final; such a value
// is stored as exactly 1, so the month that it completes completes too.
// Month records handed out stay valid until the next month record is added.
// Main thread only; events are raised synchronously.
class DailyChallengeDataController {
public:
    // Whether a pack file is on disk; none are until the pack cache says so.
    using PackExists = std::function<bool(const DailyChallengeBackendFileModel&)>;

    DailyChallengeDataController(const DailyChallengeSettings& settings,
                                 DailyChallengeDataProvider& provider);
    virtual ~DailyChallengeDataController() = default;
    DailyChallengeDataController(const DailyChallengeDataController&) = delete;
    DailyChallengeDataController& operator=(const DailyChallengeDataController&) = delete;

    // Reads the three files; what is missing or unreadable is made fresh and
    // saved (a new player's first month by the settings' rule).
    void Initialize();

    DailyChallengeModuleDataModel& Data() { return _data; }
    const DailyChallengeModuleDataModel& Data() const { return _data; }
    // Replaces the record without saving (refreshes the first-month cache).
    void SetData(DailyChallengeModuleDataModel data);
    DailyChallengeBackendDataModel& BackendData() { return _backendData; }
    DailyChallengeCacheManagerDataModel& CacheManagerData() { return _cacheManagerData; }
    void SetPackExists(PackExists packExists) { _packExists = std::move(packExists); }

    // The record of the date's month, created (all 0) or resized to the
    // month's days (kept values, 0 for new days) and saved as needed.
    DailyChallengeMonthDataModel& GetProgressForMonth(const Core::DateTime& monthDate);
    float GetProgressForDay(const Core::DateTime& day);
    // A level report: ignored for a day after today, a complete day, a value
    // that is no number or equal within Epsilon to the stored one; else
    // stored clamped to 0..1 (lower replaces higher), saved, and raised:
    // CompletedMonth (when it completes the month), LevelComplete,
    // ProgressChanged.
    void UpdateProgressForDay(const Core::DateTime& date, float progress);
    int GetCompletedDaysForMonth(const Core::DateTime& month);
    // The 1st of every month marked complete, in stored order.
    std::vector<Core::DateTime> GetCompletedMonthsDates() const;
    // Every stored month's 1st with its complete-day count (all its days
    // for a month marked complete), in stored order.
    std::vector<std::pair<Core::DateTime, int>> GetAllMonthProgress() const;
    // Open days of the months not marked complete; in today's month only
    // the days up to today.
    int GetAvailableDays() const;
    int GetCompletedCupsCount() const;
    void UpdateAwardStateForMonth(const Core::DateTime& date, bool state);

    std::optional<DailyChallengeBackendContentModel> GetContentByDate(const Core::DateTime& date) const;
    std::optional<DailyChallengeBackendFileModel> GetFileByDate(const Core::DateTime& date) const;
    // The file a day is played from; with a repeatable reply a month without
    // a pack of its own uses the same calendar month of another year,
    // preferring a pack on disk.
    std::optional<DailyChallengeBackendFileModel>
    GetFileByDateWithRepeatableReplacement(const Core::DateTime& date) const;

    // A new player's first month: the settings' install month (UseStaticData)
    // but not after today, else MonthBeforeInstallDate months before now.
    static Core::DateTime FirstMonthForNewPlayer(const DailyChallengeSettings& settings);

    // Makes `data` the record, saves it and raises MigrationCompleted.
    void SetModuleData(DailyChallengeModuleDataModel data);
    void SaveModuleData();
    void SaveBackendData();
    void SaveCacheManagerData();

    Base::Event<const DailyChallengeMonthDataModel&, const Core::DateTime&>& ProgressChanged() {
        return _progressChanged;
    }
    Base::Event<>& MigrationCompleted() { return _migrationCompleted; }
    Base::Event<const Core::DateTime&, float>& LevelComplete() { return _levelComplete; }
    Base::Event<const DailyChallengeMonthDataModel&, const Core::DateTime&>& UpdateAwardState() {
        return _updateAwardState;
    }
    Base::Event<const Core::DateTime&>& CompletedMonth() { return _completedMonth; }

protected:
    virtual void OnLevelComplete(const Core::DateTime& date, float progress) {
        _levelComplete(date, progress);
    }
    virtual void OnCompletedMonth(const Core::DateTime& date) { _completedMonth(date); }
    void OnProgressChanged(const DailyChallengeMonthDataModel& data, const Core::DateTime& date) {
        _progressChanged(data, date);
    }
    void OnUpdateAwardState(const DailyChallengeMonthDataModel& data, const Core::DateTime& date) {
        _updateAwardState(data, date);
    }

private:
    bool HasPackOnDisk(const DailyChallengeBackendContentModel& content) const;
    const DailyChallengeBackendFileModel* ReplyFile(std::uint32_t fileId) const;

    const DailyChallengeSettings& _settings;
    DailyChallengeDataProvider& _provider;
    DailyChallengeModuleDataModel _data;
    DailyChallengeBackendDataModel _backendData;
    DailyChallengeCacheManagerDataModel _cacheManagerData;
    PackExists _packExists;
    Base::Event<const DailyChallengeMonthDataModel&, const Core::DateTime&> _progressChanged;
    Base::Event<> _migrationCompleted;
    Base::Event<const Core::DateTime&, float> _levelComplete;
    Base::Event<const DailyChallengeMonthDataModel&, const Core::DateTime&> _updateAwardState;
    Base::Event<const Core::DateTime&> _completedMonth;
};

} // namespace Corvane::Tallyrun::DailyChallenge
