#pragma once

#include "engine/VertexHelper.h"

#include <memory>

namespace Corvane::Engine {
class Component;
}

// Small pieces the gradient effects share.
namespace Corvane::UiElements::GradientMesh {

// The colour as the renderer will store it: each channel held to [0, 1]
// and rounded to 8 bits.
Engine::Color ToBytes(Engine::Color c);
// The texture of the mesh's first run (null when untextured), so an effect
// that rebuilds the mesh keeps drawing the graphic's picture.
std::shared_ptr<const Engine::TextureImage> FirstTexture(const Engine::VertexHelper& vh);
// Asks the graphic on the component's object (when it has one) for a new
// mesh.
void MarkGraphicDirty(const Engine::Component& effect);
// Triangles a, b, c and c, d, a.
inline void AddQuad(Engine::VertexHelper& vh, int a, int b, int c, int d) {
    vh.AddTriangle(a, b, c);
    vh.AddTriangle(c, d, a);
}

} // namespace Corvane::UiElements::GradientMesh
