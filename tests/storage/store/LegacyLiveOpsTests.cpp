/*
 * Checks that progress values stored as JSON text by an earlier version of the game still read
 * into the records used for migration. A folder with one file per key plays the store, and both
 * the controller and the progress collection read through it. The controller reads the common
 * progress when it is initialised, so a test puts its files in place first; the current event's id
 * found there then selects the keys of the event and level progress. The last two tests need no
 * store and check merging and packed dates alone.
 */
#include "StoreTestSupport.h"
#include "core/data/IDataProvider.h"
#include "core/json/JsonForm.h"
#include "core/runtime/CTime.h"
#include "storage/legacy/LiveOpsController.h"
#include "storage/legacy/LiveOpsTimeManager.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sstream>

namespace Corvane::LiveOps {
namespace {

namespace fs = std::filesystem;
using LocalDataStorage::Testing::TempDirectory;

// The game's JSON text store as the legacy values met it: one file per key in
// a folder, holding JSON text; a file that does not parse is dropped.
class JsonFolderProvider : public DataManagement::IDataProvider {
public:
    explicit JsonFolderProvider(fs::path folder) : _folder(std::move(folder)) {}

    // The temporary stream is closed at the end of the statement, so the text is on disk before
    // the next read. An existing file is replaced, and the folder must already exist, since a
    // stream does not create it.
    void Put(const std::string& key, const std::string& text) const { std::ofstream(_folder / key) << text; }
    bool Has(const std::string& key) const { return fs::exists(_folder / key); }
    // Mutable because reading is a const operation. Tests compare the count before and after a
    // call to show that it read nothing.
    mutable int Reads = 0;

    void DeleteAll() override { fs::remove_all(_folder); }
    // Nothing is buffered between calls, so there is nothing to save.
    void ForceSave() override {}
    void SetEntry(const std::string& key, const DataManagement::DataValue& value) override {
        Put(key, value.Document().dump());
    }
    DataManagement::EntryRead ReadEntry(const std::string& key,
                                        DataManagement::DataSlot& slot) const override {
        // Counted before the file is opened, so asking for a key that is not there counts as a
        // read too.
        ++Reads;
        std::ifstream in(_folder / key);
        if (!in) {
            return DataManagement::EntryMissing();
        }
        std::stringstream text;
        text << in.rdbuf();
        // An empty file is treated as no value and stays in place, unlike text that does not
        // parse.
        if (text.str().empty()) {
            return DataManagement::EntryMissing();
        }
        // The last argument turns exceptions off: bad text gives a discarded value, which is
        // checked next.
        nlohmann::json document = nlohmann::json::parse(text.str(), nullptr, false);
        if (document.is_discarded()) {
            // The bad file is removed although the method is const, so the next read of the key
            // finds it missing instead of failing again.
            fs::remove(_folder / key);
            return DataManagement::EntryUnreadable("not JSON");
        }
        // Only the syntax has been checked here. A document whose members have the wrong type is
        // still handed over, and its file is kept.
        slot.SetFromDocument(document);
        return {};
    }
    void DeleteEntry(const std::string& key) override { fs::remove(_folder / key); }
    bool HasEntry(const std::string& key) const override { return Has(key); }

private:
    fs::path _folder;
};

// Values as an earlier version of the game left them.
constexpr const char* CommonProgressFixture =
    R"({"CurrentEventId":7,"FinishedEvents":[{"Id":3,"FinishedTimeLong":20231105143000,"State":40},)"
    R"({"Id":5,"FinishedTimeLong":20240101000000,"State":30}],"FinishedTutorials":[1]})";
// Covers several oddities at once: the event id is text here but a number in the common progress,
// one list is null, and one member is unknown to the reader.
constexpr const char* EventProgressFixture =
    R"({"EventId":"7","State":20,"EventStage":2,"StartTimeLong":20240301120000,"FinishTimeLong":20240308120000,)"
    R"("ActualFinishTimeLong":0,"CustomValues":[{"Key":"SegmentChosen","Value":"1"}],)"
    R"("NotSyncableCustomValues":null,"NotVisitedRewards":[{"Id":11,"Type":100,"Data":2}],)"
    R"("CompletedOnBoardingSteps":["intro"],"Segment":1,"Unknown":true})";
// The second level has no State member on purpose, to show which default it gets.
constexpr const char* PostcardLevelsFixture =
    R"({"Levels":[{"Stage":0,"Difficulty":1,"LevelNum":1,"State":3,"Progress":1.0,"LevelId":"p1","ProgressData":""},)"
    R"({"Stage":0,"Difficulty":2,"LevelNum":2,"Progress":0.5,"LevelId":"p2","ProgressData":"x"}]})";

class LegacyLiveOps : public ::testing::Test {
protected:
    std::shared_ptr<JsonFolderProvider> Provider() const { return _provider; }
    // Values must be put into the provider before this call, because the common progress is read
    // during Initialize and not looked up again later.
    LiveOpsController Start() const {
        LiveOpsController controller;
        controller.Initialize({_provider, std::make_shared<LiveOpsProgressCollection>(_provider)});
        return controller;
    }

    // Declared before the provider, whose initialiser uses its path. Members are initialised in
    // the order of declaration.
    TempDirectory _dir;
    std::shared_ptr<JsonFolderProvider> _provider = std::make_shared<JsonFolderProvider>(_dir.Path());
};

TEST_F(LegacyLiveOps, StoredFixturesReadIntoTheMigrationRecord) {
    _provider->Put("LiveOps.CommonProgress", CommonProgressFixture);
    // The key is the record's type name, then "LiveOpsProgress_", then the event id. The 7 has to
    // match CurrentEventId in the common progress, or the controller would not find this file.
    _provider->Put("LiveOpsEventProgressLiveOpsProgress_7", EventProgressFixture);
    _provider->Put("LiveOpsPostcardLevelsProgressLiveOpsProgress_7", PostcardLevelsFixture);
    const LiveOpsController controller = Start();
    EXPECT_TRUE(controller.IsEnabled());

    const PostcardMigrationData postcard = controller.GetPostcardMigrationData();
    // The fixture lists tutorial 1 as finished, which completes the postcard tutorial but not the
    // map's, as the checks at the end show.
    EXPECT_TRUE(postcard.TutorialComplete);
    ASSERT_TRUE(postcard.FinishedEvents);
    ASSERT_EQ(postcard.FinishedEvents->size(), 2u);
    // The stored number 40 reads as Won, and 30 in the second event as Lost.
    EXPECT_EQ((*postcard.FinishedEvents)[0],
              (LiveOpsFinishedEvent{3, 20231105143000, LiveOpsEventState::Won}));
    EXPECT_EQ((*postcard.FinishedEvents)[1].State, LiveOpsEventState::Lost);
    // The common progress's own list, not a copy.
    EXPECT_EQ(postcard.FinishedEvents.get(), &controller.CommonProgress()->Progress().FinishedEvents);

    // Both the record and its list of levels can be absent, so both are checked before the list is
    // used.
    ASSERT_TRUE(postcard.PostcardProgress && postcard.PostcardProgress->Levels);
    const std::vector<LiveOpsLevel>& levels = *postcard.PostcardProgress->Levels;
    ASSERT_EQ(levels.size(), 2u);
    EXPECT_EQ(levels[0].State, LiveOpsLevelState::Complete);
    EXPECT_EQ(levels[1].State, LiveOpsLevelState::Unlocked); // missing member keeps its default
    EXPECT_FLOAT_EQ(levels[1].Progress, 0.5f);
    EXPECT_EQ(levels[1].ProgressData, "x");

    ASSERT_TRUE(postcard.EventProgress);
    const LiveOpsEventProgress& progress = *postcard.EventProgress;
    EXPECT_EQ(progress.EventId, "7");
    EXPECT_EQ(progress.State, LiveOpsEventState::Started);
    EXPECT_EQ(progress.EventStage, 2);
    EXPECT_EQ(progress.Segment, 1);
    EXPECT_EQ(progress.GetCustomValue(LiveOpsEventProgress::SegmentChosen), "1");
    // A null list in the stored text reads as an empty list.
    EXPECT_TRUE(progress.NotSyncableCustomValues.empty());
    ASSERT_TRUE(progress.NotVisitedRewards);
    EXPECT_EQ((*progress.NotVisitedRewards)[0], (LiveOpsRewardItem_v3{11, LiveOpsRewardType::Postcard, 2}));
    EXPECT_EQ(progress.CompletedOnBoardingSteps, std::vector<std::string>{"intro"});

    const MapMigrationData map = controller.GetMapMigrationData();
    EXPECT_FALSE(map.TutorialComplete);
    EXPECT_FALSE(map.MapProgress);
    // The record of event 7 is stored and was handed out with the postcard data, but it is left
    // out here because no map progress goes with it.
    EXPECT_FALSE(map.EventProgress);
}

TEST_F(LegacyLiveOps, MissingOrUnreadableValuesGiveEmptyRecords) {
    struct Case {
        const char* Name;
        // No value means that no file is written at all, which differs from a file holding bad
        // text.
        std::optional<std::string> Common;
        std::int32_t CurrentEventId;
        // Whether the file is there after the reads. It is false when it never existed and when
        // the provider dropped it.
        bool FileKept;
    } const cases[] = {
        {"nothing stored", std::nullopt, -1, false},
        {"no current event member", R"({"FinishedEvents":[],"FinishedTutorials":[0]})", -1, true},
        {"not JSON", "{broken", -1, false},
        {"wrong kind of member", R"({"CurrentEventId":"seven"})", -1, true},
        {"event 0", R"({"CurrentEventId":0})", 0, true},
    };
    for (const Case& c : cases) {
        // A folder for each case keeps a file of the case before from being read.
        TempDirectory dir;
        const auto provider = std::make_shared<JsonFolderProvider>(dir.Path());
        if (c.Common) {
            provider->Put("LiveOps.CommonProgress", *c.Common);
        }
        LiveOpsController controller;
        controller.Initialize({provider, std::make_shared<LiveOpsProgressCollection>(provider)});
        // -1 stands for no current event. It is also the result when the stored member has the
        // wrong type, so a bad value does not stop the start.
        EXPECT_EQ(controller.CommonProgress()->CurrentEventId(), c.CurrentEventId) << c.Name;
        // Taken after Initialize, which reads on its own account, so that only the reads of the
        // next call are measured.
        const int readsBefore = provider->Reads;
        const PostcardMigrationData data = controller.GetPostcardMigrationData();
        // With no current event the collection is asked for nothing.
        EXPECT_EQ(provider->Reads, readsBefore) << c.Name;
        // An event id of 0 is kept as it was read, yet it gives no records either, just as -1
        // does.
        EXPECT_FALSE(data.EventProgress) << c.Name;
        EXPECT_FALSE(data.PostcardProgress) << c.Name;
        // Only the text that is not JSON loses its file. The case with the wrong type parses, so
        // the provider keeps it.
        EXPECT_EQ(provider->Has("LiveOps.CommonProgress"), c.FileKept) << c.Name;
    }
}

TEST_F(LegacyLiveOps, EventProgressWithoutLevelProgressIsNotHandedOut) {
    _provider->Put("LiveOps.CommonProgress", CommonProgressFixture);
    _provider->Put("LiveOpsEventProgressLiveOpsProgress_7", EventProgressFixture);
    // The event's record is stored but its postcard levels are not, and the two are handed out
    // together or not at all.
    const PostcardMigrationData data = Start().GetPostcardMigrationData();
    EXPECT_FALSE(data.PostcardProgress);
    EXPECT_FALSE(data.EventProgress);
}

TEST_F(LegacyLiveOps, SecondInitializeReadsNothing) {
    LiveOpsController controller = Start();
    // Put in place after the first start. If the second Initialize read it, the current event
    // would change from -1 to 7.
    _provider->Put("LiveOps.CommonProgress", CommonProgressFixture);
    const LiveOpsInitializationData again(_provider, std::make_shared<LiveOpsProgressCollection>(_provider));
    // Taken after the new collection is built, so that anything read while building it is not
    // counted against Initialize.
    const int reads = _provider->Reads;
    controller.Initialize(again);
    EXPECT_EQ(_provider->Reads, reads);
    EXPECT_EQ(controller.CommonProgress()->CurrentEventId(), -1);
    EXPECT_TRUE(controller.IsEnabled());
}

TEST_F(LegacyLiveOps, RequiredServicesAndInitialisationAreChecked) {
    try {
        LiveOpsInitializationData data(nullptr, std::make_shared<LiveOpsProgressCollection>(_provider));
        // Reached only if nothing was thrown. The try block is used in place of EXPECT_THROW
        // because the name of the refused parameter is checked as well.
        ADD_FAILURE();
    } catch (const Base::ArgumentNullException& error) {
        EXPECT_EQ(error.ParamName(), "dataProvider");
    }
    try {
        LiveOpsInitializationData data(_provider, nullptr);
        ADD_FAILURE();
    } catch (const Base::ArgumentNullException& error) {
        EXPECT_EQ(error.ParamName(), "progressCollection");
    }
    // A controller that was never initialised throws instead of returning an empty record, so the
    // caller can tell this from a player without progress.
    EXPECT_THROW(LiveOpsController().GetPostcardMigrationData(), Base::InvalidOperationException);
}

TEST_F(LegacyLiveOps, ProgressCollectionKeepsItsListOfKeys) {
    LiveOpsProgressCollection collection(_provider);
    EXPECT_EQ(LiveOpsProgressCollection::GetKey<MapProgress>(7), "MapProgressLiveOpsProgress_7");
    // With nothing stored yet there is nothing to delete, and the answer says so.
    EXPECT_FALSE(collection.DeleteAll<MapProgress>());
    MapProgress map;
    map.Levels = std::vector<LiveOpsLevel>{LiveOpsLevel{1, 2, 3, LiveOpsLevelState::Played, 0.25f, "m", ""}};
    collection.SetProgress(7, map);
    // Stored a second time on purpose: the key must still appear only once in the list checked
    // below.
    collection.SetProgress(7, map);
    LiveOpsEventProgress event;
    event.EventId = "9";
    collection.SetProgress(9, event);
    EXPECT_EQ(collection.GetProgress<MapProgress>(7), map);
    // An id given as text leads to the same key as the number.
    EXPECT_EQ(collection.GetProgress<MapProgress>("7"), map);
    // A new collection on the same provider sees the keys, so the list itself is stored and not
    // just held in memory. The keys keep the order in which they were first stored.
    EXPECT_EQ(
        LiveOpsProgressCollection(_provider).Ids().ids,
        (std::vector<std::string>{"MapProgressLiveOpsProgress_7", "LiveOpsEventProgressLiveOpsProgress_9"}));
    // Both listed keys are counted here, the one stored as MapProgress as well as the event's.
    EXPECT_EQ(collection.GetAll<LiveOpsEventProgress>().size(), 2u);
    // Event 8 was never stored, so the delete changes nothing and answers false.
    EXPECT_FALSE(collection.DeleteProgress<MapProgress>(8));
    EXPECT_TRUE(collection.DeleteProgress<MapProgress>(7));
    EXPECT_FALSE(collection.GetProgress<MapProgress>(7));
    EXPECT_TRUE(collection.DeleteAll<LiveOpsEventProgress>());
    // Read through a new collection again: the deletions must also have reached the stored list,
    // or it would name values that are gone.
    EXPECT_TRUE(LiveOpsProgressCollection(_provider).Ids().ids.empty());
}

TEST(LiveOpsEventProgressTest, CustomValuesAndMerging) {
    LiveOpsEventProgress own;
    own.CustomValues = {{"a", "1"}};
    EXPECT_TRUE(own.IsCustomValue("a"));
    EXPECT_FALSE(own.IsCustomValue("b"));
    EXPECT_EQ(own.GetCustomValue("b"), std::nullopt);
    // The two lists of custom values are looked up separately, so a key held in one is not found
    // through the other.
    EXPECT_EQ(own.GetNonSyncableCustomValue("a"), std::nullopt);
    try {
        // An empty key is an error of the caller and throws, whereas an unknown key simply gives
        // no value.
        own.GetCustomValue("");
        ADD_FAILURE();
    } catch (const Base::ArgumentException& error) {
        EXPECT_EQ(error.ParamName(), "key");
    }
    EXPECT_THROW(own.GetNonSyncableCustomValue(""), Base::ArgumentException);

    LiveOpsEventProgress same = own;
    same.ActualFinishTimeLong = 20240101000000;
    same.NotSyncableCustomValues = {{"n", "v"}};
    // The two records differ only in the actual finish time and the values that are not synced.
    // Neither takes part in a merge, so nothing changes and the answer is false.
    EXPECT_FALSE(own.Merge(&same));
    EXPECT_FALSE(own.Merge(nullptr));
    EXPECT_FALSE(own.IsNeedToMerge(nullptr));

    LiveOpsEventProgress further = own;
    further.State = LiveOpsEventState::Won;
    // Holds one key that the own record already has, with another value, and one that is new to
    // it.
    further.CustomValues = {{"a", "changed"}, {"b", "2"}};
    further.StartTimeLong = 20240101000000;
    further.EventStage = 3;
    further.NotVisitedRewards = std::vector<LiveOpsRewardItem_v3>{{1, LiveOpsRewardType::Medal, 1}};
    further.FinishTimeLong = 20240108000000;
    further.CompletedOnBoardingSteps = {"one", "two"};
    further.Segment = 2;
    EXPECT_TRUE(own.IsNeedToMerge(&further)); // not started yet
    EXPECT_TRUE(own.Merge(&further));
    EXPECT_EQ(own.State, LiveOpsEventState::Won);
    EXPECT_EQ(own.Segment, 2);
    // A merge adds missing keys but does not overwrite: "a" keeps its own value 1 and only "b" is
    // taken over.
    EXPECT_EQ(own.CustomValues, (std::vector<LiveOpsProgressKeyValue>{{"a", "1"}, {"b", "2"}}));
    EXPECT_EQ(own.StartTimeLong, further.StartTimeLong);
    EXPECT_EQ(own.EventStage, 3);
    EXPECT_EQ(own.NotVisitedRewards, further.NotVisitedRewards);
    EXPECT_EQ(own.FinishTimeLong, further.FinishTimeLong);
    EXPECT_EQ(own.CompletedOnBoardingSteps, further.CompletedOnBoardingSteps);
    EXPECT_EQ(own.ActualFinishTimeLong, 0);

    LiveOpsEventProgress otherSegment;
    otherSegment.Segment = 5;
    // The own record was not started when it took over segment 2. Now it is past that point, so
    // segment 5 is turned down.
    EXPECT_FALSE(own.IsNeedToMerge(&otherSegment)); // started, and another segment
}

TEST(LiveOpsTimeManagerTest, PackedDatesAreDecodedOrRefused) {
    struct Case {
        // The decimal digits are year, month, day, hour, minute and second in a row:
        // 20231105143000 is 5 November 2023, 14:30:00.
        std::int64_t Packed;
        // No value means the number must be refused, not rounded or carried over into a
        // neighbouring date.
        std::optional<Core::DateTime> Date;
    } const cases[] = {
        {20231105143000, Core::DateTime(2023, 11, 5, 14, 30, 0)},
        {20240229235959, Core::DateTime(2024, 2, 29, 23, 59, 59)},
        {0, std::nullopt},
        {20231305143000, std::nullopt}, // month 13
        {20230229120000, std::nullopt}, // no 29 February
        {20231105246000, std::nullopt}, // hour 24
        {20231105143060, std::nullopt}, // second 60
        {-20231105143000, std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<Core::DateTime> date = LiveOpsTimeManager::TryFromLiveopsLong(c.Packed);
        EXPECT_EQ(date, c.Date) << c.Packed;
        if (date) {
            // The packed number says nothing about a time zone, so the date must not claim to be
            // local or UTC.
            EXPECT_EQ(date->Kind(), Core::DateTimeKind::Unspecified) << c.Packed;
        }
    }
}

} // namespace
} // namespace Corvane::LiveOps
