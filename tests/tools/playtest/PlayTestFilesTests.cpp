/*
 * Checks the play test tool from the CSV file of tests to the CSV file of results. Read turns a
 * text into settings through a real file, the formatter tests feed hand-made games to the
 * formatters without playing, and RunProgram calls the command-line entry point inside the test
 * process and collects its exit code and output. Most expected texts are compared in full, so
 * changing a message, a column or a trailing comma in the tool breaks them. Files live in a
 * TempDirectory that each test makes for itself.
 */
#include "board/format/BoardDataSerializer.h"
#include "core/data/InvalidDataException.h"
#include "tools/ToolsFixture.h"
#include "tools/playtest/AverageCsvResultFormatter.h"
#include "tools/playtest/BranchingCsvResultFormatter.h"
#include "tools/playtest/DefaultCsvResultFormatter.h"
#include "tools/playtest/PlayTestBranchingAdditionalInfoStorage.h"
#include "tools/playtest/PlayTestRunnerUtils.h"
#include "tools/playtest/PlaytestCommands.h"

namespace {

using namespace Corvane::Tallyrun;
using namespace Corvane::Tallyrun::Tools::PlayTest;
using Entry = PlayTestRunner::TestSettings::Entry;
using ToolsTests::Game;
using ToolsTests::ReadFileText;
using ToolsTests::TempDirectory;
using ToolsTests::WriteFileText;

// Expected both on the console when the settings are read directly and in the program's error
// line, so the two share one text.
constexpr const char* InvalidHeader = "Invalid header format ('seed', 'pluses' and 'tries' are mandatory)";

// Overwrites tests.csv on each call, so one directory can serve several reads. Exceptions of the
// parser pass through to the caller, which the tests of bad fields rely on.
PlayTestRunner::TestSettings Read(const TempDirectory& dir, const std::string& text) {
    WriteFileText(dir / "tests.csv", text);
    return PlayTestRunnerUtils::CreateSettingsFromCsv(dir / "tests.csv", {});
}

// Takes the arguments without the program name. They are copied, since the name is put in front
// and --no-progress at the end; an empty list therefore still reaches the program with one option.
// A caller that does not need one of the outputs passes null for it.
int RunProgram(std::vector<std::string> args, std::string* out = nullptr, std::string* err = nullptr) {
    args.insert(args.begin(), "tallyrun-playtest");
    args.push_back("--no-progress");
    // Filled after the last change to args: the pointers lead into its strings, and a later insert
    // could leave them dangling.
    std::vector<const char*> argv;
    for (const auto& a : args) {
        argv.push_back(a.c_str());
    }
    std::ostringstream o;
    std::ostringstream e;
    const int code = RunPlaytestProgram(static_cast<int>(argv.size()), argv.data(), o, e);
    if (out) {
        *out = o.str();
    }
    if (err) {
        *err = e.str();
    }
    return code;
}

TEST(TestFile, NamesEverySkippedLine) {
    const TempDirectory dir;
    const auto settings = Read(dir, "seed,pluses,tries\n00000000323,5,0\n00000000323,5,2\n0000000g323,5,3\n"
                                    "00000000323,5,-4\n00000000323,5,2147483647\n");
    ASSERT_TRUE(settings.Tests);
    EXPECT_EQ(settings.Tests->size(), 1u);
    EXPECT_EQ(
        settings.Skipped,
        (std::vector<std::string>{
            "Line 2 skipped: tries is 0, not from 1 to 100000",
            "Line 4 skipped: '0000000g323' is not a seed text (8 hex digits of the seed, a pairs digit and "
            "optionally 2 hex digits of the cell count, in upper case)",
            "Line 5 skipped: tries is -4, not from 1 to 100000",
            // Each game keeps its result: a huge count would be reserved up front.
            "Line 6 skipped: tries is 2147483647, not from 1 to 100000"}));
}

TEST(TestFile, ReadsTestsAndSkipsTheUnplayable) {
    const TempDirectory dir;
    // Columns may come in any order, an unknown one such as "name" does no harm, and lines may end
    // in CR LF. The quotes keep the comma inside the pattern field.
    const auto settings = Read(dir, "name,seed,tries,pluses,pattern\r\n"
                                    "a,000000001,10,3,\"0 0 1,1\"\r\n"
                                    "b,00000000323,0,5,0\r\n"
                                    "c,0000000G323,4,5,\r\n"
                                    "d,0000000A523,2,4,\r\n"
                                    "e,12345678,2,4,\r\n");
    ASSERT_TRUE(settings.Tests);
    // Tests a and d remain. Of the others, b has no tries, c has a G among its hex digits and e is
    // one digit short of a seed with its pairs digit.
    ASSERT_EQ(settings.Tests->size(), 2u);
    // A seed text is read as written, as the game reads it: 000000001 is
    // seed 0 with 1 pair and 35 cells, never padded into a one-cell board,
    // and a text too short for a seed is none.
    EXPECT_EQ((*settings.Tests)[0],
              (Entry{"000000001", 3, 10, Gameplay::BitArray{true, true, false, false}}));
    EXPECT_EQ(settings.Skipped.back(),
              "Line 6 skipped: '12345678' is not a seed text (8 hex digits of the seed, a pairs digit and "
              "optionally 2 hex digits of the cell count, in upper case)");
    // An empty last field is dropped by the splitter: no pattern.
    EXPECT_EQ((*settings.Tests)[1], (Entry{"0000000A523", 4, 2, std::nullopt}));
    // Without the column there is no pattern at all.
    EXPECT_EQ((*Read(dir, "seed,pluses,tries\n00000000323,5,1\n").Tests)[0].Pattern, std::nullopt);
}

TEST(TestFile, HeaderWithoutTheRequiredColumnsGivesNoTests) {
    // Names are matched with their case and split at commas alone, so a capital letter or a
    // semicolon is as bad as a missing column. The test line below the header is valid, which
    // leaves the header as the sole cause.
    for (const char* header : {"Seed,Pluses,Tries", "seed,pluses", "", "seed;pluses;tries"}) {
        const TempDirectory dir;
        const ToolsTests::ConsoleCapture console;
        const auto settings = Read(dir, std::string(header) + "\n00000000323,5,1\n");
        // A bad header is not an exception: Tests stays empty and one line goes to the console.
        EXPECT_FALSE(settings.Tests) << header;
        EXPECT_EQ(console.Lines(), std::vector<std::string>{InvalidHeader}) << header;
    }
}

TEST(TestFile, BadFieldsFailNamingTheLine) {
    // These fail the whole file, even when a good line came first, whereas a tries count outside
    // its range merely skips its line. A number too large for an int, such as 99999999999, counts
    // as no integer. An empty line is a test without a seed, while the line break that ends the
    // file adds no line.
    const struct {
        const char* Text;
        const char* Message;
    } cases[] = {
        {"seed,pluses,tries\n00000000323,5,1\n00000000323,5,many\n",
         "Line 3: tries is not an integer: 'many'"},
        {"seed,pluses,tries\n00000000323,5.5,1\n", "Line 2: pluses is not an integer: '5.5'"},
        {"seed,pluses,tries\n00000000323,5,99999999999\n", "Line 2: tries is not an integer: '99999999999'"},
        {"seed,pluses,tries\n00000000323,-1,1\n", "Line 2: pluses must be from 0 to 255, not -1"},
        // Refused before anything is allocated for the adds.
        {"seed,pluses,tries\n00000000323,2000000000,1\n",
         "Line 2: pluses must be from 0 to 255, not 2000000000"},
        {"seed,pluses,tries\n00000000323,5\n", "Line 2 has no 'tries' field"},
        {"seed,pluses,tries\n00000000323,5,1\n\n", "Line 3 has no 'seed' field"}};
    for (const auto& c : cases) {
        const TempDirectory dir;
        BoardTests::ExpectThrows<Corvane::Base::FormatException>([&] { Read(dir, c.Text); }, c.Message);
    }
}

TEST(TestFile, ResultFileLiesBesideTheTests) {
    const TempDirectory dir;
    WriteFileText(dir / "tests" / "tests.csv", "seed,pluses,tries\n00000000323,2,2\n");
    const auto output = PlayTestRunnerUtils::RunFromCsvPath(dir / "tests" / "tests.csv", {},
                                                            DefaultCsvResultFormatter(), {}, {});
    ASSERT_TRUE(output);
    // The name is that of the tests file with "_result" before the extension, in the same
    // directory.
    EXPECT_EQ(*output, dir / "tests" / "tests_result.csv");
    EXPECT_TRUE(std::filesystem::is_directory(dir / "tests"));
    EXPECT_TRUE(std::filesystem::exists(*output));
    // A missing file and an empty path both give no result and do not throw.
    EXPECT_EQ(
        PlayTestRunnerUtils::RunFromCsvPath(dir / "missing.csv", {}, DefaultCsvResultFormatter(), {}, {}),
        std::nullopt);
    EXPECT_EQ(PlayTestRunnerUtils::RunFromCsvPath("", {}, DefaultCsvResultFormatter(), {}, {}), std::nullopt);
}

TEST(ResultFormats, DefaultHasALinePerGame) {
    auto won = Game(true, 5, 2);
    won.Seed = "00000000323";
    // The first four counts sort the matches by direction and the last two by kind, so both groups
    // add up to the same ten matches: 1 + 2 + 3 + 4 and 6 + 4.
    won.HorizontalCount = 1;
    won.VerticalCount = 2;
    won.DiagonalCount = 3;
    won.RowToRowCount = 4;
    won.EqualCount = 6;
    won.SumMatchCount = 4;
    auto lost = Game(false, 5, 5);
    lost.Seed = "00000000323";
    // The second test has no games and therefore adds no line to the output.
    const std::vector<PlayTestResult> results{{{"00000000323", 5, 2, std::nullopt}, {won, lost}},
                                              {{"00000000424", 5, 0, std::nullopt}, {}}};
    // The Moves column stays empty for these games, so each line ends with the comma after the sum
    // count.
    EXPECT_EQ(DefaultCsvResultFormatter().Format(results),
              "Seed,Has Won,Adds On Start,Adds Used,Horizontal Count,Vertical Count,Diagonal Count,Row To "
              "Row Count,"
              "Equal Count,Sum Count,Moves,\n"
              "00000000323,True,5,2,1,2,3,4,6,4,\n"
              "00000000323,False,5,5,0,0,0,0,0,0,\n");
}

TEST(ResultFormats, AverageTakesItsPlusColumnsFromTheFirstGame) {
    // Five adds at the start but two recorded pluses: the columns without a record are filled with
    // zeros.
    auto five = Game(true, 5, 2);
    five.PlusInfos.Add(17);
    five.PlusInfos.Add(9);
    auto three = Game(false, 3, 1);
    three.PlusInfos.Add(12);
    const std::vector<PlayTestResult> results{{{"00000000323", 5, 1, std::nullopt}, {five}},
                                              {{"00000000424", 3, 2, std::nullopt}, {three, three}}};
    // The header has five Plus columns, after the first game's five adds. The second test started
    // with three adds and writes three values, 12, 0 and 0, so its line is shorter than the
    // header. Its two games are the same, which leaves the averages equal to the single values.
    EXPECT_EQ(AverageCsvResultFormatter().Format(results),
              std::string(PlayTestRunnerUtils::ResultsCsvHeader) +
                  ",Plus1,Plus2,Plus3,Plus4,Plus5,\n"
                  "'00000000323,1,1,5,2,0,0,0,0,0,0,0,0,17,9,0,0,0,\n"
                  "'00000000424,2,0,3,1,0,0,0,0,0,0,0,0,12,0,0,\n");
    // Without results there is no first game to take Plus columns from, so just the header and its
    // closing comma remain.
    EXPECT_EQ(AverageCsvResultFormatter().Format({}),
              std::string(PlayTestRunnerUtils::ResultsCsvHeader) + ",\n");
}

TEST(ResultFormats, BranchingRoundsHalfToEvenAndCapsTheSecondValue) {
    // A mean halfway between two integers goes to the even one: 2.5 gives 2, 3.5 gives 4 and -2.5
    // gives -2. Elsewhere the nearest integer wins, as 1234.4 gives 1234.
    EXPECT_EQ(BranchingCsvResultFormatter::RoundedMean(5, 2), 2);
    EXPECT_EQ(BranchingCsvResultFormatter::RoundedMean(7, 2), 4);
    EXPECT_EQ(BranchingCsvResultFormatter::RoundedMean(12344, 10), 1234);
    EXPECT_EQ(BranchingCsvResultFormatter::RoundedMean(-5, 2), -2);

    // Makes a won game that carries the given steps, in the storage type the branching formatter
    // asks for.
    const auto played = [](std::vector<PlayTestBranchingAdditionalInfoStorage::Step> steps) {
        auto game = Game(true);
        game.AdditionalInfoStorage =
            std::make_shared<PlayTestBranchingAdditionalInfoStorage>(std::move(steps));
        return game;
    };
    // Step 0: 5 / 2 and 2469 / 2 round to 2 and 1234, which is capped; step
    // 1: 7 / 2 and 15 / 2 round up to 4 and 8; step 2 comes from one game.
    const std::vector<PlayTestResult> results{
        {{"00000000323", 5, 2, std::nullopt},
         {played({{2, 1234}, {3, 7}, {3, 7}}), played({{3, 1235}, {4, 8}})}},
        {{"00000000424", 5, 1, std::nullopt}, {played({})}}};
    // A step is written as the first mean, a point and the second mean in three digits: 4 and 8
    // become 4.008, and 1234 is cut to 999 to fit. A game without steps leaves its seed and a
    // comma.
    EXPECT_EQ(BranchingCsvResultFormatter().Format(results),
              "Seed,Moves,\n00000000323,2.999,4.008,3.007,\n00000000424,\n");
}

TEST(ResultFormats, BranchingRefusesGamesWithoutBranchingInfo) {
    // A plain game has no branching storage. The formatter has to refuse it with a message that
    // says how to run the tests, not write an empty line.
    const std::vector<PlayTestResult> results{{{"00000000323", 5, 1, std::nullopt}, {Game(true)}}};
    BoardTests::ExpectThrows<Corvane::DataManagement::InvalidDataException>(
        [&] { BranchingCsvResultFormatter().Format(results); },
        "AdditionalInfoStorage type wrong: PlayTestBranchingAdditionalInfoStorage is expected (Call "
        "PlayTestRunner.RunTests<PlayTestBranchingAdditionalInfoStorage>())");
}

TEST(PlaytestProgram, SeededRunsGiveIdenticalFilesSeriallyAndInParallel) {
    const TempDirectory dir;
    WriteFileText(dir / "tests.csv",
                  "seed,pluses,tries,pattern\n00000000323,5,20,\n0000000A523,3,15,000000001\n");
    const std::string tests = (dir / "tests.csv").string();
    // All three runs of a format write to the same file, so its text is read into serial before
    // the next run replaces it.
    for (const char* format : {"default", "average", "branching"}) {
        std::string out;
        ASSERT_EQ(RunProgram({"run", tests, "--format", format, "--rng-seed", "1"}, &out), ExitOk) << format;
        EXPECT_EQ(out, "Wrote " + (dir / "tests_result.csv").string() + "\n");
        const auto serial = ReadFileText(dir / "tests_result.csv");
        // With a fixed seed the result must not depend on which thread plays which game or on the
        // order in which games finish.
        ASSERT_EQ(RunProgram({"run", tests, "--format", format, "--rng-seed", "1", "--parallel"}), ExitOk);
        EXPECT_EQ(ReadFileText(dir / "tests_result.csv"), serial) << format;
        // Another serial run in the same process shows that the earlier runs left no state behind
        // that changes the outcome.
        ASSERT_EQ(RunProgram({"run", tests, "--format", format, "--rng-seed", "1"}), ExitOk);
        EXPECT_EQ(ReadFileText(dir / "tests_result.csv"), serial) << format;
    }
}

// Bad input is exit code 2 and one line that names the program and the file.
TEST(PlaytestProgram, BadInputFailsWithoutAResultFile) {
    const struct {
        const char* Name;
        const char* Tests;
        const char* Error;
    } cases[] = {
        {"WrongHeader", "Seed,Pluses,Tries\n00000000323,5,1\n", InvalidHeader},
        {"NonIntegerTries", "seed,pluses,tries\n00000000323,5,x\n", "Line 2: tries is not an integer: 'x'"}};
    for (const auto& c : cases) {
        const TempDirectory dir;
        const std::string path = (dir / "tests.csv").string();
        WriteFileText(path, c.Tests);
        std::string err;
        EXPECT_EQ(RunProgram({"run", path}, nullptr, &err), ExitUsage) << c.Name;
        EXPECT_EQ(err, "tallyrun-playtest: " + path + ": " + c.Error + "\n") << c.Name;
        // The input is refused before any output is made, so a failed run cannot be mistaken for
        // one with results.
        EXPECT_FALSE(std::filesystem::exists(dir / "tests_result.csv")) << c.Name;
    }
    const TempDirectory dir;
    std::string err;
    EXPECT_EQ(RunProgram({"run", (dir / "none.csv").string()}, nullptr, &err), ExitUsage);
    EXPECT_EQ(err, "tallyrun-playtest: " + (dir / "none.csv").string() + ": no such tests file\n");
    // An unknown format gives the same exit code as a missing file, and so does a call without a
    // command.
    EXPECT_EQ(RunProgram({"run", (dir / "none.csv").string(), "--format", "fancy"}), ExitUsage);
    EXPECT_EQ(RunProgram({}), ExitUsage);
}

TEST(PlaytestProgram, PlaysAGivenBoard) {
    // A completed board is won at once, without adds.
    const auto done = BoardTests::MakeBoard("* * * * * * * * *");
    std::string out;
    // No --adds is given, so the 4 in the expected line is the number of adds stored in the board
    // text.
    ASSERT_EQ(RunProgram({"board", Gameplay::BoardDataSerializer::SerializeToBase64(done->GetData(), 4),
                          "--tries", "3"},
                         &out),
              ExitOk);
    EXPECT_EQ(out, std::string(PlayTestRunnerUtils::ResultsCsvHeader) + "\nboard,3,1,4,0,0,0,0,0,0,0,0,0\n");

    const auto open = BoardTests::MakeBoard("1 9 5 5 3 7 2 4 6 1 1 2 2 3 3 4 4 5");
    const auto text = Gameplay::BoardDataSerializer::SerializeToBase64(open->GetData(), 5);
    std::string first;
    std::string second;
    // The board was stored with 5 adds, but the option asks for 2. Both calls use the same seed,
    // so their output has to match to the last character.
    ASSERT_EQ(RunProgram({"board", text, "--tries", "20", "--adds", "2", "--rng-seed", "3"}, &first), ExitOk);
    ASSERT_EQ(RunProgram({"board", text, "--tries", "20", "--adds", "2", "--rng-seed", "3"}, &second),
              ExitOk);
    EXPECT_EQ(first, second);
    EXPECT_NE(first.find("\nboard,20,"), std::string::npos) << first;

    std::string err;
    EXPECT_EQ(RunProgram({"board", "not base64!"}, nullptr, &err), ExitUsage);
    // Just the start of the message is compared; what follows the full stop is free to change.
    EXPECT_EQ(
        err.rfind("tallyrun-playtest: Neither digits 1 to 9 nor a Base64 text of a board: 'not base64!'.", 0),
        0u)
        << err;
    // The board notation of tallyrun-board serves here too.
    std::string digits;
    // The star marks the 5 as already crossed out. That leaves 1 and 9, which match at once, so
    // both games are won without an add and the exact line can be expected without a seed. With
    // neither an option nor a stored count, the adds are 5.
    ASSERT_EQ(RunProgram({"board", "1 9 *5", "--tries", "2"}, &digits), ExitOk);
    EXPECT_EQ(digits,
              std::string(PlayTestRunnerUtils::ResultsCsvHeader) + "\nboard,2,1,5,0,1,0,0,0,0,1,1,161\n")
        << digits;
}

} // namespace
