/*
 * Keeps a level folder's boards, meta data, play test results and version in plain files and reads
 * them back. Everything hangs on the base directory that SelectDirectory sets: writes refuse to
 * run without it, reads fall back to defaults. Boards and results are also kept one level per line
 * in shared files, which SetFileLine edits by reading the whole file, changing one line and
 * writing it all back. Opening a folder runs in a fixed order: create, migrate, stamp the version,
 * announce.
 */
#include "tools/levelgen/DataStorage.h"

#include "base/Exceptions.h"
#include "base/Format.h"
#include "board/format/BoardDataSerializer.h"
#include "core/log/EngineConsole.h"
#include "tools/playtest/PlayTestRunnerUtils.h"
#include "tools/playtest/TextLines.h"

#include <exception>

namespace Corvane::Tallyrun::Tools::LevelGen {
namespace {

using PlayTest::PlayTestRunnerUtils;

// The result is a view into the caller's text, which has to outlive it. Text made only of blanks
// comes back empty; each loop tests for that before it looks at a character.
std::string_view TrimmedText(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && blank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && blank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// Uses the overload that reports through an error code, so a path that cannot be queried counts as
// missing instead of throwing.
bool Exists(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::exists(path, error);
}

} // namespace

const LevelMetaData DataStorage::DefaultMetaData{5};
// A null board is how a reader tells that a level has no stored board.
const StoredBoard DataStorage::DefaultBoardData{nullptr, DataStorage::DefaultAddsCount};

DataStorage::DataStorage(std::shared_ptr<GeneratorLogger> logger) : _logger(std::move(logger)) {
    if (!_logger) {
        throw Base::ArgumentNullException("logger");
    }
}

std::filesystem::path DataStorage::LevelsDirectory() const {
    return std::filesystem::path(_baseDirectory) / "Levels";
}
std::filesystem::path DataStorage::MetaDirectory() const {
    return std::filesystem::path(_baseDirectory) / "Meta";
}
std::filesystem::path DataStorage::LevelPath(int level) const {
    return LevelsDirectory() / std::to_string(level);
}
std::filesystem::path DataStorage::MetaPath(int level) const {
    return MetaDirectory() / Base::Format("{0}.meta", level);
}
std::filesystem::path DataStorage::AllLevelsPath() const {
    return LevelsDirectory() / AllLevelsFilename;
}
std::filesystem::path DataStorage::ResultsPath() const {
    return std::filesystem::path(_baseDirectory) / ResultsFilename;
}

void DataStorage::RequireSelected() const {
    if (!IsSelected()) {
        throw Base::InvalidOperationException("Directory must be selected before levels are written");
    }
}

void DataStorage::SetFileLine(const std::filesystem::path& path, int lineIdx, const std::string& line,
                              const std::function<std::string()>& header) {
    if (lineIdx < 0) {
        throw Base::ArgumentOutOfRangeException(
            "lineIdx", Base::Format("{0} must be non-negative (actual: {1})", "lineIdx", lineIdx));
    }
    const auto index = static_cast<std::size_t>(lineIdx);
    std::vector<std::string> lines;
    if (Exists(path)) {
        lines = PlayTest::ReadAllLines(path);
        // The list only ever grows here; shrinking it would drop the lines of later levels.
        if (index >= lines.size()) {
            lines.resize(index + 1);
        }
    } else {
        lines.resize(index + 1);
        if (header) {
            lines[0] = header();
        }
    }
    lines[index] = line;
    PlayTest::WriteAllLines(path, lines);
}

// The arguments and the folder are checked before anything is written. The one serialized text
// then goes to both places, so the level's own file and its line in the shared file hold the same
// board.
void DataStorage::StoreBoardData(int level, std::shared_ptr<const Gameplay::BoardData> data,
                                 std::uint8_t addsCount) {
    if (!data) {
        throw Base::ArgumentNullException("data");
    }
    RequireSelected();
    const std::string text = Gameplay::BoardDataSerializer::SerializeToBase64(*data, addsCount);
    PlayTest::WriteAllText(LevelPath(level), text);
    // This file has no header, so level 1 is at index 0. The results file has one, so there level
    // 1 is at index 1 and the level is used unshifted.
    SetFileLine(AllLevelsPath(), level - 1, text);
}

void DataStorage::StoreMetaData(int level, const LevelMetaData& meta) {
    RequireSelected();
    PlayTest::WriteAllText(MetaPath(level), meta.ToJson());
}

void DataStorage::RemoveData(int level) {
    RequireSelected();
    std::filesystem::remove(LevelPath(level));
    // Without this check SetFileLine would create a results file that lacks its header, as none is
    // passed here.
    if (Exists(ResultsPath())) {
        SetFileLine(ResultsPath(), level, "");
    }
    SetFileLine(AllLevelsPath(), level - 1, "");
}

void DataStorage::StoreTestRunResults(int level, const AvgRunResult& result) {
    RequireSelected();
    // The header is given as a callback because only the first result stored in a folder needs it.
    SetFileLine(ResultsPath(), level, PlayTestRunnerUtils::ResultsToCsvValues(result),
                [] { return std::string(PlayTestRunnerUtils::ResultsCsvHeader); });
}

// A level's file read and parsed, or the default when there is no folder,
// no file, or a file that does not parse (which is logged).
template <typename T, typename Parse>
T DataStorage::ReadLevelFile(const std::filesystem::path& path, const T& fallback, Parse parse) const {
    if (!IsSelected() || !Exists(path)) {
        return fallback;
    }
    // Reading and parsing share the try block, so a file that cannot be read ends in the same
    // logged fallback as one that does not parse.
    try {
        return parse(PlayTest::ReadAllText(path));
    } catch (const std::exception& e) {
        _logger->LogError("Error reading " + path.string() + ": " + e.what());
        return fallback;
    }
}

// Blanks around the stored text are cut off before decoding. Text that carries no adds count gets
// DefaultAddsCount, so a caller receives a usable number either way.
StoredBoard DataStorage::ReadBoardData(int level) {
    return ReadLevelFile(LevelPath(level), DefaultBoardData, [](const std::string& text) {
        const auto decoded = Gameplay::BoardDataSerializer::Deserialize(TrimmedText(text));
        return StoredBoard{decoded.Data, decoded.AddsCount.value_or(DefaultAddsCount)};
    });
}

LevelMetaData DataStorage::ReadMetaData(int level) {
    return ReadLevelFile(MetaPath(level), DefaultMetaData,
                         [](const std::string& text) { return LevelMetaData::FromJson(text); });
}

IDataStorage::AvgRunResult DataStorage::ReadResults(int level) {
    if (!IsSelected() || !Exists(ResultsPath())) {
        return {};
    }
    try {
        const auto lines = PlayTest::ReadAllLines(ResultsPath());
        // The file may end before the requested level, as it grows only to the highest level
        // stored. The sign is tested first because a negative level would become a huge index in
        // the cast.
        if (level < 0 || static_cast<std::size_t>(level) >= lines.size() ||
            lines[static_cast<std::size_t>(level)].empty()) {
            return {};
        }
        return PlayTestRunnerUtils::RunResultFromCsvLine(lines[static_cast<std::size_t>(level)]);
    } catch (const std::exception& e) {
        _logger->LogError(std::string("Error reading results: ") + e.what());
        Log::EngineConsole::Write(Log::ConsoleLevel::Exception, e.what());
        return {};
    }
}

// Does not let a standard exception out. A missing file quietly gives Default(); an unselected
// folder or text that is no version is thrown inside the block, so that one handler reports it and
// gives Default() as well.
ToolVersion DataStorage::ReadVersion() const {
    try {
        if (!IsSelected()) {
            throw Base::InvalidOperationException("Directory must be selected for reading version");
        }
        const auto path = std::filesystem::path(_baseDirectory) / VersionFilename;
        if (!Exists(path)) {
            return ToolVersion::Default();
        }
        const auto text = PlayTest::ReadAllText(path);
        const auto version = ToolVersion::TryParse(text);
        if (!version) {
            throw Base::FormatException("Not a version: '" + text + "'");
        }
        return *version;
    } catch (const std::exception& e) {
        Log::EngineConsole::Write(Log::ConsoleLevel::Exception, e.what());
        return ToolVersion::Default();
    }
}

// A failure is reported and not thrown, so SelectDirectory still goes on to announce the new
// folder.
void DataStorage::WriteVersion() const {
    try {
        RequireSelected();
        PlayTest::WriteAllText(std::filesystem::path(_baseDirectory) / VersionFilename,
                               ToolVersion::Current().ToString());
    } catch (const std::exception& e) {
        Log::EngineConsole::Write(Log::ConsoleLevel::Exception, e.what());
    }
}

// An empty path closes the current folder: nothing is created, migrated or stamped, and only the
// change event is raised.
void DataStorage::SelectDirectory(const std::string& path) {
    if (!path.empty()) {
        // A folder that cannot be made is not taken: writes would fail later
        // in a folder the tool shows as open.
        std::error_code failed;
        for (const char* part : {"Levels", "Meta"}) {
            // Once a folder has failed the next is not tried, because a success there would clear
            // the error code and hide the failure.
            if (!failed) {
                std::filesystem::create_directories(std::filesystem::path(path) / part, failed);
            }
        }
        if (failed) {
            _logger->LogError("Cannot open the level folder " + path + ": " + failed.message());
            return;
        }
    }
    // Must be set before the migrations run, since ReadVersion and the listeners find their files
    // through it.
    _baseDirectory = path;
    if (!path.empty()) {
        // The stored version has to be read before WriteVersion replaces it; in the other order
        // the listeners would see the current version and have nothing to upgrade.
        _onDirectoryChangedMigrations.Invoke(ReadVersion());
        WriteVersion();
    }
    _onDirectoryChanged.Invoke();
}

} // namespace Corvane::Tallyrun::Tools::LevelGen
