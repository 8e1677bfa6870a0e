/*
 * Drives the store's IO object against real files in a temporary folder and checks the results it
 * hands back, the files it leaves and the reports it raises. Content written for a path x lands in
 * numbered copies such as x_back00 and x_back01 with hidden .crc32c lists beside them, and the
 * tests damage, plant or list those files directly. Faults, cancellation and delays are brought in
 * by file writers set in the environment before the store is made. An asynchronous write finishes
 * in two stages, first in the path's queue and then on the main thread, so its result is read
 * after both have been drained.
 */
#include "FileFaults.h"
#include "StoreTestSupport.h"
#include "core/data/IOException.h"
#include "core/tasks/CancellationToken.h"

#include <atomic>
#include <cerrno>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <sys/stat.h>
#include <thread>

namespace Corvane::LocalDataStorage::Testing {
namespace {

using Core::Tasks::CancellationTokenSource;
using Core::Tasks::Task;

class StoreIO : public StoreTest {
protected:
    // No file of exactly this name is expected on disk: the copies take it as a stem, as in
    // x_back00.
    std::string Path() const { return _dir / "x"; }

    // Waits for the path's queued writes, then lets their completions run.
    static void Settle(LocalStorage& store, const std::string& path) {
        // The queue has to be empty before the main thread is drained. In the other order the
        // drain could run before a completion was posted, and the task would still be incomplete
        // when the test asks for its result.
        store.IO()->WaitQueueSync(path);
        DrainMainThread();
    }
};

TEST_F(StoreIO, EmptyNewestCopyFallsBackToTheOlderOne) {
    const auto store = MakeStore(1);
    ASSERT_TRUE(store->IO()->Write(Path(), ToBytes("older")).IsSuccess());
    ASSERT_TRUE(store->IO()->Write(Path(), ToBytes("newest")).IsSuccess());
    // The first write took x_back00 and the second x_back01, so this empties the newer copy and
    // leaves "older" whole.
    WriteFileBytes(_dir / "x_back01", {});

    const ReadResult read = store->IO()->Read(Path());
    ASSERT_TRUE(read.IsSuccess());
    EXPECT_EQ(ToText(read.Bytes()), "older");
    const std::vector<StoreReport> reports = Reports();
    // A read that succeeds through a fallback still leaves two reports: one for the copy that
    // failed and one for the copy that answered.
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0].Reason, "read_failure");
    EXPECT_EQ(reports[0].Source, "x");
    // The count of 2 includes the copy that has just failed.
    EXPECT_EQ(reports[0].Message, "failure: FileIsEmpty | backups: 2 | ");
    EXPECT_EQ(reports[1].Reason, "restore_backup_success");
    EXPECT_EQ(reports[1].Message, "main failure: FileIsEmpty  | ");
}

// A copy whose bytes changed after it was written (a flipped bit still
// decodes) must not be played: its checksum list names other content.
TEST_F(StoreIO, ChangedNewestCopyFailsItsChecksumAndTheOlderOneAnswers) {
    const auto store = MakeStore(1);
    ASSERT_TRUE(store->IO()->Write(Path(), ToBytes("older")).IsSuccess());
    ASSERT_TRUE(store->IO()->Write(Path(), ToBytes("newest")).IsSuccess());
    // Without this list the changed copy would be accepted as it is, because a copy that has no
    // list still reads. The check makes sure the test is about the checksum.
    ASSERT_TRUE(std::filesystem::exists(_dir / ".x_back01.crc32c"));
    // The length stays at six bytes and t (0x74) becomes T (0x54), a single bit, so neither the
    // size nor an emptiness check can notice the change.
    WriteFileBytes(_dir / "x_back01", ToBytes("newesT"));

    const ReadResult read = store->IO()->Read(Path());
    ASSERT_TRUE(read.IsSuccess());
    EXPECT_EQ(ToText(read.Bytes()), "older");
    const std::vector<StoreReport> reports = Reports();
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0].Reason, "read_failure");
    EXPECT_NE(reports[0].Message.value_or("").find("does not match its checksum"), std::string::npos)
        << reports[0].Message.value_or("");
    EXPECT_EQ(reports[1].Reason, "restore_backup_success");
}

// A rotated-out copy takes its list with it, so the folder holds no
// stale lists, and copies written before lists existed still read.
TEST_F(StoreIO, ListsFollowTheirCopiesAndCopiesWithoutOneStillRead) {
    const auto store = MakeStore(1);
    // The rotation keeps two copies here, so the third write drops the copy holding "a".
    for (const char* text : {"a", "b", "c"}) {
        ASSERT_TRUE(store->IO()->Write(Path(), ToBytes(text)).IsSuccess());
    }
    int lists = 0;
    for (const auto& entry : std::filesystem::directory_iterator(_dir.Path())) {
        lists += entry.path().extension() == ".crc32c" ? 1 : 0;
    }
    // One list belongs to "b" and one to "c". A third would be the list of the dropped copy left
    // behind.
    EXPECT_EQ(lists, 2);
    for (const auto& entry : std::filesystem::directory_iterator(_dir.Path())) {
        if (entry.path().extension() == ".crc32c") {
            std::filesystem::remove(entry.path());
        }
    }
    const ReadResult read = store->IO()->Read(Path());
    ASSERT_TRUE(read.IsSuccess());
    EXPECT_EQ(ToText(read.Bytes()), "c");
    // A missing list is no failure, so reading a copy without one raises no report.
    EXPECT_TRUE(Reports().empty());
}

// Once the rotation is full, a write takes over the file of the copy it
// drops and that copy's checksum list (no new inode, names moved on), and the
// newest content reads.
TEST_F(StoreIO, AFullRotationWritesItsNewCopyIntoTheFilesOfTheCopyItDrops) {
    // Maps each file name in the folder to its inode, which shows whether a later write made new
    // files or renamed and reused the ones already there.
    const auto inodes = [this] {
        std::map<std::string, ino_t> found;
        for (const auto& entry : std::filesystem::directory_iterator(_dir.Path())) {
            struct stat info {};
            // lstat gives the inode of the entry itself, even if it were a link. A failure is
            // recorded with ADD_FAILURE because the fatal ASSERT macros cannot be used in a
            // function that returns a value.
            if (::lstat(entry.path().c_str(), &info) != 0) {
                ADD_FAILURE() << entry.path();
            }
            found[entry.path().filename().string()] = info.st_ino;
        }
        return found;
    };
    const auto store = MakeStore(1);
    for (const char* text : {"a", "b", "c"}) {
        ASSERT_TRUE(store->IO()->Write(Path(), ToBytes(text)).IsSuccess());
    }
    // Taken once three writes have filled the rotation, so the next write has a copy to drop.
    const std::map<std::string, ino_t> before = inodes();
    ASSERT_TRUE(store->IO()->Write(Path(), ToBytes("d")).IsSuccess());
    const std::map<std::string, ino_t> after = inodes();

    // Leaves the names out, so that two snapshots can be compared by the files they hold alone.
    const auto values = [](const std::map<std::string, ino_t>& files) {
        std::set<ino_t> set;
        for (const auto& [name, inode] : files) {
            set.insert(inode);
        }
        return set;
    };
    // The same set of inodes means the fourth write created no file and removed none, neither for
    // the copy nor for its list.
    EXPECT_EQ(values(after), values(before));
    // The maps themselves must differ: the reused files now carry other names. Equal maps would
    // mean the content changed under the old names.
    EXPECT_NE(after, before);
    const ReadResult read = store->IO()->Read(Path());
    ASSERT_TRUE(read.IsSuccess());
    EXPECT_EQ(ToText(read.Bytes()), "d");
}

TEST_F(StoreIO, ReadWithoutCopiesTriesNoFallback) {
    const auto store = MakeStore(1);
    const ReadResult read = store->IO()->Read(Path());
    EXPECT_FALSE(read.IsSuccess());
    EXPECT_EQ(read.FailureReason(), ReadFailureReason::FileNotFound);
    const std::vector<StoreReport> reports = Reports();
    // One report only: with no copies there is no fallback to try, so no restore report of either
    // kind follows.
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].Reason, "read_failure");
    EXPECT_EQ(reports[0].Message, "failure: FileNotFound | backups: 0 | ");
}

TEST_F(StoreIO, NoReadableCopyGivesTheLastFailure) {
    const auto store = MakeStore(1);
    // Both copies are planted by hand and have no checksum lists, so emptiness is the only thing
    // wrong with them.
    WriteFileBytes(_dir / "x_back00", {});
    WriteFileBytes(_dir / "x_back01", {});
    const ReadResult read = store->IO()->Read(Path());
    EXPECT_EQ(read.FailureReason(), ReadFailureReason::FileIsEmpty);
    // The newest copy fails first, then the fallback copy fails, and a last report says that no
    // copy is left to try.
    EXPECT_EQ(ReportReasons(), (std::vector<std::string>{"read_failure", "restore_backup_failure",
                                                         "all_backups_restore_failure"}));
    EXPECT_EQ(Reports()[1].Message, "failure: FileIsEmpty  | ");
}

TEST_F(StoreIO, MalformedPathsAreRefusedAndReported) {
    const auto store = MakeStore(1);
    struct Case {
        std::string Path;
        // The name the report is expected to carry. It is empty for an empty path and "." for a
        // path that ends in a separator.
        std::string Source;
    } const cases[] = {{"", ""}, {"x", "x"}, {_dir.Path().string() + "/", "."}};
    for (const Case& c : cases) {
        // Clearing for each case lets the count below stand for this path alone.
        ClearReports();
        EXPECT_EQ(store->IO()->Read(c.Path).FailureReason(), ReadFailureReason::IncorrectPath) << c.Path;
        EXPECT_EQ(store->IO()->Write(c.Path, ToBytes("a")).FailureReason(), WriteFailureReason::IncorrectPath)
            << c.Path;
        // The existence check answers false for a malformed path without raising a report, which
        // is why only the read and the write are counted below.
        EXPECT_FALSE(store->IO()->IsExists(c.Path));
        const std::vector<StoreReport> reports = Reports();
        ASSERT_EQ(reports.size(), 2u) << c.Path;
        EXPECT_EQ(reports[0].Reason, "read_failure");
        EXPECT_EQ(reports[0].Source, c.Source);
        EXPECT_EQ(reports[0].Message, "failure: IncorrectPath | backups: 0 | ");
        EXPECT_EQ(reports[1].Reason, "write_failure");
    }
}

TEST_F(StoreIO, EmptyDataIsRefusedAndNothingIsWritten) {
    const auto store = MakeStore(1);
    const WriteResult result = store->IO()->Write(Path(), {});
    EXPECT_EQ(result.FailureReason(), WriteFailureReason::DataIsEmpty);
    // The folder is compared with its lists included, so the refusal must come before any file is
    // created.
    EXPECT_TRUE(_dir.List().empty());
    const std::vector<StoreReport> reports = Reports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].Reason, "write_failure");
    ASSERT_TRUE(reports[0].Message);
    // The free space depends on the machine running the test, so only the text before and after
    // that figure is compared.
    EXPECT_TRUE(reports[0].Message->starts_with("failure: DataIsEmpty | available: ")) << *reports[0].Message;
    EXPECT_TRUE(reports[0].Message->ends_with(" KB | file size: 0.00 KB | ")) << *reports[0].Message;
}

TEST_F(StoreIO, IsExistsOnAMissingFolderCreatesNothing) {
    const auto store = MakeStore(1);
    // This has to run before the write below, which does create the missing folder on its way.
    EXPECT_FALSE(store->IO()->IsExists(_dir / "missing/x"));
    EXPECT_FALSE(std::filesystem::exists(_dir / "missing"));
    EXPECT_TRUE(store->IO()->Write(_dir / "missing/x", ToBytes("a")).IsSuccess());
    EXPECT_TRUE(store->IO()->IsExists(_dir / "missing/x"));
}

TEST_F(StoreIO, DiskFullWriteLeavesNoPartialCopyAndIsReportedOncePerProcess) {
    auto torn = std::make_shared<TornWriter>();
    // Calls are counted from 0, so the first write goes through and each later one fails.
    torn->FailFromCall = 1;
    std::int64_t freeBytes = 1024;
    LocalStorageEnvironment environment;
    environment.FileWriter = torn;
    // The lambda reads freeBytes by reference, so the test can change the free space while the
    // store is in use. The variable is declared before the store and therefore outlives it.
    environment.AvailableBytes = [&](const std::string&) { return std::optional<std::int64_t>(freeBytes); };
    const auto store = MakeStore(1, std::move(environment));
    ASSERT_TRUE(store->IO()->Write(Path(), ToBytes("before")).IsSuccess());
    const Bytes large(4096, 7);

    const WriteResult sync = store->IO()->Write(Path(), large);
    // The same writer fault is told apart by the room left: 4096 bytes do not fit into 1024, so
    // the failure counts as a full disk and carries no exception.
    EXPECT_EQ(sync.FailureReason(), WriteFailureReason::OutOfDiskSpace);
    EXPECT_EQ(sync.Exception(), nullptr);
    EXPECT_EQ(WithoutLists(_dir.List()), (std::vector<std::string>{"x_back00"}));
    // The failed write must not count as the newest copy, or this read would meet torn content or
    // need a fallback.
    EXPECT_EQ(ToText(store->IO()->Read(Path()).Bytes()), "before");

    Task<WriteResult> queued = store->IO()->WriteAsync(Path(), large);
    Settle(*store, Path());
    EXPECT_EQ(queued.Result().FailureReason(), WriteFailureReason::OutOfDiskSpace);
    EXPECT_EQ(WithoutLists(_dir.List()), (std::vector<std::string>{"x_back00"}));

    const std::vector<StoreReport> reports = Reports();
    // Two writes failed, one synchronous and one queued, yet there is a single report: a full disk
    // is not told again.
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].Reason, "write_failure");
    // The sizes are in units of 1024 bytes: 1024 gives 1.00 KB and 4096 gives 4.00 KB.
    EXPECT_EQ(reports[0].Message, "failure: OutOfDiskSpace | available: 1.00 KB | file size: 4.00 KB | ");

    // With room left the same fault is an I/O error, reported each time.
    freeBytes = 1 << 30;
    ClearReports();
    const WriteResult undefined = store->IO()->Write(Path(), large);
    EXPECT_EQ(undefined.FailureReason(), WriteFailureReason::Undefined);
    // Here the cause is not explained by the disk space, so the exception is kept for the caller.
    EXPECT_NE(undefined.Exception(), nullptr);
    EXPECT_EQ(ReportReasons(), (std::vector<std::string>{"write_failure"}));
    EXPECT_EQ(WithoutLists(_dir.List()), (std::vector<std::string>{"x_back00"}));
}

TEST_F(StoreIO, CrashSafeWriterLeavesTheTargetWholeWhenAWriteFails) {
    struct Case {
        const char* Name;
        std::size_t Size;
        // The index, from 0, of the writer's call that fails. The 200 KB size is large enough for
        // the call with index 2 to be reached.
        int FailingCall;
    } const cases[] = {
        {"first write", 100, 0},
        {"after one chunk", 200 * 1024, 1},
        {"after two chunks", 200 * 1024, 2},
    };
    for (const Case& c : cases) {
        const std::string target = _dir / "target";
        WriteFileBytes(target, ToBytes("old"));
        // The hook answers with an error number to make that call fail, or with 0 to let it go on.
        FaultyAtomicWriter writer([&](int call) { return call == c.FailingCall ? ENOSPC : 0; });
        EXPECT_THROW(writer.WriteAllBytes(target, Bytes(c.Size, 1), {}, 0, std::nullopt),
                     DataManagement::IOException)
            << c.Name;
        // The old bytes survive even when part of the new content was already written, because
        // that part never goes into the target itself.
        EXPECT_EQ(ToText(ReadFileBytes(target)), "old") << c.Name;
        // The temporary file must be gone as well, or each failed write would leave one more file
        // behind.
        EXPECT_EQ(WithoutLists(_dir.List()), (std::vector<std::string>{"target"})) << c.Name;
    }
}

// Many paths written side by side: each result in its place, a refused
// write reported and not in the way of the others, a path named twice left
// with its last bytes, and an asynchronous write queued before still first.
TEST_F(StoreIO, WriteEachWritesEveryPathAndAnswersInTheOrderGiven) {
    const auto store = MakeStore(2);
    const std::string early = _dir / "early";
    // Shares its path with the last entry of the batch. Were it to run after the batch, its bytes
    // would be the newest and the read of that path would show it.
    auto queued = store->IO()->WriteAsync(early, ToBytes("queued before"));
    std::vector<IO::PathBytes> writes;
    for (int i = 0; i < 12; ++i) {
        writes.push_back({_dir / ("file" + std::to_string(i)), ToBytes("bytes " + std::to_string(i))});
    }
    // The entries from here on have the indices 12 to 15: a malformed path, file3 a second time,
    // empty data and the path with the write already queued.
    writes.push_back({"not a path", ToBytes("a")});
    writes.push_back({_dir / "file3", ToBytes("bytes 3 again")});
    writes.push_back({_dir / "empty", {}});
    writes.push_back({early, ToBytes("after the queued one")});

    const std::vector<WriteResult> results = store->IO()->WriteEach(writes);
    // This must be fatal, since the results are indexed by position below.
    ASSERT_EQ(results.size(), writes.size());
    for (int i = 0; i < 12; ++i) {
        EXPECT_TRUE(results[static_cast<std::size_t>(i)].IsSuccess()) << i;
        // file3 is named at index 3 and again at index 13. Both writes succeed, and the later one
        // decides what is read.
        const std::string expected = i == 3 ? "bytes 3 again" : "bytes " + std::to_string(i);
        EXPECT_EQ(ToText(store->IO()->Read(_dir / ("file" + std::to_string(i))).Bytes()), expected) << i;
    }
    EXPECT_EQ(results[12].FailureReason(), WriteFailureReason::IncorrectPath);
    EXPECT_TRUE(results[13].IsSuccess());
    EXPECT_EQ(results[14].FailureReason(), WriteFailureReason::DataIsEmpty);
    EXPECT_TRUE(results[15].IsSuccess());
    EXPECT_EQ(ToText(store->IO()->Read(early).Bytes()), "after the queued one");
    std::vector<std::string> reported;
    for (const StoreReport& report : Reports()) {
        reported.push_back(report.Reason + " " + report.Source.value_or("-"));
    }
    // Only the two refused writes are reported, in the order they were given.
    EXPECT_EQ(reported, (std::vector<std::string>{"write_failure not a path", "write_failure empty"}));
    Settle(*store, early);
    EXPECT_TRUE(queued.Result().IsSuccess());
}

TEST_F(StoreIO, HundredQueuedWritesFinishInOrder) {
    const auto store = MakeStore(1);
    std::vector<Task<WriteResult>> tasks;
    std::vector<int> finished;
    for (int i = 0; i < 100; ++i) {
        tasks.push_back(store->IO()->WriteAsync(Path(), ToBytes("write " + std::to_string(i))));
        // The number i is captured by value, as each continuation needs its own, while the shared
        // list is captured by reference to record the order in which they run.
        tasks.back().ContinueWith([&finished, i](const Task<WriteResult>&) { finished.push_back(i); });
    }
    // Completions arrive on the main thread only.
    EXPECT_FALSE(tasks.back().IsCompleted());
    Settle(*store, Path());
    std::vector<int> inOrder(100);
    for (int i = 0; i < 100; ++i) {
        inOrder[static_cast<std::size_t>(i)] = i;
        ASSERT_TRUE(tasks[static_cast<std::size_t>(i)].Result().IsSuccess()) << i;
    }
    EXPECT_EQ(finished, inOrder);
    EXPECT_EQ(ToText(store->IO()->Read(Path()).Bytes()), "write 99");
    // A hundred writes still leave two copies, so the rotation also holds for queued writes.
    EXPECT_EQ(WithoutLists(_dir.List()).size(), 2u);
    // The count must return to zero, or the path would seem busy after its last write.
    EXPECT_EQ(store->IO()->PendingOperations(Path()), 0);
    EXPECT_TRUE(Reports().empty());
}

TEST_F(StoreIO, QueuedWriteAfterAFailedOneStillRuns) {
    auto torn = std::make_shared<TornWriter>();
    torn->FailFromCall = 0;
    LocalStorageEnvironment environment;
    environment.FileWriter = torn;
    const auto store = MakeStore(1, std::move(environment));
    Task<WriteResult> failing = store->IO()->WriteAsync(Path(), ToBytes("a"));
    // Queued before the first write is settled, so it has to get its turn although the one ahead
    // of it fails.
    Task<WriteResult> empty = store->IO()->WriteAsync(Path(), {});
    Settle(*store, Path());
    EXPECT_EQ(failing.Result().FailureReason(), WriteFailureReason::Undefined);
    EXPECT_EQ(empty.Result().FailureReason(), WriteFailureReason::DataIsEmpty);
    // Empty data is refused before the file writer is called, so the one call belongs to the first
    // write.
    EXPECT_EQ(torn->Calls, 1);
    EXPECT_TRUE(_dir.List().empty());
}

TEST_F(StoreIO, DeleteWriteAndReadWaitForTheQueuedWrite) {
    // Each runs while a queued write of the path is held at its start.
    struct Case {
        const char* Name;
        std::function<void(LocalStorage&, const std::string&)> Run;
        // The copies expected once both the queued write and the operation are done.
        std::vector<std::string> Copies;
        // What a read must then give. An empty text means that there is nothing to read.
        std::string Newest;
    } const cases[] = {
        {"delete",
         [](LocalStorage& store, const std::string& path) { store.IO()->DeleteFileWithBackups(path); },
         {},
         ""},
        // The two writes take different copies; the synchronous one is newest.
        {"write",
         [](LocalStorage& store, const std::string& path) {
             EXPECT_TRUE(store.IO()->Write(path, ToBytes("sync")).IsSuccess());
         },
         {"x_back00", "x_back01"},
         "sync"},
        // The read sees the queued write whole, never a missing or torn copy.
        {"read",
         [](LocalStorage& store, const std::string& path) {
             EXPECT_EQ(ToText(store.IO()->Read(path).Bytes()), "queued");
         },
         {"x_back00"},
         "queued"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Each case has its own folder, since copies left by the case before would change the list
        // of names.
        TempDirectory dir;
        const std::string path = dir / "x";
        auto gate = std::make_shared<GatedWriter>();
        LocalStorageEnvironment environment;
        environment.FileWriter = gate;
        const auto store = MakeStore(1, std::move(environment));
        Task<WriteResult> write = store->IO()->WriteAsync(path, ToBytes("queued"));
        // From here on the queued write is known to be in progress, so the operation below surely
        // overlaps it.
        gate->WaitUntilHeld();
        // Opened once the operation has taken its place behind the held write,
        // or once it has returned without waiting (which the checks then show).
        std::atomic<bool> returned = false;
        // The gate is opened from another thread because the operation blocks this one until the
        // held write is done.
        std::thread opener([&] {
            // Two pending operations are the held write and the one waiting behind it.
            while (store->IO()->PendingOperations(path) < 2 && !returned) {
                std::this_thread::yield();
            }
            gate->Open();
        });
        c.Run(*store, path);
        // Set before the join: if the operation never took a place in the queue, the opener would
        // otherwise loop without end.
        returned = true;
        opener.join();
        store->IO()->WaitQueueSync(path);
        // For the delete this list is empty. Had it not waited, the queued write would have
        // finished after it and left x_back00.
        EXPECT_EQ(WithoutLists(dir.List()), c.Copies);
        DrainMainThread();
        EXPECT_TRUE(write.Result().IsSuccess());
        if (!c.Newest.empty()) {
            EXPECT_EQ(ToText(store->IO()->Read(path).Bytes()), c.Newest);
        }
    }
}

TEST_F(StoreIO, CancelledWriteLeavesNothingAndIsNotReported) {
    struct Case {
        const char* Name;
        bool CancelBefore;
    } const cases[] = {{"cancelled before", true}, {"cancelled during", false}};
    for (const Case& c : cases) {
        CancellationTokenSource source;
        LocalStorageEnvironment environment;
        // The hook cancels from inside the write and then reports no fault, so the cancellation is
        // the one reason for the write to stop.
        environment.FileWriter = std::make_shared<FaultyAtomicWriter>([&](int) {
            source.Cancel();
            return 0;
        });
        const auto store = MakeStore(1, std::move(environment));
        if (c.CancelBefore) {
            source.Cancel();
        }
        // The size makes the writer take several calls, so there is still work left when the first
        // of them cancels.
        Task<WriteResult> write = store->IO()->WriteAsync(Path(), Bytes(200 * 1024, 3), source.Token());
        Settle(*store, Path());
        EXPECT_EQ(write.Result().FailureReason(), WriteFailureReason::OperationCanceled) << c.Name;
        // Temporary files and checksum lists count here too: a cancelled write leaves the folder
        // as it found it.
        EXPECT_TRUE(_dir.List().empty()) << c.Name;
        EXPECT_TRUE(Reports().empty()) << c.Name;
    }
}

} // namespace
} // namespace Corvane::LocalDataStorage::Testing
