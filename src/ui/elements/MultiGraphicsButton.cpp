/*
 * Hands one colour fade to the base graphic and then to two lists of handles, the second with its
 * alpha changed by FlippedAlpha. Handles that resolve to nothing are skipped, and the component's
 * own mesh stays empty.
 */
#include "ui/elements/MultiGraphicsButton.h"

#include "engine/VertexHelper.h"

#include <cmath>

namespace Corvane::UiElements {

void MultiGraphicsButton::DescribeCopy(Engine::CopyDescription<MultiGraphicsButton>& d) {
    d.Base<Engine::Graphic>()
        .Reference(&MultiGraphicsButton::_graphics)
        .Reference(&MultiGraphicsButton::_flippedAlphaGraphics);
}

float MultiGraphicsButton::FlippedAlpha(float alpha) {
    if (alpha == 0) {
        return 1;
    }
    if (std::fabs(alpha - 1) < 0.01f) {
        return 0;
    }
    return alpha;
}

void MultiGraphicsButton::CrossFadeColor(Engine::Color targetColor, float duration, bool ignoreTimeScale,
                                         bool useAlpha, bool useRgb) {
    Graphic::CrossFadeColor(targetColor, duration, ignoreTimeScale, useAlpha, useRgb);
    for (const auto& graphic : _graphics) {
        if (Engine::Graphic* g = graphic.Get()) {
            g->CrossFadeColor(targetColor, duration, ignoreTimeScale, useAlpha, useRgb);
        }
    }
    // A copy, so both lists get the same rgb and differ in alpha alone.
    Engine::Color flipped = targetColor;
    flipped.a = FlippedAlpha(targetColor.a);
    for (const auto& graphic : _flippedAlphaGraphics) {
        if (Engine::Graphic* g = graphic.Get()) {
            g->CrossFadeColor(flipped, duration, ignoreTimeScale, useAlpha, useRgb);
        }
    }
}

void MultiGraphicsButton::PopulateMesh(Engine::VertexHelper& vh) const {
    vh.Clear();
}

} // namespace Corvane::UiElements
