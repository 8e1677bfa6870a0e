// The save layer's files in a folder someone else can write into.
#include "core/data/IOException.h"
#include "records/save/FileDiskOperations.h"
#include "support/TempFiles.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;
using Corvane::Tallyrun::DataSave::FileDiskOperationsBinary;
using Corvane::Tests::ListFolder;
using Corvane::Tests::ReadFileBytes;
using Corvane::Tests::TempDirectory;
using Corvane::Tests::ToBytes;
using Corvane::Tests::WriteFileBytes;

TEST(SaveFolder, StaleTemporaryFilesAreGoneAfterTheNextStart) {
    const TempDirectory dir;
    fs::create_directories(dir.Path() / "save");
    WriteFileBytes(dir.Path() / "save" / "profile.bin", ToBytes("kept"));
    WriteFileBytes(dir.Path() / "save" / ".profile.bin.tmp-Ab12Cd", ToBytes("torn"));
    WriteFileBytes(dir.Path() / ".settings.json.tmp-x9Y8z7", ToBytes("torn"));
    WriteFileBytes(dir.Path() / "victim", ToBytes("victim"));
    fs::create_symlink(dir.Path() / "victim", dir.Path() / "save" / ".other.bin.tmp-Qq11Ww");
    WriteFileBytes(dir.Path() / "save" / ".profile.bin.tmp-short", ToBytes("not ours"));

    FileDiskOperationsBinary files(dir.Path(), nullptr);
    EXPECT_EQ(ListFolder(dir.Path() / "save"), (std::vector<std::string>{".profile.bin.tmp-short", "profile.bin"}));
    EXPECT_EQ(ListFolder(dir.Path()), (std::vector<std::string>{"save", "victim"}));
    EXPECT_EQ(ReadFileBytes(dir.Path() / "victim"), ToBytes("victim"));
    EXPECT_EQ(files.Read("save/profile.bin"), ToBytes("kept"));
}

TEST(SaveFolder, AFifoOrALinkToADeviceFailsAtOnce) {
    const TempDirectory dir;
    ASSERT_EQ(::mkfifo((dir.Path() / "fifo.bin").c_str(), 0600), 0);
    fs::create_symlink("/dev/zero", dir.Path() / "zero.bin");
    FileDiskOperationsBinary files(dir.Path(), nullptr);
    EXPECT_THROW(files.Read("fifo.bin"), Corvane::DataManagement::IOException);
    EXPECT_THROW(files.Read("zero.bin"), Corvane::DataManagement::IOException);
}

} // namespace
