#pragma once

#include "engine/Graphic.h"

#include <vector>

namespace Corvane::UiElements {

// An invisible touch target that passes its button's tint on to several
// graphics: the same tint to Graphics, and to FlippedAlphaGraphics with the
// alpha flipped (0 shows fully, within 0.01 of 1 hides, any other passes).
class MultiGraphicsButton : public Engine::Graphic {
public:
    static void DescribeCopy(Engine::CopyDescription<MultiGraphicsButton>& d);

    std::vector<Engine::Handle<Engine::Graphic>>& Graphics() { return _graphics; }
    std::vector<Engine::Handle<Engine::Graphic>>& FlippedAlphaGraphics() { return _flippedAlphaGraphics; }

    void CrossFadeColor(Engine::Color targetColor, float duration, bool ignoreTimeScale, bool useAlpha,
                        bool useRgb = true) override;
    void PopulateMesh(Engine::VertexHelper& vh) const override;

    static float FlippedAlpha(float alpha);

private:
    std::vector<Engine::Handle<Engine::Graphic>> _graphics;
    std::vector<Engine::Handle<Engine::Graphic>> _flippedAlphaGraphics;
};

} // namespace Corvane::UiElements
