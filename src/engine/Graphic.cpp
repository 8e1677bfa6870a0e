#include "engine/Graphic.h"

#include "engine/Canvas.h"
#include "engine/LayoutRebuilder.h"
#include "engine/RectTransform.h"

namespace Corvane::Engine {

void Graphic::SetLayoutDirty() { LayoutRebuilder::MarkLayoutForRebuild(rectTransform()); }

Canvas* Graphic::canvas() const { return gameObject()->GetComponentInParent<Canvas>(); }

void Graphic::PopulateMesh(VertexHelper& vh) const {
    const Rect r = rectTransform()->rect();
    const Color c = _color;
    const UIVertex quad[4] = {{{r.x, r.y, 0}, c, {0, 0}},
                              {{r.x, r.yMax(), 0}, c, {0, 1}},
                              {{r.xMax(), r.yMax(), 0}, c, {1, 1}},
                              {{r.xMax(), r.y, 0}, c, {1, 0}}};
    vh.AddQuad(quad);
}

bool Graphic::RaycastLocal(Vector2 p) const { return rectTransform()->rect().Contains(p); }

} // namespace Corvane::Engine
