/*
 * Checks the provider that keeps whole binary files under one of four storage roots, each placed
 * relative to the application's persistent folder. The fixture points that process-wide folder
 * into a temporary one and puts it back afterwards, so a provider must be built while the fixture
 * is alive. Keys become paths below the provider's folder, and a key that leads out of it must
 * fail in each call without touching what lies there.
 */
#include "LogCapture.h"
#include "base/Exceptions.h"
#include "core/data/FileBinaryDataProvider.h"
#include "core/data/RegularFile.h"
#include "core/data/TestFiles.h"
#include "core/utils/ApplicationUtils.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace Corvane::DataManagement;
using namespace Corvane::Tests;
namespace ApplicationUtils = Corvane::Utils::ApplicationUtils;

namespace {

// Points the application folders into a temporary folder for one test.
class AppFolders : public testing::Test {
protected:
    // The old folder is read in the initialiser list, before the body replaces it; the other way
    // round, the destructor would restore the temporary path.
    AppFolders() : _saved(ApplicationUtils::PersistentDirectory()) {
        ApplicationUtils::SetPersistentDirectory((_dir / "data").string());
    }
    // Runs even after a failed ASSERT, which only leaves the test body, so later tests in the
    // process get the real folder back.
    ~AppFolders() override { ApplicationUtils::SetPersistentDirectory(_saved); }

    TempDirectory _dir;

private:
    std::string _saved;
};

using FileBinaryDataProviderTest = AppFolders;

TEST_F(FileBinaryDataProviderTest, EachStorageRootHasItsFolder) {
    const auto root = _dir.Path();
    // Saves go inside the persistent folder, but content goes into CorvaneData beside it, which is
    // why the fixture uses a data subfolder and not the temporary folder itself.
    const std::vector<std::pair<FileDataType, std::filesystem::path>> expected = {
        {FileDataType::GameSave, root / "data" / "save" / "sub"},
        {FileDataType::GameContent, root / "CorvaneData" / "resources/game" / "sub"},
        {FileDataType::OpsSave, root / "data" / "save/ops" / "sub"},
        {FileDataType::OpsContent, root / "CorvaneData" / "resources/ops" / "sub"},
    };
    for (const auto& [type, folder] : expected) {
        const FileBinaryDataProvider provider(type, "sub");
        EXPECT_EQ(provider.GetSaveKey("k"), (folder / "k").string());
    }
    EXPECT_FALSE(std::filesystem::exists(root / "data")); // nothing is created up front
}

TEST_F(FileBinaryDataProviderTest, UnknownStorageRootIsRefused) {
    for (const int value : {4, -1}) {
        try {
            FileBinaryDataProvider provider(static_cast<FileDataType>(value), "sub");
            // Reached only if the constructor accepted the number. FAIL leaves the test at once,
            // so the next value is then not tried.
            FAIL() << value;
        } catch (const Corvane::Base::ArgumentException& e) {
            EXPECT_EQ(e.Message(), "There is no save path for type: " + std::to_string(value));
        }
    }
}

TEST_F(FileBinaryDataProviderTest, SavesReadsAndRemovesWholeFiles) {
    FileBinaryDataProvider provider(FileDataType::OpsContent, "com.corvane.cvcs/awards");
    EXPECT_EQ(provider.GetData("cvcs_content.data"), std::nullopt);
    EXPECT_FALSE(provider.RemoveData("cvcs_content.data")); // the folder does not exist yet

    ASSERT_TRUE(provider.SaveData("one/two/file.bin", Bytes(100, 7)));
    EXPECT_TRUE(std::filesystem::is_directory(std::filesystem::path(provider.GetSaveKey("one/two"))));
    // Three bytes over a hundred: the size check below would catch a write that left the old tail
    // in place.
    ASSERT_TRUE(provider.SaveData("one/two/file.bin", Bytes{1, 2, 3}));
    EXPECT_EQ(provider.GetData("one/two/file.bin"), (Bytes{1, 2, 3}));
    EXPECT_EQ(std::filesystem::file_size(provider.GetSaveKey("one/two/file.bin")), 3u);

    // An empty file is data: it reads back as empty bytes, while a missing one gives nullopt.
    ASSERT_TRUE(provider.SaveData("empty", Bytes{}));
    EXPECT_EQ(provider.GetData("empty"), Bytes{});

    EXPECT_TRUE(provider.RemoveData("one/two/file.bin"));
    EXPECT_EQ(provider.GetData("one/two/file.bin"), std::nullopt);
    // Once the folder exists, removing a key that was never saved counts as success; before the
    // folder existed the answer was false.
    EXPECT_TRUE(provider.RemoveData("one/two/never-saved"));
    EXPECT_EQ(provider.GetSaveKey("one/two/file.bin"), provider.GetSaveKey("one/two/file.bin"));
}

TEST_F(FileBinaryDataProviderTest, FailedSaveReturnsFalse) {
    FileBinaryDataProvider provider(FileDataType::GameSave, "blocked");
    ASSERT_TRUE(provider.SaveData("file", Bytes{1}));
    // A file where a folder is needed.
    EXPECT_FALSE(provider.SaveData("file/inner", Bytes{2}));
    EXPECT_EQ(provider.GetData("file"), Bytes{1});
}

// A FIFO (which blocked the read for good), a folder or a giant under a key
// reads as no data, with one line that names the file.
TEST_F(FileBinaryDataProviderTest, WhatIsNoFileOfItsReadsAsNoDataWithOneLine) {
    FileBinaryDataProvider provider(FileDataType::GameSave, "sub");
    // Saving one value creates the folder, so the odd entries below can be put into it directly.
    ASSERT_TRUE(provider.SaveData("x", Bytes{1}));
    const std::filesystem::path folder = std::filesystem::path(provider.GetSaveKey("x")).parent_path();
    ASSERT_EQ(::mkfifo((folder / "fifo").c_str(), 0600), 0);
    std::filesystem::create_directory(folder / "folder");
    WriteFileBytes(folder / "giant", {});
    // One byte over the limit is enough to be refused. Resizing sets the length without writing
    // that much data.
    std::filesystem::resize_file(folder / "giant", RegularFile::Limits::SavedFile + 1);
    for (const char* key : {"fifo", "folder", "giant"}) {
        LogCapture log;
        EXPECT_EQ(provider.GetData(key), std::nullopt) << key;
        ASSERT_EQ(log.Lines.size(), 1u) << key;
        EXPECT_NE(log.Lines[0].second.find((folder / key).string()), std::string::npos)
            << log.Lines[0].second;
    }
    LogCapture quiet;
    EXPECT_EQ(provider.GetData("never-saved"), std::nullopt);
    EXPECT_TRUE(quiet.Lines.empty()) << "a missing file is no error";
}

// AppFolders already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class FileBinaryDataProviderKeys : public AppFolders, public testing::WithParamInterface<const char*> {};

TEST_P(FileBinaryDataProviderKeys, KeysLeadingOutsideAreRefused) {
    WriteFileBytes(_dir / "outside", ToBytes("private"));
    FileBinaryDataProvider provider(FileDataType::GameSave, "a/b");
    // Makes the folder exist, so the refusals below come from the key and not from a missing
    // folder.
    ASSERT_TRUE(provider.SaveData("inside", Bytes{1}));
    const std::string key = GetParam();
    EXPECT_EQ(provider.GetData(key), std::nullopt);
    EXPECT_FALSE(provider.SaveData(key, Bytes{2}));
    EXPECT_FALSE(provider.RemoveData(key));
    // GetSaveKey has no result that could mean failure, so it throws where the other calls return
    // nullopt or false.
    EXPECT_THROW(provider.GetSaveKey(key), Corvane::Base::ArgumentException);
    EXPECT_EQ(ReadFileBytes(_dir / "outside"), ToBytes("private"));
}

// The provider's folder is data/save/a/b, so four steps up reach the temporary folder and its
// outside file; the second key enters x first and needs five. The key ".." names a parent folder,
// and the empty key names no file at all.
INSTANTIATE_TEST_SUITE_P(Escapes, FileBinaryDataProviderKeys,
                         testing::Values("../../../../outside", "x/../../../../../outside", "..",
                                         "/etc/passwd", ""));

} // namespace
