#pragma once

#include "tools/levelgen/GeneratorControlsModel.h"
#include "tools/levelgen/ui/ComponentViewBase.h"

namespace Corvane::Engine {
class Button;
class GameObject;
class TextComponent;
} // namespace Corvane::Engine

namespace Corvane::Tallyrun::Tools::LevelGen {

class IntField;

// The controls panel: the level's fields, the folder, the win rate and the
// command buttons, mirrored from and forwarded to the controls model.
class GeneratorControlsPanelView final : public ComponentView<GeneratorControlsModel> {
public:
    // Every part may be null (it is then left out).
    struct Parts {
        Engine::Button* SelectFolder = nullptr;
        Engine::Button* Reload = nullptr;
        Engine::Button* Clear = nullptr;
        Engine::Button* Save = nullptr;
        Engine::Button* Generate = nullptr;
        Engine::Button* BatchGenerate = nullptr;
        Engine::TextComponent* FolderLabel = nullptr;
        IntField* LevelNumber = nullptr;
        IntField* TargetWins = nullptr;
        IntField* PairsCount = nullptr;
        IntField* AddsCount = nullptr;
        IntField* TriesCount = nullptr;
        Engine::GameObject* UnsavedChanges = nullptr;
        Engine::TextComponent* WinRate = nullptr;
    };

    void Setup(const Parts& parts) { _parts = parts; }
    const Parts& GetParts() const { return _parts; }

protected:
    void OnBind(GeneratorControlsModel& controls) override;
    void OnUnbind() override;

private:
    Parts _parts;
};

} // namespace Corvane::Tallyrun::Tools::LevelGen
