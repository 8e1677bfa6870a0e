// The saved module data on a temporary data folder.
#include "AvatarsTestSupport.h"
#include "avatars/core/AvatarsDataController.h"
#include "avatars/core/AvatarsLogs.h"
#include "core/log/CLog.h"
#include "core/log/Logging.h"
#include "core/runtime/Runtime.h"
#include "core/utils/ApplicationUtils.h"
#include "fakes/RecordingAnalytics.h"
#include "records/save/DiskOperationsSafeDecorator.h"
#include "records/save/FileDiskOperations.h"
#include "records/save/QueuedDiskOperations.h"
#include "storage/serialization/GeneratedContainer.h"
#include "support/ChildProcess.h"
#include "support/TempFiles.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>
#include <random>
#include <signal.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace Corvane::Avatars::Testing {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;
using Container = Serialization::GeneratedContainer<AvatarsDataModel>;
using Tallyrun::DataSave::DiskOperationsSafeDecorator;
using Tallyrun::DataSave::FileDiskOperationsBinary;
using Tallyrun::DataSave::IDiskOperations;
using Tallyrun::DataSave::QueuedDiskOperations;
using Tallyrun::DataSave::SaveWriteQueue;

// The game's disk: files written by a worker, in order, crash-safe.
std::shared_ptr<IDiskOperations<Bytes>> QueuedDisk(const fs::path& folder) {
    // The layers nest from the outside in: a write meets the queue first, then the safe decorator,
    // then the plain files under `folder`. Each call makes its own queue, so two disks built here
    // would not order their writes against each other.
    return std::make_shared<QueuedDiskOperations<Bytes>>(
        std::make_shared<DiskOperationsSafeDecorator<Bytes>>(
            std::make_shared<FileDiskOperationsBinary>(folder, nullptr)),
        std::make_shared<SaveWriteQueue>());
}

// Asks for the ops save directory on each call instead of keeping it, so a test sets the
// persistent directory before it calls this.
fs::path ModuleFolder() {
    return fs::path(Utils::ApplicationUtils::OpsSaveDirectory()) / "com.corvane.avatars";
}

// Tests build the controller themselves, after they have put the file in the state they want,
// because its constructor already reads or creates the record.
class AvatarsData : public testing::Test {
protected:
    // Members are initialised before this body runs, so `_folder` already exists. The directory is
    // a process-wide setting and has to be in place before a controller is built.
    AvatarsData() { Utils::ApplicationUtils::SetPersistentDirectory((_folder / "persistent").string()); }

    fs::path ModuleFile() const { return ModuleFolder() / "ModuleData"; }
    // Reads the file back from disk and not from a controller's memory, so a match shows that the
    // save really got there. An unreadable file gives a default record, which could equal an
    // expected empty one; the failed expectation above it still fails the test.
    AvatarsDataModel Stored() const {
        auto read = Container::DeserializeContainerSafe(Tests::ReadFileBytes(ModuleFile()));
        EXPECT_TRUE(read);
        return read ? *read : AvatarsDataModel{};
    }
    // Bypasses the controller and writes the same container form that `Stored` reads. Call it
    // before building the controller that should see the record.
    void Store(const AvatarsDataModel& data) {
        _disk.Write(ModuleFile().string(), Container::SerializeContainer(data));
    }
    std::vector<Fakes::RecordedEvent> Reports() const { return ModuleReports(*_analytics); }

    // Declared before `_disk`, which is built from its path: members are built in declaration
    // order and destroyed in reverse, so the folder also outlives the disk.
    Tests::TempDirectory _folder;
    Fakes::ScopedRecordingAnalytics _analytics;
    CountingDisk _disk{_folder.Path()};
};

TEST_F(AvatarsData, FirstStartMakesTheFolderAndAnEmptyRecord) {
    AvatarsDataController data(_disk);
    ASSERT_TRUE(fs::is_regular_file(ModuleFile()));
    EXPECT_EQ(Stored(), AvatarsDataModel{});
    EXPECT_EQ(data.CachePath(), ModuleFolder());
    // A missing file is a normal first start and reports nothing, unlike a file that exists but is
    // empty, which reports `no_data`.
    EXPECT_TRUE(Reports().empty());
    data.SetModuleVersion("1.1.5");
    EXPECT_EQ(Stored().Version, "1.1.5");
    // A write leaves the file alone in its folder (besides the checksum list).
    for (const auto& entry : fs::directory_iterator(ModuleFolder())) {
        // Any other name, such as a leftover temporary copy, fails the test.
        const std::string name = entry.path().filename().string();
        EXPECT_TRUE(name == "ModuleData" || name.ends_with(".crc32c")) << name;
    }
}

TEST_F(AvatarsData, AnEmptyFileIsOneNoDataReportAndAFreshRecord) {
    fs::create_directories(ModuleFolder());
    Tests::WriteFileBytes(ModuleFile(), {});
    AvatarsDataController data(_disk);
    const auto reports = Reports();
    // An assertion and not an expectation, because the lines below index `reports[0]`.
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].Param("source"), "ModuleData");
    EXPECT_EQ(reports[0].Param("reason"), "no_data");
    EXPECT_EQ(reports[0].Param("module"), "avatars");
    EXPECT_EQ(reports[0].Param("version"), "1.1.5");
    EXPECT_EQ(Stored(), AvatarsDataModel{});
}

TEST_F(AvatarsData, AnUnreadableFileIsKeptAsideAndReportedOnce) {
    fs::create_directories(ModuleFolder());
    const Bytes garbage{1, 2, 3, 4, 5, 6, 7};
    Tests::WriteFileBytes(ModuleFile(), garbage);
    AvatarsDataController data(_disk);
    ASSERT_EQ(Reports().size(), 1u);
    EXPECT_EQ(Reports()[0].Param("reason"), "parse_error");
    // The original bytes survive unchanged under the `.corrupt` name, while the main file is
    // replaced by a fresh record.
    EXPECT_EQ(Tests::ReadFileBytes(ModuleFolder() / "ModuleData.corrupt"), garbage);
    EXPECT_EQ(Stored(), AvatarsDataModel{});
}

TEST_F(AvatarsData, SetUserAvatarFollowsTheRules) {
    AvatarsDataModel saved;
    AvatarBasicModel unlocked;
    unlocked.Id = 3;
    unlocked.Type = AvatarType::Basic;
    // All three numbers at 100 make this avatar selectable. The locked one below has 100 only in
    // the middle, so a check of that number alone would wrongly accept id 7.
    unlocked.Progress.Add(0, {100, 100, 100});
    AvatarBasicModel locked;
    locked.Id = 7;
    locked.Type = AvatarType::Basic;
    locked.Progress.Add(0, {10, 100, 10});
    saved.BasicModels = {unlocked, locked};
    AvatarSpecialModel special;
    special.Id = 12;
    special.Type = AvatarType::Special;
    saved.SpecialModels = {special};
    saved.UserAvatarId = 3;
    Store(saved);
    AvatarsDataController data(_disk);
    int changes = 0;
    const auto subscription = data.UserAvatarChanged().Subscribe([&] { ++changes; });

    // `accepted` is the return value and `event` says whether a change is announced. They are
    // separate because choosing the current avatar again succeeds without announcing anything.
    struct Case {
        std::uint32_t id;
        AvatarType type;
        bool accepted;
        bool event;
    };
    // The order of the rows matters, since each starts from the selection the previous ones left:
    // 3, then 0, still 0 through the three refusals, then 12, 12 again, and back to 3.
    const Case cases[] = {
        {0, AvatarType::Basic, true, true},      // no avatar
        {7, AvatarType::Basic, false, false},    // locked
        {9, AvatarType::General, false, false},  // never selectable
        {13, AvatarType::Special, false, false}, // not held
        {12, AvatarType::Special, true, true},
        {12, AvatarType::Basic, true, false}, // already selected, whatever the kind
        {3, AvatarType::Basic, true, true},
    };
    // Mirrors the id that should be stored, starting from the saved 3 and moving only on rows with
    // an event. The first row therefore expects `previous_id` 3, and the later change to 12
    // expects 0.
    std::uint32_t selected = 3;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.id));
        (*_analytics).Clear();
        const int changesBefore = changes;
        EXPECT_EQ(data.SetUserAvatar(c.id, c.type), c.accepted);
        const auto events = (*_analytics).EventsNamed("avatar_change");
        ASSERT_EQ(events.size(), c.event ? 1u : 0u);
        EXPECT_EQ(changes, changesBefore + (c.event ? 1 : 0));
        if (c.event) {
            EXPECT_EQ(events[0].Param("avatar_id"), std::to_string(c.id));
            EXPECT_EQ(events[0].Param("previous_id"), std::to_string(selected));
            EXPECT_EQ(events[0].Param("type"), c.type == AvatarType::Basic ? "basic" : "special");
            selected = c.id;
        }
        // Checked for refused rows too, where the file must still hold the earlier id.
        EXPECT_EQ(Stored().UserAvatarId, selected);
    }
}

// The module's log switch answers for the saved data; in this build every
// switch answers false whatever it is set to.
TEST_F(AvatarsData, LogSavedDataAsksTheLogSwitchAndWritesNothing) {
    AvatarsDataController data(_disk);
    data.SetModuleVersion("1.1.5");
    // Taken after the version is saved, so the comparison at the end shows that logging does not
    // touch the file.
    const auto saved = Tests::ReadFileBytes(ModuleFile());
    std::vector<std::string> lines;
    // The sink writes to the local `lines`, so the previous one must be put back before this test
    // returns.
    auto previous = Log::SetSink([&](Log::LogType, const std::string& line) { lines.push_back(line); });
    for (const bool on : {true, false}) {
        Log::CLog::SetLog(std::string(AvatarsLogs::Tag), on);
        EXPECT_EQ(data.LogSavedData(), AvatarsLogs::IsLog());
        EXPECT_FALSE(data.LogSavedData());
    }
    Log::SetSink(std::move(previous));
    EXPECT_TRUE(lines.empty());
    EXPECT_EQ(Tests::ReadFileBytes(ModuleFile()), saved);
}

TEST_F(AvatarsData, CachedIdsAreAddedOnceAndKeepTheNewest) {
    AvatarsDataController data(_disk);
    const int writes = _disk.Writes;
    data.AddCachedSpecialId(12);
    data.AddCachedSpecialId(12);
    // Two calls with the same id cost one write: the duplicate is not saved again.
    EXPECT_EQ(_disk.Writes, writes + 1);
    EXPECT_EQ(Stored().CachedSpecialIds, (Serialization::List<std::uint32_t>{12}));

    AvatarsDataModel many;
    // With ids 1 to 12000 stored, loading keeps the last 10000, so the list starts at 2001. Adding
    // 12001 then pushes out 2001 and the front becomes 2002.
    for (std::uint32_t id = 1; id <= 12000; ++id) {
        many.CachedGeneralIds.push_back(id);
    }
    Store(many);
    AvatarsDataController reread(_disk);
    ASSERT_EQ(reread.Data().CachedGeneralIds.size(), AvatarsDataController::MaxCachedIds);
    EXPECT_EQ(reread.Data().CachedGeneralIds.front(), 2001u);
    reread.AddCachedGeneralIds(12001);
    const AvatarsDataModel stored = Stored();
    ASSERT_EQ(stored.CachedGeneralIds.size(), AvatarsDataController::MaxCachedIds);
    EXPECT_EQ(stored.CachedGeneralIds.front(), 2002u);
    EXPECT_EQ(stored.CachedGeneralIds.back(), 12001u);
}

// The test program doubles as the child that is killed: started with these
// variables set, it adds cached ids until it dies, before any test runs.
constexpr const char* ChildFolderVariable = "TALLYRUN_AVATARS_CRASH_CHILD_FOLDER";
constexpr const char* ChildPipeVariable = "TALLYRUN_AVATARS_CRASH_CHILD_PIPE";

[[noreturn]] void RunCrashChild(const std::string& folder, int pipe) {
    const Core::InstalledRuntime runtime;
    Utils::ApplicationUtils::SetPersistentDirectory(folder);
    const auto disk = QueuedDisk(folder);
    AvatarsDataController data(*disk);
    // Lets the controller's first writes reach the disk before any number goes to the parent,
    // which expects a readable file after every kill.
    disk->Flush();
    // The ids run from 1 without gaps, so the list's size is also its last id: with 40 ids on disk
    // the next one added is 41.
    auto next = static_cast<std::uint32_t>(data.Data().CachedSpecialIds.size());
    for (;;) {
        data.AddCachedSpecialId(++next);
        // The number is sent once the save has been handed to the queue, so receiving it does not
        // prove that the id is on disk. A failed write ends the child with an ordinary exit, which
        // the parent tells apart from a kill.
        if (::write(pipe, &next, sizeof next) != static_cast<ssize_t>(sizeof next)) {
            std::_Exit(4);
        }
    }
}

// Runs during static initialisation. `RunCrashChild` never returns, so a process that gets past
// this line holds false; both variables must be set for the child role.
const bool IsCrashChild = [] {
    const char* folder = std::getenv(ChildFolderVariable);
    const char* pipe = std::getenv(ChildPipeVariable);
    if (folder != nullptr && pipe != nullptr) {
        RunCrashChild(folder, std::atoi(pipe));
    }
    return false;
}();

TEST(AvatarsDataCrashSafety, AKilledSaverLeavesAWholeModuleData) {
    ASSERT_FALSE(IsCrashChild);
    const unsigned seed = std::random_device{}();
    // The seed goes into the failure trace so that the same series of save counts can be repeated,
    // though the timing of each kill still varies.
    std::mt19937 random(seed);
    SCOPED_TRACE("seed " + std::to_string(seed));
    // One folder serves all rounds, so each child carries on from the file that the killed one
    // before it left.
    Tests::TempDirectory dir;
    const fs::path persistent = dir / "persistent";
    Utils::ApplicationUtils::SetPersistentDirectory(persistent.string());
    const fs::path file = ModuleFolder() / "ModuleData";
    std::size_t onDisk = 0;
    for (int round = 0; round < 100; ++round) {
        const auto [pid, progress] =
            Tests::StartSelfAsChild({{ChildFolderVariable, persistent.string()}}, ChildPipeVariable);
        ASSERT_GT(pid, 0);
        const int saves = std::uniform_int_distribution<int>(1, 30)(random);
        for (int i = 0; i < saves; ++i) {
            std::uint32_t n = 0;
            // Blocks until the child has made another save, so the kill lands while it is busy
            // saving. A child that died early gives a short read and fails here.
            ASSERT_EQ(::read(progress, &n, sizeof n), static_cast<ssize_t>(sizeof n)) << "round " << round;
        }
        ::kill(pid, SIGKILL);
        int status = 0;
        ::waitpid(pid, &status, 0);
        // The child has been waited for, so nothing writes to the file while it is read below. An
        // ordinary exit fails this check.
        ASSERT_TRUE(WIFSIGNALED(status)) << "round " << round;
        ::close(progress);

        auto read = Container::DeserializeContainerSafe(Tests::ReadFileBytes(file));
        ASSERT_TRUE(read) << "round " << round << ": " << read.Error().message;
        const auto& ids = read->CachedSpecialIds;
        // Queued saves may be lost in the kill, so the count is compared with what the last round
        // found on disk and not with the numbers read from the pipe.
        ASSERT_GE(ids.size(), onDisk) << "round " << round;
        for (std::size_t i = 0; i < ids.size(); ++i) {
            // Position 0 must hold 1, position 1 must hold 2 and so on; a gap or repeat would mean
            // that parts of different saves were joined.
            ASSERT_EQ(ids[i], i + 1) << "round " << round << ": a mixed record";
        }
        onDisk = ids.size();
    }
}

} // namespace
} // namespace Corvane::Avatars::Testing
