// The holiday's single-unit countdown: which unit a time left takes, its
// whole value, and when the text is reported unchanged.
#include "events/holiday/ui/EventPreparationTimerFormatter.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Events::Preparation {
namespace {

using Period = EventPreparationTimerFormatter::Period;
using Corvane::Core::TimeSpan;

// The bar in the pattern marks where the second placeholder lands; it comes out empty in the texts
// expected below, so "1|" is a value of 1 with nothing after it.
EventPreparationTimerFormatter Made() {
    EventPreparationTimerFormatter formatter("{0}|{1}", nullptr);
    formatter.Initialize(101, 9001, "d", "h", "m", "s");
    formatter.Reset();
    return formatter;
}

TEST(HolidayTimerFormatter, TheLargestUnitThatAppliesAndItsWholeValue) {
    struct Case {
        const char* Name;
        TimeSpan Left;
        Period Unit;
        std::int32_t Value;
    };
    // The two unit limits differ: 60 minutes stay minutes, while 60 seconds already become 1
    // minute. Fractions are cut, not rounded, so 49.5 hours give 49 and 59.9 seconds give 59.
    const std::vector<Case> cases = {
        {"61 minutes is an hour", TimeSpan::FromMinutes(61), Period::Hours, 1},
        {"exactly an hour is still minutes", TimeSpan::FromMinutes(60), Period::Minutes, 60},
        {"two days in hours", TimeSpan::FromHours(49.5), Period::Hours, 49},
        {"a minute", TimeSpan::FromSeconds(60), Period::Minutes, 1},
        {"59 seconds", TimeSpan::FromSeconds(59.9), Period::Seconds, 59},
        {"nothing left", TimeSpan::FromSeconds(0), Period::Seconds, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // A new formatter per case keeps an earlier value from turning the result into
        // "unchanged".
        auto formatter = Made();
        EXPECT_EQ(formatter.Format(c.Left), std::to_string(c.Value) + "|");
        EXPECT_EQ(formatter.LastPeriod(), c.Unit);
        EXPECT_EQ(formatter.Value(), c.Value);
    }
}

TEST(HolidayTimerFormatter, TheSameWholeValueIsUnchangedAndANewOneIsWritten) {
    auto formatter = Made();
    // 125 and 121 minutes both hold two whole hours, so the second call returns no text; 119
    // minutes hold one.
    ASSERT_EQ(formatter.Format(TimeSpan::FromMinutes(125)), "2|");
    EXPECT_EQ(formatter.Format(TimeSpan::FromMinutes(121)), std::nullopt) << "still two whole hours";
    EXPECT_EQ(formatter.Format(TimeSpan::FromMinutes(119)), "1|");
    EXPECT_EQ(formatter.Format(TimeSpan::FromMinutes(59.5)), "59|") << "the unit changes to minutes";
    // Reset forgets the last value, so the same 59.5 minutes give a text again.
    formatter.Reset();
    EXPECT_EQ(formatter.Format(TimeSpan::FromMinutes(59.5)), "59|") << "a reset writes again";
}

TEST(HolidayTimerFormatter, ATimePastTheEndIsAnEmptyText) {
    auto formatter = Made();
    // An empty string is still a text, unlike std::nullopt, which stands for "unchanged"; a
    // negative time gives the former on the repeat too.
    EXPECT_EQ(formatter.Format(TimeSpan::FromSeconds(-1)), std::string());
    EXPECT_EQ(formatter.Format(TimeSpan::FromSeconds(-1)), std::string()) << "never reported unchanged";
}

} // namespace
} // namespace Corvane::Tallyrun::Events::Preparation
