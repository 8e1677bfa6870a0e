#pragma once

#include "base/Event.h"
#include "core/api/IGameErrorsAndExceptionsAnalyticsSender.h"
#include "core/tasks/Task.h"
#include "economy/api/IExtendedParamsProvider.h"
#include "records/stages/GameStagesDb.h"
#include "session/api/net/IResourceProvider.h"
#include "session/api/platform/IConfigController.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

namespace Corvane::Tallyrun {

// The seeds a stage's start board may be built from.
struct StageSeeds {
    std::vector<std::string> Seeds;
    // The database's name, or "Built-in".
    std::string Source;
    // The database stage the list was taken from.
    std::int32_t DbStage = 0;
};

// Installs the stages and seeds databases (the shipped set, the remote
// "stages_db" one and those the smart seed source asks for) into the game
// resources folder and answers which seeds a stage uses. Its steps run as
// tasks that resume once per frame on the main thread; each task keeps the
// manager alive until it ends. Names that come from remote settings or
// downloads become file names only when they are plain names; others are
// refused with a report. Main thread only.
class GameStagesDbManager final : public std::enable_shared_from_this<GameStagesDbManager> {
public:
    // `gameResources`: the downloaded game resources; `shippedFiles`: the
    // files shipped with the game (the built-in set in "stages_db/");
    // `errors`: where failures are reported (none given: not reported).
    GameStagesDbManager(std::filesystem::path gameResources, std::filesystem::path shippedFiles,
                        std::shared_ptr<Platform::IGameErrorsAndExceptionsAnalyticsSender> errors = {});
    ~GameStagesDbManager();

    // Keeps the services and starts copying the built-in set, one file a
    // frame. Returns that task.
    Core::Tasks::Task<>
    Initialize(std::shared_ptr<Net::IResourceProvider> webResourceProvider,
               std::shared_ptr<const Economy::IExtendedParamsProvider> extendedParamsProvider,
               std::shared_ptr<Platform::IConfigController> configController);
    // Checks and downloads the remote "stages_db" database, at once when the
    // configuration is loaded, else on its first update.
    void UpdateStagesDb();
    // Checks and downloads each distinct non-empty name in turn; a name is
    // handled at most once per run.
    Core::Tasks::Task<> CheckAndDownloadStagesDb(std::vector<std::string> ids);
    // `stage` counts from 1. Tries `dbId`, then the remote database, then the
    // built-in one; none when all fail. A seeds file that does not read is
    // deleted so that a later download replaces it.
    std::optional<StageSeeds> GetSeedsForStage(std::int32_t stage,
                                               const std::optional<std::string>& dbId = {});
    std::optional<std::string> GetStagesDb() const;

    std::filesystem::path FolderSavePath() const;
    std::filesystem::path FolderSavePathBuiltin() const;

    // A package file's JSON resource, or none (a missing file silently; an
    // unreadable one with the "Cannot parse cvr: ..." report naming `object`).
    template <class T>
    std::optional<T> ReadCvr(const std::filesystem::path& file, const char* resName,
                             const char* object) const;
    template <class T>
    std::optional<T> ReadCvr(std::span<const std::uint8_t> data, const char* resName, const char* object,
                             const std::string& source) const;
    // Whether the package's headers read; reported when not.
    bool CheckCvr(const std::filesystem::path& path) const;

private:
    std::optional<StageSeeds> Lookup(const std::filesystem::path& folder, const std::string& dbName,
                                     std::int32_t stage, const std::string& source);
    Core::Tasks::Task<> InstallBuiltin();
    Core::Tasks::Task<> CheckAndDownload(std::string name);
    Core::Tasks::Task<> DownloadStagesDb(std::string dbName);
    Core::Tasks::Task<bool> DownloadSeedsDb(std::string dbName);
    Core::Tasks::Task<bool> CopyFromShippedFiles(std::string relativePath, std::filesystem::path target);

    const std::filesystem::path _gameResources;
    const std::filesystem::path _shippedFiles;
    const std::shared_ptr<Platform::IGameErrorsAndExceptionsAnalyticsSender> _errors;
    std::shared_ptr<Net::IResourceProvider> _webResourceProvider;
    std::shared_ptr<const Economy::IExtendedParamsProvider> _extendedParamsProvider;
    std::shared_ptr<Platform::IConfigController> _configController;
    std::set<std::string> _requested;
    Base::Subscription _configUpdated;
};

} // namespace Corvane::Tallyrun
