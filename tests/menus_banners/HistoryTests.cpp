// The saved show history over the game's own save stack: its bytes, the
// start-up time-out, and what a damaged or full file does.
#include "core/json/JsonForm.h"
#include "core/runtime/CTime.h"
#include "core/runtime/DateTime.h"
#include "menus/banners/history/BannersHistoryManager.h"
#include "records/RecordsTestSupport.h"
#include "records/serialization/BinarySerializerFacade.h"
#include "support/TempFiles.h"

#include <cstdint>
#include <gtest/gtest.h>

namespace Corvane::Tallyrun::UI::Banners::Testing {
namespace {

using Core::DateTime;
using Core::TimeSpan;
using Tallyrun::Testing::Bytes;
using Tallyrun::Testing::Hex;
using Tallyrun::Testing::SaveStacks;
using Tallyrun::Testing::ToHex;

// Runs BannersHistoryManager over real files in a save stack, with the clock held at a fixed noon.
// A test plants a history or starts with none, builds a manager, which loads the file and drops
// entries that have timed out, and then checks WasShown, the file's bytes or the value read back.
// Writes go through a queue, so File() waits for it before reading raw bytes. Errors the manager
// meets are collected in the same stacks and checked there.
const DateTime Noon = DateTime(2026, 6, 1, 12, 0, 0, Core::DateTimeKind::Utc);

class BannersHistory : public ::testing::Test {
protected:
    BannersHistory() { Core::CTime::SetUtcNow(Noon); }
    // The clock is shared by the whole process, so it is handed back here; otherwise later tests
    // would still run at Noon.
    ~BannersHistory() override { Core::CTime::UseSystemClock(); }

    // Stores a history of `entries` (hash, days from now) as an earlier run
    // left it.
    void Store(const std::vector<std::pair<std::int32_t, double>>& entries) {
        History::BannersHistoryData data;
        for (const auto& [hash, days] : entries) {
            data.History.Add(hash, Core::CTime::Now().AddDays(days).ToBinary());
        }
        Stacks.Binary->SetValue("save/banners.bin", data);
        Stacks.Queue->WaitForAll();
    }
    Bytes File() const {
        Stacks.Queue->WaitForAll();
        return Tests::ReadFileBytes(Stacks.Path("save/banners.bin"));
    }

    SaveStacks Stacks;
};

TEST_F(BannersHistory, FirstShowIsSavedAsALocalBinaryDate) {
    BannersHistoryManager history(Stacks.Binary, Stacks.Errors.Shared());
    EXPECT_FALSE(history.WasShown(0x12345678));
    history.SetShown(0x12345678);
    EXPECT_TRUE(history.WasShown(0x12345678));
    // Header, the description (class 24, field 1: map of int to long),
    // then one entry: the hash and 2026-06-01 12:00 UTC in ticks, bit 63 set.
    EXPECT_EQ(ToHex(File()), ToHex(Hex("01 18 00 01 00 13 00 00 00 06 00 19 00 00 00 0E 00 00 00"
                                       "18 01 01 D3 CC CE 18"
                                       "01 00 78 56 34 12 00 20 8D 4E D5 BF DE 88")));
    // A later first show of the same banner keeps its first date.
    Core::CTime::Advance(TimeSpan::FromDays(1));
    history.SetShown(0x12345678);
    // The 23 characters are the last 8 bytes, two digits each with 7 spaces between, which is the
    // date alone. It still reads noon of 1 June although the clock has moved on to 2 June.
    EXPECT_EQ(ToHex(File()).substr(ToHex(File()).size() - 23), "00 20 8D 4E D5 BF DE 88");
}

// Hash 0 is answered as shown without needing an entry, and marking it shown creates no file.
TEST_F(BannersHistory, AnonymousBannerCountsAsSeenAndIsNeverRecorded) {
    BannersHistoryManager history(Stacks.Binary, Stacks.Errors.Shared());
    EXPECT_TRUE(history.WasShown(0));
    history.SetShown(0);
    EXPECT_EQ(Stacks.Files(), std::vector<std::string>{});
}

TEST_F(BannersHistory, EntriesFarFromNowEitherWayAreDroppedAtStart) {
    // The limit is 30 days in both directions and includes its end: 30 and -30 stay, -31 and 40
    // go. The entry at -30 survives only because the clock does not move between storing it and
    // loading it.
    Store({{1, 40}, {2, -31}, {3, 5}, {4, -5}, {5, 30}, {6, -30}});
    const BannersHistoryManager history(Stacks.Binary, Stacks.Errors.Shared());
    for (const std::int32_t kept : {3, 4, 5, 6}) {
        EXPECT_TRUE(history.WasShown(kept)) << kept;
    }
    EXPECT_FALSE(history.WasShown(1));
    EXPECT_FALSE(history.WasShown(2));
    // Saved at once, so a crash now does not bring them back.
    const auto saved = Stacks.Binary->GetValue<History::BannersHistoryData>("save/banners.bin", {});
    EXPECT_EQ(saved.History.Count(), 4u);
    EXPECT_TRUE(Stacks.Errors->Reports().empty());
}

TEST_F(BannersHistory, NothingTimedOutLeavesTheFileAlone) {
    Store({{3, 5}, {4, -5}});
    const Bytes before = File();
    const BannersHistoryManager history(Stacks.Binary, Stacks.Errors.Shared());
    EXPECT_EQ(File(), before);
}

// An entry whose date cannot be read is reported once but kept, so banner 7 still counts as shown.
TEST_F(BannersHistory, ValueThatIsNoDateIsReportedAndStartGoesOn) {
    History::BannersHistoryData data;
    data.History.Add(7, 0x7FFFFFFFFFFFFFFF);
    Stacks.Binary->SetValue("save/banners.bin", data);
    const BannersHistoryManager history(Stacks.Binary, Stacks.Errors.Shared());
    const auto reports = Stacks.Errors->Reports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].Source, "BannersHistoryManager");
    EXPECT_EQ(reports[0].Reason, Platform::ExceptionReason::invalid_value);
    EXPECT_EQ(reports[0].Object, "Data");
    EXPECT_TRUE(history.WasShown(7));
}

TEST_F(BannersHistory, DamagedFileIsKeptAsideAndTheHistoryStartsEmpty) {
    // The first three bytes are those of the good file in the first test and the damage starts at
    // the fourth, so the file is there but cannot be read through.
    Tests::WriteFileBytes(Stacks.Path("save/banners.bin"), Hex("01 18 00 FF FF"));
    BannersHistoryManager history(Stacks.Binary, Stacks.Errors.Shared());
    EXPECT_FALSE(history.WasShown(5));
    EXPECT_FALSE(Stacks.Errors->Reports().empty());
    history.SetShown(5);
    const auto files = Stacks.Files();
    EXPECT_NE(std::ranges::find(files, "save/banners.bin.corrupt"), files.end())
        << ::testing::PrintToString(files);
    // A second manager has only the file to go by, so this proves the new history was saved and
    // not just held in memory.
    EXPECT_TRUE(BannersHistoryManager(Stacks.Binary, Stacks.Errors.Shared()).WasShown(5));
}

TEST_F(BannersHistory, FullHistoryIsEmptiedWhenOldAndRefusesOneMore) {
    History::BannersHistoryData data;
    const std::int64_t old = Core::CTime::Now().AddDays(-40).ToBinary();
    const std::int64_t recent = Core::CTime::Now().ToBinary();
    // 65535 entries is the most a history takes. The first full one is dated 40 days back, past
    // the 30-day limit, and is emptied on load; the second is dated now and stays full.
    for (std::int32_t hash = 1; hash <= 65535; ++hash) {
        data.History.Add(hash, old);
    }
    Stacks.Binary->SetValue("save/banners.bin", data);
    {
        const BannersHistoryManager emptied(Stacks.Binary, Stacks.Errors.Shared());
        EXPECT_FALSE(emptied.WasShown(1));
        EXPECT_EQ(
            Stacks.Binary->GetValue<History::BannersHistoryData>("save/banners.bin", {}).History.Count(), 0u);
    }
    History::BannersHistoryData recentData;
    for (std::int32_t hash = 1; hash <= 65535; ++hash) {
        recentData.History.Add(hash, recent);
    }
    Stacks.Binary->SetValue("save/banners.bin", recentData);
    BannersHistoryManager full(Stacks.Binary, Stacks.Errors.Shared());
    // 70000 lies outside the stored hashes 1 to 65535, so it would be entry 65536. It is refused
    // with a report and not remembered in memory either.
    full.SetShown(70000);
    EXPECT_FALSE(full.WasShown(70000));
    // One report for the whole test: emptying the old history added none.
    ASSERT_EQ(Stacks.Errors->Reports().size(), 1u);
    EXPECT_EQ(Stacks.Errors->Reports()[0].Source, "BannersHistoryManager");
    // The saved history still reads back whole.
    EXPECT_EQ(Stacks.Binary->GetValue<History::BannersHistoryData>("save/banners.bin", {}).History.Count(),
              65535u);
}

} // namespace
} // namespace Corvane::Tallyrun::UI::Banners::Testing
