#pragma once

#include "engine/Sprite.h"

namespace Corvane::Extensions {

class GamehostEngineSpriteExt {
public:
    // Nothing for a missing or destroyed sprite; otherwise destroys its live
    // texture, then the sprite.
    static void DestroyWithTexture(Engine::Sprite* sprite);
};

// For image elements: any type with sprite() and SetSprite(Sprite*).
class GamehostEngineImageExt {
public:
    template <typename TImage> static void DestroySprite(TImage* image) {
        if (!image || image->IsDestroyed()) {
            return;
        }
        GamehostEngineSpriteExt::DestroyWithTexture(image->sprite());
        image->SetSprite(nullptr);
    }
};

} // namespace Corvane::Extensions
