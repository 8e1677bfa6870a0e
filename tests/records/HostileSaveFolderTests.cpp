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
using Corvane::Tests::TempDirectory;
using Corvane::Tests::ToBytes;
using Corvane::Tests::WriteFileBytes;

// Another run's writes may be under way: making the layer leaves every
// temporary file alone (the data folder's lock holder removes stale ones).
TEST(SaveFolder, MakingTheLayerRemovesNoTemporaryFile) {
    const TempDirectory dir;
    WriteFileBytes(dir.Path() / "save" / ".profile.bin.tmp-Ab12Cd", ToBytes("in flight"));
    FileDiskOperationsBinary files(dir.Path(), nullptr);
    EXPECT_EQ(ListFolder(dir.Path() / "save"), (std::vector<std::string>{".profile.bin.tmp-Ab12Cd"}));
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
