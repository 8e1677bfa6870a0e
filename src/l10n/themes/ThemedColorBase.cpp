/*
 * Writes one theme colour to a graphic, or one theme sprite to an image. ThemedComponent drives
 * both kinds: its Apply runs OnInitialize once, which finds the target through SelectItem, and
 * then OnApply looks the key up through ThemeManager and writes what it finds. A missing target is
 * logged, while a key without a value leaves the target as it was.
 */
#include "l10n/themes/ThemedColorBase.h"

#include "core/log/EngineConsole.h"
#include "engine/GameObject.h"
#include "l10n/themes/ThemeManager.h"

namespace Corvane::Localization {

void ThemedSpriteCommon::DescribeCopy(Engine::CopyDescription<ThemedSpriteCommon>& d) {
    d.Base<ThemedSpriteBase>();
}

void ThemedSpriteBase::DescribeCopy(Engine::CopyDescription<ThemedSpriteBase>& d) {
    d.Base<ThemedComponent>()
        .Field(&ThemedSpriteBase::_key)
        .Reference(&ThemedSpriteBase::_image)
        .Field(&ThemedSpriteBase::_usePPU);
}

void ThemedColorCommon::DescribeCopy(Engine::CopyDescription<ThemedColorCommon>& d) {
    d.Base<ThemedColorBase>();
}

void ThemedColorBase::DescribeCopy(Engine::CopyDescription<ThemedColorBase>& d) {
    d.Base<ThemedComponent>()
        .Reference(&ThemedColorBase::_graphic)
        .Field(&ThemedColorBase::_key)
        .Field(&ThemedColorBase::_useAlpha);
}

void ThemedColorBase::SelectItem() {
    if (_graphic) {
        return;
    }
    // The search starts at this object, so its own graphic wins.
    _graphic = gameObject()->GetComponentInChildren<Engine::Graphic>(true);
}

// Apply records the theme index even when this returns early, so a graphic or key set later shows
// only after ApplyNow or the next theme change.
void ThemedColorBase::OnApply() {
    Engine::Graphic* graphic = _graphic.Get();
    if (!graphic) {
        Log::EngineConsole::LogError("[ThemeManager] ThemedColor. Try Apply without graphic object");
        return;
    }
    auto color = ThemeManager::GetColorStatic(_key);
    if (!color) {
        return;
    }
    // A theme colour with alpha 1 on a graphic at alpha 0.3 is written with 0.3, so only red,
    // green and blue change.
    if (!_useAlpha) {
        color->a = graphic->color().a;
    }
    graphic->SetColor(*color);
}

void ThemedSpriteBase::SelectItem() {
    if (_image) {
        return;
    }
    _image = gameObject()->GetComponentInChildren<Engine::Image>(true);
}

void ThemedSpriteBase::OnApply() {
    Engine::Image* image = _image.Get();
    if (!image) {
        Log::EngineConsole::LogError("[ThemeManager] ThemedSprite. Try Apply without image");
        return;
    }
    auto sprite = ThemeManager::GetSpriteExtendedStatic(_key);
    if (!sprite) {
        return;
    }
    // A found entry may hold a null sprite, and that null is written too.
    image->SetSprite(sprite->Sprite);
    if (_usePPU) {
        image->SetPixelsPerUnitMultiplier(UsableMultiplier(sprite->PPUMultiplier));
    }
}

} // namespace Corvane::Localization
