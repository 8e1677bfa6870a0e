// One game per data folder, and no play over a save that cannot be kept.
#include "core/data/AppendOnlyFile.h"
#include "core/data/DataFolderLock.h"
#include "core/data/TestFiles.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace Corvane::DataManagement;
using namespace Corvane::Tests;

// Each Acquire is an open file description of its own, as a second process's
// would be: the lock conflicts within one process too.
TEST(DataFolder, ASecondUseOfTheFolderIsRefusedUntilTheFirstEnds) {
    const TempDirectory dir;
    {
        auto first = OpenDataFolder(dir.Path(), {"persistent"});
        ASSERT_TRUE(first) << first.Error().message;
        EXPECT_FALSE(DataFolderLock::Acquire(dir.Path()));
        const auto second = OpenDataFolder(dir.Path() / "persistent" / "..", {"persistent"});
        ASSERT_FALSE(second);
        EXPECT_EQ(second.Error().reason, DataFolderFailure::InUse);
        EXPECT_EQ(second.Error().message, "another Tallyrun is using " + fs::canonical(dir.Path()).string());
    }
    EXPECT_TRUE(DataFolderLock::Acquire(dir.Path()));
}

// Only the lock holder cleans up, and only the temporary files of the
// crash-safe writer, in every part of the folder (native/ too).
TEST(DataFolder, StaleTemporaryFilesGoOnlyUnderTheLock) {
    const TempDirectory dir;
    dir.Write("persistent/save/profile.bin", "kept");
    dir.Write("persistent/save/.profile.bin.tmp-Ab12Cd", "torn");
    dir.Write("native/.ids.json.tmp-x9Y8z7", "torn");
    dir.Write("persistent/save/.profile.bin.tmp-short", "not the writer's");
    dir.Write("victim", "victim");
    fs::create_symlink(dir.Path() / "victim", dir.Path() / "persistent" / ".other.bin.tmp-Qq11Ww");
    {
        const auto holder = DataFolderLock::Acquire(dir.Path());
        ASSERT_TRUE(holder);
        EXPECT_FALSE(OpenDataFolder(dir.Path(), {}));
        EXPECT_EQ(ListFolder(dir.Path() / "native"), std::vector<std::string>{".ids.json.tmp-x9Y8z7"});
    }
    ASSERT_TRUE(OpenDataFolder(dir.Path(), {}));
    EXPECT_EQ(ListFolder(dir.Path() / "persistent" / "save"),
              (std::vector<std::string>{".profile.bin.tmp-short", "profile.bin"}));
    EXPECT_TRUE(ListFolder(dir.Path() / "native").empty());
    EXPECT_EQ(ListFolder(dir.Path() / "persistent"), std::vector<std::string>{"save"});
    EXPECT_EQ(ReadFileText(dir.Path() / "victim"), "victim");
}

TEST(DataFolder, AFileWhereAFolderBelongsIsRefused) {
    const TempDirectory dir;
    dir.Write("persistent/save", "not a folder");
    const auto opened = OpenDataFolder(dir.Path(), {"persistent", "persistent/save"});
    ASSERT_FALSE(opened);
    EXPECT_EQ(opened.Error().reason, DataFolderFailure::CannotWrite);
    EXPECT_EQ(opened.Error().message,
              "cannot write " + (dir.Path() / "persistent/save").string() + ": not a folder");
}

// A FIFO or a dangling link at a saved file's path made every save fail
// in silence (and the game's files go later); a FIFO as the lock file was
// taken as a lock. Each is now refused at start, naming the path.
TEST(DataFolder, NonRegularFilesAreRefusedAtStart) {
    struct Case {
        const char* Name;
        const char* Path;
        void (*Make)(const fs::path& path);
        const char* Verb;
    };
    const auto fifo = [](const fs::path& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); };
    const auto dangling = [](const fs::path& path) { fs::create_symlink(path.parent_path() / "gone", path); };
    const Case cases[] = {
        {"a FIFO at a game record", "persistent/save/game/default/default_profile.bin", fifo, "cannot read "},
        {"a dangling link at a game record", "persistent/save/game/default/default_profile.bin", dangling,
         "cannot read "},
        {"a FIFO in the save folder", "persistent/save/profile.bin", fifo, "cannot read "},
        {"a FIFO as the lock", ".lock", fifo, "cannot open "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const TempDirectory dir;
        dir.Write("persistent/save/game/default/default_data.bin", "x");
        c.Make(dir.Path() / c.Path);
        const auto opened = OpenDataFolder(dir.Path(), {"persistent", "persistent/save"});
        ASSERT_FALSE(opened);
        EXPECT_NE(opened.Error().reason, DataFolderFailure::InUse);
        EXPECT_EQ(opened.Error().message, c.Verb + (dir.Path() / c.Path).string() + ": not a regular file");
        EXPECT_EQ(ReadFileText(dir.Path() / "persistent/save/game/default/default_data.bin"), "x");
    }
}

// Saves through a link would land wherever it points, outside the data
// folder; the data folder itself may be a link.
TEST(DataFolder, LinksToFoldersInsideTheDataFolderAreRefusedAtStart) {
    const TempDirectory dir;
    dir.Write("elsewhere/save/profile.bin", "x");
    fs::create_directories(dir.Path() / "data");
    fs::create_directory_symlink(dir.Path() / "elsewhere", dir.Path() / "data" / "persistent");
    const auto opened = OpenDataFolder(dir.Path() / "data", {"persistent", "persistent/save"});
    ASSERT_FALSE(opened);
    EXPECT_TRUE(opened.Error().message.starts_with(
        "cannot use " + (dir.Path() / "data" / "persistent").string() + ": a link to a folder"))
        << opened.Error().message;
    EXPECT_EQ(ReadFileText(dir.Path() / "elsewhere/save/profile.bin"), "x");

    fs::remove(dir.Path() / "data" / "persistent");
    fs::create_directory_symlink(dir.Path() / "data", dir.Path() / "linked");
    EXPECT_TRUE(OpenDataFolder(dir.Path() / "linked", {"persistent", "persistent/save"}));
}

// Root reads and writes whatever the modes say, so these run as another user
// only (the report describes the same check run by hand as nobody).
TEST(DataFolder, LackOfRightsIsRefusedBeforeAnythingIsPlayed) {
    if (::geteuid() == 0) {
        GTEST_SKIP() << "root ignores file modes";
    }
    struct Case {
        const char* Name;
        const char* Path;
        mode_t Mode;
        DataFolderFailure Reason;
        const char* Verb;
    };
    const Case cases[] = {
        {"a saved file that cannot be read", "persistent/save/profile.bin", 0200,
         DataFolderFailure::CannotRead, "cannot read "},
        {"a save folder that cannot be written", "persistent/save", 0500, DataFolderFailure::CannotWrite,
         "cannot write "},
        {"a game folder that cannot be written", "persistent/save/game/default", 0500,
         DataFolderFailure::CannotWrite, "cannot write "},
        {"a data folder that cannot be written", "", 0500, DataFolderFailure::CannotWrite,
         "cannot write the data folder "},
    };
    for (const Case& c : cases) {
        const TempDirectory dir;
        dir.Write("persistent/save/profile.bin", "x");
        dir.Write("persistent/save/game/default/default_data.bin", "x");
        const fs::path target = *c.Path == 0 ? dir.Path() : dir.Path() / c.Path;
        ASSERT_EQ(::chmod(target.c_str(), c.Mode), 0);
        const auto opened = OpenDataFolder(dir.Path(), {"persistent", "persistent/save"});
        ::chmod(target.c_str(), 0700);
        ASSERT_FALSE(opened) << c.Name;
        EXPECT_EQ(opened.Error().reason, c.Reason) << c.Name;
        EXPECT_EQ(opened.Error().message, c.Verb + target.string() + ": permission denied") << c.Name;
    }
}

TEST(AppendOnlyFile, AppendsLinesAndNeverFollowsALink) {
    const TempDirectory dir;
    {
        AppendOnlyFile log(dir / "analytics.log");
        log.WriteLine("{\"a\":1}");
    }
    AppendOnlyFile(dir / "analytics.log").WriteLine("{\"b\":2}");
    EXPECT_EQ(ReadFileText(dir / "analytics.log"), "{\"a\":1}\n{\"b\":2}\n");

    dir.Write("outside.txt", "kept\n");
    fs::create_symlink(dir / "outside.txt", dir / "linked.log");
    ASSERT_EQ(::mkfifo((dir / "fifo.log").c_str(), 0600), 0);
    for (const char* name : {"linked.log", "fifo.log"}) {
        AppendOnlyFile log(dir / name);
        EXPECT_FALSE(log.IsOpen()) << name;
        log.WriteLine("dropped");
    }
    EXPECT_EQ(ReadFileText(dir / "outside.txt"), "kept\n");
}

} // namespace
