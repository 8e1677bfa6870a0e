#include "l10n/themes/ThemedLists.h"

#include "l10n/themes/ThemeManager.h"
#include "l10n/themes/ThemedColorBase.h"

namespace Corvane::Localization {

void ThemedColorList::Apply(ThemedColorData& element) {
    Engine::Graphic* graphic = element.Graphic.Get();
    if (!graphic) {
        return;
    }
    auto color = ThemeManager::GetColorStatic(element.Key);
    if (!color) {
        return;
    }
    if (!element.UseAlpha) {
        color->a = graphic->color().a;
    }
    graphic->SetColor(*color);
}

void ThemedSpriteList::Apply(ThemedSpriteData& element) {
    Engine::Image* image = element.Image.Get();
    if (!image) {
        return;
    }
    auto sprite = ThemeManager::GetSpriteExtendedStatic(element.Key);
    if (!sprite) {
        return;
    }
    image->SetSprite(sprite->Sprite);
    if (element.UsePPU) {
        image->SetPixelsPerUnitMultiplier(UsableMultiplier(sprite->PPUMultiplier));
    }
    if (element.IsSetNativeSize) {
        image->SetNativeSize();
    }
}

void ThemedStateList::Apply(ThemedStateData& element) {
    Engine::GameObject* object = element.Object.Get();
    if (!object) {
        return;
    }
    if (auto state = ThemeManager::GetStateStatic(element.Key)) {
        object->SetActive(*state);
    }
}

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
