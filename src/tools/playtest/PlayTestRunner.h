#pragma once

#include "base/Random.h"
#include "board/generators/CellsGenerator.h"
#include "board/model/BitArray.h"
#include "board/model/BoardModel.h"
#include "core/tasks/CancellationToken.h"
#include "core/tasks/Task.h"
#include "session/api/IScoreCalculator.h"
#include "session/api/MatchScoreInfo.h"
#include "session/api/PlusMovesInfo.h"
#include "tools/playtest/IPlayTestAdditionalInfoStorage.h"
#include "tools/playtest/IPlayer.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Tools::PlayTest {

class BoardPlayerInterface;
struct PlayTestResult;

// Plays boards with a player many times and reports each game. The runner
// keeps nothing between calls; every game has its own board, wrapper,
// storage and random source, so games may run on several threads at once.
class PlayTestRunner {
public:
    PlayTestRunner() = delete;

    struct RunSettings {
        // The width of the board and of its start digits.
        std::int32_t Width = 9;
        // Runs the tries of a test on worker threads.
        bool UseParallel = false;
        // With a seed, every try draws from a source seeded from (seed, test,
        // try), so a serial and a parallel run play the same games; without
        // one each try seeds its source from the entropy source.
        std::optional<std::int64_t> RngSeed;

        // "Width: {0}, Parallel: {1}", and ", Seed: {2}" when seeded.
        std::string ToString() const;
        friend bool operator==(const RunSettings&, const RunSettings&) = default;
    };

    // One game.
    struct RunResult {
        // The seed text of the start board; none for a game on a given board.
        std::optional<std::string> Seed;
        bool HasWon = false;
        std::int32_t AddsUsed = 0;
        std::int32_t HorizontalCount = 0;
        std::int32_t VerticalCount = 0;
        std::int32_t DiagonalCount = 0;
        std::int32_t RowToRowCount = 0;
        std::int32_t EqualCount = 0;
        std::int32_t SumMatchCount = 0;
        std::int32_t AddsOnStart = 0;
        // The sum of the match scores, kept within the 32-bit range.
        std::int32_t Score = 0;
        // The game's observer; the shared null storage when none was kept.
        std::shared_ptr<IPlayTestAdditionalInfoStorage> AdditionalInfoStorage;
        // One slot per granted add: the open cells before it, 0 when unused.
        Gameplay::PlusMovesInfo PlusInfos{0};

        friend bool operator==(const RunResult&, const RunResult&) = default;
    };

    // The average of several games.
    struct AvgRunResult {
        std::string Id;
        std::int32_t Runs = 0;
        // The fraction of games won.
        float Wins = 0;
        // The fewest adds any game was granted.
        std::int32_t AddsOnStart = 0;
        float AddsUsed = 0;
        float HorizontalCount = 0;
        float VerticalCount = 0;
        float DiagonalCount = 0;
        float RowToRowCount = 0;
        float EqualCount = 0;
        float SumMatchCount = 0;
        float Score = 0;
        // Per add slot, the average open cells before that add (0 for unused).
        std::vector<float> MovesPlusCount;

        float MovesCount() const { return EqualCount + SumMatchCount; }
        friend bool operator==(const AvgRunResult&, const AvgRunResult&) = default;
    };

    struct TestSettings {
        struct Entry {
            std::string Seed;
            std::int32_t Adds = 0;
            std::int32_t Tries = 0;
            std::optional<Gameplay::BitArray> Pattern;

            std::string ToString() const;
            friend bool operator==(const Entry&, const Entry&) = default;
        };

        // None when a test file could not give tests: running them fails.
        std::optional<std::vector<Entry>> Tests;
        // One line per line of the test file that gave no test, naming the
        // line and why: "Line 3 skipped: tries is 0, not 1 or more".
        std::vector<std::string> Skipped;
        PlayTestRunner::RunSettings RunSettings;
    };

    // Sees the board after each step of a game; released after the game.
    class IStepLogger {
    public:
        virtual ~IStepLogger() = default;
        virtual void LogStep(const Gameplay::IBoardInfo& board) = 0;
    };

    class NullStepLogger final : public IStepLogger {
    public:
        void LogStep(const Gameplay::IBoardInfo&) override {}
    };

    // Writes each board as its debug picture followed by an empty line.
    class FileStepLogger final : public IStepLogger {
    public:
        // The one folder the step logs go to.
        static constexpr const char* LogsDirectory = "./PlayTestsLogs";

        // Creates or replaces the file; a failure throws IOException.
        explicit FileStepLogger(const std::filesystem::path& path);
        void LogStep(const Gameplay::IBoardInfo& board) override;

        // Empties LogsDirectory and creates it anew. It takes no path, so no
        // folder a caller names is ever deleted with its contents.
        static void PrepareDirectory();

    private:
        std::ofstream _file;
    };

    // What the report needs of one match: its type, kind and raw score.
    // It holds no cell, so the cells a game removes serve again for the
    // cells its add steps append.
    struct MatchRecord {
        Gameplay::MatchType Type = Gameplay::MatchType::None;
        Gameplay::MatchKind Kind = Gameplay::MatchKind::None;
        Gameplay::MatchScoreInfo Score;
    };

    // (index, total) before each test.
    using TestsProgress = std::function<void(int index, int total)>;
    // The number of games finished; called on the worker thread.
    using GamesProgress = std::function<void(int games)>;

    // Plays the given board itself until the player stops. Both forms play
    // through PlayGame, so they log and store their steps the same way.
    static RunResult RunTest(Gameplay::BoardModel& model, const IPlayer& player, int adds,
                             const Gameplay::IScoreCalculator& scoreCalculator,
                             const AdditionalInfoStorageFactory& storage);

    // Plays a board made of the start digits (0 for a placeholder) of the
    // settings' width with the pattern applied after them; draws from
    // `random` (a fresh entropy-seeded source when null). A null logger is
    // the null logger.
    static RunResult RunTest(const std::optional<std::string>& seed, const IPlayer& player,
                             std::span<const std::int32_t> startDigits,
                             const Gameplay::IScoreCalculator& scoreCalculator, int adds,
                             const std::optional<Gameplay::BitArray>& pattern, const RunSettings& settings,
                             IStepLogger* logger, const AdditionalInfoStorageFactory& storage,
                             std::shared_ptr<Base::Random> random);

    // Every test's tries on its start board, one result per test in order.
    // Missing tests throw ArgumentNullException("tests"), a missing player
    // ArgumentNullException("player"). An error in a game stops the run.
    static std::vector<PlayTestResult> RunTests(const TestSettings& settings, const IPlayer* player,
                                                const Gameplay::IScoreCalculator& scoreCalculator,
                                                const TestsProgress& progress,
                                                const AdditionalInfoStorageFactory& storage);

    // Plays `tries` games on copies of the board (never the board itself)
    // with the bot and the default balance on one worker thread, reporting
    // each finished game. The board is copied before this returns, so the
    // caller may change it afterwards. Cancellation is checked between
    // games and cancels the task. With a seed, game k draws from a source
    // seeded from (seed, 0, k).
    static Core::Tasks::Task<std::vector<RunResult>>
    RunTestsAsync(const Gameplay::BoardModel& board, int tries, int adds, GamesProgress progress,
                  Core::Tasks::CancellationToken token, std::optional<std::int64_t> rngSeed = std::nullopt);
    // The same games on the calling thread.
    static std::vector<RunResult> RunGames(const Gameplay::BoardData& board, int tries, int adds,
                                           const GamesProgress& progress,
                                           const Core::Tasks::CancellationToken& token,
                                           std::optional<std::int64_t> rngSeed);

    static RunResult GenerateReport(const std::optional<std::string>& seed,
                                    const std::vector<MatchRecord>& matches,
                                    const BoardPlayerInterface& playerInterface, int addsAvailable,
                                    std::shared_ptr<IPlayTestAdditionalInfoStorage> additionalInfo,
                                    Gameplay::PlusMovesInfo plusInfos);

    // A board with its re-deal arrays that serves game after game, one game
    // at a time: the storage a batch keeps instead of allocating for each.
    struct GameBoard {
        std::optional<Gameplay::BoardModel> Model;
        Gameplay::CellsGenerator::Workspace Redeal;
    };

    // The random source of one try.
    static std::shared_ptr<Base::Random> TryRandom(std::optional<std::int64_t> rngSeed, int test,
                                                   int tryIndex);

private:
    // The one game loop: the player moves until it stops. The step logger
    // sees the start board and the board after every move; the storage is
    // given every move (a match, or none for an add) after the logger.
    static RunResult PlayGame(const std::optional<std::string>& seed, Gameplay::BoardModel& board,
                              const IPlayer& player, int adds,
                              const Gameplay::IScoreCalculator& scoreCalculator, IStepLogger& stepLogger,
                              const AdditionalInfoStorageFactory& storage,
                              Gameplay::CellsGenerator::Workspace& redeal);
    // RunTest from start digits on the given board, emptied for the game.
    static RunResult RunTestOn(GameBoard& on, const std::optional<std::string>& seed, const IPlayer& player,
                               std::span<const std::int32_t> startDigits,
                               const Gameplay::IScoreCalculator& scoreCalculator, int adds,
                               const std::optional<Gameplay::BitArray>& pattern, const RunSettings& settings,
                               IStepLogger* logger, const AdditionalInfoStorageFactory& storage,
                               std::shared_ptr<Base::Random> random);
};

} // namespace Corvane::Tallyrun::Tools::PlayTest
