#include "StoreTestSupport.h"
#include "storage/store/BackupNaming.h"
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

namespace Corvane::LocalDataStorage::Testing {
namespace {

// The test program doubles as the child that is killed: started with these
// variables set, it writes records until it dies, before any test runs.
constexpr const char* ChildFolderVariable = "TALLYRUN_STORE_CRASH_CHILD_FOLDER";
constexpr const char* ChildPipeVariable = "TALLYRUN_STORE_CRASH_CHILD_PIPE";
constexpr const char* RecordFile = "progress";

// About a kilobyte, different for every n.
std::string RecordText(std::uint64_t n) {
    std::string text = "record " + std::to_string(n) + ":";
    while (text.size() < 1024) {
        text += std::to_string(n * 2654435761u % 1000003);
    }
    return text;
}

std::optional<std::uint64_t> RecordNumber(const std::string& text) {
    if (!text.starts_with("record ")) {
        return std::nullopt;
    }
    const std::uint64_t n = std::stoull(text.substr(7));
    return text == RecordText(n) ? std::optional(n) : std::nullopt;
}

// Continues from the record on disk; after each write the store reports
// success for, tells the parent the record's number.
[[noreturn]] void RunCrashChild(const std::string& folder, int pipe) {
    LocalStorageEnvironment environment;
    environment.PersistentDataPath = folder;
    LocalStorage store(LocalStorageConfig::Create(1), std::move(environment));
    const auto wrapper = store.CreateDataWrapper<NoteWrapper>(folder, RecordFile);
    std::uint64_t n = RecordNumber(wrapper->Data()->Text).value_or(0);
    for (;;) {
        ++n;
        wrapper->Data()->Text = RecordText(n);
        if (!wrapper->Write().IsSuccess()) {
            std::_Exit(3);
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

class StoreCrashSafety : public StoreTest {
protected:
    // Starts the child writing into the test folder; returns its pid and the
    // read end of its progress pipe.
    std::pair<pid_t, int> StartChild() const {
        const Tests::ChildProcess child =
            Tests::StartSelfAsChild({{ChildFolderVariable, _dir.Path().string()}}, ChildPipeVariable);
        return {child.Pid, child.Progress};
    }
};

TEST_F(StoreCrashSafety, KilledWriterLeavesTheLastOrThePreviousRecord) {
    ASSERT_FALSE(IsCrashChild);
    const unsigned seed = std::random_device{}();
    std::mt19937 random(seed);
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::uint64_t last = 0;
    for (int round = 0; round < 100; ++round) {
        const auto [pid, progress] = StartChild();
        ASSERT_GT(pid, 0);
        // Let it finish a random number of writes, then kill it wherever it is.
        const int writes = std::uniform_int_distribution<int>(1, 12)(random);
        for (int i = 0; i < writes; ++i) {
            std::uint64_t n = 0;
            ASSERT_EQ(::read(progress, &n, sizeof n), static_cast<ssize_t>(sizeof n)) << "round " << round;
            ASSERT_EQ(n, last + 1) << "round " << round;
            last = n;
        }
        ::kill(pid, SIGKILL);
        int status = 0;
        ::waitpid(pid, &status, 0);
        // Writes the child finished between the last read and the kill are
        // still in the pipe: drain them, so a busy machine cannot fail the test.
        for (std::uint64_t n = 0; ::read(progress, &n, sizeof n) == static_cast<ssize_t>(sizeof n);) {
            ASSERT_EQ(n, last + 1) << "round " << round;
            last = n;
        }
        ::close(progress);
        ASSERT_TRUE(WIFSIGNALED(status)) << "round " << round << " status " << status;

        const auto store = MakeStore(1);
        const auto wrapper = store->CreateDataWrapper<NoteWrapper>(_dir.Path().string(), RecordFile);
        const std::optional<std::uint64_t> found = RecordNumber(wrapper->Data()->Text);
        ASSERT_TRUE(found) << "round " << round << ": no whole record";
        // The write after the last one reported may have landed before the kill.
        ASSERT_TRUE(*found == last || *found == last + 1)
            << "round " << round << ": read " << *found << ", last " << last;
        EXPECT_TRUE(Reports().empty()) << "round " << round;
        last = *found;
        int copies = 0;
        for (const std::string& name : _dir.List()) {
            copies += BackupNaming::TryParseIndex(name, RecordFile) ? 1 : 0;
        }
        EXPECT_LE(copies, store->SaveFilesCount()) << "round " << round;
    }
}

} // namespace
} // namespace Corvane::LocalDataStorage::Testing
