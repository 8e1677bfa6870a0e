/*
 * Checks how BalanceReader turns a variant index and a segment number into a balance and a
 * segment, and what it does when a part is missing or broken. A nonzero variant index goes through
 * the variants table to a balance index, PathHelper turns that into file names, and the door looks
 * them up. Each test compares the names looked up, the reports sent and the calls made on the
 * door, since a failed read must also ask for the package's removal.
 */
#include "HolidayEventFake.h"
#include "HolidayTestSupport.h"
#include "events/framework/common/BalanceVariantsUtils.h"
#include "events/holiday/balance/BalanceReader.h"
#include "events/holiday/balance/PathHelper.h"
#include "support/TempFiles.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Events::Preparation {
namespace {

using namespace Testing;
using Events::Testing::SavePackage;

const EventPackage Levels{4, 40, 1'700'000'000, 100, "l", 0};

// Variant 0 uses the plain names without a separator, as in segment3. Other variants put
// underscores around both numbers, which keeps variant 12 with segment 10 distinct from variant 1
// with segment 210.
TEST(HolidayPathHelper, NamesOfVariantZeroAndOthers) {
    EXPECT_EQ(PathHelper::GetBalancePath(0), "balance");
    EXPECT_EQ(PathHelper::GetBalancePath(5), "balance_5");
    EXPECT_EQ(PathHelper::GetSegmentPath(0, 3), "segment3");
    EXPECT_EQ(PathHelper::GetSegmentPath(5, 3), "segment_5_3");
    EXPECT_EQ(PathHelper::GetSegmentPath(12, 10), "segment_12_10");
}

// Adds nothing to the base fixture; it gives these tests a suite name of their own.
class HolidayBalanceReading : public HolidayEventTest {};

// Over the package tallyrun-events builds from
// tests/data/events/holiday/scorepoints/levels: variants 0 (segment 3), 5
// (segments 0 and 3), 7 (no segment) and 8 (no balance), with the table
// {2: 5, 4: 7, 6: 8}; each segment has its own count of steps.
TEST_F(HolidayBalanceReading, VariantsSegmentsAndTheirFallbacksInABuiltPackage) {
    struct Case {
        const char* Name;
        // A key of the variants table, not the number in the file names; that one is BalanceIndex
        // below.
        std::uint32_t VariantIndex;
        std::uint32_t Segment;
        std::optional<std::size_t> Steps; // of the segment read; none when nothing is
        std::uint32_t BalanceIndex;
        std::vector<std::string> LookedUp; // balance and segment names
        // A fallback that works still reports the missing segment, so a report alone does not mean
        // failure. When segment 0 itself was asked for, there is no second lookup and no second
        // report.
        std::vector<std::string> Reports;
    };
    const std::vector<Case> cases = {
        {"variant 0", 0, 3, 3, 0, {"balance", "segment3"}, {}},
        {"variant index 2 maps to 5", 2, 3, 2, 5, {"balance_5", "segment_5_3"}, {}},
        {"segment 0 stands in",
         2,
         2,
         1,
         5,
         {"balance_5", "segment_5_2", "segment_5_0"},
         {"invalid_value segment_5_2: event_id: 17, variant: 5, error: 'missing segment'"}},
        {"no segment at all",
         4,
         3,
         std::nullopt,
         0,
         {"balance_7", "segment_7_3", "segment_7_0"},
         {"invalid_value segment_7_3: event_id: 17, variant: 7, error: 'missing segment'",
          "no_data segment_7_0: event_id:17, variant: 7, error: 'missing default segment'"}},
        {"segment 0 missing is looked up once",
         4,
         0,
         std::nullopt,
         0,
         {"balance_7", "segment_7_0"},
         {"invalid_value segment_7_0: event_id: 17, variant: 7, error: 'missing segment'"}},
        {"no balance", 6, 3, std::nullopt, 0, {"balance_8"}, {"no_data balance_8: event_id: 17, variant: 8"}},
        {"variant index without an entry",
         3,
         3,
         std::nullopt,
         0,
         {},
         {"invalid_value balance_variant_table: event_id: 17. variant_index: 3, error: 'variant not found in "
          "table'"}},
    };
    const auto built = Corvane::Tests::ReadFileBytes(TALLYRUN_HOLIDAY_PACKAGES "/scorepoints_levels.cvr");
    const std::string savedFile =
        Core::PackagesUtils::GetPackagePathSave(Levels.PackageType, Levels.PackageId);
    door.Saved = true;
    for (const Case& c : cases) {
        door.LookedUp.clear();
        door.Calls.clear();
        analytics->Clear();
        // Saved anew for each case, because a failed read deletes the file that the next case
        // needs.
        ASSERT_TRUE(SavePackage(Levels, built)) << c.Name;
        const auto full =
            BalanceReader::TryGetBalanceFull(door, event, &Levels, false, c.Segment, c.VariantIndex);
        // The table lookup is dropped from the record, so the cases list balance and segment names
        // only. In the case without a table entry nothing remains.
        std::erase(door.LookedUp, "variants_table");
        ASSERT_EQ(full.has_value(), c.Steps.has_value()) << c.Name;
        if (full) {
            EXPECT_EQ(full->BalanceIndex, c.BalanceIndex) << c.Name;
            EXPECT_EQ(full->Balance->levelsMode, LevelsMode::ScorePoints) << c.Name;
            EXPECT_EQ(full->Segment->steps.size(), *c.Steps) << c.Name;
        }
        EXPECT_EQ(door.LookedUp, c.LookedUp) << c.Name;
        EXPECT_EQ(ReportTexts(), c.Reports) << c.Name;
        // A failure must ask for removal of the package exactly once, and a success must leave the
        // door alone.
        EXPECT_EQ(door.Calls,
                  full ? std::vector<std::string>{} : std::vector<std::string>{"remove " + Key(Levels)})
            << c.Name;
        // Looks at the disk as well: the saved file has to be gone after a failure and still there
        // after a success.
        EXPECT_EQ(Core::PathFilesUtils::IsFileExistsDownloadable(savedFile), full.has_value()) << c.Name;
    }
}

// A null package counts as nothing to read: no lookup, and no removal either, as there is no
// package to remove.
TEST_F(HolidayBalanceReading, NoPackageReadsNothing) {
    EXPECT_FALSE(BalanceReader::TryGetBalanceFull(door, event, nullptr, false, 0, 0));
    EXPECT_TRUE(door.LookedUp.empty());
    EXPECT_TRUE(door.Calls.empty());
}

// Two ways to fail on the same segment: bytes that do not parse give parse_error, while a record
// that parses but holds no levels or steps gives invalid_value with the tokens of the balance
// checks.
TEST_F(HolidayBalanceReading, GarbageAndInvalidRecordsAreReportedWithThePackageAsSource) {
    Put(Levels, "balance", Bytes(EventBalance{}));
    Put(Levels, "segment0", {0xFF, 0x01, 0x02});
    EXPECT_FALSE(BalanceReader::TryGetBalanceFull(door, event, &Levels, false, 0, 0));
    auto reports = Reports();
    ASSERT_EQ(reports.size(), 1U);
    EXPECT_EQ(reports[0].Param("reason"), "parse_error");
    EXPECT_EQ(reports[0].Param("object"), "segment0");
    EXPECT_EQ(reports[0].Param("source"), "package_4_40");
    // Only the beginning is compared, because the rest of the message is the parser's own error
    // text.
    EXPECT_TRUE(reports[0].Param("message")->starts_with("event_id: 17, variant: 0, error: '"));
    EXPECT_EQ(door.Calls, std::vector<std::string>{"remove " + Key(Levels)});

    analytics->Clear();
    // Only the segment is replaced; the balance put earlier still answers, although the first read
    // asked for the package's removal.
    Put(Levels, "segment0", Bytes(SegmentBalance{}));
    EXPECT_FALSE(BalanceReader::TryGetBalanceFull(door, event, &Levels, false, 0, 0));
    EXPECT_EQ(ReportTexts(),
              std::vector<std::string>{"invalid_value segment0: event_id: 17, variant: 0, error: "
                                       "'levels_and_steps_null,levels_null'"});
}

} // namespace
} // namespace Corvane::Tallyrun::Events::Preparation
