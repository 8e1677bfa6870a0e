/*
 * Runs the holiday's saved data against real files in a temporary folder. HolidaySavedData hands
 * out wrappers for the common record and, by id, for events, packages and configs; they load from
 * LocalStorage, and some setters write at once while other changes wait for a session state. Tests
 * change records through one set of wrappers, then read the files through a second set to see what
 * really reached the disk. Damaged files and failed writes are observed through the recorded
 * analytics.
 */
#include "HolidayTestSupport.h"
#include "core/utils/ApplicationUtils.h"
#include "events/holiday/module/HolidaySavedData.h"
#include "fakes/RecordingAnalytics.h"
#include "storage/serialization/GeneratedContainer.h"
#include "storage/store/LocalStorage.h"
#include "support/TempFiles.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Events::Preparation {
namespace {

namespace fs = std::filesystem;
using namespace Testing;
using Platform::VaneSessionState;
using Serialization::GeneratedContainer;

// A data folder of the test's own, in place before anything asks for a path.
struct OwnDataFolder {
    // Folder is declared below, yet it is already built here, because members are initialised
    // before the constructor's body runs.
    OwnDataFolder() { Corvane::Utils::ApplicationUtils::SetPersistentDirectory((Folder / "data").string()); }
    Corvane::Tests::TempDirectory Folder;
};

// The store over the test's own data folder and the app's session states,
// which the test raises by hand.
class HolidaySavedDataTest : public testing::Test {
protected:
    // What a later run reads: a new set of wrappers over the same files.
    std::unique_ptr<HolidaySavedData> NextRun() {
        // Checks of what was written have to go through this, since saved keeps its records in
        // memory and would answer from there. It shares the sessions event with saved.
        return std::make_unique<HolidaySavedData>(storage, sessions);
    }
    fs::path EventsFolder() const { return saved.ModuleDirectory() / "events"; }
    // The entries of a folder but the store's hidden side files (checksums).
    static std::vector<std::string> Entries(const fs::path& folder) {
        std::vector<std::string> names = Corvane::Tests::ListFolder(folder);
        // The folder comparisons expect exact lists, which the side files would otherwise upset.
        std::erase_if(names, [](const std::string& name) { return name.starts_with('.'); });
        return names;
    }
    std::vector<Fakes::RecordedEvent> HolidayReports() const {
        std::vector<Fakes::RecordedEvent> reports;
        for (auto& event : analytics->EventsNamed("game_handled_exception")) {
            // Other modules may report under the same event name, so only those naming the holiday
            // are counted.
            if (event.Param("module") == "holiday") {
                reports.push_back(event);
            }
        }
        return reports;
    }

    // The order of these members is a rule: the data folder has to be set before storage and saved
    // ask for paths, and saved takes storage and sessions, so it comes last and is destroyed
    // first.
    OwnDataFolder _data;
    Fakes::ScopedRecordingAnalytics analytics;
    // The tests below rely on two copies per record, named with _back00 and _back01.
    LocalDataStorage::LocalStorage storage{LocalDataStorage::LocalStorageConfig::Create(2)};
    Base::Event<VaneSessionState> sessions;
    HolidaySavedData saved{storage, sessions};
};

// The common record is on disk as soon as it has been asked for, without a save. The two updates
// of event 7 leave a single entry holding the later state, and the next run sees it, so this call
// writes at once.
TEST_F(HolidaySavedDataTest, FirstRunCreatesTheCommonRecordWithItsDefaultVersion) {
    ASSERT_EQ(saved.ModuleDirectory(), fs::path(Corvane::Utils::ApplicationUtils::OpsSaveDirectory()) /
                                           "com.corvane.event.preparation");
    EXPECT_TRUE(saved.Common().IsNew());
    EXPECT_EQ(saved.Common().Version(), "1.0.0");
    EXPECT_TRUE(saved.Common().IsExistsOnDisk());

    saved.Common().CreateOrUpdateCachedEvent(7, PreparationEventState::Active);
    saved.Common().CreateOrUpdateCachedEvent(7, PreparationEventState::FullyFinished);
    auto next = NextRun();
    EXPECT_FALSE(next->Common().IsNew());
    EXPECT_EQ(next->Common().Version(), "1.0.0");
    ASSERT_EQ(next->Common().CachedEvents().size(), 1U);
    EXPECT_TRUE(next->Common().IsEventFullyFinished(7));
    EXPECT_FALSE(next->Common().IsEventCached(8));
}

// Either sign is enough: after SetStartTime the segment counts as set although its bit is still
// clear. Setting and clearing the bit must leave the neighbouring IsWin alone.
TEST_F(HolidaySavedDataTest, SegmentIsSetByItsBitOrByAStartTime) {
    EventDataController& event = saved.Event(3);
    EXPECT_FALSE(event.IsSegmentSet());
    event.SetAdditionalFlags(PreparationEventFlags::IsWin);
    event.SetStartTime(1'700'000'000);
    EXPECT_TRUE(event.IsSegmentSet());
    EXPECT_EQ(event.AdditionalFlags() & PreparationEventFlags::IsSegmentSet, 0U);
    event.SetIsSegmentSet(true);
    event.SetIsSegmentSet(false);
    EXPECT_EQ(event.AdditionalFlags(), PreparationEventFlags::IsWin);
}

// With balance index 3 the progress lands in variants[3], and the record's own members keep -1 and
// the empty id. Readers such as CurrentLevelId follow the current index, so the caller doesn't
// choose between the two places.
TEST_F(HolidaySavedDataTest, ProgressOfAnotherBalanceGoesToItsVariant) {
    EventDataController& event = saved.Event(5);
    event.SetBalanceIndex(3);
    event.SetEventProgress(5, "l5", 0.5F);
    event.SetVariantFlags(PreparationEventVariantFlags::NeedWidgetAnimation);
    EXPECT_TRUE(event.NeedWidgetAnimation());
    EXPECT_EQ(event.CurrentLevelId(), "l5");

    auto next = NextRun();
    // A reference into next's record, so next has to stay alive while it is used.
    const EventPersistantData& written = next->Event(5).Record();
    EXPECT_EQ(written.eventProgress, -1);
    EXPECT_TRUE(written.currentLevelId.empty());
    ASSERT_TRUE(written.variants.ContainsKey(3));
    EXPECT_EQ(written.variants.At(3).eventProgress, 5);
    EXPECT_EQ(written.variants.At(3).currentLevelId, "l5");
    EXPECT_FLOAT_EQ(written.variants.At(3).currentLevelProgress, 0.5F);

    // Flags belong to the variant they were set on; back at index 0 they are no longer visible.
    event.SetBalanceIndex(0);
    EXPECT_EQ(event.VariantFlags(), 0U);
    EXPECT_FALSE(event.NeedWidgetAnimation());
}

// Older records name the level instead of counting. "second" stands at index 1 of the segment, so
// progress becomes 1, and "first" gives a last awarded progress of 0. The getter converts and also
// writes the result, which the next run confirms.
TEST_F(HolidaySavedDataTest, LegacyLevelIdBecomesProgressAndIsSaved) {
    SegmentBalance segment;
    segment.levels = {Level("first"), Level("second"), Level("third")};
    EventDataController& legacy = saved.Event(1);
    legacy.Record().currentLevelId = "second";
    legacy.Record().lastAwardedLevelId = "first";
    EXPECT_EQ(legacy.GetEventProgress(&segment), 1);
    EXPECT_EQ(legacy.GetLastAwardedEventProgress(&segment), 0);
    EXPECT_EQ(NextRun()->Event(1).Record().eventProgress, 1);

    EventDataController& fresh = saved.Event(2);
    fresh.Record().currentLevelId = "second";
    fresh.Record().currentLevelProgress = 0.4F;
    // With no segment the id can't be looked up: progress starts at 0, the 0.4 of the unknown
    // level is dropped, and nothing counts as awarded.
    EXPECT_EQ(fresh.GetEventProgress(nullptr), 0);
    EXPECT_EQ(fresh.CurrentLevelProgress(), 0.0F);
    EXPECT_EQ(fresh.GetLastAwardedEventProgress(nullptr), -1);
}

// The older file is named just "17", without a copy suffix. It is written after saved was built
// and is still found, because an event's record is loaded when first asked for. Once read, the
// plain file goes and a copy takes its place.
TEST_F(HolidaySavedDataTest, PlainFileOfAnOlderVersionMovesIntoTheCopies) {
    EventPersistantData old;
    old.eventProgress = 4;
    Corvane::Tests::WriteFileBytes(EventsFolder() / "17",
                                   GeneratedContainer<EventPersistantData>::SerializeContainer(old));

    EXPECT_EQ(saved.Event(17).GetEventProgress(nullptr), 4);
    EXPECT_FALSE(fs::exists(EventsFolder() / "17"));
    EXPECT_TRUE(saved.Event(17).IsExistsOnDisk());
}

TEST_F(HolidaySavedDataTest, MayStopSavesEveryWrapperOnceButNotADeletedUnusedOne) {
    saved.Event(1).SetState(PreparationEventState::Active);
    saved.Packages(1).SetIsBalanceSet(true);
    Core::Records::MasterConfigEvent config;
    config.Meta = std::make_shared<Core::Records::MasterConfigEventMeta>();
    config.Meta->EventId = 1;
    saved.Config(1).SetConfig(config);
    // Event 2 is saved first so that there is a file to delete; the next state change must not
    // bring it back.
    saved.Event(2).SetState(PreparationEventState::Finished);
    saved.Event(2).Save();
    saved.Event(2).DeleteRecord();

    // The started state saves nothing: event 1 has been changed in memory but has no file until
    // may_stop.
    sessions.Invoke(VaneSessionState::started);
    EXPECT_FALSE(saved.Event(1).IsExistsOnDisk());
    sessions.Invoke(VaneSessionState::may_stop);

    // A single "1_back00" shows one write per wrapper, as a second save would have added
    // "1_back01". Event 2 is absent because it was deleted and not used since.
    EXPECT_EQ(Entries(EventsFolder()),
              (std::vector<std::string>{"1_back00", "event_configs", "event_packages"}));
    EXPECT_EQ(Entries(EventsFolder() / "event_configs"), std::vector<std::string>{"1_back00"});
    auto next = NextRun();
    EXPECT_EQ(next->Event(1).State(), PreparationEventState::Active);
    EXPECT_TRUE(next->Packages(1).IsBalanceSet());
    EXPECT_EQ(next->Config(1).Config().Meta->EventId, 1U);

    // Used again, the deleted wrapper starts afresh and writes to its file.
    EXPECT_EQ(saved.Event(2).State(), PreparationEventState::New);
    sessions.Invoke(VaneSessionState::stopped);
    EXPECT_TRUE(saved.Event(2).IsExistsOnDisk());
}

// The second call finds no file and does nothing harmful, and the later may_stop doesn't write the
// deleted config again.
TEST_F(HolidaySavedDataTest, DeletingAConfigTwiceIsHarmless) {
    saved.Config(4).Save();
    ASSERT_TRUE(saved.Config(4).IsExistsOnDisk());
    saved.DeleteConfig(4);
    saved.DeleteConfig(4);
    EXPECT_TRUE(Entries(EventsFolder() / "event_configs").empty());
    sessions.Invoke(VaneSessionState::may_stop);
    EXPECT_TRUE(Entries(EventsFolder() / "event_configs").empty());
}

TEST_F(HolidaySavedDataTest, PackagesRecordWithoutBalanceGetsADefaultOne) {
    EventPackagesPersistantData noBalance;
    noBalance.balance = std::make_shared<EventBalance>();
    noBalance.flags = PreparationEventPackagesFlags::BannerLoaded;
    saved.Packages(6).Record() = noBalance;
    // Clears only the record's own pointer. The writer refuses a null balance, so Save has to fill
    // in a default before the banner flag can reach the disk; that default still doesn't count as
    // a balance that was set.
    saved.Packages(6).Record().balance.reset();
    saved.Packages(6).Save();
    auto next = NextRun();
    EXPECT_EQ(next->Packages(6).Balance(), EventBalance{});
    EXPECT_TRUE(next->Packages(6).BannerLoaded());
    EXPECT_FALSE(next->Packages(6).IsBalanceSet());
}

// Each SetEventProgress writes a copy: progress 1 goes to _back00 and progress 2 to _back01.
// Damaging the newer one costs a single step, and as a good copy remains, nothing is reported.
TEST_F(HolidaySavedDataTest, CorruptNewestCopyGivesWayToTheOlderOne) {
    saved.Event(8).SetEventProgress(1, "a", 0);
    saved.Event(8).SetEventProgress(2, "b", 0);
    Corvane::Tests::WriteFileText(EventsFolder() / "8_back01", "not a record");
    EXPECT_EQ(NextRun()->Event(8).GetEventProgress(nullptr), 1);
    EXPECT_TRUE(HolidayReports().empty());
}

// The files are damaged before the event is first asked for. The record is then used twice but
// reported once, with the source given as the path without a copy suffix.
TEST_F(HolidaySavedDataTest, AllCopiesCorruptAreReportedOnceAndReplacedByAFreshRecord) {
    Corvane::Tests::WriteFileText(EventsFolder() / "8_back00", "damaged");
    Corvane::Tests::WriteFileText(EventsFolder() / "8_back01", "damaged too");
    EXPECT_EQ(saved.Event(8).State(), PreparationEventState::New);
    EXPECT_EQ(saved.Event(8).Record().eventProgress, -1);

    const auto reports = HolidayReports();
    ASSERT_EQ(reports.size(), 1U);
    EXPECT_EQ(reports[0].Param("version"), "2.7.1");
    EXPECT_EQ(reports[0].Param("source"), (EventsFolder() / "8").string());
    EXPECT_EQ(reports[0].Param("reason"), "read_exception");
    EXPECT_EQ(reports[0].Param("object"), "Corvane::Tallyrun::Events::Preparation::EventPersistantData");
    EXPECT_EQ(reports[0].Param("message"), "None");

    // The reports were collected above, so this second damaged record doesn't enter their count.
    Corvane::Tests::WriteFileText(saved.ModuleDirectory() / "common_data_back00", "damaged");
    EXPECT_TRUE(saved.Common().IsNew());
}

TEST_F(HolidaySavedDataTest, RecordPastTheFormatsLimitsFailsToWriteAndKeepsTheOldFile) {
    saved.Common().CreateOrUpdateCachedEvent(1, PreparationEventState::Active);
    // Filling the list directly keeps the additions in memory, whereas CreateOrUpdateCachedEvent
    // would write each time. With id 1 already there the list reaches 65,536 entries, one more
    // than an unsigned 16-bit count can hold.
    auto& cached = saved.Common().Record().cachedEvents;
    for (std::uint32_t id = 2; id <= 65'536; ++id) {
        cached.push_back({id, 1});
    }
    saved.Common().Save();

    const auto reports = HolidayReports();
    ASSERT_EQ(reports.size(), 1U);
    EXPECT_EQ(reports[0].Param("reason"), "write_exception");
    EXPECT_EQ(reports[0].Param("object"), "Corvane::Tallyrun::Events::Preparation::EventsPersistantData");
    // The failed write left the earlier file in place, so the next run finds the one event saved
    // at the start.
    EXPECT_EQ(NextRun()->Common().CachedEvents().size(), 1U);
}

} // namespace
} // namespace Corvane::Tallyrun::Events::Preparation
