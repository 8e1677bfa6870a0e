/*
 * Drives the replaceable clock under a fixed zone of UTC+3: set it, advance it, and hand it back
 * to the system. Clock and zone are static state shared by all tests.
 */
#include "core/runtime/CTime.h"
#include "core/runtime/DateTime.h"
#include "core/runtime/LocalTimeZone.h"

#include <gtest/gtest.h>

namespace Corvane::Core {
namespace {

class CTimeTest : public ::testing::Test {
protected:
    void SetUp() override { LocalTimeZone::SetFixedOffset(TimeSpan(3, 0, 0)); }
    // Puts back both settings, or later tests in the same process would run on a frozen clock or a
    // foreign zone.
    void TearDown() override {
        CTime::UseSystemClock();
        LocalTimeZone::SetFixedOffset(std::nullopt);
    }
};

TEST_F(CTimeTest, FixedTimeOnlyMovesWhenTold) {
    CTime::SetUtcNow(DateTime(2024, 2, 28, 23, 30, 0, DateTimeKind::Utc));
    EXPECT_TRUE(CTime::IsFixed());
    EXPECT_EQ(CTime::UtcNow(), DateTime(2024, 2, 28, 23, 30, 0));
    EXPECT_EQ(CTime::UtcNow().Kind(), DateTimeKind::Utc);
    // 23:30 plus three hours crosses midnight into 29 February, as 2024 is a leap year.
    EXPECT_EQ(CTime::Now(), DateTime(2024, 2, 29, 2, 30, 0)) << "local is UTC plus the zone's offset";
    EXPECT_EQ(CTime::Now().Kind(), DateTimeKind::Local);
    CTime::Advance(TimeSpan::FromMinutes(45));
    EXPECT_EQ(CTime::UtcNow(), DateTime(2024, 2, 29, 0, 15, 0));
}

TEST_F(CTimeTest, ALocalDateIsFixedAsTheSameInstant) {
    CTime::SetUtcNow(DateTime(2024, 1, 1, 12, 0, 0, DateTimeKind::Local));
    // Noon local time at UTC+3 is 09:00 UTC.
    EXPECT_EQ(CTime::UtcNow(), DateTime(2024, 1, 1, 9, 0, 0));
}

TEST_F(CTimeTest, TheSystemClockIsReadUnlessFixed) {
    CTime::SetUtcNow(DateTime(2000, 1, 1));
    CTime::UseSystemClock();
    EXPECT_FALSE(CTime::IsFixed());
    EXPECT_GT(CTime::UtcNow().Year(), 2020);
    CTime::Advance(TimeSpan::FromDays(1));
    EXPECT_TRUE(CTime::IsFixed()) << "advancing fixes the clock first";
}

} // namespace
} // namespace Corvane::Core
