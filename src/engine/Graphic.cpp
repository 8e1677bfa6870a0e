#include "engine/Graphic.h"

#include "engine/Canvas.h"
#include "engine/Gamehost.h"
#include "engine/LayoutRebuilder.h"
#include "engine/RectTransform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"

namespace Corvane::Engine {

void Graphic::SetLayoutDirty() { LayoutRebuilder::MarkLayoutForRebuild(rectTransform()); }

Canvas* Graphic::canvas() const { return gameObject()->GetComponentInParent<Canvas>(); }

void Graphic::CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha) {
    if (!useAlpha) {
        target.a = _tint.a;
    }
    _fade.Kill();
    if (duration <= 0 || !Gamehost::CurrentOrNull()) {
        _tint = target;
        return;
    }
    const Color from = _tint;
    Handle<Graphic> self(this);
    _fade = Tweens::Value(0.0f, 1.0f, duration, [self, from, target](float t) {
                if (Graphic* g = self.Get()) {
                    g->_tint = Color::Lerp(from, target, t);
                }
            })
                .SetEase(Ease::Linear)
                .SetIgnoreTimeScale(ignoreTimeScale)
                .SetLink(this);
}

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
