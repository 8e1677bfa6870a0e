/*
 * Checks how the croco quest's saved state gets through being written, reopened, damaged and moved
 * between lists. Most tests drive one SubControllerCommonData over real files in a temporary
 * folder, with a fixed clock and recorded analytics, and open the same files through a second
 * instance to see what reached the disk. An event's record starts in the cached list, goes to the
 * pre-removed list when the config stops naming it, and from there either returns or ends up in
 * the finished list. To tell whether a step saved, the files are deleted before it and looked for
 * after it. Progress is kept apart, in a file per event.
 */
#include "core/runtime/CTime.h"
#include "core/utils/ApplicationUtils.h"
#include "events/croco_quest/module/SubControllerCommonData.h"
#include "events/framework/records/DateTimeExt.h"
#include "fakes/RecordingAnalytics.h"
#include "support/TempFiles.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Events::CrocoQuest {
namespace {

namespace fs = std::filesystem;
using Meta = std::shared_ptr<CrocoQuestEventMetaData>;

std::shared_ptr<const Core::Records::MasterConfigEvent> ConfigOf(std::uint32_t eventId) {
    auto config = std::make_shared<Core::Records::MasterConfigEvent>();
    config->Meta = std::make_shared<Core::Records::MasterConfigEventMeta>();
    config->Meta->EventId = eventId;
    config->Meta->AnalyticsId = "croco_" + std::to_string(eventId);
    // The 14 in second place is the package id that the cached record must show later.
    config->Packages = {{3, 14, 1000, 10, "levels/14.cvr", 0}};
    return config;
}

std::vector<std::uint32_t> IdsOf(const Serialization::List<Meta>& list) {
    std::vector<std::uint32_t> ids;
    for (const auto& meta : list) {
        ids.push_back(meta->EventId);
    }
    return ids;
}

// The module's files in a temporary data folder, the clock fixed.
class CrocoQuestSavedData : public testing::Test {
protected:
    CrocoQuestSavedData() {
        // The data folder is redirected before the file provider is initialized, so the module's
        // files land in the temporary directory. The fixture leaves data itself uninitialized,
        // because what its Initialize returns is part of what the tests check.
        Utils::ApplicationUtils::SetPersistentDirectory((_dir / "data").string());
        // With the clock fixed, a date stamped by the module can be compared exactly with
        // CTime::Now().
        Corvane::Core::CTime::SetUtcNow(
            Corvane::Core::DateTime(2026, 5, 6, 7, 8, 9, Corvane::Core::DateTimeKind::Utc));
        files.Initialize("com.corvane.events.crocoquest");
    }
    fs::path ModuleFile(std::string_view name) const {
        return fs::path(Utils::ApplicationUtils::OpsSaveDirectory()) / "com.corvane.events.crocoquest" / name;
    }
    // Removes both files (with their backups, which would answer for a
    // missing file), so that the next check shows what was written since.
    void ForgetWrites() {
        // Removing a file that does not exist counts as success: the first call comes before
        // anything was written. A failed assertion leaves only this helper, not the test that
        // called it.
        ASSERT_TRUE(files.TryRemoveFileSyncable("common_data"));
        ASSERT_TRUE(files.TryRemoveFileSyncable("finish_data"));
    }
    bool Written(std::string_view name) const { return fs::exists(ModuleFile(name)); }
    // Reads the files into a fresh object, so nothing held in memory by data can answer. Opening
    // can itself write common_data when it is missing, so Written has to be asked before this, not
    // after.
    SubControllerCommonData Reopened() {
        SubControllerCommonData again;
        again.Initialize(files);
        return again;
    }
    // Returns the module's own shared record, not a copy: changes made later by SetRemoved or
    // RestoreRemoved show through the returned pointer.
    Meta Cache(std::uint32_t eventId) { return data.GetMetaData(*ConfigOf(eventId)).Meta; }
    static Core::ConfiguredEvents Configs(std::initializer_list<std::uint32_t> ids) {
        Core::ConfiguredEvents configs;
        for (const std::uint32_t id : ids) {
            configs.push_back(ConfigOf(id));
        }
        return configs;
    }

    // Declared first and so destroyed last: the folder outlives the providers that work on files
    // in it.
    Corvane::Tests::TempDirectory _dir;
    Fakes::ScopedRecordingAnalytics analytics;
    Core::CommonEventBinaryFilesProvider files;
    SubControllerCommonData data;
};

// A first start keeps the cached config: it holds no older module's events,
// and every module's events cached before it (an installed one) must stay.
TEST_F(CrocoQuestSavedData, EveryStoredVersionButTheModulesAsksToClearTheConfig) {
    struct Case {
        const char* Stored; // nullptr: no file
        bool NeedClear;
    };
    for (const Case c :
         {Case{nullptr, false}, Case{"1.8.0", false}, Case{"1.5.1", true}, Case{"9.0.0", true}}) {
        ForgetWrites();
        if (c.Stored != nullptr) {
            SubControllerCommonData writer;
            writer.Initialize(files);
            // Initialize has already put the module's own version in the record, so the older or
            // newer one is set after it and saved explicitly.
            writer.CommonData().Data.Version = c.Stored;
            writer.SaveCommon();
        }
        SubControllerCommonData module;
        // The stored version is tested for being different, not for being older: "9.0.0" asks for
        // clearing just as "1.5.1" does. Only a missing file is exempt.
        EXPECT_EQ(module.Initialize(files), c.NeedClear) << (c.Stored ? c.Stored : "first start");
        EXPECT_EQ(Reopened().CommonData().Data.Version, "1.8.0");
    }
    // The first start read "0.0.0" and wrote the module's version; the second asks nothing.
    ForgetWrites();
    EXPECT_FALSE(data.Initialize(files));
    EXPECT_EQ(Reopened().CommonData().Data.Version, "1.8.0");
    SubControllerCommonData second;
    EXPECT_FALSE(second.Initialize(files));
    ForgetWrites();
    // Used directly, the provider shows what lies beneath a first start: a missing file reads as
    // "0.0.0" and is created at once.
    CrocoQuestCommonDataProvider provider(files);
    EXPECT_EQ(provider.Version(), "0.0.0");
    EXPECT_TRUE(Written("common_data"));
}

TEST_F(CrocoQuestSavedData, MetaRecordsMoveBetweenTheListsAndSaveOnlyWhatChanged) {
    data.Initialize(files);
    const Meta first = Cache(7001);
    Cache(7002);
    EXPECT_FALSE(data.GetMetaData(*ConfigOf(7001)).IsNew);
    EXPECT_EQ(first->PackagesData->Current.at(0).PackageId, 14U);
    EXPECT_EQ(first->AnalyticsId, "croco_7001");
    data.SaveCommon();

    ForgetWrites();
    // The argument lists the events still in the config, despite the method's name. Cached events
    // that are not in it get marked, so naming both changes nothing and saves nothing.
    data.SetRemoved(Configs({7001, 7002}));
    EXPECT_FALSE(Written("common_data")) << "naming every cached event marks nothing";

    // Now 7001 is left out, so it moves to the pre-removed list, gets its flag and date, and is
    // reported once.
    data.SetRemoved(Configs({7002}));
    EXPECT_TRUE(Written("common_data"));
    EXPECT_EQ(IdsOf(data.CommonData().Data.PreRemovedEvents), std::vector<std::uint32_t>{7001});
    EXPECT_TRUE(first->HasFlag(CrocoQuestEventFlags::RemovedFromConfig));
    EXPECT_EQ(first->MarkedFinishedDate,
              Core::Records::DateTimeExt::ToUnixTimestamp(Corvane::Core::CTime::Now()));
    EXPECT_TRUE(data.IsFinished(*ConfigOf(7001)).ByRemove);
    const auto gone = analytics->EventsNamed("lo_state");
    ASSERT_EQ(gone.size(), 1U) << "the event leaving the config is reported";
    EXPECT_EQ(gone[0].Param("state"), "disappeared");
    EXPECT_EQ(gone[0].Param("id"), "croco_7001");

    // Undoes the removal in full: flag and date are cleared, and the record is appended to the
    // cached list, which is why 7002 now comes first.
    data.RestoreRemoved(*ConfigOf(7001));
    EXPECT_EQ(IdsOf(data.CommonData().Data.CachedEvents), (std::vector<std::uint32_t>{7002, 7001}));
    EXPECT_FALSE(first->HasFlag(CrocoQuestEventFlags::RemovedFromConfig));
    EXPECT_EQ(first->MarkedFinishedDate, 0U);

    ForgetWrites();
    data.RestoreRemoved(*ConfigOf(7002));
    EXPECT_FALSE(Written("common_data")) << "an unflagged cached record changes nothing";

    data.LightFinishEvent(first);
    // Moves the pre-removed event to the finished list, saves, and hands back its packages: one
    // here, since ConfigOf gives each event one.
    const auto trash = data.TerminateEvents();
    EXPECT_EQ(trash.Current.size(), 1U);
    EXPECT_EQ(IdsOf(Reopened().FinishData().Data.FinishedEvents), std::vector<std::uint32_t>{7001});
    // The answers are separate: an event in the finished list is reported by Fully, while
    // IsFinished is false for it.
    EXPECT_FALSE(data.IsFinished(*ConfigOf(7001)).IsFinished);
    EXPECT_TRUE(data.IsFinished(*ConfigOf(7001)).Fully);

    ForgetWrites();
    // Unlike SetRemoved and RestoreRemoved, this saves both files even when it had nothing to
    // move.
    EXPECT_TRUE(data.TerminateEvents().Current.empty());
    EXPECT_TRUE(Written("common_data") && Written("finish_data")) << "both saved with nothing pre-removed";
}

TEST_F(CrocoQuestSavedData, GarbageCommonDataIsReportedKeptAsideAndReplacedAlone) {
    // An empty name gives the module's folder itself. It must exist first, because a plain
    // ofstream creates no directories.
    fs::create_directories(ModuleFile(""));
    std::ofstream(ModuleFile("common_data"), std::ios::binary) << "\x13\x37 not a record";
    {
        CrocoQuestFinishDataProvider finish(files);
        finish.Data.FinishedEvents = {std::make_shared<CrocoQuestEventMetaData>()};
        finish.Data.FinishedEvents[0]->PackagesData = std::make_shared<CrocoQuestEventPackagesData>();
        finish.Data.FinishedEvents[0]->EventId = 6001;
        finish.Save();
    }
    // Unreadable data asks for clearing the config, where a missing file does not.
    EXPECT_TRUE(data.Initialize(files));
    const auto reports = analytics->EventsNamed("game_handled_exception");
    ASSERT_EQ(reports.size(), 1U);
    EXPECT_EQ(reports[0].Param("reason"), "parse_error");
    EXPECT_EQ(reports[0].Param("object"), "CrocoQuestCommonDataProvider");
    EXPECT_TRUE(Written("common_data.corrupt"));
    EXPECT_TRUE(data.CommonData().Data.CachedEvents.empty());
    // The finish record lives in its own file, so event 6001 survives the loss of the common one.
    EXPECT_EQ(IdsOf(data.FinishData().Data.FinishedEvents), std::vector<std::uint32_t>{6001});
}

TEST_F(CrocoQuestSavedData, AProgressRecordAlwaysHasItsNestedRecords) {
    {
        CrocoQuestEventDataProvider fresh(7001, files);
        ASSERT_TRUE(fresh.Data.GameplayData && fresh.Data.ProgressDiff && fresh.Data.ProgressActual &&
                    fresh.Data.ProgressPrevious);
        fresh.Data.GameplayData->AttemptNumber = 2;
        // Two numbers share one value: 2 in the upper 16 bits and 3 in the lower, 131075 together.
        // OnboardingGeneralStep must return only the lower one. No Save is called in this block,
        // yet the attempt number set just before must be read back too.
        fresh.SetOnboarding((2U << 16U) | 3U);
    }
    CrocoQuestEventDataProvider read(7001, files);
    EXPECT_EQ(read.Data.OnboardingGeneralStep(), 3);
    EXPECT_EQ(read.Data.GameplayData->AttemptNumber, 2U);
    EXPECT_TRUE(read.Data.GameplayData->Sequence.empty());
    EXPECT_TRUE(read.Data.ProgressActual->EnemiesAlive.Empty());
    EXPECT_TRUE(fs::exists(ModuleFile("progresses/7001")));
}

} // namespace
} // namespace Corvane::Tallyrun::Events::CrocoQuest
