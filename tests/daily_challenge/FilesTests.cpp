// The module's files on a temporary data folder, and the cloud-save merge.
#include "DailyChallengeTestSupport.h"
#include "daily_challenge/content/records/DailyChallengeSerializer.h"
#include "daily_challenge/core/DailyChallengeSyncController.h"
#include "daily_challenge/core/DateTimeExtensions.h"
#include "support/SavedFileHarm.h"

#include <cerrno>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::DailyChallenge::Testing {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;
using DateTimeExtensions::ToUnixTimestamp;

// Tests put files in place first and then call Initialize themselves, because that call does the
// reading, the repairs and the first writes.
class Files : public testing::Test, public DailyChallengeFixture {
protected:
    // The qualified name is needed: this member hides the free function, and a plain call would
    // find only itself.
    std::vector<std::string> Reports() const { return Testing::Reports(*_analytics); }
    // The module's own files, without their checksum lists and backups.
    std::vector<std::string> Saved() const {
        std::vector<std::string> names;
        for (const std::string& name : Tests::ListFolder(ModuleFolder())) {
            // Copies named ".corrupt" are not filtered out, so a test that compares this list
            // would also notice a file that was set aside.
            if (name.front() != '.' && !name.ends_with(".backup")) {
                names.push_back(name);
            }
        }
        return names;
    }
    DailyChallengeDataController _data{_settings, _provider};
};

TEST_F(Files, AFirstStartWritesTheThreeFiles) {
    // The folder is absent until Initialize, so building the provider and the controller alone
    // writes nothing.
    ASSERT_FALSE(fs::exists(ModuleFolder()));
    _data.Initialize();
    EXPECT_EQ(ModuleFolder(),
              fs::path(Utils::ApplicationUtils::OpsSaveDirectory()) / "com.corvane.dailychallenge");
    EXPECT_EQ(Saved(), (std::vector<std::string>{"CacheManagerData", "ModuleData", "ResourcesManagerData"}));
    // Reading through the provider goes to the files, so equality here means that what was written
    // matches what the controller holds in memory.
    EXPECT_EQ(_provider.GetModuleData(), _data.Data());
    EXPECT_EQ(_provider.GetCacheManagerData(), DailyChallengeCacheManagerDataModel{});
    const std::optional<DailyChallengeBackendDataModel> backend = _provider.GetBackendData();
    // Both levels are checked before the dereference below. A first start stores a default reply,
    // which is not the same as storing none.
    ASSERT_TRUE(backend && backend->Response);
    EXPECT_EQ(*backend->Response, DailyChallengeBackendResponseModel{});
    EXPECT_TRUE(Reports().empty());
}

TEST_F(Files, AnEmptyModuleFileIsKeptAsideAndProgressStartsFresh) {
    Tests::WriteFileBytes(File("ModuleData"), Bytes{});
    _data.Initialize();
    // An empty file counts as a failed read, while bytes that are present but make no record are
    // reported as "parse_error" in the next test.
    EXPECT_EQ(Reports(), std::vector<std::string>{"ModuleData/read_exception"});
    EXPECT_TRUE(fs::exists(File("ModuleData.corrupt")));
    EXPECT_EQ(_provider.GetModuleData(), _data.Data());
    // A fresh start sets the first month three months back from the clock and keeps the day and
    // time: 10 March 2024 12:00 gives 10 December 2023 12:00.
    EXPECT_EQ(_data.Data().FirstMonthDate, ToUnixTimestamp(Date(2023, 12, 10, 12)));
}

TEST_F(Files, AnUndecodableFileIsReportedKeptAsideAndReplaced) {
    struct Case {
        const char* file;
        Bytes bytes;
    };
    const Case cases[] = {
        {"CacheManagerData", Tests::ToBytes("not a record at all")},
        {"ModuleData", Bytes{1, 6, 0, 1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // Without the other files, the start finds one damaged file and nothing else, so exactly
        // one report is expected.
        fs::remove_all(ModuleFolder());
        _analytics->Clear();
        Tests::WriteFileBytes(File(c.file), c.bytes);
        // A controller per case makes the start under test happen after the damaged file is in
        // place.
        DailyChallengeDataController data(_settings, _provider);
        data.Initialize();
        EXPECT_EQ(Reports(), std::vector<std::string>{std::string(c.file) + "/parse_error"});
        // The set-aside copy must hold the same bytes as the damaged file, so nothing of the
        // original is lost when a new file replaces it.
        EXPECT_EQ(Tests::ReadFileBytes(File(std::string(c.file) + ".corrupt")), c.bytes);
    }
    EXPECT_EQ(_provider.GetCacheManagerData(), DailyChallengeCacheManagerDataModel{});
}

TEST_F(Files, AFolderThatCannotBeMadeWritesNothing) {
    // A file where the folder's parent should be stops even a privileged user.
    fs::create_directories(ModuleFolder().parent_path().parent_path());
    // The parent of the module folder is now a plain file, so no folder can be created beneath it.
    Tests::WriteFileText(ModuleFolder().parent_path(), "in the way");
    _data.Initialize();
    const std::vector<std::string> reports = Reports();
    ASSERT_EQ(reports.size(), 3u);
    // The first report names the folder, not one of the files, because creating the folder is what
    // failed.
    EXPECT_EQ(reports[0], "com.corvane.dailychallenge/write_exception");
    EXPECT_EQ(_analytics->EventsNamed("game_handled_exception")[0].Param("message"),
              "Can't create module directory");
    EXPECT_FALSE(fs::exists(ModuleFolder()));
}

TEST_F(Files, AFailedWriteKeepsTheOldFile) {
    struct Case {
        const char* name;
        std::vector<int> failing; // write(2) calls that fail, by number
        bool written;
        std::size_t reports;
    };
    // A save makes two attempts. Failing call 0 costs one report, and the second attempt succeeds.
    // Failing calls 0 and 1 uses up both attempts, which gives two reports and leaves the old
    // file.
    const Case cases[] = {
        {"the first write fails, the second succeeds", {0}, true, 1},
        {"both writes fail", {0, 1}, false, 2},
    };
    // The first files are written before any fault is installed, so there is an old file to keep
    // and its writes are not counted.
    _data.Initialize();
    // Counted across the checksum list's writes and the file's.
    int call = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Bytes before = Tests::ReadFileBytes(File("ModuleData"));
        _analytics->Clear();
        // The numbering starts again for each case, since `failing` counts from the save's first
        // write call.
        call = 0;
        _provider.SetWriteFault(
            [&c, &call](int) { return std::ranges::find(c.failing, call++) != c.failing.end() ? EIO : 0; });
        // Flipping the flag makes memory differ from the file, so comparing them afterwards shows
        // whether this save got through.
        _data.Data().IsTutorialShown = !_data.Data().IsTutorialShown;
        _data.SaveModuleData();
        const std::optional<DailyChallengeModuleDataModel> stored = _provider.GetModuleData();
        ASSERT_TRUE(stored);
        EXPECT_EQ(*stored == _data.Data(), c.written);
        if (!c.written) {
            EXPECT_EQ(Tests::ReadFileBytes(File("ModuleData")), before);
        }
        EXPECT_EQ(Reports(), std::vector<std::string>(c.reports, "ModuleData/write_exception"));
        // The folder lists only the three names even after a failure, so a broken attempt leaves
        // no partial file under another visible name.
        EXPECT_EQ(Saved(),
                  (std::vector<std::string>{"CacheManagerData", "ModuleData", "ResourcesManagerData"}));
    }
}

TEST_F(Files, ASaveThatFailsTwiceIsToldAsTheGamesAre) {
    _data.Initialize();
    // The listener must exist before the save, or the notice would go unheard.
    const Tests::ToldSaves told;
    _provider.SetWriteFault([](int) { return ENOSPC; });
    _data.Data().IsTutorialShown = !_data.Data().IsTutorialShown;
    _data.SaveModuleData();
    // Two attempts fail, yet the player-facing notice comes once for the save, with the file's
    // full path.
    EXPECT_EQ(told.Failed, std::vector<std::string>{File("ModuleData").string()});
}

// The month of a player who won one day, each file damaged each way the
// probe did: the save before answers, told once; the next save goes on.
TEST_F(Files, ADamagedModuleFileGivesBackItsSaveBefore) {
    for (const Tests::Harm harm : Tests::Harms) {
        SCOPED_TRACE(Tests::NameOf(harm));
        fs::remove_all(ModuleFolder());
        {
            // Two saves are needed to have one to go back to. The first stores true and the second
            // false, so the file holds false, its backup holds true, and the flag tells which was
            // read. The block ends this controller before the file is damaged.
            DailyChallengeDataController data(_settings, _provider);
            data.Initialize();
            data.Data().IsTutorialShown = true;
            data.SaveModuleData();
            data.Data().IsTutorialShown = false;
            data.SaveModuleData();
        }
        Tests::Inflict(File("ModuleData"), harm);
        // Reports from the setup are dropped, so the count below belongs to the damaged start
        // alone.
        _analytics->Clear();
        const Tests::ToldSaves told;
        DailyChallengeDataController data(_settings, _provider);
        data.Initialize();
        EXPECT_TRUE(data.Data().IsTutorialShown) << "the save before";
        EXPECT_EQ(told.Damaged, std::vector<std::string>{File("ModuleData").string()});
        EXPECT_EQ(Reports().size(), 1u);
        EXPECT_TRUE(fs::exists(File("ModuleData.corrupt")));
        {
            // The backup went back in the file's place: the next start
            // reads it without a word.
            DailyChallengeDataController again(_settings, _provider);
            // The listener and the recorder span both starts, so counts that stay at 1 show that
            // this second one added nothing.
            again.Initialize();
            EXPECT_TRUE(again.Data().IsTutorialShown);
            EXPECT_EQ(told.Damaged.size(), 1u);
            EXPECT_EQ(Reports().size(), 1u);
        }
        // The controller that recovered the data does the saving, which shows that a repaired file
        // accepts new saves.
        data.Data().IsTutorialShown = false;
        data.SaveModuleData();
        EXPECT_FALSE(_provider.GetModuleData()->IsTutorialShown);
    }
}

TEST_F(Files, ABackendRecordWithoutReplyIsNotSaved) {
    _data.Initialize();
    const Bytes before = Tests::ReadFileBytes(File("ResourcesManagerData"));
    // Without a reply the save leaves the stored file as it is, so the last good reply survives on
    // disk.
    _data.BackendData().Response.reset();
    _data.SaveBackendData();
    EXPECT_EQ(Tests::ReadFileBytes(File("ResourcesManagerData")), before);
}

DailyChallengeMonthDataModel Month(const Core::DateTime& month, std::vector<float> days, bool award = false) {
    // The completed flag is passed as false for every month, so a completed month after the merge
    // was worked out from its days.
    return {ToUnixTimestamp(month), award, false, Serialization::Array<float>(std::move(days))};
}

TEST_F(Files, SyncMergesTheLargerValues) {
    _data.Initialize();
    DailyChallengeModuleDataModel local;
    local.InstallDate = 100;
    local.FirstMonthDate = ToUnixTimestamp(Date(2024, 1, 1));
    // February 2024 has 29 days. The third day is 1.0 here against 0.2 in the remote data, and the
    // fourth is 0.5 against 1.0, so each side wins once and the merged month is full.
    std::vector<float> localDays(29, 1.0f);
    localDays[2] = 1.0f;
    localDays[3] = 0.5f;
    local.Months.Add(ToUnixTimestamp(Date(2024, 2, 1)), Month(Date(2024, 2, 1), localDays));
    local.Months.Add(ToUnixTimestamp(Date(2024, 3, 1)), Month(Date(2024, 3, 1), {0.25f}, true));
    _data.SetModuleData(local);

    DailyChallengeModuleDataModel remote;
    // The remote side has both the earlier first month and the smaller install date, so the merge
    // must take 50. The next test separates the two conditions.
    remote.InstallDate = 50;
    remote.FirstMonthDate = ToUnixTimestamp(Date(2023, 11, 1));
    remote.IsTutorialShown = true;
    std::vector<float> remoteDays(29, 0.0f);
    remoteDays[2] = 0.2f;
    remoteDays[3] = 1.0f;
    remote.Months.Add(ToUnixTimestamp(Date(2024, 2, 1)), Month(Date(2024, 2, 1), remoteDays));
    remote.Months.Add(ToUnixTimestamp(Date(2023, 11, 1)),
                      Month(Date(2023, 11, 1), std::vector<float>(30, 1.0f)));
    remote.Months.Add(ToUnixTimestamp(Date(2024, 3, 1)), Month(Date(2024, 3, 1), {0.5f, 0.75f}));

    DailyChallengeSyncController sync(_data);
    // The remote data goes through the serializer because SetSyncData takes bytes, as it does in
    // the garbage test below.
    const auto bytes = DailyChallengeSerializer().TrySerialize(remote);
    ASSERT_TRUE(bytes);
    ASSERT_TRUE(sync.SetSyncData(*bytes));
    const DailyChallengeModuleDataModel& merged = _data.Data();
    EXPECT_EQ(merged.FirstMonthDate, remote.FirstMonthDate);
    EXPECT_EQ(merged.InstallDate, 50u);
    EXPECT_TRUE(merged.IsTutorialShown);
    // February and March exist on both sides and November 2023 only in the remote data, which
    // makes three.
    ASSERT_EQ(merged.Months.Count(), 3u);
    const DailyChallengeMonthDataModel& february = merged.Months.At(ToUnixTimestamp(Date(2024, 2, 1)));
    EXPECT_EQ(february.Days[2], 1.0f);
    EXPECT_EQ(february.Days[3], 1.0f);
    EXPECT_TRUE(february.IsCompletedMonth);
    // Unequal lists merge over the month's days, 0 where a list is short.
    const DailyChallengeMonthDataModel& march = merged.Months.At(ToUnixTimestamp(Date(2024, 3, 1)));
    ASSERT_EQ(march.Days.size(), 31u);
    // The larger value wins day by day: 0.25 and 0.5 give 0.5, and a missing local value and 0.75
    // give 0.75. Days that neither list has are 0.
    EXPECT_EQ(march.Days[0], 0.5f);
    EXPECT_EQ(march.Days[1], 0.75f);
    EXPECT_EQ(march.Days[2], 0.0f);
    // The award was received on the local side only, and one side is enough to keep it.
    EXPECT_TRUE(march.IsAwardReceived);
    EXPECT_FALSE(march.IsCompletedMonth);
    // A month new to the local data goes to the end, so November 2023 sits after February and
    // March 2024. The map keeps insertion order, not date order.
    EXPECT_EQ(merged.Months.EntryAt(2).first, ToUnixTimestamp(Date(2023, 11, 1)));
    EXPECT_EQ(_provider.GetModuleData(), merged);
}

TEST_F(Files, SyncKeepsTheInstallDateOfTheEarlierFirstMonth) {
    _data.Initialize();
    DailyChallengeModuleDataModel remote = _data.Data();
    // The remote copy starts 40 days later, in seconds, and has the smaller install date of 7. It
    // is still refused, because the install date goes with the earlier first month and is not a
    // minimum of its own.
    remote.FirstMonthDate += 86400 * 40;
    remote.InstallDate = 7;
    DailyChallengeSyncController sync(_data);
    const DailyChallengeModuleDataModel merged = sync.MergeData(remote);
    EXPECT_EQ(merged.FirstMonthDate, _data.Data().FirstMonthDate);
    EXPECT_EQ(merged.InstallDate, _data.Data().InstallDate);
}

TEST_F(Files, SyncDataIsTheModuleFileAndGarbageChangesNothing) {
    _data.Initialize();
    DailyChallengeSyncController sync(_data);
    EXPECT_EQ(sync.GetSyncData(), Tests::ReadFileBytes(File("ModuleData")));
    // This is a copy, so later changes to the controller's data cannot alter what it is compared
    // with.
    const DailyChallengeModuleDataModel before = _data.Data();
    int replaced = 0;
    // The subscription is held in a variable so that it lasts to the end of the test. The counter
    // then shows how often the data was replaced.
    auto subscription = _data.MigrationCompleted().Subscribe([&] { ++replaced; });
    EXPECT_FALSE(sync.SetSyncData(Tests::ToBytes("garbage")));
    EXPECT_FALSE(sync.SetSyncData(Bytes{}));
    EXPECT_EQ(_data.Data(), before);
    EXPECT_EQ(replaced, 0);
    // Two refusals leave one report in all, so unreadable bytes and empty input are not both
    // reported.
    EXPECT_EQ(Reports(), std::vector<std::string>{"SetSyncData/parse_error"});
    // Feeding back its own bytes counts as a replacement, although the values are the same, and
    // the event fires once.
    EXPECT_TRUE(sync.SetSyncData(*sync.GetSyncData()));
    EXPECT_EQ(replaced, 1);
}

} // namespace
} // namespace Corvane::Tallyrun::DailyChallenge::Testing
