#pragma once

#include "engine/Sprite.h"

#include <memory>

namespace Corvane::Tallyrun::UI {

// The sliced sprites of a list element for each place in its group.
struct VaneRoundedUiElementScriptableObject {
    std::shared_ptr<Engine::Sprite> PixelSprite;
    std::shared_ptr<Engine::Sprite> RoundedTopSprite;
    std::shared_ptr<Engine::Sprite> RoundedBottomSprite;
    std::shared_ptr<Engine::Sprite> RoundedAroundSprite;
};

} // namespace Corvane::Tallyrun::UI
