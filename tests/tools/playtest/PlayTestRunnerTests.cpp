/*
 * Checks the play-test tools from one bot move up to whole batches of games. The helpers at the
 * top build hand-made moves and run results, so that the run loop and the averaging can be tested
 * with known numbers. The later tests let BotPlayer play boards, seeds and batches. A move travels
 * from a player's TryMakeMove into the run loop, which adds it to a RunResult; run results are
 * then averaged or written as CSV. Tests that compare whole games fix the random seed, because
 * equal results can be expected only from equal seeds.
 */
#include "base/Format.h"
#include "board/model/BoardMatches.h"
#include "core/tasks/TaskExceptions.h"
#include "records/balance/GameSettings.h"
#include "session/api/ScoreCalculatorDefault.h"
#include "tools/ToolsFixture.h"
#include "tools/playtest/BoardPlayerInterface.h"
#include "tools/playtest/BotPlayer.h"
#include "tools/playtest/PlayTestBranchingAdditionalInfoStorage.h"
#include "tools/playtest/PlayTestNullAdditionalInfoStorage.h"
#include "tools/playtest/PlayTestResult.h"
#include "tools/playtest/PlayTestRunnerUtils.h"

#include <deque>
#include <limits>

namespace {

using namespace Corvane::Tallyrun;
using namespace Corvane::Tallyrun::Tools::PlayTest;
using Corvane::Base::Format;
using Gameplay::BoardModel;
using Gameplay::MatchInfo;
using Gameplay::MatchKind;
using Gameplay::MatchType;
using Gameplay::PlusMovesInfo;
using ToolsTests::Game;
using RunResult = PlayTestRunner::RunResult;
using AvgRunResult = PlayTestRunner::AvgRunResult;

// The calculator is built on the first call and lives until the program ends, so tests may pass
// the reference on to tasks and parallel runs.
const Gameplay::ScoreCalculatorDefault& DefaultScores() {
    static const Gameplay::ScoreCalculatorDefault calculator(std::make_shared<const GameSettings>());
    return calculator;
}

// Plays a script of moves, whatever the board holds.
class ScriptedPlayer final : public IPlayer {
public:
    explicit ScriptedPlayer(std::vector<MoveResult> moves) : _moves(moves.begin(), moves.end()) {}
    // An empty script answers with a default MoveResult, which ends the run even when adds are
    // left.
    MoveResult TryMakeMove(BoardPlayerInterface&) const override {
        if (_moves.empty()) {
            return {};
        }
        MoveResult move = _moves.front();
        _moves.pop_front();
        return move;
    }

private:
    // Mutable because TryMakeMove is const but uses the script up. One ScriptedPlayer therefore
    // lasts for one run and must not be shared between parallel runs.
    mutable std::deque<MoveResult> _moves;
};

// Type, kind and distance come straight from the arguments and are not worked out from the cells,
// which are the same in each call. A test can so feed the run loop combinations that no board has
// to contain.
MoveResult Match(MatchType type, MatchKind kind, int distance = 0) {
    auto a = std::make_shared<Gameplay::BoardCellData>(0, 1, false, 0);
    auto b = std::make_shared<Gameplay::BoardCellData>(1, 9, false, 0);
    return {true, MatchInfo(a, b, {0, 0}, {0, 1}, type, kind, distance, std::nullopt, false),
            Gameplay::BoardActionEvents{}, std::nullopt};
}

// A move without a match is what the run loop takes for an add; openCells ends up in the next free
// plus slot.
MoveResult Add(int openCells) {
    return {true, std::nullopt, std::nullopt, openCells};
}

// Sets the fields the averaging test looks at; the others keep their defaults.
RunResult Played(const PlusMovesInfo& plus, bool won, int score) {
    RunResult run;
    run.HasWon = won;
    run.Score = score;
    run.PlusInfos = plus;
    return run;
}

// The slot count is fixed by the constructor and Add then fills the slots from the front, so a
// trailing 0 in values is a real slot with nothing in it.
PlusMovesInfo Slots(std::vector<int> values) {
    PlusMovesInfo slots(static_cast<int>(values.size()));
    for (const int v : values) {
        slots.Add(v);
    }
    return slots;
}

// Both boards end before the first move. Nine closed cells are a win with all three adds unspent.
// In the second row no neighbours are equal or sum to ten (4 + 5 is 9, 5 + 1 is 6), and without
// adds that is a loss.
TEST(BotPlayer, EndsAtOnceOnACompletedBoardOrWithoutPairsAndAdds) {
    const struct {
        const char* Name;
        const char* Picture;
        int Adds;
        bool Won;
    } cases[] = {{"Completed", "* * * * * * * * *", 3, true},
                 {"NoPairNoAdds", "1 2 3 4 5 1 2 3 4", 0, false}};
    for (const auto& c : cases) {
        auto board = BoardTests::MakeBoard(c.Picture);
        const auto result = PlayTestRunner::RunTest(*board, BotPlayer(), c.Adds, DefaultScores(), {});
        EXPECT_EQ(result.HasWon, c.Won) << c.Name;
        EXPECT_EQ(result.AddsUsed, 0) << c.Name;
        EXPECT_EQ(result.EqualCount + result.SumMatchCount, 0) << c.Name;
        EXPECT_EQ(result.AddsOnStart, c.Adds) << c.Name;
        // There is one slot for each add given at the start, and it stays 0 until that add is
        // used: {0, 0, 0} for three adds, an empty list for none.
        EXPECT_EQ(result.PlusInfos.Moves(), std::vector<std::int32_t>(static_cast<std::size_t>(c.Adds), 0))
            << c.Name;
    }
}

TEST(BotPlayer, AddsThroughThePairSavingStepWithTwentyCells) {
    // 27 open cells and no pair: digits up to 4 never sum to ten, and no
    // two neighbours are equal.
    auto board = BoardTests::MakeBoard("121212121 343434343 121212121");
    Corvane::Tallyrun::Gameplay::CellsGenerator::Workspace redeal;
    BoardPlayerInterface player(board.get(), 1, redeal);
    // With a pair on the board the bot could make a match instead, and the checks below would say
    // nothing about adding.
    ASSERT_FALSE(board->Matches().TryFindFirstPair(false));
    const auto move = BotPlayer().TryMakeMove(player);
    EXPECT_TRUE(move.Moved);
    // The count is taken before the new cells arrive, so it is 27 and not 47.
    EXPECT_EQ(move.OpenCellsBeforeAdd, 27);
    EXPECT_FALSE(move.Match);
    // Using the add lowers the adds left from 1 to 0, while the number given at the start stays 1.
    EXPECT_EQ(player.AddsCount(), 0);
    EXPECT_EQ(player.MaxCount(), 1);
    // 27 old cells and 20 new ones. This has to be an ASSERT, since the loop below indexes up to
    // 46.
    ASSERT_EQ(board->Cells().size(), 47u);
    // The new cells are appended behind the old ones and carry generation 1.
    for (std::size_t i = 27; i < 47; ++i) {
        EXPECT_EQ(board->Cells()[i]->Generation(), 1);
    }
}

TEST(BotPlayer, WinsAClearableBoardAndCountsItsMatches) {
    auto board = BoardTests::MakeBoard("1 9 5 5");
    const auto result = PlayTestRunner::RunTest(*board, BotPlayer(), 0, DefaultScores(), {});
    EXPECT_TRUE(result.HasWon);
    // 5 and 5 are equal and also sum to ten, so the test fixes the sum of the two counters and not
    // how the bot's matches divide between them.
    EXPECT_EQ(result.EqualCount + result.SumMatchCount, 2);
    EXPECT_EQ(result.HorizontalCount + result.RowToRowCount, 2);
    // In the scripted run below a match brings 1 to 4 points, so two matches alone come nowhere
    // near 150.
    EXPECT_GT(result.Score, 150);
}

// The constructor refuses a null model at once. Zero adds are accepted there and refused later,
// when the cells are to be duplicated.
TEST(BoardPlayerInterface, RefusesAMissingModelAndAnAddWithoutAddsLeft) {
    Corvane::Tallyrun::Gameplay::CellsGenerator::Workspace redeal;
    BoardTests::ExpectThrows<Corvane::Base::ArgumentNullException>(
        [&] { BoardPlayerInterface(nullptr, 1, redeal); }, "Value cannot be null.", "model");
    auto board = BoardTests::MakeBoard("1 2 3");
    BoardPlayerInterface player(board.get(), 0, redeal);
    BoardTests::ExpectThrows<Corvane::Base::InvalidOperationException>(
        [&] { player.DuplicateNonClosedCells(); }, "Adds count is 0");
}

TEST(PlayTestRunner, RecordsPlusSlotsAndCountsByTypeAndKind) {
    auto board = BoardTests::MakeBoard("1 2 3");
    // The board is not touched by these moves; what the result holds comes from the script alone.
    // It ends after two of the three adds.
    const ScriptedPlayer player({Match(MatchType::Horizontal, MatchKind::Equal), Add(17),
                                 Match(MatchType::Vertical, MatchKind::Sum, 2),
                                 Match(MatchType::Diagonal, MatchKind::Sum), Add(9),
                                 Match(MatchType::RowToRow, MatchKind::Equal, 3)});
    const auto result = PlayTestRunner::RunTest(*board, player, 3, DefaultScores(), {});
    // The adds fill the slots in the order they were made, whatever matches lie between them, and
    // the third slot keeps its 0.
    EXPECT_EQ(result.PlusInfos.Moves(), (std::vector<std::int32_t>{17, 9, 0}));
    EXPECT_EQ(result.HorizontalCount, 1);
    EXPECT_EQ(result.VerticalCount, 1);
    EXPECT_EQ(result.DiagonalCount, 1);
    EXPECT_EQ(result.RowToRowCount, 1);
    // Each match is counted twice over, by type and by kind: the horizontal and row-to-row ones
    // are Equal, the vertical and diagonal ones Sum.
    EXPECT_EQ(result.EqualCount, 2);
    EXPECT_EQ(result.SumMatchCount, 2);
    // 1 + 4 + 1 + 4 from the default tables.
    EXPECT_EQ(result.Score, 10);
    // A run that starts from a board has no seed text to report.
    EXPECT_FALSE(result.Seed);
    EXPECT_EQ(result.AdditionalInfoStorage, PlayTestNullAdditionalInfoStorage::Instance());
}

// Sums are divided by the number of all runs, also for runs that were lost or have fewer plus
// slots than the others.
TEST(PlayTestRunner, AveragesRuns) {
    const auto average = PlayTestRunnerUtils::AverageResult({Played(Slots({10, 5}), true, 10),
                                                             Played(Slots({20, 0}), true, 15),
                                                             Played(PlusMovesInfo(0), false, 0)},
                                                            7);
    EXPECT_EQ(average.Id, "7");
    EXPECT_EQ(average.Runs, 3);
    EXPECT_EQ(Format("{0}", average.Wins), "0.6666667");
    // EXPECT_EQ compares floats exactly, so the average has to round as one division of the sum 25
    // does; adding up thirds could end a bit away.
    EXPECT_EQ(average.Score, 25.0f / 3.0f);
    // The list is as long as the longest one among the runs, and a missing slot counts as 0: (10 +
    // 20 + 0) / 3 and (5 + 0 + 0) / 3.
    EXPECT_EQ(average.MovesPlusCount, (std::vector<float>{30.0f / 3, 5.0f / 3}));

    const auto two = PlayTestRunnerUtils::AverageResult(
        {Played(Slots({10, 5}), true, 10), Played(Slots({20, 0}), false, 15)}, "two");
    // The score of the lost run counts too: (10 + 15) / 2.
    EXPECT_EQ(two.Score, 12.5f);
    EXPECT_EQ(two.Wins, 0.5f);
    EXPECT_EQ(two.MovesPlusCount, (std::vector<float>{15, 2.5f}));

    RunResult fewer = Game(true, 3);
    RunResult more = Game(false, 5, 2);
    const auto mixed = PlayTestRunnerUtils::AverageResult({more, fewer}, "m");
    // AddsOnStart is the smallest value among the runs and not a mean, so 5 and 3 give 3. AddsUsed
    // is a mean: (2 + 0) / 2.
    EXPECT_EQ(mixed.AddsOnStart, 3);
    EXPECT_EQ(mixed.AddsUsed, 1.0f);

    const auto none = PlayTestRunnerUtils::AverageResult({}, "none");
    EXPECT_EQ(none.Runs, 0);
    // With no runs the search for the smallest value keeps its starting point, the largest int32.
    // Whoever shows this average has to check Runs first.
    EXPECT_EQ(none.AddsOnStart, std::numeric_limits<std::int32_t>::max());
    EXPECT_TRUE(none.MovesPlusCount.empty());
}

TEST(PlayTestRunner, CsvLineOfAnAverageRoundTrips) {
    AvgRunResult result;
    result.Id = "7";
    result.Runs = 10;
    result.Wins = 0.5f;
    result.AddsOnStart = 5;
    result.AddsUsed = 2.5f;
    // The header fixes the column order that the writer and the reader below share; a new column
    // has to be added to all three.
    EXPECT_EQ(std::string(PlayTestRunnerUtils::ResultsCsvHeader),
              "Id,Runs,Wins,AddsOnStart,AddsUsed,HorizontalCount,VerticalCount,DiagonalCount,RowToRowCount,"
              "EqualCount,SumMatchCount,MovesCount,Score");
    EXPECT_EQ(PlayTestRunnerUtils::ResultsToCsvValues(result), "7,10,0.5,5,2.5,0,0,0,0,0,0,0,0");
    EXPECT_EQ(PlayTestRunnerUtils::RunResultFromCsvLine("7,10,0.5,5,2.5,0,0,0,0,0,0,0,0"), result);

    // Values with a fraction, with seven digits and with a large exponent must come back exactly
    // equal, so the writer may not shorten them.
    result.HorizontalCount = 1.25f;
    result.EqualCount = 0.6666667f;
    result.SumMatchCount = 3;
    result.Score = 1e20f;
    const auto line = PlayTestRunnerUtils::ResultsToCsvValues(result);
    EXPECT_EQ(PlayTestRunnerUtils::RunResultFromCsvLine(line), result) << line;
    EXPECT_EQ(PlayTestRunnerUtils::ResultsToCsv({result}),
              std::string(PlayTestRunnerUtils::ResultsCsvHeader) + "\n" + line + "\n");
    // MovesCount is derived, so a wrong one in the file changes nothing.
    EXPECT_EQ(PlayTestRunnerUtils::RunResultFromCsvLine("a,1,1,1,1,1,1,1,1,1,1,999,1").MovesCount(), 2.0f);
}

// Two kinds of failure are kept apart: a wrong number of fields is an ArgumentException for the
// line, and a field that is no number of its type is a FormatException. The first line has 12
// fields instead of 13.
TEST(PlayTestRunner, CsvLineReaderRefusesBadLines) {
    BoardTests::ExpectThrows<Corvane::Base::ArgumentException>(
        [] { PlayTestRunnerUtils::RunResultFromCsvLine("7,10,0.5,5,2.5,0,0,0,0,0,0,0"); }, "Wrong format",
        "line");
    BoardTests::ExpectThrows<Corvane::Base::ArgumentException>(
        [] { PlayTestRunnerUtils::RunResultFromCsvLine(""); }, "Wrong format", "line");
    // All four lines have 13 fields. Runs and AddsOnStart must be whole numbers, so "ten" and 5.5
    // fail; the trailing comma leaves an empty last field, and 1x has text behind the number.
    for (const char* line : {"7,ten,0.5,5,2.5,0,0,0,0,0,0,0,0", "7,10,0.5,5.5,2.5,0,0,0,0,0,0,0,0",
                             "7,10,0,5,2.5,0,0,0,0,0,0,0,", "7,10,0,5,2.5,0,0,0,0,0,0,0,1x"}) {
        EXPECT_THROW(PlayTestRunnerUtils::RunResultFromCsvLine(line), Corvane::Base::FormatException) << line;
    }
}

TEST(BranchingStorage, CountsCellsWithMoreThanOnePartner) {
    // The 5 in the middle matches both of its neighbours, which match only it.
    auto board = BoardTests::MakeBoard("5 5 5", 3);
    PlayTestBranchingAdditionalInfoStorage storage;
    // Init already records the start board as the first entry; Store then appends one entry per
    // call.
    storage.Init(*board);
    ASSERT_EQ(storage.Moves().size(), 1u);
    EXPECT_EQ(storage.Moves()[0], (PlayTestBranchingAdditionalInfoStorage::Step{1, 2}));
    // 1 2 3 holds no pair, so the step is {0, 0}. A step without a match is stored like the
    // others.
    storage.Store(std::nullopt, *BoardTests::MakeBoard("1 2 3"));
    EXPECT_EQ(storage.Moves()[1], (PlayTestBranchingAdditionalInfoStorage::Step{0, 0}));
}

TEST(PlayTestRunner, StepsAreStoredAfterEveryMoveOfASeededRun) {
    const std::vector<std::int32_t> digits{1, 9, 5, 5};
    PlayTestRunner::RunSettings settings;
    settings.Width = 9;
    // Keeps the storage that the factory creates, so that the test can check that the result holds
    // this very object.
    std::shared_ptr<IPlayTestAdditionalInfoStorage> made;
    const auto result = PlayTestRunner::RunTest(
        std::string("seed"), BotPlayer(), digits, DefaultScores(), 0, std::nullopt, settings, nullptr,
        [&made] { return made = std::make_shared<PlayTestBranchingAdditionalInfoStorage>(); },
        std::make_shared<Corvane::Base::Random>(1));
    EXPECT_EQ(result.Seed, "seed");
    EXPECT_TRUE(result.HasWon);
    EXPECT_EQ(result.AdditionalInfoStorage, made);
    // The start board and one entry per match.
    EXPECT_EQ(std::dynamic_pointer_cast<PlayTestBranchingAdditionalInfoStorage>(made)->Moves().size(), 3u);
}

TEST(PlayTestRunner, RunTestsRefusesMissingPlayerAndTests) {
    PlayTestRunner::TestSettings settings;
    const BotPlayer player;
    BoardTests::ExpectThrows<Corvane::Base::ArgumentNullException>(
        [&] { PlayTestRunner::RunTests(settings, &player, DefaultScores(), {}, {}); },
        "Value cannot be null.", "tests");
    // An empty list is enough to pass the check for missing tests, which lets the second call
    // reach the check for the player.
    settings.Tests.emplace();
    BoardTests::ExpectThrows<Corvane::Base::ArgumentNullException>(
        [&] { PlayTestRunner::RunTests(settings, nullptr, DefaultScores(), {}, {}); },
        "Value cannot be null.", "player");
}

TEST(PlayTestRunner, SeededRunsRepeatSeriallyAndInParallel) {
    PlayTestRunner::TestSettings settings;
    // An entry is seed text, adds, tries and pattern, so these two tests play 12 and 7 games.
    settings.Tests = std::vector<PlayTestRunner::TestSettings::Entry>{
        {"00000000323", 5, 12, std::nullopt}, {"0000000A51B", 3, 7, Gameplay::BitArray{true, false}}};
    settings.RunSettings.RngSeed = 1;
    const BotPlayer player;
    std::vector<std::pair<int, int>> progress;
    const auto serial = PlayTestRunner::RunTests(
        settings, &player, DefaultScores(), [&](int i, int total) { progress.emplace_back(i, total); }, {});
    // The callback gets the zero-based index of the test and the number of tests, not a count of
    // games.
    EXPECT_EQ(progress, (std::vector<std::pair<int, int>>{{0, 2}, {1, 2}}));
    settings.RunSettings.UseParallel = true;
    const auto parallel = PlayTestRunner::RunTests(settings, &player, DefaultScores(), {}, {});
    ASSERT_EQ(serial.size(), 2u);
    ASSERT_EQ(parallel.size(), 2u);
    for (std::size_t t = 0; t < serial.size(); ++t) {
        EXPECT_EQ(serial[t].Test, (*settings.Tests)[t]);
        ASSERT_EQ(serial[t].RunResults.size(), parallel[t].RunResults.size());
        for (std::size_t k = 0; k < serial[t].RunResults.size(); ++k) {
            auto a = serial[t].RunResults[k];
            auto b = parallel[t].RunResults[k];
            // Each try must give the same game whatever order the parallel runs finish in, so its
            // random numbers may depend on the seed and its place but not on timing.
            EXPECT_EQ(a, b) << "test " << t << " try " << k;
            EXPECT_EQ(a.Seed, (*settings.Tests)[t].Seed);
        }
    }
    // Without this check the comparison above would also pass if RngSeed were ignored. Parallel is
    // switched off again so that the seed is the one setting that differs from the serial run.
    settings.RunSettings.RngSeed = 2;
    settings.RunSettings.UseParallel = false;
    EXPECT_NE(PlayTestRunner::RunTests(settings, &player, DefaultScores(), {}, {}), serial);
}

TEST(PlayTestRunner, BatchOnABoardPlaysCopies) {
    auto board = BoardTests::MakeBoard("1 9 5 5 3 7 2 4 6");
    const auto cellsBefore = board->Cells().size();
    std::vector<int> progress;
    auto task = PlayTestRunner::RunTestsAsync(
        *board, 3, 2, [&](int games) { progress.push_back(games); }, {}, 5);
    // The progress list and the result are read after Wait, when the task no longer writes to
    // them.
    task.Wait();
    ASSERT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(task.Result().size(), 3u);
    // The batch reports the number of games finished, starting at 1, while RunTests reports an
    // index starting at 0.
    EXPECT_EQ(progress, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(board->Cells().size(), cellsBefore);
    // 1 and 9 at the front are a pair any game could clear, yet the caller's first cell is still
    // open.
    EXPECT_FALSE(board->Cells()[0]->IsClosed());
    auto again = PlayTestRunner::RunTestsAsync(*board, 3, 2, {}, {}, 5);
    again.Wait();
    EXPECT_EQ(again.Result(), task.Result());

    // Zero games are a valid request that completes with an empty list.
    auto none = PlayTestRunner::RunTestsAsync(*board, 0, 2, {}, {});
    none.Wait();
    EXPECT_TRUE(none.Result().empty());
}

TEST(PlayTestRunner, CancellationStopsTheBatchBetweenGames) {
    auto board = BoardTests::MakeBoard("1 9 5 5 3 7 2 4 6");
    Corvane::Core::Tasks::CancellationTokenSource source;
    int played = 0;
    EXPECT_THROW(PlayTestRunner::RunGames(
                     board->GetData(), 10, 1,
                     [&](int games) {
                         played = games;
                         // Cancelling from inside the progress callback puts the request exactly
                         // between the second and the third game, so the test does not depend on
                         // timing.
                         if (games == 2) {
                             source.Cancel();
                         }
                     },
                     source.Token(), 1),
                 Corvane::Core::Tasks::OperationCanceledException);
    EXPECT_EQ(played, 2);
    // The token is already cancelled here. RunGames throws in that case, while the async form ends
    // as a canceled task and Wait returns normally.
    auto task = PlayTestRunner::RunTestsAsync(*board, 10, 1, {}, source.Token());
    task.Wait();
    EXPECT_TRUE(task.IsCanceled());
}

TEST(PlayTestResult, TextNamesItsParts) {
    const PlayTestResult result{{"00000000323", 5, 2, std::nullopt}, {Game(true), Game(false)}};
    // The run results appear as a type name and a count, so the text stays short for a large
    // batch.
    EXPECT_EQ(result.ToString(), "PlayTestResult { Test = Seed: 00000000323, Adds: 5, Tries: 2, Pattern: "
                                 "none, RunResults = RunResult[2] }");
    PlayTestRunner::RunSettings settings;
    EXPECT_EQ(settings.ToString(), "Width: 9, Parallel: False");
}

} // namespace
