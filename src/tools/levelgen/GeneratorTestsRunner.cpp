/*
 * Generates boards, lets a bot play them and keeps those whose win rate lies within bounds.
 * Generate tests the board on the grid and leaves its outcome for a later save; the batch run
 * rebuilds the stored levels from 1 to the selected one and commits each as it goes. Both are
 * coroutines that share one cancellation source, so starting a run cancels the one before it.
 * After each wait on the bot the token is checked before any member is used, because the runner
 * may be gone by then. Entries made on the bot's thread reach the log through the main-thread
 * dispatcher.
 */
#include "tools/levelgen/GeneratorTestsRunner.h"

#include "base/Exceptions.h"
#include "base/Format.h"
#include "base/Random.h"
#include "board/generators/Generator.h"
#include "board/generators/GeneratorParameters.h"
#include "board/model/BoardMatches.h"
#include "core/log/EngineConsole.h"
#include "core/runtime/GamehostMainThreadDispatcher.h"
#include "core/tasks/DetachedTasks.h"
#include "core/tasks/TaskClock.h"
#include "core/tasks/TaskExceptions.h"
#include "tools/playtest/PlayTestRunnerUtils.h"
#include "tools/playtest/TextLines.h"

#include <algorithm>
#include <exception>

namespace Corvane::Tallyrun::Tools::LevelGen {
namespace {

using PlayTest::PlayTestRunner;
using PlayTest::PlayTestRunnerUtils;

// Used by the batch run alone; a single board is generated by GeneratorBoardModel.
constexpr int MaxBoardAttempts = 200;
// 255 in the board format means "no adds count".
constexpr int MaxStoredAdds = 254;

// Errors of a command end it; they reach the engine's error log, which the
// tool's log mirrors.
void ReportError(const std::exception& e) {
    Log::EngineConsole::Write(Log::ConsoleLevel::Exception, e.what());
}

// Both bounds are inclusive: with 0 and 0.95, win rates of 0.80 and 0.95 pass and 0.97 fails.
bool Passes(float wins, float lower, float upper) {
    return wins >= lower && wins <= upper;
}

} // namespace

GeneratorTestsRunner::GeneratorTestsRunner(GeneratorBoardModel* boardModel,
                                           GeneratorControlsModel* controlsModel,
                                           std::shared_ptr<GeneratorLogger> logger, IDataStorage& storage,
                                           BotRunner botRunner)
    : _boardModel(boardModel), _controlsModel(controlsModel), _logger(std::move(logger)), _storage(storage),
      _botRunner(std::move(botRunner)) {
    if (_boardModel == nullptr) {
        throw Base::ArgumentNullException("boardModel");
    }
    if (_controlsModel == nullptr) {
        throw Base::ArgumentNullException("controlsModel");
    }
    if (!_logger) {
        throw Base::ArgumentNullException("logger");
    }
    // An empty function counts as not given and is replaced by the real play test.
    if (!_botRunner) {
        _botRunner = [](const Gameplay::BoardModel& board, int tries, int adds,
                        PlayTestRunner::GamesProgress progress, Core::Tasks::CancellationToken token) {
            return PlayTestRunner::RunTestsAsync(board, tries, adds, std::move(progress), std::move(token));
        };
    }
    // Called on the bot's thread: only every thousandth game reaches the log.
    _progress = [weakLogger = std::weak_ptr<GeneratorLogger>(_logger)](int games) {
        // The callback captures no runner, only a weak logger, so it can outlast both. A count of
        // 1500 returns here; 2000 queues "Play Test #2000".
        if (games % LogIterationsSkip != 0) {
            return;
        }
        Core::GamehostMainThreadDispatcher::EnqueueStatic([weakLogger, games] {
            if (const auto log = weakLogger.lock()) {
                log->Log(Base::Format("Play Test #{0}", games));
            }
        });
    };
    _generateClicked = _controlsModel->GenerateClicked.Subscribe([this] { Core::Tasks::Forget(Generate()); });
    _batchGenerateClicked =
        _controlsModel->BatchGenerateClicked.Subscribe([this] { Core::Tasks::Forget(BatchGenerate()); });
}

// Cancels without waiting: a suspended run finds its token cancelled when it resumes and leaves
// before it reaches a member.
GeneratorTestsRunner::~GeneratorTestsRunner() {
    if (_cancellation) {
        _cancellation->Cancel();
    }
}

// The old source must be cancelled before emplace destroys it, since nothing could signal its run
// afterwards. The caller keeps the returned token as a local, which stays usable when the runner
// is gone.
Core::Tasks::CancellationToken GeneratorTestsRunner::StartRun() {
    if (_cancellation) {
        _cancellation->Cancel();
    }
    _cancellation.emplace();
    return _cancellation->Token();
}

// The target acts as a ceiling, not a goal to exceed: the default 95 gives 0.95, and a board won
// more often than that is rejected as failed.
float GeneratorTestsRunner::UpperBound() const {
    return static_cast<float>(_controlsModel->TargetWins()) / 100.0f;
}

// Both kinds of run build their boards here, so that they are tested under the same rules and
// settings.
std::unique_ptr<Gameplay::BoardModel> GeneratorTestsRunner::BuildBoard(int width,
                                                                       Gameplay::BoardData::CellList cells) {
    auto data = std::make_shared<Gameplay::BoardData>(width, std::move(cells), Gameplay::BoardRules{},
                                                      std::nullopt, std::nullopt, std::nullopt, 0,
                                                      Gameplay::MatchSettings::Everything);
    return std::make_unique<Gameplay::BoardModel>(std::move(data), Gameplay::BoardModelSettings::Default());
}

// Serves the log only; no board is accepted or rejected by this count.
int GeneratorTestsRunner::PairsCount(Gameplay::BoardModel& board) {
    return static_cast<int>(board.Matches().EnumeratePairsNonIntersecting(false).size());
}

// The text is complete before it is queued, so the queued entry needs neither the runner nor the
// average.
void GeneratorTestsRunner::LogRunFinished(bool passed, const PlayTestRunner::AvgRunResult& average) {
    std::string text = std::string("Play Test ") + (passed ? "Complete" : "Failed") + ".";
    const auto columns = PlayTest::SplitAtCommas(PlayTestRunnerUtils::ResultsCsvHeader);
    const auto values = PlayTest::SplitAtCommas(PlayTestRunnerUtils::ResultsToCsvValues(average));
    // Names and values are paired by position, and the shorter list ends the loop. A header "A,B"
    // with values "1,2" adds the lines "A: 1" and "B: 2".
    for (std::size_t i = 0; i < columns.size() && i < values.size(); ++i) {
        text += "\n\t" + columns[i] + ": " + values[i];
    }
    const auto type = passed ? GeneratorLogger::Type::Log : GeneratorLogger::Type::Error;
    Core::GamehostMainThreadDispatcher::EnqueueStatic(
        [weakLogger = std::weak_ptr<GeneratorLogger>(_logger), type, text = std::move(text)] {
            if (const auto log = weakLogger.lock()) {
                log->Log(type, text);
            }
        });
}

Core::Tasks::Task<bool> GeneratorTestsRunner::RunTestsCurrentBoard(float lowerBound, float upperBound) {
    const auto token = StartRun();
    Gameplay::BoardData::CellList cells;
    for (const auto& cell : _boardModel->Cells()) {
        // Tests for presence, not for a non-zero digit: a placeholder 0 is kept, a cell without a
        // number is left out. Ids count the kept cells, so they run from 0 without gaps.
        if (cell->Number()) {
            cells.push_back(std::make_shared<Gameplay::BoardCellData>(
                static_cast<std::uint32_t>(cells.size()), *cell->Number(), !cell->IsActive(), 0));
        }
    }
    auto board = BuildBoard(_boardModel->Width(), std::move(cells));
    // Level and adds are read before the wait, so the outcome is filed under the level that was
    // tested even if the controls change meanwhile.
    const int level = _controlsModel->LevelNumber();
    const int adds = _controlsModel->AddsCount();
    _logger->Log(Base::Format("Running tests...Pairs: {0}", PairsCount(*board)));
    // The bot gets a reference to the board, which lives in this coroutine's frame and so lasts
    // until the wait is over.
    const auto results = co_await _botRunner(*board, _controlsModel->TriesCount(), adds, _progress, token);
    // A newer run, or the runner's end, has taken over: touch nothing.
    token.ThrowIfCancellationRequested();
    const auto average = PlayTestRunnerUtils::AverageResult(results, level);
    const bool passed = Passes(average.Wins, lowerBound, upperBound);
    if (passed) {
        // Nothing is committed here, neither the stored board nor the removal below; that is left
        // to the save command.
        _storage.StoreBoardData(level, board->DataPtr(),
                                static_cast<std::uint8_t>(std::clamp(adds, 0, MaxStoredAdds)));
        _storage.StoreTestRunResults(level, average);
    } else {
        _storage.RemoveData(level);
    }
    _lastTestPassed = passed;
    _lastWinRate = average.Wins;
    LogRunFinished(passed, average);
    co_return passed;
}

Core::Tasks::Task<> GeneratorTestsRunner::Generate() {
    // Stays without a value when no test finishes, which tells a failed generation from a failed
    // test.
    _lastTestPassed.reset();
    _lastWinRate = 0;
    // Raised before the outcome is known, so the flag also remains set when no board could be
    // generated.
    _controlsModel->SetHasUnsavedChanges(true);
    _controlsModel->SetIsInProgress(true);
    try {
        if (_boardModel->TryGenerateBoard(_controlsModel->PairsCount())) {
            const bool passed = co_await RunTestsCurrentBoard(0, UpperBound());
            if (!passed) {
                // Takes the digits away but keeps the painted shape, so the designer can generate
                // again at once.
                _boardModel->Clear(false);
            }
        }
    } catch (const Core::Tasks::OperationCanceledException&) {
        // The controls are left alone: they now belong to the newer run, or the runner no longer
        // exists.
        throw;
    } catch (const std::exception& e) {
        // Released here too, so an error never leaves the controls locked.
        _controlsModel->SetIsInProgress(false);
        ReportError(e);
        co_return;
    }
    _controlsModel->SetIsInProgress(false);
}

Core::Tasks::Task<> GeneratorTestsRunner::BatchGenerate() {
    _controlsModel->SetIsInProgress(true);
    co_await RunBatchGeneration(
        [this] {
            // The reload comes first, so the grid shows the new board of the selected level before
            // the buttons are released.
            _controlsModel->OnReloadClicked();
            _controlsModel->SetIsInProgress(false);
        },
        0, UpperBound());
}

// The completion is taken by value because the coroutine needs it after its waits, when a caller's
// reference might be dead. It runs after success and after an error, but not after cancellation.
Core::Tasks::Task<> GeneratorTestsRunner::RunBatchGeneration(std::function<void()> completion,
                                                             float lowerBound, float upperBound) {
    const auto token = StartRun();
    try {
        // Read once, so changes to the controls during the run affect neither its range nor its
        // tries. Level 3 processes 1, 2 and 3; a number below 1 processes none and goes straight
        // to the completion.
        const int lastLevel = _controlsModel->LevelNumber();
        const int width = _boardModel->Width();
        const int tries = _controlsModel->TriesCount();
        Generators::Generator generator;
        // Draws each level's seed: the boards need not repeat.
        Base::Random random;
        for (int level = 1; level <= lastLevel; ++level) {
            const StoredBoard stored = _storage.ReadBoardData(level);
            const LevelMetaData meta = _storage.ReadMetaData(level);
            if (!stored.Data) {
                _logger->LogWarn(Base::Format("Skipping level {0}: No Data", level));
                if (_batchProgress) {
                    _batchProgress(level, lastLevel);
                }
                // A skipped level still reports progress but passes over the commit and the delay.
                continue;
            }
            _logger->Log(Base::Format("Processing level #{0}", level));
            Gameplay::BitArray mask;
            for (const auto& cell : stored.Data->Cells()) {
                // Only the shape of the old board is reused: open cells are painted, and their
                // number is what the generator is asked to fill. Ten cells with two closed give a
                // count of 8.
                mask.push_back(!cell->IsClosed());
            }
            const auto count = static_cast<std::int32_t>(std::count(mask.begin(), mask.end(), true));
            const Generators::GeneratorParameters parameters(
                count, width, meta.PairsCount, random.Next(-2147483647, 2147483647), MaxBoardAttempts, mask);
            const auto numbers = generator.GeneratePreset(parameters);
            // The fallback board may be longer than the level: it is cut to it.
            const std::size_t length = std::min(numbers.size(), mask.size());
            Gameplay::BoardData::CellList cells;
            for (std::size_t k = 0; k < length; ++k) {
                // Clamped before the cast, because a -1 would otherwise wrap to 255; here it
                // becomes the placeholder 0.
                cells.push_back(std::make_shared<Gameplay::BoardCellData>(
                    static_cast<std::uint32_t>(k), static_cast<std::uint8_t>(std::clamp(numbers[k], 0, 9)),
                    !mask[k], 0));
            }
            auto board = BuildBoard(width, std::move(cells));
            // Not fatal: the default preset is tested like any other board and is stored if it
            // passes.
            if (generator.LastGenerationHadErrors()) {
                _logger->LogError(Base::Format("Generation failed: {0} (default preset is used)",
                                               GeneratorBoardModel::FailureReason(count, meta.PairsCount)));
            }
            _logger->Log(Base::Format("Board generated.Pairs: {0}", PairsCount(*board)));
            _logger->Log("Running tests...");
            // Unlike a single run, this one plays with the adds count stored for the level, not
            // the one in the controls.
            const auto results = co_await _botRunner(*board, tries, stored.AddsCount, _progress, token);
            token.ThrowIfCancellationRequested();
            const auto average = PlayTestRunnerUtils::AverageResult(results, level);
            const bool passed = Passes(average.Wins, lowerBound, upperBound);
            LogRunFinished(passed, average);
            if (passed) {
                _storage.StoreBoardData(level, board->DataPtr(), stored.AddsCount);
                _storage.StoreTestRunResults(level, average);
            } else {
                // A failed level is removed rather than left with its earlier board.
                _storage.RemoveData(level);
            }
            // Each level is on disk before the next starts.
            _storage.Commit();
            if (_batchProgress) {
                _batchProgress(level, lastLevel);
            }
            co_await Core::Tasks::Delay(DelayBetweenTests, token);
            token.ThrowIfCancellationRequested();
        }
    } catch (const Core::Tasks::OperationCanceledException&) {
        // The completion is skipped on purpose, as it would use the controls through a runner that
        // may be gone.
        throw;
    } catch (const std::exception& e) {
        // An error ends the whole batch, but the levels before it are already committed. The
        // completion still runs, or the controls would stay locked.
        ReportError(e);
        if (completion) {
            completion();
        }
        co_return;
    }
    // Outside the try block, so an exception from the completion cannot lead to a second call in
    // the handler above.
    if (completion) {
        completion();
    }
}

} // namespace Corvane::Tallyrun::Tools::LevelGen
