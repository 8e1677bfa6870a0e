/*
 * Keeps the calendar's list of months in step with the progress held by the data controller.
 * Events from that controller rebuild one month or the whole list, after which the month to open
 * and the months awaiting an award animation are worked out. Those results are indices into the
 * list, so they have to be computed again after the list is rebuilt. A just-finished level is
 * remembered until it is reset, and steers both the opening month and the marking of its day.
 * Initialize must come first, since the other methods reach the data controller through the
 * pointer it stores.
 */
#include "daily_challenge/core/DailyChallengeCalendarDataController.h"

#include "daily_challenge/core/Constants.h"
#include "daily_challenge/core/DailyChallengeDataController.h"
#include "daily_challenge/core/DailyChallengeTimeManager.h"

#include <algorithm>

namespace Corvane::Tallyrun::DailyChallenge {

using Core::DateTime;

namespace {

DateTime FirstOfMonth(const DateTime& date) {
    return DateTime(date.Year(), date.Month(), 1);
}

// Months are looked up by the stamp of their first day, so any date within a month leads to the
// same entry.
std::uint32_t MonthKey(const DateTime& date) {
    return DateTimeExtensions::ToUnixTimestamp(FirstOfMonth(date));
}

} // namespace

// Call it once per object: each call adds four more subscriptions. The handlers hold a plain
// pointer to this object, which must stay in place while they can still fire.
void DailyChallengeCalendarDataController::Initialize(DailyChallengeDataController& dataController) {
    _dataController = &dataController;
    _months.clear();
    _subscriptions.push_back(dataController.ProgressChanged().Subscribe(
        [this](const DailyChallengeMonthDataModel&, const DateTime& date) {
            // The month is rebuilt before the selection, which reads its completion flags, and
            // listeners are told last so they see finished data.
            UpdateCurrentMonth(date);
            UpdateSelectedMonth(date);
            _calendarDataChanged();
        }));
    _subscriptions.push_back(dataController.MigrationCompleted().Subscribe([this] {
        UpdateAllData();
        UpdateSelectedMonth(DailyChallengeTimeManager::Today());
        _calendarDataChanged();
    }));
    // Refreshes the month's flags only; the animation list stays as it was and no change is
    // announced.
    _subscriptions.push_back(dataController.UpdateAwardState().Subscribe(
        [this](const DailyChallengeMonthDataModel&, const DateTime& date) { UpdateCurrentMonth(date); }));
    _subscriptions.push_back(
        dataController.LevelComplete().Subscribe([this](const DateTime& date, float value) {
            // Just remembered here. The day gets its mark when its month is next rebuilt, and the
            // selection moves when it is next updated.
            _currentLevelDate = date;
            _isLevelCompleted = Constants::IsComplete(value);
        }));
    UpdateAllData();
    UpdateSelectedMonth(DailyChallengeTimeManager::Today());
}

void DailyChallengeCalendarDataController::OnDateChanged() {
    UpdateColorConfig();
    // A new day can open a new month and changes how many days are available, so everything is
    // rebuilt before the selection.
    UpdateAllData();
    UpdateSelectedMonth(DailyChallengeTimeManager::Today());
    _calendarDataChanged();
}

int DailyChallengeCalendarDataController::GetCompletedDaysForMonth(const DateTime& date) {
    return _dataController->GetCompletedDaysForMonth(date);
}

// Accepts the two dates in either order and includes both end months: 20 March and 5 January of
// one year give January, February, March. Two dates in one month give a single entry.
std::vector<DateTime> DailyChallengeCalendarDataController::MonthsBetween(const DateTime& startDate,
                                                                          const DateTime& endDate) {
    DateTime month = FirstOfMonth(std::min(startDate, endDate));
    const DateTime last = FirstOfMonth(std::max(startDate, endDate));
    std::vector<DateTime> months;
    for (; month <= last; month = month.AddMonths(1)) {
        months.push_back(month);
    }
    return months;
}

void DailyChallengeCalendarDataController::UpdateAllData() {
    _months.clear();
    for (const DateTime& month :
         MonthsBetween(_dataController->Data().FirstMonthDateTime(), DailyChallengeTimeManager::Today())) {
        UpdateCurrentMonth(month);
    }
}

// Rebuilds one month from its record. An existing entry is updated in place, so indices already
// handed out stay valid; an unknown month goes to the end of the list.
void DailyChallengeCalendarDataController::UpdateCurrentMonth(const DateTime& monthDate) {
    const DailyChallengeMonthDataModel& record = _dataController->GetProgressForMonth(monthDate);
    const DateTime first = FirstOfMonth(monthDate);
    // Number of weekday columns before day one. A month starting on Sunday (0) in a week starting
    // on Monday (1) gives (0 - 1 + 7) % 7 = 6; adding 7 avoids a negative remainder.
    const int firstDayOfWeek =
        (static_cast<int>(first.DayOfWeek()) - static_cast<int>(_firstDayOfWeek) + 7) % 7;
    // Must precede the loop: the shared colour object does not exist until the first call, and the
    // days are built with it.
    UpdateColorConfig();
    std::vector<DailyChallengeCalendarDayData> days;
    days.reserve(record.Days.size());
    for (std::size_t i = 0; i < record.Days.size(); ++i) {
        const DateTime date = first.AddDays(static_cast<double>(i));
        days.push_back({date, monthDate, record.Days[i], _colorConfig,
                        _isLevelCompleted && date == _currentLevelDate.Date()});
    }
    const DateTime today = DailyChallengeTimeManager::Today();
    // A completed month qualifies at once. Otherwise just the current month can, when each day up
    // to today is complete: on the 10th, the first ten days decide.
    bool allAvailable = record.IsCompletedMonth;
    if (!allAvailable && DateTimeExtensions::SameMonth(first, today)) {
        // The smaller value keeps the range inside the record if it holds fewer days than today's
        // number.
        const auto upTo = std::min(record.Days.size(), static_cast<std::size_t>(today.Day()));
        allAvailable =
            std::all_of(record.Days.begin(), record.Days.begin() + static_cast<std::ptrdiff_t>(upTo),
                        Constants::IsComplete);
    }
    const std::uint32_t key = MonthKey(monthDate);
    auto month = std::ranges::find(_months, key, &DailyChallengeCalendarMonthData::MonthDateUnix);
    if (month == _months.end()) {
        _months.emplace_back(monthDate, std::move(days), _colorConfig);
        // Fetched anew because emplace_back may move the vector's storage and invalidate older
        // iterators.
        month = _months.end() - 1;
    } else {
        month->Days = std::move(days);
    }
    month->IsAwardReceived = record.IsAwardReceived;
    month->IsCompletedMonth = record.IsCompletedMonth;
    month->IsCompletedAllAvailableDays = allAvailable;
    month->FirstDayOfWeek = firstDayOfWeek;
}

void DailyChallengeCalendarDataController::UpdateColorConfig() {
    if (!_colorConfig) {
        _colorConfig = std::make_shared<DailyChallengeCalendarDayColorConfig>();
    }
    _colorConfig->UpdateColors(_colors);
}

int DailyChallengeCalendarDataController::IndexOfMonth(const DateTime& date) const {
    const auto found =
        std::ranges::find(_months, MonthKey(date), &DailyChallengeCalendarMonthData::MonthDateUnix);
    return found == _months.end() ? -1 : static_cast<int>(found - _months.begin());
}

// Picks completed months whose award has not been received, in list order. The old indices are
// dropped first, as they may belong to an earlier list.
void DailyChallengeCalendarDataController::CollectMonthsForAnimation() {
    _monthIndicesForAnimation.clear();
    for (std::size_t i = 0; i < _months.size(); ++i) {
        if (_months[i].IsCompletedMonth && !_months[i].IsAwardReceived) {
            _monthIndicesForAnimation.push_back(static_cast<int>(i));
        }
    }
}

// A just-completed level takes precedence over the month passed in, so the calendar opens where
// that level was played. The result is -1 if the month is not in the list.
void DailyChallengeCalendarDataController::UpdateSelectedMonth(const DateTime& monthDate) {
    int index = IndexOfMonth(monthDate);
    if (_isLevelCompleted) {
        index = IndexOfMonth(_currentLevelDate);
    }
    CollectMonthsForAnimation();
    _openingMonthIndex = index;
}

// An explicit choice ends the completed-level state and drops pending animations.
void DailyChallengeCalendarDataController::SetCalendarSelectedMonth(const DateTime& monthDate) {
    _isLevelCompleted = false;
    _monthIndicesForAnimation.clear();
    // The date is used as given, not moved to the first of its month, so pass the month's first
    // day. Without a match the last month is opened, or -1 results from an empty list.
    const std::uint32_t key = DateTimeExtensions::ToUnixTimestamp(monthDate);
    const auto found = std::ranges::find(_months, key, &DailyChallengeCalendarMonthData::MonthDateUnix);
    _openingMonthIndex = found != _months.end() ? static_cast<int>(found - _months.begin())
                                                : static_cast<int>(_months.size()) - 1;
}

// Ends the completed-level state. The day's mark is removed first, since finding it needs the date
// that is then reset.
void DailyChallengeCalendarDataController::ResetCalendarSelectedMonth() {
    if (const int index = IndexOfMonth(_currentLevelDate); index >= 0) {
        for (DailyChallengeCalendarDayData& day : _months[static_cast<std::size_t>(index)].Days) {
            if (day.Date == _currentLevelDate) {
                day.IgnoreProgressForAnimation = false;
            }
        }
    }
    _isLevelCompleted = false;
    _currentLevelDate = DateTime::MinValue();
    UpdatedOpeningMonthIndex();
}

// Searches from the last month backwards for one with something left to play. If the last of three
// is done up to today and the middle one is not, index 1 is chosen.
void DailyChallengeCalendarDataController::UpdatedOpeningMonthIndex() {
    int index = static_cast<int>(_months.size()) - 1;
    while (index >= 0 && (_months[static_cast<std::size_t>(index)].IsCompletedMonth ||
                          _months[static_cast<std::size_t>(index)].IsCompletedAllAvailableDays)) {
        --index;
    }
    // With nothing left to play the last month is opened; an empty list leaves -1.
    if (index < 0) {
        index = static_cast<int>(_months.size()) - 1;
    }
    CollectMonthsForAnimation();
    _openingMonthIndex = index;
}

} // namespace Corvane::Tallyrun::DailyChallenge
