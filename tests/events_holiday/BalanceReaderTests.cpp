#include "HolidayEventFake.h"
#include "HolidayTestSupport.h"
#include "events/framework/common/BalanceVariantsUtils.h"
#include "events/holiday/balance/BalanceReader.h"
#include "events/holiday/balance/PathHelper.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Events::Preparation {
namespace {

using namespace Testing;
namespace Variants = Core::BalanceVariantsUtils;

const EventPackage Levels{4, 40, 1'700'000'000, 100, "l", 0};

std::vector<std::uint8_t> Table(std::uint32_t index, std::uint32_t variant) {
    Variants::VariantsTable table;
    table.Add(index, variant);
    return *Variants::TryPackVariantsTable(table);
}

TEST(HolidayPathHelper, NamesOfVariantZeroAndOthers) {
    EXPECT_EQ(PathHelper::GetBalancePath(0), "balance");
    EXPECT_EQ(PathHelper::GetBalancePath(5), "balance_5");
    EXPECT_EQ(PathHelper::GetSegmentPath(0, 3), "segment3");
    EXPECT_EQ(PathHelper::GetSegmentPath(5, 3), "segment_5_3");
    EXPECT_EQ(PathHelper::GetSegmentPath(12, 10), "segment_12_10");
}

class HolidayBalanceReading : public HolidayEventTest {};

TEST_F(HolidayBalanceReading, VariantsSegmentsAndTheirFallbacks) {
    struct Case {
        const char* Name;
        std::uint32_t VariantIndex;
        std::vector<std::string> Stored; // besides the variants table {2: 5}
        bool Read;
        std::uint32_t BalanceIndex;
        std::vector<std::string> LookedUp; // balance and segment names
        std::vector<std::string> Reports;
        bool Removed;
    };
    const std::string missing5 =
        "invalid_value segment_5_3: event_id: 17, variant: 5, error: 'missing segment'";
    const std::vector<Case> cases = {
        {"variant 0", 0, {"balance", "segment3"}, true, 0, {"balance", "segment3"}, {}, false},
        {"variant index 2 maps to 5",
         2,
         {"balance_5", "segment_5_3"},
         true,
         5,
         {"balance_5", "segment_5_3"},
         {},
         false},
        {"segment 0 stands in",
         2,
         {"balance_5", "segment_5_0"},
         true,
         5,
         {"balance_5", "segment_5_3", "segment_5_0"},
         {missing5},
         false},
        {"no segment at all",
         2,
         {"balance_5"},
         false,
         0,
         {"balance_5", "segment_5_3", "segment_5_0"},
         {missing5, "no_data segment_5_0: event_id:17, variant: 5, error: 'missing default segment'"},
         true},
        {"no balance",
         2,
         {"segment_5_3"},
         false,
         0,
         {"balance_5"},
         {"no_data balance_5: event_id: 17, variant: 5"},
         true},
        {"variant index without an entry",
         3,
         {"balance_5", "segment_5_3"},
         false,
         0,
         {},
         {"invalid_value balance_variant_table: event_id: 17. variant_index: 3, error: 'variant not found in "
          "table'"},
         true},
    };
    event.Data().SetContentSegment(3);
    for (const Case& c : cases) {
        door.Resources.clear();
        door.LookedUp.clear();
        door.Calls.clear();
        analytics->Clear();
        Put(Levels, "variants_table", Table(2, 5));
        for (const auto& name : c.Stored) {
            Put(Levels, name, name.starts_with("balance") ? Bytes(EventBalance{}) : Bytes(ThreeLevels()));
        }
        const auto full = BalanceReader::TryGetBalanceFull(door, event, &Levels, false, 3, c.VariantIndex);
        std::erase(door.LookedUp, "variants_table");
        EXPECT_EQ(full.has_value(), c.Read) << c.Name;
        if (full) {
            EXPECT_EQ(full->BalanceIndex, c.BalanceIndex) << c.Name;
            EXPECT_EQ(full->Segment->levels.size(), 3U) << c.Name;
        }
        EXPECT_EQ(door.LookedUp, c.LookedUp) << c.Name;
        EXPECT_EQ(ReportTexts(), c.Reports) << c.Name;
        EXPECT_EQ(door.Calls,
                  c.Removed ? std::vector<std::string>{"remove " + Key(Levels)} : std::vector<std::string>{})
            << c.Name;
    }
}

TEST_F(HolidayBalanceReading, SegmentZeroMissingIsLookedUpOnce) {
    Put(Levels, "balance", Bytes(EventBalance{}));
    EXPECT_FALSE(BalanceReader::TryGetBalanceFull(door, event, &Levels, false, 0, 0));
    EXPECT_EQ(door.LookedUp, (std::vector<std::string>{"balance", "segment0"}));
    EXPECT_EQ(ReportTexts(),
              std::vector<std::string>{
                  "invalid_value segment0: event_id: 17, variant: 0, error: 'missing segment'"});
    EXPECT_EQ(door.Calls, std::vector<std::string>{"remove " + Key(Levels)});
    EXPECT_FALSE(BalanceReader::TryGetBalanceFull(door, event, nullptr, false, 0, 0)) << "no package";
}

TEST_F(HolidayBalanceReading, GarbageAndInvalidRecordsAreReportedWithThePackageAsSource) {
    Put(Levels, "balance", Bytes(EventBalance{}));
    Put(Levels, "segment0", {0xFF, 0x01, 0x02});
    EXPECT_FALSE(BalanceReader::TryGetBalanceFull(door, event, &Levels, false, 0, 0));
    auto reports = Reports();
    ASSERT_EQ(reports.size(), 1U);
    EXPECT_EQ(reports[0].Param("reason"), "parse_error");
    EXPECT_EQ(reports[0].Param("object"), "segment0");
    EXPECT_EQ(reports[0].Param("source"), "package_4_40");
    EXPECT_TRUE(reports[0].Param("message")->starts_with("event_id: 17, variant: 0, error: '"));
    EXPECT_EQ(door.Calls, std::vector<std::string>{"remove " + Key(Levels)});

    analytics->Clear();
    Put(Levels, "segment0", Bytes(SegmentBalance{}));
    EXPECT_FALSE(BalanceReader::TryGetBalanceFull(door, event, &Levels, false, 0, 0));
    EXPECT_EQ(ReportTexts(),
              std::vector<std::string>{"invalid_value segment0: event_id: 17, variant: 0, error: "
                                       "'levels_and_steps_null,levels_null'"});
}

} // namespace
} // namespace Corvane::Tallyrun::Events::Preparation
