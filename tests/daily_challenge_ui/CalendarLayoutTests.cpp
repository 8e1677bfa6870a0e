// The calendar's arithmetic: a month page's layout against hand
// computations, the day a page selects, how a day cell draws its day, the
// month moves, and the layout values' variants and file.
#include "core/runtime/Runtime.h"
#include "daily_challenge/ui/calendar/DailyChallengeCalendarMoves.h"
#include "daily_challenge/ui/day/DailyChallengeCalendarDayState.h"
#include "daily_challenge/ui/layout/DailyChallengeCalendarUiSettings.h"
#include "daily_challenge/ui/month/DailyChallengeMonthLayout.h"
#include "engine/DeviceProfile.h"
#include "engine/HeadlessHarness.h"
#include "engine/core/ScreenUtils.h"
#include "fakes/FixedDeviceType.h"

#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::DailyChallenge {
namespace {

using Core::DateTime;
namespace Layout = DailyChallengeMonthLayoutMath;
namespace Select = DailyChallengeMonthSelection;
namespace Moves = DailyChallengeCalendarMoves;

// A phone is the settings' default state, so the cases built on it depend on the struct's defaults
// and not on the shipped file.
DailyChallengeMonthLayoutSettings Phone() {
    return {};
}
// Only width, paddings and tab bar height differ from the defaults. Cell size, cup ratio and
// minimum height stay shared with the phone, and the orientations differ in the width passed in.
DailyChallengeMonthLayoutSettings Tablet(float width) {
    DailyChallengeMonthLayoutSettings s;
    s.ContentWidth = width;
    s.Paddings = 24;
    s.TabBarHeight = 50;
    return s;
}

// One row holds the input and the expected output. A name is printed on failure through the trace,
// since the rows share one loop.
struct LayoutCase {
    const char* Name;
    DailyChallengeMonthLayoutSettings Settings;
    float PageHeight;
    // Worked out by hand from the rules: calendar gets 66 % of the page
    // unless that is under 382; the unit shares what is left.
    float CalendarHeight, CupHeight;
    bool ShowWeekdays;
    float Unit, MonthInfoY, WeekdaysY, GridY, GridHeight, ButtonPosition;
};

TEST(CalendarMonthLayout, MatchesTheHandComputationOnPhonesAndBothTabletWidths) {
    // At 500 high, 66 % would be 330, so 382 is used and the cup keeps 118. With the weekday row
    // the unit would be (382 − 400) ÷ 8 = −2.25; without its 28 it is 1.25, and the grid moves up
    // to 57.25.
    const LayoutCase cases[] = {
        {"phone 700", Phone(), 700, 462, 238, true, 7.75f, 7.75f, 63.75f, 91.75f, 242.75f, 342.25f},
        {"phone 500: the minimum height wins and the weekday row hides", Phone(), 500, 382, 118, false, 1.25f,
         1.25f, 0, 57.25f, 210.25f, 268.75f},
        {"tablet upright", Tablet(490), 1000, 660, 340, true, 33.25f, 33.25f, 89.25f, 117.25f, 370.25f,
         520.75f},
        {"tablet sideways", Tablet(526), 700, 462, 238, true, 8.5f, 8.5f, 64.5f, 92.5f, 246.5f, 347.5f},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const auto l = Layout::Compute(c.Settings, c.PageHeight);
        // Stops the test before an empty result is dereferenced below.
        ASSERT_TRUE(l);
        EXPECT_NEAR(l->CalendarWidth, c.Settings.ContentWidth, 1e-3);
        EXPECT_NEAR(l->CalendarHeight, c.CalendarHeight, 1e-3);
        EXPECT_NEAR(l->CupHeight, c.CupHeight, 1e-3);
        EXPECT_EQ(l->ShowWeekdays, c.ShowWeekdays);
        EXPECT_NEAR(l->Unit, c.Unit, 1e-3);
        EXPECT_NEAR(l->MonthInfoY, c.MonthInfoY, 1e-3);
        // A hidden weekday row has no meaningful position, so the 0 in that case is only a filler
        // and is not compared.
        if (c.ShowWeekdays) {
            EXPECT_NEAR(l->WeekdaysY, c.WeekdaysY, 1e-3);
        }
        EXPECT_NEAR(l->GridY, c.GridY, 1e-3);
        EXPECT_NEAR(l->GridHeight, c.GridHeight, 1e-3);
        EXPECT_NEAR(l->ButtonPosition, c.ButtonPosition, 1e-3);
    }
}

TEST(CalendarMonthLayout, APageNotLaidOutYetHasNoLayout) {
    // Zero and negative heights give an empty result instead of a layout squeezed to the minimum
    // height, so a caller has to check before it reads the values.
    EXPECT_FALSE(Layout::Compute(Phone(), 0));
    EXPECT_FALSE(Layout::Compute(Phone(), -5));
}

TEST(CalendarMonthLayout, DayRectanglesSpanTheGridAndTheSixthRowFitsIt) {
    const DailyChallengeMonthLayoutSettings s = Phone();
    const auto l = *Layout::Compute(s, 700);
    // gap = (335 − 2 × 8 − 7 × 34) ÷ 6 = 13.5
    EXPECT_EQ(Layout::DayPosition(s, 335, l.Unit, 0), (Engine::Vector2{8, 0}));
    // Columns are 34 + 13.5 = 47.5 apart, so the seventh cell starts at 8 + 6 × 47.5 = 293 and
    // ends at 327, which is 335 less the padding of 8.
    EXPECT_FLOAT_EQ(Layout::DayPosition(s, 335, l.Unit, 6).x + s.CellSize, 335 - s.Paddings);
    // The 31st of a month whose 1st is the week's last day (FirstDayOfWeek 6).
    const Engine::Vector2 last = Layout::DayPosition(s, 335, l.Unit, 30 + 6);
    // Index 36 is row 5, column 1, both counted from 0: x is 8 + 47.5 and y is −5 × (7.75 + 34) =
    // −208.75. Adding the cell's 34 gives 242.75, the grid's height. Rows go down, so y is
    // negative.
    EXPECT_FLOAT_EQ(last.x, 8 + 47.5f);
    EXPECT_FLOAT_EQ(last.y, -(l.Unit + 34) * 5);
    EXPECT_FLOAT_EQ(-last.y + s.CellSize, l.GridHeight) << "the sixth row ends at the grid's bottom";
    // The same day of a month starting on the week's first day stays in row 5.
    EXPECT_FLOAT_EQ(Layout::DayPosition(s, 335, l.Unit, 30).y, -(l.Unit + 34) * 4);
    // Weekday labels sit over the day columns.
    EXPECT_FLOAT_EQ(Layout::WeekdayX(335, 8, 0.5f, 3), 0.5f * 34 + Layout::DayPosition(s, 335, l.Unit, 3).x);
}

// Builds a full month from the progress of its first days; days beyond the list get 0. The
// completion flags are not set here, so tests that need them set them on the result.
DailyChallengeCalendarMonthData Month(int year, int month, std::vector<float> progress) {
    std::vector<DailyChallengeCalendarDayData> days;
    const int count = DateTime::DaysInMonth(year, month);
    for (int d = 1; d <= count; ++d) {
        DailyChallengeCalendarDayData day;
        day.Date = DateTime(year, month, d);
        day.MonthDate = DateTime(year, month, 1);
        // Days count from 1 and the vector from 0, hence d − 1. The size is cast to int so that
        // the comparison is not between signed and unsigned.
        day.Progress =
            d <= static_cast<int>(progress.size()) ? progress[static_cast<std::size_t>(d - 1)] : 0.0f;
        days.push_back(day);
    }
    return DailyChallengeCalendarMonthData(DateTime(year, month, 1), std::move(days), nullptr);
}

// Results are indices from 0, so 10 March is 9 and the leap year's 29 February is 28. A day just
// won takes precedence over today, but only when it belongs to the page's month;
// DateTime::MinValue stands for no win.
TEST(CalendarMonthSelection, TheSelectionRuleFromTheLastDayBackwards) {
    const DateTime today(2024, 3, 10);
    auto partly = Month(2024, 3, {1, 1, 1, 0.5f});
    auto upToToday = Month(2024, 3, std::vector<float>(10, 1.0f));
    // The flag is set by hand beside the matching progress, so the case describes a consistent
    // month: ten days done, today among them.
    upToToday.IsCompletedAllAvailableDays = true;
    auto pastDone = Month(2024, 2, std::vector<float>(29, 1.0f));
    pastDone.IsCompletedMonth = true;
    const auto future = Month(2024, 4, {});
    struct Case {
        const char* Name;
        // The rows point at the months declared above, which therefore have to stay alive and
        // unmoved until the loop ends.
        const DailyChallengeCalendarMonthData* Month;
        DateTime Won;
        std::optional<int> Selected;
    } cases[] = {
        {"today not yet played is selected", &partly, DateTime::MinValue(), 9},
        {"every day up to today done: today", &upToToday, DateTime::MinValue(), 9},
        {"a completed past month: its last day", &pastDone, DateTime::MinValue(), 28},
        {"the day just won, though later days are open", &partly, DateTime(2024, 3, 2), 1},
        {"a won day of another month changes nothing", &partly, DateTime(2024, 2, 2), 9},
        {"a month ahead of today: none", &future, DateTime::MinValue(), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(Select::SelectedDayIndex(*c.Month, today, c.Won), c.Selected);
    }
}

TEST(CalendarMonthSelection, CounterAndWeekdayKeys) {
    // 0.9999995 counts as complete although it is not equal to 1, so progress is compared with a
    // tolerance. The three full days and this one make 4; the half-done day is left out.
    EXPECT_EQ(Select::CompletedDays(Month(2024, 3, {1, 1, 1, 0.5f, 0.9999995f})), 4);
    EXPECT_EQ(Select::CounterText(3, 31), "3/31");
    // The completed count is held between 0 and the length of the month, so a wrong number cannot
    // print more days than there are.
    EXPECT_EQ(Select::CounterText(40, 28), "28/28");
    EXPECT_EQ(Select::CounterText(-2, 30), "0/30");
    // A Monday-first culture: Mo (2) first, Su (1) last; Arabic counts 7 − d.
    std::string latin;
    std::string arabic;
    // Cutting the nine leading characters leaves the digit of each key, so one string shows the
    // whole row in order. For Monday, d = 1, the latin key is 2 and the Arabic one 7 − 1 = 6; for
    // Sunday, d = 0, they are 1 and 7.
    for (int k = 0; k < DaysPerRow; ++k) {
        latin += Select::WeekdayKey(1, k, false).substr(9);
        arabic += Select::WeekdayKey(1, k, true).substr(9);
    }
    EXPECT_EQ(latin, "2345671");
    EXPECT_EQ(arabic, "6543217");
}

// The three state flags are complete, locked and in progress, and no case sets more than one. A
// date after today wins over progress, and the animation flag turns a full day back into a plain
// unfinished one.
TEST(CalendarDayState, HowACellDrawsItsDay) {
    const DateTime today(2024, 3, 10);
    const auto day = [](int d, float progress, bool ignore = false) {
        DailyChallengeCalendarDayData data;
        data.Date = DateTime(2024, 3, d);
        data.Progress = progress;
        data.IgnoreProgressForAnimation = ignore;
        return data;
    };
    struct Case {
        const char* Name;
        DailyChallengeCalendarDayData Day;
        DailyChallengeCalendarDayState State;
    } cases[] = {
        {"a future day is locked, even half played", day(11, 0.5f), {false, true, false}},
        {"today unplayed", day(10, 0), {false, false, false}},
        {"in progress", day(4, 0.5f), {false, false, true}},
        {"complete", day(1, 1), {true, false, false}},
        {"just won: drawn unfinished until the star lands", day(2, 1, true), {false, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(DailyChallengeCalendarDayState::Of(c.Day, today), c.State);
    }
    EXPECT_FLOAT_EQ(DailyChallengeCalendarDayState::Fill(0.5f), 0.5f);
    // The marker goes a full turn of −360 degrees over the whole progress, so half of it is −180.
    EXPECT_FLOAT_EQ(DailyChallengeCalendarDayState::MarkerRotation(0.5f), -180);
    // An unfinished ring stops at 0.975, so 0.99 does not look closed, and negative progress is
    // held at 0.
    EXPECT_FLOAT_EQ(DailyChallengeCalendarDayState::Fill(0.99f), 0.975f);
    EXPECT_FLOAT_EQ(DailyChallengeCalendarDayState::Fill(-1), 0);
    // Digits of 20 and 30 pixels at 100 pixels a unit move left by the 10.
    EXPECT_FLOAT_EQ(DailyChallengeCalendarDayState::DigitsX(20, 30, 100), -10);
    // The shift only ever goes to the left: when the first digit is the wider one the result is 0,
    // not +10.
    EXPECT_FLOAT_EQ(DailyChallengeCalendarDayState::DigitsX(30, 20, 100), 0);
    EXPECT_FLOAT_EQ(DailyChallengeCalendarDayState::DigitsX(20, 20, 100), 0) << "one digit: w2 = w1";
}

TEST(CalendarMoves, TargetsArrowsAndPositions) {
    // Halves go to the even page: 2.5 pages → 2, 3.5 → 4.
    EXPECT_EQ(Moves::TargetIndex(2.5f * 375, 375, 0, 10), 2);
    // Rounding half away from zero would agree here but give 3 for 2.5 pages; both cases are
    // needed to pin down the rounding to even.
    EXPECT_EQ(Moves::TargetIndex(3.5f * 375, 375, 0, 10), 4);
    // The step is added to the page nearest the scroll position, 3 + 1 = 4, and the sum is then
    // held within 0 and the last index.
    EXPECT_EQ(Moves::TargetIndex(3 * 375, 375, 1, 10), 4);
    EXPECT_EQ(Moves::TargetIndex(9 * 375, 375, 1, 10), 9) << "kept on the last month";
    EXPECT_EQ(Moves::TargetIndex(0, 375, -1, 10), 0);
    // One month: no arrows, position 0, every move re-targets it.
    EXPECT_EQ(Moves::PreviousArrowAlpha(0, 1), 0);
    EXPECT_EQ(Moves::NextArrowAlpha(0, 1), 0);
    // The position is index ÷ (count − 1), so a single month would divide by zero and has to be
    // answered separately. For index 2 of 5 it is 2 ÷ 4 = 0.5.
    EXPECT_EQ(Moves::NormalisedPosition(0, 1), 0);
    EXPECT_EQ(Moves::TargetIndex(0, 375, 1, 1), 0);
    EXPECT_EQ(Moves::PreviousArrowAlpha(3, 4), 1);
    EXPECT_EQ(Moves::NextArrowAlpha(3, 4), 0);
    EXPECT_FLOAT_EQ(Moves::NormalisedPosition(2, 5), 0.5f);
    EXPECT_EQ(Moves::OpeningIndex(-1, 4), 3) << "no matching month opens the last";
    // An index past the end falls back to the last month just as −1 does, so the result is a valid
    // page whenever there is at least one month.
    EXPECT_EQ(Moves::OpeningIndex(7, 4), 3);
    // The step is the sign of the second value less the first; equal values give 0, so the
    // calendar settles back on the page it is on.
    EXPECT_EQ(Moves::DragStep(100, 160), 1);
    EXPECT_EQ(Moves::DragStep(100, 40), -1);
    EXPECT_EQ(Moves::DragStep(100, 100), 0);
}

TEST(CalendarLayoutValues, TheVariantFollowsTheDevice) {
    // The three values are for phone, upright tablet and sideways tablet, in that order. All
    // differ, so a wrong choice cannot pass by chance.
    const SerializedValue<float> width{-40, 490, 526};
    const struct {
        const char* Name;
        Utils::TypeOfMobileDevice Type;
        int Width, Height;
        float Expected;
    } cases[] = {
        {"phone", Utils::TypeOfMobileDevice::Phone, 375, 667, -40},
        {"a phone turned sideways keeps its value", Utils::TypeOfMobileDevice::Phone, 667, 375, -40},
        {"tablet upright", Utils::TypeOfMobileDevice::Tablet, 834, 1194, 490},
        {"a turned tablet reads the landscape value", Utils::TypeOfMobileDevice::Tablet, 1194, 834, 526},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // A device of its own: the kind is decided once per runtime.
        const Core::InstalledRuntime device;
        Engine::HeadlessHarness screen(Engine::DeviceProfile::ForWindow(c.Width, c.Height, 160));
        // The detector has to be in place before the value is read, because the first answer about
        // the device kind is kept. The size comes from the harness, and only a tablet's choice
        // depends on it.
        Utils::ScreenUtils::SetDeviceTypeDetector(std::make_shared<Fakes::FixedDeviceKind>(c.Type));
        EXPECT_EQ(width.Value(), c.Expected);
    }
}

TEST(CalendarLayoutValues, TheFileOverridesWhatItNames) {
    // Each object in the text names a single value, so everything around it has to come from the
    // defaults: the other button widths, the rest of the phone layout and both tablet layouts.
    const auto read = DailyChallengeCalendarUiSettings::Parse(
        R"({"buttonWidth": {"tabletLandscape": 600}, "monthLayout": {"phone": {"cellSize": 40}}})");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->ButtonWidth.PhoneValue(), -40);
    EXPECT_EQ(read->ButtonWidth.TabletLandscapeValue(), 600);
    EXPECT_EQ(read->MonthLayout.PhoneValue().CellSize, 40);
    EXPECT_EQ(read->MonthLayout.PhoneValue().MinCalendarHeight, 382);
    EXPECT_EQ(read->MonthLayout.TabletPortraitValue(), DailyChallengeMonthLayoutSettings{});

    // An array is well-formed JSON but not the object expected at the root, and it is reported as
    // unreadable. A known name with a value of the wrong type is reported as malformed instead, so
    // callers can tell the two apart.
    EXPECT_EQ(DailyChallengeCalendarUiSettings::Parse("[1]").Error().reason,
              DailyChallengeCalendarUiSettings::ReadFailure::Unreadable);
    EXPECT_EQ(DailyChallengeCalendarUiSettings::Parse(R"({"buttonWidth": {"phone": "wide"}})").Error().reason,
              DailyChallengeCalendarUiSettings::ReadFailure::Malformed);
}

// The layout cases above use the struct's defaults and their own tablet widths, so an edit to the
// file does not show up there; these checks are what ties the file to the same numbers.
TEST(CalendarLayoutValues, TheShippedFileHasTheDesignedValues) {
    const auto settings = DailyChallengeCalendarUiSettings::Load(TALLYRUN_BUILD_ASSETS);
    EXPECT_EQ(settings.ButtonWidth.PhoneValue(), -40);
    EXPECT_EQ(settings.ButtonWidth.TabletPortraitValue(), 490);
    EXPECT_EQ(settings.ButtonWidth.TabletLandscapeValue(), 526);
    // The content width repeats the button width of each orientation, so the two entries have to
    // be changed together.
    EXPECT_EQ(settings.MonthLayout.TabletPortraitValue().ContentWidth, 490);
    EXPECT_EQ(settings.MonthLayout.TabletLandscapeValue().ContentWidth, 526);
    // The cup's 0.34 is the other side of the calendar's 66 %: on a page 700 high it gives 238 and
    // leaves 462.
    EXPECT_FLOAT_EQ(settings.MonthLayout.PhoneValue().CupRatio, 0.34f);
    EXPECT_EQ(settings.MonthLayout.PhoneValue().MinCalendarHeight, 382);
    EXPECT_EQ(settings.MonthLayout.PhoneValue().CellSize, 34);
}

} // namespace
} // namespace Corvane::Tallyrun::DailyChallenge
