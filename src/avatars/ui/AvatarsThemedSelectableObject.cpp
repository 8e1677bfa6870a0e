/*
 * Switches a set of graphics between two lists of theme colours. SetState writes the colours
 * straight into the graphics and remembers nothing, so a changed theme or list shows only after
 * another call. Initialize has to come first.
 */
#include "avatars/ui/AvatarsThemedSelectableObject.h"

#include "l10n/themes/ThemeManager.h"

namespace Corvane::Avatars {

void AvatarsThemedSelectableObject::DescribeCopy(Engine::CopyDescription<AvatarsThemedSelectableObject>& d) {
    d.Base<Engine::Behaviour>()
        .Field(&AvatarsThemedSelectableObject::_normalStateThemedColorList)
        .Field(&AvatarsThemedSelectableObject::_selectedStateThemedColorList)
        .Field(&AvatarsThemedSelectableObject::_themeManager);
}

void AvatarsThemedSelectableObject::SetState(bool isSelected) {
    if (_themeManager == nullptr) {
        return;
    }
    for (const Localization::ThemedColorData& entry :
         isSelected ? _selectedStateThemedColorList : _normalStateThemedColorList) {
        Engine::Graphic* graphic = entry.Graphic.Get();
        if (graphic == nullptr) {
            return;
        }
        const std::optional<Engine::Color> color = _themeManager->GetColor(entry.Key);
        if (!color) {
            return;
        }
        Engine::Color applied = *color;
        if (!entry.UseAlpha) {
            // A graphic at alpha 0.3 takes the theme's red, green and blue here and stays at 0.3.
            applied.a = graphic->color().a;
        }
        graphic->SetColor(applied);
    }
}

} // namespace Corvane::Avatars
