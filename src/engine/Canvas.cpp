#include <algorithm>
#include <cmath>

#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/CanvasScaler.h"
#include "engine/Graphic.h"
#include "engine/RectTransform.h"

namespace Corvane::Engine {

namespace {
Canvas* ParentCanvas(const Canvas* c) {
    const Transform* p = c->transform()->parent();
    return p ? p->gameObject()->GetComponentInParent<Canvas>() : nullptr;
}
} // namespace

float Canvas::scaleFactor() const {
    if (isRootCanvas()) {
        return _scaleFactor;
    }
    const Canvas* p = ParentCanvas(this);
    return p ? p->scaleFactor() : _scaleFactor;
}

bool Canvas::isRootCanvas() const { return ParentCanvas(this) == nullptr; }

Canvas* Canvas::rootCanvas() {
    Canvas* c = this;
    while (Canvas* p = ParentCanvas(c)) {
        c = p;
    }
    return c;
}

int Canvas::renderOrder() {
    if (isRootCanvas() || _overrideSorting) {
        return _sortingOrder;
    }
    return ParentCanvas(this)->renderOrder();
}

float CanvasScaler::ComputeScaleFactor(Vector2 screen) const {
    if (_mode == ScaleMode::ConstantPixelSize) {
        return _constantScale;
    }
    if (_reference.x <= 0 || _reference.y <= 0 || screen.x <= 0 || screen.y <= 0) {
        return 1;
    }
    const float rx = screen.x / _reference.x;
    const float ry = screen.y / _reference.y;
    switch (_match) {
    case ScreenMatchMode::Expand:
        return std::min(rx, ry);
    case ScreenMatchMode::Shrink:
        return std::max(rx, ry);
    case ScreenMatchMode::MatchWidthOrHeight:
        break;
    }
    const float logW = std::log2(rx);
    const float logH = std::log2(ry);
    return std::pow(2.0f, logW + (logH - logW) * _matchWidthOrHeight);
}

namespace {
template <typename Fn>
void ForGroups(const GameObject* go, Fn&& fn) {
    for (const Transform* t = go->transform(); t; t = t->parent()) {
        for (const auto& c : t->gameObject()->components()) {
            auto* g = dynamic_cast<const CanvasGroup*>(c.get());
            if (g && g->isActiveAndEnabled()) {
                fn(*g);
                if (g->ignoreParentGroups()) {
                    return;
                }
            }
        }
    }
}
} // namespace

float CanvasGroup::EffectiveAlpha(const GameObject* go) {
    float a = 1;
    ForGroups(go, [&a](const CanvasGroup& g) { a *= g.alpha(); });
    return a;
}

bool CanvasGroup::IsInteractable(const GameObject* go) {
    bool v = true;
    ForGroups(go, [&v](const CanvasGroup& g) { v = v && g.interactable(); });
    return v;
}

bool CanvasGroup::BlocksRaycasts(const GameObject* go) {
    bool v = true;
    ForGroups(go, [&v](const CanvasGroup& g) { v = v && g.blocksRaycasts(); });
    return v;
}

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

void VertexHelper::SetTexture(std::shared_ptr<const TextureImage> texture) {
    const int at = static_cast<int>(_indices.size());
    if (!_textures.empty() && _textures.back().first == at) {
        _textures.back().second = std::move(texture);
    } else {
        _textures.emplace_back(at, std::move(texture));
    }
}

std::vector<VertexHelper::Segment> VertexHelper::Segments() const {
    std::vector<Segment> out;
    const int total = static_cast<int>(_indices.size());
    int start = 0;
    std::shared_ptr<const TextureImage> texture;
    for (const auto& [at, next] : _textures) {
        if (at > start) {
            out.push_back({texture, start, at - start});
        }
        start = at;
        texture = next;
    }
    if (total > start) {
        out.push_back({texture, start, total - start});
    }
    return out;
}

void VertexHelper::AddQuad(const UIVertex (&quad)[4]) {
    const int start = currentVertCount();
    for (const auto& v : quad) {
        AddVert(v);
    }
    AddTriangle(start, start + 1, start + 2);
    AddTriangle(start + 2, start + 3, start);
}

} // namespace Corvane::Engine
