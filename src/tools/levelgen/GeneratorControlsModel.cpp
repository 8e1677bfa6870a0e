/*
 * Holds the values behind the tool's buttons and fields and tells listeners which of them to read
 * again. Derived values such as the enabled flags are computed on demand, so a setter must
 * announce those that depend on its field. A click raises its event first and touches the unsaved
 * flag afterwards. A new directory restarts the panel at level 1.
 */
#include "tools/levelgen/GeneratorControlsModel.h"

#include <filesystem>

namespace Corvane::Tallyrun::Tools::LevelGen {

GeneratorControlsModel::GeneratorControlsModel(IDataStorage& storage, GeneratorDialogModel& dialog)
    : _storage(storage), _dialog(dialog),
      _directoryChanged(storage.OnDirectoryChanged().Subscribe([this] { OnDirectoryChanged(); })) {}

// Setting the number it already has announces no LevelNumber, so no level load follows, but the
// win rate is still read again.
void GeneratorControlsModel::SetLevelNumber(std::int32_t level) {
    SetField(_levelNumber, level, "LevelNumber");
    OnPropertyChanged("WinRate");
}

void GeneratorControlsModel::SetHasUnsavedChanges(bool value) {
    SetField(_hasUnsavedChanges, value, "HasUnsavedChanges");
    OnPropertyChanged("LevelNumberEnabled");
    OnPropertyChanged("IoButtonsEnabled");
    OnPropertyChanged("BatchGenerateButtonEnabled");
}

void GeneratorControlsModel::SetIsInProgress(bool value) {
    SetField(_isInProgress, value, "IsInProgress");
    OnPropertyChanged("IoButtonsEnabled");
    OnPropertyChanged("GenerateButtonEnabled");
    OnPropertyChanged("BatchGenerateButtonEnabled");
    // A finished run may have stored a new result under the same level number.
    if (!value) {
        OnPropertyChanged("WinRate");
    }
}

float GeneratorControlsModel::WinRate() const {
    return _storage.ReadResults(_levelNumber).Wins;
}

std::string GeneratorControlsModel::SelectedDirectory() const {
    if (!_storage.IsSelected()) {
        return NotSelected;
    }
    std::filesystem::path path = _storage.BaseDirectory();
    // A path that ends in a separator has an empty filename: "/data/levels/" becomes
    // "/data/levels", which yields "/levels/".
    if (!path.has_filename()) {
        path = path.parent_path();
    }
    return "/" + path.filename().string() + "/";
}

void GeneratorControlsModel::OnSaveClicked() {
    SaveClicked.Invoke();
    SetHasUnsavedChanges(false);
}

void GeneratorControlsModel::OnClearClicked() {
    ClearClicked.Invoke();
    SetHasUnsavedChanges(true);
}

void GeneratorControlsModel::OnReloadClicked() {
    ReloadClicked.Invoke();
    SetHasUnsavedChanges(false);
}

void GeneratorControlsModel::OnBatchGenerateClicked() {
    _dialog.Show(BatchGenerationWarning, [this] { BatchGenerateClicked.Invoke(); }, {});
}

void GeneratorControlsModel::OnDirectoryChanged() {
    // Through -1, so that choosing a folder always loads its level 1.
    _levelNumber = -1;
    SetLevelNumber(1);
    OnPropertyChanged("LevelNumberEnabled");
    OnPropertyChanged("GenerateButtonEnabled");
    OnPropertyChanged("BatchGenerateButtonEnabled");
    OnPropertyChanged("IoButtonsEnabled");
    OnPropertyChanged("SelectedDirectory");
}

} // namespace Corvane::Tallyrun::Tools::LevelGen
