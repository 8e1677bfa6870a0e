/*
 * Checks how a claimed award gets its time and watched flag, how dates turn into Unix seconds and
 * back, and how the legacy cup id is put together. The claim cases and the conversion cases share
 * one rule: a date's fields are read as UTC.
 */
#include "awards/AwardsMigrator.h"
#include "awards/ClaimAwardModel.h"
#include "awards/DateTimeExtensions.h"
#include "core/runtime/CTime.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <limits>

namespace {

using namespace Corvane::Awards;
using Corvane::Core::DateTime;
namespace Dates = Corvane::Awards::DateTimeExtensions;

TEST(AwardsModels, ClaimFormsGiveTheirTimesAndWatchedFlags) {
    // Set before the models are built, because the claim without a time takes it from this clock.
    Corvane::Core::CTime::SetUtcNow(DateTime(2024, 5, 6, 7, 8, 9));
    const DateTime received(2023, 3, 1, 0, 0, 1);
    const std::uint64_t receivedSeconds = 1677628801; // 2023-03-01 00:00:01 as if UTC
    const DataModels::AdditionalParamsMap params{{1, 100}};

    // A time given in seconds is kept as it is; the forms below that take a date convert it.
    const ClaimAwardModel bySeconds(7, AwardType::Event, true, std::uint64_t{42}, true, params);
    EXPECT_EQ(bySeconds.ReceivedTime(), 42U);
    EXPECT_TRUE(bySeconds.IsWatched());
    EXPECT_TRUE(bySeconds.IsSyncRequired());
    ASSERT_TRUE(bySeconds.AdditionalParams());
    EXPECT_EQ(*bySeconds.AdditionalParams(), params);

    const ClaimAwardModel byDateWatched(7, AwardType::Event, false, received, true, std::nullopt);
    EXPECT_EQ(byDateWatched.ReceivedTime(), receivedSeconds);
    EXPECT_TRUE(byDateWatched.IsWatched());
    EXPECT_FALSE(byDateWatched.AdditionalParams());

    // This form has no watched argument, and the award then counts as not watched.
    const ClaimAwardModel byDate(7, AwardType::Challenge, false, received, std::nullopt);
    EXPECT_EQ(byDate.ReceivedTime(), receivedSeconds);
    EXPECT_FALSE(byDate.IsWatched());

    const ClaimAwardModel now(7, AwardType::Challenge, true, std::nullopt);
    EXPECT_EQ(now.ReceivedTime(), Dates::ToUnixTime(Corvane::Core::CTime::Now()));
    EXPECT_FALSE(now.IsWatched());
    EXPECT_EQ(now.AwardType(), AwardType::Challenge);
}

// The result is unsigned, so one second before 1970 is -1 and wraps to the largest value. That
// value does not convert back: it gives the epoch, not 1969.
TEST(AwardsModels, UnixTimeTruncatesWrapsAndFallsBackToTheEpoch) {
    EXPECT_EQ(Dates::ToUnixTime(DateTime(1970, 1, 1, 0, 0, 0, 900)), 0U);
    EXPECT_EQ(Dates::ToUnixTime(DateTime(1969, 12, 31, 23, 59, 59)),
              std::numeric_limits<std::uint64_t>::max());
    EXPECT_EQ(Dates::ToDateTimeFromUnix(std::numeric_limits<std::uint64_t>::max()), DateTime(1970, 1, 1));
    EXPECT_EQ(Dates::ToDateTimeFromUnix(1677628801), DateTime(2023, 3, 1, 0, 0, 1));
}

// Both parts are padded to two digits: 2009 gives "09", so the id is four characters long.
TEST(AwardsModels, LegacyCupIdIsMonthAndTwoDigitYear) {
    EXPECT_EQ(AwardsMigrator::GetChallengeId(3, 2023), "0323");
    EXPECT_EQ(AwardsMigrator::GetChallengeId(12, 2009), "1209");
}

} // namespace
