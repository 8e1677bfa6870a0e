/*
 * Plays whole games with a player on boards built from start digits, on copies of a given board or
 * on the caller's own board, and reports each game's counts, score and outcome. The entry points
 * differ in how they get the board and the random source, then meet in one loop, PlayGame, which
 * ends in GenerateReport. A batch makes the start digits once per test and lends each try a
 * reusable board and its own random source. Tries may run on several threads: they share the
 * player, the score calculator and the storage factory, which must therefore bear concurrent
 * calls.
 */
#include "tools/playtest/PlayTestRunner.h"

#include "base/Exceptions.h"
#include "base/Format.h"
#include "board/generators/Generator.h"
#include "board/generators/GeneratorParameters.h"
#include "board/model/BoardExtensions.h"
#include "core/data/IOException.h"
#include "core/tasks/TaskExceptions.h"
#include "core/tasks/WorkerTasks.h"
#include "records/balance/GameSettings.h"
#include "session/api/ScoreCalculatorDefault.h"
#include "tools/playtest/BoardPlayerInterface.h"
#include "tools/playtest/BotPlayer.h"
#include "tools/playtest/ParallelFor.h"
#include "tools/playtest/PlayTestNullAdditionalInfoStorage.h"
#include "tools/playtest/PlayTestResult.h"
#include "tools/playtest/PlayTestRunnerParameters.h"

#include <algorithm>
#include <limits>
#include <mutex>
#include <optional>

namespace Corvane::Tallyrun::Tools::PlayTest {
namespace {

using Gameplay::BoardModel;
using Gameplay::MatchKind;
using Gameplay::MatchType;

constexpr std::size_t MatchesCapacity = 128;

// The SplitMix64 mixing step. Unsigned arithmetic wraps modulo 2^64, and each step can be undone,
// so two different inputs never give the same output. The constant added first keeps 0 from coming
// out as 0. Changing a constant or a shift changes the games that a given seed replays.
std::uint64_t SplitMix64(std::uint64_t x) {
    x += 0x9E3779B97F4A7C15ULL;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ULL;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBULL;
    return x ^ (x >> 31);
}

std::string PatternText(const std::optional<Gameplay::BitArray>& pattern) {
    if (!pattern) {
        return "none";
    }
    std::string text;
    for (const bool bit : *pattern) {
        text += bit ? '1' : '0';
    }
    return text;
}

// Gives PlayGame a storage it can call without a null check: an empty factory falls back to the
// shared null storage, and a factory that returns null throws here, before the first move.
std::shared_ptr<IPlayTestAdditionalInfoStorage> MakeStorage(const AdditionalInfoStorageFactory& storage) {
    if (!storage) {
        return PlayTestNullAdditionalInfoStorage::Instance();
    }
    auto made = storage();
    if (!made) {
        throw Base::InvalidOperationException("The additional-info storage factory made no storage");
    }
    return made;
}

// The boards of one batch, one for each game that runs at a time: a game
// takes a free one (made when none is) and gives it back when it ends, so
// that a board's storage and cell objects serve game after game and no two
// games, on whatever threads, share one.
class BoardShelf {
public:
    // Holds a board for the length of one scope. The destructor gives it back even when the game
    // throws, and the next game resets the board before use. Copying is deleted because two
    // holders would give back the same board; the shelf must outlive its holders.
    class Taken {
    public:
        explicit Taken(BoardShelf& shelf) : _shelf(shelf), _board(shelf.Take()) {}
        ~Taken() { _shelf.Give(std::move(_board)); }
        Taken(const Taken&) = delete;
        Taken& operator=(const Taken&) = delete;

        PlayTestRunner::GameBoard& operator*() const { return *_board; }

    private:
        BoardShelf& _shelf;
        std::unique_ptr<PlayTestRunner::GameBoard> _board;
    };

private:
    // The lock covers both the test for a free board and its removal; between them another thread
    // could take the last one. A new board comes without a model, which RunTestOn then builds.
    std::unique_ptr<PlayTestRunner::GameBoard> Take() {
        const std::lock_guard lock(_lock);
        if (_free.empty()) {
            return std::make_unique<PlayTestRunner::GameBoard>();
        }
        auto board = std::move(_free.back());
        _free.pop_back();
        return board;
    }
    void Give(std::unique_ptr<PlayTestRunner::GameBoard> board) {
        const std::lock_guard lock(_lock);
        _free.push_back(std::move(board));
    }

    std::mutex _lock;
    std::vector<std::unique_ptr<PlayTestRunner::GameBoard>> _free;
};

// Limits instead of wrapping: 3,000,000,000 becomes 2,147,483,647, where a plain cast would turn
// it negative.
std::int32_t Clamped(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

} // namespace

std::string PlayTestRunner::RunSettings::ToString() const {
    std::string text = Base::Format("Width: {0}, Parallel: {1}", Width, UseParallel);
    if (RngSeed) {
        text += Base::Format(", Seed: {0}", *RngSeed);
    }
    return text;
}

std::string PlayTestRunner::TestSettings::Entry::ToString() const {
    return Base::Format("Seed: {0}, Adds: {1}, Tries: {2}, Pattern: {3}", Seed, Adds, Tries,
                        PatternText(Pattern));
}

std::string PlayTestResult::ToString() const {
    return Base::Format("PlayTestResult {{ Test = {0}, RunResults = RunResult[{1}] }}", Test.ToString(),
                        RunResults.size());
}

// The folder must exist already, since opening a stream creates the file but no directories.
// Binary mode keeps the line ends as plain newlines.
PlayTestRunner::FileStepLogger::FileStepLogger(const std::filesystem::path& path)
    : _file(path, std::ios::binary | std::ios::trunc) {
    if (!_file) {
        throw DataManagement::IOException("Cannot write the step log " + path.string());
    }
}

void PlayTestRunner::FileStepLogger::LogStep(const Gameplay::IBoardInfo& board) {
    _file << Gameplay::BoardExtensions::Print(board) << '\n';
    _file.flush();
}

// A missing folder is no error for remove_all, so a first run works too. The path is relative and
// so depends on the working directory. Call this before the run opens its loggers, as it deletes
// the files there.
void PlayTestRunner::FileStepLogger::PrepareDirectory() {
    const std::filesystem::path dir = LogsDirectory;
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
}

std::shared_ptr<Base::Random> PlayTestRunner::TryRandom(std::optional<std::int64_t> rngSeed, int test,
                                                        int tryIndex) {
    if (!rngSeed) {
        return std::make_shared<Base::Random>();
    }
    // Test and try are mixed in one after the other, so that swapping them leads to another state;
    // a plain sum would give test 1, try 0 and test 0, try 1 the same games. The unsigned casts
    // keep a negative number from spreading its sign over the upper 32 bits.
    std::uint64_t h = SplitMix64(static_cast<std::uint64_t>(*rngSeed));
    h = SplitMix64(h ^ static_cast<std::uint32_t>(test));
    h = SplitMix64(h ^ static_cast<std::uint32_t>(tryIndex));
    // The shift keeps the top 31 of the 64 bits, so the seed lies from 0 to 2,147,483,647 and
    // never turns negative.
    return std::make_shared<Base::Random>(static_cast<std::int32_t>(h >> 33));
}

PlayTestRunner::RunResult PlayTestRunner::PlayGame(const std::optional<std::string>& seed, BoardModel& board,
                                                   const IPlayer& player, int adds,
                                                   const Gameplay::IScoreCalculator& scoreCalculator,
                                                   IStepLogger& stepLogger,
                                                   const AdditionalInfoStorageFactory& storage,
                                                   Gameplay::CellsGenerator::Workspace& redeal) {
    BoardPlayerInterface playerInterface(&board, adds, redeal);
    std::vector<MatchRecord> matches;
    matches.reserve(MatchesCapacity);
    stepLogger.LogStep(board);
    // Made and initialised before the first move, so that the storage sees the start board and a
    // failing factory stops the game before it begins.
    auto additionalInfo = MakeStorage(storage);
    additionalInfo->Init(board);
    Gameplay::PlusMovesInfo plusInfos(adds);
    while (true) {
        MoveResult move = player.TryMakeMove(playerInterface);
        if (move.Match) {
            static const Gameplay::BoardActionEvents NoEvents;
            const auto score =
                scoreCalculator.CalculateScore(*move.Match, move.Events ? *move.Events : NoEvents);
            matches.push_back({move.Match->GetMatchType(), move.Match->GetMatchKind(), score});
        }
        if (move.OpenCellsBeforeAdd) {
            plusInfos.Add(*move.OpenCellsBeforeAdd);
        }
        // The match and the add count are read above this test, so the call that ends the game may
        // still report them, but it is neither logged nor stored.
        if (!move.Moved) {
            break;
        }
        // Every move, a match or an add, is one step.
        stepLogger.LogStep(board);
        additionalInfo->Store(move.Match, board);
        // The pair-count validation is a debugging switch that stays off.
        static_assert(!PlayTestRunnerParameters::ValidatePairsCount);
    }
    return GenerateReport(seed, matches, playerInterface, adds, std::move(additionalInfo),
                          std::move(plusInfos));
}

PlayTestRunner::RunResult PlayTestRunner::RunTest(BoardModel& model, const IPlayer& player, int adds,
                                                  const Gameplay::IScoreCalculator& scoreCalculator,
                                                  const AdditionalInfoStorageFactory& storage) {
    NullStepLogger none;
    Gameplay::CellsGenerator::Workspace redeal;
    return PlayGame(std::nullopt, model, player, adds, scoreCalculator, none, storage, redeal);
}

PlayTestRunner::RunResult PlayTestRunner::RunTest(
    const std::optional<std::string>& seed, const IPlayer& player, std::span<const std::int32_t> startDigits,
    const Gameplay::IScoreCalculator& scoreCalculator, int adds,
    const std::optional<Gameplay::BitArray>& pattern, const RunSettings& settings, IStepLogger* logger,
    const AdditionalInfoStorageFactory& storage, std::shared_ptr<Base::Random> random) {
    GameBoard on;
    return RunTestOn(on, seed, player, startDigits, scoreCalculator, adds, pattern, settings, logger, storage,
                     std::move(random));
}

PlayTestRunner::RunResult PlayTestRunner::RunTestOn(
    GameBoard& on, const std::optional<std::string>& seed, const IPlayer& player,
    std::span<const std::int32_t> startDigits, const Gameplay::IScoreCalculator& scoreCalculator, int adds,
    const std::optional<Gameplay::BitArray>& pattern, const RunSettings& settings, IStepLogger* logger,
    const AdditionalInfoStorageFactory& storage, std::shared_ptr<Base::Random> random) {
    Gameplay::BoardModelSettings boardSettings;
    boardSettings.Random = random ? std::move(random) : std::make_shared<Base::Random>();
    auto& slot = on.Model;
    // Reset takes no width, so it serves only a model of the same width. A first game, or a change
    // of width, builds a new model in the slot.
    if (slot && slot->Width() == settings.Width) {
        slot->Reset(std::move(boardSettings), {});
    } else {
        slot.emplace(settings.Width, std::move(boardSettings), Gameplay::BoardRules{});
    }
    BoardModel& board = *slot;
    // The digits go on before the pattern, which applies to the cells already there, and the new
    // stage is announced last, when the start board is complete.
    board.AddCells(startDigits, 0);
    board.ApplyPattern(pattern, false);
    board.OnRulesNewStage();
    NullStepLogger none;
    return PlayGame(seed, board, player, adds, scoreCalculator, logger != nullptr ? *logger : none, storage,
                    on.Redeal);
}

std::vector<PlayTestResult> PlayTestRunner::RunTests(const TestSettings& settings, const IPlayer* player,
                                                     const Gameplay::IScoreCalculator& scoreCalculator,
                                                     const TestsProgress& progress,
                                                     const AdditionalInfoStorageFactory& storage) {
    if (player == nullptr) {
        throw Base::ArgumentNullException("player");
    }
    if (!settings.Tests) {
        throw Base::ArgumentNullException("tests");
    }
    const auto& tests = *settings.Tests;
    const auto& runSettings = settings.RunSettings;
    Generators::Generator generator;
    // Declared outside the loops so that boards carry over from test to test. The whole batch has
    // one width, so RunTestOn can reset them instead of building new models.
    BoardShelf boards;
    std::vector<PlayTestResult> results;
    results.reserve(tests.size());
    const int total = static_cast<int>(tests.size());
    for (int i = 0; i < total; ++i) {
        const auto& test = tests[static_cast<std::size_t>(i)];
        if (progress) {
            progress(i, total);
        }
        const auto digits = generator.GeneratePreset(Generators::GeneratorParameters::FromSeed(
            test.Seed, runSettings.Width, Generators::GeneratorParameters::_PairsDefault,
            Generators::GeneratorParameters::_MaxAttemptsDefault, test.Pattern));
        // A negative count is taken as 0 and gives a result without games; cast to an unsigned
        // size it would ask for a huge vector.
        const int tries = std::max(0, test.Tries);
        // Sized up front so that each try writes its own element: nothing moves the elements while
        // threads write, no lock is needed, and the results stand in try order whichever game ends
        // first.
        std::vector<RunResult> runs(static_cast<std::size_t>(tries));
        const auto playTry = [&](int k, IStepLogger* logger) {
            const BoardShelf::Taken board(boards);
            // The test's place in the list goes into the random source, so with a fixed seed,
            // removing or moving a test changes the games of the tests whose place shifts.
            runs[static_cast<std::size_t>(k)] =
                RunTestOn(*board, test.Seed, *player, digits, scoreCalculator, test.Adds, test.Pattern,
                          runSettings, logger, storage, TryRandom(runSettings.RngSeed, i, k));
        };
        if (runSettings.UseParallel) {
            // ParallelFor has to finish all tries before it returns, because they write to runs by
            // reference and runs is moved into the results straight after.
            ParallelFor(tries, [&](int k) {
                // With StepLogsCount at 0 no try opens a log. At 2, tries 0 and 1 would write
                // files ending in #1 and #2, in a folder that must exist by then.
                if (k < PlayTestRunnerParameters::StepLogsCount) {
                    FileStepLogger logger(
                        Base::Format("{0}/{1} #{2}", FileStepLogger::LogsDirectory, test.Seed, k + 1));
                    playTry(k, &logger);
                } else {
                    playTry(k, nullptr);
                }
            });
        } else {
            for (int k = 0; k < tries; ++k) {
                playTry(k, nullptr);
            }
        }
        results.push_back({test, std::move(runs)});
    }
    return results;
}

std::vector<PlayTestRunner::RunResult> PlayTestRunner::RunGames(const Gameplay::BoardData& board, int tries,
                                                                int adds, const GamesProgress& progress,
                                                                const Core::Tasks::CancellationToken& token,
                                                                std::optional<std::int64_t> rngSeed) {
    const BotPlayer player;
    const Gameplay::ScoreCalculatorDefault scoreCalculator(std::make_shared<const GameSettings>());
    std::vector<RunResult> results;
    results.reserve(static_cast<std::size_t>(std::max(0, tries)));
    // One copy serves every game: each game copies the board onto it again.
    std::optional<BoardModel> copy;
    Gameplay::CellsGenerator::Workspace redeal;
    NullStepLogger none;
    for (int i = 1; i <= tries; ++i) {
        token.ThrowIfCancellationRequested();
        Gameplay::BoardModelSettings settings;
        // Games count from 1 for progress but from 0 for the random source, so game 1 draws as try
        // 0 of test 0 does in RunTests.
        settings.Random = TryRandom(rngSeed, 0, i - 1);
        if (copy) {
            copy->Reset(board, std::move(settings));
        } else {
            copy.emplace(board.Clone(), std::move(settings));
        }
        results.push_back(PlayGame(std::nullopt, *copy, player, adds, scoreCalculator, none, {}, redeal));
        if (progress) {
            progress(i);
        }
    }
    return results;
}

Core::Tasks::Task<std::vector<PlayTestRunner::RunResult>>
PlayTestRunner::RunTestsAsync(const BoardModel& board, int tries, int adds, GamesProgress progress,
                              Core::Tasks::CancellationToken token, std::optional<std::int64_t> rngSeed) {
    // The board belongs to the caller's thread: the worker plays a copy.
    std::shared_ptr<const Gameplay::BoardData> snapshot = board.GetData().Clone();
    // The captures are by value, so the task keeps its own hold on the snapshot, the callback and
    // the token after this call has returned.
    return Core::Tasks::RunOnWorker([snapshot, tries, adds, progress = std::move(progress), token, rngSeed] {
        return RunGames(*snapshot, tries, adds, progress, token, rngSeed);
    });
}

PlayTestRunner::RunResult PlayTestRunner::GenerateReport(
    const std::optional<std::string>& seed, const std::vector<MatchRecord>& matches,
    const BoardPlayerInterface& playerInterface, int addsAvailable,
    std::shared_ptr<IPlayTestAdditionalInfoStorage> additionalInfo, Gameplay::PlusMovesInfo plusInfos) {
    RunResult result;
    result.Seed = seed;
    // Summed in 64 bits and limited once at the end, so that a long game cannot overflow the sum
    // on the way.
    std::int64_t score = 0;
    for (const auto& record : matches) {
        switch (record.Type) {
        case MatchType::RowToRow:
            ++result.RowToRowCount;
            break;
        case MatchType::Horizontal:
            ++result.HorizontalCount;
            break;
        case MatchType::Vertical:
            ++result.VerticalCount;
            break;
        case MatchType::Diagonal:
            ++result.DiagonalCount;
            break;
        case MatchType::None:
            break;
        }
        if (record.Kind == MatchKind::Equal) {
            ++result.EqualCount;
        } else if (record.Kind == MatchKind::Sum) {
            ++result.SumMatchCount;
        }
        score += record.Score.MatchScore;
    }
    result.Score = Clamped(score);
    result.HasWon = playerInterface.Board().IsCompleted();
    // The wrapper holds the adds still left, so the used ones are the difference: 5 granted and 2
    // left give 3.
    result.AddsUsed = addsAvailable - playerInterface.AddsCount();
    result.AddsOnStart = addsAvailable;
    result.AdditionalInfoStorage =
        additionalInfo ? std::move(additionalInfo) : PlayTestNullAdditionalInfoStorage::Instance();
    result.PlusInfos = std::move(plusInfos);
    return result;
}

} // namespace Corvane::Tallyrun::Tools::PlayTest
