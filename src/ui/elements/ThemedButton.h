#pragma once

#include "engine/ui/Button.h"
#include "l10n/themes/ThemedComponent.h"

#include <memory>
#include <string>
#include <vector>

namespace Corvane::UiElements {

// The engine button's five tints, by the kit's names.
enum class ButtonState { Normal = 0, Highlighted = 1, Pressed = 2, Selected = 3, Disabled = 4 };

struct ThemeButtonProperty {
    ButtonState State = ButtonState::Normal;
    std::string Key;
    // Off: the tint keeps its previous alpha.
    bool UseAlpha = true;
};

// Recolours an engine button's tints from theme keys, in list order (a
// later property wins for the same tint).
class ThemedButton : public Localization::ThemedComponent {
public:
    static void DescribeCopy(Engine::CopyDescription<ThemedButton>& d);

    void SetButton(Engine::Button* button) { _button = button; }
    std::vector<std::shared_ptr<ThemeButtonProperty>>& Properties() { return _properties; }

    // Replaces the tint the property names; a state outside 0 to 4 raises
    // ArgumentOutOfRangeException.
    virtual void ApplyButtonPropertyToBlock(const ThemeButtonProperty* property, Engine::ColorBlock& block);

protected:
    void OnApply() override;

private:
    Engine::Handle<Engine::Button> _button;
    std::vector<std::shared_ptr<ThemeButtonProperty>> _properties;
};

} // namespace Corvane::UiElements
