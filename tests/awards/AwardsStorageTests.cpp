// The data manager and the migrator on a temporary data folder.
#include "awards/AwardsDataManager.h"
#include "awards/AwardsMigrator.h"
#include "awards/DateTimeExtensions.h"
#include "awards/records/AwardsDataModelsSerializer.h"
#include "awards/records/AwardsSystemSerializer.h"
#include "core/data/ChecksumList.h"
#include "core/json/JsonForm.h"
#include "core/json/LibraryJsonProvider.h"
#include "core/runtime/CTime.h"
#include "core/runtime/GamehostMainThreadDispatcher.h"
#include "core/utils/ApplicationUtils.h"
#include "fakes/FakeFolderDataProvider.h"
#include "fakes/RecordingAnalytics.h"
#include "records/RecordsTestSupport.h"
#include "support/SavedFileHarm.h"
#include "support/TempFiles.h"

#include <cerrno>
#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace Corvane::Awards;
using namespace Corvane::Awards::DataModels;
using Corvane::Awards::AwardsSystem::RequestsModels::AwardsCatalogResponseModel;
using Corvane::Awards::AwardsSystem::RequestsModels::AwardsMigrationResponseModel;
using Corvane::Fakes::RecordedEvent;
using Corvane::Tests::Bytes;

// Answers inside Migrate itself, before the call returns, so a test can check the outcome right
// after ActualizeFor200 with no waiting. It also means a listener has to subscribe before that
// call or it misses the notification.
class FakeMigrateRequest final : public IAwardsMigrateRequest {
public:
    void Migrate(const std::vector<std::string>& legacyIds,
                 std::function<void(const AwardsMigrationResponseModel&)> onSuccess,
                 std::function<void()> onFailed) override {
        // Noted before either callback runs, so a request that fails is counted as well.
        Sent.push_back(legacyIds);
        if (Answer) {
            onSuccess(*Answer);
        } else {
            onFailed();
        }
    }
    // Left empty, it makes a request end in onFailed, which is how the tests play an offline
    // player. An answer that is set but has no entries would still count as a success.
    std::optional<AwardsMigrationResponseModel> Answer;
    // One entry per call, so the size is the number of requests and each entry holds the legacy
    // ids sent together.
    std::vector<std::vector<std::string>> Sent;
};

// Wires a real manager and migrator to a temporary folder, with a fake in place of the server.
// Neither is started here: a test can first plant a legacy record or a bad file and then call
// Start or Initialize.
class AwardsStorage : public testing::Test {
protected:
    AwardsStorage() {
        // The members are already built when this body runs, so the folder and the clock set here
        // reach what reads them after construction. Both are set through static calls and outlast
        // the object; tests that need a second clean folder set the directory again.
        Corvane::Utils::ApplicationUtils::SetPersistentDirectory((_folder / "persistent").string());
        Corvane::Core::CTime::SetUtcNow(Corvane::Core::DateTime(2024, 5, 6, 7, 8, 9));
    }

    std::filesystem::path ModuleFolder() const { return _manager.CachePath(); }
    std::filesystem::path ModuleFile() const { return _manager.GetPath("ModuleData"); }

    // Has to come before the manager under test reads the record, since a manager works on the
    // copy it holds in memory and writes that back in SaveLegacy.
    void StoreLegacy(const AwardsManagerData& legacy) {
        _provider.SetValue(AwardsDataManager::LegacyDataKey, _json.ToJson(legacy));
    }
    // Reads from the provider and not from the manager's LegacyData, so it shows what was saved,
    // not what is merely held in memory.
    AwardsManagerData StoredLegacy() const {
        return Corvane::Json::JsonForm<AwardsManagerData>::FromText(
            _json, _provider.GetValue<std::string>(AwardsDataManager::LegacyDataKey, std::string()));
    }
    // Decodes the file directly, past the manager and its handling of bad files. If the bytes do
    // not decode, the expectation fails and a default model is returned, so the test goes on
    // without touching an empty optional.
    AwardsDataModel StoredState() const {
        auto read = AwardsDataModelsSerializer::TryDeserialize<AwardsDataModel>(
            Corvane::Tests::ReadFileBytes(ModuleFile()));
        EXPECT_TRUE(read);
        return read.value_or(AwardsDataModel{});
    }

    // The start as the awards manager drives it.
    void Start(ActiveOptions settings = ActiveOptions::Challenges | ActiveOptions::Events) {
        // The order matters: Initialize loads the state, ActualizeFor160 brings older data up to
        // 1.6.0, and ActualizeFor200 maps the legacy trophies from there. ActualizeFor160 returns
        // whether the legacy record has to be written back and leaves the saving to its caller.
        _manager.Initialize();
        if (_migrator.ActualizeFor160(settings)) {
            _manager.SaveLegacy();
        }
        _migrator.ActualizeFor200();
    }

    // Keeps the handled exceptions whose module is "awards"; an event with no module parameter
    // does not match. The events are copied, so the result stays valid after the recorder is
    // cleared.
    std::vector<RecordedEvent> AwardsReports() const {
        std::vector<RecordedEvent> reports;
        for (const RecordedEvent& event : _analytics->EventsNamed("game_handled_exception")) {
            if (event.Param("module") == "awards") {
                reports.push_back(event);
            }
        }
        return reports;
    }

    static AwardEvent AcceptedTrophy(std::string id) {
        AwardEvent trophy;
        trophy.id = std::move(id);
        trophy.award_type = AwardType::Event;
        trophy.state = AwardState::Accepted;
        // A packed date, with year, month, day, hour, minute and second written as digits: 2023 03
        // 01 12 00 00 is 1 March 2023, 12:00:00.
        trophy.received_timestamp = 20230301120000;
        return trophy;
    }
    // Each record also gets a locked cup, 4 of 31 done, which has no catalog id. It shows that
    // such a challenge is neither sent for mapping nor carried over, while the accepted trophies
    // are.
    static AwardsManagerData LegacyWithTrophies(std::vector<std::string> ids) {
        AwardsManagerData legacy;
        AwardChallenge cup;
        cup.award_type = AwardType::Challenge;
        cup.state = AwardState::Locked;
        cup.Month = 3;
        cup.Year = 2023;
        cup.RequiredValue = 31;
        cup.CurrentValue = 4;
        legacy.MedalsChallenges.push_back(cup);
        for (std::string& id : ids) {
            legacy.MedalsEvents.push_back(AcceptedTrophy(std::move(id)));
        }
        return legacy;
    }

    // The order of these members counts. The provider needs the folder, the manager needs the
    // provider and the JSON writer, and the migrator needs the manager and the request. They are
    // destroyed in reverse, so the folder goes after whatever may still use it.
    Corvane::Tests::TempDirectory _folder;
    Corvane::Fakes::FakeFolderDataProvider _provider{_folder / "prefs"};
    Corvane::Json::LibraryJsonProvider _json;
    // Stands before the manager, so it is recording from the manager's construction until after
    // its destruction.
    Corvane::Fakes::ScopedRecordingAnalytics _analytics;
    AwardsDataManager _manager{_provider, _json};
    FakeMigrateRequest _request;
    AwardsMigrator _migrator{_manager, _request, _json};
    // One entry for each OnMigrationCompleted, holding the flag it carried; empty means it was not
    // raised. Declared before the subscription, whose callback writes into it.
    std::vector<bool> _completions;
    Corvane::Base::Subscription _completed =
        _migrator.OnMigrationCompleted.Subscribe([this](bool migrated) { _completions.push_back(migrated); });
};

TEST_F(AwardsStorage, FirstStartWritesAnEmptyCurrentStateAndSendsNothing) {
    Start(ActiveOptions::Events);
    EXPECT_TRUE(_request.Sent.empty());
    // With nothing to map, the migration counts as completed but the event is not raised. Code
    // that waits for the event must therefore ask MigrationCompleted as well, or it would wait for
    // ever on a first start.
    EXPECT_TRUE(_migrator.MigrationCompleted());
    EXPECT_TRUE(_completions.empty());
    EXPECT_EQ(_manager.Data().VersionStr, "2.2.0");
    const AwardsDataModel stored = StoredState();
    EXPECT_EQ(stored.VersionStr, "2.2.0");
    // The options handed to ActualizeFor160 end up in the module file, in place of any default.
    EXPECT_EQ(stored.OptionsField, ActiveOptions::Events);
    EXPECT_TRUE(stored.IsDataMigratedToAwardsApi);
    EXPECT_TRUE(stored.ChallengeModels.empty());
    EXPECT_TRUE(stored.EventModels.empty());
    EXPECT_TRUE(AwardsReports().empty());

    // The next start reads it and writes nothing.
    const auto written = std::filesystem::last_write_time(ModuleFile());
    AwardsDataManager again(_provider, _json);
    again.Initialize();
    EXPECT_EQ(again.Data().VersionStr, "2.2.0");
    EXPECT_EQ(std::filesystem::last_write_time(ModuleFile()), written);
}

TEST_F(AwardsStorage, MappedLegacyTrophyBecomesASyncRequiredTrophy) {
    StoreLegacy(LegacyWithTrophies({"e1"}));
    // Each entry pairs the catalog id with the legacy id it stands for: here the old "e1" becomes
    // award 77.
    _request.Answer = AwardsMigrationResponseModel{{{77, "e1"}}};
    Start();

    ASSERT_EQ(_request.Sent.size(), 1U);
    EXPECT_EQ(_request.Sent[0], std::vector<std::string>{"e1"});
    EXPECT_EQ(_completions, std::vector<bool>{true});
    EXPECT_TRUE(_migrator.MigrationCompleted());
    // The mapping is written back to the legacy record as well as to the module file, so both show
    // the same result after the process ends.
    EXPECT_EQ(StoredLegacy().MedalsEvents[0].award_id, 77U);
    EXPECT_TRUE(StoredLegacy().MedalsEvents[0].is_migrated);
    const AwardsDataModel stored = StoredState();
    EXPECT_TRUE(stored.ChallengeModels.empty()); // the locked cup has no catalog id
    ASSERT_EQ(stored.EventModels.size(), 1U);
    EXPECT_EQ(stored.EventModels[0]->AwardId(), 77U);
    EXPECT_EQ(stored.EventModels[0]->State(), AwardState::Accepted);
    EXPECT_TRUE(stored.EventModels[0]->IsSyncRequired());
    // The packed digits are decoded and converted to Unix time, not copied over as a number.
    EXPECT_EQ(stored.EventModels[0]->ReceivedTimestamp(),
              DateTimeExtensions::ToUnixTime(Corvane::Core::DateTime(2023, 3, 1, 12, 0, 0)));
    EXPECT_TRUE(AwardsReports().empty());
    EXPECT_EQ(_manager.Data().VersionStr, "2.2.0");

    // The next start has nothing left to map and completes at once.
    AwardsDataManager nextManager(_provider, _json);
    // Has no Answer, so anything sent now would fail. The start must complete without asking, and
    // one trophy at the end, not two, shows that it was not added a second time.
    FakeMigrateRequest nextRequest;
    AwardsMigrator next(nextManager, nextRequest, _json);
    nextManager.Initialize();
    next.ActualizeFor160(ActiveOptions::Events);
    next.ActualizeFor200();
    EXPECT_TRUE(nextRequest.Sent.empty());
    EXPECT_TRUE(next.MigrationCompleted());
    EXPECT_EQ(nextManager.Data().EventModels.size(), 1U);
}

// One answer from the server that does not match the ids asked for, with the reports and
// completion flags it must lead to.
struct AnswerCase {
    const char* Name;
    std::vector<std::string> Legacy;
    AwardsMigrationResponseModel Answer;
    // An empty object stands for a report without that parameter, since the check below reads a
    // missing one as "".
    std::vector<std::pair<std::string, std::string>> Reports; // object, message
    // In these rows the flag is true when the answer mapped at least one id that was sent, and
    // false when it mapped none.
    std::vector<bool> Completions;
};

TEST_F(AwardsStorage, AnswersThatDoNotFitTheRequestAreReported) {
    AwardEvent e2 = AcceptedTrophy("e2");
    // The report quotes the whole trophy as JSON. It is built here with the same writer and from
    // the same helper as the stored record, so the texts can be compared exactly.
    const std::string e2Json = "missing award: " + _json.Write(nlohmann::json(e2));
    // In the first row one id is sent and two entries come back; "e1" becomes 77 once and the
    // surplus is reported. In the second, "zz" matches nothing sent, so "e1" stays unmapped. In
    // the third, "e1" becomes 77 while "e2" has no entry, is reported and is left out, which
    // leaves one trophy.
    const AnswerCase cases[] = {
        {"a repeated id", {"e1"}, {{{77, "e1"}, {77, "e1"}}}, {{"", "missing_awards"}}, {true}},
        {"an id never sent", {"e1"}, {{{5, "zz"}}}, {{"zz", "unknown_award"}}, {false}},
        {"a shorter answer", {"e1", "e2"}, {{{77, "e1"}}}, {{"", e2Json}}, {true}},
    };
    for (const AnswerCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // A folder, provider, manager and migrator per case, so that no case starts from the files
        // of the one before. The recorder is shared and therefore cleared instead.
        const Corvane::Tests::TempDirectory folder;
        Corvane::Utils::ApplicationUtils::SetPersistentDirectory((folder / "persistent").string());
        Corvane::Fakes::FakeFolderDataProvider provider(folder / "prefs");
        provider.SetValue(AwardsDataManager::LegacyDataKey, _json.ToJson(LegacyWithTrophies(c.Legacy)));
        _analytics->Clear();
        AwardsDataManager manager(provider, _json);
        FakeMigrateRequest request;
        request.Answer = c.Answer;
        AwardsMigrator migrator(manager, request, _json);
        std::vector<bool> completions;
        // Subscribed before the start, because the fake answers within ActualizeFor200.
        const auto subscription =
            migrator.OnMigrationCompleted.Subscribe([&](bool m) { completions.push_back(m); });
        manager.Initialize();
        migrator.ActualizeFor160(ActiveOptions::Events);
        migrator.ActualizeFor200();

        const auto reports = AwardsReports();
        // Stops the test on a mismatch, so the loop cannot index past the expected reports.
        ASSERT_EQ(reports.size(), c.Reports.size());
        for (std::size_t i = 0; i < reports.size(); ++i) {
            EXPECT_EQ(reports[i].Param("source"), "Awards.MigrateTo200");
            EXPECT_EQ(reports[i].Param("reason"), "invalid_value");
            EXPECT_EQ(reports[i].Param("object").value_or(""), c.Reports[i].first);
            EXPECT_EQ(reports[i].Param("message"), c.Reports[i].second);
        }
        EXPECT_EQ(completions, c.Completions);
        // Holds for the second row too: an answer that arrived completes the migration even if it
        // mapped nothing. A request that failed is treated differently, as the next test shows.
        EXPECT_TRUE(migrator.MigrationCompleted());
        if (c.Completions == std::vector<bool>{true}) {
            ASSERT_EQ(manager.Data().EventModels.size(), 1U);
            EXPECT_EQ(manager.Data().EventModels[0]->AwardId(), 77U);
        }
    }
}

// What a failed request means depends on the version of the data: a 1.6.0 record stays open, so a
// later start can ask again, while a 2.0.0 record counts as migrated.
TEST_F(AwardsStorage, FailedRequestCompletesOnlyForCurrentData) {
    StoreLegacy(LegacyWithTrophies({"e1"}));
    Start();
    EXPECT_EQ(_request.Sent.size(), 1U);
    EXPECT_FALSE(_migrator.MigrationCompleted()); // "1.6.0"
    EXPECT_TRUE(_completions.empty());

    AwardsManagerData legacy = LegacyWithTrophies({"e1"});
    // The same trophy, still without a catalog id, but in a record already marked as 2.0.0. It
    // needs no step to 1.6.0, so ActualizeFor160 is not called for it below.
    legacy.VersionStr = "2.0.0";
    const Corvane::Tests::TempDirectory folder;
    // Redirected before the second manager starts, which would otherwise work on the module folder
    // left by the first.
    Corvane::Utils::ApplicationUtils::SetPersistentDirectory((folder / "persistent").string());
    Corvane::Fakes::FakeFolderDataProvider provider(folder / "prefs");
    provider.SetValue(AwardsDataManager::LegacyDataKey, _json.ToJson(legacy));
    AwardsDataManager manager(provider, _json);
    // The shared request still has no Answer, so completion here cannot come from a mapping.
    AwardsMigrator migrator(manager, _request, _json);
    manager.Initialize();
    migrator.ActualizeFor200();
    EXPECT_TRUE(migrator.MigrationCompleted());
}

// Content put in place of the module file, and the reason its report must give.
struct BadModuleFileCase {
    const char* Name;
    Bytes Content;
    const char* Reason;
};

TEST_F(AwardsStorage, UnreadableModuleFileIsReportedKeptAsideAndReplaced) {
    // The reason tells the two apart: a file with no bytes counts as a failed read, while bytes
    // that are there but do not decode count as a parse error.
    const BadModuleFileCase cases[] = {
        {"empty", {}, "read_exception"},
        {"garbage", {0x07, 0x01, 0x02, 0x03}, "parse_error"},
    };
    for (const BadModuleFileCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // As saved before checksum lists were kept: the reader's own words.
        Corvane::DataManagement::ChecksumList::Remove(ModuleFile());
        Corvane::Tests::WriteFileBytes(ModuleFile(), c.Content);
        // Planted so that the check below can see it go. The timestamp belongs with the stored
        // awards, and once these start again from empty it would no longer match what the player
        // holds.
        _provider.SetValue(AwardsDataManager::UserAwardsTimestampKey, std::int64_t{99});
        _analytics->Clear();
        AwardsDataManager manager(_provider, _json);
        manager.Initialize();
        const auto reports = AwardsReports();
        ASSERT_EQ(reports.size(), 1U);
        EXPECT_EQ(reports[0].Param("source"), "ModuleData");
        EXPECT_EQ(reports[0].Param("reason"), c.Reason);
        EXPECT_FALSE(_provider.HasKey(AwardsDataManager::UserAwardsTimestampKey));
        // The copy has the exact bytes that were found, even when there are none. On the second
        // pass it holds the new content, so a later bad file takes the place of the earlier copy.
        EXPECT_EQ(Corvane::Tests::ReadFileBytes(ModuleFolder() / "ModuleData.corrupt"), c.Content);
        EXPECT_TRUE(StoredState().EventModels.empty());
    }
}

// Bytes that decode, but not the ones the module saved (a flipped bit, a
// copy from elsewhere): played as they are, they would change the awards.
TEST_F(AwardsStorage, AModuleFileThatFailsItsChecksumIsReportedKeptAsideAndReplaced) {
    {
        // Leaves a module file together with the checksum recorded for it. The planted bytes are
        // then written past the manager, so the record still describes the old content.
        AwardsDataManager first(_provider, _json);
        first.Initialize();
    }
    AwardsDataModel other;
    // Tells the planted state from an empty one: if the file were accepted, the last checks would
    // find 5 and not 0.
    other.TotalUnwatched = 5;
    const Bytes planted = AwardsDataModelsSerializer::Serialize(other);
    Corvane::Tests::WriteFileBytes(ModuleFile(), planted);
    _analytics->Clear();
    AwardsDataManager manager(_provider, _json);
    manager.Initialize();
    const auto reports = AwardsReports();
    ASSERT_EQ(reports.size(), 1U);
    EXPECT_EQ(reports[0].Param("source"), "ModuleData");
    // Not a parse error, because these bytes do decode; the file is refused for its checksum.
    EXPECT_EQ(reports[0].Param("reason"), "read_exception");
    EXPECT_EQ(Corvane::Tests::ReadFileBytes(ModuleFolder() / "ModuleData.corrupt"), planted);
    EXPECT_EQ(StoredState().TotalUnwatched, 0);
    EXPECT_EQ(manager.Data().TotalUnwatched, 0);
}

// Walks through three reads of the saved catalog: a good one, an empty file and undecodable bytes.
// The etag may stay only while the copy it describes can be read. If it were sent without that
// copy, a server could answer "not modified" with no body, and there would be no catalog to use.
TEST_F(AwardsStorage, UnreadableCatalogDropsTheEtag) {
    AwardsCatalogResponseModel catalog{{"https://cdn"}, {}};
    _manager.SetSavedCatalogFile(AwardsSystem::Requests::Serialize(catalog));
    _provider.SetValue(AwardsDataManager::CatalogEtagKey, std::string("etag"));
    const auto read = _manager.GetSavedCatalogFile(std::nullopt);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->cdn, catalog.cdn);
    EXPECT_TRUE(_provider.HasKey(AwardsDataManager::CatalogEtagKey));

    Corvane::Tests::WriteFileBytes(_manager.GetPath("Catalog"), Bytes{});
    EXPECT_EQ(_manager.GetSavedCatalogFile(catalog)->cdn, catalog.cdn); // the default
    EXPECT_FALSE(_provider.HasKey(AwardsDataManager::CatalogEtagKey));
    ASSERT_EQ(AwardsReports().size(), 1U);
    EXPECT_EQ(AwardsReports()[0].Param("source"), "Catalog");
    EXPECT_EQ(AwardsReports()[0].Param("reason"), "read_exception");

    _analytics->Clear();
    _provider.SetValue(AwardsDataManager::CatalogEtagKey, std::string("etag"));
    Corvane::Tests::WriteFileBytes(_manager.GetPath("Catalog"), Bytes{1, 2, 3});
    // Unlike the empty file, bytes that were read but do not decode give no result, even though a
    // default was passed. The manager makes no report of its own here, yet the etag still goes.
    EXPECT_FALSE(_manager.GetSavedCatalogFile(catalog));
    EXPECT_FALSE(_provider.HasKey(AwardsDataManager::CatalogEtagKey));
    EXPECT_TRUE(AwardsReports().empty());
}

TEST_F(AwardsStorage, FailedWriteIsReportedOnceAndKeepsTheOldFile) {
    _manager.Initialize();
    _manager.Data().TotalUnwatched = 1;
    _manager.Save();
    // The fault is asked on each try to write and returns an errno, with 0 letting the write
    // through. This one fails all tries, which must still add up to one report.
    _manager.SetWriteFault([](int) { return EIO; });
    _manager.Data().TotalUnwatched = 2;
    _manager.Save();
    const auto reports = AwardsReports();
    ASSERT_EQ(reports.size(), 1U);
    EXPECT_EQ(reports[0].Param("source"), "ModuleData");
    EXPECT_EQ(reports[0].Param("reason"), "write_exception");
    // Memory holds 2 and the file still holds 1: a failed save must not damage the last good one.
    EXPECT_EQ(StoredState().TotalUnwatched, 1);

    // A first failure that the second try mends is still one report.
    _analytics->Clear();
    // Counted outside the lambda, by reference. The first call sees 0 and returns EIO, the second
    // sees 1 and returns 0, so the second try writes the catalog and it can be read back below.
    int calls = 0;
    _manager.SetWriteFault([&calls](int) { return calls++ == 0 ? EIO : 0; });
    _manager.SetSavedCatalogFile(AwardsSystem::Requests::Serialize(AwardsCatalogResponseModel{}));
    ASSERT_EQ(AwardsReports().size(), 1U);
    EXPECT_EQ(AwardsReports()[0].Param("source"), "Catalog");
    EXPECT_TRUE(_manager.GetSavedCatalogFile(std::nullopt));
}

// The player's awards are kept as the game's files are: the newest save
// damaged in each way gives back the one before, told once over two starts.
TEST_F(AwardsStorage, ADamagedModuleFileGivesBackTheSaveBeforeToldOnce) {
    for (const Corvane::Tests::Harm harm : Corvane::Tests::Harms) {
        SCOPED_TRACE(Corvane::Tests::NameOf(harm));
        // Also clears away the earlier saves, so that a harm cannot be mended with a copy left
        // from the previous round.
        std::filesystem::remove_all(ModuleFolder());
        // Made anew for each harm, so its lists cover this round alone.
        const Corvane::Tests::ToldSaves told;
        {
            AwardsDataManager first(_provider, _json);
            first.Initialize();
            // Two different values, so the result shows which save was used: 4 is the newest,
            // which gets damaged, and 3 is the one before.
            first.Data().TotalUnwatched = 3;
            first.Save();
            first.Data().TotalUnwatched = 4;
            first.Save();
        }
        Corvane::Tests::Inflict(ModuleFile(), harm);
        // The second start must find 3 again with nothing new to tell. This shows that the first
        // start put the good save back in place and did not just read around the damage.
        for (int start = 0; start < 2; ++start) {
            AwardsDataManager manager(_provider, _json);
            manager.Initialize();
            EXPECT_EQ(manager.Data().TotalUnwatched, 3) << "start " << start;
        }
        EXPECT_EQ(told.Damaged, std::vector<std::string>{ModuleFile().string()});
        EXPECT_TRUE(told.Failed.empty());
    }
}

TEST_F(AwardsStorage, ASaveThatFailsTwiceIsToldAsTheGamesAre) {
    const Corvane::Tests::ToldSaves told;
    _manager.Initialize();
    // Fails each try, so the save is given up and told to the player's side under the file's path.
    _manager.SetWriteFault([](int) { return ENOSPC; });
    _manager.Data().TotalUnwatched = 2;
    _manager.Save();
    EXPECT_EQ(told.Failed, std::vector<std::string>{ModuleFile().string()});
    // The catalog is the server's copy: its failure is only reported.
    _manager.SetSavedCatalogFile(AwardsSystem::Requests::Serialize(AwardsCatalogResponseModel{}));
    EXPECT_EQ(told.Failed.size(), 1U);
}

TEST_F(AwardsStorage, UncreatableFolderIsReported) {
    // An ordinary file at the folder's path makes creating the directory fail whatever rights the
    // test runs with.
    Corvane::Tests::WriteFileText(ModuleFolder(), "in the way");
    _manager.Initialize();
    const auto reports = AwardsReports();
    // Exactly one: whatever else this start cannot do without its folder adds no report.
    ASSERT_EQ(reports.size(), 1U);
    EXPECT_EQ(reports[0].Param("source"), "com.corvane.awards");
    EXPECT_EQ(reports[0].Param("reason"), "write_exception");
    EXPECT_EQ(reports[0].Param("message"), "Can't create module directory");
}

TEST_F(AwardsStorage, BadLegacyValuesFallBack) {
    // Cut off in the middle of an array. LegacyData answers with an empty record instead of
    // letting the parser's exception through.
    _provider.SetValue(AwardsDataManager::LegacyDataKey, std::string("{\"VersionStr\": [1,"));
    EXPECT_TRUE(_manager.LegacyData().MedalsEvents.empty());
    EXPECT_TRUE(_manager.LegacyData().VersionStr.empty());

    // An undecodable packed date reads as now; a version that is no version as 0.0.
    AwardsManagerData legacy = LegacyWithTrophies({"e1"});
    // Month 13 and day 45, so the digits have the right length but name no date.
    legacy.MedalsEvents[0].received_timestamp = 20231345000000;
    legacy.VersionStr = "abc";
    StoreLegacy(legacy);
    AwardsDataManager manager(_provider, _json);
    FakeMigrateRequest request;
    request.Answer = AwardsMigrationResponseModel{{{77, "e1"}}};
    AwardsMigrator migrator(manager, request, _json);
    manager.Initialize();
    EXPECT_EQ(manager.Data().VersionStr, "abc");
    // "abc" is kept as the version text but compares as 0.0, below 1.6.0. The record is therefore
    // treated as old data and goes through the whole migration instead of being skipped.
    EXPECT_LT(migrator.GetDataVersion(), AwardsMigrator::Version160);
    EXPECT_TRUE(migrator.ActualizeFor160(ActiveOptions::Events));
    EXPECT_EQ(manager.Data().VersionStr, "1.6.0");
    migrator.ActualizeFor200();
    ASSERT_EQ(manager.Data().EventModels.size(), 1U);
    EXPECT_EQ(manager.Data().EventModels[0]->ReceivedTimestamp(),
              DateTimeExtensions::ToUnixTime(Corvane::Core::CTime::Now()));
}

// The legacy record lives in the game's text store, whose checksum list
// shows a change that still reads as a record (here: another player's
// trophies). Through the store as the game builds it, the changed record is
// reported once, kept aside and never played; the module's own state and
// keys stay as they were.
TEST(AwardsLegacyRecord, AChangedRecordFailsItsChecksumAndCostsNothingElse) {
    Corvane::Tallyrun::Testing::SaveStacks stacks;
    Corvane::Utils::ApplicationUtils::SetPersistentDirectory((stacks.Dir.Path() / "persistent").string());
    Corvane::Core::CTime::SetUtcNow(Corvane::Core::DateTime(2024, 5, 6, 7, 8, 9));
    Corvane::Fakes::ScopedRecordingAnalytics analytics;
    // The same trophy as the fixture builds; this test does not use the fixture and so cannot call
    // its helper.
    const auto trophy = [](std::string id) {
        AwardEvent award;
        award.id = std::move(id);
        award.award_type = AwardType::Event;
        award.state = AwardState::Accepted;
        award.received_timestamp = 20230301120000;
        return award;
    };
    {
        // An older player, offline at the start: the legacy trophy waits for
        // its mapping, the current state holds one award.
        AwardsManagerData legacy;
        legacy.MedalsEvents.push_back(trophy("e1"));
        stacks.Text->SetValue(AwardsDataManager::LegacyDataKey, stacks.Json->ToJson(legacy));
        AwardsDataManager manager(*stacks.Text, *stacks.Json);
        // No Answer: the request fails and "e1" stays in the record unmapped, so the next start
        // has a reason to read it again.
        FakeMigrateRequest offline;
        AwardsMigrator migrator(manager, offline, *stacks.Json);
        manager.Initialize();
        if (migrator.ActualizeFor160(ActiveOptions::Events)) {
            manager.SaveLegacy();
        }
        migrator.ActualizeFor200();
        ASSERT_EQ(offline.Sent, (std::vector<std::vector<std::string>>{{"e1"}}));
        // Put straight into the state as an award the player already holds. Its id, 5, differs
        // from those the answer could bring in, 77 and 78.
        auto held = std::make_shared<AwardEventModel>();
        held->AwardIdField = 5;
        manager.Data().EventModels.push_back(held);
        manager.Data().TotalUnwatched = 1;
        manager.Save();
        manager.SetUserAwardsRequestTimestamp(1234);
        stacks.Text->SetValue(AwardsDataManager::CatalogEtagKey, std::string("etag"));
        // Gets the record and its checksum onto the disk before the file is overwritten below.
        stacks.Text->ForceSave();
    }
    AwardsManagerData forged;
    // Parses as a perfectly valid record. As it is written past the store, the checksum list still
    // describes the old text, and that is the one thing that gives the change away.
    forged.MedalsEvents = {trophy("e1"), trophy("forged")};
    const std::string changed = stacks.Json->ToJson(forged);
    Corvane::Tests::WriteFileText(stacks.Path(AwardsDataManager::LegacyDataKey), changed);

    AwardsDataManager manager(*stacks.Text, *stacks.Json);
    FakeMigrateRequest request;
    // Would map both trophies. If the changed record were used, awards 77 and 78 would show up
    // beside 5.
    request.Answer = AwardsMigrationResponseModel{{{77, "e1"}, {78, "forged"}}};
    AwardsMigrator migrator(manager, request, *stacks.Json);
    manager.Initialize();
    if (migrator.ActualizeFor160(ActiveOptions::Events)) {
        manager.SaveLegacy();
    }
    migrator.ActualizeFor200();

    const auto reports = stacks.Errors->Reports();
    ASSERT_EQ(reports.size(), 1U);
    EXPECT_EQ(reports[0].Source, "DataProvider`1");
    EXPECT_EQ(reports[0].Reason, Corvane::Platform::ExceptionReason::converting_exception);
    EXPECT_EQ(reports[0].Object.value_or(""), AwardsDataManager::LegacyDataKey);
    EXPECT_EQ(*reports[0].Message, "The checksum of 'AwardsManager.Data' does not match its content");
    EXPECT_EQ(Corvane::Tests::ReadFileText(stacks.Path("AwardsManager.Data.corrupt")), changed);
    // Nothing of the changed record is asked for or played.
    EXPECT_TRUE(request.Sent.empty());
    ASSERT_EQ(manager.Data().EventModels.size(), 1U);
    EXPECT_EQ(manager.Data().EventModels[0]->AwardId(), 5U);
    EXPECT_EQ(manager.Data().TotalUnwatched, 1);
    // The module's file and keys are kept: no report of its own, nothing set aside.
    for (const auto& event : analytics->EventsNamed("game_handled_exception")) {
        // The report above comes from the text store. One from the awards module would mean that
        // it took the damage for its own and perhaps reset its state.
        EXPECT_NE(event.Param("module"), "awards") << event.Param("source").value_or("");
    }
    EXPECT_FALSE(std::filesystem::exists(manager.GetPath("ModuleData.corrupt")));
    EXPECT_EQ(manager.GetUserAwardsRequestTimestamp(), 1234);
    EXPECT_EQ(stacks.Text->GetValue<std::string>(AwardsDataManager::CatalogEtagKey, std::string()), "etag");
    AwardsDataManager again(*stacks.Text, *stacks.Json);
    again.Initialize();
    ASSERT_EQ(again.Data().EventModels.size(), 1U);
    EXPECT_EQ(again.Data().EventModels[0]->AwardId(), 5U);
    // Still the one report from before, so a further start does not tell of the same damage again.
    EXPECT_EQ(stacks.Errors->Reports().size(), 1U);
}

// The legacy record is checked whenever it is used: an older player's
// record whose trophy still waits for its mapping is read at every start; a
// newer player's, whose migration had nothing to carry over, only when a
// trophy sync needs it, and it is never written before it was read. Each damage of the file
// or of its checksum list (an emptied list included) is reported once, told
// once, kept aside and never played, and the module's own state stays.
TEST(AwardsLegacyRecord, EachDamageIsFoundWhenTheRecordIsUsedToldOnceAndCostsTheModuleNothing) {
    using Corvane::Tests::Harm;
    // A named way to spoil the record's file or the checksum list beside it; it is given the path
    // of the record.
    struct Damage {
        std::string Name;
        std::function<void(const std::filesystem::path& record)> Inflict;
    };
    std::vector<Damage> damages;
    for (const Harm harm : Corvane::Tests::Harms) {
        // The harm is captured by value, because the function is run long after this loop has
        // ended.
        damages.push_back({Corvane::Tests::NameOf(harm), [harm](const std::filesystem::path& record) {
                               Corvane::Tests::Inflict(record, harm);
                           }});
    }
    // An emptied list must not pass for a missing one. A file without a list can come from a time
    // before lists were kept and is judged by its content alone.
    damages.push_back({"list emptied", [](const std::filesystem::path& record) {
                           Corvane::Tests::WriteFileText(
                               Corvane::DataManagement::ChecksumList::PathOf(record), "");
                       }});
    damages.push_back({"list garbled", [](const std::filesystem::path& record) {
                           Corvane::Tests::WriteFileText(
                               Corvane::DataManagement::ChecksumList::PathOf(record), "zz\n");
                       }});
    AwardEvent waiting;
    waiting.id = "e1";
    waiting.award_type = AwardType::Event;
    waiting.state = AwardState::Accepted;
    waiting.received_timestamp = 20230301120000;
    for (const bool newPlayer : {false, true}) {
        for (const Damage& damage : damages) {
            SCOPED_TRACE(damage.Name + (newPlayer ? ", new player" : ", waiting"));
            Corvane::Tallyrun::Testing::SaveStacks stacks;
            Corvane::Utils::ApplicationUtils::SetPersistentDirectory(
                (stacks.Dir.Path() / "persistent").string());
            Corvane::Core::CTime::SetUtcNow(Corvane::Core::DateTime(2024, 5, 6, 7, 8, 9));
            FakeMigrateRequest request;
            std::vector<std::uint32_t> awardIds;
            // One whole start of the game. The migrator is gone when it returns, while the manager
            // is handed back so that the state can be checked. The request has no Answer, so a
            // waiting trophy goes on waiting, and the forced save puts any change on the disk
            // before the next step.
            const auto start = [&stacks, &request] {
                auto manager = std::make_unique<AwardsDataManager>(*stacks.Text, *stacks.Json);
                AwardsMigrator migrator(*manager, request, *stacks.Json);
                manager->Initialize();
                if (migrator.ActualizeFor160(ActiveOptions::Events)) {
                    manager->SaveLegacy();
                }
                migrator.ActualizeFor200();
                stacks.Text->ForceSave();
                return manager;
            };
            {
                if (!newPlayer) {
                    AwardsManagerData legacy;
                    legacy.MedalsEvents.push_back(waiting);
                    stacks.Text->SetValue(AwardsDataManager::LegacyDataKey, stacks.Json->ToJson(legacy));
                }
                const auto manager = start();
                auto held = std::make_shared<AwardEventModel>();
                held->AwardIdField = 5;
                manager->Data().EventModels.push_back(held);
                manager->Data().TotalUnwatched = 1;
                manager->Save();
                stacks.Text->ForceSave();
                // Taken from the state as it really stands before the damage; both later starts
                // are compared with this list.
                awardIds.clear();
                for (const auto& award : manager->Data().EventModels) {
                    awardIds.push_back(award->AwardId());
                }
            }
            // The first start of a waiting player did ask for "e1". Cleared, so the check at the
            // end speaks of the starts after the damage.
            request.Sent.clear();
            // Lets queued work finish first; a late write could otherwise replace the file after
            // it was damaged and hide the harm.
            stacks.Queue->WaitForAll();
            ASSERT_TRUE(stacks.Errors->Reports().empty());
            const std::filesystem::path record = stacks.Path(AwardsDataManager::LegacyDataKey);
            damage.Inflict(record);
            int told = 0;
            const auto damaged = stacks.Failures->Damaged().Subscribe([&told] { ++told; });

            for (int run = 0; run < 2; ++run) {
                const auto manager = start();
                if (newPlayer) {
                    // At the first start the damage is there but not yet noticed, so there are 0
                    // reports. Reading LegacyData just below finds it, which makes 1, and the
                    // second start must leave it at 1.
                    EXPECT_EQ(stacks.Errors->Reports().size(), run == 0 ? 0U : 1U)
                        << "not read at start " << run;
                    // A trophy sync reads the record; the first stores it
                    // with its new trophy.
                    AwardsManagerData& legacy = manager->LegacyData();
                    // The damaged record reads as empty, so what is saved here holds "e2" alone.
                    // It also gives the second start a whole file to read.
                    if (run == 0) {
                        AwardEvent synced = waiting;
                        synced.id = "e2";
                        legacy.MedalsEvents.push_back(synced);
                        manager->SaveLegacy();
                        stacks.Text->ForceSave();
                    }
                }
                std::vector<std::uint32_t> ids;
                for (const auto& award : manager->Data().EventModels) {
                    ids.push_back(award->AwardId());
                }
                EXPECT_EQ(ids, awardIds) << "start " << run;
                EXPECT_EQ(manager->Data().TotalUnwatched, 1);
            }
            // The subscriber is called through the main thread's queue, so the count is not
            // complete until that queue has been emptied.
            Corvane::Core::GamehostMainThreadDispatcher::Drain();
            EXPECT_EQ(told, 1);
            const auto reports = stacks.Errors->Reports();
            ASSERT_EQ(reports.size(), 1U);
            EXPECT_EQ(reports[0].Object.value_or(""), AwardsDataManager::LegacyDataKey);
            // Looks at the entry itself without following it, so a link that was set aside counts
            // even if its target is gone.
            EXPECT_TRUE(std::filesystem::exists(
                std::filesystem::symlink_status(stacks.Path("AwardsManager.Data.corrupt"))));
            EXPECT_TRUE(request.Sent.empty()) << "nothing of the damaged record is asked for";
            // What was saved after the damage reads back whole.
            AwardsDataManager again(*stacks.Text, *stacks.Json);
            // A new player has the "e2" stored after the damage, and a waiting player has nothing:
            // the lost "e1" is not brought back from the damaged file.
            EXPECT_EQ(again.LegacyData().MedalsEvents.size(), newPlayer ? 1U : 0U);
            EXPECT_EQ(stacks.Errors->Reports().size(), 1U);
        }
    }
}

// The legacy text comes from an older version's preferences: a number that
// does not fit its field is refused like a value of another type, never cast.
TEST(AwardsLegacyText, ANumberThatDoesNotFitItsFieldIsRefused) {
    const Corvane::Json::LibraryJsonProvider json;
    // The first number is too large even for 64 bits, and the second has a fraction where a whole
    // count belongs. The third is 2 to the power of 32, one more than 32 unsigned bits can hold,
    // which a plain cast would turn into 0.
    const char* const refused[] = {
        R"({"Options": 11111111111111111111111111111111111115})",
        R"({"TotalUnwatched": 1.5})",
        R"({"MedalsEvents": [{"EventId": 4294967296}]})",
    };
    for (const char* text : refused) {
        // Here the exception does reach the caller; it is the manager that turns it into an empty
        // record.
        EXPECT_THROW(Corvane::Json::JsonForm<AwardsManagerData>::FromText(json, text),
                     nlohmann::json::exception)
            << text;
    }
    // What counts is the value and not how it is written: 7.0 has a decimal point but is a whole
    // number that fits, so it is taken as 7.
    EXPECT_EQ(Corvane::Json::JsonForm<AwardsManagerData>::FromText(json, R"({"TotalUnwatched": 7.0})")
                  .TotalUnwatched,
              7);
}

} // namespace
