/*
 * Helpers without state for the gradient effects: they round colours, look up a mesh's texture and
 * request rebuilds.
 */
#include "ui/elements/gradients/GradientMesh.h"

#include "engine/GameObject.h"
#include "engine/Graphic.h"

#include <cmath>

namespace Corvane::UiElements::GradientMesh {

namespace {
// Rounds to the nearest 255th: 0.5 becomes floor(128.0) / 255, that is 128/255. Values outside the
// range go straight to 0 or 1.
float Byte(float v) {
    return v <= 0 ? 0.0f : (v >= 1 ? 1.0f : std::floor(v * 255.0f + 0.5f) / 255.0f);
}
} // namespace

Engine::Color ToBytes(Engine::Color c) {
    return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)};
}

std::shared_ptr<const Engine::TextureImage> FirstTexture(const Engine::VertexHelper& vh) {
    const auto segments = vh.Segments();
    return segments.empty() ? nullptr : segments.front().texture;
}

void MarkGraphicDirty(const Engine::Component& effect) {
    if (auto* graphic = effect.gameObject()->GetComponent<Engine::Graphic>()) {
        graphic->SetVerticesDirty();
    }
}

} // namespace Corvane::UiElements::GradientMesh
