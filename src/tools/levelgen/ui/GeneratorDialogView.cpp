/*
 * Shows a message with two buttons whenever the dialog model raises Shown, and runs the action of
 * the button that was pressed. Each Show wires the buttons anew for its own pair of actions, and
 * Hide unwires them and deactivates the dialog object. Setup has to come before the first message,
 * because a part that is still null is skipped.
 */
#include "tools/levelgen/ui/GeneratorDialogView.h"

#include "engine/GameObject.h"
#include "engine/text/TextComponent.h"
#include "engine/ui/Button.h"

namespace Corvane::Tallyrun::Tools::LevelGen {

void GeneratorDialogView::Setup(Engine::GameObject* dialog, Engine::TextComponent* label,
                                Engine::Button* confirm, Engine::Button* deny) {
    _dialog = dialog;
    _label = label;
    _confirm = confirm;
    _deny = deny;
}

void GeneratorDialogView::OnBind(GeneratorDialogModel& dialog) {
    // The subscription is kept in a member, so OnUnbind can end it by resetting that member.
    _shown = dialog.Shown.Subscribe(
        [this](const std::string& message, const GeneratorDialogModel::Action& confirm,
               const GeneratorDialogModel::Action& deny) { Show(message, confirm, deny); });
}

void GeneratorDialogView::Show(const std::string& message, const GeneratorDialogModel::Action& confirm,
                               const GeneratorDialogModel::Action& deny) {
    if (_label) {
        _label->SetText(message);
    }
    if (_dialog) {
        _dialog->SetActive(true);
    }
    // Each button's one listener: Hide clears them, so a second Show never
    // leaves the first one's actions behind.
    const auto wire = [this](Engine::Button* button, const GeneratorDialogModel::Action& action) {
        if (!button) {
            return;
        }
        button->onClick().Clear();
        // The action is captured by value, because the listener runs long after the references
        // passed to Show have ended.
        button->onClick()
            .Subscribe([this, action] {
                // Hide comes before the action because the action may show the next message. In
                // the other order Hide would close that new dialog and remove its listeners.
                Hide();
                // An empty action is allowed: the button then only closes the dialog.
                if (action) {
                    action();
                }
            })
            .Detach();
    };
    wire(_confirm, confirm);
    wire(_deny, deny);
}

void GeneratorDialogView::Hide() {
    if (_confirm) {
        _confirm->onClick().Clear();
    }
    if (_deny) {
        _deny->onClick().Clear();
    }
    if (_dialog) {
        _dialog->SetActive(false);
    }
}

} // namespace Corvane::Tallyrun::Tools::LevelGen
