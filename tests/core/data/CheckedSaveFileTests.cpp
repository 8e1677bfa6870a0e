// A module's saved file: its list, its backup, its mode, and what a damaged
// one gives back.
#include "core/data/CheckedSaveFile.h"
#include "core/data/ChecksumList.h"
#include "core/data/DataFolderLock.h"
#include "core/data/IOException.h"
#include "core/data/SaveNotices.h"
#include "core/data/TestFiles.h"
#include "support/SavedFileHarm.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace Corvane::DataManagement;
using namespace Corvane::Tests;

// A decoder that takes any content starting with "ok".
std::function<bool(std::span<const std::uint8_t>)> Decoder(std::string& decoded) {
    // The lambda holds a reference to `decoded`, so that string must outlive the read. It is
    // filled before the prefix test, so refused content lands there too.
    return [&decoded](std::span<const std::uint8_t> bytes) {
        decoded = ToText(bytes);
        return decoded.rfind("ok", 0) == 0;
    };
}

// Runs a read with the default options, so it is not a pure look: a damaged file is moved aside by
// the call, and a second call meets a different folder. "(none)" stands for a result without
// bytes.
std::string Answer(const fs::path& file, CheckedSaveFile::ReadResult* out = nullptr) {
    std::string decoded;
    const auto read = CheckedSaveFile::Read(file, Decoder(decoded));
    if (out) {
        *out = read;
    }
    return read.Bytes ? ToText(*read.Bytes) : "(none)";
}

void Save(const fs::path& file, std::string_view text) {
    CheckedSaveFile::Write(file, ToBytes(text));
}

// An extension stays last, so "data.bin" gives "data.backup.bin", while a name without a dot just
// gets ".backup" at its end.
TEST(CheckedSaveFile, TheBackupIsTheNameBeforeTheLastDot) {
    EXPECT_EQ(CheckedSaveFile::BackupPathOf("a/ModuleData"), fs::path("a/ModuleData.backup"));
    EXPECT_EQ(CheckedSaveFile::BackupPathOf("a/progresses/1"), fs::path("a/progresses/1.backup"));
    EXPECT_EQ(CheckedSaveFile::BackupPathOf("a/data.bin"), fs::path("a/data.backup.bin"));
}

TEST(CheckedSaveFile, EachSaveKeepsTheOneBeforeWithListsAndOwnerOnlyModes) {
    const TempDirectory dir;
    const fs::path file = dir / "ModuleData";
    Save(file, "ok first");
    EXPECT_FALSE(fs::exists(CheckedSaveFile::BackupPathOf(file))) << "nothing to keep at the first save";
    Save(file, "ok second");
    // The backup is one save deep: this third save pushes "ok second" into it and "ok first" is
    // gone.
    Save(file, "ok third");
    EXPECT_EQ(ReadFileText(file), "ok third");
    EXPECT_EQ(ReadFileText(CheckedSaveFile::BackupPathOf(file)), "ok second");
    for (const fs::path& path : {file, CheckedSaveFile::BackupPathOf(file), ChecksumList::PathOf(file),
                                 ChecksumList::PathOf(CheckedSaveFile::BackupPathOf(file))}) {
        SCOPED_TRACE(path.string());
        struct stat status {};
        // An assertion, because the checks below would otherwise look at a status that was never
        // filled in.
        ASSERT_EQ(::stat(path.c_str(), &status), 0);
        EXPECT_EQ(status.st_mode & 0777, 0600u);
        // A backup made as a hard link to the file would show a count of 2 here, and the two names
        // would share one content.
        EXPECT_EQ(status.st_nlink, 1u) << "the file and its backup part at the next save";
    }
    // The backup's own list must describe the older bytes, not those of the newest save.
    EXPECT_TRUE(ChecksumList::Matches(CheckedSaveFile::BackupPathOf(file), ToBytes("ok second")));
    EXPECT_EQ(Answer(file), "ok third");
}

// A file written by today's game, with no list and a lax mode, reads as it is
// and is kept as the backup of its first checked save.
TEST(CheckedSaveFile, AFileWithoutAListReadsAsItIsAndGetsOneAtItsNextSave) {
    const TempDirectory dir;
    // Written straight to disk, past `CheckedSaveFile::Write`, which is why no list stands beside
    // it.
    const fs::path file = dir.Write("progresses/1", "ok of today's game");
    ::chmod(file.c_str(), 0644);
    const ToldSaves told;
    EXPECT_EQ(Answer(file), "ok of today's game");
    EXPECT_TRUE(told.Damaged.empty());
    Save(file, "ok next");
    EXPECT_TRUE(fs::exists(ChecksumList::PathOf(file)));
    // Reads the backup path as a file in its own right, through the same check.
    EXPECT_EQ(Answer(CheckedSaveFile::BackupPathOf(file)), "ok of today's game");
    struct stat status {};
    ASSERT_EQ(::stat(CheckedSaveFile::BackupPathOf(file).c_str(), &status), 0);
    // The source had mode 0644, so the backup must not take over the mode of the file it keeps.
    EXPECT_EQ(status.st_mode & 0777, 0600u);
}

// Runs five harms with and without a backup, ten cases in all. One save leaves no backup and two
// leave "ok before" in it, which decides whether the read can still answer. An emptied file and a
// folder in the file's place have damage values of their own; the other harms show up as a
// checksum mismatch.
TEST(CheckedSaveFile, ADamagedFileIsSetAsideToldOnceAndItsBackupAnswers) {
    struct Case {
        Harm harm;
        CheckedSaveFile::Damage damage;
    };
    const std::vector<Case> cases = {
        {Harm::Cut, CheckedSaveFile::Damage::ChecksumMismatch},
        {Harm::Flipped, CheckedSaveFile::Damage::ChecksumMismatch},
        {Harm::Emptied, CheckedSaveFile::Damage::Empty},
        {Harm::Random, CheckedSaveFile::Damage::ChecksumMismatch},
        {Harm::Folder, CheckedSaveFile::Damage::NotRegularFile},
    };
    for (const bool withBackup : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(NameOf(c.harm)) + (withBackup ? " with a backup" : " alone"));
            // A fresh folder for each case, so a ".corrupt" left by one cannot satisfy the check
            // of the next.
            const TempDirectory dir;
            const fs::path file = dir / "common_data";
            if (withBackup) {
                Save(file, "ok before");
            }
            Save(file, "ok latest progress");
            Inflict(file, c.harm);
            const ToldSaves told;
            CheckedSaveFile::ReadResult read;
            EXPECT_EQ(Answer(file, &read), withBackup ? "ok before" : "(none)");
            // The damage describes the main file even when the bytes came from the backup.
            EXPECT_EQ(read.FileDamage, c.damage);
            EXPECT_EQ(read.FromBackup, withBackup);
            EXPECT_EQ(told.Damaged, std::vector<std::string>{file.string()});
            // `symlink_status` looks at the name itself, so a link pointing nowhere would still
            // count as present.
            EXPECT_FALSE(fs::exists(fs::symlink_status(file))) << "set aside";
            EXPECT_TRUE(fs::exists(fs::symlink_status(fs::path(file).concat(".corrupt"))));
            // The next save finds room and starts a list of its own.
            Save(file, "ok after");
            EXPECT_EQ(Answer(file), "ok after");
            if (withBackup) {
                EXPECT_EQ(ReadFileText(CheckedSaveFile::BackupPathOf(file)), "ok before")
                    << "the good backup is not replaced by nothing";
            }
        }
    }
}

// Two kinds of damage that leave the file's bytes as they were saved. `Write` takes no decoder, so
// "not a record" is stored with a matching list and only the read refuses it.
TEST(CheckedSaveFile, ARefusedRecordAndAnEmptyListAreDamageToo) {
    const TempDirectory dir;
    const fs::path file = dir / "finish_data";
    Save(file, "ok before");
    Save(file, "not a record");
    const ToldSaves told;
    CheckedSaveFile::ReadResult read;
    EXPECT_EQ(Answer(file, &read), "ok before");
    EXPECT_EQ(read.FileDamage, CheckedSaveFile::Damage::Rejected);

    // The read above moved the refused file away, so this save has nothing to push into the backup
    // and "ok before" stays there.
    Save(file, "ok again");
    // An empty list is not the same as no list: a file without one reads as it is, but here "ok
    // again" is passed over although the decoder would take it.
    WriteFileText(ChecksumList::PathOf(file), "");
    EXPECT_EQ(Answer(file, &read), "ok before") << "losing the list never switches the check off";
    EXPECT_EQ(read.FileDamage, CheckedSaveFile::Damage::ChecksumMismatch);
}

TEST(CheckedSaveFile, AMissingFileWithABackupReadsTheBackupAndOneWithoutReadsNothingQuietly) {
    const TempDirectory dir;
    const fs::path file = dir / "ModuleData";
    const ToldSaves told;
    EXPECT_EQ(Answer(file), "(none)");
    EXPECT_TRUE(told.Damaged.empty());
    Save(file, "ok before");
    Save(file, "ok latest");
    fs::remove(file);
    EXPECT_EQ(Answer(file), "ok before");
    // Counts both reads, so the one notice belongs to the file that had a backup; a file that
    // never existed is no damage.
    EXPECT_EQ(told.Damaged.size(), 1u);
    CheckedSaveFile::Remove(file);
    // An empty folder shows that `Remove` took the backup and the lists as well, and that reading
    // a missing file left nothing behind.
    EXPECT_TRUE(ListFolder(dir.Path()).empty());
}

TEST(CheckedSaveFile, AReaderThatOnlyLooksMovesNothing) {
    const TempDirectory dir;
    const fs::path file = dir / "ModuleData";
    Save(file, "ok before");
    Save(file, "ok latest");
    Inflict(file, Harm::Flipped);
    std::string decoded;
    CheckedSaveFile::ReadOptions options;
    // Without setting aside, the read still falls back to the backup, but the damaged file keeps
    // its name.
    options.SetAside = false;
    const auto read = CheckedSaveFile::Read(file, Decoder(decoded), options);
    // Stops here when there are no bytes, since the next line dereferences them.
    ASSERT_TRUE(read.Bytes);
    EXPECT_EQ(ToText(*read.Bytes), "ok before");
    EXPECT_TRUE(fs::exists(file));
    EXPECT_FALSE(fs::exists(fs::path(file).concat(".corrupt")));
}

// A failed write (a full disk) leaves both copies as they were.
TEST(CheckedSaveFile, AFailedWriteThrowsAndKeepsTheFileAndItsBackup) {
    const TempDirectory dir;
    const fs::path file = dir / "progresses" / "1";
    fs::create_directories(file.parent_path());
    // Two saves give the file and its backup different contents, so the reads below can tell which
    // content each copy holds.
    Save(file, "ok before");
    Save(file, "ok latest");
    AtomicFile::WriteOptions full;
    // The hook ignores its argument and answers ENOSPC at each call, which stands in for a full
    // disk.
    full.Fault = [](int) { return ENOSPC; };
    EXPECT_THROW(CheckedSaveFile::Write(file, ToBytes("ok lost"), full), IOException);
    EXPECT_EQ(Answer(file), "ok latest");
    // The backup is expected to hold "ok latest", not "ok before": it may be refreshed before the
    // new content fails to be written.
    EXPECT_EQ(Answer(CheckedSaveFile::BackupPathOf(file)), "ok latest")
        << "the backup may already hold the file's content, which still checks";
}

// A kill between a list and its file leaves a list that names nothing; the
// next start removes it, never a list whose file (or whatever stands in its
// place) is there.
TEST(CheckedSaveFile, StartUpRemovesListsWhoseFileIsMissing) {
    const TempDirectory dir;
    // A list is named after its file, with a dot in front and ".crc32c" behind. This one and the
    // next have no file beside them.
    dir.Write("persistent/.rateus_data_back00.crc32c", "0123abcd\n");
    dir.Write("persistent/tournaments/.saved_game_results_back02.crc32c", "0123abcd\n");
    dir.Write("persistent/kept", "content");
    dir.Write("persistent/.kept.crc32c", "0123abcd\n");
    // A folder under the file's name is enough to keep the list.
    fs::create_directories(dir / "persistent" / "progress_folder");
    dir.Write("persistent/.progress_folder.crc32c", "0123abcd\n");
    ASSERT_TRUE(OpenDataFolder(dir.Path(), {"persistent"}));
    EXPECT_EQ(ListFolder(dir / "persistent"),
              (std::vector<std::string>{".kept.crc32c", ".progress_folder.crc32c", "kept", "progress_folder",
                                        "tournaments"}));
    // The clean-up reaches into subfolders, and the folder it empties stays.
    EXPECT_TRUE(ListFolder(dir / "persistent" / "tournaments").empty());
}

} // namespace
