#include "engine/CanvasSystem.h"

#include <algorithm>
#include <span>

#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/CanvasScaler.h"
#include "engine/Gamehost.h"
#include "engine/Graphic.h"
#include "engine/ILayoutElement.h"
#include "engine/LayoutQueries.h"
#include "engine/LayoutRebuilder.h"
#include "engine/RectTransform.h"
#include "engine/RenderTarget.h"

namespace Corvane::Engine {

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

bool HasLiveGroup(const Transform* t) { return t && LayoutQueries::HasLiveGroup(t->gameObject()); }

bool TakesPartInLayout(const Component* c) {
    return dynamic_cast<const ILayoutElement*>(c) || dynamic_cast<const ILayoutController*>(c) ||
           dynamic_cast<const ILayoutIgnorer*>(c);
}

bool TakesPartInDrawing(const Component* c) {
    return dynamic_cast<const Graphic*>(c) || dynamic_cast<const Canvas*>(c) || dynamic_cast<const CanvasGroup*>(c);
}

int Depth(const Transform* t) {
    int depth = 0;
    for (const Transform* p = t->parent(); p; p = p->parent()) {
        ++depth;
    }
    return depth;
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

// The layout of every layout root in the subtree: nodes with a controller
// whose parent is no layout group, parents first.
void RebuildLayoutRoots(Transform* t) {
    const GameObject* go = t->gameObject();
    if (!go->activeInHierarchy()) {
        return;
    }
    if (LayoutQueries::HasLiveController(go) && !HasLiveGroup(t->parent())) {
        LayoutRebuilder::ForceRebuildLayoutImmediate(static_cast<RectTransform*>(t));
    }
    for (int i = 0; i < t->childCount(); ++i) {
        RebuildLayoutRoots(t->GetChild(i));
    }
}

// Layout writes rects through the same setters as everyone else; while it
// runs, those writes are results, not new work.
class LayoutScope {
public:
    explicit LayoutScope(bool& flag) : _flag(flag) { _flag = true; }
    ~LayoutScope() { _flag = false; }
    LayoutScope(const LayoutScope&) = delete;
    LayoutScope& operator=(const LayoutScope&) = delete;

private:
    bool& _flag;
};

struct Batch {
    int order;
    std::vector<CanvasSystem::DrawItem> items;
};

struct Walker {
    std::vector<Batch>& batches;
    void Walk(GameObject* go, std::size_t batch, float alpha, bool blocks, bool isBatchRoot) {
        Transform* t = go->transform();
        if (!isBatchRoot) {
            if (Canvas* nested = Live<Canvas>(go); nested && nested->overrideSorting()) {
                batches.push_back({nested->sortingOrder(), {}});
                Walk(go, batches.size() - 1, alpha, blocks, true);
                return;
            }
        }
        for (const auto& c : go->components()) {
            if (auto* g = dynamic_cast<CanvasGroup*>(c.get()); g && g->isActiveAndEnabled()) {
                alpha = g->ignoreParentGroups() ? g->alpha() : alpha * g->alpha();
                blocks = g->ignoreParentGroups() ? g->blocksRaycasts() : blocks && g->blocksRaycasts();
            }
        }
        // Neither seen nor hit: nothing to draw or raycast here (a group
        // below may still ignore this one, so the walk goes on).
        if (alpha > 0 || blocks) {
            for (const auto& c : go->components()) {
                if (auto* g = dynamic_cast<Graphic*>(c.get()); g && g->isActiveAndEnabled()) {
                    batches[batch].items.push_back({g, t, alpha, blocks, {}, false});
                }
            }
        }
        for (int i = 0; i < t->childCount(); ++i) {
            GameObject* child = t->GetChild(i)->gameObject();
            if (child->activeInHierarchy()) {
                Walk(child, batch, alpha, blocks, false);
            }
        }
    }
};

std::uint8_t ToByte(float v) { return static_cast<std::uint8_t>(v <= 0 ? 0 : (v >= 1 ? 255 : v * 255.0f + 0.5f)); }

Rect WorldBounds(const Transform* t) {
    const Rect r = t->LocalRect();
    const Matrix4x4 m = t->localToWorldMatrix();
    const Vector3 corners[4] = {m.MultiplyPoint3x4({r.x, r.y, 0}), m.MultiplyPoint3x4({r.x, r.yMax(), 0}),
                                m.MultiplyPoint3x4({r.xMax(), r.yMax(), 0}), m.MultiplyPoint3x4({r.xMax(), r.y, 0})};
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Vector3& p : corners) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

} // namespace

CanvasSystem* CanvasSystem::Current() {
    Gamehost* host = Gamehost::CurrentOrNull();
    return host ? &host->canvases() : nullptr;
}

// ---- change reports ----

void CanvasSystem::OnTransformChanged(Transform* t, Transform::Change change) {
    ++_moves;
    if (change == Transform::Change::Resized) {
        QueueRectCheck(t, false);
    }
    if (_inLayout) {
        return;
    }
    switch (change) {
    case Transform::Change::Moved:
    case Transform::Change::Pivoted:
        // Only the group above places this rect, and its own inputs are
        // unchanged: that group alone runs again, unless it sizes itself too
        // (then the groups above it decide who wins, as in a full pass).
        if (Transform* parent = t->parent(); HasLiveGroup(parent)) {
            if (LayoutQueries::HasLiveSelfController(parent->gameObject())) {
                MarkLayoutForRebuild(parent);
            } else {
                QueueLayout(parent);
            }
        }
        break;
    case Transform::Change::Resized:
        MarkLayoutForRebuild(t);
        break;
    case Transform::Change::Scaled:
        if (HasLiveGroup(t->parent())) {
            MarkLayoutForRebuild(t->parent());
        }
        break;
    case Transform::Change::Turned:
        break;
    }
}

void CanvasSystem::OnReparented(Transform* t, Transform* oldParent) {
    ++_moves;
    _drawListDirty = true;
    QueueRectCheck(t, true);
    if (!_inLayout) {
        if (HasLiveGroup(oldParent)) {
            MarkLayoutForRebuild(oldParent);
        }
        MarkLayoutForRebuild(t);
    }
}

void CanvasSystem::OnChildrenChanged(Transform* parent) {
    _drawListDirty = true;
    if (!_inLayout && HasLiveGroup(parent)) {
        MarkLayoutForRebuild(parent);
    }
}

void CanvasSystem::OnActivationChanged(GameObject* go) {
    ++_moves;
    _drawListDirty = true;
    Transform* t = go->transform();
    if (go->activeInHierarchy()) {
        QueueRectCheck(t, true);
    }
    if (!_inLayout) {
        MarkLayoutForRebuild(t);
    }
}

void CanvasSystem::OnComponentChanged(Component* c) {
    if (TakesPartInDrawing(c)) {
        _drawListDirty = true;
    }
    if (!_inLayout && c->gameObject() && TakesPartInLayout(c)) {
        MarkLayoutForRebuild(c->transform());
    }
}

void CanvasSystem::MarkLayoutForRebuild(Transform* rect) {
    if (!rect || _inLayout) {
        return;
    }
    Transform* top = rect;
    while (HasLiveGroup(top->parent())) {
        top = top->parent();
    }
    QueueLayout(top);
}

void CanvasSystem::QueueLayout(Transform* t) {
    if (!t->_layoutQueued) {
        t->_layoutQueued = true;
        _layoutQueue.emplace_back(t);
    }
}

void CanvasSystem::QueueRectCheck(Transform* t, bool wholeSubtree) {
    if (!t->_rectCheckQueued || wholeSubtree) {
        t->_rectCheckQueued = true;
        _rectChecks.push_back({t, wholeSubtree});
    }
}

// ---- layout ----

void CanvasSystem::FitRootCanvases() {
    std::vector<Canvas*> canvases;
    for (GameObject* go : Roots(_host)) {
        FindRootCanvases(go, canvases);
    }
    for (Canvas* c : canvases) {
        FitRootCanvas(_host, c);
    }
}

void CanvasSystem::LayoutAll() {
    FitRootCanvases();
    {
        LayoutScope scope(_inLayout);
        for (GameObject* go : Roots(_host)) {
            RebuildLayoutRoots(go->transform());
        }
    }
    for (auto& h : _layoutQueue) {
        if (Transform* t = h.Get()) {
            t->_layoutQueued = false;
        }
    }
    _layoutQueue.clear();
}

void CanvasSystem::LayoutDirty() {
    FitRootCanvases();
    RunDirtyLayout();
}

void CanvasSystem::RunDirtyLayout() {
    if (_layoutQueue.empty()) {
        return;
    }
    struct Entry {
        int depth;
        Transform* t;
    };
    std::vector<Entry> queued;
    queued.reserve(_layoutQueue.size());
    for (auto& h : _layoutQueue) {
        if (Transform* t = h.Get()) {
            t->_layoutQueued = false;
            queued.push_back({Depth(t), t});
        }
    }
    _layoutQueue.clear();
    // Parents first; a rect below one already laid out was laid out with it.
    std::stable_sort(queued.begin(), queued.end(), [](const Entry& a, const Entry& b) { return a.depth < b.depth; });
    const int pass = ++_layoutPass;
    LayoutScope scope(_inLayout);
    for (const Entry& e : queued) {
        bool covered = false;
        for (const Transform* p = e.t; p && !covered; p = p->parent()) {
            covered = p->_layoutPass == pass;
        }
        if (!covered) {
            e.t->_layoutPass = pass;
            RebuildSubtree(e.t);
        }
    }
}

void CanvasSystem::RebuildSubtree(Transform* t) {
    const GameObject* go = t->gameObject();
    if (!go->activeInHierarchy()) {
        return;
    }
    if (LayoutQueries::HasLiveController(go)) {
        LayoutRebuilder::ForceRebuildLayoutImmediate(static_cast<RectTransform*>(t));
    }
    for (int i = 0; i < t->childCount(); ++i) {
        RebuildLayoutRoots(t->GetChild(i));
    }
}

// ---- rect-size callbacks ----

void CanvasSystem::CheckRect(Transform* t, bool wholeSubtree, std::vector<Handle<Behaviour>>& changed) {
    if (!t->gameObject()->activeInHierarchy()) {
        return;
    }
    const Vector2 size = t->LocalRect().size();
    const bool differs = t->lastReportedSize != size;
    if (differs) {
        const bool first = t->lastReportedSize.x < 0;
        t->lastReportedSize = size;
        if (!first) {
            for (const auto& c : t->gameObject()->components()) {
                if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && b->isActiveAndEnabled()) {
                    changed.emplace_back(b);
                }
            }
        }
    }
    if (wholeSubtree || differs) {
        for (int i = 0; i < t->childCount(); ++i) {
            CheckRect(t->GetChild(i), wholeSubtree, changed);
        }
    }
}

bool CanvasSystem::NotifyRectChanges() {
    if (_rectChecks.empty()) {
        return false;
    }
    auto checks = std::move(_rectChecks);
    _rectChecks.clear();
    for (auto& c : checks) {
        if (Transform* t = c.transform.Get()) {
            t->_rectCheckQueued = false;
        }
    }
    std::vector<Handle<Behaviour>> changed;
    for (auto& c : checks) {
        if (Transform* t = c.transform.Get()) {
            CheckRect(t, c.wholeSubtree, changed);
        }
    }
    for (auto& h : changed) {
        if (Behaviour* b = h.Get()) {
            _host.NotifyRectChanged(b);
        }
    }
    return !changed.empty();
}

// ---- drawing ----

void CanvasSystem::RebuildDrawList() {
    _drawListDirty = false;
    std::vector<Canvas*> roots;
    for (GameObject* go : Roots(_host)) {
        FindRootCanvases(go, roots);
    }
    std::vector<Batch> batches;
    Walker walker{batches};
    for (Canvas* c : roots) {
        Transform* parent = c->transform()->parent();
        const float alpha = parent ? CanvasGroup::EffectiveAlpha(parent->gameObject()) : 1.0f;
        const bool blocks = parent ? CanvasGroup::BlocksRaycasts(parent->gameObject()) : true;
        batches.push_back({c->sortingOrder(), {}});
        walker.Walk(c->gameObject(), batches.size() - 1, alpha, blocks, true);
    }
    std::stable_sort(batches.begin(), batches.end(), [](const Batch& a, const Batch& b) { return a.order < b.order; });
    _drawList.clear();
    for (auto& b : batches) {
        _drawList.insert(_drawList.end(), b.items.begin(), b.items.end());
    }
    _culledAt = 0;
}

void CanvasSystem::Cull() {
    _culledAt = _moves;
    _culledScreen = {static_cast<float>(_host.screenWidth()), static_cast<float>(_host.screenHeight())};
    // Touching the screen's edge counts as on it.
    const Rect screen{-1, -1, _culledScreen.x + 2, _culledScreen.y + 2};
    for (DrawItem& item : _drawList) {
        item.worldBounds = WorldBounds(item.transform);
        const Rect& b = item.worldBounds;
        item.onScreen = item.alpha > 0 && b.xMax() >= screen.x && b.x <= screen.xMax() && b.yMax() >= screen.y && b.y <= screen.yMax();
    }
}

const std::vector<CanvasSystem::DrawItem>& CanvasSystem::DrawList() {
    if (_drawListDirty) {
        RebuildDrawList();
    }
    const Vector2 screen{static_cast<float>(_host.screenWidth()), static_cast<float>(_host.screenHeight())};
    if (_culledAt != _moves || screen != _culledScreen) {
        Cull();
    }
    return _drawList;
}

void CanvasSystem::Draw(RenderTarget& target, const float clear[3]) {
    target.Clear(clear[0], clear[1], clear[2]);
    const float screenH = static_cast<float>(_host.screenHeight());
    VertexHelper vh;
    std::vector<TargetVertex> vertices;
    int drawn = 0;
    for (const DrawItem& item : DrawList()) {
        if (!item.onScreen) {
            continue;
        }
        ++drawn;
        vh.Clear();
        item.graphic->PopulateMesh(vh);
        vertices.clear();
        const Matrix4x4 world = item.transform->localToWorldMatrix();
        for (const UIVertex& v : vh.vertices()) {
            const Vector3 w = world.MultiplyPoint3x4(v.position);
            vertices.push_back({w.x, screenH - w.y, ToByte(v.color.r), ToByte(v.color.g), ToByte(v.color.b),
                                ToByte(v.color.a * item.alpha), v.uv0.x, 1 - v.uv0.y});
        }
        const std::span<const int> indices(vh.indices());
        for (const VertexHelper::Segment& s : vh.Segments()) {
            target.DrawGeometry(s.texture.get(), vertices,
                                indices.subspan(static_cast<std::size_t>(s.firstIndex), static_cast<std::size_t>(s.indexCount)));
        }
    }
    _drawnLastFrame = drawn;
    target.Flush();
}

void CanvasSystem::Frame(RenderTarget* target, const float clear[3]) {
    LayoutDirty();
    if (NotifyRectChanges()) {
        LayoutDirty(); // a callback may have moved things
    }
    if (target) {
        Draw(*target, clear);
    } else {
        DrawList(); // kept fresh for the raycasts of the next frame
        _drawnLastFrame = 0;
    }
}

} // namespace Corvane::Engine
