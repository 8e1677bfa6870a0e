/*
 * Checks how the record shared by the race events and the progress file of each event survive
 * starts, removals and damage. The tests work on real files in a temporary directory: a provider
 * that logs its writes sits under SubControllerCommonData or SnakesAndLaddersEventDataProvider, so
 * a test can change a record, count the files written and read them back through a second object.
 * Set-up that writes through the log is followed by a clear before the log is compared.
 */
#include "core/utils/ApplicationUtils.h"
#include "events/snakes_and_ladders/module/SnakesAndLaddersConstants.h"
#include "events/snakes_and_ladders/module/SnakesAndLaddersEventDataProvider.h"
#include "events/snakes_and_ladders/module/SubControllerCommonData.h"
#include "events/snakes_and_ladders/records/SnakesAndLaddersSerializers.h"
#include "fakes/RecordingAnalytics.h"
#include "support/TempFiles.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Events::SnakesAndLadders::Tests {
namespace {

namespace fs = std::filesystem;
using Ids = std::vector<std::uint32_t>;

// Counts the module's writes by file name.
class CountingFiles final : public Core::CommonEventBinaryFilesProvider {
public:
    // The name is noted before the write is tried, so a save that fails still counts; the bytes go
    // on to the base class and land on disk.
    Core::PathFilesUtils::PathResult<void> TrySaveFileSyncable(std::string_view path,
                                                               std::span<const std::uint8_t> bytes) override {
        Writes.emplace_back(path);
        return CommonEventBinaryFilesProvider::TrySaveFileSyncable(path, bytes);
    }
    std::size_t WritesOf(std::string_view path) const {
        return std::ranges::count(Writes, std::string(path));
    }
    std::vector<std::string> Writes;
};

// The package id is ten times the event id, so event 2 owns package 20, the number the trash lists
// are checked against.
Core::Records::MasterConfigEvent Config(std::uint32_t id) {
    Core::Records::MasterConfigEvent config;
    config.Meta = std::make_shared<Core::Records::MasterConfigEventMeta>();
    config.Meta->EventId = id;
    config.Meta->AnalyticsId = "snl_" + std::to_string(id);
    Core::Records::MasterConfigEventPackage package;
    package.PackageId = id * 10;
    config.Packages = {package};
    return config;
}

Ids IdsOf(const List<SnakesAndLaddersEventMetaData>& list) {
    Ids ids;
    for (const auto& meta : list) {
        ids.push_back(meta.EventId);
    }
    return ids;
}

// _dir is declared first and so destroyed last, after the provider and the controller that work
// inside it.
class SnlCommonData : public ::testing::Test {
protected:
    SnlCommonData() {
        Utils::ApplicationUtils::SetPersistentDirectory((_dir / "data").string());
        _files.Initialize(std::string(Constants::Path::ModuleDirectory));
        fs::create_directories(File("x").parent_path());
    }
    fs::path File(std::string_view name) const {
        return fs::path(Utils::ApplicationUtils::OpsSaveDirectory()) / Constants::Path::ModuleDirectory /
               name;
    }
    // Puts a record on disk as an earlier run would have left it. The call names the base class,
    // which switches off virtual dispatch, so this write does not reach Writes. A failed ASSERT in
    // here leaves the helper but not the test that called it.
    void StoreVersion(std::string version) {
        SnakesAndLaddersCommonData data;
        data.Version = std::move(version);
        data.LastRollsPattern = std::make_shared<SnakesAndLaddersEventRollsPattern>();
        const auto bytes = SnakesAndLaddersCommonDataSerializer().TrySerialize(data);
        ASSERT_TRUE(bytes);
        ASSERT_TRUE(_files.CommonEventBinaryFilesProvider::TrySaveFileSyncable("common_data", *bytes));
    }
    // Started with events 1 and 2 cached.
    SubControllerCommonData& WithTwoEvents() {
        _common.Initialize(_files);
        _common.GetMetaData(Config(1));
        _common.GetMetaData(Config(2));
        _files.Writes.clear();
        return _common;
    }

    Corvane::Tests::TempDirectory _dir;
    Fakes::ScopedRecordingAnalytics _recorder;
    CountingFiles _files;
    SubControllerCommonData _common;
};

TEST_F(SnlCommonData, FirstStartWritesTheVersionOnce) {
    EXPECT_FALSE(_common.Initialize(_files));
    EXPECT_EQ(_common.Common().Version, "1.6.2");
    EXPECT_EQ(_files.Writes, std::vector<std::string>{"common_data"});
    EXPECT_TRUE(_recorder->EventsNamed("game_handled_exception").empty());
    ASSERT_TRUE(_common.Common().LastRollsPattern);
}

// Initialize answers whether the stored configuration has to be cleared. The cases bracket the
// limit: 1.2.0 clears and 1.3.0 does not, and a version that is not made of numbers clears too. In
// each case the record ends at 1.6.2; one that is already there is not written again.
TEST_F(SnlCommonData, StoredVersionsBelowTheOldestCompatibleClearTheConfiguration) {
    struct Case {
        const char* Stored;
        bool Clears;
        std::size_t Writes;
    };
    for (const Case c : {Case{"1.2.0", true, 1}, Case{"1.3.0", false, 1}, Case{"1.6.1", false, 1},
                         Case{"1.6.2", false, 0}, Case{"", true, 2}, Case{"one.two", true, 1}}) {
        SCOPED_TRACE(c.Stored);
        StoreVersion(c.Stored);
        _files.Writes.clear();
        SubControllerCommonData common;
        EXPECT_EQ(common.Initialize(_files), c.Clears);
        EXPECT_EQ(common.Common().Version, "1.6.2");
        EXPECT_EQ(_files.WritesOf("common_data"), c.Writes);
    }
}

TEST_F(SnlCommonData, ARecordOfRandomBytesIsReportedKeptAsideAndReplaced) {
    const std::vector<std::uint8_t> junk = {0x13, 0x99, 0x02, 0xfe, 0x41, 0x00, 0x7a};
    ASSERT_TRUE(_files.CommonEventBinaryFilesProvider::TrySaveFileSyncable("common_data", junk));
    EXPECT_FALSE(_common.Initialize(_files)) << "a damaged record is a first start";
    const auto reports = _recorder->EventsNamed("game_handled_exception");
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].Param("object"), "104_common_data");
    EXPECT_EQ(reports[0].Param("reason"), "parse_error");
    EXPECT_EQ(Corvane::Tests::ReadFileBytes(File("common_data.corrupt")), junk);
    EXPECT_TRUE(_common.Common().CachedEvents.empty());
}

// SetRemoved takes the events still configured and moves cached ones absent from that list to
// PreRemovedEvents, stamped with the given date. With both listed nothing moves and nothing is
// written; without event 2 it moves, and RestoreRemoved brings it back with stamp and flag
// cleared.
TEST_F(SnlCommonData, RemovedEventsComeBackWithTheirProgress) {
    auto& common = WithTwoEvents();
    const std::vector<Core::Records::MasterConfigEvent> both = {Config(1), Config(2)};
    common.SetRemoved(&both, 500);
    EXPECT_TRUE(_files.Writes.empty());

    // TryGetMetaData hands out the held record itself, so this edit travels with it; the 4 found
    // later shows that the old record came back rather than a new one.
    common.TryGetMetaData(Config(2))->Segment = 4;
    const std::vector<Core::Records::MasterConfigEvent> first = {Config(1)};
    common.SetRemoved(&first, 500);
    EXPECT_EQ(IdsOf(common.Common().PreRemovedEvents), Ids{2});
    EXPECT_EQ(common.Common().PreRemovedEvents[0].MarkedFinishedDate, 500u);
    EXPECT_TRUE(common.IsFinished(Config(2)).ByRemove);
    EXPECT_EQ(_recorder->EventsNamed("lo_state").size(), 1u);

    common.RestoreRemoved(Config(2));
    EXPECT_EQ(IdsOf(common.Common().CachedEvents), (Ids{1, 2}));
    const auto* back = common.TryGetMetaData(Config(2));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Segment, 4);
    EXPECT_EQ(back->Flags & static_cast<std::uint64_t>(SnakesAndLaddersEventFlags::RemovedFromConfig), 0u);
    EXPECT_EQ(back->MarkedFinishedDate, 0u);
    EXPECT_EQ(_files.WritesOf("common_data"), 2u);
}

// The callback decides for each pre-removed event: event 1 goes back to the cached list as
// IdleRestarted, event 2 moves to the finish record. Just the filed event's packages are trashed,
// 20 as its configured package and 21 as its waiting update; package 10 of event 1 stays out.
TEST_F(SnlCommonData, StartUpRestartsOrFilesThePreRemovedEvents) {
    auto& common = WithTwoEvents();
    Core::Records::MasterConfigEventPackage update;
    update.PackageId = 21;
    common.TryGetMetaData(Config(2))->PackagesData->Update = {update};
    common.SetRemovedAll(700);
    _files.Writes.clear();
    const auto result = common.TerminateOrRestartEvents([](const auto& meta) { return meta.EventId == 1; });
    EXPECT_EQ(result.RestartedEventsIds, Ids{1});
    ASSERT_EQ(result.TrashPackages.size(), 1u);
    EXPECT_EQ(result.TrashPackages[0].PackageId, 20u);
    ASSERT_EQ(result.TrashUpdates.size(), 1u) << "a downloaded update is trashed as an update";
    EXPECT_EQ(result.TrashUpdates[0].PackageId, 21u);
    EXPECT_EQ(IdsOf(common.Common().CachedEvents), Ids{1});
    EXPECT_EQ(common.Common().CachedEvents[0].GeneralState, SnakesAndLaddersGeneralState::IdleRestarted);
    EXPECT_EQ(IdsOf(common.Finish().FinishedEvents), Ids{2});
    EXPECT_TRUE(common.Common().PreRemovedEvents.empty());
    // The finish record is written first, so event 2 is on file as finished before the record it
    // leaves is rewritten.
    EXPECT_EQ(_files.Writes, (std::vector<std::string>{"finish_data", "common_data"}));
    EXPECT_TRUE(common.IsFinished(Config(2)).Fully);
}

TEST_F(SnlCommonData, TerminatingAnUnlistedEventWritesOnlyTheFinishRecord) {
    auto& common = WithTwoEvents();
    // A whole record of an event the lists do not hold: one that does not
    // encode is never written (the provider keeps the last file instead).
    SnakesAndLaddersEventMetaData stray = *common.TryGetMetaData(Config(1));
    stray.EventId = 9;
    common.TerminateEvent(stray);
    EXPECT_EQ(_files.Writes, std::vector<std::string>{"finish_data"});
    EXPECT_EQ(IdsOf(common.Finish().FinishedEvents), Ids{9});
    common.TerminateEvent(*common.TryGetMetaData(Config(1)));
    EXPECT_EQ(_files.Writes, (std::vector<std::string>{"finish_data", "finish_data", "common_data"}));
}

TEST_F(SnlCommonData, FlagsNeedEveryBit) {
    _common.Initialize(_files);
    _common.Common().Flags = static_cast<std::uint64_t>(SnakesAndLaddersCommonFlags::TutorialShown);
    EXPECT_TRUE(_common.HasFlag(1));
    // 3 asks for two bits and one is set; a test for a single shared bit would answer true here.
    EXPECT_FALSE(_common.HasFlag(3));
}

// One event's file: "progresses/<id>", read at construction.
using SnlEventData = SnlCommonData;

// A missing file is the normal state of a new event: no report is made, and constructing the
// provider does not create the file either.
TEST_F(SnlEventData, AMissingFileIsAnEmptyBoardWithThePlayerOnTheFirstCell) {
    SnakesAndLaddersEventDataProvider provider(_files, 7);
    EXPECT_EQ(provider.Path(), "progresses/7");
    ASSERT_TRUE(provider.Data.Board && provider.Data.Progress && provider.Data.RollsPattern);
    EXPECT_EQ(provider.Data.Board->BoardSize, 0u);
    EXPECT_EQ(provider.Data.Progress->CellPosition, 1u);
    EXPECT_TRUE(provider.Data.Progress->DiceRolls.empty());
    EXPECT_TRUE(_files.Writes.empty());
    EXPECT_TRUE(_recorder->EventsNamed("game_handled_exception").empty());
}

// The fields are edited directly and stay in memory until SetOnboarding saves the whole record,
// hence a single write for four changes. The onboarding value 2 * 65536 + 3 = 131075 does not fit
// in 16 bits, so a narrower field would read back as 3.
TEST_F(SnlEventData, SavedProgressReadsBackAndDeletingStartsAfresh) {
    {
        SnakesAndLaddersEventDataProvider provider(_files, 7);
        provider.Data.Board->BoardSize = 40;
        provider.Data.Progress->CellPosition = 17;
        provider.Data.Progress->DiceRolls = {3};
        provider.SetOnboarding(2 * 65536 + 3);
    }
    EXPECT_EQ(_files.Writes, std::vector<std::string>{"progresses/7"});
    SnakesAndLaddersEventDataProvider again(_files, 7);
    EXPECT_EQ(again.Data.Onboarding, 2u * 65536 + 3);
    EXPECT_EQ(again.Data.Board->BoardSize, 40u);
    EXPECT_EQ(again.Data.Progress->CellPosition, 17u);
    EXPECT_EQ(again.Data.Progress->DiceRolls, List<std::uint8_t>{3});
    EXPECT_TRUE(SnakesAndLaddersEventDataProvider(_files, 8).Data.Board->BoardSize == 0)
        << "files are per event";

    again.DeleteData();
    EXPECT_FALSE(fs::exists(File("progresses/7")));
    again.DeleteData(); // a missing file is no failure
    EXPECT_EQ(SnakesAndLaddersEventDataProvider(_files, 7).Data.Progress->CellPosition, 1u);
}

// Each case writes over progresses/7 and then constructs the provider, which reads at once. An
// empty file fails with another reason than three undecodable bytes, but both end alike: one
// report, the original bytes under the .corrupt name, and default data in which Board and Progress
// are set.
TEST_F(SnlEventData, ADamagedFileIsReportedKeptAsideAndReplacedByAnEmptyBoard) {
    struct Case {
        const char* Name;
        std::vector<std::uint8_t> Bytes;
        const char* Reason;
    };
    fs::create_directories(File("progresses"));
    for (const Case& c :
         {Case{"three bytes", {0x28, 0x01, 0x00}, "parse_error"}, Case{"empty", {}, "read_exception"}}) {
        SCOPED_TRACE(c.Name);
        _recorder->Clear();
        ASSERT_TRUE(_files.CommonEventBinaryFilesProvider::TrySaveFileSyncable("progresses/7", c.Bytes));
        SnakesAndLaddersEventDataProvider provider(_files, 7);
        const auto reports = _recorder->EventsNamed("game_handled_exception");
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_EQ(reports[0].Param("object"), "104_7_event_data");
        EXPECT_EQ(reports[0].Param("reason"), c.Reason);
        EXPECT_EQ(Corvane::Tests::ReadFileBytes(File("progresses/7.corrupt")), c.Bytes);
        ASSERT_TRUE(provider.Data.Board && provider.Data.Progress);
        EXPECT_EQ(provider.Data.Progress->CellPosition, 1u);
    }
}

} // namespace
} // namespace Corvane::Tallyrun::Events::SnakesAndLadders::Tests
