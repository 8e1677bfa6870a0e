#pragma once

#include "base/Subscription.h"
#include "board/model/BoardModel.h"
#include "core/tasks/CancellationToken.h"
#include "core/tasks/Task.h"
#include "tools/levelgen/GeneratorBoardModel.h"
#include "tools/levelgen/GeneratorControlsModel.h"
#include "tools/levelgen/GeneratorLogger.h"
#include "tools/levelgen/IDataStorage.h"
#include "tools/playtest/PlayTestRunner.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace Corvane::Tallyrun::Tools::LevelGen {

// The tool's two long commands: Generate (fill the painted shape, play-test
// it and keep it only when its win rate is acceptable) and Batch generate
// (regenerate and re-test every stored level up to the current one). The
// bot's games run through the bot runner, on a worker thread by default;
// everything else runs on the main thread, resuming through the
// main-thread dispatcher. A new run cancels the previous one, and so does
// destroying the runner; a cancelled run touches nothing any more.
class GeneratorTestsRunner {
public:
    using RunResults = std::vector<PlayTest::PlayTestRunner::RunResult>;
    // Plays `tries` games on copies of the board with `adds` adds.
    using BotRunner = std::function<Core::Tasks::Task<RunResults>(
        const Gameplay::BoardModel& board, int tries, int adds,
        PlayTest::PlayTestRunner::GamesProgress progress, Core::Tasks::CancellationToken token)>;

    static constexpr int LogIterationsSkip = 1000;
    // The pause after each level of a batch, in game seconds.
    static constexpr double DelayBetweenTests = 0.1;

    // A null grid or controls throws ArgumentNullException("boardModel" or
    // "controlsModel"). Without a bot runner the bot plays on a worker
    // thread. The models and the storage must outlive the runner.
    GeneratorTestsRunner(GeneratorBoardModel* boardModel, GeneratorControlsModel* controlsModel,
                         std::shared_ptr<GeneratorLogger> logger, IDataStorage& storage,
                         BotRunner botRunner = {});
    ~GeneratorTestsRunner();
    GeneratorTestsRunner(const GeneratorTestsRunner&) = delete;
    GeneratorTestsRunner& operator=(const GeneratorTestsRunner&) = delete;

    // Tests the grid's board for the current level: kept (pending) when the
    // win rate lies in [lower, upper], else the level's removal is pending.
    Core::Tasks::Task<bool> RunTestsCurrentBoard(float lowerBound, float upperBound);
    // Runs `completion` at the end, and also after an error, so that the
    // controls are never left in progress.
    Core::Tasks::Task<> RunBatchGeneration(std::function<void()> completion, float lowerBound,
                                           float upperBound);
    // Queues the outcome's log entry on the main-thread dispatcher.
    void LogRunFinished(bool passed, const PlayTest::PlayTestRunner::AvgRunResult& average);

    // Called on the main thread after each level of a batch, skipped ones
    // included, with the level and the batch's last level.
    using BatchProgress = std::function<void(int level, int lastLevel)>;
    void SetBatchProgress(BatchProgress progress) { _batchProgress = std::move(progress); }

    // Whether the last Generate kept its board; none when it made no board.
    std::optional<bool> LastTestPassed() const { return _lastTestPassed; }
    // The bot's win rate (0 to 1) in that Generate's tests, kept or removed.
    float LastWinRate() const { return _lastWinRate; }

    // Builds a board of `width` from numbered cells (ids from 0, generation
    // 0, no rules, no pattern) with default model settings.
    static std::unique_ptr<Gameplay::BoardModel> BuildBoard(int width, Gameplay::BoardData::CellList cells);
    // The size of a largest set of disjoint pairs, hidden rows included.
    static int PairsCount(Gameplay::BoardModel& board);

private:
    Core::Tasks::Task<> Generate();
    Core::Tasks::Task<> BatchGenerate();
    Core::Tasks::CancellationToken StartRun();
    float UpperBound() const;

    GeneratorBoardModel* _boardModel;
    GeneratorControlsModel* _controlsModel;
    std::shared_ptr<GeneratorLogger> _logger;
    IDataStorage& _storage;
    BotRunner _botRunner;
    PlayTest::PlayTestRunner::GamesProgress _progress;
    BatchProgress _batchProgress;
    std::optional<Core::Tasks::CancellationTokenSource> _cancellation;
    std::optional<bool> _lastTestPassed;
    float _lastWinRate = 0;
    Base::Subscription _generateClicked;
    Base::Subscription _batchGenerateClicked;
};

} // namespace Corvane::Tallyrun::Tools::LevelGen
