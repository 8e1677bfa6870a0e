#pragma once

#include "engine/Behaviour.h"
#include "engine/Color.h"

#include <memory>
#include <optional>
#include <vector>

namespace Corvane::Engine {
class Graphic;
class Image;
class Selectable;
class Sprite;
class TextComponent;
} // namespace Corvane::Engine

namespace Corvane::Tallyrun::UI {

// Recolours a button's graphics when the button on the same object becomes
// disabled or enabled again. The state the button has when this component
// first looks counts as seen: a button disabled in its template keeps its
// template colours until its flag first changes.
class ButtonDisabledGraphics : public Engine::Behaviour {
public:
    struct GraphicData {
        Engine::Graphic* Target = nullptr;
        Engine::Color EnabledColor;
        Engine::Color DisabledColor;
    };
    // The label's colour wins over its colour tags while the button is
    // disabled, when OverrideTagsDisabled. The engine's text draws no inline
    // sprites, so a label's icon is the Icon image beside it: it shows
    // EnabledAsset or DisabledAsset for the state, and keeps its sprite for a
    // state whose asset is not given.
    struct TextData {
        Engine::TextComponent* Target = nullptr;
        bool OverrideTagsDisabled = false;
        Engine::Image* Icon = nullptr;
        std::shared_ptr<Engine::Sprite> EnabledAsset;
        std::shared_ptr<Engine::Sprite> DisabledAsset;
    };

    static void DescribeCopy(Engine::CopyDescription<ButtonDisabledGraphics>& d);

    // Authored in templates.
    void SetGraphics(const std::vector<GraphicData>& graphics);
    void SetTexts(const std::vector<TextData>& texts);

protected:
    void Update() override;

private:
    Engine::Selectable* Button();
    void Apply(bool interactable);

    std::vector<Engine::Handle<Engine::Graphic>> _graphicTargets;
    std::vector<std::pair<Engine::Color, Engine::Color>> _graphicColors; // enabled, disabled
    std::vector<Engine::Handle<Engine::TextComponent>> _textTargets;
    std::vector<bool> _textOverrides;
    std::vector<Engine::Handle<Engine::Image>> _textIcons;
    std::vector<std::pair<std::shared_ptr<Engine::Sprite>, std::shared_ptr<Engine::Sprite>>>
        _textAssets; // enabled, disabled
    Engine::Handle<Engine::Selectable> _button;
    std::optional<bool> _isInteractable;
};

} // namespace Corvane::Tallyrun::UI
