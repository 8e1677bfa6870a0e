/*
 * Wires storage, grid, controls and tests runner together through events. Selecting a directory
 * makes the controls announce a level number, which loads that level from storage onto the grid; a
 * changed pairs count travels back into storage. Console errors reach the tool's log through a
 * sink that the constructor installs and the destructor replaces with the earlier one.
 */
#include "tools/levelgen/GeneratorModel.h"

#include "core/runtime/GamehostMainThreadDispatcher.h"

#include <cstdio>

namespace Corvane::Tallyrun::Tools::LevelGen {

// The members initialised here are built in their declared order, and each one after the logger
// takes an earlier one.
GeneratorModel::GeneratorModel(int width, int height, GeneratorTestsRunner::BotRunner botRunner)
    : _logger(std::make_shared<GeneratorLogger>()), _innerStorage(std::make_shared<DataStorage>(_logger)),
      _storage(std::make_shared<PendingDataStorageDecorator>(_innerStorage)),
      _migrator(std::make_unique<DataMigrator>(*_storage, _logger)) {
    _logger->Log("Version: " + Version.ToString());
    // The console may be written from any thread; entries reach the log on
    // the main thread, and only while the log exists.
    auto previous = std::make_shared<Log::EngineConsole::Sink>();
    *previous = Log::EngineConsole::SetSink([previous, weakLogger = std::weak_ptr<GeneratorLogger>(_logger)](
                                                Log::ConsoleLevel level, const std::string& text) {
        // The shared slot is filled only once SetSink has returned, when this handler is already
        // installed; until then it is empty and must not be called.
        if (*previous) {
            (*previous)(level, text);
        }
        if (level != Log::ConsoleLevel::Error && level != Log::ConsoleLevel::Exception) {
            return;
        }
        Core::GamehostMainThreadDispatcher::EnqueueStatic([weakLogger, text] {
            if (const auto logger = weakLogger.lock()) {
                logger->LogError(text);
            }
        });
    });
    _previousConsole = *previous;

    _board = std::make_unique<GeneratorBoardModel>(width, height, _logger);
    _controls = std::make_unique<GeneratorControlsModel>(*_storage, _dialog);
    _controlsChanged = _controls->PropertyChanged.Subscribe(
        [this](const GeneratorModelBase&, const std::string& name) { OnControlsPropertyChanged(name); });
    // Choosing a folder is the caller's (SelectDirectory); the click does nothing.
    _selectFolderClicked = _controls->SelectFolderClicked.Subscribe([] {});
    _saveClicked = _controls->SaveClicked.Subscribe([this] { _storage->Commit(); });
    _reloadClicked = _controls->ReloadClicked.Subscribe([this] { LoadLevel(); });
    _clearClicked = _controls->ClearClicked.Subscribe([this] {
        _board->LoadBoard(nullptr);
        _storage->RemoveData(_controls->LevelNumber());
    });
    // Comes last because it is given the raw board and controls pointers made above.
    _testsRunner = std::make_unique<GeneratorTestsRunner>(_board.get(), _controls.get(), _logger, *_storage,
                                                          std::move(botRunner));
}

GeneratorModel::~GeneratorModel() {
    // Stop the runs first: they hold the models below.
    _testsRunner.reset();
    Log::EngineConsole::SetSink(std::move(_previousConsole));
}

void GeneratorModel::SelectDirectory(const std::string& path) {
    _logger->Log("Directory selected: " + path);
    // Logged first, so that entries written while the folder opens come after the line that names
    // it.
    _storage->SelectDirectory(path);
}

void GeneratorModel::LoadLevel() {
    const int level = _controls->LevelNumber();
    const StoredBoard stored = _storage->ReadBoardData(level);
    const LevelMetaData meta = _storage->ReadMetaData(level);
    // Must precede SetPairsCount, whose notification comes back to OnControlsPropertyChanged:
    // equal counts make it return. Otherwise merely loading a level would store meta data and mark
    // unsaved changes.
    _currentMeta = meta;
    _controls->SetPairsCount(meta.PairsCount);
    _controls->SetAddsCount(stored.AddsCount);
    _board->LoadBoard(stored.Data.get());
}

void GeneratorModel::OnControlsPropertyChanged(const std::string& name) {
    if (name == "LevelNumber") {
        LoadLevel();
    } else if (name == "PairsCount") {
        // With 5 loaded, a change to 7 goes on to be stored, while the 5 set by LoadLevel stops
        // here.
        if (_currentMeta && _currentMeta->PairsCount == _controls->PairsCount()) {
            return;
        }
        // Before any level was loaded there is no meta yet: the change makes one.
        _currentMeta = LevelMetaData{_controls->PairsCount()};
        _storage->StoreMetaData(_controls->LevelNumber(), *_currentMeta);
        _controls->SetHasUnsavedChanges(true);
    }
}

} // namespace Corvane::Tallyrun::Tools::LevelGen
