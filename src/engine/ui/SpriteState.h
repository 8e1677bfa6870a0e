#pragma once

#include "engine/Sprite.h"

#include <memory>

namespace Corvane::Engine {

// The sprites a selectable's graphic shows per state when it swaps sprites;
// the normal state shows the graphic's own. An empty one also shows its own.
struct SpriteState {
    std::shared_ptr<Sprite> highlightedSprite;
    std::shared_ptr<Sprite> pressedSprite;
    std::shared_ptr<Sprite> selectedSprite;
    std::shared_ptr<Sprite> disabledSprite;
    bool operator==(const SpriteState&) const = default;
};

} // namespace Corvane::Engine
