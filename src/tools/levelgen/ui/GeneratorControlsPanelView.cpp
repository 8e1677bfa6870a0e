/*
 * Connects the widgets of the controls panel with the controls model, in both directions. OnBind
 * gives the number fields a getter and a setter, ties the labels, the unsaved mark and the
 * buttons' enabled state to getters alone, and forwards clicks to the model's handlers. The
 * lambdas hold the model by reference, so it must outlive the binding. OnUnbind takes the click
 * listeners off again.
 */
#include "tools/levelgen/ui/GeneratorControlsPanelView.h"

#include "base/Format.h"
#include "engine/GameObject.h"
#include "engine/text/TextComponent.h"
#include "engine/ui/Button.h"
#include "tools/levelgen/ui/IntField.h"

namespace Corvane::Tallyrun::Tools::LevelGen {

void GeneratorControlsPanelView::OnBind(GeneratorControlsModel& c) {
    using Int = std::int32_t;
    // The null test sits in here so that the calls below can pass a part that was left out.
    const auto field = [this](IntField* f, const char* name, std::function<Int()> get,
                              std::function<void(Int)> set) {
        if (f) {
            Bind<Int>(*f, name, std::move(get), std::move(set));
        }
    };
    field(
        _parts.LevelNumber, "LevelNumber", [&c] { return c.LevelNumber(); },
        [&c](Int v) { c.SetLevelNumber(v); });
    // A second binding on the same field, for its enabled state. It needs its own null test, since
    // the one inside the helper does not cover it.
    if (_parts.LevelNumber) {
        BindInteractable(*_parts.LevelNumber, "LevelNumberEnabled", [&c] { return c.LevelNumberEnabled(); });
    }
    field(
        _parts.TargetWins, "TargetWins", [&c] { return c.TargetWins(); },
        [&c](Int v) { c.SetTargetWins(v); });
    field(
        _parts.PairsCount, "PairsCount", [&c] { return c.PairsCount(); },
        [&c](Int v) { c.SetPairsCount(v); });
    field(
        _parts.AddsCount, "AddsCount", [&c] { return c.AddsCount(); }, [&c](Int v) { c.SetAddsCount(v); });
    field(
        _parts.TriesCount, "TriesCount", [&c] { return c.TriesCount(); },
        [&c](Int v) { c.SetTriesCount(v); });
    if (_parts.FolderLabel) {
        Bind(*_parts.FolderLabel, "SelectedDirectory",
             std::function<std::string()>([&c] { return c.SelectedDirectory(); }));
    }
    if (_parts.UnsavedChanges) {
        BindActive(*_parts.UnsavedChanges, "HasUnsavedChanges", [&c] { return c.HasUnsavedChanges(); });
    }
    if (_parts.WinRate) {
        // The invariant percent format: 0.95 shows "95 %".
        Bind<float>(
            *_parts.WinRate, "WinRate", [&c] { return c.WinRate(); },
            [](const float& rate) { return Base::Format("Win Rate: {0:P0}", static_cast<double>(rate)); });
    }
    const auto click = [](Engine::Button* button, std::function<void()> action) {
        if (button) {
            // Detach gives up the subscription's handle, so a single listener cannot be dropped
            // later; OnUnbind clears the whole event instead.
            button->onClick().Subscribe(std::move(action)).Detach();
        }
    };
    click(_parts.SelectFolder, [&c] { c.OnSelectFolderClicked(); });
    click(_parts.Save, [&c] { c.OnSaveClicked(); });
    click(_parts.Clear, [&c] { c.OnClearClicked(); });
    click(_parts.Reload, [&c] { c.OnReloadClicked(); });
    click(_parts.Generate, [&c] { c.OnGenerateClicked(); });
    click(_parts.BatchGenerate, [&c] { c.OnBatchGenerateClicked(); });
    // One model flag governs all three buttons.
    for (Engine::Button* io : {_parts.Save, _parts.Clear, _parts.Reload}) {
        if (io) {
            BindInteractable(*io, "IoButtonsEnabled", [&c] { return c.IoButtonsEnabled(); });
        }
    }
    if (_parts.Generate) {
        BindInteractable(*_parts.Generate, "GenerateButtonEnabled",
                         [&c] { return c.GenerateButtonEnabled(); });
    }
    if (_parts.BatchGenerate) {
        BindInteractable(*_parts.BatchGenerate, "BatchGenerateButtonEnabled",
                         [&c] { return c.BatchGenerateButtonEnabled(); });
    }
}

// Clear drops a button's listeners whoever added them. A button wired with click in OnBind has to
// be in this list too: otherwise its old listener would stay, still pointing at the earlier model,
// and a rebind would add a second one.
void GeneratorControlsPanelView::OnUnbind() {
    for (Engine::Button* button : {_parts.SelectFolder, _parts.Reload, _parts.Clear, _parts.Save,
                                   _parts.Generate, _parts.BatchGenerate}) {
        if (button) {
            button->onClick().Clear();
        }
    }
}

} // namespace Corvane::Tallyrun::Tools::LevelGen
