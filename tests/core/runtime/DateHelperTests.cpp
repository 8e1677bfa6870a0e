/*
 * Pins calendar arithmetic and the number and text forms that dates are converted to: binary,
 * seconds precision, file time and Unix time. It then covers id equality and the JSON text of
 * fallback records. Bad input takes different paths: some conversions throw, others log a line and
 * return the caller's fallback. Dates compare by their ticks and not by their kind, so the kind is
 * checked separately where it matters. Tests that depend on the local zone fix its offset first
 * and clear it at the end.
 */
#include "base/Exceptions.h"
#include "core/data/LogCapture.h"
#include "core/extensions/CoreDateTimeExt.h"
#include "core/extensions/CoreDateTimeUnixExt.h"
#include "core/runtime/DateTime.h"
#include "core/runtime/FallbackData.h"
#include "core/runtime/LocalTimeZone.h"
#include "core/runtime/VaneId.h"

#include <gtest/gtest.h>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <unordered_set>
#include <vector>

namespace Corvane::Core {
namespace {

namespace CoreDateTimeExt = Extensions::CoreDateTimeExt;
namespace CoreDateTimeUnixExt = Extensions::DateTimeUnix::CoreDateTimeUnixExt;

using ConsoleCapture = Tests::LogCapture;

TEST(DateTimes, CalendarPartsAndArithmetic) {
    struct Case {
        DateTime Date;
        int Year, Month, Day, Hour, Minute, Second;
        DayOfWeek Weekday;
        int DayOfYear;
    };
    // The rows sit on the edges: the first and last representable years, the leap day as day 60
    // (31 + 29), and the last day of a leap year as day 366.
    const std::vector<Case> cases = {
        {DateTime(1, 1, 1), 1, 1, 1, 0, 0, 0, DayOfWeek::Monday, 1},
        {DateTime(1970, 1, 1, 0, 0, 1), 1970, 1, 1, 0, 0, 1, DayOfWeek::Thursday, 1},
        {DateTime(2000, 2, 29, 23, 59, 59), 2000, 2, 29, 23, 59, 59, DayOfWeek::Tuesday, 60},
        {DateTime(2024, 12, 31, 12, 30, 15), 2024, 12, 31, 12, 30, 15, DayOfWeek::Tuesday, 366},
        {DateTime(9999, 12, 31, 23, 59, 59), 9999, 12, 31, 23, 59, 59, DayOfWeek::Friday, 365},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Date.ToString());
        EXPECT_EQ(c.Date.Year(), c.Year);
        EXPECT_EQ(c.Date.Month(), c.Month);
        EXPECT_EQ(c.Date.Day(), c.Day);
        EXPECT_EQ(c.Date.Hour(), c.Hour);
        EXPECT_EQ(c.Date.Minute(), c.Minute);
        EXPECT_EQ(c.Date.Second(), c.Second);
        EXPECT_EQ(c.Date.DayOfWeek(), c.Weekday);
        EXPECT_EQ(c.Date.DayOfYear(), c.DayOfYear);
    }
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), CoreDateTimeUnixExt::UnixEpochTicks);
    // The day is cut to the last one of the target month. 31 January plus a month gives 29
    // February, and 31 March 2024 minus 13 months gives 28 February 2023.
    EXPECT_EQ(DateTime(2024, 1, 31).AddMonths(1), DateTime(2024, 2, 29));
    EXPECT_EQ(DateTime(2024, 3, 31).AddMonths(-13), DateTime(2023, 2, 28));
    EXPECT_EQ(DateTime(2024, 1, 1).AddDays(-1), DateTime(2023, 12, 31));
    EXPECT_EQ(DateTime(2024, 1, 1, 10, 0, 0) - DateTime(2024, 1, 1), TimeSpan(10, 0, 0));
    EXPECT_EQ(DateTime(2024, 5, 6, 7, 8, 9).ToString(), "05/06/2024 07:08:09");
    // 2023 has no 29 February, and hour 24 is refused instead of being carried into the next day.
    EXPECT_THROW(DateTime(2023, 2, 29), Base::ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime(2023, 1, 1, 24, 0, 0), Base::ArgumentOutOfRangeException);
    EXPECT_THROW(DateTime::MaxValue().AddTicks(1), Base::ArgumentOutOfRangeException);
}

TEST(DateTimes, BinaryFormReadsItsMarksAndRejectsTicksPastTheLastDate) {
    // The two top bits of the binary form hold the kind: bit 62 marks UTC and the sign bit marks
    // local. The low 62 bits hold the ticks.
    constexpr std::int64_t UtcBit = std::int64_t{1} << 62;
    constexpr std::int64_t LocalBit = std::numeric_limits<std::int64_t>::min();
    const DateTime utc(2024, 2, 29, 23, 59, 58, DateTimeKind::Utc);
    EXPECT_EQ(DateTime::FromBinary(utc.ToBinary()), utc);
    EXPECT_EQ(DateTime::FromBinary(utc.ToBinary()).Kind(), DateTimeKind::Utc);
    EXPECT_EQ(DateTime::FromBinary(DateTime::MaxTicks), DateTime::MaxValue());
    EXPECT_EQ(DateTime::TryFromBinary(UtcBit | DateTime::MaxTicks), DateTime::MaxValue());
    // Saved bytes may hold any ticks in the low 62 bits; past the last date
    // they are no date at all, whatever the mark.
    for (const std::int64_t mark : {std::int64_t{0}, UtcBit, LocalBit}) {
        // The two ends of the invalid range: the first value past the last date, and all 62 low
        // bits set.
        for (const std::int64_t ticks : {DateTime::MaxTicks + 1, UtcBit - 1}) {
            SCOPED_TRACE(std::to_string(mark) + " " + std::to_string(ticks));
            EXPECT_EQ(DateTime::TryFromBinary(mark | ticks), std::nullopt);
            // For the same input TryFromBinary returns nothing, while FromBinary throws and names
            // its parameter.
            try {
                (void)DateTime::FromBinary(mark | ticks);
                ADD_FAILURE() << "read as a date";
            } catch (const Base::ArgumentException& e) {
                EXPECT_EQ(e.ParamName(), "dateData");
            }
        }
    }
}

TEST(DateTimes, LocalConversionsFollowTheZone) {
    LocalTimeZone::SetFixedOffset(TimeSpan(-5, 0, 0));
    const DateTime utc(2024, 6, 1, 3, 0, 0, DateTimeKind::Utc);
    // 03:00 minus five hours falls on the evening before, which also crosses a month.
    EXPECT_EQ(utc.ToLocalTime(), DateTime(2024, 5, 31, 22, 0, 0));
    EXPECT_EQ(utc.ToLocalTime().Kind(), DateTimeKind::Local);
    EXPECT_EQ(utc.ToLocalTime().ToUniversalTime(), utc);
    EXPECT_EQ(DateTime(2024, 6, 1).ToUniversalTime(), DateTime(2024, 6, 1, 5, 0, 0))
        << "unmarked is taken as local";
    // The offset is shared by the whole process, so it must not stay set for the tests that
    // follow.
    LocalTimeZone::SetFixedOffset(std::nullopt);
}

TEST(DateHelpers, SecondsPrecisionRoundTripsAndBadNumbersGiveTheDefault) {
    const DateTime date(2023, 11, 5, 17, 4, 59);
    // The decimal digits are year, month, day, hour, minute and second in a row, so 20231105170459
    // reads as 2023-11-05 17:04:59.
    EXPECT_EQ(CoreDateTimeExt::ToSecondsPrecision(date), 20231105170459);
    EXPECT_EQ(CoreDateTimeExt::FromSecondsPrecision(20231105170459, DateTime()), date);
    EXPECT_EQ(CoreDateTimeExt::FromSecondsPrecision(20231105170459, DateTime()).Second(), 59);

    const DateTime fallback(2000, 1, 1);
    struct Case {
        std::int64_t Number;
        std::string Line;
    };
    // The line names the half that failed. 20230101246000 has a good date but hour 24 and minute
    // 60, so it blames the time. Month 13, 30 February, a negative number and the largest number
    // all blame the date.
    const std::vector<Case> bad = {
        {20231305000000,
         "[GE] Can't create DateTime from 20231305000000: Year, Month, and Day parameters describe an "
         "un-representable DateTime."},
        {20230230000000,
         "[GE] Can't create DateTime from 20230230000000: Year, Month, and Day parameters describe an "
         "un-representable DateTime."},
        {20230101246000,
         "[GE] Can't create DateTime from 20230101246000: Hour, Minute, and Second parameters describe "
         "an un-representable DateTime."},
        {-1,
         "[GE] Can't create DateTime from -1: Year, Month, and Day parameters describe an un-representable "
         "DateTime."},
        {std::numeric_limits<std::int64_t>::max(),
         "[GE] Can't create DateTime from 9223372036854775807: Year, Month, and Day parameters describe an "
         "un-representable DateTime."},
    };
    for (const auto& c : bad) {
        SCOPED_TRACE(c.Number);
        // A new capture for each case, so the comparison below also proves that exactly one line
        // was logged.
        ConsoleCapture console;
        EXPECT_EQ(CoreDateTimeExt::FromSecondsPrecision(c.Number, fallback), fallback);
        EXPECT_EQ(console.Lines,
                  (std::vector<std::pair<Log::ConsoleLevel, std::string>>{{Log::ConsoleLevel::Log, c.Line}}));
    }
}

TEST(DateHelpers, FileTimeTexts) {
    const DateTime fallback(2000, 1, 1);
    const DateTime date(2021, 3, 4, 5, 6, 7, DateTimeKind::Utc);
    const std::string text = CoreDateTimeExt::ToFileTimeUtcString(date);
    // File time counts steps of 100 nanoseconds since 1601 in UTC, so a date in whole seconds ends
    // in seven zeros.
    EXPECT_EQ(text, "132593079670000000");
    EXPECT_EQ(CoreDateTimeExt::GetDateTimeFromFileUtc(text, fallback), date);
    EXPECT_EQ(CoreDateTimeExt::GetDateTimeFromFileUtc(text, fallback).Kind(), DateTimeKind::Utc);
    {
        ConsoleCapture console;
        EXPECT_EQ(CoreDateTimeExt::GetDateTimeFromFileUtc("", fallback), fallback);
        // Text that is no number counts as zero and gives the first file time date, not the
        // fallback, and nothing is logged.
        EXPECT_EQ(CoreDateTimeExt::GetDateTimeFromFileUtc("not a number", fallback), DateTime(1601, 1, 1));
        EXPECT_TRUE(console.Lines.empty());
    }
    {
        ConsoleCapture console;
        // A negative number does parse but is no valid file time. This path logs an error and
        // returns the fallback.
        EXPECT_EQ(CoreDateTimeExt::GetDateTimeFromFileUtc("-5", fallback), fallback);
        ASSERT_EQ(console.Lines.size(), 1u);
        EXPECT_EQ(console.Lines[0].second,
                  "DateTime parsing error! Value: -5 Error: Not a valid Win32 FileTime.");
        EXPECT_EQ(console.Lines[0].first, Log::ConsoleLevel::Error);
    }
    LocalTimeZone::SetFixedOffset(TimeSpan(2, 0, 0));
    // 07:06:07 at UTC+2 is the same instant as the 05:06:07 UTC above, so both give the same text.
    const DateTime local(2021, 3, 4, 7, 6, 7);
    EXPECT_EQ(CoreDateTimeExt::ToFileTimeString(local), text) << "an unmarked date is taken as local";
    EXPECT_EQ(CoreDateTimeExt::FromFileTimeString(text, fallback), local);
    EXPECT_EQ(CoreDateTimeExt::FromFileTimeString(text, fallback).Kind(), DateTimeKind::Local);
    LocalTimeZone::SetFixedOffset(std::nullopt);
}

TEST(DateHelpers, UnixTimestamps) {
    EXPECT_EQ(CoreDateTimeUnixExt::ToUnixTimestamp(DateTime(1970, 1, 1, 0, 0, 1)), 1u);
    EXPECT_EQ(CoreDateTimeUnixExt::FromUnixTimestamp(0), DateTime(1970, 1, 1));
    EXPECT_EQ(CoreDateTimeUnixExt::FromUnixTimestamp(0).Kind(), DateTimeKind::Unspecified);
    // This date is exactly 2 to the power 32 seconds after 1970, so the low 32 bits are all zero.
    // One second before 1970 is -1 and wraps to 0xFFFFFFFF in the same way.
    EXPECT_EQ(CoreDateTimeUnixExt::ToUnixTimestamp(DateTime(2106, 2, 7, 6, 28, 16)), 0u) << "cut to 32 bits";
    EXPECT_EQ(CoreDateTimeUnixExt::ToUnixTimestamp(DateTime(1969, 12, 31, 23, 59, 59)), 0xFFFFFFFFu);
    // Half a second before 1970 gives 0 and not -1, because the fraction is dropped instead of
    // rounded down.
    EXPECT_EQ(CoreDateTimeUnixExt::ToUnixTimestamp(DateTime(1970, 1, 1).AddMilliseconds(-500)), 0u)
        << "toward zero";
    EXPECT_EQ(CoreDateTimeUnixExt::ToUnixTimestamp64(DateTime(1969, 12, 31, 23, 59, 59)), -1);
    EXPECT_EQ(CoreDateTimeUnixExt::FromUnixTimestamp64(-1), DateTime(1969, 12, 31, 23, 59, 59));
    EXPECT_EQ(CoreDateTimeUnixExt::ToUnixTimestamp(DateTime(2024, 1, 1, 0, 0, 0, DateTimeKind::Local)),
              1704067200u)
        << "the mark is ignored";
    // The largest count of seconds is far past the last date and must end in an exception, not in
    // an overflowed date.
    EXPECT_THROW(CoreDateTimeUnixExt::FromUnixTimestamp64(std::numeric_limits<std::int64_t>::max()),
                 Base::ArgumentOutOfRangeException);
}

TEST(VaneIds, ValueEquality) {
    // Leaving out the fourth part is the same as passing 0.
    EXPECT_EQ(VaneId(1, 2, 3), VaneId(1, 2, 3, 0));
    EXPECT_NE(VaneId(1, 2, 3, 4), VaneId(1, 2, 3, 5));
    EXPECT_NE(VaneId(1, 2, 3), VaneId(3, 2, 1));
    std::unordered_set<VaneId> ids{VaneId(1, 2, 3), VaneId(1, 2, 3), VaneId(0, 0, 0, 1)};
    // Three ids go in and two are equal. The set merges them only if equal ids also have equal
    // hashes.
    EXPECT_EQ(ids.size(), 2u);
}

TEST(FallbackRecords, CodesAndTexts) {
    struct Case {
        std::shared_ptr<IFallbackData> Data;
        int Code;
        std::string Text;
    };
    // The exact text is compared, so spacing and member order count. Code comes first and is
    // followed by a space, and the other members follow without spaces in alphabetical order,
    // whatever the order of the constructor's arguments.
    const std::vector<Case> cases = {
        {std::make_shared<StorageFallbackData>(500, 20), 10001,
         R"({"Code": 10001,"Available":20,"Required":500})"},
        {std::make_shared<NetworkFallbackData>(), 10002, R"({"Code": 10002})"},
        {std::make_shared<ExceptionFallbackData>(std::make_exception_ptr(std::runtime_error("disk full"))),
         10003, R"({"Code": 10003,"Message":"disk full"})"},
        {std::make_shared<ExceptionFallbackData>(), 10003, R"({"Code": 10003,"Message":""})"},
        {std::make_shared<MessageFallbackData>("said \"no\"\n"), 10004,
         R"({"Code": 10004,"Message":"said \"no\"\n"})"},
        {std::make_shared<ServerFallbackData>("u", 503, "timeout", 12), 10005,
         R"({"Code": 10005,"Message":"timeout","ServerCode":503,"Url":"u"})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text);
        EXPECT_EQ(c.Data->Code(), c.Code);
        EXPECT_EQ(c.Data->ToString(), c.Text);
        // A separate check from the comparison above: quotes and line breaks in a message must be
        // escaped, or the text would no longer parse.
        EXPECT_TRUE(nlohmann::json::accept(c.Data->ToString())) << "the text is always valid JSON";
    }
}

} // namespace
} // namespace Corvane::Core
