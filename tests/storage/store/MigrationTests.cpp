/*
 * Runs migrations in a temporary folder and checks what is left there: the folder's names, the
 * copies' bytes and the reports sent. A MigrationInfo gives TryMigrate the record's file name, the
 * target folder and an optional list of old files. Two tests expect the old files to become
 * numbered copies; the others expect false and exactly one report.
 */
#include "StoreTestSupport.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace Corvane::LocalDataStorage::Testing {
namespace {

class StoreMigration : public StoreTest {};

TEST_F(StoreMigration, OneOldFileBecomesTheNewestCopy) {
    const auto store = MakeStore(1);
    // The old file needs real note bytes here, because it is read back through NoteWrapper, which
    // refuses anything DecodeNote does not accept. Tests that only compare bytes get by with plain
    // text.
    WriteFileBytes(_dir / "42", EncodeNote("old progress"));
    MigrationInfo info{"42", _dir.Path().string(), std::vector<std::string>{_dir / "42"}};
    EXPECT_TRUE(store->Migration().TryMigrate(info));
    EXPECT_EQ(_dir.List(), (std::vector<std::string>{"42_back00"}));
    EXPECT_EQ(store->CreateDataWrapper<NoteWrapper>(_dir.Path().string(), "42")->Data()->Text,
              "old progress");
    EXPECT_TRUE(Reports().empty());
}

TEST_F(StoreMigration, ExistingCopyRefusesAndKeepsTheOldFile) {
    const auto store = MakeStore(1);
    WriteFileBytes(_dir / "42", ToBytes("old"));
    WriteFileBytes(_dir / "42_back00", ToBytes("current"));
    MigrationInfo info{"42", _dir.Path().string(), std::vector<std::string>{_dir / "42"}};
    EXPECT_FALSE(store->Migration().TryMigrate(info));
    EXPECT_EQ(_dir.List(), (std::vector<std::string>{"42", "42_back00"}));
    EXPECT_EQ(ToText(ReadFileBytes(_dir / "42_back00")), "current");
    const std::vector<StoreReport> reports = Reports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].Reason, "migration_failure");
    EXPECT_EQ(reports[0].Source, "42");
    // The escape is the Cyrillic capital O, so a message spelled with the Latin letter would not
    // match. The target is the store's own data folder, which the message gives as a dot.
    EXPECT_EQ(reports[0].Message,
              "failure: DataAlreadyExists\u041EnDisk | target file name: 42 | target directory: . | ");
}

TEST_F(StoreMigration, InvalidInformationTouchesNothing) {
    const auto store = MakeStore(1);
    WriteFileBytes(_dir / "42", ToBytes("old"));
    const std::string dir = _dir.Path().string();
    struct Case {
        const char* Name;
        MigrationInfo Info;
        // The expected source follows the list of old files and not the target name: an empty file
        // name still gives 42, an empty list gives an empty source and an absent list the text
        // null.
        std::string Source;
    } const cases[] = {
        {"relative folder", {"42", "relative/dir", std::vector<std::string>{_dir / "42"}}, "42"},
        {"empty file name", {"", dir, std::vector<std::string>{_dir / "42"}}, "42"},
        {"empty folder", {"42", "", std::vector<std::string>{_dir / "42"}}, "42"},
        {"empty list", {"42", dir, std::vector<std::string>{}}, ""},
        {"no list", {"42", dir, std::nullopt}, "null"},
    };
    for (const Case& c : cases) {
        // Reports add up over the rows, so without this the second row would find two.
        ClearReports();
        EXPECT_FALSE(store->Migration().TryMigrate(c.Info)) << c.Name;
        EXPECT_EQ(_dir.List(), (std::vector<std::string>{"42"})) << c.Name;
        const std::vector<StoreReport> reports = Reports();
        ASSERT_EQ(reports.size(), 1u) << c.Name;
        EXPECT_EQ(reports[0].Source, c.Source) << c.Name;
        ASSERT_TRUE(reports[0].Message) << c.Name;
        EXPECT_TRUE(reports[0].Message->starts_with("failure: InvalidMigrationInfo | "))
            << *reports[0].Message;
    }
}

TEST_F(StoreMigration, OldFilesBeyondTheCountAreDeleted) {
    const auto store = MakeStore(1);
    const std::filesystem::path target = _dir.Path() / "moved";
    std::vector<std::string> old;
    // Each file holds its own name, so the bytes found later tell which old file went where.
    for (const char* name : {"first", "second", "third"}) {
        WriteFileBytes(_dir / name, ToBytes(name));
        old.push_back(_dir / name);
    }
    // One backup to keep means two copies in all: the first two files listed become back00 and
    // back01, and the third is deleted.
    EXPECT_TRUE(store->Migration().TryMigrate({"rec", target.string(), old}));
    EXPECT_EQ(_dir.List(), (std::vector<std::string>{"moved"}));
    EXPECT_EQ(ToText(ReadFileBytes(target / "rec_back00")), "first");
    EXPECT_EQ(ToText(ReadFileBytes(target / "rec_back01")), "second");
    EXPECT_EQ(ToText(store->IO()->Read((target / "rec").string()).Bytes()), "second");
}

TEST_F(StoreMigration, FailureWhileMovingIsReported) {
    const auto store = MakeStore(1);
    // The information itself is well formed, so the failure comes from the absent old file and not
    // from the checks on the information.
    MigrationInfo info{"42", _dir.Path().string(), std::vector<std::string>{_dir / "missing"}};
    EXPECT_FALSE(store->Migration().TryMigrate(info));
    const std::vector<StoreReport> reports = Reports();
    ASSERT_EQ(reports.size(), 1u);
    ASSERT_TRUE(reports[0].Message);
    EXPECT_TRUE(
        reports[0].Message->starts_with("failure: Undefined | target file name: 42 | target directory: . | "))
        << *reports[0].Message;
    // Some detail must follow the fixed beginning, but its wording is left open.
    EXPECT_GT(reports[0].Message->size(),
              std::string("failure: Undefined | target file name: 42 | target directory: . | ").size());
}

} // namespace
} // namespace Corvane::LocalDataStorage::Testing
