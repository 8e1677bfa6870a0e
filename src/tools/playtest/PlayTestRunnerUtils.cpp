/*
 * Reads a CSV file of tests, has PlayTestRunner play them with the bot and writes the formatted
 * outcome beside the tests file; it also averages games and converts those averages to and from
 * CSV. RunFromCsvPath leads through CreateSettingsFromCsv to RunFromSettings, which names and
 * writes the output. Input faults are handled at three levels: a header without a mandatory column
 * leaves the settings without tests, a missing field or unreadable number throws, and a bad tries
 * count or seed text skips just that line.
 */
#include "tools/playtest/PlayTestRunnerUtils.h"

#include "base/Exceptions.h"
#include "base/Format.h"
#include "board/generators/GeneratorParameters.h"
#include "core/log/EngineConsole.h"
#include "records/balance/GameSettings.h"
#include "session/api/ScoreCalculatorDefault.h"
#include "tools/playtest/BotPlayer.h"
#include "tools/playtest/PlayTestRunnerParameters.h"
#include "tools/playtest/StringUtils.h"
#include "tools/playtest/TextLines.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace Corvane::Tallyrun::Tools::PlayTest {
namespace {

constexpr int MaxAdds = 255;
constexpr const char* InvalidHeader = "Invalid header format ('seed', 'pluses' and 'tries' are mandatory)";

float Mean(std::int64_t sum, int runs) {
    return static_cast<float>(sum) / static_cast<float>(runs);
}

std::string_view TrimSpaces(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) {
        text.remove_suffix(1);
    }
    return text;
}

// Names match exactly, case included; the first of two equal names counts, and -1 means the column
// is absent.
int ColumnOf(const std::vector<std::string>& header, std::string_view name) {
    const auto it = std::find(header.begin(), header.end(), name);
    return it == header.end() ? -1 : static_cast<int>(it - header.begin());
}

const std::string& Field(const std::vector<std::string>& fields, int column, std::size_t lineIndex,
                         std::string_view name) {
    if (column >= static_cast<int>(fields.size())) {
        throw Base::FormatException(Base::Format("Line {0} has no '{1}' field", lineIndex + 1, name));
    }
    return fields[static_cast<std::size_t>(column)];
}

} // namespace

std::int32_t PlayTestRunnerUtils::ParseInt(std::string_view text, std::string_view what) {
    std::string_view digits = TrimSpaces(text);
    // from_chars takes no plus sign, so one is removed here and +5 reads as 5. The plus in +-5
    // stays, since dropping it would let that text pass as -5; a lone plus also stays and is
    // refused.
    if (digits.size() > 1 && digits[0] == '+' && digits[1] != '-') {
        digits.remove_prefix(1);
    }
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // from_chars stops at the first character it cannot use, so the end is compared as well: 12x
    // would otherwise read as 12. A number outside 32 bits, such as 3000000000, sets the error and
    // is refused too.
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) {
        throw Base::FormatException(Base::Format("{0} is not an integer: '{1}'", what, text));
    }
    return value;
}

float PlayTestRunnerUtils::ParseFloat(std::string_view text, std::string_view what) {
    std::string_view digits = TrimSpaces(text);
    if (digits.size() > 1 && digits[0] == '+' && digits[1] != '-') {
        digits.remove_prefix(1);
    }
    float value = 0;
    // The decimal mark is a dot whatever the locale is, and forms such as 1e3 are read. As in
    // ParseInt, the whole text must be used up.
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) {
        throw Base::FormatException(Base::Format("{0} is not a number: '{1}'", what, text));
    }
    return value;
}

Gameplay::BitArray PlayTestRunnerUtils::ParsePattern(std::string_view text) {
    Gameplay::BitArray bits;
    // Other characters are passed over, so a pattern may contain spaces or separators. A text with
    // neither digit gives an empty array, which CreateSettingsFromCsv takes as no pattern.
    for (const char c : text) {
        if (c == '0' || c == '1') {
            bits.push_back(c == '0');
        }
    }
    return bits;
}

PlayTestRunner::AvgRunResult PlayTestRunnerUtils::AverageResult(const std::vector<RunResult>& results,
                                                                const std::string& id) {
    AvgRunResult average;
    average.Id = id;
    average.Runs = static_cast<std::int32_t>(results.size());
    const int runs = average.Runs;
    // The sums need 64 bits: 100,000 games of 30,000 points add up to 3,000,000,000, above the
    // largest 32-bit value.
    std::int64_t wins = 0;
    std::int64_t addsUsed = 0;
    std::int64_t horizontal = 0;
    std::int64_t vertical = 0;
    std::int64_t diagonal = 0;
    std::int64_t rowToRow = 0;
    std::int64_t equal = 0;
    std::int64_t sum = 0;
    std::int64_t score = 0;
    std::int32_t addsOnStart = std::numeric_limits<std::int32_t>::max();
    std::vector<std::int64_t> plus;
    for (const auto& run : results) {
        wins += run.HasWon ? 1 : 0;
        addsUsed += run.AddsUsed;
        horizontal += run.HorizontalCount;
        vertical += run.VerticalCount;
        diagonal += run.DiagonalCount;
        rowToRow += run.RowToRowCount;
        equal += run.EqualCount;
        sum += run.SumMatchCount;
        score += run.Score;
        addsOnStart = std::min(addsOnStart, run.AddsOnStart);
        const auto& slots = run.PlusInfos.Moves();
        // Games may have been granted different numbers of adds. The sums grow to the longest
        // list, and a game without a slot counts as 0 there: slots {10, 6} and {8} average to 9
        // and 3, as both sums are divided by 2 games.
        if (slots.size() > plus.size()) {
            plus.resize(slots.size(), 0);
        }
        for (std::size_t k = 0; k < slots.size(); ++k) {
            plus[k] += slots[k];
        }
    }
    average.Wins = Mean(wins, runs);
    average.AddsOnStart = addsOnStart;
    average.AddsUsed = Mean(addsUsed, runs);
    average.HorizontalCount = Mean(horizontal, runs);
    average.VerticalCount = Mean(vertical, runs);
    average.DiagonalCount = Mean(diagonal, runs);
    average.RowToRowCount = Mean(rowToRow, runs);
    average.EqualCount = Mean(equal, runs);
    average.SumMatchCount = Mean(sum, runs);
    average.Score = Mean(score, runs);
    for (const auto slot : plus) {
        average.MovesPlusCount.push_back(Mean(slot, runs));
    }
    return average;
}

PlayTestRunner::AvgRunResult PlayTestRunnerUtils::AverageResult(const std::vector<RunResult>& results,
                                                                int id) {
    return AverageResult(results, std::to_string(id));
}

// The order must stay that of ResultsCsvHeader and of the field numbers in RunResultFromCsvLine.
// The moves count is derived from two other columns, and the per-add averages are not written. Id
// goes in as it is, so it must hold no comma.
std::string PlayTestRunnerUtils::ResultsToCsvValues(const AvgRunResult& r) {
    return Base::Format("{0},{1},{2},{3},{4},{5},{6},{7},{8},{9},{10},{11},{12}", r.Id, r.Runs, r.Wins,
                        r.AddsOnStart, r.AddsUsed, r.HorizontalCount, r.VerticalCount, r.DiagonalCount,
                        r.RowToRowCount, r.EqualCount, r.SumMatchCount, r.MovesCount(), r.Score);
}

std::string PlayTestRunnerUtils::ResultsToCsv(const std::vector<AvgRunResult>& results) {
    std::string text = std::string(ResultsCsvHeader) + LineEnd;
    for (const auto& result : results) {
        text += ResultsToCsvValues(result) + LineEnd;
    }
    return text;
}

PlayTestRunner::AvgRunResult PlayTestRunnerUtils::RunResultFromCsvLine(std::string_view line) {
    const auto fields = SplitAtCommas(line);
    if (fields.size() < static_cast<std::size_t>(ResultsCsvColumns)) {
        throw Base::ArgumentException("Wrong format", "line");
    }
    AvgRunResult result;
    result.Id = std::string(fields[0]);
    result.Runs = ParseInt(fields[1], "Runs");
    result.Wins = ParseFloat(fields[2], "Wins");
    result.AddsOnStart = ParseInt(fields[3], "AddsOnStart");
    result.AddsUsed = ParseFloat(fields[4], "AddsUsed");
    result.HorizontalCount = ParseFloat(fields[5], "HorizontalCount");
    result.VerticalCount = ParseFloat(fields[6], "VerticalCount");
    result.DiagonalCount = ParseFloat(fields[7], "DiagonalCount");
    result.RowToRowCount = ParseFloat(fields[8], "RowToRowCount");
    result.EqualCount = ParseFloat(fields[9], "EqualCount");
    result.SumMatchCount = ParseFloat(fields[10], "SumMatchCount");
    // Field 11 is skipped because MovesCount works it out from the equal and sum counts.
    // MovesPlusCount stays empty, as the line does not carry it.
    result.Score = ParseFloat(fields[12], "Score");
    return result;
}

std::filesystem::path PlayTestRunnerUtils::ResultPath(const std::filesystem::path& testsPath) {
    // Only the last extension is split off: runs/tests.csv gives runs/tests_result.csv, and a name
    // without an extension just gets the suffix.
    auto name = testsPath.stem();
    name += "_result";
    name += testsPath.extension();
    return testsPath.parent_path() / name;
}

PlayTestRunner::TestSettings
PlayTestRunnerUtils::CreateSettingsFromCsv(const std::filesystem::path& path,
                                           const PlayTestRunner::RunSettings& runSettings) {
    const auto lines = ReadAllLines(path);
    const auto header = Utils::StringUtils::SplitCsvLine(lines.empty() ? std::string_view() : lines[0]);
    const int seedColumn = ColumnOf(header, "seed");
    const int plusesColumn = ColumnOf(header, "pluses");
    const int triesColumn = ColumnOf(header, "tries");
    const int patternColumn = ColumnOf(header, "pattern");
    PlayTestRunner::TestSettings settings;
    settings.RunSettings = runSettings;
    if (seedColumn < 0 || plusesColumn < 0 || triesColumn < 0) {
        Log::EngineConsole::LogError(InvalidHeader);
        // Tests stays unset here, which makes RunTests throw. A file whose lines are all skipped
        // is another case: it gets an empty list, and the run gives no results.
        return settings;
    }
    std::vector<PlayTestRunner::TestSettings::Entry> tests;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const auto fields = Utils::StringUtils::SplitCsvLine(lines[i]);
        PlayTestRunner::TestSettings::Entry entry;
        // Read as every tool reads a seed text: "000000001" is seed 0 with
        // 1 pair and 35 cells here as in a game, never padded to another.
        entry.Seed = Field(fields, seedColumn, i, "seed");
        entry.Adds =
            ParseInt(Field(fields, plusesColumn, i, "pluses"), Base::Format("Line {0}: pluses", i + 1));
        // As --adds: the board format keeps the adds count in one byte, and
        // every add costs memory in each game.
        if (entry.Adds < 0 || entry.Adds > MaxAdds) {
            throw Base::FormatException(
                Base::Format("Line {0}: pluses must be from 0 to {1}, not {2}", i + 1, MaxAdds, entry.Adds));
        }
        entry.Tries =
            ParseInt(Field(fields, triesColumn, i, "tries"), Base::Format("Line {0}: tries", i + 1));
        // The splitter drops an empty last field, so an optional column at
        // the end of a line may be missing: that is no pattern, not an error.
        if (patternColumn >= 0 && patternColumn < static_cast<int>(fields.size())) {
            auto pattern = ParsePattern(fields[static_cast<std::size_t>(patternColumn)]);
            if (!pattern.empty()) {
                entry.Pattern = std::move(pattern);
            }
        }
        // These faults drop a single line, while the ones above throw and end the reading of the
        // file. A line with bad pluses therefore throws even when its tries or seed would have had
        // it skipped.
        if (entry.Tries < 1 || entry.Tries > PlayTestRunnerParameters::MaxTries) {
            settings.Skipped.push_back(Base::Format("Line {0} skipped: tries is {1}, not from 1 to {2}",
                                                    i + 1, entry.Tries, PlayTestRunnerParameters::MaxTries));
            continue;
        }
        if (!Generators::GeneratorParameters::IsSeedValid(entry.Seed)) {
            settings.Skipped.push_back(Base::Format(
                "Line {0} skipped: '{1}' is not a seed text (8 hex digits of the seed, a pairs digit and "
                "optionally 2 hex digits of the cell count, in upper case)",
                i + 1, entry.Seed));
            continue;
        }
        tests.push_back(std::move(entry));
    }
    settings.Tests = std::move(tests);
    return settings;
}

std::optional<std::filesystem::path> PlayTestRunnerUtils::RunFromCsvPath(
    const std::filesystem::path& path, const PlayTestRunner::RunSettings& runSettings,
    const IPlayTestResultFormatter& formatter, const PlayTestRunner::TestsProgress& progress,
    const AdditionalInfoStorageFactory& storage) {
    // The error code form keeps a missing path from throwing, so the caller gets none, as for a
    // folder. Errors after this point, in reading, playing or writing, are thrown on to the
    // caller.
    std::error_code error;
    if (path.empty() || !std::filesystem::is_regular_file(path, error)) {
        return std::nullopt;
    }
    return RunFromSettings(CreateSettingsFromCsv(path, runSettings), path, formatter, progress, storage);
}

std::filesystem::path PlayTestRunnerUtils::RunFromSettings(const PlayTestRunner::TestSettings& settings,
                                                           const std::filesystem::path& testsPath,
                                                           const IPlayTestResultFormatter& formatter,
                                                           const PlayTestRunner::TestsProgress& progress,
                                                           const AdditionalInfoStorageFactory& storage) {
    const BotPlayer player;
    const Gameplay::ScoreCalculatorDefault scoreCalculator(std::make_shared<const GameSettings>());
    // All tests are played before anything is written, so an error in a game leaves no new result
    // file. testsPath serves only to name the output and is not read here.
    const auto results = PlayTestRunner::RunTests(settings, &player, scoreCalculator, progress, storage);
    const auto output = ResultPath(testsPath);
    WriteAllText(output, formatter.Format(results));
    return output;
}

} // namespace Corvane::Tallyrun::Tools::PlayTest
