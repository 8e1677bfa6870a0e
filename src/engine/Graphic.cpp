/*
 * Builds a graphic's mesh, counts the changes that make a kept mesh stale, and runs the tint
 * fades. The mesh path is PopulateMesh, then the modifiers on the object. A fade is stored as two
 * end colours and a start time and worked out when asked, so nothing has to tick it, and it leaves
 * the mesh change count alone.
 */
#include "engine/Graphic.h"

#include "engine/Canvas.h"
#include "engine/LayoutQueries.h"
#include "engine/LayoutRebuilder.h"
#include "engine/RectTransform.h"
#include "engine/Time.h"

#include <typeinfo>

namespace Corvane::Engine {

void Graphic::DescribeCopy(CopyDescription<Graphic>& d) {
    d.Base<Behaviour>().Field(&Graphic::_color).Field(&Graphic::_raycastTarget).Field(&Graphic::_material);
}

void Graphic::SetColor(Color v) {
    // Setting the same colour again leaves the count as it is, so a kept mesh stays valid.
    if (v != _color) {
        _color = v;
        ++_meshChanges;
    }
}

void Graphic::SetMaterial(std::shared_ptr<Material> m) {
    _material = std::move(m);
    ++_meshChanges;
}

std::optional<std::uint64_t> Graphic::MeshInputsKey() const {
    // The plain rectangle reads only the rect and the colour.
    if (typeid(*this) == typeid(Graphic)) {
        return 0;
    }
    return std::nullopt;
}

bool Graphic::HasMeshModifiers() const {
    return !LayoutQueries::PartsOf(gameObject()).modifiers.empty();
}

void Graphic::SetLayoutDirty() {
    LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

Canvas* Graphic::canvas() const {
    return LayoutQueries::CanvasInParents(gameObject());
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

// Modifiers run in list order, each on the mesh the one before it left. One listed without a
// behaviour has no enabled state to check and runs regardless.
void Graphic::BuildMesh(VertexHelper& vh) const {
    PopulateMesh(vh);
    // A modifier may add or remove components: walk a copy of the list.
    const std::vector<LayoutQueries::Modifier> modifiers = LayoutQueries::PartsOf(gameObject()).modifiers;
    for (const LayoutQueries::Modifier& m : modifiers) {
        if (m.behaviour && !m.behaviour->isActiveAndEnabled()) {
            continue;
        }
        m.modifier->ModifyMesh(vh);
    }
}

Color Graphic::canvasRendererColor() const {
    // Covers the default fade, white with duration 0, and keeps the division below from dividing
    // by zero.
    if (_fade.duration <= 0) {
        return _fade.to;
    }
    const float now = _fade.realtime ? Time::unscaledTime() : Time::time();
    return Color::Lerp(_fade.from, _fade.to, (now - _fade.start) / _fade.duration);
}

bool Graphic::IsCrossFading() const {
    if (_fade.duration <= 0) {
        return false;
    }
    const float now = _fade.realtime ? Time::unscaledTime() : Time::time();
    // A fade started at 10 for 2 seconds is under way at 11.5 and over at 12.
    return now - _fade.start < _fade.duration;
}

void Graphic::CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha, bool useRgb) {
    // Read before _fade is overwritten, so a new fade takes over from the tint on show.
    const Color current = canvasRendererColor();
    if (!useRgb && !useAlpha) {
        return;
    }
    Color to = target;
    if (!useRgb) {
        to = {current.r, current.g, current.b, target.a};
    } else if (!useAlpha) {
        to.a = current.a;
    }
    _fade = {current, to, ignoreTimeScale ? Time::unscaledTime() : Time::time(), duration, ignoreTimeScale};
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale) {
    // The white is a filler: with useRgb false only the alpha is taken.
    CrossFadeColor({1, 1, 1, alpha}, duration, ignoreTimeScale, true, false);
}

bool Graphic::RaycastLocal(Vector2 p) const {
    return rectTransform()->rect().Contains(p);
}

} // namespace Corvane::Engine
