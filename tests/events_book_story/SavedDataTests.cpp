/*
 * Checks the book's saved data against real files: which setters write, how an old progress record
 * is filled in on read, what deleting leaves behind and how a file of the wrong kind is reported.
 * A fixture gives BookStorySavedData a storage over a temporary folder and a session event that
 * tests raise themselves. Writes are counted through the backup copies on disk, and a second
 * BookStorySavedData over the same storage stands for the next start of the app. Files prepared by
 * hand must be in place before the wrapper that reads them is first asked for.
 */
#include "BookTestSupport.h"
#include "core/utils/ApplicationUtils.h"
#include "events/book_story/module/BookStorySavedData.h"
#include "fakes/RecordingAnalytics.h"
#include "storage/store/LocalStorage.h"
#include "support/TempFiles.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Events::BookStory {
namespace {

namespace fs = std::filesystem;
using namespace Testing;
using Platform::VaneSessionState;

// A data folder of the test's own, in place before anything asks for a path.
struct OwnDataFolder {
    // Folder is declared below but is already built when this body runs, since members are
    // initialised before the constructor's body.
    OwnDataFolder() { Corvane::Utils::ApplicationUtils::SetPersistentDirectory((Folder / "data").string()); }
    Corvane::Tests::TempDirectory Folder;
};

// The store over the test's own data folder, keeping enough copies that
// each write leaves one more, and the app's session states raised by hand.
class BookSavedDataTest : public testing::Test {
protected:
    // The new object shares storage and session event with the first one, but not its wrappers, so
    // what it returns has come through the store.
    std::unique_ptr<BookStorySavedData> NextRun() {
        return std::make_unique<BookStorySavedData>(storage, sessions);
    }
    fs::path EventsFolder() const { return saved.ModuleDirectory() / "events"; }
    // How many times a file was written: its copies.
    static std::size_t Writes(const fs::path& file) {
        std::size_t copies = 0;
        // Before the first write the folder may not exist yet, which counts as no writes.
        if (!fs::is_directory(file.parent_path())) {
            return 0;
        }
        for (const std::string& name : Corvane::Tests::ListFolder(file.parent_path())) {
            // The whole name followed by "_back" has to match, so for file 17 neither the file
            // itself nor the copies of 170 are counted.
            copies += name.starts_with(file.filename().string() + "_back") ? 1 : 0;
        }
        return copies;
    }
    std::vector<Fakes::RecordedEvent> BookReports() const {
        std::vector<Fakes::RecordedEvent> reports;
        // Other modules may send the same event, so only reports carrying the book's module name
        // are kept.
        for (auto& event : analytics->EventsNamed("game_handled_exception")) {
            if (event.Param("module") == "book") {
                reports.push_back(event);
            }
        }
        return reports;
    }

    // The order of these members matters: the data path is set before the storage is made, and the
    // saved data, which uses storage and sessions, is built last and destroyed first.
    OwnDataFolder _data;
    Fakes::ScopedRecordingAnalytics analytics;
    LocalDataStorage::LocalStorage storage{LocalDataStorage::LocalStorageConfig::Create(9)};
    Base::Event<VaneSessionState> sessions;
    BookStorySavedData saved{storage, sessions};
};

TEST_F(BookSavedDataTest, SettersWriteOnlyWhenTheyChangeSomethingUnlessTheyAlwaysWrite) {
    EventProgressDataController& progress = saved.Progress(17);
    const fs::path file = EventsFolder() / "17";
    // False is already the value of a new record, so nothing changes and no file appears.
    progress.SetIsBannerShown(false);
    EXPECT_EQ(Writes(file), 0U);
    progress.SetIsBannerShown(true);
    EXPECT_EQ(Writes(file), 1U);
    progress.SetIsBannerShown(true);
    EXPECT_EQ(Writes(file), 1U);

    // Raises two flags, the badge and its animation, each with a write of its own: the count goes
    // from 1 to 3.
    progress.SetNeedWidgetBadge(true);
    EXPECT_EQ(progress.Flags(),
              BookStoryEventDataFlags::NeedWidgetBadge | BookStoryEventDataFlags::NeedWidgetBadgeAnimation);
    EXPECT_EQ(Writes(file), 3U);
    progress.SetNeedWidgetBadge(true);
    EXPECT_EQ(Writes(file), 3U);

    CommonModuleDataController& common = saved.Common();
    const fs::path commonFile = saved.ModuleDirectory() / "common_data";
    // Here equal values are written again, so two calls leave two copies. SetVersion below
    // compares first and adds only one, making three.
    common.SetFlags(0);
    common.SetFlags(0);
    EXPECT_EQ(Writes(commonFile), 2U);
    common.SetVersion("1.7.4");
    common.SetVersion("1.7.4");
    EXPECT_EQ(Writes(commonFile), 3U);

    EventPackagesDataController& packages = saved.Packages(17);
    // Replacing the packages also writes each time, even when an empty list follows an empty list.
    packages.SetPackagesCurrent({});
    packages.SetPackagesCurrent({});
    EXPECT_EQ(Writes(EventsFolder() / "event_packages" / "17"), 2U);

    auto next = NextRun();
    EXPECT_TRUE(next->Progress(17).IsBannerShown());
    EXPECT_TRUE(next->Progress(17).NeedWidgetBadgeAnimation());
    EXPECT_EQ(next->Common().Version(), "1.7.4");
}

TEST_F(BookSavedDataTest, ProgressWithoutVariantsGainsEntryZeroFromItsOwnFieldsOnRead) {
    EventProgressModel old;
    old.CurrentStage = 4;
    old.CurrentChapter = 3;
    old.CurrentLevelId = "l14";
    old.CurrentLevelProgress = 0.5F;
    old.LastAwardedLevelIndex = 13;
    old.Flags = BookStoryEventDataFlags::IsWidgetShown;
    // Placed before Progress(17) is first asked for, so the wrapper reads this record and does not
    // start a new one.
    Corvane::Tests::WriteFileBytes(EventsFolder() / "17", Bytes(old));

    EventProgressDataController& progress = saved.Progress(17);
    const EventProgressVariantModel& entry = progress.GetVariantProgress(0);
    // Six values are copied from the root record. The last, the level index, was not set there and
    // stays at -1.
    EXPECT_EQ(entry,
              (EventProgressVariantModel{0.5F, "l14", 4, 3, 13, BookStoryEventDataFlags::IsWidgetShown, -1}));
    EXPECT_EQ(progress.Record().CurrentStage, 4U); // the root fields stay

    // Asking for a variant that does not exist creates it with defaults and saves it at once; the
    // next run finds it without any setter having been called.
    const EventProgressVariantModel& fresh = progress.GetVariantProgress(7);
    EXPECT_EQ(fresh, EventProgressVariantModel{});
    auto next = NextRun();
    EXPECT_NE(next->Progress(17).Record().VariantProgress.Find(7), nullptr); // written when made
}

TEST_F(BookSavedDataTest, CommonRecordKeepsTheCachedEventsAndOnlyDisappearedCounts) {
    CommonModuleDataController& common = saved.Common();
    EXPECT_TRUE(common.IsNew());
    EXPECT_TRUE(common.Version().empty());
    common.CreateOrUpdateCachedEvent(7, BookStoryEventState::Active);
    // A known id is updated in place, which is why three calls leave two cached events.
    common.CreateOrUpdateCachedEvent(7, BookStoryEventState::Disappeared);
    common.CreateOrUpdateCachedEvent(8, BookStoryEventState::DisappearedFromConfig);
    common.SetIsTutorialHandShown(true);

    auto next = NextRun();
    EXPECT_FALSE(next->Common().IsNew());
    ASSERT_EQ(next->Common().CachedEvents().size(), 2U);
    EXPECT_TRUE(next->Common().IsEventDisappeared(7));
    // DisappearedFromConfig is a state of its own and does not count as disappeared; an id that
    // was never cached, like 9, does not either.
    EXPECT_FALSE(next->Common().IsEventDisappeared(8));
    EXPECT_FALSE(next->Common().IsEventDisappeared(9));
    EXPECT_EQ(next->Common().GetEvent(9), nullptr);
    EXPECT_TRUE(next->Common().IsTutorialHandShown());
}

TEST_F(BookSavedDataTest, CachedEventOnARecordWithoutAListMakesTheList) {
    // The common wrapper exists from the start, so the file is one of its copies.
    Corvane::Tests::WriteFileBytes(saved.ModuleDirectory() / "common_data_back00",
                                   Bytes(CommonModuleModel{true, {}, "1.7.4", 0}));
    saved.Common().CreateOrUpdateCachedEvent(3, BookStoryEventState::Wait);
    ASSERT_EQ(saved.Common().CachedEvents().size(), 1U);
    // The second value is the stored number of the state: Wait is 1.
    EXPECT_EQ(saved.Common().CachedEvents()[0], (CachedEventModel{3, 1}));
    EXPECT_TRUE(saved.Common().IsTutorialPopUpShown());
}

TEST_F(BookSavedDataTest, FirstRunsMayStopWritesTheCommonRecordThoughUnused) {
    const fs::path commonFile = saved.ModuleDirectory() / "common_data";
    // Only may_stop and stopped save. Each of them writes the common record although nothing here
    // has asked for it or changed it.
    sessions.Invoke(VaneSessionState::started);
    EXPECT_EQ(Writes(commonFile), 0U);
    sessions.Invoke(VaneSessionState::may_stop);
    EXPECT_EQ(Writes(commonFile), 1U);
    sessions.Invoke(VaneSessionState::stopped);
    EXPECT_EQ(Writes(commonFile), 2U);
    EXPECT_TRUE(NextRun()->Common().CachedEvents().empty());
}

TEST_F(BookSavedDataTest, DeletedUnusedProgressIsNotWrittenBackAtMayStop) {
    saved.Progress(17).SetIsBannerShown(true);
    saved.Packages(17).SetPackages({Package(2, 345)}, {});
    // Deleting takes the backup copies along, so the count falls back to zero, and it marks the
    // wrapper unused, so the following may_stop has nothing to write for it.
    saved.DeleteProgress(17);
    saved.DeletePackages(17);
    sessions.Invoke(VaneSessionState::may_stop);
    EXPECT_EQ(Writes(EventsFolder() / "17"), 0U);
    EXPECT_EQ(Writes(EventsFolder() / "event_packages" / "17"), 0U);

    // Used again, the wrapper starts from a new record and writes it.
    EXPECT_FALSE(saved.Progress(17).IsBannerShown());
    // The read just above put the wrapper back in use, and that alone is enough for this state to
    // write it.
    sessions.Invoke(VaneSessionState::may_stop);
    EXPECT_EQ(Writes(EventsFolder() / "17"), 1U);
}

TEST_F(BookSavedDataTest, CommonFileHoldingAProgressRecordIsReportedAndStartsFresh) {
    // The bytes form a valid container of another class, so the read fails on the record's kind
    // and not on damaged data.
    Corvane::Tests::WriteFileBytes(saved.ModuleDirectory() / "common_data_back00", Bytes(FullProgress()));
    EXPECT_TRUE(saved.Common().IsNew());
    EXPECT_TRUE(saved.Common().CachedEvents().empty());
    // Collected after the record was asked for, because the report is sent while reading. Several
    // questions to the wrapper still give one report.
    const auto reports = BookReports();
    ASSERT_EQ(reports.size(), 1U);
    EXPECT_EQ(reports[0].Param("reason"), "read_exception");
    EXPECT_EQ(reports[0].Param("object"), "Corvane::Tallyrun::Events::BookStory::CommonModuleModel");
    EXPECT_EQ(reports[0].Param("message"), "None");
    EXPECT_EQ(reports[0].Param("version"), "1.7.4");
}

} // namespace
} // namespace Corvane::Tallyrun::Events::BookStory
