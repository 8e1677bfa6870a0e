// Calendar data: the months the calendar shows and the month it opens on.
#include "DailyChallengeTestSupport.h"
#include "daily_challenge/core/DailyChallengeCalendarDataController.h"
#include "daily_challenge/core/DateTimeExtensions.h"

#include <algorithm>
#include <clocale>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::DailyChallenge::Testing {
namespace {

using Core::DayOfWeek;
using DateTimeExtensions::ToUnixTimestamp;

// A player whose first month is three months back (December 2023).
class Calendar : public testing::Test, public DailyChallengeFixture {
protected:
    // The fixture base is built first from `now`, so the controllers below, which are members of
    // this class, can take its settings and provider in their own initialisers.
    explicit Calendar(const Core::DateTime& now = Date(2024, 3, 10, 12),
                      DayOfWeek firstDay = DayOfWeek::Sunday)
        : DailyChallengeFixture(now), _calendar(firstDay) {
        // The data controller starts before the calendar that reads it. The subscription comes
        // last, so Changes counts only what a test causes and not what start-up raises.
        _data.Initialize();
        _calendar.Initialize(_data);
        _changed = _calendar.CalendarDataChanged().Subscribe([this] { ++Changes; });
    }
    // The dates keep the order of GetMonthsData, so comparing the whole vector checks the order of
    // the months as well as which ones are there.
    std::vector<Core::DateTime> Months() const {
        std::vector<Core::DateTime> months;
        for (const DailyChallengeCalendarMonthData& month : _calendar.GetMonthsData()) {
            months.push_back(month.MonthDate);
        }
        return months;
    }
    // Both ends are included, and only the year and month of `month` are used. The progress goes
    // into the data controller, so the calendar has to pick it up from there by itself.
    void CompleteDays(const Core::DateTime& month, int from, int to) {
        for (int day = from; day <= to; ++day) {
            _data.UpdateProgressForDay(Date(month.Year(), month.Month(), day), 1.0f);
        }
    }

    // The order of these members matters: the calendar is built after the data it reads, and on
    // the way out the subscription ends first, then the calendar, then the data.
    DailyChallengeDataController _data{_settings, _provider};
    DailyChallengeCalendarDataController _calendar;
    Base::Subscription _changed;
    int Changes = 0;
};

TEST_F(Calendar, ShowsTheMonthsFromTheFirstToTheCurrent) {
    EXPECT_EQ(Months(), (std::vector<Core::DateTime>{Date(2023, 12, 1), Date(2024, 1, 1), Date(2024, 2, 1),
                                                     Date(2024, 3, 1)}));
    // Indices count from the oldest month: December is 0, January 1, February 2 and March 3.
    EXPECT_EQ(_calendar.OpeningMonthIndex(), 3);
    const DailyChallengeCalendarMonthData& march = _calendar.GetMonthByIndex(3);
    EXPECT_EQ(march.MonthDateUnix, ToUnixTimestamp(Date(2024, 3, 1)));
    // A month carries all its days, including those still to come: today is the 10th, yet
    // Days[30], counted from zero, is the 31st.
    ASSERT_EQ(march.Days.size(), 31u);
    EXPECT_EQ(march.Days[30].Date, Date(2024, 3, 31));
    // Every month shown has its record.
    EXPECT_EQ(_provider.GetModuleData()->Months.Count(), 4u);
}

TEST_F(Calendar, MidnightOnTheLastDayAddsAMonth) {
    // One second before midnight, so the advance below lands exactly on 1 April 00:00:00.
    SetNow(Date(2024, 3, 31, 23, 59, 59));
    _calendar.OnDateChanged();
    EXPECT_EQ(Months().size(), 4u);
    Core::CTime::Advance(Core::TimeSpan::FromSeconds(1));
    _calendar.OnDateChanged();
    EXPECT_EQ(Months().back(), Date(2024, 4, 1));
    EXPECT_EQ(Months().size(), 5u);
    EXPECT_EQ(_calendar.OpeningMonthIndex(), 4);
    // Both calls of OnDateChanged count, the first one too, although it left the months as they
    // were.
    EXPECT_EQ(Changes, 2);
}

TEST(DailyChallengeCalendarWeek, FirstDayOfWeekCountsFromTheCulturesFirstWeekday) {
    struct Case {
        const char* name;
        DayOfWeek cultureFirst;
        Core::DateTime month;
        int expected;
    };
    // The expected value is the number of empty cells before the 1st: its weekday less the
    // culture's first, wrapped into 0 to 6. With Sunday as 0 and Monday as 1, a Sunday start in a
    // Monday week gives 0 - 1 + 7 = 6, and a Friday start in a Sunday week gives 5.
    const Case cases[] = {
        {"Sunday first, a month starting Sunday", DayOfWeek::Sunday, Date(2024, 9, 1), 0},
        {"Monday first, a month starting Sunday", DayOfWeek::Monday, Date(2024, 9, 1), 6},
        {"Monday first, a month starting Monday", DayOfWeek::Monday, Date(2024, 7, 1), 0},
        {"Sunday first, a month starting Friday", DayOfWeek::Sunday, Date(2024, 3, 1), 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DailyChallengeFixture fixture(Date(2024, 10, 2));
        DailyChallengeDataController data(fixture._settings, fixture._provider);
        data.Initialize();
        DailyChallengeCalendarDataController calendar(c.cultureFirst);
        calendar.Initialize(data);
        calendar.UpdateCurrentMonth(c.month);
        const auto& months = calendar.GetMonthsData();
        // The month is found by its Unix date because the cases do not share one position in the
        // list. The assertion after it keeps a missing month from being read through the end
        // iterator.
        const auto month = std::ranges::find(months, ToUnixTimestamp(c.month),
                                             &DailyChallengeCalendarMonthData::MonthDateUnix);
        ASSERT_NE(month, months.end());
        EXPECT_EQ(month->FirstDayOfWeek, c.expected);
        EXPECT_EQ(calendar.GetFirstDayOfWeek(), c.cultureFirst);
    }
}

// The origin is a date written as yyyymmdd, and firstWeekday counts from 1 starting at that date's
// weekday. 30 November 1997 was a Sunday, so 2 gives Monday and 7 gives Saturday, while 1 December
// 1997 with 1 gives Monday. A count of 0, or an origin with a month 13, falls back to Sunday.
TEST(DailyChallengeCalendarWeek, TheLocalesFirstWeekday) {
    struct Case {
        long origin;
        int firstWeekday;
        DayOfWeek expected;
    };
    const Case cases[] = {
        {19971130, 1, DayOfWeek::Sunday}, // glibc's usual origin, a Sunday
        {19971130, 2, DayOfWeek::Monday},   {19971201, 1, DayOfWeek::Monday},
        {19971130, 7, DayOfWeek::Saturday}, {19971130, 0, DayOfWeek::Sunday}, // names no day
        {19971340, 2, DayOfWeek::Sunday},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CultureWeek::FromLocaleItems(c.origin, c.firstWeekday), c.expected)
            << c.origin << " " << c.firstWeekday;
    }
    // The locale is set to "C" so that the answer does not depend on the machine's language
    // settings; setlocale returns null when it cannot switch.
    ASSERT_NE(std::setlocale(LC_TIME, "C"), nullptr);
    EXPECT_EQ(CultureWeek::FirstDayOfWeek(), DayOfWeek::Sunday);
}

TEST_F(Calendar, AllAvailableDaysDoneIsNotAMonthDone) {
    // Today is the 10th, so these ten days are all that can be played, while the 11th to the 31st
    // keep the month itself from being complete.
    CompleteDays(Date(2024, 3, 1), 1, 10);
    const DailyChallengeCalendarMonthData& march = _calendar.GetMonthByIndex(3);
    EXPECT_TRUE(march.IsCompletedAllAvailableDays);
    EXPECT_FALSE(march.IsCompletedMonth);
    // Completing a day points the calendar at that day's month, so the index has to be worked out
    // again before it can leave March for February, the latest month that still has open days.
    _calendar.UpdatedOpeningMonthIndex();
    EXPECT_EQ(_calendar.OpeningMonthIndex(), 2);
    // With every month done the calendar stays on the last.
    CompleteDays(Date(2023, 12, 1), 1, 31);
    CompleteDays(Date(2024, 1, 1), 1, 31);
    CompleteDays(Date(2024, 2, 1), 1, 29);
    _calendar.UpdatedOpeningMonthIndex();
    EXPECT_EQ(_calendar.OpeningMonthIndex(), 3);
    // March is left out although its available days are done: only the three months with no day
    // left are listed.
    EXPECT_EQ(_calendar.MonthIndicesForAnimation(), (std::vector<int>{0, 1, 2}));
}

TEST_F(Calendar, APastDayCompletedOpensItsMonth) {
    _data.UpdateProgressForDay(Date(2024, 1, 20), 1.0f);
    // One progress report raises one change, even though it alters both the day and the opening
    // month.
    EXPECT_EQ(Changes, 1);
    EXPECT_EQ(_calendar.OpeningMonthIndex(), 1);
    EXPECT_TRUE(_calendar.IsLevelCompleted());
    const DailyChallengeCalendarMonthData& january = _calendar.GetMonthByIndex(1);
    // Days[19] is the 20th. The flag marks the day just completed while its progress already reads
    // 1, and the day before it stays unmarked.
    EXPECT_TRUE(january.Days[19].IgnoreProgressForAnimation);
    EXPECT_EQ(january.Days[19].Progress, 1.0f);
    EXPECT_FALSE(january.Days[18].IgnoreProgressForAnimation);
    // A reset forgets it and opens on the latest month with open days.
    _calendar.ResetCalendarSelectedMonth();
    // The month is fetched again so that the check does not rest on `january` still referring to
    // it after the reset.
    EXPECT_FALSE(_calendar.GetMonthByIndex(1).Days[19].IgnoreProgressForAnimation);
    EXPECT_FALSE(_calendar.IsLevelCompleted());
    EXPECT_EQ(_calendar.OpeningMonthIndex(), 3);
    // A report that does not complete its day opens on the day's month too.
    _data.UpdateProgressForDay(Date(2023, 12, 2), 0.5f);
    EXPECT_EQ(_calendar.OpeningMonthIndex(), 0);
    EXPECT_FALSE(_calendar.GetMonthByIndex(0).Days[1].IgnoreProgressForAnimation);
}

TEST_F(Calendar, ACupReceivedRaisesNoChange) {
    // The new award state can be read from the calendar's month at once, but listeners to the
    // change event hear nothing of it.
    _data.UpdateAwardStateForMonth(Date(2024, 2, 1), true);
    EXPECT_TRUE(_calendar.GetMonthByIndex(2).IsAwardReceived);
    EXPECT_EQ(Changes, 0);
}

TEST_F(Calendar, SelectingAMonth) {
    _calendar.SetCalendarSelectedMonth(Date(2024, 1, 1));
    EXPECT_EQ(_calendar.OpeningMonthIndex(), 1);
    // June 2023 lies before the first month shown, so the selection falls back to March at index
    // 3.
    _calendar.SetCalendarSelectedMonth(Date(2023, 6, 1));
    EXPECT_EQ(_calendar.OpeningMonthIndex(), 3);
}

TEST_F(Calendar, AReplacedRecordRebuildsTheMonths) {
    // This is a copy of the record, changed in one field and then handed over whole. Moving the
    // first month to February drops December and January, and the replacement raises a single
    // change.
    DailyChallengeModuleDataModel replaced = _data.Data();
    replaced.FirstMonthDate = ToUnixTimestamp(Date(2024, 2, 1));
    _data.SetModuleData(replaced);
    EXPECT_EQ(Months().front(), Date(2024, 2, 1));
    EXPECT_EQ(Changes, 1);
}

TEST(DailyChallengeCalendarMonths, MonthsBetweenTakesBothEnds) {
    using C = DailyChallengeCalendarDataController;
    // Days and times are dropped and each month becomes its 1st. The later date is passed first
    // here, yet the list runs from the oldest month; two dates in one month give that month once.
    EXPECT_EQ(C::MonthsBetween(Date(2024, 3, 31, 9), Date(2023, 11, 2)),
              (std::vector<Core::DateTime>{Date(2023, 11, 1), Date(2023, 12, 1), Date(2024, 1, 1),
                                           Date(2024, 2, 1), Date(2024, 3, 1)}));
    EXPECT_EQ(C::MonthsBetween(Date(2024, 3, 5), Date(2024, 3, 6)),
              std::vector<Core::DateTime>{Date(2024, 3, 1)});
}

// One colour set for the whole calendar, read from the theme at each build
// and again on a theme change, without being replaced.
TEST(DailyChallengeCalendarColors, OneSharedSetReadAgainOnAThemeChange) {
    using Color = DailyChallengeCalendarDayColorConfig::Color;
    DailyChallengeFixture fixture(Date(2024, 3, 10, 12));
    DailyChallengeDataController data{fixture._settings, fixture._provider};
    data.Initialize();
    // The lookup below captures this colour by reference, so assigning to it later plays the part
    // of a theme change.
    Color month{0.1f, 0.2f, 0.3f, 1};
    std::vector<std::string> asked;
    DailyChallengeCalendarDataController calendar(
        DayOfWeek::Sunday, [&](std::string_view key) -> std::optional<Color> {
            asked.emplace_back(key);
            if (key == "back_calendar_month") {
                return month;
            }
            // Every key but these two is reported as missing, which lets the test see what an
            // absent colour leaves behind.
            return key == "text_calendar_day_short" ? std::optional(Color{0, 0, 1, 0.5f}) : std::nullopt;
        });
    calendar.Initialize(data);
    const auto shared = calendar.ColorConfig();
    ASSERT_TRUE(shared);
    EXPECT_EQ(shared->ColorCalendarBackground, month);
    EXPECT_EQ(shared->TextCalendarDayShort, (Color{0, 0, 1, 0.5f}));
    EXPECT_EQ(shared->ColorDayLocked, Color{}) << "a colour the theme lacks stays";
    // Each key of the set must have been asked for at least once; repeats are allowed.
    EXPECT_TRUE(std::ranges::all_of(DailyChallengeCalendarDayColorConfig::Keys, [&](std::string_view key) {
        return std::ranges::find(asked, key) != asked.end();
    }));
    for (const DailyChallengeCalendarMonthData& m : calendar.GetMonthsData()) {
        EXPECT_EQ(m.ColorConfig, shared);
        EXPECT_TRUE(std::ranges::all_of(m.Days, [&](const auto& day) { return day.ColorConfig == shared; }));
    }

    month = Color{0.9f, 0.8f, 0.7f, 1};
    int changes = 0;
    const Base::Subscription changed = calendar.CalendarDataChanged().Subscribe([&] { ++changes; });
    // A date change is what makes the calendar read the colours again. `shared`, taken before it,
    // must show the new colour, so holders of the set need not fetch it again.
    calendar.OnDateChanged();
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(calendar.ColorConfig(), shared) << "the same set, read again";
    EXPECT_EQ(shared->ColorCalendarBackground, month);
    EXPECT_EQ(calendar.GetMonthByIndex(0).Days.at(0).ColorConfig, shared);
}

} // namespace
} // namespace Corvane::Tallyrun::DailyChallenge::Testing
