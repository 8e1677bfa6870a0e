/*
 * Writes theme values to the targets of list elements: colours, sprites, active flags and enabled
 * flags. ThemedListBase calls each list's Apply for one element at a time, from Add or from
 * OnApply. The functions in ThemedListApply take the lookup as a parameter, so the writing rules
 * do not depend on where values come from; the lists here pass in ThemeManager.
 */
#include "l10n/themes/ThemedLists.h"

#include "l10n/themes/ThemeManager.h"
#include "l10n/themes/ThemedColorBase.h"

namespace Corvane::Localization {

namespace ThemedListApply {

void Color(ThemedColorData& element,
           const std::function<std::optional<Engine::Color>(std::string_view)>& find) {
    Engine::Graphic* graphic = element.Graphic.Get();
    if (!graphic) {
        return;
    }
    auto color = find(element.Key);
    if (!color) {
        return;
    }
    // With alpha 0.5 on the graphic and 1 in the theme, 0.5 is written.
    if (!element.UseAlpha) {
        color->a = graphic->color().a;
    }
    graphic->SetColor(*color);
}

void Sprite(ThemedSpriteData& element,
            const std::function<std::optional<ThemeSprite>(std::string_view)>& find) {
    Engine::Image* image = element.Image.Get();
    if (!image) {
        return;
    }
    auto sprite = find(element.Key);
    if (!sprite) {
        return;
    }
    image->SetSprite(sprite->Sprite);
    if (element.UsePPU) {
        image->SetPixelsPerUnitMultiplier(UsableMultiplier(sprite->PPUMultiplier));
    }
    // Must follow SetSprite, since the native size is that of the sprite the image holds at this
    // moment.
    if (element.IsSetNativeSize) {
        image->SetNativeSize();
    }
}

void State(ThemedStateData& element, const std::function<std::optional<bool>(std::string_view)>& find) {
    Engine::GameObject* object = element.Object.Get();
    if (!object) {
        return;
    }
    // The condition tests whether a value was found, not the value: a found false deactivates the
    // object, and a miss leaves it alone.
    if (auto state = find(element.Key)) {
        object->SetActive(*state);
    }
}

} // namespace ThemedListApply

void ThemedColorList::Apply(ThemedColorData& element) {
    ThemedListApply::Color(element, [](std::string_view key) { return ThemeManager::GetColorStatic(key); });
}

void ThemedSpriteList::Apply(ThemedSpriteData& element) {
    ThemedListApply::Sprite(element,
                            [](std::string_view key) { return ThemeManager::GetSpriteExtendedStatic(key); });
}

void ThemedStateList::Apply(ThemedStateData& element) {
    ThemedListApply::State(element, [](std::string_view key) { return ThemeManager::GetStateStatic(key); });
}

// Enables or disables the one component and leaves its object's active flag untouched.
void ThemedComponentStateList::Apply(ThemedComponentStateData& element) {
    Engine::Behaviour* component = element.Component.Get();
    if (!component) {
        return;
    }
    if (auto state = ThemeManager::GetStateStatic(element.Key)) {
        component->SetEnabled(*state);
    }
}

} // namespace Corvane::Localization
