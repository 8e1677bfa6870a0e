/*
 * Checks how level data is kept on disk and how writes are held back before they get there. The
 * storage tests drive a real DataStorage in a temporary folder and compare whole file texts, so
 * separators, blank lines and the final newline are part of what they fix. Old files have to be in
 * place before the folder is opened, because opening is what triggers migration and the version
 * stamp. The pending tests put the decorator over a recording storage instead, and compare the
 * order of the writes that Commit lets through.
 */
#include "base/Format.h"
#include "board/format/BoardDataSerializer.h"
#include "tools/ToolsFixture.h"
#include "tools/levelgen/DataMigrator.h"
#include "tools/levelgen/DataStorage.h"
#include "tools/levelgen/PendingDataStorageDecorator.h"
#include "tools/playtest/PlayTestRunnerUtils.h"

namespace {

using namespace Corvane::Tallyrun;
namespace PlayTest = Corvane::Tallyrun::Tools::PlayTest;
using namespace Corvane::Tallyrun::Tools::LevelGen;
using PlayTest::PlayTestRunnerUtils;
using ToolsTests::ReadFileText;
using ToolsTests::TempDirectory;
using ToolsTests::WriteFileText;
using AvgRunResult = PlayTest::PlayTestRunner::AvgRunResult;

// First line expected in results.csv. It comes from the runner's own constant, so the expected
// texts follow a change of columns there, while the rows spelled out below would need editing by
// hand.
const std::string Header = PlayTestRunnerUtils::ResultsCsvHeader;

AvgRunResult Result(int level, float wins) {
    AvgRunResult result;
    result.Id = std::to_string(level);
    result.Runs = 10;
    result.Wins = wins;
    result.AddsOnStart = 5;
    return result;
}

// Drops everything but the text of each entry, in logged order, so a test can compare the log with
// a plain list.
std::vector<std::string> Messages(const GeneratorLogger& logger) {
    std::vector<std::string> messages;
    for (const auto& entry : logger.Entries()) {
        messages.push_back(entry.Message);
    }
    return messages;
}

// A level folder opened by a storage with its migrator, as the tool opens it.
struct Folder {
    TempDirectory Dir;
    // Members are built in declaration order: Logger has to precede Storage, and both have to
    // precede Migrator, whose initializer uses them. Dir comes first and so is destroyed last,
    // after the objects that work in it.
    std::shared_ptr<GeneratorLogger> Logger = std::make_shared<GeneratorLogger>();
    DataStorage Storage{Logger};
    DataMigrator Migrator{Storage, Logger};

    // Kept apart from construction so that a test can first write .version or results.csv into Dir
    // and have them seen as an existing folder.
    void Open() { Storage.SelectDirectory(Dir.Path().string()); }
};

TEST(LevelStorage, SelectingAnEmptyFolderStampsItAndMakesItsSubfolders) {
    Folder folder;
    int changes = 0;
    const auto changed = folder.Storage.OnDirectoryChanged().Subscribe([&] { ++changes; });
    folder.Open();
    EXPECT_EQ(ReadFileText(folder.Dir / ".version"), "0.4");
    EXPECT_TRUE(std::filesystem::is_directory(folder.Dir / "Levels"));
    EXPECT_TRUE(std::filesystem::is_directory(folder.Dir / "Meta"));
    // With no results.csv there is nothing to convert, so a new folder gets its stamp without a
    // migration message.
    EXPECT_TRUE(Messages(*folder.Logger).empty());
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(folder.Storage.IsSelected());
    // Giving up the folder raises the same event as choosing one, which takes the count from 1 to
    // 2.
    folder.Storage.SelectDirectory("");
    EXPECT_FALSE(folder.Storage.IsSelected());
    EXPECT_EQ(changes, 2);
}

TEST(LevelStorage, AFolderThatCannotBeMadeIsNotTakenAndThePreviousOneStays) {
    Folder folder;
    folder.Open();
    // A regular file cannot have children, so creating a directory below plain_file fails on any
    // platform.
    WriteFileText(folder.Dir / "plain_file", "not a folder");
    int changes = 0;
    // Subscribed after Open, so the count covers just the failed selection and has to stay 0.
    const auto changed = folder.Storage.OnDirectoryChanged().Subscribe([&] { ++changes; });
    folder.Storage.SelectDirectory((folder.Dir / "plain_file" / "levels").string());
    EXPECT_EQ(folder.Storage.BaseDirectory(), folder.Dir.Path().string());
    EXPECT_EQ(changes, 0);
    const auto messages = Messages(*folder.Logger);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("plain_file"), std::string::npos);
    // The folder still open takes the writes.
    folder.Storage.StoreMetaData(1, DataStorage::DefaultMetaData);
    EXPECT_TRUE(std::filesystem::exists(folder.Dir / "Meta" / "1.meta"));
}

TEST(LevelStorage, OlderFoldersAreMigrated) {
    const std::string nineColumns = "Runs,Wins,AddsUsed,H,V,D,R,E,S";
    const std::string tenColumns = "Id,Runs,Wins,AddsUsed,H,V,D,R,E,S";
    const struct {
        const char* Name;
        std::optional<std::string> Version;
        std::string Results;
        std::string Expected;
        // Number of "migration complete" messages expected. A step is logged even if it leaves the
        // text as it was, as the 0.2 case shows with 1.
        int Migrations;
    } cases[] = {
        {"NoVersionNineColumns", std::nullopt,
         nineColumns + "\n10,0.5,1,2,3,4,5,6,7\n\n8,0.25,1,1,1,1,1,1,1\n",
         Header + "\n1,10,0.5,1,2,3,4,5,6,7\n\n3,8,0.25,1,1,1,1,1,1,1\n", 2},
        {"Version03TenColumns", "0.3", tenColumns + "\n1,10,0.5,1,2,3,4,5,6,7\n\n3,8,0.25,1,1,1,1,1,1,1",
         Header + "\n1,10,0.5,5,1,2,3,4,5,6,7\n\n3,8,0.25,5,1,1,1,1,1,1,1\n", 1},
        {"Version04", "0.4", tenColumns + "\n1,10,0.5,1,2,3,4,5,6,7\n",
         tenColumns + "\n1,10,0.5,1,2,3,4,5,6,7\n", 0},
        {"Version02OtherColumns", "0.2", Header + "\n1,10,0.5,5,1,1,1,1,1,1,1,2,3\n",
         Header + "\n1,10,0.5,5,1,1,1,1,1,1,1,2,3\n", 1},
    };
    for (const auto& c : cases) {
        Folder folder;
        // An empty optional means that no .version file is written at all, which is a different
        // start from a file with an old number.
        if (c.Version) {
            WriteFileText(folder.Dir / ".version", *c.Version);
        }
        WriteFileText(folder.Dir / "results.csv", c.Results);
        folder.Open();
        EXPECT_EQ(ReadFileText(folder.Dir / "results.csv"), c.Expected) << c.Name;
        EXPECT_EQ(ReadFileText(folder.Dir / ".version"), "0.4") << c.Name;
        // Round brackets pick the constructor that repeats one string; with a count of 0 it gives
        // an empty list, which is the "no migration" case.
        EXPECT_EQ(Messages(*folder.Logger), std::vector<std::string>(static_cast<std::size_t>(c.Migrations),
                                                                     "Results file migration complete"))
            << c.Name;
    }
}

TEST(LevelStorage, UnreadableVersionCountsAsTheOldest) {
    Folder folder;
    WriteFileText(folder.Dir / ".version", "four");
    WriteFileText(folder.Dir / "results.csv", "a,b,c,d,e,f,g,h,i\n1,2,3,4,5,6,7,8,9\n");
    // Has to exist before Open, since the complaint about the version is printed while the folder
    // is being selected.
    const ToolsTests::ConsoleCapture console;
    folder.Open();
    EXPECT_EQ(console.Lines(), std::vector<std::string>{"Not a version: 'four'"});
    EXPECT_EQ(ReadFileText(folder.Dir / "results.csv"), Header + "\n1,1,2,3,4,5,6,7,8,9\n");
    EXPECT_EQ(ReadFileText(folder.Dir / ".version"), "0.4");
    // Surrounding blanks are accepted and a third part is optional.
    EXPECT_EQ(ToolVersion::TryParse(" 0.4.1 "), (ToolVersion{0, 4, 1}));
    // A folder is stamped "0.4", yet the current version sorts below 0.4.0: a third part of zero
    // makes a later version, not an equal one. Comparisons against three-part versions have to
    // allow for that.
    EXPECT_LT(ToolVersion::Current(), (ToolVersion{0, 4, 0}));
    // One part alone and a negative part both give an empty result instead of an exception.
    EXPECT_FALSE(ToolVersion::TryParse("1"));
    EXPECT_FALSE(ToolVersion::TryParse("1.-2"));
}

TEST(LevelStorage, ResultLinesExtendTheFileAndKeepOneHeader) {
    Folder folder;
    folder.Open();
    folder.Storage.StoreTestRunResults(5, Result(5, 0.5f));
    EXPECT_EQ(ReadFileText(folder.Dir / "results.csv"), Header + "\n\n\n\n\n5,10,0.5,5,0,0,0,0,0,0,0,0,0\n");
    WriteFileText(folder.Dir / "results.csv", Header + "\n");
    folder.Storage.StoreTestRunResults(3, Result(3, 1));
    EXPECT_EQ(ReadFileText(folder.Dir / "results.csv"), Header + "\n\n\n3,10,1,5,0,0,0,0,0,0,0,0,0\n");
    EXPECT_EQ(folder.Storage.ReadResults(3), Result(3, 1));
    // Level 2 falls on a blank padding line and level 9 lies past the end of the file; both read
    // as a default result.
    EXPECT_EQ(folder.Storage.ReadResults(2), AvgRunResult{});
    EXPECT_EQ(folder.Storage.ReadResults(9), AvgRunResult{});
    // The line index counts from 0, so -1 is the first value refused.
    BoardTests::ExpectThrows<Corvane::Base::ArgumentOutOfRangeException>(
        [&] { DataStorage::SetFileLine(folder.Dir / "x.txt", -1, "x"); },
        "lineIdx must be non-negative (actual: -1)", "lineIdx");
}

TEST(LevelStorage, BoardsRoundTripWithTheirAdds) {
    Folder folder;
    folder.Open();
    const auto board = BoardTests::MakeBoard("1 2 3 * 5 . 7", 3);
    folder.Storage.StoreBoardData(2, board->DataPtr(), 7);
    const auto text = Gameplay::BoardDataSerializer::SerializeToBase64(board->GetData(), 7);
    EXPECT_EQ(ReadFileText(folder.Dir / "Levels" / "2"), text);
    // all.txt has no header, so level N is on line N - 1: level 2 follows one blank line. In
    // results.csv the same level would be one line lower.
    EXPECT_EQ(ReadFileText(folder.Dir / "Levels" / "all.txt"), "\n" + text + "\n");
    const auto stored = folder.Storage.ReadBoardData(2);
    ASSERT_TRUE(stored.Data);
    EXPECT_EQ(stored.AddsCount, 7);
    // Boards are compared by serializing the one read back with the same adds count, 7, since that
    // count is part of the text.
    EXPECT_EQ(Gameplay::BoardDataSerializer::SerializeToBase64(*stored.Data, 7), text);

    // A board text that carries no adds count reads back with 5.
    WriteFileText(folder.Dir / "Levels" / "3",
                  Gameplay::BoardDataSerializer::SerializeToBase64(
                      board->GetData(), Gameplay::BoardDataSerializer::NoAddsCount));
    EXPECT_EQ(folder.Storage.ReadBoardData(3).AddsCount, 5);
    // A level without a file gives a null Data, not an error, so callers have to test Data before
    // using it.
    EXPECT_FALSE(folder.Storage.ReadBoardData(4).Data);
    EXPECT_EQ(folder.Storage.ReadBoardData(4).AddsCount, 5);

    folder.Storage.StoreMetaData(2, LevelMetaData{3});
    EXPECT_EQ(ReadFileText(folder.Dir / "Meta" / "2.meta"), R"({"PairsCount":3})");
    EXPECT_EQ(folder.Storage.ReadMetaData(2), LevelMetaData{3});
    EXPECT_EQ(folder.Storage.ReadMetaData(8), DataStorage::DefaultMetaData);
}

TEST(LevelStorage, UnreadableFilesAreLoggedAndGiveDefaults) {
    Folder folder;
    folder.Open();
    WriteFileText(folder.Dir / "Levels" / "1", "garbage!");
    // Valid JSON with a value of the wrong type, while the next file breaks off in the middle; the
    // two fail at different stages and both end in the default.
    WriteFileText(folder.Dir / "Meta" / "1.meta", "{\"PairsCount\":\"many\"}");
    WriteFileText(folder.Dir / "Meta" / "2.meta", "[");
    // The row stops after three values, fewer than the header names.
    WriteFileText(folder.Dir / "results.csv", Header + "\n1,10,0.5\n");
    const ToolsTests::ConsoleCapture console;
    const auto stored = folder.Storage.ReadBoardData(1);
    EXPECT_FALSE(stored.Data);
    EXPECT_EQ(stored.AddsCount, 5);
    EXPECT_EQ(folder.Storage.ReadMetaData(1), DataStorage::DefaultMetaData);
    EXPECT_EQ(folder.Storage.ReadMetaData(2), DataStorage::DefaultMetaData);
    EXPECT_EQ(folder.Storage.ReadResults(1), AvgRunResult{});
    const auto messages = Messages(*folder.Logger);
    // The messages follow the order of the four reads above. The assertion stops the test here if
    // one is absent, before the list is indexed.
    ASSERT_EQ(messages.size(), 4u);
    // Searching from position 0 and expecting 0 is a prefix test, so the reason after the path is
    // left open.
    EXPECT_EQ(messages[0].rfind("Error reading " + (folder.Dir / "Levels" / "1").string() + ": ", 0), 0u)
        << messages[0];
    EXPECT_EQ(messages[1], "Error reading " + (folder.Dir / "Meta" / "1.meta").string() +
                               ": PairsCount is not an integer");
    EXPECT_EQ(messages[3], "Error reading results: Wrong format");
    // Of the four failures, the results row is the one that also prints to the console; the others
    // go to the logger alone.
    EXPECT_EQ(console.Lines(), std::vector<std::string>{"Wrong format"});
}

TEST(LevelStorage, RemovingALevelClearsItsLinesAndKeepsItsMeta) {
    Folder folder;
    folder.Open();
    folder.Storage.StoreMetaData(4, LevelMetaData{2});
    folder.Storage.RemoveData(4);
    // Level 4 never had a board, yet clearing its line still creates all.txt and pads it to four
    // empty lines. A missing results.csv, by contrast, is not created.
    EXPECT_EQ(ReadFileText(folder.Dir / "Levels" / "all.txt"), "\n\n\n\n");
    EXPECT_FALSE(std::filesystem::exists(folder.Dir / "results.csv"));
    EXPECT_TRUE(std::filesystem::exists(folder.Dir / "Meta" / "4.meta"));

    const auto board = BoardTests::MakeBoard("1 2 3");
    folder.Storage.StoreBoardData(1, board->DataPtr(), 5);
    folder.Storage.StoreTestRunResults(1, Result(1, 0.5f));
    folder.Storage.RemoveData(1);
    EXPECT_FALSE(std::filesystem::exists(folder.Dir / "Levels" / "1"));
    // The row is emptied and its line stays, so the rows of higher levels keep their positions.
    EXPECT_EQ(ReadFileText(folder.Dir / "results.csv"), Header + "\n\n");
    EXPECT_EQ(ReadFileText(folder.Dir / "Levels" / "all.txt"), "\n\n\n\n");
}

TEST(LevelStorage, NoFolderReadsDefaultsAndRefusesWrites) {
    auto logger = std::make_shared<GeneratorLogger>();
    DataStorage storage(logger);
    EXPECT_FALSE(storage.ReadBoardData(1).Data);
    EXPECT_EQ(storage.ReadMetaData(1), DataStorage::DefaultMetaData);
    EXPECT_EQ(storage.ReadResults(1), AvgRunResult{});
    // Opened after the first three reads, so the expected list covers ReadVersion and nothing
    // before it.
    const ToolsTests::ConsoleCapture console;
    EXPECT_EQ(storage.ReadVersion(), ToolVersion::Default());
    EXPECT_EQ(console.Lines(), std::vector<std::string>{"Directory must be selected for reading version"});
    const auto board = BoardTests::MakeBoard("1 2 3");
    // Unlike the reads, which fall back to defaults, a write with no folder has to throw, or the
    // caller would believe its data was stored.
    EXPECT_THROW(storage.StoreBoardData(1, board->DataPtr(), 5), Corvane::Base::InvalidOperationException);
    EXPECT_THROW(storage.StoreMetaData(1, {}), Corvane::Base::InvalidOperationException);
    EXPECT_THROW(storage.RemoveData(1), Corvane::Base::InvalidOperationException);
    EXPECT_THROW(storage.StoreTestRunResults(1, {}), Corvane::Base::InvalidOperationException);
}

// Records the writes that reach it; can fail on one kind of write.
class RecordingStorage final : public IDataStorage {
public:
    std::vector<std::string> Calls;
    // Start of the recorded text of the calls that should throw; "results" makes
    // StoreTestRunResults fail. Left empty, nothing fails.
    std::string FailOn;

    bool IsSelected() const override { return true; }
    std::string BaseDirectory() const override { return "/levels"; }
    Corvane::Base::Event<>& OnDirectoryChanged() override { return _changed; }
    Corvane::Base::Event<ToolVersion>& OnDirectoryChangedMigrations() override { return _migrations; }
    void StoreBoardData(int level, std::shared_ptr<const Gameplay::BoardData>, std::uint8_t adds) override {
        // The expected texts need the 8-bit adds count printed as a number: 4 gives "board 2 4".
        Record(Corvane::Base::Format("board {0} {1}", level, adds));
    }
    void StoreMetaData(int level, const LevelMetaData& meta) override {
        Record(Corvane::Base::Format("meta {0} {1}", level, meta.PairsCount));
    }
    void RemoveData(int level) override { Record(Corvane::Base::Format("remove {0}", level)); }
    void StoreTestRunResults(int level, const AvgRunResult&) override {
        Record(Corvane::Base::Format("results {0}", level));
    }
    StoredBoard ReadBoardData(int) override { return {}; }
    LevelMetaData ReadMetaData(int) override { return {}; }
    void SelectDirectory(const std::string&) override {}
    void Commit() override {}
    // The fixed 0.25 marks an answer from this storage, so a test can tell it from a pending
    // result with other wins.
    AvgRunResult ReadResults(int level) override { return Result(level, 0.25f); }

private:
    void Record(const std::string& call) {
        // The empty check is needed because an empty prefix matches any text, which would make
        // each write fail. The throw comes before the call is recorded, so Calls lists completed
        // writes only.
        if (call.rfind(FailOn, 0) == 0 && !FailOn.empty()) {
            throw Corvane::Base::InvalidOperationException("disk full");
        }
        Calls.push_back(call);
    }
    Corvane::Base::Event<> _changed;
    Corvane::Base::Event<ToolVersion> _migrations;
};

TEST(PendingStorage, HoldsOneEntryPerKindUntilCommit) {
    const auto board = BoardTests::MakeBoard("1 2 3");
    const struct {
        const char* Name;
        std::function<void(PendingDataStorageDecorator&)> Writes;
        std::vector<std::string> Committed;
    } cases[] = {
        {"RemovalDropsAnEarlierMeta",
         [](auto& s) {
             s.StoreMetaData(7, {3});
             s.RemoveData(7);
         },
         {"remove 7"}},
        {"MetaAfterRemovalIsWrittenFirst",
         [](auto& s) {
             // Meta goes out before the removal although it was stored later. With DataStorage the
             // meta survives this, because RemoveData leaves the meta file in place.
             s.RemoveData(7);
             s.StoreMetaData(7, {3});
         },
         {"meta 7 3", "remove 7"}},
        {"BoardAndResultsCancelARemoval",
         [&](auto& s) {
             // Storing a board and results withdraws the removal. The commit order is fixed as
             // board, results, meta: results are stored first here but written second.
             s.RemoveData(2);
             s.StoreTestRunResults(2, Result(2, 1));
             s.StoreBoardData(2, board->DataPtr(), 4);
             s.StoreMetaData(2, {1});
         },
         {"board 2 4", "results 2", "meta 2 1"}},
        {"ASecondWriteOfAKindReplacesTheFirst",
         [&](auto& s) {
             // There is one slot per kind, not per level, so the board of level 3 pushes out that
             // of level 1, which is never written.
             s.StoreBoardData(1, board->DataPtr(), 5);
             s.StoreBoardData(3, board->DataPtr(), 6);
         },
         {"board 3 6"}},
    };
    for (const auto& c : cases) {
        auto inner = std::make_shared<RecordingStorage>();
        PendingDataStorageDecorator storage(inner);
        c.Writes(storage);
        EXPECT_TRUE(inner->Calls.empty()) << c.Name;
        storage.Commit();
        EXPECT_EQ(inner->Calls, c.Committed) << c.Name;
        EXPECT_FALSE(storage.HasPending()) << c.Name;
        // A commit that succeeds empties the slots, so a second one adds no calls.
        storage.Commit();
        EXPECT_EQ(inner->Calls, c.Committed) << c.Name;
    }
}

TEST(PendingStorage, PendingResultsOfTheSameLevelAreRead) {
    auto inner = std::make_shared<RecordingStorage>();
    PendingDataStorageDecorator storage(inner);
    storage.StoreTestRunResults(7, Result(7, 0.75f));
    EXPECT_EQ(storage.ReadResults(7).Wins, 0.75f);
    // Another level is not answered from the pending entry but passed on to the inner storage.
    EXPECT_EQ(storage.ReadResults(8).Wins, 0.25f);
    // Discards the pending results without writing them, so level 7 is read from the inner storage
    // again.
    storage.ClearPending();
    EXPECT_EQ(storage.ReadResults(7).Wins, 0.25f);
}

TEST(PendingStorage, AFailedWriteStopsTheCommitAndKeepsEverythingPending) {
    const auto board = BoardTests::MakeBoard("1 2 3");
    auto inner = std::make_shared<RecordingStorage>();
    PendingDataStorageDecorator storage(inner);
    storage.StoreBoardData(1, board->DataPtr(), 5);
    storage.StoreTestRunResults(1, Result(1, 0.5f));
    storage.StoreMetaData(1, {4});
    // Fails the middle of three writes: the board is already through, and the meta is not tried.
    inner->FailOn = "results";
    EXPECT_THROW(storage.Commit(), Corvane::Base::InvalidOperationException);
    EXPECT_EQ(inner->Calls, std::vector<std::string>{"board 1 5"});
    EXPECT_TRUE(storage.HasPending());
    inner->FailOn.clear();
    storage.Commit();
    // The board shows up twice because nothing is dropped until the whole commit succeeds. The
    // inner storage must therefore accept the same write again.
    EXPECT_EQ(inner->Calls, (std::vector<std::string>{"board 1 5", "board 1 5", "results 1", "meta 1 4"}));
    EXPECT_THROW(PendingDataStorageDecorator(nullptr), Corvane::Base::ArgumentNullException);
}

} // namespace
