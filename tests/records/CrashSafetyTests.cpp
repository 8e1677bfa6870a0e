#include "RecordsTestSupport.h"
#include "core/data/WritesTogether.h"
#include "core/json/JsonForm.h"
#include "records/save/DataProvider.h"
#include "records/save/DiskOperationsSafeDecorator.h"
#include "records/save/FileDiskOperations.h"
#include "records/save/QueuedDiskOperations.h"
#include "records/serialization/BinarySerializerTallyrun.h"
#include "records/serialization/UserProfileData.h"
#include "support/ChildProcess.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <random>
#include <set>
#include <signal.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace Corvane::Tallyrun::Testing {
namespace {

using UserData::UserProfileData;

// The test program doubles as the child that is killed: started with these
// variables set, it saves the profile until it dies, before any test runs.
constexpr const char* ChildFolderVariable = "TALLYRUN_RECORDS_CRASH_CHILD_FOLDER";
constexpr const char* ChildPipeVariable = "TALLYRUN_RECORDS_CRASH_CHILD_PIPE";
constexpr const char* ProfileKey = "save/profile.bin";
// Set instead of the folder variable: the child saves the game's pair.
constexpr const char* PairChildFolderVariable = "TALLYRUN_RECORDS_PAIR_CHILD_FOLDER";
constexpr const char* PairChildDieAtVariable = "TALLYRUN_RECORDS_PAIR_CHILD_DIE_AT";
constexpr const char* BoardKey = "save/game/default/default_data.bin";
constexpr const char* GameProfileKey = "save/game/default/default_profile.bin";

// Every field follows from n, so a profile mixed from two saves shows.
UserProfileData ProfileOf(std::int32_t n) {
    UserProfileData profile;
    profile.Hints = n;
    profile.TotalStartedLevels = n * 3;
    profile.LastShowInterBinary = static_cast<std::int64_t>(n) * 1'000'003;
    profile.IsSound = n % 2 == 0;
    profile.AverageSecondOnMatchInClears = static_cast<float>(n) / 4;
    profile.LevelAttempt = -n;
    return profile;
}

std::shared_ptr<DataSave::BackupDataProvider<Bytes>>
ProfileProvider(const std::filesystem::path& folder, std::shared_ptr<DataSave::SaveWriteQueue> queue,
                std::shared_ptr<Platform::IGameErrorsAndExceptionsAnalyticsSender> errors = nullptr) {
    using namespace DataSave;
    auto files = std::make_shared<FileDiskOperationsBinary>(folder, nullptr);
    auto disk = std::make_shared<QueuedDiskOperations<Bytes>>(
        std::make_shared<DiskOperationsSafeDecorator<Bytes>>(files, errors), std::move(queue));
    return std::make_shared<BackupDataProvider<Bytes>>(std::make_shared<BinarySerializerTallyrun>(), disk,
                                                       errors);
}

// Continues from the profile on disk. The first save is flushed before it is
// reported, so the disk always holds one; every later one is reported as soon
// as it was handed to the writer.
[[noreturn]] void RunCrashChild(const std::string& folder, int pipe) {
    const auto provider = ProfileProvider(folder, std::make_shared<DataSave::SaveWriteQueue>());
    std::int32_t n = provider->GetValue(ProfileKey, UserProfileData{}).Hints;
    for (bool first = true;; first = false) {
        ++n;
        provider->SetValue(ProfileKey, ProfileOf(n));
        if (first) {
            provider->ForceSave();
        }
        if (::write(pipe, &n, sizeof n) != static_cast<ssize_t>(sizeof n)) {
            std::_Exit(4);
        }
    }
}

std::shared_ptr<DataSave::DataProvider<Bytes>>
PairProvider(const std::filesystem::path& folder, DataManagement::AtomicFile::WriteOptions options = {},
             std::shared_ptr<Platform::IGameErrorsAndExceptionsAnalyticsSender> errors = nullptr) {
    using namespace DataSave;
    auto files = std::make_shared<FileDiskOperationsBinary>(folder, nullptr, std::move(options));
    auto disk = std::make_shared<QueuedDiskOperations<Bytes>>(
        std::make_shared<DiskOperationsSafeDecorator<Bytes>>(files, errors),
        std::make_shared<SaveWriteQueue>());
    return std::make_shared<DataProvider<Bytes>>(std::make_shared<BinarySerializerTallyrun>(), disk, errors);
}

// Saves the two records of a game step twice, each pair held together as
// the game controller holds a step's board and profile (step n saves
// ProfileOf(n) under both keys), and dies as a kill would just before the
// `dieAt`-th write(2) of the second step.
[[noreturn]] void RunPairChild(const std::string& folder, int dieAt) {
    int calls = 0;
    bool counting = false;
    DataManagement::AtomicFile::WriteOptions options;
    options.Fault = [&](int) {
        if (counting && calls++ == dieAt) {
            std::_Exit(9);
        }
        return 0;
    };
    const auto provider = PairProvider(folder, options);
    for (std::int32_t n = 1; n <= 2; ++n) {
        counting = n == 2;
        {
            const DataManagement::WritesTogether together(provider);
            provider->SetValue(GameProfileKey, ProfileOf(n));
            provider->SetValue(BoardKey, ProfileOf(n));
        }
        provider->ForceSave();
    }
    std::_Exit(0);
}

const bool IsCrashChild = [] {
    const char* folder = std::getenv(ChildFolderVariable);
    const char* pairFolder = std::getenv(PairChildFolderVariable);
    const char* dieAt = std::getenv(PairChildDieAtVariable);
    const char* pipe = std::getenv(ChildPipeVariable);
    if (folder != nullptr && pipe != nullptr) {
        RunCrashChild(folder, std::atoi(pipe));
    }
    if (pairFolder != nullptr && dieAt != nullptr) {
        RunPairChild(pairFolder, std::atoi(dieAt));
    }
    return false;
}();

TEST(SaveLayerCrashSafety, AKilledSaverLeavesAWholeProfile) {
    ASSERT_FALSE(IsCrashChild);
    const unsigned seed = std::random_device{}();
    std::mt19937 random(seed);
    SCOPED_TRACE("seed " + std::to_string(seed));
    Tests::TempDirectory dir;
    Fakes::ScopedRecordingGameErrors errors;
    std::int32_t onDisk = 0;
    for (int round = 0; round < 100; ++round) {
        const auto [pid, progress] =
            Tests::StartSelfAsChild({{ChildFolderVariable, dir.Path().string()}}, ChildPipeVariable);
        ASSERT_GT(pid, 0);
        // Let it hand over a random number of saves, then kill it wherever
        // it is: encoding, queueing, writing or renaming.
        const int saves = std::uniform_int_distribution<int>(1, 40)(random);
        std::int32_t last = onDisk;
        for (int i = 0; i < saves; ++i) {
            std::int32_t n = 0;
            ASSERT_EQ(::read(progress, &n, sizeof n), static_cast<ssize_t>(sizeof n)) << "round " << round;
            ASSERT_EQ(n, last + 1) << "round " << round;
            last = n;
        }
        ::kill(pid, SIGKILL);
        int status = 0;
        ::waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "round " << round << " status " << status;
        // Saves reported after the kill was sent are still in the pipe.
        for (std::int32_t n = 0; ::read(progress, &n, sizeof n) == static_cast<ssize_t>(sizeof n);) {
            ASSERT_EQ(n, last + 1) << "round " << round;
            last = n;
        }
        ::close(progress);

        const auto provider =
            ProfileProvider(dir.Path(), std::make_shared<DataSave::SaveWriteQueue>(), errors.Shared());
        const UserProfileData read = provider->GetValue(ProfileKey, UserProfileData{});
        ASSERT_GT(read.Hints, 0) << "round " << round << ": the default came back";
        EXPECT_EQ(read, ProfileOf(read.Hints)) << "round " << round << ": a mixed profile";
        // The last save handed over, or an earlier one; the save after the
        // last one reported may have been handed over before the kill.
        EXPECT_GE(read.Hints, onDisk) << "round " << round;
        EXPECT_LE(read.Hints, last + 1) << "round " << round;
        ASSERT_TRUE(errors->Reports().empty()) << "round " << round << ": " << errors->Reports()[0].Source;
        onDisk = read.Hints;
    }
}

// A kill between the board's save and the game profile's leaves both old
// or both new: the pair is one write, finished at the next start from its
// journal when the kill came in the middle. The child dies before each
// write of the second step in turn, and once after them all.
TEST(SaveLayerCrashSafety, AKilledStepLeavesTheGamePairOfOneStep) {
    ASSERT_FALSE(IsCrashChild);
    Fakes::ScopedRecordingGameErrors errors;
    std::set<std::int32_t> seen;
    for (int dieAt = 0;; ++dieAt) {
        SCOPED_TRACE("died before write " + std::to_string(dieAt));
        Tests::TempDirectory dir;
        const auto [pid, pipe] = Tests::StartSelfAsChild(
            {{PairChildFolderVariable, dir.Path().string()}, {PairChildDieAtVariable, std::to_string(dieAt)}},
            "TALLYRUN_RECORDS_PAIR_CHILD_PIPE");
        ASSERT_GT(pid, 0);
        ::close(pipe);
        int status = 0;
        ::waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFEXITED(status)) << status;

        const auto provider = PairProvider(dir.Path(), {}, errors.Shared());
        const UserProfileData profile = provider->GetValue(GameProfileKey, UserProfileData{});
        const UserProfileData board = provider->GetValue(BoardKey, UserProfileData{});
        EXPECT_EQ(profile, board) << "the board and profile of two steps";
        EXPECT_EQ(board, ProfileOf(board.Hints));
        EXPECT_TRUE(board.Hints == 1 || board.Hints == 2) << board.Hints;
        EXPECT_FALSE(std::filesystem::exists(dir.Path() / DataSave::FileDiskOperationsBinary::JournalName))
            << "the journal is finished and gone";
        seen.insert(board.Hints);
        if (WEXITSTATUS(status) == 0) {
            break;
        }
        ASSERT_EQ(WEXITSTATUS(status), 9);
        ASSERT_LT(dieAt, 50) << "the child never finished";
    }
    EXPECT_EQ(seen, (std::set<std::int32_t>{1, 2})) << "kills before and after the pair was whole";
    EXPECT_TRUE(errors->Reports().empty()) << errors->Reports()[0].Source;
}

} // namespace
} // namespace Corvane::Tallyrun::Testing
