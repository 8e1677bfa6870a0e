/*
 * Adds the missing columns to the results file of a level folder when the storage announces which
 * version last opened it. The storage sets its base directory before it raises that event, so the
 * handler can build the file's path from the storage. The handler picks the rewrites by version,
 * and each rewrite then checks the header's column count before it touches a line.
 */
#include "tools/levelgen/DataMigrator.h"

#include "base/Format.h"
#include "core/log/EngineConsole.h"
#include "tools/levelgen/DataStorage.h"
#include "tools/playtest/PlayTestRunnerUtils.h"
#include "tools/playtest/TextLines.h"

#include <exception>
#include <filesystem>
#include <functional>
#include <string_view>
#include <vector>

namespace Corvane::Tallyrun::Tools::LevelGen {
namespace {

// The same number as DataStorage::DefaultAddsCount, but a separate constant: changing one leaves
// the other as it is.
constexpr int DefaultAddsOnStart = 5;

// Joins the half-open range [from, to) with commas and stops early at the end of the fields. From
// a,b,c,d the range 0 to 3 gives "a,b,c"; an empty range gives an empty text.
std::string Joined(const std::vector<std::string>& fields, std::size_t from, std::size_t to) {
    std::string text;
    for (std::size_t i = from; i < to && i < fields.size(); ++i) {
        text += (i == from ? "" : ",") + fields[i];
    }
    return text;
}

// Rewrites the data lines of a results file whose header has exactly
// `columns` fields, and writes the file back in any case.
void MigrateResults(const std::filesystem::path& path, std::size_t columns,
                    const std::function<std::string(std::size_t, const std::string&)>& migrateLine,
                    GeneratorLogger& logger) {
    std::error_code error;
    if (!std::filesystem::exists(path, error)) {
        return;
    }
    auto lines = PlayTest::ReadAllLines(path);
    // The column count decides whether the lines are rewritten; with any other header they stay as
    // read.
    if (!lines.empty() && PlayTest::SplitAtCommas(lines[0]).size() == columns) {
        lines[0] = PlayTest::PlayTestRunnerUtils::ResultsCsvHeader;
        for (std::size_t i = 1; i < lines.size(); ++i) {
            // An empty line stands for a level without results and has to stay empty, since the
            // storage reads it as "none".
            if (!lines[i].empty()) {
                lines[i] = migrateLine(i, lines[i]);
            }
        }
    }
    PlayTest::WriteAllLines(path, lines);
    logger.Log("Results file migration complete");
}

} // namespace

// The subscription is the last member, so the storage and logger are in place before the handler
// can run. The logger must not be null, as both rewrites dereference it.
DataMigrator::DataMigrator(IDataStorage& storage, std::shared_ptr<GeneratorLogger> logger)
    : _storage(storage), _logger(std::move(logger)),
      _subscription(storage.OnDirectoryChangedMigrations().Subscribe(
          [this](ToolVersion version) { OnDirectoryChangedMigrations(version); })) {}

// Exceptions end here in the engine's console, so a results file that cannot be rewritten does not
// interrupt the storage while it opens the folder.
void DataMigrator::OnDirectoryChangedMigrations(ToolVersion version) {
    try {
        if (version == ToolVersion::Default()) {
            UpdateResultsCsvFrom_0_1();
        }
        if (version < ToolVersion{0, 4}) {
            UpdateResultsCsvFrom_0_3();
        }
    } catch (const std::exception& e) {
        Log::EngineConsole::Write(Log::ConsoleLevel::Exception, e.what());
    }
}

void DataMigrator::UpdateResultsCsvFrom_0_1() {
    MigrateResults(
        std::filesystem::path(_storage.BaseDirectory()) / DataStorage::ResultsFilename, 9,
        [](std::size_t i, const std::string& line) { return Base::Format("{0},{1}", i, line); }, *_logger);
}

void DataMigrator::UpdateResultsCsvFrom_0_3() {
    MigrateResults(
        std::filesystem::path(_storage.BaseDirectory()) / DataStorage::ResultsFilename, 10,
        [](std::size_t, const std::string& line) {
            // The value goes in as the fourth field: "7,a,b,c" becomes "7,a,b,5,c".
            const auto fields = PlayTest::SplitAtCommas(line);
            return Base::Format("{0},{1},{2}", Joined(fields, 0, 3), DefaultAddsOnStart,
                                Joined(fields, 3, fields.size()));
        },
        *_logger);
}

} // namespace Corvane::Tallyrun::Tools::LevelGen
