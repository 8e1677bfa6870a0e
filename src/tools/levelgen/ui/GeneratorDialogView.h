#pragma once

#include "base/Subscription.h"
#include "tools/levelgen/GeneratorDialogModel.h"
#include "tools/levelgen/ui/ComponentViewBase.h"

namespace Corvane::Engine {
class Button;
class GameObject;
class TextComponent;
} // namespace Corvane::Engine

namespace Corvane::Tallyrun::Tools::LevelGen {

// The confirmation dialog: shows the model's messages; confirm and deny
// hide it first and then run their action. The dialog object is a child of
// the view's, so hiding it keeps the view alive.
class GeneratorDialogView final : public ComponentView<GeneratorDialogModel> {
public:
    void Setup(Engine::GameObject* dialog, Engine::TextComponent* label, Engine::Button* confirm,
               Engine::Button* deny);

    void Show(const std::string& message, const GeneratorDialogModel::Action& confirm,
              const GeneratorDialogModel::Action& deny);
    // Removes both buttons' listeners and hides the dialog.
    void Hide();

protected:
    void OnBind(GeneratorDialogModel& dialog) override;
    void OnUnbind() override { _shown.Reset(); }

private:
    Engine::GameObject* _dialog = nullptr;
    Engine::TextComponent* _label = nullptr;
    Engine::Button* _confirm = nullptr;
    Engine::Button* _deny = nullptr;
    Base::Subscription _shown;
};

} // namespace Corvane::Tallyrun::Tools::LevelGen
