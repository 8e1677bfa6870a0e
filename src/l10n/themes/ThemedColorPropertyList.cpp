/*
 * Writes theme colours into colour properties chosen by name on one component. OnApply walks the
 * list in order, looks each key up through ThemeManager and hands what it finds to
 * SetColorProperty, which chooses the setter by the target's run-time type.
 */
#include "l10n/themes/ThemedColorPropertyList.h"

#include "engine/Graphic.h"
#include "engine/ui/Selectable.h"
#include "l10n/themes/ThemeManager.h"

namespace Corvane::Localization {

void ThemedColorPropertyList::DescribeCopy(Engine::CopyDescription<ThemedColorPropertyList>& d) {
    d.Base<ThemedComponent>()
        .Reference(&ThemedColorPropertyList::_target)
        .Field(&ThemedColorPropertyList::_properties);
}

bool ThemedColorPropertyList::SetColorProperty(Engine::Component& target, std::string_view name,
                                               Engine::Color color) {
    // The graphic test comes first and is final: a graphic asked for any name but "color" answers
    // false without reaching the selectable branch.
    if (auto* graphic = dynamic_cast<Engine::Graphic*>(&target)) {
        if (name == "color") {
            graphic->SetColor(color);
            return true;
        }
        return false;
    }
    if (auto* selectable = dynamic_cast<Engine::Selectable*>(&target)) {
        // The block is a copy: one tint is changed in it and the whole block is set back, so the
        // other tints keep their values. An unknown name returns before SetColors and writes
        // nothing.
        Engine::ColorBlock block = selectable->colors();
        Engine::Color* tint = name == "normalColor"        ? &block.normalColor
                              : name == "highlightedColor" ? &block.highlightedColor
                              : name == "pressedColor"     ? &block.pressedColor
                              : name == "selectedColor"    ? &block.selectedColor
                              : name == "disabledColor"    ? &block.disabledColor
                                                           : nullptr;
        if (!tint) {
            return false;
        }
        *tint = color;
        selectable->SetColors(block);
        return true;
    }
    return false;
}

void ThemedColorPropertyList::OnApply() {
    Engine::Component* target = _target.Get();
    if (!target || _properties.empty()) {
        return;
    }
    for (const auto& property : _properties) {
        if (property.Name.empty()) {
            continue;
        }
        if (auto color = ThemeManager::GetColorStatic(property.Key)) {
            // The result is ignored, so a name the target lacks does not stop later entries. When
            // two entries share a name, the later one found wins.
            SetColorProperty(*target, property.Name, *color);
        }
    }
}

} // namespace Corvane::Localization
