#include "engine/CanvasSystem.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/CanvasScaler.h"
#include "engine/Gamehost.h"
#include "engine/Graphic.h"
#include "engine/RectTransform.h"
#include "engine/RenderTarget.h"

namespace Corvane::Engine {

void RunLayoutTree(RectTransform* rect); // Layout.cpp

namespace CanvasSystem {

namespace {

template <typename T>
T* Live(const GameObject* go) {
    for (const auto& c : go->components()) {
        if (auto* hit = dynamic_cast<T*>(c.get()); hit && hit->isActiveAndEnabled()) {
            return hit;
        }
    }
    return nullptr;
}

std::vector<GameObject*> Roots(Gamehost& host) {
    std::vector<GameObject*> roots = host.GetRootGameObjects();
    for (GameObject* g : host.GetKeptRootGameObjects()) {
        roots.push_back(g);
    }
    return roots;
}

void FindRootCanvases(GameObject* go, std::vector<Canvas*>& out) {
    if (!go->activeInHierarchy()) {
        return;
    }
    if (Canvas* c = Live<Canvas>(go)) {
        out.push_back(c);
        return;
    }
    Transform* t = go->transform();
    for (int i = 0; i < t->childCount(); ++i) {
        FindRootCanvases(t->GetChild(i)->gameObject(), out);
    }
}

void FitRootCanvas(Gamehost& host, Canvas* canvas) {
    const Vector2 screen{static_cast<float>(host.screenWidth()), static_cast<float>(host.screenHeight())};
    float scale = 1;
    if (auto* scaler = Live<CanvasScaler>(canvas->gameObject())) {
        scale = scaler->ComputeScaleFactor(screen);
    }
    canvas->SetScaleFactor(scale);
    RectTransform* rt = canvas->rectTransform();
    rt->SetAnchorMin(Vector2::zero());
    rt->SetAnchorMax(Vector2::zero());
    rt->SetPivot({0.5f, 0.5f});
    rt->SetSizeDelta(screen / canvas->scaleFactor());
    rt->SetAnchoredPosition(screen * 0.5f);
    rt->SetLocalScale({canvas->scaleFactor(), canvas->scaleFactor(), canvas->scaleFactor()});
    rt->SetLocalRotation(Quaternion::identity());
}

void CollectRectChanges(Transform* t, const Rect& parentRect, std::vector<Handle<Behaviour>>& out) {
    const Rect r = t->RectInParent(parentRect);
    if (t->lastReportedSize != r.size()) {
        const bool first = t->lastReportedSize.x < 0;
        t->lastReportedSize = r.size();
        if (!first) {
            for (const auto& c : t->gameObject()->components()) {
                if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && b->isActiveAndEnabled()) {
                    out.emplace_back(b);
                }
            }
        }
    }
    for (int i = 0; i < t->childCount(); ++i) {
        Transform* child = t->GetChild(i);
        if (child->gameObject()->activeInHierarchy()) {
            CollectRectChanges(child, r, out);
        }
    }
}

struct Batch {
    int order;
    std::vector<DrawItem> items;
};

struct Walker {
    std::vector<Batch>& batches;
    void Walk(GameObject* go, std::size_t batch, const Matrix4x4& parentWorld, const Rect& parentRect, float alpha, bool blocks,
              bool isBatchRoot) {
        Transform* t = go->transform();
        const Rect rect = t->RectInParent(parentRect);
        Matrix4x4 world = parentWorld * Matrix4x4::TRS(t->LocalPositionInParent(parentRect), t->localRotation(), t->localScale());
        if (!isBatchRoot) {
            if (Canvas* nested = Live<Canvas>(go); nested && nested->overrideSorting()) {
                batches.push_back({nested->sortingOrder(), {}});
                Walk(go, batches.size() - 1, parentWorld, parentRect, alpha, blocks, true);
                return;
            }
        }
        for (const auto& c : go->components()) {
            if (auto* g = dynamic_cast<CanvasGroup*>(c.get()); g && g->isActiveAndEnabled()) {
                alpha = g->ignoreParentGroups() ? g->alpha() : alpha * g->alpha();
                blocks = g->ignoreParentGroups() ? g->blocksRaycasts() : blocks && g->blocksRaycasts();
            }
        }
        for (const auto& c : go->components()) {
            if (auto* g = dynamic_cast<Graphic*>(c.get()); g && g->isActiveAndEnabled()) {
                batches[batch].items.push_back({g, world, rect, alpha, blocks});
            }
        }
        for (int i = 0; i < t->childCount(); ++i) {
            GameObject* child = t->GetChild(i)->gameObject();
            if (child->activeInHierarchy()) {
                Walk(child, batch, world, rect, alpha, blocks, false);
            }
        }
    }
};

std::uint8_t ToByte(float v) { return static_cast<std::uint8_t>(v <= 0 ? 0 : (v >= 1 ? 255 : v * 255.0f + 0.5f)); }

} // namespace

std::vector<DrawItem> CollectDrawList(Gamehost& host) {
    std::vector<Canvas*> roots;
    for (GameObject* go : Roots(host)) {
        FindRootCanvases(go, roots);
    }
    std::vector<Batch> batches;
    Walker walker{batches};
    for (Canvas* c : roots) {
        Transform* t = c->transform();
        Transform* parent = t->parent();
        const Matrix4x4 parentWorld = parent ? parent->localToWorldMatrix() : Matrix4x4::identity();
        const Rect parentRect = parent ? parent->LocalRect() : Rect{};
        const float alpha = parent ? CanvasGroup::EffectiveAlpha(parent->gameObject()) : 1.0f;
        const bool blocks = parent ? CanvasGroup::BlocksRaycasts(parent->gameObject()) : true;
        batches.push_back({c->sortingOrder(), {}});
        walker.Walk(c->gameObject(), batches.size() - 1, parentWorld, parentRect, alpha, blocks, true);
    }
    std::stable_sort(batches.begin(), batches.end(), [](const Batch& a, const Batch& b) { return a.order < b.order; });
    std::vector<DrawItem> out;
    for (auto& b : batches) {
        out.insert(out.end(), b.items.begin(), b.items.end());
    }
    return out;
}

void Layout(Gamehost& host) {
    std::vector<Canvas*> canvases;
    const auto roots = Roots(host);
    for (GameObject* go : roots) {
        FindRootCanvases(go, canvases);
    }
    for (Canvas* c : canvases) {
        FitRootCanvas(host, c);
    }
    for (GameObject* go : roots) {
        RunLayoutTree(go->rectTransform());
    }
}

void Frame(Gamehost& host, RenderTarget* target, const float clear[3]) {
    Layout(host);
    std::vector<Handle<Behaviour>> changed;
    for (GameObject* go : Roots(host)) {
        if (go->activeInHierarchy()) {
            Transform* parent = go->transform()->parent();
            CollectRectChanges(go->transform(), parent ? parent->LocalRect() : Rect{}, changed);
        }
    }
    for (auto& h : changed) {
        if (Behaviour* b = h.Get()) {
            host.NotifyRectChanged(b);
        }
    }
    if (!changed.empty()) {
        Layout(host); // a callback may have moved things
    }
    if (!target) {
        return;
    }
    target->Clear(clear[0], clear[1], clear[2]);
    const float screenH = static_cast<float>(host.screenHeight());
    VertexHelper vh;
    std::vector<TargetVertex> vertices;
    for (const DrawItem& item : CollectDrawList(host)) {
        if (item.alpha <= 0) {
            continue;
        }
        vh.Clear();
        item.graphic->PopulateMesh(vh);
        vertices.clear();
        for (const UIVertex& v : vh.vertices()) {
            const Vector3 w = item.world.MultiplyPoint3x4(v.position);
            vertices.push_back({w.x, screenH - w.y, ToByte(v.color.r), ToByte(v.color.g), ToByte(v.color.b),
                                ToByte(v.color.a * item.alpha), v.uv0.x, 1 - v.uv0.y});
        }
        const std::span<const int> indices(vh.indices());
        for (const VertexHelper::Segment& s : vh.Segments()) {
            target->DrawGeometry(s.texture.get(), vertices, indices.subspan(static_cast<std::size_t>(s.firstIndex), static_cast<std::size_t>(s.indexCount)));
        }
    }
    target->Flush();
}

} // namespace CanvasSystem
} // namespace Corvane::Engine
