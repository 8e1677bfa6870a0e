#pragma once

#include "base/Event.h"
#include "base/Subscription.h"
#include "tools/levelgen/GeneratorDialogModel.h"
#include "tools/levelgen/GeneratorModelBase.h"
#include "tools/levelgen/IDataStorage.h"

#include <cstdint>
#include <string>

namespace Corvane::Tallyrun::Tools::LevelGen {

// The state of the controls panel. Each property notifies under its own
// name; derived ones are notified by the setters of their inputs. The
// storage and the dialog must outlive it.
class GeneratorControlsModel final : public GeneratorModelBase {
public:
    static constexpr const char* NotSelected = "Not selected";
    static constexpr const char* BatchGenerationWarning =
        "Batch generation overwrites all level data. Continue?";

    GeneratorControlsModel(IDataStorage& storage, GeneratorDialogModel& dialog);

    std::int32_t LevelNumber() const { return _levelNumber; }
    // Notifies "LevelNumber" when it changes and "WinRate" always.
    void SetLevelNumber(std::int32_t level);
    std::int32_t TargetWins() const { return _targetWins; }
    void SetTargetWins(std::int32_t percent) { SetField(_targetWins, percent, "TargetWins"); }
    std::int32_t PairsCount() const { return _pairsCount; }
    void SetPairsCount(std::int32_t pairs) { SetField(_pairsCount, pairs, "PairsCount"); }
    std::int32_t AddsCount() const { return _addsCount; }
    void SetAddsCount(std::int32_t adds) { SetField(_addsCount, adds, "AddsCount"); }
    std::int32_t TriesCount() const { return _triesCount; }
    void SetTriesCount(std::int32_t tries) { SetField(_triesCount, tries, "TriesCount"); }
    bool HasUnsavedChanges() const { return _hasUnsavedChanges; }
    void SetHasUnsavedChanges(bool value);
    bool IsInProgress() const { return _isInProgress; }
    void SetIsInProgress(bool value);

    // The Wins of the level's result, a pending one included.
    float WinRate() const;
    // "Not selected", or "/" + the folder's last path segment + "/".
    std::string SelectedDirectory() const;
    bool LevelNumberEnabled() const { return _storage.IsSelected() && !_hasUnsavedChanges; }
    bool IoButtonsEnabled() const { return _storage.IsSelected() && !_isInProgress; }
    bool GenerateButtonEnabled() const { return _storage.IsSelected() && !_isInProgress; }
    bool BatchGenerateButtonEnabled() const {
        return _storage.IsSelected() && !_isInProgress && !_hasUnsavedChanges;
    }

    Base::Event<> SaveClicked;
    Base::Event<> ClearClicked;
    Base::Event<> ReloadClicked;
    Base::Event<> SelectFolderClicked;
    Base::Event<> GenerateClicked;
    Base::Event<> BatchGenerateClicked;

    void OnSaveClicked();
    void OnClearClicked();
    void OnReloadClicked();
    void OnSelectFolderClicked() { SelectFolderClicked.Invoke(); }
    void OnGenerateClicked() { GenerateClicked.Invoke(); }
    // Asks for confirmation first; only a confirmed dialog raises BatchGenerateClicked.
    void OnBatchGenerateClicked();

private:
    void OnDirectoryChanged();

    IDataStorage& _storage;
    GeneratorDialogModel& _dialog;
    std::int32_t _levelNumber = 1;
    std::int32_t _targetWins = 95;
    std::int32_t _pairsCount = 5;
    std::int32_t _addsCount = 5;
    std::int32_t _triesCount = 1000;
    bool _hasUnsavedChanges = false;
    bool _isInProgress = false;
    Base::Subscription _directoryChanged;
};

} // namespace Corvane::Tallyrun::Tools::LevelGen
