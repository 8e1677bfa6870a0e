/*
 * Drives the save layer from typed values down to real files and back. The tests save through the
 * providers of a SaveStacks, then compare the values read, the bytes on disk, the recorded reports
 * and the failures passed on to the player. Damage is made by writing to the folder behind the
 * providers' back, and disk errors by a Fault callback that returns an errno, or 0 to let the call
 * pass. Writes are queued, so a test calls ForceSave, reads through a provider or lists Files()
 * before it trusts what is on disk. Binary reads one file as it stands, which is how the tests
 * look into the backup that BinaryBackup keeps.
 */
#include "RecordsTestSupport.h"
#include "core/data/ChecksumList.h"
#include "core/data/WritesTogether.h"
#include "core/json/JsonForm.h"
#include "core/runtime/GamehostMainThreadDispatcher.h"
#include "records/save/DataManagerBaseWithNotify.h"
#include "records/save/DataProviderKeyDecorator.h"
#include "records/save/DataProviderWithPermissionDecorator.h"
#include "records/save/FileDiskOperations.h"
#include "records/serialization/BinarySerializerFacade.h"
#include "records/serialization/DigitCountingData.h"
#include "records/serialization/UserProfileData.h"

#include <cerrno>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace Corvane::Tallyrun::Testing {
namespace {

using Platform::ExceptionReason;
using Tests::ReadFileBytes;
using Tests::ReadFileText;
using UserData::UserProfileData;

// The hint count serves as a version number: a test tells from it which of several saves came
// back.
UserProfileData Profile(int hints) {
    UserProfileData profile;
    profile.Hints = hints;
    profile.IsSound = true;
    return profile;
}

TEST(TextStack, StoresSimpleValuesAndTextsAsCompactJson) {
    SaveStacks stacks;
    stacks.Text->SetValue<int>("save/version_info", 110);
    stacks.Text->SetValue<std::string>("save/name", "abc");
    stacks.Text->SetValue<bool>("flag", true);
    stacks.Text->SetValue("save/digit_counting.bin", Gameplay::CountingDigits::DigitCountingData{true});
    // ReadFileText below goes past the provider straight to the file, so the queued writes have to
    // be finished first.
    stacks.Text->ForceSave();
    EXPECT_EQ(ReadFileText(stacks.Path("save/version_info")), "110");
    EXPECT_EQ(ReadFileText(stacks.Path("save/name")), "\"abc\"");
    EXPECT_EQ(ReadFileText(stacks.Path("flag")), "true");
    // Even a key ending in .bin holds JSON here: the provider decides the format, not the file
    // name.
    EXPECT_EQ(ReadFileText(stacks.Path("save/digit_counting.bin")), R"({"OnboardingShowed":true})");
    EXPECT_EQ(stacks.Text->GetValue<int>("save/version_info", 0), 110);
    EXPECT_EQ(stacks.Text->GetValue<std::string>("save/name", ""), "abc");
    EXPECT_TRUE(
        stacks.Text->GetValue("save/digit_counting.bin", Gameplay::CountingDigits::DigitCountingData{})
            .OnboardingShowed);
    EXPECT_TRUE(stacks.Errors->Reports().empty());
}

// A leading brace could mean a stored object or a text that merely looks like one. Asked for as a
// string, both the text saved here and the raw file written by hand must come back character for
// character.
TEST(TextStack, ReadsBackATextThatBeginsWithABrace) {
    SaveStacks stacks;
    stacks.Text->SetValue<std::string>("save/raw", R"({"a":1})");
    EXPECT_EQ(stacks.Text->GetValue<std::string>("save/raw", ""), R"({"a":1})");
    // Earlier versions stored such a text raw; it still reads as itself.
    stacks.Dir.Write("save/old", R"({"b":2})");
    EXPECT_EQ(stacks.Text->GetValue<std::string>("save/old", ""), R"({"b":2})");
    EXPECT_TRUE(stacks.Errors->Reports().empty());
}

TEST(TextStack, ANumberThatDoesNotConvertReadsZeroWithOneReportAndIsSetAside) {
    SaveStacks stacks;
    stacks.Dir.Write("save/version_info", "x7");
    // The default of 5 is not used: a number that is there but does not convert gives 0. The
    // string case at the end differs, as it falls back to its default "none".
    EXPECT_EQ(stacks.Text->GetValue<int>("save/version_info", 5), 0);
    const auto reports = stacks.Errors->Reports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].Source, "DataProvider`1");
    EXPECT_EQ(reports[0].Reason, ExceptionReason::converting_exception);
    EXPECT_EQ(reports[0].Object, "save/version_info");
    // The entry was renamed, not copied: only the .corrupt name is left, with the original bytes
    // in it.
    EXPECT_EQ(stacks.Files(), std::vector<std::string>{"save/version_info.corrupt"});
    EXPECT_EQ(ReadFileText(stacks.Path("save/version_info.corrupt")), "x7");
    // A text (a reference value) that does not convert gives the default.
    stacks.Dir.Write("save/name", "[1,");
    EXPECT_EQ(stacks.Text->GetValue<std::string>("save/name", "none"), "none");
}

TEST(TextStack, ReadValueTellsAnUnreadableEntryFromAMissingOne) {
    SaveStacks stacks;
    stacks.Dir.Write("save/count", "x7");
    // GetValue hides the cause behind a value; ReadValue hands back an error with a reason, so a
    // caller can tell damage from a first start.
    const auto unreadable = stacks.Text->ReadValue<int>("save/count");
    ASSERT_FALSE(unreadable);
    EXPECT_EQ(unreadable.Error().reason, DataManagement::EntryReadFailure::Unreadable);
    EXPECT_FALSE(unreadable.Error().message.empty());
    EXPECT_EQ(stacks.Errors->Reports().size(), 1u);
    // Set aside, the entry is now missing, and reports nothing more.
    EXPECT_EQ(stacks.Text->ReadValue<int>("save/count").Error().reason,
              DataManagement::EntryReadFailure::Missing);
    EXPECT_EQ(stacks.Errors->Reports().size(), 1u);
    // The set-aside copy does not block the key: a new save makes the entry readable again.
    stacks.Text->SetValue<int>("save/count", 4);
    EXPECT_EQ(*stacks.Text->ReadValue<int>("save/count"), 4);
}

TEST(TextStack, TheRateUsCounterReadsAsItsJsonText) {
    SaveStacks stacks;
    // The file holds a JSON object and not a quoted string. Asking for a string gives the object's
    // text in compact form, so the blanks written here are gone from the expected value.
    stacks.Dir.Write("save/rate/rate_actual_level_fail_array", R"({ "Array" : [1, 2, 3] })");
    // Puts its prefix before each key used below: "rate_time" becomes the file
    // "save/rate/rate_time".
    DataSave::DataProviderKeyDecorator rate(stacks.Text, "save/rate");
    EXPECT_EQ(rate.GetValue<std::string>("rate_actual_level_fail_array", ""), R"({"Array":[1,2,3]})");
    rate.SetValue<int>("rate_time", 4);
    rate.ForceSave();
    EXPECT_EQ(ReadFileText(stacks.Path("save/rate/rate_time")), "4");
}

// Writes made while saving is not allowed wait, in order, and reach the
// disk once it is; the values are the ones handed in, not what the caller's
// variables hold later.
TEST(PermissionDecorator, HoldsWritesBackWhileNotAllowedAndReplaysThemInOrder) {
    SaveStacks stacks;
    DataSave::DataProviderWithPermissionDecorator saves(stacks.BinaryBackup);
    saves.SetValue("save/profile.bin", Profile(1));
    stacks.BinaryBackup->ForceSave();
    ASSERT_EQ(stacks.BinaryBackup->GetValue("save/profile.bin", Profile(0)), Profile(1))
        << "allowed from the start";

    saves.SetIsAllowed(false);
    for (int hints : {2, 3}) {
        // The profile dies at the end of each round, long before the replay, so the decorator has
        // to hold a copy of the value and not a reference.
        const UserProfileData profile = Profile(hints);
        saves.SetValue("save/profile.bin", profile);
    }
    // A value of another type under another key shows that the held list can mix types. The type
    // is spelled out because a braced list cannot be deduced.
    saves.SetValue<std::vector<std::uint8_t>>("save/raw.bin", {7, 8});
    // Flushing the provider below the decorator must not let held writes through: they have not
    // been handed to it yet.
    stacks.BinaryBackup->ForceSave();
    // Two profiles and one raw entry make three: writes to the same key are not merged while they
    // are held back.
    EXPECT_EQ(saves.HeldBackWrites(), 3u);
    EXPECT_EQ(saves.GetValue("save/profile.bin", Profile(0)), Profile(1)) << "a read sees the file";
    EXPECT_FALSE(saves.HasKey("save/raw.bin")) << "refused while not allowed";

    saves.SetIsAllowed(true);
    // Allowing again only hands the held writes to the provider, which still queues them; this
    // sees them onto the disk.
    stacks.BinaryBackup->ForceSave();
    EXPECT_EQ(saves.HeldBackWrites(), 0u);
    EXPECT_EQ(stacks.BinaryBackup->GetValue("save/profile.bin", Profile(0)), Profile(3))
        << "the later write wins";
    EXPECT_EQ(ReadFileBytes(stacks.Path("save/raw.bin")), (std::vector<std::uint8_t>{7, 8}));
    // The backup holds the write before the last, as two writes in a row leave it.
    EXPECT_EQ(stacks.Binary->GetValue("save/profile.backup.bin", Profile(0)), Profile(2));

    // The list was emptied by the replay above, so turning the permission off and on finds nothing
    // left to write a second time.
    saves.SetIsAllowed(true);
    saves.SetIsAllowed(false);
    saves.SetIsAllowed(true);
    EXPECT_EQ(saves.HeldBackWrites(), 0u) << "allowing again replays nothing";
    EXPECT_TRUE(stacks.Errors->Reports().empty());
}

TEST(BinaryStack, AnEmptyFileGivesTheDefaultAndOneReport) {
    SaveStacks stacks;
    stacks.Dir.Write("save/profile.bin", "");
    // The caller's own Profile(9) comes back, not a blank record, so the default passed in is what
    // counts for an unreadable file.
    const UserProfileData read = stacks.BinaryBackup->GetValue("save/profile.bin", Profile(9));
    EXPECT_EQ(read, Profile(9));
    const auto reports = stacks.Errors->Reports();
    ASSERT_EQ(reports.size(), 1u);
    // An empty file is caught at the disk level, before any decoding. That is why the source is
    // the disk decorator and the reason is a read, where content that does not decode names the
    // provider and a conversion.
    EXPECT_EQ(reports[0].Source, "DiskOperationsSafeDecorator.TryRead");
    EXPECT_EQ(reports[0].Reason, ExceptionReason::read_exception);
    EXPECT_NE(reports[0].Message->find("File is empty"), std::string::npos);
}

TEST(BinaryStack, ByteArraysPassThrough) {
    SaveStacks stacks;
    // A byte vector is stored with no header or length around it, so the file equals the value.
    // 250 lies above the signed byte range and would show a sign mix-up.
    const Bytes raw{0, 1, 2, 250};
    stacks.Binary->SetValue("save/dc_content_config", raw);
    EXPECT_EQ(stacks.Binary->GetValue("save/dc_content_config", Bytes{}), raw);
    EXPECT_EQ(ReadFileBytes(stacks.Path("save/dc_content_config")), raw);
}

// Held writes reach the disk together at the last release, or as soon as
// one of them is read back, so a caller always sees its own saves.
TEST(BinaryStack, HeldWritesGoTogetherAndAreSeenByTheirWriter) {
    SaveStacks stacks;
    const auto provider = stacks.Binary;
    {
        const DataManagement::WritesTogether outer(provider);
        {
            // Holds nest: the end of this inner one must not release anything while the outer one
            // is alive.
            const DataManagement::WritesTogether inner(provider);
            provider->SetValue("save/game/a.bin", Profile(1));
            provider->SetValue("save/game/b.bin", Profile(2));
            // The second write to a held key takes the place of the first, so a.bin later reads as
            // Profile(3) and not Profile(1).
            provider->SetValue("save/game/a.bin", Profile(3));
        }
        EXPECT_FALSE(std::filesystem::exists(stacks.Path("save/game/a.bin"))) << "held while a hold is left";
        // Only b.bin is asked for, but the held writes go out as one group, so a.bin appears on
        // disk too, as the check after this one shows.
        EXPECT_EQ(provider->GetValue("save/game/b.bin", Profile(0)), Profile(2))
            << "its own write, read back";
        EXPECT_TRUE(std::filesystem::exists(stacks.Path("save/game/a.bin")));
        // The early release did not end the outer hold: a write made after it is held again until
        // the scope closes.
        provider->SetValue("save/game/c.bin", Profile(4));
        EXPECT_FALSE(std::filesystem::exists(stacks.Path("save/game/c.bin")));
    }
    EXPECT_EQ(provider->GetValue("save/game/a.bin", Profile(0)), Profile(3));
    EXPECT_EQ(provider->GetValue("save/game/c.bin", Profile(0)), Profile(4));
    // The journal exists only while a group is being written; one left here would be replayed at
    // the next opening.
    EXPECT_FALSE(std::filesystem::exists(stacks.Path(DataSave::FileDiskOperationsBinary::JournalName)));
    EXPECT_TRUE(stacks.Errors->Reports().empty());
}

// A journal a kill left behind is finished when the store opens; one that
// is not whole (or not one) is dropped, and the files stay as they were.
TEST(BinaryStack, AJournalLeftByAKillIsFinishedWhenTheStoreOpens) {
    Tests::TempDirectory source;
    DataSave::FileDiskOperationsBinary writer(source.Path(), nullptr);
    // The undisturbed case first: when a group write returns, its journal is already gone.
    writer.WriteTogether({{"save/x.bin", Bytes{1, 2, 3}}, {"save/y.bin", Bytes{4}}});
    ASSERT_FALSE(std::filesystem::exists(source.Path() / DataSave::FileDiskOperationsBinary::JournalName));

    // The journal as the first step of a write together makes it.
    Tests::TempDirectory dir;
    DataManagement::AtomicFile::WriteOptions stopAfterJournal;
    int files = 0;
    // Counts the writes that begin, since the counter only moves on call 0, and fails the second
    // one. The first, which is the journal, gets files == 1 and passes; the next gets files == 2
    // and stops with EIO. The folder is then as a kill right after the journal would leave it.
    stopAfterJournal.Fault = [&](int call) { return call == 0 && ++files == 2 ? EIO : 0; };
    DataSave::FileDiskOperationsBinary stopped(dir.Path(), nullptr, stopAfterJournal);
    // This disk is used without the safe decorator, so the error arrives as an exception and not
    // as a report.
    EXPECT_THROW(stopped.WriteTogether({{"save/x.bin", Bytes{1, 2, 3}}, {"save/y.bin", Bytes{4}}}),
                 std::exception);
    const auto journal = dir.Path() / DataSave::FileDiskOperationsBinary::JournalName;
    ASSERT_TRUE(std::filesystem::exists(journal));
    // Copied now because reopening the store removes the journal, and the damaged case below needs
    // its bytes.
    const Bytes whole = ReadFileBytes(journal);
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "save/x.bin"));

    // Construction alone finishes the journal: both files are there before anything else is
    // called.
    DataSave::FileDiskOperationsBinary reopened(dir.Path(), nullptr);
    EXPECT_EQ(reopened.Read("save/x.bin"), (Bytes{1, 2, 3}));
    EXPECT_EQ(reopened.Read("save/y.bin"), (Bytes{4}));
    // The recovered file must also pass the store's checksum test, or later reads would take it
    // for damaged.
    EXPECT_TRUE(reopened.Checks("save/x.bin", Bytes{1, 2, 3}));
    EXPECT_FALSE(std::filesystem::exists(journal));

    // One missing byte at the end is enough to make the journal count as not whole.
    Bytes cut(whole.begin(), whole.end() - 1);
    Tests::TempDirectory damaged;
    damaged.Write(DataSave::FileDiskOperationsBinary::JournalName, std::string(cut.begin(), cut.end()));
    DataSave::FileDiskOperationsBinary ignoring(damaged.Path(), nullptr);
    // Nothing from a cut journal is applied, not even a first entry. Half a group would break the
    // promise that its files change together.
    EXPECT_FALSE(ignoring.Exists("save/x.bin"));
    EXPECT_FALSE(std::filesystem::exists(damaged.Path() / DataSave::FileDiskOperationsBinary::JournalName));
}

TEST(BinaryStack, AnUnsupportedTypeIsReportedAndWritesNothing) {
    SaveStacks stacks;
    // The binary stack has no form for a plain int. SetValue does not throw; it reports the type
    // by name and leaves the folder untouched.
    stacks.Binary->SetValue<int>("save/number.bin", 3);
    EXPECT_TRUE(stacks.Files().empty());
    const auto reports = stacks.Errors->Reports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].Reason, ExceptionReason::write_exception);
    EXPECT_EQ(*reports[0].Message, "Type 'int' is not supported by 'BinarySerializerFacade' facade");
}

TEST(BackupProvider, KeepsTheVersionBeforeTheLastSave) {
    SaveStacks stacks;
    stacks.BinaryBackup->SetValue("save/profile.bin", Profile(1));
    // The second save first turns the current file into the backup, so Profile(1) moves there and
    // Profile(2) takes the main name. The backup's name gets ".backup" before the extension.
    stacks.BinaryBackup->SetValue("save/profile.bin", Profile(2));
    stacks.BinaryBackup->ForceSave();
    EXPECT_EQ(stacks.Files(), (std::vector<std::string>{"save/profile.backup.bin", "save/profile.bin"}));
    EXPECT_EQ(stacks.Binary->GetValue("save/profile.bin", UserProfileData{}), Profile(2));
    EXPECT_EQ(stacks.Binary->GetValue("save/profile.backup.bin", UserProfileData{}), Profile(1));

    // A main file deleted by hand: the backup answers, and the next save
    // keeps it as it is.
    std::filesystem::remove(stacks.Path("save/profile.bin"));
    // HasKey looks at the main file alone, while GetValue goes on to the backup. A false here
    // therefore does not mean that GetValue would give the default.
    EXPECT_FALSE(stacks.BinaryBackup->HasKey("save/profile.bin"));
    EXPECT_EQ(stacks.BinaryBackup->GetValue("save/profile.bin", UserProfileData{}), Profile(1));
    // With no main file there is nothing to move into the backup, so Profile(1) stays there beside
    // the new Profile(3).
    stacks.BinaryBackup->SetValue("save/profile.bin", Profile(3));
    EXPECT_EQ(stacks.Binary->GetValue("save/profile.backup.bin", UserProfileData{}), Profile(1));
    EXPECT_EQ(stacks.BinaryBackup->GetValue("save/profile.bin", UserProfileData{}), Profile(3));

    // Deleting takes the backup along; otherwise the next read would bring the deleted record
    // back.
    stacks.BinaryBackup->Delete("save/profile.bin");
    EXPECT_TRUE(stacks.Files().empty());
    EXPECT_TRUE(stacks.Errors->Reports().empty());
}

TEST(BackupProvider, ADamagedMainFileIsSetAsideAfterTheBackupWasRead) {
    SaveStacks stacks;
    stacks.BinaryBackup->SetValue("save/profile.bin", Profile(1));
    stacks.BinaryBackup->SetValue("save/profile.bin", Profile(2));
    stacks.BinaryBackup->ForceSave();
    Bytes damaged = ReadFileBytes(stacks.Path("save/profile.bin"));
    // Half a record no longer decodes. The shortened bytes are kept to compare with the copy set
    // aside.
    damaged.resize(damaged.size() / 2);
    Tests::WriteFileBytes(stacks.Path("save/profile.bin"), damaged);

    // The read answers with the save before the last, which is the price of losing the main file:
    // Profile(1), not Profile(2).
    EXPECT_EQ(stacks.BinaryBackup->GetValue("save/profile.bin", UserProfileData{}), Profile(1));
    EXPECT_EQ(stacks.Files(),
              (std::vector<std::string>{"save/profile.backup.bin", "save/profile.bin.corrupt"}));
    // The damaged bytes are kept unchanged under the new name, so they can still be examined.
    EXPECT_EQ(ReadFileBytes(stacks.Path("save/profile.bin.corrupt")), damaged);
    const auto reports = stacks.Errors->Reports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].Source, "BackupDataProvider`1");
    EXPECT_EQ(reports[0].Reason, ExceptionReason::converting_exception);

    // The next save leaves the good backup alone.
    stacks.BinaryBackup->SetValue("save/profile.bin", Profile(3));
    EXPECT_EQ(stacks.Binary->GetValue("save/profile.backup.bin", UserProfileData{}), Profile(1));
}

TEST(BackupProvider, AnUnreadableMainFileNeverReplacesTheBackup) {
    SaveStacks stacks;
    stacks.BinaryBackup->SetValue("save/profile.bin", Profile(1));
    stacks.BinaryBackup->SetValue("save/profile.bin", Profile(2));
    stacks.BinaryBackup->ForceSave();
    Tests::WriteFileBytes(stacks.Path("save/profile.bin"), Bytes(40, 0));
    // No read comes before this save, so nothing has set the damaged file aside yet. The save
    // itself has to see that the file is no good before making a backup of it.
    stacks.BinaryBackup->SetValue("save/profile.bin", Profile(3));
    EXPECT_EQ(stacks.Binary->GetValue("save/profile.backup.bin", UserProfileData{}), Profile(1));
    EXPECT_EQ(stacks.Binary->GetValue("save/profile.bin", UserProfileData{}), Profile(3));
}

// Bits flipped so that the record still decodes (here: another whole
// record): only the store's checksum shows the damage. The backup answers,
// the damaged copy is kept aside once, and no later save copies it over the
// backup.
TEST(Checksums, AFileThatFailsItsChecksumIsDamagedAndNeverBecomesTheBackup) {
    // A complete, valid record whose content was never saved in these stacks. Decoding it
    // succeeds, so a test that only tried to decode would miss the damage.
    const Bytes decodable = *DataSave::BinarySerializerFacade::TrySerializeGenericStatic(Profile(0));
    {
        // Saved over without a read first: the damaged file is no backup.
        SaveStacks stacks;
        stacks.BinaryBackup->SetValue("save/profile.bin", Profile(1));
        stacks.BinaryBackup->SetValue("save/profile.bin", Profile(777));
        stacks.BinaryBackup->ForceSave();
        Tests::WriteFileBytes(stacks.Path("save/profile.bin"), decodable);
        stacks.BinaryBackup->SetValue("save/profile.bin", Profile(3));
        // Had the decodable file been accepted, the backup would now hold Profile(0). Profile(1)
        // shows that the checksum was asked before the copy.
        EXPECT_EQ(stacks.Binary->GetValue("save/profile.backup.bin", UserProfileData{}), Profile(1));
        EXPECT_EQ(stacks.BinaryBackup->GetValue("save/profile.bin", UserProfileData{}), Profile(3));
    }
    SaveStacks stacks;
    stacks.BinaryBackup->SetValue("save/profile.bin", Profile(1));
    stacks.BinaryBackup->SetValue("save/profile.bin", Profile(777));
    stacks.BinaryBackup->ForceSave();
    Tests::WriteFileBytes(stacks.Path("save/profile.bin"), decodable);

    // The damaged file would have read as Profile(0) without complaint; the backup's Profile(1)
    // comes back instead.
    EXPECT_EQ(stacks.BinaryBackup->GetValue("save/profile.bin", UserProfileData{}), Profile(1));
    EXPECT_EQ(stacks.Files(),
              (std::vector<std::string>{"save/profile.backup.bin", "save/profile.bin.corrupt"}));
    EXPECT_EQ(ReadFileBytes(stacks.Path("save/profile.bin.corrupt")), decodable);
    const auto reports = stacks.Errors->Reports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].Source, "BackupDataProvider`1");
    EXPECT_EQ(reports[0].Reason, ExceptionReason::converting_exception);
    EXPECT_EQ(*reports[0].Message, "The checksum of 'save/profile.bin' does not match its content");
    // Saving 2 finds no main file, as the damaged one was set aside, and leaves the backup at
    // Profile(1). Saving 3 then moves the good Profile(2) into the backup. So the backup ends at 2
    // and the main file at 3.
    for (int i = 2; i <= 3; ++i) {
        stacks.BinaryBackup->SetValue("save/profile.bin", Profile(i));
    }
    EXPECT_EQ(stacks.Binary->GetValue("save/profile.backup.bin", UserProfileData{}), Profile(2));
    EXPECT_EQ(stacks.BinaryBackup->GetValue("save/profile.bin", UserProfileData{}), Profile(3));
}

// A file saved before there were checksums reads as it is and gets one at
// its next save; the list sits beside the file and goes with it.
TEST(Checksums, AnOlderFileWithoutOneReadsAndGetsOneAtItsNextSave) {
    SaveStacks stacks;
    const auto list = DataManagement::ChecksumList::PathOf(stacks.Path("save/profile.bin"));
    // Written past the store, so no checksum list is made for it, as with a file from before the
    // lists.
    Tests::WriteFileBytes(stacks.Path("save/profile.bin"),
                          *DataSave::BinarySerializerFacade::TrySerializeGenericStatic(Profile(5)));
    EXPECT_EQ(stacks.Binary->GetValue("save/profile.bin", UserProfileData{}), Profile(5));
    // Reading does not add a list; only a save does.
    EXPECT_FALSE(std::filesystem::exists(list));
    stacks.Binary->SetValue("save/profile.bin", Profile(6));
    stacks.Binary->ForceSave();
    EXPECT_EQ(list.filename(), ".profile.bin.crc32c");
    // Each checksum takes eight hexadecimal digits and a line end, so two of them give 2 * 9 = 18
    // characters. Keeping the previous one lets the old file still match if a save stops between
    // list and file.
    EXPECT_EQ(ReadFileText(list).size(), 18u) << "the new checksum and the one before";
    EXPECT_EQ(stacks.Binary->GetValue("save/profile.bin", UserProfileData{}), Profile(6));
    stacks.Binary->Delete("save/profile.bin");
    stacks.Binary->ForceSave();
    // A list left behind would be held against whatever file is next put under this name.
    EXPECT_FALSE(std::filesystem::exists(list));
    EXPECT_TRUE(stacks.Errors->Reports().empty());
}

// An emptied or garbled list used to switch the check off, so any content
// read as good; it now counts as damage and the backup answers.
TEST(Checksums, AListThatIsThereButUnusableCountsAsDamage) {
    // The damage functions capture nothing, so plain function pointers are enough. Each gets the
    // path of the list, not of the record.
    struct Case {
        const char* Name;
        void (*Damage)(const std::filesystem::path& list);
    };
    const std::vector<Case> cases{
        {"empty", [](const std::filesystem::path& list) { Tests::WriteFileText(list, ""); }},
        {"not hexadecimal",
         [](const std::filesystem::path& list) { Tests::WriteFileText(list, "zzzzzzzz\n"); }},
        {"cut in a line", [](const std::filesystem::path& list) { Tests::WriteFileText(list, "0123"); }},
        {"a folder",
         [](const std::filesystem::path& list) {
             // A folder cannot be created where a file of that name stands, so the list has to go
             // first.
             std::filesystem::remove(list);
             std::filesystem::create_directory(list);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // A fresh folder and recorder for each case keep the count of one report below exact.
        SaveStacks stacks;
        stacks.BinaryBackup->SetValue("save/profile.bin", Profile(1));
        stacks.BinaryBackup->SetValue("save/profile.bin", Profile(2));
        stacks.BinaryBackup->ForceSave();
        // The record itself stays whole and only its list is spoilt. It is still refused, because
        // a list that is present but unusable proves nothing about the content.
        c.Damage(DataManagement::ChecksumList::PathOf(stacks.Path("save/profile.bin")));
        EXPECT_EQ(stacks.BinaryBackup->GetValue("save/profile.bin", UserProfileData{}), Profile(1));
        const auto reports = stacks.Errors->Reports();
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_EQ(*reports[0].Message, "The checksum of 'save/profile.bin' does not match its content");
    }
}

// The list is replaced before the file: a save that stops between the two
// (a kill, a full disk) leaves the old file, which still checks.
TEST(Checksums, ASaveStoppedAfterTheListLeavesTheOldFileReadable) {
    auto calls = std::make_shared<int>(0);
    // Far above any number of calls made here, so nothing fails until the test lowers it. Both
    // counters are shared pointers because the callback is copied into the disks, and the copies
    // must see the same numbers.
    auto failFrom = std::make_shared<int>(1 << 30);
    DataManagement::AtomicFile::WriteOptions options;
    // Numbers the calls from 0 through the post-increment. If the first save made n calls, they
    // were 0 to n-1 and the counter stands at n. A limit of n+1 then lets one more call pass, the
    // list's, and fails those after it.
    options.Fault = [calls, failFrom](int) { return (*calls)++ >= *failFrom ? ENOSPC : 0; };
    SaveStacks stacks(options);
    stacks.Binary->SetValue("save/profile.bin", Profile(1));
    // The counter is a plain int that moves while the queue writes, so the queue has to be idle
    // before the test reads it or changes the limit.
    stacks.Binary->ForceSave();
    // The next save's list goes in, its file does not.
    *failFrom = *calls + 1;
    stacks.Binary->SetValue("save/profile.bin", Profile(2));
    stacks.Binary->ForceSave();
    ASSERT_EQ(stacks.Errors->Reports().size(), 1u);
    // The list already names the checksum of Profile(2), but also the one before, which the old
    // file still matches.
    EXPECT_EQ(stacks.Binary->GetValue("save/profile.bin", UserProfileData{}), Profile(1));
    EXPECT_EQ(stacks.Errors->Reports().size(), 1u) << "the old file read with no report";
    *failFrom = 1 << 30;
    // The stopped save leaves nothing that blocks later ones: once writes pass again, the next
    // save goes through.
    stacks.Binary->SetValue("save/profile.bin", Profile(3));
    EXPECT_EQ(stacks.Binary->GetValue("save/profile.bin", UserProfileData{}), Profile(3));
}

// Lack of rights is not damage: the file stays where it is, whole.
TEST(SafeDisk, AFileThatMayNotBeReadIsNotSetAside) {
    if (::geteuid() == 0) {
        GTEST_SKIP() << "root ignores file modes";
    }
    SaveStacks stacks;
    stacks.BinaryBackup->SetValue("save/profile.bin", Profile(1));
    stacks.BinaryBackup->ForceSave();
    // Mode 0200 leaves the owner the right to write but not to read, so the file exists and
    // opening it for reading is refused.
    ASSERT_EQ(::chmod(stacks.Path("save/profile.bin").c_str(), 0200), 0);
    // The caller still gets the default, as with damage; the difference is in what happens to the
    // file afterwards.
    EXPECT_EQ(stacks.Binary->GetValue("save/profile.bin", UserProfileData{}), UserProfileData{});
    ::chmod(stacks.Path("save/profile.bin").c_str(), 0600);
    // No .corrupt name appears. With the rights restored, the same file gives back the saved
    // profile, so a passing lack of rights costs no data.
    EXPECT_EQ(stacks.Files(), std::vector<std::string>{"save/profile.bin"});
    EXPECT_EQ(stacks.Binary->GetValue("save/profile.bin", UserProfileData{}), Profile(1));
}

// Make puts something other than a regular file at the path where the record belongs.
struct NotAFileCase {
    const char* Name;
    std::function<void(const std::filesystem::path& at)> Make;
};

class NotAFile : public ::testing::TestWithParam<NotAFileCase> {};

// Read as missing, such a record gave a fresh game whose every save failed.
TEST_P(NotAFile, WhereASavedFileGoesIsDamageSetAsideForTheNextSave) {
    SaveStacks stacks;
    std::filesystem::create_directories(stacks.Path("save"));
    GetParam().Make(stacks.Path("save/profile.bin"));
    // The default is returned, but with a report: something stands at the path, so this is not the
    // silent case of a missing entry.
    EXPECT_EQ(stacks.Binary->GetValue("save/profile.bin", Profile(7)), Profile(7));
    const auto reports = stacks.Errors->Reports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].Reason, ExceptionReason::read_exception);
    EXPECT_EQ(reports[0].Object, "save/profile.bin");
    // Looks at the entry itself without following links, so the link case is judged by the moved
    // link and not by the folder it points to.
    EXPECT_TRUE(
        std::filesystem::exists(std::filesystem::symlink_status(stacks.Path("save/profile.bin.corrupt"))));
    int told = 0;
    // Subscribed after the damage was found, and still told once: the notice is not lost when the
    // listener arrives late. It comes with the drain below, on the thread that runs the
    // dispatcher.
    const auto damaged = stacks.Failures->Damaged().Subscribe([&told] { ++told; });
    // An entry that is simply missing gives its default and adds no notice, so the count stays at
    // one.
    EXPECT_EQ(stacks.Binary->GetValue("save/other.bin", Profile(3)), Profile(3));
    Core::GamehostMainThreadDispatcher::Drain();
    EXPECT_EQ(told, 1);

    stacks.Binary->SetValue("save/profile.bin", Profile(2));
    stacks.Binary->ForceSave();
    stacks.Queue->WaitForAll();
    // The new save has to be a real file at this path. Following links here would also accept a
    // file reached through a leftover link.
    EXPECT_TRUE(
        std::filesystem::is_regular_file(std::filesystem::symlink_status(stacks.Path("save/profile.bin"))));
    // The streamed text is evaluated only when the check fails, and then First() does hold a
    // message.
    EXPECT_FALSE(stacks.Failures->First()) << *stacks.Failures->First();
}

INSTANTIATE_TEST_SUITE_P(
    SaveLayer, NotAFile,
    ::testing::Values(NotAFileCase{"Folder",
                                   [](const std::filesystem::path& at) {
                                       // The inner folder makes it non-empty, so a plain remove
                                       // would fail and the whole folder has to be moved aside.
                                       std::filesystem::create_directories(at / "inside");
                                   }},
                      NotAFileCase{"LinkToAFolder",
                                   [](const std::filesystem::path& at) {
                                       std::filesystem::create_directories(at.parent_path() / "elsewhere");
                                       // A relative target is resolved from the link's own folder,
                                       // so this points to the "elsewhere" made beside it.
                                       std::filesystem::create_directory_symlink("elsewhere", at);
                                   }}),
    [](const auto& param) { return std::string(param.param.Name); });

TEST(SafeDisk, SavedFilesAreTheOwnersAloneWhateverTheUmask) {
    SaveStacks stacks;
    stacks.Binary->SetValue("save/profile.bin", Profile(1));
    stacks.Binary->ForceSave();
    ASSERT_EQ(stacks.Files(), std::vector<std::string>{"save/profile.bin"});
    // Compared for equality, so a single extra bit for group or others fails the test.
    const auto ownerOnly = std::filesystem::perms::owner_read | std::filesystem::perms::owner_write;
    EXPECT_EQ(std::filesystem::status(stacks.Path("save/profile.bin")).permissions(), ownerOnly);
    // Files() leaves checksum lists out, so this one is named by its path. It must be as closed as
    // the record it belongs to.
    EXPECT_EQ(std::filesystem::status(stacks.Path("save/.profile.bin.crc32c")).permissions(), ownerOnly);
    EXPECT_FALSE(stacks.Failures->First());
}

TEST(QueuedDisk, ANewerSaveOfAWaitingFileReplacesTheOlderOne) {
    SaveStacks stacks;
    // Hold the worker on another file so the saves below wait their turn.
    std::mutex gate;
    // Locked before the job is posted, so the job is certain to block on it. Until the unlock,
    // nothing may wait for the whole queue, Files() included, or the test would hang on a job that
    // cannot end.
    std::unique_lock hold(gate);
    stacks.Queue->Post({"other"}, [&] { std::lock_guard wait(gate); });
    // All five saves are made while the worker is stuck. Replacing a waiting save must still keep
    // the pair right: 5 in the main file and 4 in the backup, although neither 4 nor the ones
    // before it had reached the disk when replaced.
    for (int i = 1; i <= 5; ++i) {
        stacks.BinaryBackup->SetValue("save/profile.bin", Profile(i));
    }
    hold.unlock();
    EXPECT_EQ(stacks.BinaryBackup->GetValue("save/profile.bin", UserProfileData{}), Profile(5));
    // The backup still holds the save before the last one.
    EXPECT_EQ(stacks.Binary->GetValue("save/profile.backup.bin", UserProfileData{}), Profile(4));
}

// One way for a write to fail and the report it should lead to; Name also becomes the test's name.
struct FaultCase {
    const char* Name;
    int Errno;
    ExceptionReason Reason;
    const char* Source;
};

class WriteFaults : public ::testing::TestWithParam<FaultCase> {};

TEST_P(WriteFaults, AreReportedWithinTheSendersLimits) {
    DataManagement::AtomicFile::WriteOptions options;
    // Answers each call with the same error, so no write in this test can succeed.
    options.Fault = [error = GetParam().Errno](int) { return error; };
    SaveStacks stacks(options);
    // Up to six writes fail, three for each file, yet two reports are expected. The repeats for a
    // path add none.
    for (int i = 0; i < 3; ++i) {
        stacks.Binary->SetValue("save/a.bin", Profile(i));
        stacks.Binary->SetValue("save/b.bin", Profile(i));
    }
    stacks.Binary->ForceSave();
    const auto reports = stacks.Errors->Reports();
    ASSERT_EQ(reports.size(), 2u) << GetParam().Name;
    for (const auto& report : reports) {
        EXPECT_EQ(report.Source, GetParam().Source);
        EXPECT_EQ(report.Reason, GetParam().Reason);
    }
    // Reports come in the order the files were first saved, which shows that the queue keeps that
    // order across keys.
    EXPECT_EQ(reports[0].Object, "save/a.bin");
    EXPECT_EQ(reports[1].Object, "save/b.bin");
    // The player hears of the first failure only.
    ASSERT_TRUE(stacks.Failures->First());
    EXPECT_TRUE(stacks.Failures->First()->starts_with("cannot write save/a.bin: "))
        << *stacks.Failures->First();
    int told = 0;
    // Two drains follow and the count must stay at one: the notice is given once, even to a
    // listener that subscribes after the failures.
    const auto failed = stacks.Failures->Failed().Subscribe([&told] { ++told; });
    Core::GamehostMainThreadDispatcher::Drain();
    Core::GamehostMainThreadDispatcher::Drain();
    EXPECT_EQ(told, 1);
    // The text is checked for the full disk alone. No storage info was handed in, and the free
    // space then shows as 2^64 - 1, the largest 64-bit unsigned value; 158 is the size of the data
    // to be written.
    if (GetParam().Errno == ENOSPC) {
        EXPECT_EQ(*reports[0].Message,
                  "Not enough space for file (18446744073709551615b of 158b are available)");
    }
    // Files() also lists hidden files other than checksum lists, so this covers partly written
    // leftovers as well.
    EXPECT_TRUE(stacks.Files().empty());
}

// A folder refused by the file system gives one report per path; a full disk
// two reports in all, whatever the path.
INSTANTIATE_TEST_SUITE_P(SaveLayer, WriteFaults,
                         ::testing::Values(FaultCase{"ReadOnlyFolder", EACCES,
                                                     ExceptionReason::write_exception,
                                                     "DiskOperationsSafeDecorator.Write"},
                                           FaultCase{"NoSpaceLeft", ENOSPC, ExceptionReason::write_exception,
                                                     "DiskOperationsSafeDecorator.Write"}),
                         [](const auto& param) { return std::string(param.param.Name); });

// Gives a fixed number that the test can look for in the message.
struct FixedFreeSpace : DataSave::IStorageInfoProvider {
    std::uint64_t GetAvailableSpace() const override { return 100; }
};

TEST(SafeDisk, TheOutOfSpaceReportCarriesTheFreeSpaceAndTheDataSize) {
    DataManagement::AtomicFile::WriteOptions options;
    // The error alone decides that the disk is full. The reported 100 bytes would hold the 5 of
    // data, so the two numbers are for information and are not compared.
    options.Fault = [](int) { return ENOSPC; };
    SaveStacks stacks(options, std::make_shared<FixedFreeSpace>());
    stacks.Text->SetValue<std::string>("save/name", "abc");
    stacks.Text->ForceSave();
    const auto reports = stacks.Errors->Reports();
    ASSERT_EQ(reports.size(), 1u);
    // The text's size counts its characters, quotes included.
    EXPECT_EQ(*reports[0].Message, "Not enough space for file (100b of 5b are available)");
}

TEST(SafeDisk, WritesMakeTheFoldersOfAPerGameKey) {
    SaveStacks stacks;
    // None of these folders exists yet; the write has to create the whole chain.
    stacks.Binary->SetValue("save/game/default/default_profile.bin", Bytes{1, 2});
    EXPECT_EQ(stacks.Files(), std::vector<std::string>{"save/game/default/default_profile.bin"});
    // DeleteAll takes only the files directly in the base folder.
    stacks.Dir.Write("top.txt", "x");
    // Removes top.txt although this provider never wrote it, and leaves the record three folders
    // down.
    stacks.Binary->DeleteAll();
    EXPECT_EQ(stacks.Files(), std::vector<std::string>{"save/game/default/default_profile.bin"});
}

// A small manager over one record, for the test below. It loads in its own constructor body, since
// virtual calls made from a base constructor would not reach its DataKey and OnDefaultDataCreated.
// DefaultsCreated is already initialised by then, so the count made during loading is kept.
class ProfileManager : public DataSave::DataManagerBaseWithNotify<UserProfileData> {
public:
    explicit ProfileManager(std::shared_ptr<DataManagement::IDataProvider> provider)
        : DataManagerBaseWithNotify(std::move(provider)) {
        LoadData();
    }

    std::int32_t Hints() const { return Data()->Hints; }
    void SetHints(std::int32_t value) { SetField(MutableData().Hints, value, "Hints"); }

    int DefaultsCreated = 0;

protected:
    std::string DataKey() const override { return "save/profile.bin"; }
    void OnDefaultDataCreated() override { ++DefaultsCreated; }
};

TEST(DataManager, AnnouncesAChangeBeforeTheFileChangesAndSkipsEqualValues) {
    SaveStacks stacks;
    ProfileManager manager(stacks.BinaryBackup);
    // Loading from an empty folder makes one default record in memory but does not save it, so
    // Exists() stays false.
    EXPECT_EQ(manager.DefaultsCreated, 1);
    EXPECT_FALSE(manager.Exists());

    std::vector<std::string> seen;
    const auto subscription = manager.PropertyChanged.Subscribe([&](const auto& sender,
                                                                    std::string_view name) {
        // The record in memory already has the new value when listeners are called. The read that
        // follows uses -1 as its default, a hint count never saved here, so getting it back means
        // that there is no file yet.
        seen.push_back(std::string(name) + "=" + std::to_string(sender.Data()->Hints));
        // The file still holds what it held before the change.
        seen.push_back(stacks.BinaryBackup->GetValue("save/profile.bin", Profile(-1)).Hints == -1 ? "no file"
                                                                                                  : "old");
    });
    manager.SetHints(4);
    EXPECT_EQ(seen, (std::vector<std::string>{"Hints=4", "no file"}));
    // The setter saves by itself; no ForceSave is needed, because Files() waits for the queue.
    EXPECT_EQ(stacks.Files(), std::vector<std::string>{"save/profile.bin"});

    // An equal value writes nothing: a file removed by hand stays away.
    stacks.BinaryBackup->ForceSave();
    std::filesystem::remove(stacks.Path("save/profile.bin"));
    manager.SetHints(4);
    // Two entries are what the single change to 4 left, so setting 4 again called no listener
    // either.
    EXPECT_EQ(seen.size(), 2u);
    EXPECT_TRUE(stacks.Files().empty());
    manager.SetHints(5);
    // Only the main file appears: the earlier one had been removed, so there was nothing to turn
    // into a backup.
    EXPECT_EQ(stacks.Files(), std::vector<std::string>{"save/profile.bin"});

    // A second manager finds the saved record, so it takes 5 from the file and makes no default.
    ProfileManager reloaded(stacks.BinaryBackup);
    EXPECT_EQ(reloaded.Hints(), 5);
    EXPECT_EQ(reloaded.DefaultsCreated, 0);
}

} // namespace
} // namespace Corvane::Tallyrun::Testing
