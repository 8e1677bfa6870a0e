#pragma once

#include "base/Event.h"
#include "base/Subscription.h"
#include "core/runtime/DateTime.h"
#include "daily_challenge/core/CultureWeek.h"
#include "daily_challenge/core/DailyChallengeCalendarMonthData.h"

#include <memory>
#include <vector>

namespace Corvane::Tallyrun::DailyChallenge {

class DailyChallengeDataController;

// The months the calendar shows, from the first playable month to the
// current one, each with its days, and the month the calendar opens on.
// Rebuilt on the data controller's events and on OnDateChanged (which the
// module root calls on a date or theme change); CalendarDataChanged tells
// the calendar window. Building a month creates its record in the data
// controller. Every entry shares one colour set, read from `colors` at each
// build; without a source its colours stay white. Main thread only.
class DailyChallengeCalendarDataController {
public:
    explicit DailyChallengeCalendarDataController(
        Core::DayOfWeek firstDayOfWeek = CultureWeek::FirstDayOfWeek(),
        DailyChallengeCalendarDayColorConfig::ColorSource colors = {})
        : _firstDayOfWeek(firstDayOfWeek), _colors(std::move(colors)) {}

    // Subscribes, builds the months and opens on today's month.
    // `dataController` must outlive this object.
    void Initialize(DailyChallengeDataController& dataController);

    const std::vector<DailyChallengeCalendarMonthData>& GetMonthsData() const { return _months; }
    const DailyChallengeCalendarMonthData& GetMonthByIndex(int index) const {
        return _months.at(static_cast<std::size_t>(index));
    }
    int GetCompletedDaysForMonth(const Core::DateTime& date);
    Core::DayOfWeek GetFirstDayOfWeek() const { return _firstDayOfWeek; }
    // The 1st of every month from the earlier date's month to the later's,
    // both included, oldest first.
    static std::vector<Core::DateTime> MonthsBetween(const Core::DateTime& startDate,
                                                     const Core::DateTime& endDate);

    void UpdateAllData();
    void UpdateCurrentMonth(const Core::DateTime& monthDate);
    void UpdateSelectedMonth(const Core::DateTime& monthDate);
    // Opens on the month whose key is `monthDate`'s stamp (the 1st at
    // 00:00), the last month when none is.
    void SetCalendarSelectedMonth(const Core::DateTime& monthDate);
    // Forgets the last completed day and opens on the latest month with open days.
    void ResetCalendarSelectedMonth();
    void UpdatedOpeningMonthIndex();
    // A date or theme change: rebuild and open on today's month.
    void OnDateChanged();

    // -1 when no month matches.
    int OpeningMonthIndex() const { return _openingMonthIndex; }
    // Months marked complete whose cup was not received, ascending.
    const std::vector<int>& MonthIndicesForAnimation() const { return _monthIndicesForAnimation; }
    bool IsLevelCompleted() const { return _isLevelCompleted; }
    const Core::DateTime& CurrentLevelDate() const { return _currentLevelDate; }
    Base::Event<>& CalendarDataChanged() { return _calendarDataChanged; }
    // None before the first build.
    std::shared_ptr<const DailyChallengeCalendarDayColorConfig> ColorConfig() const { return _colorConfig; }

private:
    void CollectMonthsForAnimation();
    // Makes the shared colour set when there is none and reads its colours.
    void UpdateColorConfig();
    int IndexOfMonth(const Core::DateTime& date) const;

    Core::DayOfWeek _firstDayOfWeek;
    DailyChallengeCalendarDayColorConfig::ColorSource _colors;
    std::shared_ptr<DailyChallengeCalendarDayColorConfig> _colorConfig;
    DailyChallengeDataController* _dataController = nullptr;
    std::vector<DailyChallengeCalendarMonthData> _months;
    int _openingMonthIndex = -1;
    std::vector<int> _monthIndicesForAnimation;
    bool _isLevelCompleted = false;
    Core::DateTime _currentLevelDate = Core::DateTime::MinValue();
    Base::Event<> _calendarDataChanged;
    std::vector<Base::Subscription> _subscriptions;
};

} // namespace Corvane::Tallyrun::DailyChallenge
