#include "RecordsTestSupport.h"
#include "core/json/JsonForm.h"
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
ProfileProvider(const std::filesystem::path& folder, std::shared_ptr<DataSave::SaveWriteQueue> queue) {
    using namespace DataSave;
    auto files = std::make_shared<FileDiskOperationsBinary>(folder, nullptr);
    auto disk = std::make_shared<QueuedDiskOperations<Bytes>>(
        std::make_shared<DiskOperationsSafeDecorator<Bytes>>(files), std::move(queue));
    return std::make_shared<BackupDataProvider<Bytes>>(std::make_shared<BinarySerializerTallyrun>(), disk);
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

const bool IsCrashChild = [] {
    const char* folder = std::getenv(ChildFolderVariable);
    const char* pipe = std::getenv(ChildPipeVariable);
    if (folder != nullptr && pipe != nullptr) {
        RunCrashChild(folder, std::atoi(pipe));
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

        const auto provider = ProfileProvider(dir.Path(), std::make_shared<DataSave::SaveWriteQueue>());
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

} // namespace
} // namespace Corvane::Tallyrun::Testing
