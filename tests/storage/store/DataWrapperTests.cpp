/*
 * Runs a data wrapper against real files to check what a caller gets from reading, writing,
 * deleting and failing. Data() gives the newest copy that decodes, falls back to an older one, or
 * creates a fresh record, and the wrapper then keeps that record. The note type counts creations,
 * validations and failed writes, which shows the path taken. Asynchronous writes pass through a
 * queue for the path and then the main thread, so tests have to wait for the one and drain the
 * other before they look at the result.
 */
#include "FileFaults.h"
#include "StoreTestSupport.h"
#include "core/tasks/CancellationToken.h"

#include <gtest/gtest.h>

namespace Corvane::LocalDataStorage::Testing {
namespace {

using Core::Tasks::CancellationTokenSource;
using Core::Tasks::Task;

class DataWrappers : public StoreTest {
protected:
    std::shared_ptr<NoteWrapper> MakeWrapper(LocalStorage& store) const {
        return store.CreateDataWrapper<NoteWrapper>(_dir.Path().string(), "notes");
    }
    // The order matters: the queued write must end first, because only then is its completion
    // waiting for the main thread. Draining first could leave the task unfinished.
    void Settle(NoteWrapper& wrapper) const {
        wrapper.GetIOForTest()->WaitQueueSync(wrapper.Path());
        DrainMainThread();
    }
};

TEST_F(DataWrappers, ReadOutcomesOverTheCopiesOnDisk) {
    // Copies oldest first; "#" marks bytes that read but do not decode, "0"
    // bytes the decoder calls decoded without giving a record, "!" bytes the
    // decoder throws on, "" an empty file.
    struct Case {
        const char* Name;
        std::vector<std::string> Copies;
        // No value means that no copy could be decoded, so a fresh record with empty text is
        // expected.
        std::optional<std::string> Text;
        std::vector<std::string> Reasons;
        // Stays without a value when some copy was decoded. When none was, it tells the last
        // read's outcome: FileIsEmpty if no copy gave bytes, None if bytes were read but did not
        // decode. In the last case the newest copy is empty and the older one reads, so None is
        // expected.
        std::optional<ReadFailureReason> ReadFailed;
    } const cases[] = {
        {"newest decodes", {"a", "b"}, "b", {}, std::nullopt},
        {"newest is random bytes",
         {"a", "#"},
         "a",
         {"deserialization_failure", "restore_backup_success"},
         std::nullopt},
        {"newest is empty", {"a", ""}, "a", {"read_failure", "restore_backup_success"}, std::nullopt},
        {"newest decodes to no record",
         {"a", "0"},
         "a",
         {"deserialization_failure", "restore_backup_success"},
         std::nullopt},
        {"decoder throws on the newest",
         {"a", "!"},
         "a",
         {"deserialization_failure", "restore_backup_success"},
         std::nullopt},
        {"nothing decodes",
         {"#", "#"},
         std::nullopt,
         {"deserialization_failure", "restore_backup_failure", "all_backups_restore_failure"},
         ReadFailureReason::None},
        {"nothing reads",
         {"", ""},
         std::nullopt,
         {"read_failure", "restore_backup_failure", "all_backups_restore_failure"},
         ReadFailureReason::FileIsEmpty},
        {"older read does not decode",
         {"#", ""},
         std::nullopt,
         {"read_failure", "restore_backup_success", "deserialization_failure", "all_backups_restore_failure"},
         ReadFailureReason::None},
    };
    for (const Case& c : cases) {
        // Each case gets its own folder, so copies from one case cannot serve as backups in the
        // next.
        TempDirectory dir;
        for (std::size_t i = 0; i < c.Copies.size(); ++i) {
            const std::string& copy = c.Copies[i];
            const std::string name = dir / ("notes_back0" + std::to_string(i));
            // Text other than the three markers and the empty string is encoded as a real note, so
            // "a" becomes a copy that decodes to "a".
            WriteFileBytes(name, copy == "#"    ? ToBytes("\x13\x7f random \x01")
                                 : copy == "0"  ? ToBytes(NoRecordBytes)
                                 : copy == "!"  ? ToBytes(ThrowingBytes)
                                 : copy.empty() ? Bytes{}
                                                : EncodeNote(copy));
        }
        ClearReports();
        const auto store = MakeStore(1);
        const auto wrapper = store->CreateDataWrapper<NoteWrapper>(dir.Path().string(), "notes");
        const std::shared_ptr<Note> note = wrapper->Data();
        ASSERT_TRUE(note) << c.Name;
        EXPECT_EQ(note->Text, c.Text.value_or("")) << c.Name;
        // Only a record decoded from disk is validated, and only once; a fresh one is not.
        EXPECT_EQ(note->Validations, c.Text ? 1 : 0) << c.Name;
        EXPECT_EQ(wrapper->ReadFailedReason, c.ReadFailed) << c.Name;
        EXPECT_EQ(ReportReasons(), c.Reasons) << c.Name;
    }
}

TEST_F(DataWrappers, RescueReportsCarryTheirMessages) {
    const auto store = MakeStore(1);
    WriteFileBytes(_dir / "notes_back00", EncodeNote("kept"));
    WriteFileBytes(_dir / "notes_back01", ToBytes("garbage"));
    EXPECT_EQ(MakeWrapper(*store)->Data()->Text, "kept");
    const std::vector<StoreReport> reports = Reports();
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0].Source, "notes");
    EXPECT_EQ(reports[0].Message, std::nullopt);
    // The failure reads None because the newest copy was read without trouble; it was the decoding
    // that failed.
    EXPECT_EQ(reports[1].Message, "main failure: None  | ");
}

TEST_F(DataWrappers, FirstUseWithoutCopiesCreatesAndWritesNothing) {
    const auto store = MakeStore(1);
    const auto wrapper = MakeWrapper(*store);
    EXPECT_FALSE(wrapper->IsExistsOnDisk());
    // This first Data() call is what creates the record, so the count of creations is checked
    // after it.
    EXPECT_EQ(wrapper->Data()->Validations, 0);
    EXPECT_EQ(wrapper->Creates, 1);
    EXPECT_TRUE(_dir.List().empty());
    EXPECT_TRUE(Reports().empty());
}

TEST_F(DataWrappers, WrittenRecordIsReadByAnotherWrapperAndDeleteStartsAfresh) {
    const auto store = MakeStore(1);
    const auto writer = MakeWrapper(*store);
    writer->Data()->Text = "saved";
    ASSERT_TRUE(writer->Write().IsSuccess());
    const auto reader = MakeWrapper(*store);
    EXPECT_EQ(reader->Data()->Text, "saved");
    EXPECT_EQ(reader->Data()->Validations, 1);

    // Deleting drops the files and this wrapper's cached record. The next Data() call creates a
    // new one, the reader's first, since its earlier record came from disk.
    reader->Delete();
    EXPECT_TRUE(_dir.List().empty());
    EXPECT_EQ(reader->Data()->Text, "");
    EXPECT_EQ(reader->Creates, 1);
    // The other wrapper keeps its own cached record.
    EXPECT_EQ(writer->Data()->Text, "saved");
}

TEST_F(DataWrappers, WriteAsyncCompletesOnTheMainThread) {
    const auto store = MakeStore(1);
    const auto wrapper = MakeWrapper(*store);
    wrapper->Data()->Text = "later";
    Task<WriteResult> write = wrapper->WriteAsync();
    wrapper->GetIOForTest()->WaitQueueSync(wrapper->Path());
    // The queue for the path is already empty here, yet the task must stay open until the main
    // thread runs its completion.
    EXPECT_FALSE(write.IsCompleted());
    DrainMainThread();
    ASSERT_TRUE(write.IsCompleted());
    EXPECT_TRUE(write.Result().IsSuccess());
    EXPECT_EQ(MakeWrapper(*store)->Data()->Text, "later");
}

TEST_F(DataWrappers, CancelledWriteAsyncEndsCancelledWithoutTheFailureHook) {
    CancellationTokenSource source;
    LocalStorageEnvironment environment;
    // Cancels from inside the writer's own write call, then returns 0 so that the call itself
    // succeeds. The write can therefore end only through the token, with the bytes already on
    // their way.
    environment.FileWriter = std::make_shared<FaultyAtomicWriter>([&](int) {
        source.Cancel();
        return 0;
    });
    const auto store = MakeStore(1, std::move(environment));
    const auto wrapper = MakeWrapper(*store);
    wrapper->Data()->Text = "never";
    Task<WriteResult> write = wrapper->WriteAsync(source.Token());
    Settle(*wrapper);
    EXPECT_TRUE(write.IsCanceled());
    EXPECT_EQ(wrapper->WriteFailures, 0);
    // No copy and no temporary file may remain after the cancelled write.
    EXPECT_TRUE(_dir.List().empty());
    EXPECT_TRUE(Reports().empty());
}

TEST_F(DataWrappers, FailedWritesReachTheHookAndSerializeErrorsFaultTheTask) {
    const auto store = MakeStore(1);
    const auto wrapper = MakeWrapper(*store);
    wrapper->EmptyOnSerialize = true;
    EXPECT_EQ(wrapper->Write().FailureReason(), WriteFailureReason::DataIsEmpty);
    Task<WriteResult> empty = wrapper->WriteAsync();
    Settle(*wrapper);
    EXPECT_EQ(empty.Result().FailureReason(), WriteFailureReason::DataIsEmpty);
    // One call from the synchronous write and one from the asynchronous write.
    EXPECT_EQ(wrapper->WriteFailures, 2);
    EXPECT_EQ(ReportReasons(), (std::vector<std::string>{"write_failure", "write_failure"}));

    ClearReports();
    wrapper->EmptyOnSerialize = false;
    wrapper->ThrowOnSerialize = true;
    // An exception while encoding is not a write result: the synchronous call throws it to the
    // caller, and the asynchronous one stores it in the task. The two calls together leave a
    // single report.
    EXPECT_THROW(wrapper->Write(), std::runtime_error);
    Task<WriteResult> thrown = wrapper->WriteAsync();
    DrainMainThread();
    EXPECT_TRUE(thrown.IsFaulted());
    const std::vector<StoreReport> reports = Reports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].Reason, "unexpected_task_exception");
    EXPECT_EQ(reports[0].Source, std::nullopt);
    EXPECT_EQ(reports[0].Message, "the note cannot be encoded | ");
}

TEST_F(DataWrappers, EmptyDirectoryOrFileNameIsRefused) {
    const auto store = MakeStore(1);
    const std::string dir = _dir.Path().string();
    struct Case {
        std::string Directory;
        std::string FileName;
    } const cases[] = {{dir, ""}, {"", "notes"}, {"", ""}};
    for (const Case& c : cases) {
        ClearReports();
        const std::string message =
            "directory or file name is null or empty. Dir: " + c.Directory + ", file: " + c.FileName;
        try {
            store->CreateDataWrapper<NoteWrapper>(c.Directory, c.FileName);
            // Reached only if the call did not throw; the failure is recorded and the remaining
            // cases still run.
            ADD_FAILURE() << "no exception for '" << c.Directory << "' '" << c.FileName << "'";
        } catch (const Base::ArgumentException& error) {
            EXPECT_EQ(error.Message(), message);
        }
        const std::vector<StoreReport> reports = Reports();
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_EQ(reports[0].Reason, "incorrect_path_on_data_wrapper_creation");
        EXPECT_EQ(reports[0].Source, std::nullopt);
        // The expected text goes through the same two steps as a real report, cutting and hiding
        // the folder first, then removing characters. The full text is longer than 128 characters
        // and may contain the temporary folder's path, so a plain literal would not match.
        EXPECT_EQ(
            reports[0].Message,
            Platform::CorvaneAnalytics::RemoveInvalidJsonFieldSymbols(store->Analytic()->ValidateMessage(
                "directory: " + c.Directory + " | file name: " + c.FileName +
                " | wrapper name: Corvane::LocalDataStorage::Testing::NoteWrapper | " + message)));
    }
    EXPECT_TRUE(_dir.List().empty());
}

} // namespace
} // namespace Corvane::LocalDataStorage::Testing
