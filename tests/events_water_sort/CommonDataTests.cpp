/*
 * Drives SubControllerCommonData against files on disk and checks both what it holds in memory and
 * what a second controller reads back. An event's record starts in CachedEvents, moves to
 * PreRemovedEvents when the config drops it or it is light-finished, and ends in FinishedEvents
 * once terminated; RestoreRemoved brings it back to CachedEvents. The first two lists live in the
 * common data and the third in the finish data, two separate files. Each test calls Initialize on
 * its controller before it uses the lists, and most then compare event ids in list order.
 */
#include "ModuleFixtures.h"
#include "events/framework/records/DateTimeExt.h"
#include "events/water_sort/module/SubControllerCommonData.h"
#include "events/water_sort/records/WaterSortSerializer.h"

#include <fstream>
#include <gtest/gtest.h>

namespace Corvane::Tallyrun::Events::WaterSort {
namespace {

using namespace Testing;
using Meta = std::shared_ptr<WaterSortEventMetaDataModel>;

// Ids come out in list order with repeats kept, so comparing the result with a vector checks order
// and duplicates as well as membership.
std::vector<std::uint32_t> IdsOf(const Serialization::List<Meta>& list) {
    std::vector<std::uint32_t> ids;
    for (const auto& meta : list) {
        ids.push_back(meta->EventId);
    }
    return ids;
}

class CommonData : public ModuleFiles {
protected:
    // Only the file provider is set up here. The controller is left uninitialized because the
    // first two tests check what its first Initialize returns and writes.
    CommonData() { files.Initialize("com.corvane.events.watersort"); }

    // The module as the next start finds it on disk.
    SubControllerCommonData Reopened() {
        // A fresh controller over the same provider sees only what was saved, so a check on it
        // proves that a change reached the disk and not just the memory of data. Its Initialize
        // can write too, when it stores a new version.
        SubControllerCommonData again;
        again.Initialize(files);
        return again;
    }
    // The returned pointer is the very record that sits in CachedEvents, so a test that changes it
    // changes what the controller will later judge, move or save.
    Meta Cache(std::uint32_t eventId, std::vector<Core::Records::MasterConfigEventPackage> packages = {}) {
        return data.GetMetaData(*ConfigOf(eventId, std::move(packages))).Meta;
    }
    std::uint32_t Now() const {
        return Core::Records::DateTimeExt::ToUnixTimestamp(Corvane::Core::CTime::Now());
    }

    // Declared before data, so it is destroyed after the controller that was initialized with it.
    Core::CommonEventBinaryFilesProvider files;
    SubControllerCommonData data;
};

TEST_F(CommonData, TheModuleVersionIsStoredAndAnyOtherClearsTheConfigOnce) {
    // The result tells the caller whether to clear the cached config. With no stored version there
    // is nothing to differ from, so a first start answers false.
    EXPECT_FALSE(data.Initialize(files)) << "a first start keeps the cached config";
    EXPECT_TRUE(fs::exists(ModuleFile("common_data")));
    EXPECT_FALSE(fs::exists(ModuleFile("finish_data"))) << "only the common data changed";
    EXPECT_EQ(data.CommonData().Data.Version, "1.5.0");
    EXPECT_FALSE(Reopened().CommonData().Data.Version.empty());
    SubControllerCommonData second;
    EXPECT_FALSE(second.Initialize(files));

    // Saving another version makes the next start see a mismatch. That start answers true and
    // stores its own version, which is why the one after it answers false again: the config is
    // cleared once per change of version.
    second.CommonData().Data.Version = "1.4.0";
    second.SaveCommon();
    SubControllerCommonData older;
    EXPECT_TRUE(older.Initialize(files));
    EXPECT_EQ(older.CommonData().Data.Version, "1.5.0");
    SubControllerCommonData after;
    EXPECT_FALSE(after.Initialize(files));
}

TEST_F(CommonData, AnUnreadableCommonDataIsReportedKeptAsideAndReplaced) {
    // An ofstream creates a file but not its missing directories, so the directory has to exist
    // before the broken file is written.
    fs::create_directories(ModuleFile(""));
    const std::string garbage = "\x13\x37 not a record \xff\x00\x42";
    std::ofstream(ModuleFile("common_data"), std::ios::binary) << garbage;

    // A file that can't be parsed gives the same answer as a changed version. The broken bytes are
    // moved to a side file, and the controller goes on with an empty record.
    EXPECT_TRUE(data.Initialize(files));
    const auto reports = Named("game_handled_exception");
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].Param("object"), "111_common_data");
    EXPECT_EQ(reports[0].Param("reason"), "parse_error");
    EXPECT_TRUE(fs::exists(ModuleFile("common_data.corrupt")));
    EXPECT_TRUE(data.CommonData().Data.CachedEvents.empty());
    EXPECT_EQ(Reopened().CommonData().Data.Version, "1.5.0") << "the new record replaced the broken file";
}

TEST_F(CommonData, AConfigWithoutTheTypeMarksAndMovesEveryCachedEvent) {
    data.Initialize(files);
    // Initialize has already written this file. Deleting it first means that its absence after
    // SetRemoved shows that nothing was saved.
    fs::remove(ModuleFile("common_data"));
    data.SetRemoved(std::nullopt);
    EXPECT_TRUE(Named("lo_state").empty());
    EXPECT_FALSE(fs::exists(ModuleFile("common_data"))) << "nothing cached, nothing written";
    Cache(7);
    Cache(8);

    // The nullopt stands for a config without this event type, so both cached events move, unlike
    // a list that still names some of them.
    data.SetRemoved(std::nullopt);
    EXPECT_TRUE(data.CommonData().Data.CachedEvents.empty());
    const auto again = Reopened();
    const auto& preRemoved = again.CommonData().Data.PreRemovedEvents;
    EXPECT_EQ(IdsOf(preRemoved), (std::vector<std::uint32_t>{7, 8}));
    for (const auto& meta : preRemoved) {
        EXPECT_TRUE(meta->HasFlag(WaterSortEventFlags::RemovedFromConfig));
        EXPECT_EQ(meta->MarkedFinishedDate, Now());
    }
    // One report for each moved event, in the order of the cached list, so the first is event 7.
    const auto states = Named("lo_state");
    ASSERT_EQ(states.size(), 2u);
    EXPECT_EQ(states[0].Param("state"), "disappeared");
    EXPECT_EQ(states[0].Param("id"), "ws_7");
    EXPECT_EQ(states[0].Param("lo_type"), "watersort");
    EXPECT_EQ(states[0].Param("module_ver"), "1.5.0");
}

TEST_F(CommonData, OnlyTheEventsTheConfigNoLongerNamesAreRemoved) {
    data.Initialize(files);
    Cache(7);
    Cache(8);
    data.SetRemoved(Core::ConfiguredEvents{ConfigOf(8)});
    EXPECT_EQ(IdsOf(data.CommonData().Data.CachedEvents), std::vector<std::uint32_t>{8});
    EXPECT_EQ(IdsOf(data.CommonData().Data.PreRemovedEvents), std::vector<std::uint32_t>{7});

    // Clearing the earlier reports lets the empty result below show that a repeated SetRemoved
    // neither reports event 7 again nor files it twice.
    analytics->Clear();
    data.SetRemoved(Core::ConfiguredEvents{ConfigOf(8)});
    EXPECT_TRUE(Named("lo_state").empty());
    EXPECT_EQ(IdsOf(data.CommonData().Data.PreRemovedEvents), std::vector<std::uint32_t>{7});
}

TEST_F(CommonData, AnEventRemovedFinishedAndNamedAgainComesBackUnmarked) {
    data.Initialize(files);
    Cache(7, {PackageOf(1, 70)});
    data.SetRemoved(std::nullopt);
    (void)data.TerminateEvents();
    // This config carries no packages although event 7 was cached with one; the record is still
    // found, so the packages play no part in the match.
    const auto config = ConfigOf(7);
    // All three answers are true because the event was marked as removed and then terminated. An
    // event terminated without that mark gives Fully alone, as event 4 does in
    // IsFinishedAnswersFromEveryList.
    const WaterSortFinishedState finished = data.IsFinished(*config);
    EXPECT_TRUE(finished.IsFinished);
    EXPECT_TRUE(finished.ByRemove);
    EXPECT_TRUE(finished.Fully);

    data.RestoreRemoved(*config);
    SubControllerCommonData again = Reopened();
    EXPECT_TRUE(again.FinishData().Data.FinishedEvents.empty());
    ASSERT_EQ(IdsOf(again.CommonData().Data.CachedEvents), std::vector<std::uint32_t>{7});
    const auto& back = again.CommonData().Data.CachedEvents[0];
    EXPECT_FALSE(back->HasFlag(WaterSortEventFlags::RemovedFromConfig));
    EXPECT_EQ(back->MarkedFinishedDate, 0u);
    EXPECT_FALSE(again.IsFinished(*config).IsFinished);
}

TEST_F(CommonData, RestoringFromEachListUnmarksTheEventInCachedEvents) {
    data.Initialize(files);
    Cache(7);
    Cache(8);
    data.SetRemoved(Core::ConfiguredEvents{ConfigOf(8)});
    // Index 0 is event 8, because 7 has just moved out of the list. It is changed where it stands,
    // so its restore has to work on a record that never left CachedEvents.
    data.CommonData().Data.CachedEvents[0]->TransformToFinished(true);

    data.RestoreRemoved(*ConfigOf(7));
    data.RestoreRemoved(*ConfigOf(8));
    // Event 9 is in none of the lists, and restoring it must not create a record.
    data.RestoreRemoved(*ConfigOf(9));
    const auto again = Reopened();
    // Event 8 kept its place while 7 was appended on its return, hence 8 before 7.
    EXPECT_EQ(IdsOf(again.CommonData().Data.CachedEvents), (std::vector<std::uint32_t>{8, 7}));
    EXPECT_TRUE(again.CommonData().Data.PreRemovedEvents.empty());
    for (const auto& meta : again.CommonData().Data.CachedEvents) {
        EXPECT_FALSE(meta->HasFlag(WaterSortEventFlags::RemovedFromConfig));
        EXPECT_EQ(meta->MarkedFinishedDate, 0u);
    }
}

TEST_F(CommonData, IsFinishedAnswersFromEveryList) {
    data.Initialize(files);
    const Meta active = Cache(1);
    active->GeneralState = static_cast<std::uint8_t>(WaterSortGeneralState::Active);
    const Meta finished = Cache(2);
    finished->GeneralState = static_cast<std::uint8_t>(WaterSortGeneralState::Finished);
    const Meta lit = Cache(3);
    // Moves event 3 to PreRemovedEvents without the RemovedFromConfig flag, so it does not yet
    // count as finished.
    data.LightFinishEvent(lit);
    const Meta done = Cache(4);
    data.TerminateEvent(done);

    struct Case {
        std::uint32_t eventId;
        bool isFinished, byRemove, fully;
    };
    // Events 1 and 2 are answered from their general state in the cached list, 3 from the
    // pre-removed list and 4 from the finish data. Event 5 was never cached and gives false three
    // times.
    for (const Case c :
         {Case{1, false, false, false}, Case{2, true, false, false}, Case{3, false, false, false},
          Case{4, false, false, true}, Case{5, false, false, false}}) {
        SCOPED_TRACE(c.eventId);
        const auto state = data.IsFinished(*ConfigOf(c.eventId));
        EXPECT_EQ(state.IsFinished, c.isFinished);
        EXPECT_EQ(state.ByRemove, c.byRemove);
        EXPECT_EQ(state.Fully, c.fully);
    }
}

TEST_F(CommonData, RecordsAreNeverDuplicated) {
    data.Initialize(files);
    const auto packages = std::vector{PackageOf(1, 70), PackageOf(2, 71)};
    const WaterSortMetaDataLookup first = data.GetMetaData(*ConfigOf(7, packages));
    EXPECT_TRUE(first.IsNew);
    EXPECT_EQ(first.Meta->AnalyticsId, "ws_7");
    EXPECT_EQ(first.Meta->GeneralStateEnum(), WaterSortGeneralState::Idle);
    ASSERT_NE(first.Meta->PackagesData, nullptr);
    EXPECT_EQ(first.Meta->PackagesData->Current.size(), 2u);
    // The lookup goes by event id, so a config without packages still finds the first record and
    // leaves the list at one entry.
    const WaterSortMetaDataLookup second = data.GetMetaData(*ConfigOf(7));
    EXPECT_FALSE(second.IsNew);
    EXPECT_EQ(second.Meta, first.Meta);
    EXPECT_EQ(data.CommonData().Data.CachedEvents.size(), 1u);
    EXPECT_EQ(data.TryGetMetaData(*ConfigOf(7)), first.Meta);
    EXPECT_EQ(data.TryGetMetaData(*ConfigOf(8)), nullptr);

    data.LightFinishEvent(first.Meta);
    // The second call finds the event already moved and must not add it to PreRemovedEvents again.
    data.LightFinishEvent(first.Meta);
    const auto again = Reopened();
    EXPECT_TRUE(again.CommonData().Data.CachedEvents.empty());
    EXPECT_EQ(IdsOf(again.CommonData().Data.PreRemovedEvents), std::vector<std::uint32_t>{7});
    EXPECT_FALSE(
        again.CommonData().Data.PreRemovedEvents[0]->HasFlag(WaterSortEventFlags::RemovedFromConfig));
}

TEST_F(CommonData, TerminateEventsFinishesThePreRemovedAndHandsBackTheirPackages) {
    data.Initialize(files);
    EXPECT_TRUE(data.TerminateEvents().Current.empty());
    EXPECT_FALSE(fs::exists(ModuleFile("finish_data"))) << "nothing pre-removed, nothing written";

    const Meta withPackages = Cache(7, {PackageOf(1, 70), PackageOf(2, 71)});
    withPackages->PackagesData->Update.push_back(PackageOf(2, 72));
    const Meta without = Cache(8);
    // A record may have no packages data at all. TerminateEvents has to skip its packages yet
    // still file the event as finished.
    without->PackagesData = nullptr;
    data.LightFinishEvent(withPackages);
    data.LightFinishEvent(without);

    const auto trash = data.TerminateEvents();
    // Event 7 gives packages 70 and 71 to Current and 72 to Update, and event 8 gives none.
    ASSERT_EQ(trash.Current.size(), 2u);
    EXPECT_EQ(trash.Current[1].PackageId, 71u);
    ASSERT_EQ(trash.Update.size(), 1u);
    EXPECT_EQ(trash.Update[0].PackageId, 72u);
    EXPECT_TRUE(data.CommonData().Data.PreRemovedEvents.empty());
    EXPECT_EQ(IdsOf(data.FinishData().Data.FinishedEvents), (std::vector<std::uint32_t>{7, 8}));
}

TEST_F(CommonData, ARecordThatCannotBeWrittenLeavesTheLastFileInPlace) {
    data.Initialize(files);
    const Meta meta = Cache(7);
    // Puts a good file on disk with event 7 still cached. The save inside LightFinishEvent fails
    // below, and this is the file that must survive it.
    data.SaveCommon();
    analytics->Clear();
    // A null PackagesData can't be serialized, which makes the next save fail. The event still
    // moves in memory, so only the reopened controller shows the old list.
    meta->PackagesData = nullptr;
    data.LightFinishEvent(meta);
    const auto reports = Named("game_handled_exception");
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].Param("reason"), "write_exception");
    EXPECT_EQ(IdsOf(Reopened().CommonData().Data.CachedEvents), std::vector<std::uint32_t>{7})
        << "the file before the change is still whole";
}

TEST_F(CommonData, ATerminatedEventIsFiledInTheFinishData) {
    data.Initialize(files);
    const Meta meta = Cache(7);
    data.TerminateEvent(meta);
    // The move touches both files: the event has to be gone from the common data and present in
    // the finish data after a restart.
    const auto again = Reopened();
    EXPECT_TRUE(again.CommonData().Data.CachedEvents.empty());
    EXPECT_EQ(IdsOf(again.FinishData().Data.FinishedEvents), std::vector<std::uint32_t>{7});
}

TEST_F(CommonData, TheTutorialFlagIsKeptInTheCommonData) {
    data.Initialize(files);
    EXPECT_FALSE(data.HasFlag(WaterSortCommonFlags::TutorialShown));
    data.SetFlag(WaterSortCommonFlags::TutorialShown);
    // The flag is set in memory first, and this save carries it to the next start.
    data.SaveCommon();
    EXPECT_TRUE(Reopened().HasFlag(WaterSortCommonFlags::TutorialShown));
}

} // namespace
} // namespace Corvane::Tallyrun::Events::WaterSort
