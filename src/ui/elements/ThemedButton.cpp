/*
 * Recolours a button by working on a copy of its colour block. OnApply takes the copy, lets the
 * properties change it one after another, and sets it back once at the end. A null property or a
 * key the theme lacks leaves its tint as it was.
 */
#include "ui/elements/ThemedButton.h"

#include "base/Exceptions.h"
#include "l10n/themes/ThemeManager.h"

namespace Corvane::UiElements {

void ThemedButton::DescribeCopy(Engine::CopyDescription<ThemedButton>& d) {
    d.Base<Localization::ThemedComponent>()
        .Reference(&ThemedButton::_button)
        .Field(&ThemedButton::_properties);
}

void ThemedButton::OnApply() {
    Engine::Button* button = _button.Get();
    if (!button) {
        return;
    }
    Engine::ColorBlock block = button->colors();
    for (const auto& property : _properties) {
        ApplyButtonPropertyToBlock(property.get(), block);
    }
    // A property that throws skips this line, so the button then keeps all its old colours.
    button->SetColors(block);
}

void ThemedButton::ApplyButtonPropertyToBlock(const ThemeButtonProperty* property,
                                              Engine::ColorBlock& block) {
    if (!property) {
        return;
    }
    auto color = Localization::ThemeManager::GetColorStatic(property->Key);
    if (!color) {
        return;
    }
    Engine::Color* tint = nullptr;
    // Checked after the lookup, as a miss skips the property whatever it names.
    switch (property->State) {
    case ButtonState::Normal:
        tint = &block.normalColor;
        break;
    case ButtonState::Highlighted:
        tint = &block.highlightedColor;
        break;
    case ButtonState::Pressed:
        tint = &block.pressedColor;
        break;
    case ButtonState::Selected:
        tint = &block.selectedColor;
        break;
    case ButtonState::Disabled:
        tint = &block.disabledColor;
        break;
    }
    if (!tint) {
        throw Base::ArgumentOutOfRangeException("State", "The button state is not one of the five tints.");
    }
    // A theme alpha of 1 over a tint alpha of 0.5 gives the theme's red, green and blue at 0.5.
    // The kept alpha may come from an earlier property in the list.
    if (!property->UseAlpha) {
        color->a = tint->a;
    }
    *tint = *color;
}

} // namespace Corvane::UiElements
