/*
 * Checks the path helpers and file operations of PathFilesUtils and PackagesUtils against real
 * files in a temporary directory. The fixture points the persistent directory there, so the module
 * roots resolve beneath it and the tests can compare what the helpers report with what the
 * filesystem holds. Plain saves, reads, moves and removals come first, then refused arguments,
 * then recovery of damaged records and a write that fails midway. Failures come back as result
 * values, and many checks compare their exact message text, so rewording a message breaks tests
 * here.
 */
#include "core/utils/ApplicationUtils.h"
#include "events/framework/paths/PackagesUtils.h"
#include "events/framework/paths/PathFilesUtils.h"
#include "support/TempFiles.h"

#include <cerrno>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <span>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Events::Core {
namespace {

using Corvane::Tests::TempDirectory;
using Corvane::Tests::ToBytes;
using Corvane::Tests::ToText;
namespace fs = std::filesystem;

// Flattens a result to text, "ok" on success and the error message otherwise, so a failed
// comparison prints the real message instead of just false.
template <class R> std::string ErrorOf(const R& result) {
    return result ? std::string("ok") : result.Error().message;
}

// The persistent directory is set through a static call, so it is shared by the whole process.
// Setting it in the constructor gives each test a fresh root before its body runs.
class EventsPaths : public testing::Test {
protected:
    EventsPaths() { Utils::ApplicationUtils::SetPersistentDirectory((_dir / "data").string()); }

    fs::path Root() const { return PathFilesUtils::GetRootDirectoryDownloadable(); }

    // Members are built before the constructor body, which needs this directory's path.
    TempDirectory _dir;
};

TEST_F(EventsPaths, RootsAreTheModulesFolders) {
    EXPECT_EQ(Root(), fs::path(Utils::ApplicationUtils::OpsResources()) / "com.corvane.events.core");
    EXPECT_EQ(PathFilesUtils::GetRootDirectorySyncable("com.corvane.postcard"),
              fs::path(Utils::ApplicationUtils::OpsSaveDirectory()) / "com.corvane.postcard");
    // The save path drops the third number that the update path carries. Updates 4_9_100 and
    // 4_9_101 would therefore both land on packages-save/4_9, the later replacing the earlier.
    EXPECT_EQ(PackagesUtils::GetPackagePathSave(4, 9), "packages-save/4_9");
    EXPECT_EQ(PackagesUtils::GetPackagePathUpdateFull(4, 9, 100), Root() / "packages-update/4_9_100");
    // These getters return a bare path and have no error to give, so a name that climbs out or is
    // absolute yields an empty path. Callers have to check for that.
    EXPECT_EQ(PathFilesUtils::GetRootDirectoryDownloadable("../../x"), fs::path());
    EXPECT_EQ(PackagesUtils::GetPackagePathSaveFull("/etc/passwd"), fs::path());
}

TEST_F(EventsPaths, SaveReadRemove) {
    const std::string update = PackagesUtils::GetPackagePathUpdate(4, 9, 100);
    // Asking for a path creates nothing on disk; the save below makes the missing packages-update
    // folder itself.
    EXPECT_FALSE(fs::exists(Root() / "packages-update"));
    ASSERT_EQ(ErrorOf(PathFilesUtils::TrySaveFileDownloadable(update, ToBytes("pkg"))), "ok");
    EXPECT_TRUE(PathFilesUtils::IsFileExistsDownloadable(update));
    auto read = PathFilesUtils::TryGetFileBytesDownloadable(update);
    ASSERT_TRUE(read);
    EXPECT_EQ(ToText(*read), "pkg");

    EXPECT_EQ(ErrorOf(PathFilesUtils::TryRemoveFileDownloadable(update)), "ok");
    EXPECT_FALSE(PathFilesUtils::IsFileExistsDownloadable(update));
    // Removing what is gone answers success with no text.
    const auto again = PathFilesUtils::TryRemoveFileDownloadable(update);
    EXPECT_TRUE(again);

    // Syncable files go under the save directory, downloadable ones under the resources directory.
    ASSERT_TRUE(PathFilesUtils::TrySaveFileSyncable("com.corvane.postcard", "data.bin", ToBytes("s")));
    EXPECT_TRUE(fs::is_regular_file(fs::path(Utils::ApplicationUtils::OpsSaveDirectory()) /
                                    "com.corvane.postcard/data.bin"));
}

TEST_F(EventsPaths, MoveReplacesItsTargetAndPackageUpdateMovesIntoPlace) {
    ASSERT_TRUE(PathFilesUtils::TrySaveFileDownloadable("a/from", ToBytes("new")));
    ASSERT_TRUE(PathFilesUtils::TrySaveFileDownloadable("b/to", ToBytes("old")));
    ASSERT_EQ(ErrorOf(PathFilesUtils::TryMoveDownloadable("a/from", "b/to")), "ok");
    EXPECT_FALSE(PathFilesUtils::IsFileExistsDownloadable("a/from"));
    EXPECT_EQ(ToText(*PathFilesUtils::TryGetFileBytesDownloadable("b/to")), "new");

    // These values give the source packages-update/4_9_100 and the target packages-save/4_9.
    const Records::CachedPackageMeta meta{4, 9, 100};
    // Nothing has been downloaded yet, so there is no source. Update answers with its own text
    // here, not the "from file not exists" message of TryMoveDownloadable.
    EXPECT_EQ(ErrorOf(PackagesUtils::Update(meta)), "file for move not exists");
    ASSERT_TRUE(
        PathFilesUtils::TrySaveFileDownloadable(PackagesUtils::GetPackagePathUpdate(meta), ToBytes("v100")));
    // The packages-save folder does not exist at this point, so the move has to create it.
    ASSERT_EQ(ErrorOf(PackagesUtils::Update(meta)), "ok");
    EXPECT_EQ(ToText(*PathFilesUtils::TryGetFileBytesDownloadable("packages-save/4_9")), "v100");
}

TEST_F(EventsPaths, ArgumentAndMissingFileErrors) {
    struct Case {
        const char* name;
        std::string error;
        std::string expected;
    };
    // The calls run while this list is built, before the loop, on a root where nothing has been
    // saved. Some rows pin the order of checks: with folder and file both empty the folder is
    // reported, and "move out" reports the bad target although its source "a" is missing too.
    const std::vector<Case> cases = {
        {"empty folder first", ErrorOf(PathFilesUtils::TryGetFileBytesSyncable("", "")),
         "Submodule path is null"},
        {"empty file", ErrorOf(PathFilesUtils::TryGetFileBytesDownloadable("")), "File path is null"},
        {"empty file save", ErrorOf(PathFilesUtils::TrySaveFileSyncable("m", "", ToBytes("x"))),
         "File path is null"},
        {"missing", ErrorOf(PathFilesUtils::TryGetFileBytesDownloadable("master_config")), "File not exists"},
        {"no folder", ErrorOf(PathFilesUtils::CreateDirectory("file")), "Directory is null or empty"},
        {"move source", ErrorOf(PathFilesUtils::TryMoveDownloadable("nope", "there")),
         "from file not exists. path: '" + (Root() / "nope").string() + "'"},
        {"up and out", ErrorOf(PathFilesUtils::TryGetFileBytesDownloadable("../x")),
         "Path leaves the module folder"},
        {"absolute", ErrorOf(PathFilesUtils::TryGetFileBytesDownloadable("/etc/passwd")),
         "Path leaves the module folder"},
        {"absolute save", ErrorOf(PathFilesUtils::TrySaveFileDownloadable("/tmp/x", ToBytes("x"))),
         "Path leaves the module folder"},
        {"folder out", ErrorOf(PathFilesUtils::TryRemoveFileSyncable("../other", "f")),
         "Path leaves the module folder"},
        {"move out", ErrorOf(PathFilesUtils::TryMoveDownloadable("a", "../../b")),
         "Path leaves the module folder"},
        {"remove folder out", ErrorOf(PathFilesUtils::TryRemoveDirectoryDownloadable("..")),
         "Path leaves the module folder"},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(test.error, test.expected) << test.name;
    }
    // These answer a plain bool, so an empty or escaping path reads as false rather than as an
    // error.
    EXPECT_FALSE(PathFilesUtils::IsFileExistsDownloadable(""));
    EXPECT_FALSE(PathFilesUtils::IsFileExistsDownloadable("../com.corvane.events.core/x"));
}

// A cached config grown huge, or something that is no file, is refused
// without being read whole (the file here is sparse: it takes no disk).
TEST_F(EventsPaths, AHugeOrSpecialCachedFileIsRefusedUnread) {
    // Saving first creates the module folder, which resize_file and create_symlink below rely on.
    ASSERT_TRUE(PathFilesUtils::TrySaveFileDownloadable(PackagesUtils::MasterConfigFile, ToBytes("x")));
    const fs::path config = Root() / PackagesUtils::MasterConfigFile;
    // The one byte grows to 1073741824 bytes, 1 GiB.
    fs::resize_file(config, std::uintmax_t{1} << 30);
    const auto huge = PathFilesUtils::TryGetFileBytesDownloadable(PackagesUtils::MasterConfigFile);
    ASSERT_FALSE(huge);
    EXPECT_EQ(huge.Error().reason, PathFilesUtils::PathFailureReason::IoError);
    EXPECT_NE(huge.Error().message.find(config.string()), std::string::npos) << huge.Error().message;

    // A symlink cannot be created over an existing name, so the big file goes first. /dev/zero
    // never reaches an end, so a reader that followed the link and read until the end would hang.
    fs::remove(config);
    fs::create_symlink("/dev/zero", config);
    const auto link = PathFilesUtils::TryGetFileBytesDownloadable(PackagesUtils::MasterConfigFile);
    ASSERT_FALSE(link);
    EXPECT_EQ(link.Error().message, "File not exists");
}

// The framework's own records hold the running events: every kind of damage
// to a saved one is found, set aside and answered by its good copy, which
// is written back in its place.
TEST_F(EventsPaths, ADamagedMirroredRecordAnswersFromItsGoodCopy) {
    using Damage = DataManagement::CheckedSaveFile::Damage;
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> damage;
        Damage expected;
    };
    // The flipped text differs from this only in its digit, 7 against 9. It keeps the length and
    // the "record:" prefix, so accepts would pass it and only the checksum can tell.
    const PathFilesUtils::Bytes good = ToBytes("record: event 7 running");
    // The last damage case captures this by reference, so it must be set before each damage call.
    // After the loops it still names the registry file, which the closing checks use.
    std::string currentFile;
    // Writes behind the back of PathFilesUtils, as outside damage would.
    const auto write = [](const fs::path& file, const std::string& text) {
        fs::remove_all(file);
        Corvane::Tests::WriteFileText(file, text);
    };
    const std::vector<Case> cases{
        {"cut short", [&](const fs::path& f) { fs::resize_file(f, 6); }, Damage::ChecksumMismatch},
        {"flipped bytes that still read", [&](const fs::path& f) { write(f, "record: event 9 running"); },
         Damage::ChecksumMismatch},
        {"empty", [&](const fs::path& f) { write(f, ""); }, Damage::Empty},
        {"a folder in its place",
         [&](const fs::path& f) {
             fs::remove(f);
             // The inner folder makes the intruder non-empty, so a plain remove or a rename over
             // it would fail.
             fs::create_directories(f / "x");
         },
         Damage::NotRegularFile},
        {"a tool's plain write its reader refuses",
         [&](const fs::path&) {
             // ASSERT_TRUE needs a function returning void, and here it leaves only the lambda,
             // not the test. Unlike the raw write above, a save through PathFilesUtils is not a
             // checksum mismatch, so the reader's own check has to refuse it.
             ASSERT_TRUE(PathFilesUtils::TrySaveFileDownloadable(currentFile, ToBytes("garbage")));
         },
         Damage::Rejected},
    };
    // Stands in for the parser that reads the record, judging by prefix alone.
    const auto accepts = [](std::span<const std::uint8_t> bytes) {
        return ToText({bytes.begin(), bytes.end()}).starts_with("record:");
    };
    for (const char* name : {PackagesUtils::MasterConfigFile, PackagesUtils::PackagesRegistryFile}) {
        currentFile = name;
        for (const Case& test : cases) {
            SCOPED_TRACE(std::string(name) + ": " + test.name);
            // Two saves with different contents show which one the good copy holds. A copy lagging
            // one save behind would answer "record: older".
            ASSERT_TRUE(PathFilesUtils::TrySaveMirroredDownloadable(name, ToBytes("record: older")));
            ASSERT_TRUE(PathFilesUtils::TrySaveMirroredDownloadable(name, good));
            test.damage(Root() / name);
            const auto read = PathFilesUtils::TryReadMirroredDownloadable(name, accepts);
            ASSERT_TRUE(read);
            EXPECT_EQ(read->FileDamage, test.expected);
            EXPECT_TRUE(read->FromGoodCopy);
            EXPECT_EQ(read->Content, good) << "the last good copy, not the one before";
            EXPECT_TRUE(fs::exists(Root() / (std::string(name) + ".corrupt")));
            // The second read finds no damage, which proves the first one repaired the file and
            // did not merely return the right bytes.
            const auto again = PathFilesUtils::TryReadMirroredDownloadable(name, accepts);
            ASSERT_TRUE(again);
            EXPECT_EQ(again->FileDamage, Damage::None) << "written back in its place";
            EXPECT_EQ(again->Content, good);
        }
    }
    // A tool's plain write of good bytes reads as it is; removing the record
    // removes its good copy too.
    ASSERT_TRUE(PathFilesUtils::TrySaveFileDownloadable(currentFile, ToBytes("record: by a tool")));
    // The good copy still holds the event 7 record, yet the file wins because accepts passes it.
    EXPECT_EQ(PathFilesUtils::TryReadMirroredDownloadable(currentFile, accepts)->Content,
              ToBytes("record: by a tool"));
    ASSERT_TRUE(PathFilesUtils::TryRemoveFileDownloadable(currentFile));
    // Unreadable bytes force the read to look for a good copy. Had the removal left one behind, it
    // would come back as Content. With none, the read still succeeds but carries no content, so
    // callers must check Content as well as the result.
    ASSERT_TRUE(PathFilesUtils::TrySaveFileDownloadable(currentFile, ToBytes("garbage")));
    const auto removed = PathFilesUtils::TryReadMirroredDownloadable(currentFile, accepts);
    ASSERT_TRUE(removed);
    EXPECT_EQ(removed->Content, std::nullopt);
    EXPECT_FALSE(removed->FromGoodCopy);
}

TEST_F(EventsPaths, KilledWriteLeavesTheOldFile) {
    ASSERT_TRUE(PathFilesUtils::TrySaveFileDownloadable("master_config", ToBytes("old config")));
    DataManagement::AtomicFile::WriteOptions killed;
    // Fails with an I/O error whenever the writer consults it, whatever number it is passed.
    killed.Fault = [](int) { return EIO; };
    const auto written =
        PathFilesUtils::TrySaveFileDownloadable("master_config", ToBytes("new config"), killed);
    EXPECT_FALSE(written);
    // The failed save must leave the previous bytes whole, neither emptied nor mixed with the new
    // ones.
    EXPECT_EQ(ToText(*PathFilesUtils::TryGetFileBytesDownloadable("master_config")), "old config");
}

TEST_F(EventsPaths, RemoveDirectoryTakesEverything) {
    ASSERT_TRUE(PathFilesUtils::TrySaveFileDownloadable("packages-save/1_2", ToBytes("x")));
    EXPECT_TRUE(PathFilesUtils::TryRemoveDirectoryDownloadable("packages-save"));
    EXPECT_FALSE(fs::exists(Root() / "packages-save"));
    // An empty name means the module folder itself here, whereas the file calls reject an empty
    // name as an error. Passing one by accident deletes everything the module has downloaded.
    EXPECT_TRUE(PathFilesUtils::TryRemoveDirectoryDownloadable(""));
    EXPECT_FALSE(fs::exists(Root()));
}

} // namespace
} // namespace Corvane::Tallyrun::Events::Core
