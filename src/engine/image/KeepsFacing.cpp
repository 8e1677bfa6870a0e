/*
 * Reflects the vertices of a mirrored graphic about the vertical middle line of its rect, which
 * cancels the mirror for the picture but not for its place.
 */
#include "engine/image/KeepsFacing.h"

#include "engine/RectTransform.h"

namespace Corvane::Engine {

void KeepsFacing::DescribeCopy(CopyDescription<KeepsFacing>& d) {
    d.Base<Behaviour>();
}

void KeepsFacing::ModifyMesh(VertexHelper& vh) {
    const RectTransform* rect = rectTransform();
    if (!vh.mirrored() || !rect) {
        return;
    }
    const Rect r = rect->rect();
    // Twice the middle: with x 10 and width 100 it is 120, and a vertex at 30 moves to 90.
    const float middle = 2 * r.x + r.width;
    for (UIVertex& v : vh.vertices()) {
        v.position.x = middle - v.position.x;
    }
}

} // namespace Corvane::Engine
