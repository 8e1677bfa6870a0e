#include "StoreTestSupport.h"
#include "support/SavedFileHarm.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <new>
#include <sys/stat.h>

namespace Corvane::LocalDataStorage::Testing {
namespace {

namespace fs = std::filesystem;
using Core::Tasks::Task;

// A folder someone else can write into: links, FIFOs and folders planted
// where the store reads and writes.
class HostileFolder : public StoreTest {
protected:
    std::string Path() const { return _dir / "save" / "x"; }
    fs::path Folder() const { return _dir / "save"; }
    void SetUp() override {
        StoreTest::SetUp();
        fs::create_directories(Folder());
        WriteFileBytes(_dir / "victim", ToBytes("victim"));
    }
    Bytes Victim() const { return ReadFileBytes(_dir / "victim"); }
};

TEST_F(HostileFolder, LinksAtTemporaryAndCopyNamesAreNeverWrittenThrough) {
    const auto store = MakeStore(1);
    // Where earlier builds put a copy's temporary file, and a copy's own name.
    for (const char* name : {"x_back00.tmp", "x_back01.tmp", "x_back02.tmp", "x_back01"}) {
        fs::create_symlink(_dir / "victim", Folder() / name);
    }
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(store->IO()->Write(Path(), ToBytes("save " + std::to_string(i))).IsSuccess()) << i;
    }
    EXPECT_EQ(Victim(), ToBytes("victim"));
    EXPECT_EQ(ToText(store->IO()->Read(Path()).Bytes()), "save 3");
}

struct PlantedCopy {
    const char* Name;
    void (*Plant)(const fs::path& copy, const fs::path& victim);
};

class HostileCopies : public HostileFolder, public testing::WithParamInterface<PlantedCopy> {};

// The newest copy is replaced by something that would hang or never end; the
// read fails at once and falls back to the older copy.
TEST_P(HostileCopies, FailAtOnceAndTheOlderCopyIsRead) {
    LocalStorageConfig config = LocalStorageConfig::Create(1);
    config.SetMaxCopyBytes(1000);
    LocalStorageEnvironment environment;
    environment.PersistentDataPath = _dir.Path().string();
    LocalStorage store(config, std::move(environment));
    ASSERT_TRUE(store.IO()->Write(Path(), ToBytes("older")).IsSuccess());
    ASSERT_TRUE(store.IO()->Write(Path(), ToBytes("newest")).IsSuccess());
    const fs::path newest = Folder() / "x_back01";
    fs::remove(newest);
    GetParam().Plant(newest, _dir / "victim");

    const ReadResult read = store.IO()->Read(Path());
    ASSERT_TRUE(read.IsSuccess());
    EXPECT_EQ(ToText(read.Bytes()), "older");
    const std::vector<StoreReport> reports = Reports();
    ASSERT_FALSE(reports.empty());
    EXPECT_EQ(reports[0].Reason, "read_failure");
    EXPECT_NE(reports[0].Message->find("failure: Undefined"), std::string::npos) << *reports[0].Message;
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, HostileCopies,
    testing::Values(
        PlantedCopy{"Fifo", [](const fs::path& copy,
                               const fs::path&) { ASSERT_EQ(::mkfifo(copy.c_str(), 0600), 0); }},
        PlantedCopy{"LinkToDevZero",
                    [](const fs::path& copy, const fs::path&) { fs::create_symlink("/dev/zero", copy); }},
        PlantedCopy{"LinkToAnotherFile",
                    [](const fs::path& copy, const fs::path& victim) { fs::create_symlink(victim, copy); }},
        PlantedCopy{"OverTheSizeLimit",
                    [](const fs::path& copy, const fs::path&) { WriteFileBytes(copy, Bytes(1001, 'x')); }}),
    [](const testing::TestParamInfo<PlantedCopy>& p) { return std::string(p.param.Name); });

// A link to a folder counts as the folder it points to.
class FolderAtCopyName : public HostileFolder, public ::testing::WithParamInterface<bool> {};

TEST_P(FolderAtCopyName, IsSkippedByWritesAndSetAsideToldOnceByTheNextRead) {
    const Corvane::Tests::ToldSaves told;
    const auto store = MakeStore(1);
    ASSERT_TRUE(store->IO()->Write(Path(), ToBytes("v0")).IsSuccess());
    if (GetParam()) {
        fs::create_directory(_dir / "elsewhere");
        WriteFileBytes(_dir / "elsewhere" / "kept", ToBytes("kept"));
        fs::create_directory_symlink(_dir / "elsewhere", Folder() / "x_back01");
    } else {
        fs::create_directory(Folder() / "x_back01");
    }
    ClearReports();
    // A write passes over the folder's index.
    ASSERT_TRUE(store->IO()->Write(Path(), ToBytes("v1")).IsSuccess());
    EXPECT_EQ(WithoutLists(Corvane::Tests::ListFolder(Folder())),
              (std::vector<std::string>{"x_back00", "x_back01", "x_back02"}));
    EXPECT_TRUE(told.Damaged.empty());
    // The read answers from the copies beside it, tells the folder and sets
    // it aside (a link as the link: what it points to is left alone).
    const ReadResult first = store->IO()->Read(Path());
    ASSERT_TRUE(first.IsSuccess());
    EXPECT_EQ(ToText(first.Bytes()), "v1");
    EXPECT_EQ(told.Damaged, std::vector<std::string>{Path()});
    EXPECT_EQ(ReportReasons(), (std::vector<std::string>{"incorrect_backup_naming_failure", "read_failure",
                                                         "restore_backup_success"}));
    EXPECT_TRUE(fs::is_directory(Folder() / "x.corrupt"));
    if (GetParam()) {
        EXPECT_EQ(ReadFileBytes(_dir / "elsewhere" / "kept"), ToBytes("kept"));
    }
    // Then the rotation runs as it does without one, and nothing more is told.
    for (int i = 2; i < 6; ++i) {
        const std::string content = "v" + std::to_string(i);
        ASSERT_TRUE(store->IO()->Write(Path(), ToBytes(content)).IsSuccess()) << i;
        const ReadResult read = MakeStore(1)->IO()->Read(Path());
        ASSERT_TRUE(read.IsSuccess());
        EXPECT_EQ(ToText(read.Bytes()), content);
        EXPECT_LE(WithoutLists(Corvane::Tests::ListFolder(Folder())).size(), 3u) << i;
    }
    EXPECT_EQ(told.Damaged, std::vector<std::string>{Path()});
}
INSTANTIATE_TEST_SUITE_P(FolderOrLink, FolderAtCopyName, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& planted) {
                             return planted.param ? "LinkToAFolder" : "Folder";
                         });

TEST_F(HostileFolder, StaleTemporaryFilesAreGoneAfterTheNextStart) {
    {
        const auto store = MakeStore(1);
        ASSERT_TRUE(store->IO()->Write(Path(), ToBytes("kept")).IsSuccess());
    }
    // What killed writes leave: the writer's hidden temporary files, the form
    // earlier builds used, and a planted link in the same shape.
    WriteFileBytes(Folder() / ".x_back01.tmp-Ab12Cd", ToBytes("torn"));
    WriteFileBytes(Folder() / "x_back02.tmp", ToBytes("torn"));
    fs::create_symlink(_dir / "victim", Folder() / ".x_back02.tmp-Zz99Yy");
    WriteFileBytes(Folder() / ".y_back01.tmp-Ab12Cd", ToBytes("another file's"));

    const auto store = MakeStore(1);
    const auto wrapper = store->CreateDataWrapper<NoteWrapper>(Folder().string(), "x");
    EXPECT_EQ(WithoutLists(Corvane::Tests::ListFolder(Folder())),
              (std::vector<std::string>{".y_back01.tmp-Ab12Cd", "x_back00"}));
    EXPECT_EQ(Victim(), ToBytes("victim"));
}

TEST_F(HostileFolder, AWriteWhoseCompletionCannotBeQueuedCompletesFailed) {
    LocalStorageEnvironment environment;
    environment.PostToMainThread = [](const std::function<void()>&) { throw std::bad_alloc(); };
    const auto store = MakeStore(1, std::move(environment));
    Task<WriteResult> write = store->IO()->WriteAsync(Path(), ToBytes("a"));
    store->IO()->WaitQueueSync(Path());
    ASSERT_TRUE(write.IsCompleted());
    EXPECT_EQ(write.Result().FailureReason(), WriteFailureReason::Undefined);
    EXPECT_EQ(ReportReasons(), std::vector<std::string>{"write_failure"});
}

} // namespace
} // namespace Corvane::LocalDataStorage::Testing
