/*
 * Writes four colours into the spare uv channels of every vertex and requests a new mesh when a
 * setter changes one noticeably.
 */
#include "ui/elements/gradients/UIGradientImageEffect.h"

#include "ui/elements/gradients/GradientMesh.h"

namespace Corvane::UiElements {

void UIGradientImageEffect::ModifyMesh(Engine::VertexHelper& vh) {
    if (!isActiveAndEnabled()) {
        return;
    }
    const Engine::Color c1 = _colors[0], c2 = _colors[1], c3 = _colors[2], c4 = _colors[3];
    for (Engine::UIVertex& v : vh.vertices()) {
        v.uv1 = {c1.r, c1.g, c1.b, c4.r};
        v.uv2 = {c2.r, c2.g, c2.b, c4.g};
        v.uv3 = {c3.r, c3.g, c3.b, c4.b};
    }
}

void UIGradientImageEffect::Set(int i, Engine::Color c) {
    const Engine::Color d = _colors[i] - c;
    // A step of 0.00001 in one channel squares to 1e-10, about the smallest change that counts.
    if (d.r * d.r + d.g * d.g + d.b * d.b + d.a * d.a < 9.9999994e-11f) {
        return;
    }
    _colors[i] = c;
    GradientMesh::MarkGraphicDirty(*this);
}

} // namespace Corvane::UiElements
