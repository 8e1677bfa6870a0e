/*
 * Checks how rotating copies of a save are named, ordered, trimmed and reused. The first tests
 * work on plain index lists and names, without touching the disk: ordering finds the newest copy,
 * and the next write index follows from it. The RotatingBackups tests then run the same rules
 * through a real store in a temporary folder, comparing the file names left behind after each
 * read, write or delete. The index cycle has one place more than the number of copies kept, and
 * that spare place is what lets a gap show where the cycle starts.
 */
#include "StoreTestSupport.h"
#include "storage/store/BackupNaming.h"
#include "storage/store/SortedBackups.h"

#include <gtest/gtest.h>

namespace Corvane::LocalDataStorage::Testing {
namespace {

// Indices wrap round to 0, so the highest is not always the newest. When the list starts at 0 and
// has a gap, the indices after the first gap are the older ones: {0, 1, 3} becomes {3, 0, 1}, and
// {0, 1, 2, 5, 6, 9} splits after 2. Without a gap, or without a 0, plain ascending order holds.
TEST(SortedBackupsOrder, WrapAroundIndicesAreOrderedOldestFirst) {
    struct Case {
        std::vector<int> Found;
        std::vector<int> Ordered;
    } const cases[] = {
        {{}, {}},
        {{4}, {4}},
        {{1, 0}, {0, 1}},
        {{3, 1, 2}, {1, 2, 3}},
        {{0, 1, 3}, {3, 0, 1}},
        {{7, 5, 1, 0}, {5, 7, 0, 1}},
        {{0, 2}, {2, 0}},
        {{2, 0, 1, 5, 6, 9}, {5, 6, 9, 0, 1, 2}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SortedBackups::SortIndices(c.Found), c.Ordered) << ::testing::PrintToString(c.Found);
    }
}

// The next index is one past the newest, going back to 0 after the index equal to the count. With
// a count of 2 the cycle is 0, 1, 2: {0, 1} gives 2, {1, 2} gives 0, and {2, 0}, whose newest is
// 0, gives 1.
TEST(SortedBackupsOrder, NextWriteIndexFollowsTheCycle) {
    struct Case {
        std::vector<int> Found;
        int SaveFilesCount;
        int Next;
    } const cases[] = {
        {{}, 3, 0},
        {{0, 1}, 3, 2},
        {{1, 2, 3}, 3, 0},
        // Fewer copies than the count and a gap: the bound is the number of copies.
        {{0, 2}, 3, 1},
        {{0}, 2, 1},
        {{0, 1}, 2, 2},
        {{1, 2}, 2, 0},
        {{2, 0}, 2, 1},
        {{0}, 1, 1},
        {{1}, 1, 0},
    };
    for (const Case& c : cases) {
        const std::vector<int> ordered = SortedBackups::SortIndices(c.Found);
        EXPECT_EQ(
            SortedBackups::NextWriteIndex(ordered, SortedBackups::AreContinuous(ordered), c.SaveFilesCount),
            c.Next)
            << ::testing::PrintToString(c.Found) << " count " << c.SaveFilesCount;
    }
}

// With a count of 2 the full set is 0, 1 and 2, which has no gap to show the oldest, so the times
// decide: 100, 200, 300 gives 1, 2, 0. The next write then takes index 1, the place of the oldest
// copy.
TEST(SortedBackupsOrder, EveryIndexPresentIsOrderedByModificationTime) {
    // Copy 00 was renamed into place last; the crash came before copy 01 was deleted.
    const SortedBackups sorted({{0, "c0", 300}, {1, "c1", 100}, {2, "c2", 200}}, 2);
    EXPECT_EQ(sorted.Ids(), (std::vector<int>{1, 2, 0}));
    EXPECT_EQ(sorted.GetNextWriteIndex(2), 1);
    // Below the full set the gap rule alone decides, whatever the times say.
    const SortedBackups partial({{0, "c0", 100}, {2, "c2", 200}}, 2);
    EXPECT_EQ(partial.Ids(), (std::vector<int>{2, 0}));
}

// Matching and parsing are separate steps: a name may fit the pattern with any two characters in
// the index place, yet yield no index unless both are digits. This is how a badly named copy can
// be noticed without being taken for a real one.
TEST(BackupNamingTest, CopyNamesAreFormattedAndParsedStrictly) {
    EXPECT_EQ(BackupNaming::CopyName("x", 0), "x_back00");
    EXPECT_EQ(BackupNaming::CopyName("x", 7), "x_back07");
    EXPECT_EQ(BackupNaming::CopyName("rateus_data", 11), "rateus_data_back11");
    struct Case {
        std::string Candidate;
        bool Matches;
        std::optional<int> Index;
    } const cases[] = {
        {"x_back00", true, 0},
        {"x_back11", true, 11},
        {"x_backzz", true, std::nullopt},
        {"x_back 1", true, std::nullopt},
        {"x_back+1", true, std::nullopt},
        {"x_back-1", true, std::nullopt},
        {"x_back1", false, std::nullopt},
        {"x_back123", false, std::nullopt},
        {"y_back01", false, std::nullopt},
        {"x_bock01", false, std::nullopt},
        {"x_back01.tmp", false, std::nullopt},
        {"xx_back01", false, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BackupNaming::MatchesCopyPattern(c.Candidate, "x"), c.Matches) << c.Candidate;
        EXPECT_EQ(BackupNaming::TryParseIndex(c.Candidate, "x"), c.Index) << c.Candidate;
    }
    EXPECT_TRUE(BackupNaming::MatchesTempPattern("x_back01.tmp", "x"));
    // The second temporary form has a leading dot and exactly six characters after the dash; five
    // are refused below.
    EXPECT_TRUE(BackupNaming::MatchesTempPattern(".x_back01.tmp-Ab3dE9", "x"));
    EXPECT_FALSE(BackupNaming::MatchesTempPattern(".x_back01.tmp-Ab3dE", "x"));
    EXPECT_FALSE(BackupNaming::MatchesTempPattern(".y_back01.tmp-Ab3dE9", "x"));
    EXPECT_FALSE(BackupNaming::MatchesTempPattern(".x.tmp-Ab3dE9", "x"));
    EXPECT_FALSE(BackupNaming::MatchesTempPattern("x_back01", "x"));
}

// Settings from 0 to 10 give one file more than the backups kept, the current save itself. Values
// just outside, -1 and 11, fall back to 3, as does a config with nothing set.
TEST(SaveFilesCountTest, BackupsToKeepGivesTheCopyCount) {
    struct Case {
        int BackupsToKeep;
        int SaveFilesCount;
    } const cases[] = {{-1, 3}, {0, 1}, {1, 2}, {2, 3}, {10, 11}, {11, 3}};
    for (const Case& c : cases) {
        EXPECT_EQ(LocalStorage::ExtractAndValidateSaveFilesCount(LocalStorageConfig::Create(c.BackupsToKeep)),
                  c.SaveFilesCount)
            << c.BackupsToKeep;
    }
    EXPECT_EQ(LocalStorage::ExtractAndValidateSaveFilesCount(LocalStorageConfig{}), 3);
}

class RotatingBackups : public StoreTest {};

// One backup means two files kept over the three indices 0, 1 and 2. Write 2 goes to 02 and drops
// 00; write 3 wraps to 00 and drops 01, so its newest copy has the lowest index.
TEST_F(RotatingBackups, SuccessiveWritesCycleThroughOneIndexMoreThanKept) {
    const auto store = MakeStore(1);
    const std::string path = _dir / "x";
    const std::vector<std::vector<std::string>> expected = {
        {"x_back00"},
        {"x_back00", "x_back01"},
        {"x_back01", "x_back02"},
        {"x_back00", "x_back02"},
        {"x_back00", "x_back01"},
    };
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const std::string content = "v" + std::to_string(i);
        ASSERT_TRUE(store->IO()->Write(path, ToBytes(content)).IsSuccess());
        EXPECT_EQ(WithoutLists(_dir.List()), expected[i]) << "after write " << i;
        const ReadResult read = store->IO()->Read(path);
        ASSERT_TRUE(read.IsSuccess());
        EXPECT_EQ(ToText(read.Bytes()), content);
    }
    EXPECT_TRUE(Reports().empty());
}

TEST_F(RotatingBackups, CopiesLeftByACrashKeepTheNewestSave) {
    const auto store = MakeStore(1);
    // The rename of copy 00 went through, the delete of copy 01 did not.
    WriteFileBytes(_dir / "x_back01", ToBytes("oldest"));
    WriteFileBytes(_dir / "x_back02", ToBytes("older"));
    WriteFileBytes(_dir / "x_back00", ToBytes("newest"));
    // All three indices are present, so only these times tell which copy is newest; they are set
    // by hand to keep the order certain.
    SetWriteTime(_dir / "x_back01", 1'000'000);
    SetWriteTime(_dir / "x_back02", 1'000'100);
    SetWriteTime(_dir / "x_back00", 1'000'200);

    const ReadResult read = store->IO()->Read(_dir / "x");
    ASSERT_TRUE(read.IsSuccess());
    EXPECT_EQ(ToText(read.Bytes()), "newest");
    // The read also finishes the interrupted cleanup by removing the oldest copy, 01, which opens
    // the gap again.
    EXPECT_EQ(WithoutLists(_dir.List()), (std::vector<std::string>{"x_back00", "x_back02"}));

    ASSERT_TRUE(store->IO()->Write(_dir / "x", ToBytes("next")).IsSuccess());
    // The order is now 02, 00, so the write takes index 1 and drops 02.
    EXPECT_EQ(WithoutLists(_dir.List()), (std::vector<std::string>{"x_back00", "x_back01"}));
    EXPECT_EQ(ToText(store->IO()->Read(_dir / "x").Bytes()), "next");
}

TEST_F(RotatingBackups, LoweredSettingTrimsTheOldestCopies) {
    for (int i = 0; i < 4; ++i) {
        // Four copies, 00 to 03, as a store with a higher setting could leave them; a store that
        // keeps two must drop 00 and 01.
        WriteFileBytes(_dir / ("x_back0" + std::to_string(i)), ToBytes("v" + std::to_string(i)));
    }
    const auto store = MakeStore(1);
    const ReadResult read = store->IO()->Read(_dir / "x");
    EXPECT_EQ(ToText(read.Bytes()), "v3");
    EXPECT_EQ(WithoutLists(_dir.List()), (std::vector<std::string>{"x_back02", "x_back03"}));
}

TEST_F(RotatingBackups, BadlyNamedCopyIsReportedAndNeverRead) {
    const auto store = MakeStore(1);
    WriteFileBytes(_dir / "x_backzz", ToBytes("stray"));
    // Alone it is no copy at all.
    EXPECT_EQ(store->IO()->Read(_dir / "x").FailureReason(), ReadFailureReason::FileNotFound);
    EXPECT_FALSE(store->IO()->IsExists(_dir / "x"));
    // Earlier reports are dropped here and again after the write, so that the count below covers
    // the last read alone.
    ClearReports();

    ASSERT_TRUE(store->IO()->Write(_dir / "x", ToBytes("good")).IsSuccess());
    ClearReports();
    const ReadResult read = store->IO()->Read(_dir / "x");
    EXPECT_EQ(ToText(read.Bytes()), "good");
    // The stray file is not counted among the copies, only reported.
    EXPECT_EQ(read.Backups.Count(), 1);
    const std::vector<StoreReport> reports = Reports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].Reason, "incorrect_backup_naming_failure");
    EXPECT_EQ(reports[0].Source, "x_backzz");
    EXPECT_EQ(reports[0].Message, std::nullopt);

    // Deleting every copy removes it too, and a file at the path itself stays.
    WriteFileBytes(_dir / "x", ToBytes("plain"));
    store->IO()->DeleteFileWithBackups(_dir / "x");
    EXPECT_EQ(WithoutLists(_dir.List()), (std::vector<std::string>{"x"}));
}

TEST_F(RotatingBackups, BadlyNamedReportsStopAfterTwentyInAProcess) {
    const auto store = MakeStore(1);
    WriteFileBytes(_dir / "x_back0z", ToBytes("stray"));
    // One read more than the limit, so the last one must add no report.
    for (int i = 0; i < 21; ++i) {
        store->IO()->Read(_dir / "x");
    }
    int naming = 0;
    for (const std::string& reason : ReportReasons()) {
        naming += reason == "incorrect_backup_naming_failure" ? 1 : 0;
    }
    EXPECT_EQ(naming, 20);
}

} // namespace
} // namespace Corvane::LocalDataStorage::Testing
