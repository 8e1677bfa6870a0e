/*
 * Tests two layers of saving: the atomic file writer, which puts a complete new file in place of
 * the old one, and the preferences store, which keeps text entries in a JSON file. The writer's
 * tests compare the target's bytes and often the folder's whole listing, so both a half-written
 * target and a forgotten temporary file are caught. The store's tests open a second instance on
 * the same path to see what reached the disk. Both parts stress failure: old content, a damaged
 * file and unsaved entries must survive it.
 */
#include "base/Exceptions.h"
#include "core/data/AtomicFile.h"
#include "core/data/IOException.h"
#include "core/data/PreferencesStore.h"
#include "core/data/TestFiles.h"
#include "core/tasks/CancellationToken.h"
#include "core/tasks/TaskExceptions.h"

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <system_error>
#include <utility>
#include <vector>

using namespace Corvane::DataManagement;
using namespace Corvane::Tests;
using Status = PreferencesStore::LoadStatus;

namespace {

// Callers compare the complete listing, written in alphabetical order, so any leftover file makes
// the test fail.
std::vector<std::string> FileNames(const std::filesystem::path& dir) {
    return Corvane::Tests::ListFolder(dir);
}

TEST(AtomicFile, ReplacesTheWholeContentAndLeavesNoTemporaryFile) {
    TempDirectory dir;
    // The first content is longer on purpose: writing "short" over it in place without truncating
    // would leave 995 old bytes behind.
    AtomicFile::WriteAllBytes(dir / "f", Bytes(1000, 'a'));
    AtomicFile::WriteAllBytes(dir / "f", ToBytes("short"));
    EXPECT_EQ(ReadFileBytes(dir / "f"), ToBytes("short"));
    // Empty content is a valid write that leaves an empty file, not a missing one.
    AtomicFile::WriteAllBytes(dir / "f", {});
    EXPECT_TRUE(ReadFileBytes(dir / "f").empty());
    EXPECT_EQ(FileNames(dir.Path()), std::vector<std::string>{"f"});
}

TEST(AtomicFile, AWrittenFileGetsTheModeOfAnyNewFile) {
    TempDirectory dir;
    AtomicFile::WriteAllBytes(dir / "f", ToBytes("x"));
    // The mode of a file made the ordinary way, under the same umask.
    WriteFileBytes(dir / "plain", ToBytes("x"));
    // Compared with another file instead of a fixed number because the umask depends on who runs
    // the test: 022 gives 0644 and 077 gives 0600.
    EXPECT_EQ(std::filesystem::status(dir / "f").permissions(),
              std::filesystem::status(dir / "plain").permissions());
}

TEST(AtomicFile, FailureKeepsTheOldFile) {
    TempDirectory dir;
    // The writer does not create missing folders; the caller has to.
    EXPECT_THROW(AtomicFile::WriteAllBytes(dir / "missing" / "f", ToBytes("x")), IOException);
    // A folder in the way of the rename: the write fails and nothing is left behind.
    std::filesystem::create_directory(dir / "taken");
    // The file inside makes the folder non-empty, and its bytes show afterwards that the folder
    // was not touched.
    WriteFileBytes(dir / "taken" / "inside", ToBytes("old"));
    EXPECT_THROW(AtomicFile::WriteAllBytes(dir / "taken", ToBytes("new")), IOException);
    EXPECT_EQ(ReadFileBytes(dir / "taken" / "inside"), ToBytes("old"));
    EXPECT_EQ(FileNames(dir.Path()), std::vector<std::string>{"taken"});
}

// A device, FIFO or empty folder named as the output stays what it is (as
// root the rename would have put a file in place of /dev/full); a link is
// replaced as a file is.
TEST(AtomicFile, OnlyARegularFileOrALinkIsReplaced) {
    TempDirectory dir;
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
    std::filesystem::create_directory(dir / "empty");
    // Each name is paired with the words the error must contain, so the message tells the user
    // what is in the way.
    for (const auto& [name, kind] : {std::pair{"fifo", "a FIFO"}, std::pair{"empty", "a folder"}}) {
        try {
            AtomicFile::WriteAllBytes(dir / name, ToBytes("x"));
            ADD_FAILURE() << name << " was replaced";
        } catch (const IOException& e) {
            EXPECT_NE(std::string(e.what()).find(std::string("it is ") + kind), std::string::npos)
                << e.what();
        }
    }
    EXPECT_TRUE(std::filesystem::is_fifo(dir / "fifo"));
    EXPECT_TRUE(std::filesystem::is_directory(dir / "empty"));
    // The exception alone could come from lacking rights in /dev; the check after it shows that
    // the device is still there when the test runs with the rights to replace it.
    EXPECT_THROW(AtomicFile::WriteAllBytes("/dev/null", ToBytes("x")), IOException);
    EXPECT_TRUE(std::filesystem::is_character_file("/dev/null"));

    WriteFileBytes(dir / "target", ToBytes("old"));
    std::filesystem::create_symlink(dir / "target", dir / "link");
    // The link itself gives way to a regular file; the file it pointed to keeps its old bytes.
    AtomicFile::WriteAllBytes(dir / "link", ToBytes("new"));
    EXPECT_FALSE(std::filesystem::is_symlink(dir / "link"));
    EXPECT_EQ(ReadFileBytes(dir / "target"), ToBytes("old"));
    EXPECT_EQ(FileNames(dir.Path()), (std::vector<std::string>{"empty", "fifo", "link", "target"}));
}

TEST(AtomicFile, OptionsStopAWriteBeforeTheTargetChanges) {
    // Each way of stopping a write part-way: the target keeps its old bytes,
    // the error names what stopped it and no temporary file stays behind.
    struct Case {
        const char* Name;
        bool Cancel;
        // Number of the call at which the fault strikes, counted from 0; -1 matches none, so the
        // first row can stop only through the cancellation.
        int FailingCall;
    } const cases[] = {
        {"cancelled before the write", true, -1},
        {"fault on the first chunk", false, 0},
        {"fault after one chunk", false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TempDirectory dir;
        WriteFileBytes(dir / "f", ToBytes("old"));
        Corvane::Core::Tasks::CancellationTokenSource source;
        if (c.Cancel) {
            source.Cancel();
        }
        AtomicFile::WriteOptions options;
        options.Cancellation = source.Token();
        // The hook returns an errno value to make that call fail, or 0 to let it go on.
        options.Fault = [&](int call) { return call == c.FailingCall ? ENOSPC : 0; };
        try {
            // The content must be large enough to need a second call. If it fitted into one, the
            // fault at call 1 would never strike and the last row would report that the write went
            // through.
            AtomicFile::WriteAllBytes(dir / "f", Bytes(200 * 1024, 'n'), options);
            ADD_FAILURE() << "the write went through";
        } catch (const Corvane::Core::Tasks::OperationCanceledException&) {
            // Each handler also checks the row, so a write stopped by the wrong cause fails the
            // test even though the target survived.
            EXPECT_TRUE(c.Cancel);
        } catch (const IOException& e) {
            EXPECT_FALSE(c.Cancel);
            EXPECT_EQ(e.Code(), std::errc::no_space_on_device);
        }
        EXPECT_EQ(ReadFileBytes(dir / "f"), ToBytes("old"));
        EXPECT_EQ(FileNames(dir.Path()), std::vector<std::string>{"f"});
    }
}

TEST(AtomicFile, OptionsSetTheModificationTimeAndTheMode) {
    TempDirectory dir;
    AtomicFile::WriteOptions options;
    // A day ahead of the clock: the file must still come out later.
    const auto tomorrow = std::chrono::system_clock::now() + std::chrono::hours(24);
    // Cast explicitly because the system clock's tick need not be a nanosecond.
    options.NotBeforeNs =
        std::chrono::duration_cast<std::chrono::nanoseconds>(tomorrow.time_since_epoch()).count();
    options.NewFileMode = 0600;
    AtomicFile::WriteAllBytes(dir / "f", ToBytes("new"), options);
    EXPECT_EQ(ReadFileBytes(dir / "f"), ToBytes("new"));
    // The file clock may count from another epoch, so the time is converted before comparing. It
    // must be strictly later than the limit, not equal to it.
    EXPECT_GT(std::chrono::file_clock::to_sys(std::filesystem::last_write_time(dir / "f")), tomorrow);
    EXPECT_EQ(std::filesystem::status(dir / "f").permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    EXPECT_EQ(FileNames(dir.Path()), std::vector<std::string>{"f"});
}

// A temporary name is a dot, the target's name, ".tmp-" and six characters. The refused names each
// miss one part: the leading dot, the sixth character, the right target, the exact length, the
// exact target name ("ff" is not "f"), or the whole ending.
TEST(AtomicFile, TemporaryNamesAreHiddenAndUniquePerTarget) {
    EXPECT_TRUE(AtomicFile::IsTemporaryName(".f.tmp-a1B2c3", "f"));
    for (const char* other :
         {"f.tmp-a1B2c3", ".f.tmp-a1B2c", ".g.tmp-a1B2c3", ".f.tmp-a1B2c3x", ".ff.tmp-a1B2c3", ".f"}) {
        EXPECT_FALSE(AtomicFile::IsTemporaryName(other, "f")) << other;
    }
}

// Uses lstat() so that a link gives its own inode, not that of the file it points to. A missing
// path gives 0.
ino_t InodeOf(const std::filesystem::path& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0 ? info.st_ino : 0;
}

// The file to recycle is the oldest copy its caller deletes after the write:
// a plain one is taken over (its inode becomes the target's), anything that
// could carry the write to another file is dropped or left, and a new file
// is made; the target gets its bytes every time.
TEST(AtomicFile, ARecycledFileIsOverwrittenOnlyWhenItIsAPlainFileOfTheFolder) {
    enum class Kind { Plain, Missing, LinkOutside, SecondLink, OtherFolder };
    struct Case {
        const char* Name;
        Kind What;
        bool Reused;
        // Whether the recycle path still exists after the write. Only the file in another folder
        // stays; the writer removes the others or finds nothing.
        bool RecycleLeft;
    } const cases[] = {
        {"a plain file", Kind::Plain, true, false},
        {"missing", Kind::Missing, false, false},
        {"a link to a file outside", Kind::LinkOutside, false, false},
        {"a file with a second name", Kind::SecondLink, false, false},
        {"in another folder", Kind::OtherFolder, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TempDirectory dir;
        TempDirectory outside;
        std::filesystem::create_directory(dir / "sub");
        WriteFileBytes(outside / "kept", ToBytes("outside"));
        std::filesystem::path recycle = dir / "old";
        switch (c.What) {
        case Kind::Plain:
            // Far longer than the new content, so old bytes left behind the three new ones would
            // show when the target is read.
            WriteFileBytes(recycle, Bytes(5000, 'o'));
            break;
        case Kind::Missing:
            break;
        case Kind::LinkOutside:
            // Opening this path for writing would follow the link and overwrite the file outside.
            std::filesystem::create_symlink(outside / "kept", recycle);
            break;
        case Kind::SecondLink:
            // Both names share one inode, so writing to it would change the outside file too.
            // Making the link needs both temporary directories on the same file system.
            std::filesystem::create_hard_link(outside / "kept", recycle);
            break;
        case Kind::OtherFolder:
            recycle = dir / "sub" / "old";
            WriteFileBytes(recycle, ToBytes("other"));
            break;
        }
        // Must be read before the write, which takes the file away from this path.
        const ino_t before = InodeOf(recycle);
        AtomicFile::WriteOptions options;
        options.Recycle = recycle;
        AtomicFile::WriteAllBytes(dir / "f", ToBytes("new"), options);
        EXPECT_EQ(ReadFileBytes(dir / "f"), ToBytes("new"));
        // A freed inode's number can come straight back, so only a reuse is
        // told by the number.
        if (c.Reused) {
            EXPECT_EQ(InodeOf(dir / "f"), before);
        }
        // symlink_status() looks at the name itself, so a link left behind is seen whatever it
        // points to.
        EXPECT_EQ(std::filesystem::exists(std::filesystem::symlink_status(recycle)), c.RecycleLeft);
        EXPECT_EQ(ReadFileBytes(outside / "kept"), ToBytes("outside"));
        // "sub" is made for every row, so one expected listing serves them all, and it also shows
        // that "old" is gone.
        EXPECT_EQ(FileNames(dir.Path()), (std::vector<std::string>{"f", "sub"}));
    }
}

// A failed write into a recycled file leaves the target and no temporary
// file; the recycled copy is gone, as its contract says.
TEST(AtomicFile, AFailedWriteIntoARecycledFileKeepsTheTarget) {
    TempDirectory dir;
    WriteFileBytes(dir / "f", ToBytes("current"));
    WriteFileBytes(dir / "old", ToBytes("oldest"));
    AtomicFile::WriteOptions options;
    options.Recycle = dir / "old";
    // Fails from the first call on, so the write stops after the recycled file was taken but
    // before the target is replaced.
    options.Fault = [](int) { return ENOSPC; };
    EXPECT_THROW(AtomicFile::WriteAllBytes(dir / "f", ToBytes("new"), options), IOException);
    EXPECT_EQ(ReadFileBytes(dir / "f"), ToBytes("current"));
    EXPECT_EQ(FileNames(dir.Path()), std::vector<std::string>{"f"});
}

// Read from the process's status, without setting the mask to read it.
TEST(AtomicFile, TheUmaskIsTheProcesss) {
    // umask() can be read only by setting it, so the mask is 022 until the next line puts it back.
    // A file created by another thread in between would get the wrong mode.
    const mode_t current = ::umask(022);
    ::umask(current);
    EXPECT_EQ(AtomicFile::ProcessUmask(), static_cast<unsigned>(current));
}

// Entries is compared only with zero, through the key "a", so a row that expects entries must
// contain that key.
struct LoadCase {
    const char* Name;
    const char* Content; // nullptr: no file
    Status Expected;
    std::size_t Entries;
};

class PreferencesLoad : public testing::TestWithParam<LoadCase> {};

TEST_P(PreferencesLoad, ReportsWhatItFound) {
    TempDirectory dir;
    if (GetParam().Content != nullptr) {
        WriteFileBytes(dir / "prefs.json", ToBytes(GetParam().Content));
    }
    const PreferencesStore store(dir / "prefs.json");
    EXPECT_EQ(store.Status(), GetParam().Expected);
    EXPECT_EQ(store.HasKey("a"), GetParam().Entries > 0);
}

// A missing file is a normal start, while an empty one is damaged because it is not valid JSON.
// One value that is not text makes the whole file damaged, so {"a": 1} yields no entries at all.
// An empty object is loaded properly and simply has none.
INSTANTIATE_TEST_SUITE_P(Files, PreferencesLoad,
                         testing::Values(LoadCase{"Missing", nullptr, Status::Missing, 0},
                                         LoadCase{"Loaded", R"({"a": "1", "b": ""})", Status::Loaded, 2},
                                         LoadCase{"EmptyObject", "{}", Status::Loaded, 0},
                                         LoadCase{"NotJson", "a=1", Status::Damaged, 0},
                                         LoadCase{"Truncated", R"({"a": "1)", Status::Damaged, 0},
                                         LoadCase{"NotAnObject", R"(["a"])", Status::Damaged, 0},
                                         LoadCase{"NonTextValue", R"({"a": 1})", Status::Damaged, 0},
                                         LoadCase{"EmptyFile", "", Status::Damaged, 0}),
                         CaseName());

TEST(PreferencesStore, EntriesPersistAcrossInstances) {
    TempDirectory dir;
    // The folder "sub" does not exist yet, so the store has to create it before saving.
    const auto path = dir / "sub" / "prefs.json";
    {
        PreferencesStore store(path);
        store.SetString("name", "Ada \xc3\xa9");
        store.SetString("empty", "");
        store.SetString("gone", "x");
        store.DeleteKey("gone");
        EXPECT_EQ(store.GetString("name"), "Ada \xc3\xa9");
        // An absent key gives nullopt, which differs from the empty text stored under "empty".
        EXPECT_EQ(store.GetString("missing"), std::nullopt);
        store.Save();
        // Set after the last Save(), so it can reach the disk only when the scope ends and the
        // store is destroyed.
        store.SetString("unsaved", "kept by the destructor");
    }
    PreferencesStore again(path);
    EXPECT_EQ(again.Status(), Status::Loaded);
    EXPECT_EQ(again.GetString("name"), "Ada \xc3\xa9");
    EXPECT_EQ(again.GetString("empty"), "");
    EXPECT_TRUE(again.HasKey("empty"));
    EXPECT_FALSE(again.HasKey("gone"));
    EXPECT_EQ(again.GetString("unsaved"), "kept by the destructor");

    again.DeleteAll();
    again.Save();
    // Read through a new instance while the old one is still alive, so the deletion must have been
    // written by Save(), not by the destructor.
    EXPECT_FALSE(PreferencesStore(path).HasKey("name"));
}

// Opening and closing a store must not create a file when no entry was set or deleted.
TEST(PreferencesStore, NothingIsWrittenWithoutAChange) {
    TempDirectory dir;
    { PreferencesStore store(dir / "prefs.json"); }
    EXPECT_FALSE(std::filesystem::exists(dir / "prefs.json"));
}

// Starting from a damaged file, the store is empty but usable. The unreadable bytes are moved to
// DamagedPath() by the time the new entries are saved, so the user's old data can still be
// recovered.
TEST(PreferencesStore, DamagedFileIsKeptAsideNotOverwritten) {
    TempDirectory dir;
    WriteFileBytes(dir / "prefs.json", ToBytes("garbage"));
    {
        PreferencesStore store(dir / "prefs.json");
        ASSERT_EQ(store.Status(), Status::Damaged);
        store.SetString("a", "1");
        store.Save();
        EXPECT_EQ(ReadFileBytes(store.DamagedPath()), ToBytes("garbage"));
    }
    EXPECT_EQ(PreferencesStore(dir / "prefs.json").GetString("a"), "1");
}

TEST(PreferencesStore, RefusesTextsTheFileCannotHold) {
    TempDirectory dir;
    PreferencesStore store(dir / "prefs.json");
    // The byte ff never occurs in UTF-8, and c3 announces a second byte that does not follow. JSON
    // text must be UTF-8, so the key and the value are checked when set, not first at the save.
    EXPECT_THROW(store.SetString("bad\xff", "v"), Corvane::Base::ArgumentException);
    EXPECT_THROW(store.SetString("k", "\xc3"), Corvane::Base::ArgumentException);
    // The refused value must leave no entry behind, not even an empty one.
    EXPECT_FALSE(store.HasKey("k"));
}

TEST(PreferencesStore, FailedSaveKeepsTheEntriesForALaterSave) {
    TempDirectory dir;
    // A regular file takes the place of the parent folder, so the folder cannot be created and the
    // save fails, even for root.
    WriteFileBytes(dir / "blocker", ToBytes("a file where the folder should be"));
    const auto path = dir / "blocker" / "prefs.json";
    PreferencesStore store(path);
    store.SetString("a", "1");
    EXPECT_THROW(store.Save(), IOException);
    std::filesystem::remove(dir / "blocker");
    // No entry is set again before this call, so the failed save must have left the change marked
    // as unsaved; otherwise nothing would be written here.
    store.Save();
    EXPECT_EQ(PreferencesStore(path).GetString("a"), "1");
}

} // namespace
