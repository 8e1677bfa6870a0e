#pragma once

#include "engine/Behaviour.h"
#include "engine/CopyDescription.h"
#include "l10n/themes/ThemedLists.h"

#include <vector>

namespace Corvane::Localization {
class ThemeManager;
}

namespace Corvane::Avatars {

// Recolours its graphics with theme colours for a normal and a selected
// look. The theme manager must outlive it.
class AvatarsThemedSelectableObject final : public Engine::Behaviour {
public:
    static void DescribeCopy(Engine::CopyDescription<AvatarsThemedSelectableObject>& d);

    void Initialize(const Localization::ThemeManager* themeManager) { _themeManager = themeManager; }
    // Walks the state's list in order and stops at the first entry without
    // a graphic or whose key the theme lacks; a graphic keeps its alpha
    // unless its entry uses the theme's. Nothing without a theme manager.
    void SetState(bool isSelected);

    std::vector<Localization::ThemedColorData> _normalStateThemedColorList;
    std::vector<Localization::ThemedColorData> _selectedStateThemedColorList;

private:
    const Localization::ThemeManager* _themeManager = nullptr;
};

} // namespace Corvane::Avatars
