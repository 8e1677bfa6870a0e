/*
 * Turns play-test results into CSV text in three layouts: a line per game, a line per test with
 * averages, and a line per test with a field per step. Each Format builds the whole text in
 * memory, header first, and returns it. The branching layout reads extra per-game data that the
 * run must have been told to collect, while the average layout leaves its figures to
 * PlayTestRunnerUtils.
 */
#include "base/Format.h"
#include "core/data/InvalidDataException.h"
#include "tools/playtest/AverageCsvResultFormatter.h"
#include "tools/playtest/BranchingCsvResultFormatter.h"
#include "tools/playtest/DefaultCsvResultFormatter.h"
#include "tools/playtest/PlayTestBranchingAdditionalInfoStorage.h"
#include "tools/playtest/PlayTestRunnerUtils.h"

#include <algorithm>
#include <cmath>

namespace Corvane::Tallyrun::Tools::PlayTest {
namespace {

constexpr const char* LineEnd = PlayTestRunnerUtils::LineEnd;

// dynamic_cast gives null for an absent storage as well as for one of another type, so both cases
// throw. The reference stays valid as long as the run holds its storage.
const PlayTestBranchingAdditionalInfoStorage& BranchingOf(const PlayTestRunner::RunResult& run) {
    const auto* storage =
        dynamic_cast<const PlayTestBranchingAdditionalInfoStorage*>(run.AdditionalInfoStorage.get());
    if (storage == nullptr) {
        throw DataManagement::InvalidDataException(
            "AdditionalInfoStorage type wrong: PlayTestBranchingAdditionalInfoStorage is expected (Call "
            "PlayTestRunner.RunTests<PlayTestBranchingAdditionalInfoStorage>())");
    }
    return *storage;
}

} // namespace

std::string DefaultCsvResultFormatter::Format(const std::vector<PlayTestResult>& results) const {
    std::string text = std::string(Header) + LineEnd;
    for (const auto& result : results) {
        for (const auto& run : result.RunResults) {
            text +=
                Base::Format("{0},{1},{2},{3},{4},{5},{6},{7},{8},{9},", run.Seed.value_or(""), run.HasWon,
                             run.AddsOnStart, run.AddsUsed, run.HorizontalCount, run.VerticalCount,
                             run.DiagonalCount, run.RowToRowCount, run.EqualCount, run.SumMatchCount);
            text += LineEnd;
        }
    }
    return text;
}

// Numbering starts at 1 and each name carries its own comma: 3 gives `Plus1,Plus2,Plus3,` and 0
// gives an empty text.
std::string AverageCsvResultFormatter::ResultsMovesPlusCsvHeader(int count) {
    std::string text;
    for (int i = 1; i <= count; ++i) {
        text += Base::Format("Plus{0},", i);
    }
    return text;
}

std::string AverageCsvResultFormatter::ResultsMovesPlusCsvValues(const std::vector<float>& values) {
    std::string text;
    for (const float value : values) {
        text += Base::Format("{0},", value);
    }
    return text;
}

std::string AverageCsvResultFormatter::Format(const std::vector<PlayTestResult>& results) const {
    // The first game of the first test decides the number of Plus columns. The emptiness tests
    // guard front() and leave 0 columns when there is no such game.
    int plusColumns = 0;
    if (!results.empty() && !results.front().RunResults.empty()) {
        plusColumns = static_cast<int>(results.front().RunResults.front().PlusInfos.Moves().size());
    }
    std::string text = std::string(PlayTestRunnerUtils::ResultsCsvHeader) + "," +
                       ResultsMovesPlusCsvHeader(plusColumns) + LineEnd;
    for (const auto& result : results) {
        const auto average = PlayTestRunnerUtils::AverageResult(result.RunResults, result.Test.Seed);
        // The quote becomes the first character of the Id field, so a seed such as 00000000323 is
        // written as '00000000323.
        text += "'" + PlayTestRunnerUtils::ResultsToCsvValues(average) + "," +
                ResultsMovesPlusCsvValues(average.MovesPlusCount) + LineEnd;
    }
    return text;
}

// Rounds halves to the even neighbour: 5 over 2 is 2.5 and gives 2, 7 over 2 is 3.5 and gives 4.
// `count` must be above 0. Taking the floor keeps the fraction from 0 up to 1 for negative means
// too, and `!= 0` also catches a negative odd number, whose remainder is -1.
int BranchingCsvResultFormatter::RoundedMean(std::int64_t sum, int count) {
    const float mean = static_cast<float>(sum) / static_cast<float>(count);
    const float floor = std::floor(mean);
    const float fraction = mean - floor;
    auto rounded = static_cast<std::int64_t>(floor);
    if (fraction > 0.5f || (fraction == 0.5f && rounded % 2 != 0)) {
        ++rounded;
    }
    return static_cast<int>(rounded);
}

std::string BranchingCsvResultFormatter::Format(const std::vector<PlayTestResult>& results) const {
    std::string text = std::string(Header) + LineEnd;
    for (const auto& result : results) {
        text += result.Test.Seed + ",";
        std::vector<const PlayTestBranchingAdditionalInfoStorage*> games;
        for (std::size_t g = 0; g < result.RunResults.size(); ++g) {
            const auto& run = result.RunResults[g];
            // Only the first game is checked; the others are read if they fit.
            games.push_back(g == 0 ? &BranchingOf(run)
                                   : dynamic_cast<const PlayTestBranchingAdditionalInfoStorage*>(
                                         run.AdditionalInfoStorage.get()));
        }
        std::size_t steps = 0;
        for (const auto* game : games) {
            if (game != nullptr) {
                steps = std::max(steps, game->Moves().size());
            }
        }
        // Games differ in length, so each step is averaged over the games that reached it: with
        // games of 3 and 5 steps, the last two steps use one game. As `steps` is the longest
        // length, `count` is at least 1 and RoundedMean does not divide by 0.
        for (std::size_t k = 0; k < steps; ++k) {
            std::int64_t first = 0;
            std::int64_t second = 0;
            int count = 0;
            for (const auto* game : games) {
                if (game != nullptr && k < game->Moves().size()) {
                    first += game->Moves()[k].first;
                    second += game->Moves()[k].second;
                    ++count;
                }
            }
            // The cap applies to the rounded mean, not to each game. Means of 12 and 7, with 7
            // below the cap, become `12.007,`.
            text += Base::Format("{0}.{1:000},", RoundedMean(first, count),
                                 std::min(RoundedMean(second, count), SecondCap));
        }
        text += LineEnd;
    }
    return text;
}

} // namespace Corvane::Tallyrun::Tools::PlayTest
