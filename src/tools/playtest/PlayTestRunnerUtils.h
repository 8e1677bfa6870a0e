#pragma once

#include "tools/playtest/IPlayTestAdditionalInfoStorage.h"
#include "tools/playtest/IPlayTestResultFormatter.h"
#include "tools/playtest/PlayTestRunner.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Corvane::Tallyrun::Tools::PlayTest {

// Averaging and the one-line CSV form of play-test results, and the runs
// driven by a test file.
class PlayTestRunnerUtils {
public:
    PlayTestRunnerUtils() = delete;

    using AvgRunResult = PlayTestRunner::AvgRunResult;
    using RunResult = PlayTestRunner::RunResult;

    static constexpr const char* ResultsCsvHeader =
        "Id,Runs,Wins,AddsOnStart,AddsUsed,HorizontalCount,VerticalCount,"
        "DiagonalCount,RowToRowCount,EqualCount,SumMatchCount,MovesCount,"
        "Score";
    static constexpr int ResultsCsvColumns = 13;
    // The line end of result files.
    static constexpr const char* LineEnd = "\n";

    // Wins is the fraction of games won, the counts and the score their
    // means in single precision; AddsOnStart is the fewest granted
    // (2147483647 for no games). With no games the means are NaN.
    static AvgRunResult AverageResult(const std::vector<RunResult>& results, const std::string& id);
    static AvgRunResult AverageResult(const std::vector<RunResult>& results, int id);

    // The thirteen values of ResultsCsvHeader joined by ",", numbers in the
    // invariant culture.
    static std::string ResultsToCsvValues(const AvgRunResult& result);
    // The header and every result's line, each followed by a line end.
    static std::string ResultsToCsv(const std::vector<AvgRunResult>& results);
    // Reads a line of ResultsToCsvValues back (MovesCount is derived, so it
    // is not read, and MovesPlusCount stays empty). Fewer than 13 fields
    // throw ArgumentException("Wrong format", "line"); a field that is not a
    // number throws FormatException naming the column.
    static AvgRunResult RunResultFromCsvLine(std::string_view line);

    // Reads a test file: its header must name the columns "seed", "pluses"
    // and "tries" ("pattern" is optional). A header without them writes
    // "Invalid header format ('seed', 'pluses' and 'tries' are mandatory)"
    // to the engine's error log and gives settings without tests. A field
    // that is not an integer, an adds count outside 0 to 255, or a line too short for
    // a required column throws FormatException naming the line; a missing or
    // empty pattern is no pattern. Tests with tries below 1 or a seed that
    // is not a seed text as GeneratorParameters reads it (taken as written)
    // are skipped, each named in the settings' Skipped lines. A file
    // that cannot be read throws IOException.
    static PlayTestRunner::TestSettings CreateSettingsFromCsv(const std::filesystem::path& path,
                                                              const PlayTestRunner::RunSettings& runSettings);
    // The result file of a test file: tests.csv gives tests_result.csv beside it.
    static std::filesystem::path ResultPath(const std::filesystem::path& testsPath);

    // Plays every test of the file with the bot over the default balance and
    // writes the formatter's text as the result file, replacing it whole (a
    // failed run writes nothing). Returns the result file's path, or none
    // when the path is empty or names no file.
    static std::optional<std::filesystem::path> RunFromCsvPath(const std::filesystem::path& path,
                                                               const PlayTestRunner::RunSettings& runSettings,
                                                               const IPlayTestResultFormatter& formatter,
                                                               const PlayTestRunner::TestsProgress& progress,
                                                               const AdditionalInfoStorageFactory& storage);
    // The same over tests already read from `testsPath`; returns the result
    // file's path. Settings without tests throw ArgumentNullException("tests").
    static std::filesystem::path RunFromSettings(const PlayTestRunner::TestSettings& settings,
                                                 const std::filesystem::path& testsPath,
                                                 const IPlayTestResultFormatter& formatter,
                                                 const PlayTestRunner::TestsProgress& progress,
                                                 const AdditionalInfoStorageFactory& storage);

    // An integer field as the current (invariant) culture reads it: optional
    // sign and decimal digits, within 32 bits. Throws FormatException.
    static std::int32_t ParseInt(std::string_view text, std::string_view what);
    // A float in the invariant culture. Throws FormatException.
    static float ParseFloat(std::string_view text, std::string_view what);
    // A start-condition pattern text: characters other than 0 and 1 are
    // dropped, then bit i is true where character i is 0 (a playable cell).
    static Gameplay::BitArray ParsePattern(std::string_view text);
};

} // namespace Corvane::Tallyrun::Tools::PlayTest
