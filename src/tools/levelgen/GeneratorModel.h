#pragma once

#include "base/Subscription.h"
#include "core/log/EngineConsole.h"
#include "tools/levelgen/DataMigrator.h"
#include "tools/levelgen/DataStorage.h"
#include "tools/levelgen/GeneratorBoardModel.h"
#include "tools/levelgen/GeneratorControlsModel.h"
#include "tools/levelgen/GeneratorDialogModel.h"
#include "tools/levelgen/GeneratorLogger.h"
#include "tools/levelgen/GeneratorTestsRunner.h"
#include "tools/levelgen/PendingDataStorageDecorator.h"
#include "tools/levelgen/ToolVersion.h"

#include <memory>
#include <optional>
#include <string>

namespace Corvane::Tallyrun::Tools::LevelGen {

// The level generator tool: builds its models and carries out the
// designer's commands (load a level, change its pairs count, clear, reload,
// save; generation and batch generation through the tests runner). Every
// error or exception written to the engine's console while it lives is
// copied into the tool's log as an Error entry. Main thread only.
class GeneratorModel {
public:
    static constexpr ToolVersion VersionDefault = ToolVersion::Default();
    static constexpr ToolVersion Version = ToolVersion::Current();

    // A grid of width x height cells; the bot runner as for the tests runner.
    GeneratorModel(int width, int height, GeneratorTestsRunner::BotRunner botRunner = {});
    ~GeneratorModel();
    GeneratorModel(const GeneratorModel&) = delete;
    GeneratorModel& operator=(const GeneratorModel&) = delete;

    // Logs "Directory selected: " + path, then opens the level folder.
    void SelectDirectory(const std::string& path);

    GeneratorLogger& Logger() { return *_logger; }
    GeneratorBoardModel& Board() { return *_board; }
    GeneratorControlsModel& Controls() { return *_controls; }
    GeneratorDialogModel& Dialog() { return _dialog; }
    PendingDataStorageDecorator& Storage() { return *_storage; }
    GeneratorTestsRunner& TestsRunner() { return *_testsRunner; }
    // The meta data of the level on the grid; none before the first load.
    const std::optional<LevelMetaData>& CurrentMeta() const { return _currentMeta; }

private:
    void OnControlsPropertyChanged(const std::string& name);
    void LoadLevel();

    std::shared_ptr<GeneratorLogger> _logger;
    std::shared_ptr<DataStorage> _innerStorage;
    std::shared_ptr<PendingDataStorageDecorator> _storage;
    std::unique_ptr<DataMigrator> _migrator;
    Log::EngineConsole::Sink _previousConsole;
    std::unique_ptr<GeneratorBoardModel> _board;
    GeneratorDialogModel _dialog;
    std::unique_ptr<GeneratorControlsModel> _controls;
    std::optional<LevelMetaData> _currentMeta;
    std::unique_ptr<GeneratorTestsRunner> _testsRunner;
    Base::Subscription _controlsChanged;
    Base::Subscription _saveClicked;
    Base::Subscription _reloadClicked;
    Base::Subscription _clearClicked;
    Base::Subscription _selectFolderClicked;
};

} // namespace Corvane::Tallyrun::Tools::LevelGen
