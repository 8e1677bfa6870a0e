/*
 * Puts stages and seeds packages on disk and later finds a stage's seeds by reading those packages
 * again. One folder is filled from the shipped files, another by downloads, and a single lookup
 * stays within one of them. Installing starts from a database name: the stages package is read,
 * then the seeds packages it lists are brought in. Initialize has to come before UpdateStagesDb
 * and the downloads, which do nothing without its services. The disk is the only link between
 * installing and lookup; nothing parsed is kept in memory.
 */
#include "records/stages/GameStagesDbManager.h"

#include "core/api/NoGameErrors.h"
#include "core/data/AtomicFile.h"
#include "core/data/RegularFile.h"
#include "core/extensions/CoreListExt.h"
#include "core/tasks/DetachedTasks.h"
#include "core/tasks/Yield.h"
#include "records/settings/PlainName.h"
#include "storage/packages/CVRPackageParser.h"

#include <fstream>
#include <iterator>

namespace Corvane::Tallyrun {
namespace {

using namespace GameStagesDbConstants;
using Bytes = std::vector<std::uint8_t>;

void ReportParse(Platform::IGameErrorsAndExceptionsAnalyticsSender& errors, const char* object,
                 const std::string& message) {
    errors.SendGameDataError("content_file", 1, Platform::ExceptionReason::converting_exception, object,
                             "Cannot parse cvr: " + message);
}

void ReportWrite(Platform::IGameErrorsAndExceptionsAnalyticsSender& errors, const std::string& object,
                 const std::string& message) {
    errors.SendGameHandledException("GameStagesDbManager", Platform::ExceptionReason::write_exception, object,
                                    message);
}

// A remote or downloaded name that would not stay inside its folder.
bool RefuseName(Platform::IGameErrorsAndExceptionsAnalyticsSender& errors, const std::string& name) {
    // True means refused and already reported, so callers only skip the name. The report is sent
    // on each call, not once per name.
    if (IsPlainFileName(name)) {
        return false;
    }
    errors.SendGameDataError("api_params", 1, Platform::ExceptionReason::invalid_value, "GameStagesDbManager",
                             "Refused a database name that is not a plain file name: " + name);
    return true;
}

// The ending is appended as text, so a dot in the name survives: "a.b" gives "a.b.cvr". The name
// is joined unchecked, so remote and downloaded names go through IsPlainFileName or RefuseName
// first.
std::filesystem::path DbFile(const std::filesystem::path& folder, const std::string& name) {
    return folder / (name + ".cvr");
}

// The error_code form does not throw: a path that cannot be examined counts as absent, and so does
// a folder of that name.
bool Exists(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

void RemoveQuietly(const std::filesystem::path& path) {
    std::error_code error;
    std::filesystem::remove(path, error);
}

template <class T> T Parse(const std::string& json);
template <> GameStagesDb Parse(const std::string& json) {
    return GameStagesDb::FromJson(json);
}
template <> GameSeedsDb Parse(const std::string& json) {
    return GameSeedsDb::FromJson(json);
}

// Common end of both ReadCvr overloads, for a parser that Initialize has accepted. A missing
// resource and JSON that does not parse both end as a report and none, so no parse exception
// reaches the tasks or a lookup.
template <class T>
std::optional<T> ReadOpened(Platform::IGameErrorsAndExceptionsAnalyticsSender& errors,
                            CVR::CVRPackageParser& parser, const char* resName, const char* object) {
    const auto text = parser.TryGetResourceString(resName);
    if (!text) {
        ReportParse(errors, object, std::string("Resource \"") + resName + "\" is missing or damaged");
        return std::nullopt;
    }
    try {
        return Parse<T>(*text);
    } catch (const std::exception& failure) {
        ReportParse(errors, object, failure.what());
        return std::nullopt;
    }
}

} // namespace

// Or supplies a sender when none is given, so the methods use *_errors without a null check.
GameStagesDbManager::GameStagesDbManager(
    std::filesystem::path gameResources, std::filesystem::path shippedFiles,
    std::shared_ptr<Platform::IGameErrorsAndExceptionsAnalyticsSender> errors)
    : _gameResources(std::move(gameResources)), _shippedFiles(std::move(shippedFiles)),
      _errors(Platform::NoGameErrors::Or(std::move(errors))) {}

GameStagesDbManager::~GameStagesDbManager() = default;

std::filesystem::path GameStagesDbManager::FolderSavePath() const {
    return _gameResources / RemoteContentDirectory;
}

std::filesystem::path GameStagesDbManager::FolderSavePathBuiltin() const {
    return _gameResources / BuiltinFolderName;
}

template <class T>
std::optional<T> GameStagesDbManager::ReadCvr(const std::filesystem::path& file, const char* resName,
                                              const char* object) const {
    if (!Exists(file)) {
        return std::nullopt;
    }
    CVR::CVRPackageParser parser;
    if (!parser.Initialize(file)) {
        ReportParse(*_errors, object, "Initialize returned FALSE at \"" + file.string() + "\"");
        return std::nullopt;
    }
    return ReadOpened<T>(*_errors, parser, resName, object);
}

template <class T>
std::optional<T> GameStagesDbManager::ReadCvr(std::span<const std::uint8_t> data, const char* resName,
                                              const char* object, const std::string& source) const {
    CVR::CVRPackageParser parser;
    if (!parser.Initialize(data)) {
        ReportParse(*_errors, object, "Initialize returned FALSE at \"" + source + "\"");
        return std::nullopt;
    }
    return ReadOpened<T>(*_errors, parser, resName, object);
}

// The template bodies are in this file, so other files can link against the file overload just for
// these two types. Another type needs a Parse specialization and a line here.
template std::optional<GameStagesDb> GameStagesDbManager::ReadCvr(const std::filesystem::path&, const char*,
                                                                  const char*) const;
template std::optional<GameSeedsDb> GameStagesDbManager::ReadCvr(const std::filesystem::path&, const char*,
                                                                 const char*) const;

bool GameStagesDbManager::CheckCvr(const std::filesystem::path& path) const {
    CVR::CVRPackageParser parser;
    if (parser.Initialize(path)) {
        return true;
    }
    ReportParse(*_errors, "GameStagesDbManager", "Initialize returned FALSE at \"" + path.string() + "\"");
    return false;
}

Core::Tasks::Task<> GameStagesDbManager::Initialize(
    std::shared_ptr<Net::IResourceProvider> webResourceProvider,
    std::shared_ptr<const Economy::IExtendedParamsProvider> extendedParamsProvider,
    std::shared_ptr<Platform::IConfigController> configController) {
    _webResourceProvider = std::move(webResourceProvider);
    _extendedParamsProvider = std::move(extendedParamsProvider);
    _configController = std::move(configController);
    auto task = InstallBuiltin();
    Core::Tasks::Forget(task);
    return task;
}

std::optional<std::string> GameStagesDbManager::GetStagesDb() const {
    return _extendedParamsProvider ? _extendedParamsProvider->GetStagesDb() : std::nullopt;
}

void GameStagesDbManager::UpdateStagesDb() {
    if (!_configController) {
        return;
    }
    // The name is read when start runs, not when it is made, so a deferred start sees the settings
    // as they are after the update.
    const auto start = [this] {
        if (const auto name = GetStagesDb(); name && !name->empty()) {
            Core::Tasks::Forget(CheckAndDownloadStagesDb({*name}));
        }
    };
    if (_configController->IsConfigLoaded()) {
        start();
        return;
    }
    _configUpdated = _configController->ConfigUpdated().Subscribe([this, start] {
        _configUpdated = {};
        start();
    });
}

// The names are taken by value because the task can outlive the caller's arguments across its
// awaits; `self` holds the manager for the same span. shared_from_this throws unless a shared_ptr
// owns the manager, which goes for every task here.
Core::Tasks::Task<> GameStagesDbManager::CheckAndDownloadStagesDb(std::vector<std::string> ids) {
    const auto self = shared_from_this();
    std::vector<std::string> names;
    for (const auto& id : ids) {
        if (!id.empty()) {
            Extensions::CoreListExt::AddOnce(names, id);
        }
    }
    for (const auto& name : names) {
        co_await CheckAndDownload(name);
    }
}

// A source that gives no seeds hands over to the next, down to the built-in folder, which
// downloads never write to. Packages are read from disk on each call, so a database installed
// meanwhile is used at once.
std::optional<StageSeeds> GameStagesDbManager::GetSeedsForStage(std::int32_t stage,
                                                                const std::optional<std::string>& dbId) {
    if (dbId && !RefuseName(*_errors, *dbId)) {
        if (auto seeds = Lookup(FolderSavePath(), *dbId, stage, *dbId)) {
            return seeds;
        }
    }
    if (const auto remote = GetStagesDb(); remote && !RefuseName(*_errors, *remote)) {
        if (auto seeds = Lookup(FolderSavePath(), *remote, stage, *remote)) {
            return seeds;
        }
    }
    return Lookup(FolderSavePathBuiltin(), BuiltinStagesDbName, stage, "Built-in");
}

std::optional<StageSeeds> GameStagesDbManager::Lookup(const std::filesystem::path& folder,
                                                      const std::string& dbName, std::int32_t stage,
                                                      const std::string& source) {
    const auto stages = ReadCvr<GameStagesDb>(DbFile(folder, dbName), StagesDbResName, "GameStagesDb");
    if (!stages || stages->Items.empty()) {
        return std::nullopt;
    }
    const auto& items = stages->Items;
    std::optional<std::size_t> picked;
    // Takes the first exact match, else the nearest lower stage, in any list order; among equal
    // stages the earlier entry stays. With stages 1, 10 and 20, stage 15 picks 10 and stage 20
    // picks 20. A stage below all of them picks none.
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i].Stage == stage) {
            picked = i;
            break;
        }
        if (items[i].Stage < stage && (!picked || items[i].Stage > items[*picked].Stage)) {
            picked = i;
        }
    }
    if (!picked) {
        return std::nullopt;
    }
    // Steps back by list position to an entry whose seeds file is there, so a partly installed set
    // can still answer. If the file for 10 is missing, stage 15 gets the seeds of stage 1 and
    // DbStage is 1. The name test comes first, so no path is built from a refused name.
    std::size_t at = *picked;
    while (at > 0 &&
           (RefuseName(*_errors, items[at].SeedsDb) || !Exists(DbFile(folder, items[at].SeedsDb)))) {
        --at;
    }
    // The loop ends at entry 0 without testing it, so its name is tested here; a missing file for
    // it shows up as a failed read below.
    if (RefuseName(*_errors, items[at].SeedsDb)) {
        return std::nullopt;
    }
    const auto seedsFile = DbFile(folder, items[at].SeedsDb);
    const auto seeds = ReadCvr<GameSeedsDb>(seedsFile, SeedsDbResName, "GameSeedsDb");
    if (seeds && !seeds->Items.empty()) {
        return StageSeeds{seeds->Items, source, items[at].Stage};
    }
    RemoveQuietly(seedsFile);
    return std::nullopt;
}

Core::Tasks::Task<bool> GameStagesDbManager::CopyFromShippedFiles(std::string relativePath,
                                                                  std::filesystem::path target) {
    const auto self = shared_from_this();
    // Shipped files are read as the app's package gives them: one per frame.
    co_await Core::Tasks::Yield();
    namespace RegularFile = DataManagement::RegularFile;
    auto read = RegularFile::TryReadAll(_shippedFiles / relativePath, RegularFile::Limits::Package,
                                        RegularFile::Links::Follow);
    if (!read) {
        co_return false;
    }
    const Bytes bytes = std::move(*read);
    // An empty file is not written, because Exists would take it for an installed package from
    // then on.
    if (bytes.empty()) {
        co_return false;
    }
    try {
        DataManagement::AtomicFile::WriteAllBytes(target, bytes);
    } catch (const std::exception& failure) {
        ReportWrite(*_errors, "persistentPath", failure.what());
        co_return false;
    }
    co_return true;
}

Core::Tasks::Task<> GameStagesDbManager::InstallBuiltin() {
    const auto self = shared_from_this();
    const auto folder = FolderSavePathBuiltin();
    const auto stagesFile = DbFile(folder, BuiltinStagesDbName);
    // Copies the stages package only when the installed one gives no entries, then reads it again,
    // which also shows whether the copy worked.
    auto stages = ReadCvr<GameStagesDb>(stagesFile, StagesDbResName, "GameStagesDb");
    if (!stages || stages->Items.empty()) {
        std::error_code error;
        std::filesystem::create_directories(folder, error);
        co_await CopyFromShippedFiles(
            std::string(RemoteContentDirectory) + "/" + BuiltinStagesDbName + ".cvr", stagesFile);
        stages = ReadCvr<GameStagesDb>(stagesFile, StagesDbResName, "GameStagesDb");
        if (!stages) {
            co_return;
        }
    }
    // Only absent seeds files are copied, so an interrupted installation goes on where it stopped
    // the next time. Names that are not plain are skipped without a report.
    for (const auto& item : stages->Items) {
        if (IsPlainFileName(item.SeedsDb) && !Exists(DbFile(folder, item.SeedsDb))) {
            co_await CopyFromShippedFiles(std::string(RemoteContentDirectory) + "/" + item.SeedsDb + ".cvr",
                                          DbFile(folder, item.SeedsDb));
        }
    }
}

Core::Tasks::Task<> GameStagesDbManager::CheckAndDownload(std::string name) {
    const auto self = shared_from_this();
    // The order of the tests matters: without a provider the name is not marked, so it can still
    // be tried after Initialize. Marking comes before the name test, so a refused name is reported
    // once here, and a failed download is not repeated by this manager.
    if (!_webResourceProvider || !_requested.insert(name).second || RefuseName(*_errors, name)) {
        co_return;
    }
    const auto stages =
        ReadCvr<GameStagesDb>(DbFile(FolderSavePath(), name), StagesDbResName, "GameStagesDb");
    if (!stages || stages->Items.empty()) {
        std::error_code error;
        std::filesystem::create_directories(FolderSavePath(), error);
        co_await DownloadStagesDb(name);
        co_return;
    }
    // With the stages package in place, only absent seeds files are fetched, for example one that
    // Lookup has deleted.
    for (const auto& item : stages->Items) {
        if (!RefuseName(*_errors, item.SeedsDb) && !Exists(DbFile(FolderSavePath(), item.SeedsDb))) {
            co_await DownloadSeedsDb(item.SeedsDb);
        }
    }
}

Core::Tasks::Task<> GameStagesDbManager::DownloadStagesDb(std::string dbName) {
    const auto self = shared_from_this();
    const auto target = DbFile(FolderSavePath(), dbName);
    if (Exists(target)) {
        if (CheckCvr(target)) {
            co_return;
        }
        RemoveQuietly(target);
    }
    // Appended after ".cvr", so a half-written "x.cvr.temp" never matches a path that lookups
    // open. One left by an earlier run is removed first.
    auto temporary = target;
    temporary += ".temp";
    RemoveQuietly(temporary);
    const std::string resource = std::string(RemoteContentDirectory) + "/" + dbName + ".cvr";
    const auto result = co_await _webResourceProvider->Load(resource, {});
    if (!result || result->Data.empty()) {
        co_return;
    }
    const auto stages = ReadCvr<GameStagesDb>(result->Data, StagesDbResName, "GameStagesDb", resource);
    if (!stages || stages->Items.empty()) {
        co_return;
    }
    // Counts entries, not files: a seeds database listed twice is found on disk the second time
    // and counts again. With three entries and one failure the count is 2, so the stages package
    // is not written. The loop still goes through the rest, whose files then wait for a later run.
    std::size_t installed = 0;
    for (const auto& item : stages->Items) {
        if (!RefuseName(*_errors, item.SeedsDb) && co_await DownloadSeedsDb(item.SeedsDb)) {
            ++installed;
        }
    }
    if (installed != stages->Items.size()) {
        // Installed only with every seeds database it lists; a later run
        // tries again.
        co_return;
    }
    // The stages file comes last, after its seeds, and takes its final name only once the written
    // copy has opened as a package.
    try {
        DataManagement::AtomicFile::WriteAllBytes(temporary, result->Data);
        if (CheckCvr(temporary)) {
            std::filesystem::rename(temporary, target);
        }
    } catch (const std::exception&) {
        RemoveQuietly(temporary);
    }
}

Core::Tasks::Task<bool> GameStagesDbManager::DownloadSeedsDb(std::string dbName) {
    const auto self = shared_from_this();
    const auto target = DbFile(FolderSavePath(), dbName);
    // An installed package that opens counts as success without a download, so databases that list
    // the same seeds share one file. One that does not open is removed and fetched again.
    if (Exists(target)) {
        if (CheckCvr(target)) {
            co_return true;
        }
        RemoveQuietly(target);
    }
    auto temporary = target;
    temporary += ".temp";
    RemoveQuietly(temporary);
    const auto result =
        co_await _webResourceProvider->Load(std::string(RemoteContentDirectory) + "/" + dbName + ".cvr", {});
    if (!result || result->Data.empty()) {
        co_return false;
    }
    try {
        DataManagement::AtomicFile::WriteAllBytes(temporary, result->Data);
        if (!CheckCvr(temporary)) {
            co_return false;
        }
        std::filesystem::rename(temporary, target);
    } catch (const std::exception& failure) {
        ReportWrite(*_errors, target.string(), failure.what());
        co_return false;
    }
    co_return true;
}

} // namespace Corvane::Tallyrun
