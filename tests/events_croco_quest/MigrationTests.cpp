// The one-time move of the module's records from the store's copies to
// their plain paths, each step failing once.
#include "CrocoQuestFixtures.h"
#include "core/utils/ApplicationUtils.h"
#include "events/croco_quest/module/CrocoQuestStorageMigration.h"
#include "events/croco_quest/module/SubControllerCommonData.h"
#include "events/croco_quest/records/CrocoQuestSerializers.h"
#include "fakes/RecordingAnalytics.h"
#include "support/TempFiles.h"

#include <chrono>
#include <filesystem>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Events::CrocoQuest {
namespace {

namespace fs = std::filesystem;
using Strings = std::vector<std::string>;
namespace Paths = Core::PathFilesUtils;

// The module's files, where a test can make one operation on one path fail.
class FaultyFiles final : public Core::CommonEventBinaryFilesProvider {
public:
    // The fault is checked before the base class is called, so a failed save leaves the disk as it
    // was. The message carries the path, which the expected reports then repeat.
    Paths::PathResult<void> TrySaveFileSyncable(std::string_view path,
                                                std::span<const std::uint8_t> bytes) override {
        if (FailSave.contains(std::string(path))) {
            return Base::Fail(Paths::PathFailureReason::IoError, "disk full: " + std::string(path));
        }
        return CommonEventBinaryFilesProvider::TrySaveFileSyncable(path, bytes);
    }
    // A garbled read still succeeds and the file on disk stays whole; only the bytes handed to the
    // caller are bad. This plays a record that can be read but not decoded, which is a different
    // case from a read error.
    Paths::PathResult<Paths::Bytes> TryGetFileBytesSyncable(std::string_view path) const override {
        if (Garble.contains(std::string(path))) {
            return Paths::Bytes{0xFF};
        }
        return CommonEventBinaryFilesProvider::TryGetFileBytesSyncable(path);
    }
    // A refused removal leaves the file in place, so the test can find it afterwards.
    Paths::PathResult<void> TryRemoveFileSyncable(std::string_view path) override {
        if (FailRemove.contains(std::string(path))) {
            return Base::Fail(Paths::PathFailureReason::IoError, "busy: " + std::string(path));
        }
        return CommonEventBinaryFilesProvider::TryRemoveFileSyncable(path);
    }

    // Paths here match exactly and are relative to the module's folder, as in
    // "common_data_back01". Naming "common_data" therefore does not touch its copies.
    std::set<std::string> FailSave;
    std::set<std::string> Garble; // reads give a byte that decodes as nothing
    std::set<std::string> FailRemove;
};

// The records differ in the version alone, so the version found later tells which copy was taken.
CrocoQuestCommonData CommonOfVersion(std::string version) {
    CrocoQuestCommonData common = Testing::FullCommon();
    common.Version = std::move(version);
    return common;
}

class CrocoQuestStorageMigrationTest : public testing::Test {
protected:
    // The persistent directory is set first because both the files' set-up and File() depend on
    // where it points; this keeps the test's data inside the temporary folder.
    CrocoQuestStorageMigrationTest() {
        Utils::ApplicationUtils::SetPersistentDirectory((_dir / "data").string());
        files.Initialize("com.corvane.events.crocoquest");
        fs::create_directories(File(""));
    }
    // The folder name has to equal the one given to Initialize. Tests reach the disk through this
    // path directly, so the faults set in FaultyFiles do not affect what they put or check.
    fs::path File(std::string_view name) const {
        return fs::path(Utils::ApplicationUtils::OpsSaveDirectory()) / "com.corvane.events.crocoquest" / name;
    }
    // A copy of the common record written `age` seconds before now.
    void PutCopy(std::string_view name, const std::vector<std::uint8_t>& bytes, int age) {
        Corvane::Tests::WriteFileBytes(File(name), bytes);
        // The time is set by hand because files written one right after the other could get equal
        // stamps. A larger age means an older copy: 20 is older than 10.
        fs::last_write_time(File(name), fs::file_time_type::clock::now() - std::chrono::seconds(age));
    }
    void PutCommonCopy(std::string_view name, std::string version, int age) {
        PutCopy(name, *CrocoQuestCommonDataSerializer().TrySerialize(CommonOfVersion(std::move(version))),
                age);
    }
    // The version the plain "common_data" holds; "" for none.
    std::string PlainVersion() const {
        if (!fs::exists(File("common_data"))) {
            return "";
        }
        // Reads from the disk and not through the faulty provider, so a path in Garble still shows
        // its real content here.
        const auto bytes = Corvane::Tests::ReadFileBytes(File("common_data"));
        auto read = CrocoQuestCommonDataSerializer().TryDeserialize<CrocoQuestCommonData>(
            Serialization::ReadBuffer(bytes));
        return read ? read->Version : "unreadable";
    }
    // Gives one "reason: message" line for each handled exception, in the order they were sent.
    // The source and the absent object are checked on the way, so calling this is itself part of
    // the test.
    Strings Reports() const {
        Strings reports;
        for (const auto& e : analytics->EventsNamed("game_handled_exception")) {
            EXPECT_EQ(e.Param("source"), "local_storage_migrated");
            EXPECT_EQ(e.Param("object"), std::nullopt);
            reports.push_back(e.Param("reason").value_or("") + ": " + e.Param("message").value_or(""));
        }
        return reports;
    }

    // Declared first, so it is destroyed last and the folder outlives the objects that work in it.
    Corvane::Tests::TempDirectory _dir;
    Fakes::ScopedRecordingAnalytics analytics;
    FaultyFiles files;
};

TEST_F(CrocoQuestStorageMigrationTest, EachStepThatFailsLeavesTheCopiesAndNoMarker) {
    struct Case {
        const char* Name;
        std::function<void(FaultyFiles&)> Fault;
        bool Marker;
        std::string Plain; // the plain file's version after the run; "" for none
        bool CopiesLeft;
        Strings Reports;
    };
    // The rows follow the order of the migration: pick a copy, write the plain file, read it back,
    // write the marker, remove the copies. A failure before the marker leaves the copies for
    // another run; one after it leaves the marker standing. A plain file that does not read back
    // is gone afterwards, hence the empty version in that row.
    const std::vector<Case> cases = {
        {"every step passes", [](FaultyFiles&) {}, true, "newest", false, {}},
        {"the newest copy does not decode",
         [](FaultyFiles& f) { f.Garble.insert("common_data_back01"); },
         true,
         "older",
         false,
         {}},
        {"no copy decodes",
         [](FaultyFiles& f) {
             // With both copies garbled there is nothing to fall back on. In the row above only
             // the newer one is bad, so "older" is taken, without a report, and the copies still
             // go.
             f.Garble = {"common_data_back00", "common_data_back01"};
         },
         false,
         "",
         true,
         {"parse_error: no copy of common_data reads"}},
        {"the copy cannot be written",
         [](FaultyFiles& f) { f.FailSave.insert("common_data"); },
         false,
         "",
         true,
         {"write_exception: disk full: common_data"}},
        {"the plain file does not read back",
         [](FaultyFiles& f) { f.Garble.insert("common_data"); },
         false,
         "",
         true,
         {"read_exception: common_data does not read back"}},
        {"the marker cannot be written",
         [](FaultyFiles& f) { f.FailSave.insert("local_storage_migrated"); },
         false,
         "newest",
         true,
         {"write_exception: disk full: local_storage_migrated"}},
        {"a copy cannot be removed",
         [](FaultyFiles& f) { f.FailRemove.insert("common_data_back00"); },
         true,
         "newest",
         true,
         {"write_exception: busy: common_data_back00"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Each row starts from an empty folder, no events and no faults; a marker left by the row
        // before would stop the migration from running at all.
        fs::remove_all(File(""));
        fs::create_directories(File(""));
        analytics->Clear();
        files.FailSave.clear();
        files.Garble.clear();
        files.FailRemove.clear();
        PutCommonCopy("common_data_back00", "older", 20);
        // The newer copy has the higher number here, and the ages say the same: 10 seconds against
        // 20.
        PutCommonCopy("common_data_back01", "newest", 10);
        c.Fault(files);
        CrocoQuestStorageMigration::DoMigrationToLocalStorage(files);
        EXPECT_EQ(fs::exists(File("local_storage_migrated")), c.Marker);
        files.Garble.clear();
        EXPECT_EQ(PlainVersion(), c.Plain);
        // Looking at the first copy is enough, as it is the one whose removal fails in the last
        // row.
        EXPECT_EQ(fs::exists(File("common_data_back00")), c.CopiesLeft);
        EXPECT_EQ(Reports(), c.Reports);
    }
}

TEST_F(CrocoQuestStorageMigrationTest, APlainFileIsKeptAndTheMarkerStopsLaterRuns) {
    // A plain old record with no copies stays where the providers read it.
    Corvane::Tests::WriteFileBytes(File("common_data"),
                                   *CrocoQuestCommonDataSerializer().TrySerialize(CommonOfVersion("1.5.1")));
    SubControllerCommonData data;
    // Initialize runs the migration itself, which is why the marker is there on the next line with
    // no direct call.
    EXPECT_TRUE(data.Initialize(files));
    EXPECT_TRUE(fs::exists(File("local_storage_migrated")));
    EXPECT_EQ(data.CommonData().Data.CachedEvents.size(), 2U);

    // Copies that turn up later are not looked at again.
    PutCommonCopy("finish_data_back00", "x", 5);
    // The marker is already written, so this run neither moves nor removes the new copy.
    CrocoQuestStorageMigration::DoMigrationToLocalStorage(files);
    EXPECT_TRUE(fs::exists(File("finish_data_back00")));
    EXPECT_FALSE(fs::exists(File("finish_data")));
    EXPECT_TRUE(Reports().empty());
}

TEST_F(CrocoQuestStorageMigrationTest, ARetryAfterAFailedMarkerKeepsWhatWasPlayedSince) {
    PutCommonCopy("common_data_back00", "stored", 10);
    // Without the marker the first run ends with the plain file written and the copy still there,
    // so the second run goes through the steps again.
    files.FailSave.insert("local_storage_migrated");
    CrocoQuestStorageMigration::DoMigrationToLocalStorage(files);
    ASSERT_EQ(PlainVersion(), "stored");
    // The session writes the plain file; the next start must not bring the copy back over it.
    Corvane::Tests::WriteFileBytes(File("common_data"),
                                   *CrocoQuestCommonDataSerializer().TrySerialize(CommonOfVersion("played")));
    files.FailSave.clear();
    // Now both a plain file and a copy exist. The plain one wins whatever the copy holds, and the
    // run finishes what was left: it writes the marker and removes the copy.
    CrocoQuestStorageMigration::DoMigrationToLocalStorage(files);
    EXPECT_EQ(PlainVersion(), "played");
    EXPECT_TRUE(fs::exists(File("local_storage_migrated")));
    EXPECT_FALSE(fs::exists(File("common_data_back00")));
}

TEST_F(CrocoQuestStorageMigrationTest, AProgressRecordMovesFromItsFolder) {
    fs::create_directories(File("progresses"));
    PutCopy("progresses/7001_back00", *CrocoQuestEventDataSerializer().TrySerialize(Testing::FullEvent()), 5);
    // The caller passes in the check of whether bytes decode, so the same move serves records of
    // different types.
    const auto decodes = [](std::span<const std::uint8_t> bytes) {
        return static_cast<bool>(CrocoQuestEventDataSerializer().TryDeserialize<CrocoQuestEventData>(
            Serialization::ReadBuffer(bytes)));
    };
    // The record is named without the copy's suffix. Moving and removing are separate calls, and
    // the copies go only after the plain file is in place.
    EXPECT_TRUE(CrocoQuestStorageMigration::MigrateRecord(files, "progresses/7001", decodes));
    EXPECT_TRUE(CrocoQuestStorageMigration::RemoveCopies(files, "progresses/7001"));
    EXPECT_TRUE(fs::exists(File("progresses/7001")));
    EXPECT_FALSE(fs::exists(File("progresses/7001_back00")));
}

} // namespace
} // namespace Corvane::Tallyrun::Events::CrocoQuest
