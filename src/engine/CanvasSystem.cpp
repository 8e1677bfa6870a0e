/*
 * Keeps canvases laid out, drawn and ready for hit tests while redoing little. Change reports
 * raise counters, set flags and fill queues; Frame later fits the root canvases, runs the queued
 * layouts, sends the size callbacks and draws. For drawing, the canvas trees are flattened into
 * one sorted list of items with clips and runs, which is culled again after a move or a new screen
 * size. The items that show are recorded into a display list, and comparing it with the previous
 * one tells which pixels to paint. Hit tests read the same culled list.
 */
#include "engine/CanvasSystem.h"

#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/CanvasScaler.h"
#include "engine/DisplayList.h"
#include "engine/Gamehost.h"
#include "engine/Graphic.h"
#include "engine/GraphicRaycaster.h"
#include "engine/ILayoutElement.h"
#include "engine/LayoutQueries.h"
#include "engine/LayoutRebuilder.h"
#include "engine/RectTransform.h"
#include "engine/RenderTarget.h"
#include "engine/render/Camera.h"
#include "engine/render/Mask.h"
#include "engine/render/RectMask2D.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <span>

namespace Corvane::Engine {

namespace {

// The first live component of that type in component order. A disabled one is passed over without
// ending the search, so an enabled one after it still counts.
template <typename T> T* Live(const GameObject* go) {
    for (const auto& c : go->components()) {
        if (auto* hit = dynamic_cast<T*>(c.get()); hit && hit->isActiveAndEnabled()) {
            return hit;
        }
    }
    return nullptr;
}

bool HasLiveGroup(const Transform* t) {
    return t && LayoutQueries::HasLiveGroup(t->gameObject());
}

bool TakesPartInLayout(const Component* c) {
    return dynamic_cast<const ILayoutElement*>(c) || dynamic_cast<const ILayoutController*>(c) ||
           dynamic_cast<const ILayoutIgnorer*>(c);
}

// These are the kinds the walker reads when it builds the draw list. A new kind that alters items
// or clips has to be added here, or its changes would leave the old list in use.
bool TakesPartInDrawing(const Component* c) {
    return dynamic_cast<const Graphic*>(c) || dynamic_cast<const Canvas*>(c) ||
           dynamic_cast<const CanvasGroup*>(c) || dynamic_cast<const RectMask2D*>(c) ||
           dynamic_cast<const Mask*>(c) || dynamic_cast<const GraphicRaycaster*>(c);
}

// A root has depth 0 and a child one more than its parent, so sorting by depth puts ancestors
// before their descendants.
int Depth(const Transform* t) {
    int depth = 0;
    for (const Transform* p = t->parent(); p; p = p->parent()) {
        ++depth;
    }
    return depth;
}

// Kept roots come after the ordinary ones, so among canvases of equal sorting order theirs are
// drawn later and lie on top.
std::vector<GameObject*> Roots(Gamehost& host) {
    std::vector<GameObject*> roots = host.GetRootGameObjects();
    for (GameObject* g : host.GetKeptRootGameObjects()) {
        roots.push_back(g);
    }
    return roots;
}

// Stops at the first live canvas on each path and leaves the canvases nested in it to the walker.
// Below an object whose canvas is disabled the search goes on, so a canvas further down can become
// a root.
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

// Makes the canvas cover the screen with one world unit per screen pixel. A 1600 x 1200 screen at
// scale 2 gives a rect of 800 x 600, scaled by 2 and centred at (800, 600). The factor is read
// back from the canvas, so that size and scale agree on whatever it stored.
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
    // A live group above lays this node out as part of its own rebuild, so a pass starts here only
    // without one. The cast below is unchecked: a node with a live controller has to have a
    // RectTransform.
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
    // Scopes must not nest: the destructor sets the flag to false instead of restoring its old
    // value, so an inner scope would end the outer one early.
    explicit LayoutScope(bool& flag) : _flag(flag) { _flag = true; }
    ~LayoutScope() { _flag = false; }
    LayoutScope(const LayoutScope&) = delete;
    LayoutScope& operator=(const LayoutScope&) = delete;

private:
    bool& _flag;
};

// The items of one root canvas, or of one nested canvas with its own sorting order, in the order
// the walk met them. Whole batches are sorted, so items of two batches never interleave.
struct Batch {
    int order;
    Canvas* root;
    std::vector<CanvasSystem::DrawItem> items;
    std::size_t id; // its place before sorting
};

// Children of a node with at least this many are cut into runs of this
// many: fewer are culled one by one at little cost.
constexpr std::size_t RunChildren = 16;
// This is 32: a node with 31 children is not cut at all, while one with 32 drawn, plain children
// gives two full runs.
constexpr int RunMinChildren = 2 * static_cast<int>(RunChildren);

// A run as the walk finds it: children that add items to one batch and
// neither a mask, a sorting canvas nor a run of their own.
struct RunDraft {
    // An index in creation order, which is why batches keep their `id` through the sort.
    // RebuildDrawList uses it to turn begin and end from places in the batch into places in the
    // draw list.
    std::size_t batch;
    std::size_t begin, end; // in the batch's items
    const Transform* parent;
    int clip;
    std::vector<Transform*> members;
};

// Walks depth first and hands the inherited state (batch, alpha, hit flags, clip) down by value,
// so siblings do not affect each other. The three vectors grow during the walk, so their entries
// are addressed by index; a reference kept across a nested call could dangle.
struct Walker {
    std::vector<Batch>& batches;
    std::vector<CanvasSystem::Clip>& clips;
    std::vector<RunDraft>& runs;
    // `rays`: whether the canvas drawn here lets its graphics be hit.
    void Walk(GameObject* go, std::size_t batch, float alpha, bool blocks, bool rays, bool isBatchRoot,
              int clip) {
        Transform* t = go->transform();
        Canvas* canvas = Live<Canvas>(go);
        // A nested canvas with its own order opens a batch and is then walked again as the root of
        // it; `isBatchRoot` keeps that second call from opening another. Alpha, hit flags and clip
        // still come from above, so the canvas stays faded and masked by its ancestors.
        if (!isBatchRoot && canvas && canvas->overrideSorting()) {
            batches.push_back({canvas->sortingOrder(), batches[batch].root, {}, batches.size()});
            Walk(go, batches.size() - 1, alpha, blocks, rays, true, clip);
            return;
        }
        if (canvas) {
            // A canvas without a raycaster keeps the answer of the canvas above it. A disabled
            // raycaster turns hits off for the subtree until a deeper canvas with an enabled one
            // turns them on again.
            if (const auto* raycaster = go->GetComponent<GraphicRaycaster>()) {
                rays = raycaster->isActiveAndEnabled();
            }
        }
        for (const auto& c : go->components()) {
            if (auto* g = dynamic_cast<CanvasGroup*>(c.get()); g && g->isActiveAndEnabled()) {
                // A group that ignores its parents replaces the inherited values. With 0.5 from
                // above and 0.8 here the result is 0.8; otherwise it is 0.4.
                alpha = g->ignoreParentGroups() ? g->alpha() : alpha * g->alpha();
                blocks = g->ignoreParentGroups() ? g->blocksRaycasts() : blocks && g->blocksRaycasts();
            }
        }
        const Mask* mask = Live<Mask>(go);
        Graphic* shape = nullptr;
        // Neither seen nor hit: nothing to draw or raycast here (a group
        // below may still ignore this one, so the walk goes on).
        if (alpha > 0 || (blocks && rays)) {
            for (const auto& c : go->components()) {
                if (auto* g = dynamic_cast<Graphic*>(c.get()); g && g->isActiveAndEnabled()) {
                    // The first live graphic on a mask's object becomes the shape of the mask.
                    // When the mask hides it, the item still enters the list marked as not
                    // visible, so it can be hit without being painted.
                    const bool hidden = mask && !shape && !mask->showMaskGraphic();
                    if (mask && !shape) {
                        shape = g;
                    }
                    batches[batch].items.push_back({g, t, alpha, blocks && rays, {}, false, clip, !hidden});
                }
            }
        }
        // The new clip goes to the children alone: this object's own items, pushed above, keep the
        // inherited one, so a mask does not cut its own graphic. A live rect mask takes precedence
        // over a shape mask on the same object.
        int childClip = clip;
        if (Live<RectMask2D>(go)) {
            clips.push_back({t, clip, nullptr, {}});
            childClip = static_cast<int>(clips.size()) - 1;
        } else if (mask && shape) {
            clips.push_back({t, clip, shape, {}});
            childClip = static_cast<int>(clips.size()) - 1;
        }
        WalkChildren(t, batch, alpha, blocks, rays, childClip);
    }

    void WalkChildren(Transform* t, std::size_t batch, float alpha, bool blocks, bool rays, int clip) {
        const bool cut = t->childCount() >= RunMinChildren;
        std::optional<RunDraft> open;
        const auto close = [&] {
            if (open) {
                runs.push_back(std::move(*open));
                open.reset();
            }
        };
        for (int i = 0; i < t->childCount(); ++i) {
            GameObject* child = t->GetChild(i)->gameObject();
            if (!child->activeInHierarchy()) {
                continue;
            }
            // The sizes before the child's walk show afterwards what the child added, so Walk
            // itself has nothing to report.
            const std::size_t items = batches[batch].items.size(), clipCount = clips.size(),
                              batchCount = batches.size(), runCount = runs.size();
            Walk(child, batch, alpha, blocks, rays, false, clip);
            if (!cut) {
                continue;
            }
            // A child that made a clip, a batch or runs of its own ends the open run. A run has to
            // stay one stretch of items in one batch under one clip, and runs must not nest, which
            // LoseRunBox relies on.
            if (clips.size() != clipCount || batches.size() != batchCount || runs.size() != runCount) {
                close();
                continue;
            }
            const std::size_t added = batches[batch].items.size();
            if (added == items) {
                continue; // nothing drawn: neither in a run nor in the way of one
            }
            if (open && open->members.size() >= RunChildren) {
                close();
            }
            if (!open) {
                // Starts where this child's items start. Children that drew nothing added no
                // items, so the range has no gap even when such children lie between the members.
                open = RunDraft{batch, items, items, t, clip, {}};
            }
            open->end = added;
            open->members.push_back(child->transform());
        }
        close();
    }
};

// Clamps to 0..1 and rounds to the nearest step: 0.5 becomes 127.5 + 0.5, which is 128.
std::uint8_t ToByte(float v) {
    return static_cast<std::uint8_t>(v <= 0 ? 0 : (v >= 1 ? 255 : v * 255.0f + 0.5f));
}

// Whether a box shows on `screen` and inside the mask rect `clipRect` (when
// `clip` names one); touching the screen's edge counts as on it.
bool Overlaps(const Rect& b, const Rect& screen, int clip, const Rect& clipRect) {
    bool on = b.xMax() >= screen.x && b.x <= screen.xMax() && b.yMax() >= screen.y && b.y <= screen.yMax();
    if (clip >= 0) {
        const Rect& c = clipRect;
        // Inside a mask: only what overlaps it (an empty clip hides all).
        on = on && c.width > 0 && c.height > 0 && b.xMax() > c.x && b.x < c.xMax() && b.yMax() > c.y &&
             b.y < c.yMax();
    }
    return on;
}

// An item with alpha 0 never shows, wherever it lies. It stays in the list all the same, because a
// hit test may still want it.
bool Shows(const CanvasSystem::DrawItem& item, const Rect& b, const Rect& screen) {
    return item.alpha > 0 && Overlaps(b, screen, item.clip, item.clipRect);
}

Rect Grown(const Rect& r, float by) {
    return {r.x - by, r.y - by, r.width + 2 * by, r.height + 2 * by};
}

Rect Union(const Rect& a, const Rect& b) {
    const float x = std::min(a.x, b.x), y = std::min(a.y, b.y);
    return {x, y, std::max(a.xMax(), b.xMax()) - x, std::max(a.yMax(), b.yMax()) - y};
}

// How far a box moved along with a drift may lie from the box computed
// afresh: both come from float matrices whose rounding grows with the
// coordinates; far more than that, so that only far boxes are ruled out.
float DriftSlack(const Rect& old, const Rect& moved, double dx, double dy) {
    const double size =
        std::max({std::abs(old.x), std::abs(old.y), std::abs(old.xMax()), std::abs(old.yMax()),
                  std::abs(moved.x), std::abs(moved.y), std::abs(moved.xMax()), std::abs(moved.yMax()),
                  static_cast<float>(std::abs(dx)), static_cast<float>(std::abs(dy))});
    // At least 2 units, plus a thousandth of the largest coordinate or drift: with 1000 as the
    // largest the slack is 3.
    return static_cast<float>(2.0 + size * 1e-3);
}

} // namespace

CanvasSystem::CanvasSystem(Gamehost& host) : _host(host) {}

CanvasSystem::~CanvasSystem() = default;

Rect CanvasSystem::WorldBounds(const Transform* t) {
    return BoundsUnder(t->localToWorldMatrix(), t->LocalRect());
}

// All four corners are needed, since under a rotation any of them can be the outermost. World z is
// dropped.
Rect CanvasSystem::BoundsUnder(const Matrix4x4& m, const Rect& r) {
    const Vector3 corners[4] = {m.MultiplyPoint3x4({r.x, r.y, 0}), m.MultiplyPoint3x4({r.x, r.yMax(), 0}),
                                m.MultiplyPoint3x4({r.xMax(), r.yMax(), 0}),
                                m.MultiplyPoint3x4({r.xMax(), r.y, 0})};
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Vector3& p : corners) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

// The box counts only while both flags hold, so whoever invalidates the matrix thereby invalidates
// the box too and need not clear the second flag.
Rect CanvasSystem::CachedWorldBounds(const Transform* t) {
    if (t->_worldValid && t->_worldBoxValid) {
        return t->_worldBox;
    }
    const Rect box = WorldBounds(t); // leaves the matrix valid
    t->_worldBox = box;
    t->_worldBoxValid = true;
    return box;
}

// Null without a current host, so callers have to check, as CanvasGroup does before it reports a
// change.
CanvasSystem* CanvasSystem::Current() {
    Gamehost* host = Gamehost::CurrentOrNull();
    return host ? &host->canvases() : nullptr;
}

// ---- change reports ----

void CanvasSystem::LoseRunBox(const Transform* t) {
    // Runs do not nest: the first current member above is the only one.
    for (; t; t = t->_parent) {
        // Transforms keep the run index of an older draw list. The generation tells whether the
        // index belongs to the present one, so a rebuild does not have to clear old marks.
        if (t->_cullList == _listGeneration && t->_cullRun >= 0) {
            _runs[static_cast<std::size_t>(t->_cullRun)].boxHolds = false;
            return;
        }
    }
}

// The counters, the run box and the size check come before the return for running layouts. Rects
// written by a layout must still be culled again and have their size changes reported; it is the
// queueing of more layout that is left out.
void CanvasSystem::OnTransformChanged(Transform* t, Transform::Change change) {
    ++_changes;
    ++_moves;
    LoseRunBox(t);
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
    // A new size can matter to the groups above, so this goes through the climb to the topmost one
    // instead of queueing a single group.
    case Transform::Change::Resized:
        MarkLayoutForRebuild(t);
        break;
    case Transform::Change::Scaled:
        if (HasLiveGroup(t->parent())) {
            MarkLayoutForRebuild(t->parent());
        }
        break;
    // Turning queues no layout; the counters raised above are enough to bring a new cull.
    case Transform::Change::Turned:
        break;
    }
}

void CanvasSystem::OnReparented(Transform* t, Transform* oldParent) {
    ++_changes;
    ++_moves;
    _drawListDirty = true;
    // Sizes never recorded before are taken first, so that the check queued next has something to
    // compare with and entering a tree does not itself count as a resize.
    RecordFirstSizes(t);
    QueueRectCheck(t, true);
    if (!_inLayout) {
        // Two places may need layout: the old group, which lost a child, and the new one, which is
        // found by climbing from the moved transform.
        if (HasLiveGroup(oldParent)) {
            MarkLayoutForRebuild(oldParent);
        }
        MarkLayoutForRebuild(t);
    }
}

void CanvasSystem::OnChildrenChanged(Transform* parent) {
    ++_changes;
    // Set with or without a group above, since the walker draws children in their order.
    _drawListDirty = true;
    if (!_inLayout && HasLiveGroup(parent)) {
        MarkLayoutForRebuild(parent);
    }
}

void CanvasSystem::OnActivationChanged(GameObject* go) {
    ++_changes;
    ++_moves;
    _drawListDirty = true;
    Transform* t = go->transform();
    // Both calls turn back at inactive objects, so they are made when something is shown. A size
    // changed while hidden is found by the check once the object is active again.
    if (go->activeInHierarchy()) {
        RecordFirstSizes(t);
        QueueRectCheck(t, true);
    }
    if (!_inLayout) {
        // Hiding is queued as well. The climb starts at the parent, so a live group above is laid
        // out again without the hidden child; if there is none, the hidden node itself is queued
        // and its rebuild returns at once.
        MarkLayoutForRebuild(t);
    }
}

void CanvasSystem::OnComponentChanged(Component* c) {
    ++_changes;
    // The draw list is marked even during a layout, while the layout request below is dropped
    // then.
    if (TakesPartInDrawing(c)) {
        _drawListDirty = true;
    }
    if (!_inLayout && c->gameObject() && TakesPartInLayout(c)) {
        MarkLayoutForRebuild(c->transform());
    }
}

void CanvasSystem::MarkLayoutForRebuild(Transform* rect) {
    ++_changes;
    if (!rect || _inLayout) {
        return;
    }
    // Climbs through directly nested groups, since a size can pass up through each of them. For a
    // label in a row in a column the column is queued; a parent that is no live group ends the
    // climb.
    Transform* top = rect;
    while (HasLiveGroup(top->parent())) {
        top = top->parent();
    }
    QueueLayout(top);
}

// The flag keeps a transform in the queue at most once. Whoever empties the queue has to clear the
// flags as well, or those transforms could never be queued again.
void CanvasSystem::QueueLayout(Transform* t) {
    if (!t->_layoutQueued) {
        t->_layoutQueued = true;
        _layoutQueue.emplace_back(t);
    }
}

void CanvasSystem::RecordFirstSizes(Transform* t) {
    if (!t->gameObject()->activeInHierarchy()) {
        return;
    }
    // A negative x marks a size that was never recorded. Sizes already known are left alone, so a
    // pending difference is not lost.
    if (t->lastReportedSize.x < 0) {
        t->lastReportedSize = t->LocalRect().size();
    }
    for (int i = 0; i < t->childCount(); ++i) {
        RecordFirstSizes(t->GetChild(i));
    }
}

// A subtree check is queued even if a plain one is waiting, since the plain one stops at a rect
// whose size held. Checking a rect twice does no harm: the first check records the size and the
// second then finds no difference.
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
    // Everything was just laid out, so the waiting requests are dropped, together with their
    // flags.
    for (auto& h : _layoutQueue) {
        if (Transform* t = h.Get()) {
            t->_layoutQueued = false;
        }
    }
    _layoutQueue.clear();
}

void CanvasSystem::LayoutDirty() {
    // Fitting runs outside the layout scope, so a size change it reports, after a change of the
    // screen for instance, can still queue layouts, and the next call runs them in the same frame.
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
    std::stable_sort(queued.begin(), queued.end(),
                     [](const Entry& a, const Entry& b) { return a.depth < b.depth; });
    // A new number for each pass makes the marks of earlier passes stale without clearing them.
    // The marks work because parents come first: if a column and one of its cells are queued, the
    // column is marked and rebuilt, and the cell then meets that mark on its way up and is
    // skipped.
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

// Unlike RebuildLayoutRoots, this runs the controller of the top node even under a live group.
// QueueLayout(parent) depends on that when a moved rect needs just the group directly above it.
// Below the top node the usual rule applies.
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
        // A first size is recorded without telling anyone, since nothing was reported earlier that
        // it could differ from.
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
    // Children are visited after a change because their rects can depend on this one. A plain
    // check stops at an unchanged rect; a subtree check goes on to every active object below.
    if (wholeSubtree || differs) {
        for (int i = 0; i < t->childCount(); ++i) {
            CheckRect(t->GetChild(i), wholeSubtree, changed);
        }
    }
}

bool CanvasSystem::NotifyRectChanges() {
    // Works in two stages, first collecting the behaviours of resized rects and then calling them,
    // because a callback may change the tree that is being searched. True means that callbacks
    // were due and layout should run again.
    if (_rectChecks.empty()) {
        return false;
    }
    // The queue is taken out and the flags are cleared before anything is called, so changes made
    // by a callback queue up for the next call. The clear is needed because a moved-from vector is
    // not promised to be empty.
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
    // Each handle is resolved right before its call, since an earlier callback may have destroyed
    // the behaviour.
    for (auto& h : changed) {
        if (Behaviour* b = h.Get()) {
            _host.NotifyRectChanged(b);
        }
    }
    return !changed.empty();
}

// ---- drawing ----

void CanvasSystem::RebuildDrawList() {
    // Walks the root canvases into batches, sorts the batches and joins their items back to front
    // into one list. The runs found on the way are then moved to their final places and linked
    // with their items and member transforms.
    _drawListDirty = false;
    std::vector<Canvas*> roots;
    for (GameObject* go : Roots(_host)) {
        FindRootCanvases(go, roots);
    }
    std::vector<Batch> batches;
    std::vector<RunDraft> drafts;
    _clips.clear();
    Walker walker{batches, _clips, drafts};
    for (Canvas* c : roots) {
        Transform* parent = c->transform()->parent();
        // The walk starts at the canvas and does not see groups on objects above it, so their
        // combined values are handed in.
        const float alpha = parent ? CanvasGroup::EffectiveAlpha(parent->gameObject()) : 1.0f;
        const bool blocks = parent ? CanvasGroup::BlocksRaycasts(parent->gameObject()) : true;
        batches.push_back({c->sortingOrder(), c, {}, batches.size()});
        walker.Walk(c->gameObject(), batches.size() - 1, alpha, blocks, true, true, -1);
    }
    // The sort is stable, so among equal orders the batch found later is drawn later and lies on
    // top.
    std::stable_sort(batches.begin(), batches.end(),
                     [](const Batch& a, const Batch& b) { return a.order < b.order; });
    _drawList.clear();
    std::vector<std::size_t> start(batches.size());
    for (auto& b : batches) {
        for (DrawItem& item : b.items) {
            item.rootCanvas = b.root;
        }
        start[b.id] = _drawList.size();
        _drawList.insert(_drawList.end(), b.items.begin(), b.items.end());
    }
    // Say batch 0 has three items, batch 1 has two, and batch 1 sorts first. Batch 0 then starts
    // at 2, and its run [1, 3) becomes [3, 5) in the draw list.
    for (RunDraft& d : drafts) {
        d.begin += start[d.batch];
        d.end += start[d.batch];
    }
    // Cull goes through items and runs side by side and looks at the next run alone, so the runs
    // have to be in the order of their items.
    std::sort(drafts.begin(), drafts.end(),
              [](const RunDraft& a, const RunDraft& b) { return a.begin < b.begin; });
    ++_listGeneration;
    _runs.clear();
    for (const RunDraft& d : drafts) {
        const int index = static_cast<int>(_runs.size());
        _runs.push_back({d.begin, d.end, d.parent, d.clip});
        for (std::size_t i = d.begin; i < d.end; ++i) {
            _drawList[i].run = index;
        }
        for (Transform* member : d.members) {
            member->_cullRun = index;
            member->_cullList = _listGeneration;
        }
    }
    // The new items have no boxes yet. Resetting the mark makes it differ from the move count,
    // which DrawList takes as a call for a cull.
    _culledAt = 0;
}

void CanvasSystem::Cull() {
    _culledAt = _moves;
    _culledScreen = {static_cast<float>(_host.screenWidth()), static_cast<float>(_host.screenHeight())};
    // Touching the screen's edge counts as on it.
    const Rect screen{-1, -1, _culledScreen.x + 2, _culledScreen.y + 2};
    // Parents come before their children in the list of clips.
    for (Clip& clip : _clips) {
        clip.world = WorldBounds(clip.owner);
        // Cutting by the parent leaves in each clip what all masks above it let through. An outer
        // mask from x 0 to 100 and an inner one from 50 to 150 give 50 to 100.
        if (clip.parent >= 0) {
            clip.world = Rect::Intersection(clip.world, _clips[static_cast<std::size_t>(clip.parent)].world);
        }
    }
    // A remembered shift holds for one cull at most, since parents may have moved since the last
    // one.
    _shiftOf = nullptr;
    std::size_t next = 0; // the next run
    for (std::size_t i = 0; i < _drawList.size();) {
        if (next == _runs.size() || _runs[next].begin != i) {
            CullItem(_drawList[i++], screen);
            continue;
        }
        Run& run = _runs[next++];
        // A run that was off or is new gets measured as a whole, so that it may be ruled out
        // without storing a box for each item. A run that was on and lost its box goes straight to
        // the item tests, and KeepRunBox takes a new box from their results.
        if ((run.off || run.fresh) && !RunBox(run)) {
            MeasureRun(run);
        }
        if (!CullRun(run, screen)) {
            for (; i < run.end; ++i) {
                CullItem(_drawList[i], screen);
            }
            KeepRunBox(run);
        }
        i = run.end;
    }
}

// Remembers the last parent asked for, because siblings follow each other in the draw list and
// share the answer.
Transform::Vector2d CanvasSystem::ShiftOf(const Transform* parent) {
    if (parent != _shiftOf) {
        _shiftOf = parent;
        _shift = parent ? parent->Shift() : Transform::Vector2d{0, 0};
    }
    return _shift;
}

void CanvasSystem::CullItem(DrawItem& item, const Rect& screen) {
    if (item.clip >= 0) {
        item.clipRect = _clips[static_cast<std::size_t>(item.clip)].world;
    }
    item.boundsSlack = 0;
    const Transform* t = item.transform;
    if (t->_drifting && t->_worldBoxValid) {
        // Moved with what is above it (a scrolled content): the old box
        // moved along tells, but for rounding, where it is now. Only a box
        // whose grown copy does not show is ruled out that way; the tests
        // above only pass more easily for a larger box.
        const Rect& old = t->_worldBox;
        // Exact matrices made below keep the sums (see Transform::Shift).
        const Transform::Vector2d above = ShiftOf(t->_parent);
        const Transform::Vector2d drift =
            t->_parent ? Transform::Vector2d{t->_shiftX + above.x - t->_seenX - t->_baseX,
                                             t->_shiftY + above.y - t->_seenY - t->_baseY}
                       : t->Drifted();
        const Rect moved{static_cast<float>(old.x + drift.x), static_cast<float>(old.y + drift.y), old.width,
                         old.height};
        const float slack = DriftSlack(old, moved, drift.x, drift.y);
        if (!Shows(item, Grown(moved, slack), screen)) {
            // The stored box is an approximation, and `boundsSlack` says by how much it may be
            // off. ItemsAt widens its first test by that amount and then asks for the exact box.
            // Drifting items with alpha 0 always end here.
            item.worldBounds = moved;
            item.boundsSlack = slack;
            item.onScreen = false;
            return;
        }
    }
    item.worldBounds = CachedWorldBounds(t);
    item.onScreen = Shows(item, item.worldBounds, screen);
}

// Moves the kept box by as much as the parent has shifted since it was taken: from a shift of -100
// to one of 40 the box goes 140 along. There is no answer when a member has changed, when the
// parent's matrix is neither valid nor drifting, or when its loss count differs from the one
// recorded.
std::optional<Rect> CanvasSystem::RunBox(const Run& run) const {
    const Transform* p = run.parent;
    if (!run.boxHolds || !(p->_worldValid || p->_drifting) || p->_losses != run.losses) {
        return std::nullopt;
    }
    const Transform::Vector2d now = p->Shift();
    const double dx = now.x - run.shiftX, dy = now.y - run.shiftY;
    const Rect moved{static_cast<float>(run.box.x + dx), static_cast<float>(run.box.y + dy), run.box.width,
                     run.box.height};
    return Grown(moved, DriftSlack(run.box, moved, dx, dy));
}

// True means the whole run is off and the caller skips it; false means its items have to be tested
// one by one. A missing box counts as possibly showing.
bool CanvasSystem::CullRun(Run& run, const Rect& screen) {
    const std::optional<Rect> box = RunBox(run);
    const Rect clipRect = run.clip >= 0 ? _clips[static_cast<std::size_t>(run.clip)].world : Rect{};
    if (!box || Overlaps(*box, screen, run.clip, clipRect)) {
        run.off = false;
        return false;
    }
    // The items are written once, when the run goes off. While it stays off, each further cull
    // costs a single box test.
    if (!run.off) {
        run.off = true;
        for (std::size_t i = run.begin; i < run.end; ++i) {
            DrawItem& item = _drawList[i];
            item.onScreen = false;
            item.boundsSlack = std::numeric_limits<float>::infinity();
            item.clipRect = clipRect;
        }
    }
    return true;
}

// Multiplies up the chain to the nearest valid matrix, without storing the matrices made in
// between. `top` has to be `t` or one of its ancestors, or the recursion would run past the root.
Matrix4x4 CanvasSystem::PassingMatrix(const Transform* t, const Transform* top) {
    if (t == top || t->_worldValid) {
        return t->localToWorldMatrix();
    }
    // As localToWorldMatrix makes it.
    return PassingMatrix(t->_parent, top) *
           Matrix4x4::TRS(t->localPosition(), t->_localRotation, t->_localScale);
}

void CanvasSystem::MeasureRun(Run& run) {
    const Transform* p = run.parent;
    Rect box{};
    for (std::size_t i = run.begin; i < run.end; ++i) {
        const Transform* t = _drawList[i].transform;
        const Rect b = BoundsUnder(PassingMatrix(t, p), t->LocalRect());
        // The first box starts the union; starting from the empty rect would pull the origin into
        // it.
        box = i == run.begin ? b : Union(box, b);
    }
    TakeRunBox(run, box);
}

// Box, shift and loss count have to be taken together: RunBox works out the later movement from
// this shift and rejects the box when the count differs.
void CanvasSystem::TakeRunBox(Run& run, const Rect& box) {
    const Transform::Vector2d shift = run.parent->Shift();
    run.box = box;
    run.shiftX = shift.x;
    run.shiftY = shift.y;
    run.losses = run.parent->_losses;
    run.boxHolds = true;
}

void CanvasSystem::KeepRunBox(Run& run) {
    run.fresh = false;
    run.boxHolds = false;
    // RunBox would reject a box whose parent is in this state, so none is built.
    if (!run.parent->_worldValid && !run.parent->_drifting) {
        return;
    }
    // An item may hold a box that was moved along and is only roughly right, so each is grown by
    // its slack first. The run's box must contain every true box, or a run with a showing item
    // could be dropped.
    Rect box = Grown(_drawList[run.begin].worldBounds, _drawList[run.begin].boundsSlack);
    for (std::size_t i = run.begin + 1; i < run.end; ++i) {
        box = Union(box, Grown(_drawList[i].worldBounds, _drawList[i].boundsSlack));
    }
    TakeRunBox(run, box);
}

// Answers the items at a point, topmost first. The margin widens the item boxes but not the masks,
// and neither alpha nor the hit flag is tested here. The pointers lead into the draw list, so they
// hold until it is next rebuilt.
std::vector<const CanvasSystem::DrawItem*> CanvasSystem::ItemsAt(Vector2 p, float margin) {
    DrawList();
    const auto outside = [&p](const Rect& b, float by) {
        return p.x < b.x - by || p.x > b.xMax() + by || p.y < b.y - by || p.y > b.yMax() + by;
    };
    std::vector<const DrawItem*> hits;
    // Painting goes from the front of the list to its end, so going backwards meets the topmost
    // item first.
    for (std::size_t k = _drawList.size(); k-- > 0;) {
        const DrawItem& item = _drawList[k];
        if (item.run >= 0 && _runs[static_cast<std::size_t>(item.run)].off) {
            const Run& run = _runs[static_cast<std::size_t>(item.run)];
            if (const std::optional<Rect> box = RunBox(run); box && outside(*box, margin)) {
                // The loop condition still takes one off, so the scan goes on at the item before
                // the run, or ends when the run starts at 0.
                k = run.begin; // the whole run
                continue;
            }
            // Near the point: each item as a fresh cull places it.
            const bool inClip =
                item.clip < 0 || !outside(_clips[static_cast<std::size_t>(item.clip)].world, 0);
            // The clip was read from `_clips` because the item's own copy dates from the moment
            // the run went off.
            if (inClip && !outside(CachedWorldBounds(item.transform), margin)) {
                hits.push_back(&item);
            }
            continue;
        }
        if (outside(item.worldBounds, margin + item.boundsSlack) || !item.ClipContains(p)) {
            continue;
        }
        if (item.boundsSlack > 0 && outside(CachedWorldBounds(item.transform), margin)) {
            continue; // culled by a box moved along: near the point, the exact box decides
        }
        hits.push_back(&item);
    }
    return hits;
}

const std::vector<CanvasSystem::DrawItem>& CanvasSystem::DrawList() {
    // The rebuild has to come before the cull, since it leaves items without boxes and resets the
    // cull mark. When nothing has moved and the screen size is the same, a call costs two
    // comparisons.
    if (_drawListDirty) {
        RebuildDrawList();
    }
    const Vector2 screen{static_cast<float>(_host.screenWidth()), static_cast<float>(_host.screenHeight())};
    if (_culledAt != _moves || screen != _culledScreen) {
        Cull();
    }
    return _drawList;
}

namespace {

// Where world points (canvas pixels of the screen, y up) land in a surface
// (pixels, y down): `view` is the world rect the surface shows.
struct ViewMapping {
    Rect view;
    float sx;
    float sy;
    float X(float wx) const { return (wx - view.x) * sx; }
    // Flips the axis: for a view from y 0 to 600 on a surface 300 pixels high, world y 600 lands
    // on row 0 and y 0 on row 300.
    float Y(float wy) const { return (view.yMax() - wy) * sy; }
    static ViewMapping Of(Rect view, int width, int height) {
        // An empty view gets scale 1, which avoids a division by zero.
        return {view, view.width > 0 ? static_cast<float>(width) / view.width : 1.0f,
                view.height > 0 ? static_cast<float>(height) / view.height : 1.0f};
    }
};

// The surface pixels a world rect covers, rounded outwards.
std::optional<PixelRect> ToPixels(const Rect& world, const ViewMapping& m, int width, int height) {
    // The small offsets take up float noise: an edge at 99.9995 starts at pixel 100 and not at 99,
    // so rects on whole pixels do not gain a row or column. Clamping to the surface can leave
    // nothing, which gives no rect.
    const int x0 = std::max(0, static_cast<int>(std::floor(m.X(world.x) + 0.001f)));
    const int x1 = std::min(width, static_cast<int>(std::ceil(m.X(world.xMax()) - 0.001f)));
    const int y0 = std::max(0, static_cast<int>(std::floor(m.Y(world.yMax()) + 0.001f)));
    const int y1 = std::min(height, static_cast<int>(std::ceil(m.Y(world.y) - 0.001f)));
    if (x1 <= x0 || y1 <= y0) {
        return std::nullopt;
    }
    return PixelRect{x0, y0, x1 - x0, y1 - y0};
}

// The per-pixel shading of a multiply-then-overlay material, or none when
// every channel is off (alpha 0) or the material has another shader.
std::optional<PixelShade> ShadeOf(const Material& material) {
    if (material.shader() != Material::MultiplyThenOverlayShader) {
        return std::nullopt;
    }
    const auto put = [](float(&to)[4], Color c) { to[0] = c.r, to[1] = c.g, to[2] = c.b, to[3] = c.a; };
    PixelShade shade;
    const auto read = [&](const char* name, float(&to)[4]) {
        if (material.HasProperty(name)) {
            put(to, material.GetColor(name));
        }
    };
    read(Material::MultiplyColor, shade.multiply);
    read(Material::OverlayColor, shade.overlay);
    read(Material::AdditionalColor, shade.add);
    if (shade.multiply[3] <= 0 && shade.overlay[3] <= 0 && shade.add[3] <= 0) {
        return std::nullopt;
    }
    return shade;
}

} // namespace

// Points on the edge are inside. The rect is the one written by the last cull, and an item without
// a clip contains every point.
bool CanvasSystem::DrawItem::ClipContains(Vector2 p) const {
    return clip < 0 ||
           (p.x >= clipRect.x && p.x <= clipRect.xMax() && p.y >= clipRect.y && p.y <= clipRect.yMax());
}

// Records the draw list's items into a display list, which draws them.
struct CanvasSystem::Painter {
    CanvasSystem& system;
    DisplayList& out;
    VertexHelper vh{};
    // Counts items taken by Range; the shapes of masks, which Layer records, are not included.
    int drawn = 0;

    KeptMeshes::Mesh scratch{}; // for a graphic whose mesh is not kept

    // `clip`: the world rect its masks let show, or none.
    void Mesh(const ViewMapping& m, const Graphic& graphic, const Transform& transform, float alpha,
              const std::optional<Rect>& clip = std::nullopt) {
        if (graphic.IsCrossFading()) {
            system._animating = true; // its colour moves on by itself
        }
        const Matrix4x4 world = transform.localToWorldMatrix();
        std::optional<std::uint64_t> key = graphic.MeshInputsKey();
        if (key && graphic.HasMeshModifiers()) {
            key.reset(); // a modifier's inputs are its own
        }
        // Without a key there is nothing to compare a kept mesh by, so the mesh is built anew each
        // time into the shared scratch.
        if (!key) {
            Build(m, graphic, world, alpha, clip, scratch);
            Emit(scratch);
            return;
        }
        const Material* material = graphic.material().get();
        const RectTransform* rt = graphic.rectTransform();
        // Whatever Build reads has to appear here: an input left out could change while the old
        // mesh went on being shown. The surface size belongs to it because VertexBounds cuts the
        // layer to the surface.
        const KeptMeshes::Inputs inputs{graphic.GetInstanceID(),
                                        graphic.meshChanges(),
                                        *key,
                                        rt ? rt->rect() : Rect{},
                                        world,
                                        m.view,
                                        m.sx,
                                        m.sy,
                                        clip,
                                        alpha,
                                        graphic.canvasRendererColor(),
                                        material,
                                        material ? material->changes() : 0,
                                        system._drawSettings,
                                        out.surfaceWidth(),
                                        out.surfaceHeight()};
        const KeptMeshes::Slot slot = system._meshes.Find(&graphic, inputs);
        if (!slot.kept) {
            Build(m, graphic, world, alpha, clip, slot.mesh);
            slot.madeOf = inputs;
        }
        Emit(slot.mesh);
    }

    void Build(const ViewMapping& m, const Graphic& graphic, const Matrix4x4& world, float alpha,
               const std::optional<Rect>& clip, KeptMeshes::Mesh& mesh) {
        vh.Clear();
        // The visible part is given in the graphic's own coordinates, cut down to the masks when
        // there are any. It is set after the clear and before BuildMesh, which receives the
        // helper.
        vh.SetVisibleRect(LocalBox(world, clip ? Rect::Intersection(m.view, *clip) : m.view));
        vh.SetDrawnBy(world);
        graphic.BuildMesh(vh);
        const Material* material = graphic.material().get();
        if (material && material->shader() == Material::FourColorGradientShader) {
            Tessellate();
        }
        std::vector<TargetVertex>& vertices = mesh.vertices;
        vertices.clear();
        const Color tint = graphic.canvasRendererColor();
        // Positions go to surface pixels, colours are shaded by the material before the renderer
        // tint, and the group alpha scales the alpha channel alone. The second texture coordinate
        // is flipped, so 0 becomes 1.
        for (const UIVertex& v : vh.vertices()) {
            const Vector3 w = world.MultiplyPoint3x4(v.position);
            const Color c = (material ? material->Shade(v) : v.color) * tint;
            vertices.push_back({m.X(w.x), m.Y(w.y), ToByte(c.r), ToByte(c.g), ToByte(c.b),
                                ToByte(c.a * alpha), v.uv0.x, 1 - v.uv0.y});
        }
        mesh.shade = material ? ShadeOf(*material) : std::nullopt;
        // No layer is made when no vertex can touch a surface pixel.
        mesh.layer = mesh.shade ? VertexBounds(vertices) : std::nullopt;
        if (mesh.layer) {
            // Shaded per pixel: the mesh is drawn alone into a layer of its
            // own bounds, which is shaded and then laid over the surface.
            for (TargetVertex& v : vertices) {
                v.x -= static_cast<float>(mesh.layer->x);
                v.y -= static_cast<float>(mesh.layer->y);
            }
        }
        mesh.indices = vh.indices();
        mesh.segments = vh.Segments();
    }

    void Emit(const KeptMeshes::Mesh& mesh) {
        if (mesh.layer) {
            out.BeginLayer(*mesh.layer);
        }
        out.BeginMesh(mesh.vertices);
        for (const VertexHelper::Segment& s : mesh.segments) {
            out.Segment(s.texture, mesh.indices.data() + s.firstIndex,
                        static_cast<std::size_t>(s.indexCount));
        }
        if (mesh.layer) {
            // Build sets a layer only together with a shade, so the shade is present here.
            out.EndShadedLayer(*mesh.shade);
        }
    }

    // The box of the graphic's plane (local z = 0) that lands inside a
    // world rect as the canvas draws it (world z dropped), or none when the
    // plane is seen edge on.
    static std::optional<Rect> LocalBox(const Matrix4x4& toWorld, const Rect& world) {
        const auto& a = toWorld.m;
        // The upper left 2 x 2 part of the matrix is enough to go back from world to local,
        // because local z is 0 and world z is ignored.
        const float det = a[0][0] * a[1][1] - a[0][1] * a[1][0];
        if (std::abs(det) < 1e-9f) {
            return std::nullopt;
        }
        float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        for (int i = 0; i < 4; ++i) {
            // The bits of `i` pick the corner: 0 is the lower end on both axes, 1 the upper x, 2
            // the upper y and 3 both.
            const float dx = ((i & 1) != 0 ? world.xMax() : world.x) - a[0][3];
            const float dy = ((i & 2) != 0 ? world.yMax() : world.y) - a[1][3];
            // Solves the two equations by Cramer's rule. With a scale of 2 and an offset of 10,
            // world x 30 gives 2 * 20 / 4 = 10.
            const float lx = (a[1][1] * dx - a[0][1] * dy) / det;
            const float ly = (a[0][0] * dy - a[1][0] * dx) / det;
            x0 = i == 0 ? lx : std::min(x0, lx), x1 = i == 0 ? lx : std::max(x1, lx);
            y0 = i == 0 ? ly : std::min(y0, ly), y1 = i == 0 ? ly : std::max(y1, ly);
        }
        return Rect{x0, y0, x1 - x0, y1 - y0};
    }

    // The surface pixels the vertices can touch, or none.
    std::optional<PixelRect> VertexBounds(const std::vector<TargetVertex>& vertices) const {
        if (vertices.empty()) {
            return std::nullopt;
        }
        float x0 = vertices.front().x, x1 = x0, y0 = vertices.front().y, y1 = y0;
        for (const TargetVertex& v : vertices) {
            x0 = std::min(x0, v.x), x1 = std::max(x1, v.x), y0 = std::min(y0, v.y), y1 = std::max(y1, v.y);
        }
        // Rounded outwards and cut to the surface. Vertices from x -20 to -5 give a start of 0 and
        // an end of -5, which the test below turns into none.
        const int ix0 = std::max(0, static_cast<int>(std::floor(x0))),
                  iy0 = std::max(0, static_cast<int>(std::floor(y0)));
        const int ix1 = std::min(out.surfaceWidth(), static_cast<int>(std::ceil(x1)));
        const int iy1 = std::min(out.surfaceHeight(), static_cast<int>(std::ceil(y1)));
        if (!(ix1 > ix0 && iy1 > iy0)) {
            return std::nullopt;
        }
        return PixelRect{ix0, iy0, ix1 - ix0, iy1 - iy0};
    }

    // A shader that mixes colours per pixel is drawn on a finer mesh, since
    // the renderer only blends vertex colours linearly over a triangle.
    void Tessellate() {
        // Each triangle becomes 8 * 8 = 64 small ones over 45 points.
        constexpr int N = 8;
        const std::vector<UIVertex> source = vh.vertices();
        const std::vector<int> triangles = vh.indices();
        VertexHelper fine;
        // Blends the vertex fields by the weights of the three corners, which add up to 1, so the
        // corners themselves come out unchanged.
        const auto mix = [](const UIVertex& a, const UIVertex& b, const UIVertex& c, float wa, float wb,
                            float wc) {
            const auto v2 = [&](Vector2 x, Vector2 y, Vector2 z) {
                return Vector2{x.x * wa + y.x * wb + z.x * wc, x.y * wa + y.y * wb + z.y * wc};
            };
            const auto v4 = [&](Vector4 x, Vector4 y, Vector4 z) {
                return Vector4{x.x * wa + y.x * wb + z.x * wc, x.y * wa + y.y * wb + z.y * wc,
                               x.z * wa + y.z * wb + z.z * wc, x.w * wa + y.w * wb + z.w * wc};
            };
            UIVertex v;
            v.position = a.position * wa + b.position * wb + c.position * wc;
            v.color = a.color * wa + b.color * wb + c.color * wc;
            v.uv0 = v2(a.uv0, b.uv0, c.uv0);
            v.uv1 = v4(a.uv1, b.uv1, c.uv1);
            v.uv2 = v4(a.uv2, b.uv2, c.uv2);
            v.uv3 = v4(a.uv3, b.uv3, c.uv3);
            return v;
        };
        for (std::size_t t = 0; t + 2 < triangles.size(); t += 3) {
            const UIVertex& a = source[static_cast<std::size_t>(triangles[t])];
            const UIVertex& b = source[static_cast<std::size_t>(triangles[t + 1])];
            const UIVertex& c = source[static_cast<std::size_t>(triangles[t + 2])];
            const int base = fine.currentVertCount();
            // Row i holds N + 1 - i points; point (i, j) weighs b by i/N, c by j/N.
            std::vector<int> rowStart;
            for (int i = 0; i <= N; ++i) {
                rowStart.push_back(fine.currentVertCount() - base);
                for (int j = 0; j <= N - i; ++j) {
                    const float wb = static_cast<float>(i) / N;
                    const float wc = static_cast<float>(j) / N;
                    fine.AddVert(mix(a, b, c, 1 - wb - wc, wb, wc));
                }
            }
            // With N = 8 the rows start at 0, 9, 17 and so on, so point (2, 3) is base + 20.
            const auto at = [&](int i, int j) { return base + rowStart[static_cast<std::size_t>(i)] + j; };
            for (int i = 0; i < N; ++i) {
                for (int j = 0; j < N - i; ++j) {
                    fine.AddTriangle(at(i, j), at(i + 1, j), at(i, j + 1));
                    // Every cell has a second triangle except the last in its row, which touches
                    // the slanted edge: row 0 gets 8 triangles and then 7 more.
                    if (j + 1 < N - i) {
                        fine.AddTriangle(at(i + 1, j), at(i + 1, j + 1), at(i, j + 1));
                    }
                }
            }
        }
        // The segments have to be read before the helper is cleared, as their texture is used
        // again below.
        const auto segments = vh.Segments();
        vh.Clear();
        // One texture for the whole mesh: the first segment's.
        if (!segments.empty() && segments.front().texture) {
            vh.SetTexture(segments.front().texture);
        }
        for (const UIVertex& v : fine.vertices()) {
            vh.AddVert(v);
        }
        const auto& fi = fine.indices();
        for (std::size_t k = 0; k + 2 < fi.size(); k += 3) {
            vh.AddTriangle(fi[k], fi[k + 1], fi[k + 2]);
        }
    }

    // Whether `clip` is `ancestor` or lies inside it.
    bool Within(int clip, int ancestor) const {
        for (int c = clip; c >= 0; c = system._clips[static_cast<std::size_t>(c)].parent) {
            if (c == ancestor) {
                return true;
            }
        }
        return false;
    }

    // The innermost shape mask that `clip` lies in below `outer`, or -1.
    int ShapeBelow(int clip, int outer) const {
        int found = -1;
        for (int c = clip; c >= 0 && c != outer; c = system._clips[static_cast<std::size_t>(c)].parent) {
            if (system._clips[static_cast<std::size_t>(c)].shape) {
                // A shape found further up replaces the one before. With shape mask A around shape
                // mask B around the clip and `outer` -1, the answer is A; the Range call inside
                // A's layer then passes A as `outer` and gets B, so layers nest from the outside
                // in.
                found = c;
            }
        }
        return found;
    }

    // Records items [begin, end) that `accept` takes, inside the shape mask
    // `layerClip` (-1: none); answers where it stopped.
    template <typename Accept>
    std::size_t Range(const ViewMapping& m, std::size_t begin, int layerClip, const Accept& accept) {
        const auto& items = system._drawList;
        std::size_t i = begin;
        // -2 equals no clip, since -1 stands for an unclipped item, so the next drawn item has to
        // set its clip. That is also needed after a layer, which sets clips of its own.
        int appliedClip = -2;
        while (i < items.size()) {
            const DrawItem& item = items[i];
            // The first item outside the mask ends the layer, and the caller goes on from there. A
            // nested canvas with its own order can put more items of the same mask further along;
            // those then get another layer.
            if (layerClip >= 0 && !Within(item.clip, layerClip)) {
                break;
            }
            if (item.run >= 0 && system._runs[static_cast<std::size_t>(item.run)].off) {
                i = system._runs[static_cast<std::size_t>(item.run)].end; // all off, in one mask
                continue;
            }
            if (!item.onScreen || !item.visible || !accept(item)) {
                ++i;
                continue;
            }
            if (const int shape = ShapeBelow(item.clip, layerClip); shape >= 0) {
                i = Layer(m, i, shape, accept);
                appliedClip = -2;
                continue;
            }
            if (item.clip != appliedClip) {
                appliedClip = item.clip;
                if (item.clip < 0) {
                    out.SetClip(std::nullopt);
                } else if (auto px = ToPixels(item.clipRect, m, out.surfaceWidth(), out.surfaceHeight())) {
                    out.SetClip(*px);
                } else {
                    ++i;
                    // `appliedClip` already names this clip although none was recorded. Without
                    // the reset, the next item under it would skip the test and be drawn with the
                    // clip before.
                    appliedClip = -2;
                    continue;
                }
            }
            ++drawn;
            Mesh(m, *item.graphic, *item.transform, item.alpha,
                 item.clip >= 0 ? std::optional<Rect>(item.clipRect) : std::nullopt);
            ++i;
        }
        // Leaves the list unclipped, so that a mask's shape or the items of the next camera do not
        // inherit the last clip.
        out.SetClip(std::nullopt);
        return i;
    }

    // Records the items inside the shape mask `shapeClip` as a layer of the
    // mask's bounds, kept in proportion to the shape's alpha.
    template <typename Accept>
    std::size_t Layer(const ViewMapping& m, std::size_t begin, int shapeClip, const Accept& accept) {
        const Clip& clip = system._clips[static_cast<std::size_t>(shapeClip)];
        const auto px = ToPixels(clip.world, m, out.surfaceWidth(), out.surfaceHeight());
        if (!px) {
            std::size_t i = begin;
            // A mask that covers no pixel hides everything in it, so its items are stepped over.
            // The first item is known to lie inside, so the caller moves on by at least one.
            while (i < system._drawList.size() && Within(system._drawList[i].clip, shapeClip)) {
                ++i;
            }
            return i;
        }
        // The layer shows exactly the pixels `px` covers, at the surface's scale.
        const Rect view{m.view.x + static_cast<float>(px->x) / m.sx,
                        m.view.yMax() - static_cast<float>(px->y + px->h) / m.sy,
                        static_cast<float>(px->w) / m.sx, static_cast<float>(px->h) / m.sy};
        // For a view of 800 x 600 at scale 1, the pixels x 100, y 50, 200 wide and 100 high show
        // the world rect at (100, 450) of the same size: its top, 550, lands on row 50.
        const ViewMapping lm{view, m.sx, m.sy};
        // `px` lies within every mask around this one: the layer is laid
        // unclipped, never with the clip of whatever was drawn before it.
        out.SetClip(std::nullopt);
        out.BeginLayer(*px);
        const std::size_t end = Range(lm, begin, shapeClip, accept);
        out.BeginShape();
        // The shape is recorded with alpha 1, because the items already carry their group alpha
        // and a fade would otherwise count twice.
        Mesh(lm, *clip.shape, *clip.shape->transform(), 1.0f);
        out.EndLayer();
        return end;
    }
};

namespace {
Pixel Opaque(float r, float g, float b) {
    return {ToByte(r), ToByte(g), ToByte(b), 255};
}
} // namespace

void CanvasSystem::RenderItems(DisplayList& out, Rect view, Camera* camera, bool overlays) {
    Painter painter{*this, out};
    const ViewMapping m = ViewMapping::Of(view, out.width(), out.height());
    painter.Range(m, 0, -1, [&](const DrawItem& item) {
        // Overlays are the items whose root canvas has no camera. Otherwise an item has to belong
        // to the given camera and lie on a layer it sees; `camera` must not be null in that case.
        Camera* drawnBy = item.rootCanvas ? item.rootCanvas->renderingCamera() : nullptr;
        if (overlays) {
            return drawnBy == nullptr;
        }
        return drawnBy == camera && camera->SeesLayer(item.graphic->gameObject()->layer());
    });
    // Added and not set, since Record comes here once for each camera and once more for the
    // overlays. Record starts the count at 0.
    _drawnLastFrame += painter.drawn;
}

void CanvasSystem::ClearFor(const Camera& camera, DisplayList& out) {
    switch (camera.clearFlags()) {
    case CameraClearFlags::Skybox:
    case CameraClearFlags::SolidColor: {
        // A skybox camera is cleared to its background colour too. The colour's own alpha counts
        // when the camera renders into a texture; otherwise the clear is opaque.
        const Color c = camera.backgroundColor();
        out.Clear({ToByte(c.r), ToByte(c.g), ToByte(c.b),
                   camera.targetTexture() ? ToByte(c.a) : std::uint8_t{255}});
        break;
    }
    // Nothing is cleared, so this camera's items go over what was recorded before.
    case CameraClearFlags::Depth:
    case CameraClearFlags::Nothing:
        break;
    }
}

void CanvasSystem::RenderCamera(Camera& camera, RenderTarget& target, Rect view) {
    // Called for its effect: it brings the draw list up to date, which the painter then reads
    // directly.
    DrawList();
    DisplayList list(target.width(), target.height());
    ClearFor(camera, list);
    RenderItems(list, view, &camera, false);
    list.Replay(target);
    target.Flush();
    target.EndLayerRound();
}

void CanvasSystem::Record(DisplayList& out, const float clear[3], bool renderTextures) {
    DrawList();
    _drawnLastFrame = 0;
    // Painter::Mesh sets this again when it meets a graphic that is cross fading.
    _animating = false;
    const Rect screen{0, 0, static_cast<float>(_host.screenWidth()),
                      static_cast<float>(_host.screenHeight())};
    const std::vector<Camera*> cameras = Camera::allCameras();
    // Render textures come first, so that canvases recorded below which show them get this frame's
    // picture.
    if (renderTextures) {
        for (Camera* c : cameras) {
            if (RenderTexture* rt = c->targetTexture()) {
                DisplayList list(rt->target().width(), rt->target().height());
                ClearFor(*c, list);
                RenderItems(list, screen, c, false);
                list.Replay(rt->target());
                rt->target().Flush();
                rt->target().EndLayerRound();
                rt->CopyToTexture();
            }
        }
    }
    out.Clear(Opaque(clear[0], clear[1], clear[2]));
    for (Camera* c : cameras) {
        if (!c->targetTexture()) {
            ClearFor(*c, out);
            RenderItems(out, screen, c, false);
        }
    }
    // Overlays are recorded last and therefore lie over what every camera drew.
    RenderItems(out, screen, nullptr, true);
}

void CanvasSystem::Draw(RenderTarget& target, const float clear[3]) {
    if (!_shown) {
        _shown = std::make_unique<DisplayList>(0, 0);
        _next = std::make_unique<DisplayList>(0, 0);
    }
    // Two lists take turns: the new frame is recorded into the one not on show, compared with the
    // other, and the two are swapped at the end.
    DisplayList& next = *_next;
    next.Reset(target.width(), target.height());
    Record(next, clear, true);
    // The target still shows the last frame unless it is another target or
    // something else drew into it: then only what changed is drawn again.
    const bool shows = _shownTarget == target.id() && _shownGeneration == target.generation() &&
                       _shown->width() == target.width() && _shown->height() == target.height() &&
                       !_shown->empty();
    _paintedLastFrame = 0;
    // Has to come before any painting, since Paint copies from the store and skips the steps it
    // holds. A target that no longer shows the last frame passes 0, which counts as no shared
    // start.
    KeepStore(target, next, shows ? DisplayList::SharedStart(*_shown, next) : 0);
    _storedLastFrame = _storeSteps;
    if (!shows) {
        Paint(target, next, std::nullopt);
        _paintedLastFrame = static_cast<long long>(target.width()) * target.height();
    } else {
        for (const PixelRect& r : DisplayList::Damage(*_shown, next)) {
            Paint(target, next, r);
            _paintedLastFrame += static_cast<long long>(r.w) * r.h;
        }
    }
    target.Flush();
    target.EndLayerRound();
    std::swap(_shown, _next);
    _shownTarget = target.id();
    // Read after the painting, so that whatever this frame's own drawing did to the generation is
    // included and does not look like foreign drawing next time.
    _shownGeneration = target.generation();
    _meshes.ForgetUnused();
}

void CanvasSystem::KeepStore(RenderTarget& target, const DisplayList& frame, std::size_t shared) {
    // The store holds the picture of the first `_storeSteps` steps of a frame, so that Paint can
    // copy it instead of drawing them again. It counts for this frame only if target and size
    // match and the frame begins with the same steps, which the key tells.
    const bool sameTarget = _store && _storeTarget == target.id() && _store->width() == target.width() &&
                            _store->height() == target.height();
    const bool storeHolds = sameTarget && _storeSteps > 0 && _storeSteps <= frame.StepCount() &&
                            frame.StartKey(_storeSteps) == _storeKey;
    // Only a bottom that stayed over three frames is stored: one that
    // changes every frame would cost a whole extra drawing of it each time.
    // The last step is never stored: a frame where nothing below the top
    // changes keeps it from one frame to the next anyway.
    const bool stable = shared > 1 && shared == _lastShared && shared < frame.StepCount();
    _lastShared = shared;
    // A store that still matches is kept, unless a longer start has become stable: one of 30 steps
    // is replaced when the same 40 are shared twice in a row, but not for 20.
    if (storeHolds && (!stable || shared <= _storeSteps)) {
        return;
    }
    if (!stable) {
        // Zero steps means that nothing is stored, and Paint then draws in full. The surface
        // itself stays for later use.
        _storeSteps = 0;
        return;
    }
    if (!sameTarget) {
        _store = target.CreateBackingStore();
        _storeTarget = target.id();
        // No backing store could be made, so painting goes on without one.
        if (!_store) {
            _storeSteps = 0;
            return;
        }
    }
    frame.ReplayStart(*_store, shared);
    _store->Flush();
    _store->EndLayerRound();
    _storeSteps = shared;
    _storeKey = frame.StartKey(shared);
}

// Expects KeepStore to have run for this same frame, since `_storeSteps` decides which steps are
// copied and which are replayed.
void CanvasSystem::Paint(RenderTarget& target, const DisplayList& frame, std::optional<PixelRect> area) {
    if (_storeSteps == 0) {
        frame.Replay(target, area);
        return;
    }
    // A clip left on the target by earlier drawing would cut the copy, so it is taken off first.
    target.SetClipRect(std::nullopt);
    target.CopyRect(*_store, area.value_or(PixelRect{0, 0, target.width(), target.height()}));
    frame.Replay(target, area, _storeSteps);
}

void CanvasSystem::RenderFrame(RenderTarget& target, const float clear[3]) {
    // Record overwrites the count, so it is put back at the end and keeps telling about the last
    // Draw. The lists and the store used by Draw are not touched here, nor are render textures
    // drawn.
    const int drawn = _drawnLastFrame;
    DisplayList list(target.width(), target.height());
    Record(list, clear, false);
    list.Replay(target);
    target.Flush();
    target.EndLayerRound();
    _drawnLastFrame = drawn;
}

void CanvasSystem::RenderArea(RenderTarget& target, Rect view, Camera* camera) {
    DrawList();
    DisplayList list(target.width(), target.height());
    if (camera) {
        ClearFor(*camera, list);
        RenderItems(list, view, camera, false);
    } else {
        // Overlays alone are drawn without a clear, so the target keeps what it held beneath them.
        RenderItems(list, view, nullptr, true);
    }
    list.Replay(target);
    target.Flush();
    target.EndLayerRound();
}

void CanvasSystem::RenderSubtree(RenderTarget& target, Rect view, const Transform* root) {
    DrawList();
    DisplayList list(target.width(), target.height());
    Painter painter{*this, list};
    const ViewMapping m = ViewMapping::Of(view, target.width(), target.height());
    // Items keep their clips and alpha, so masks and groups above `root` still have their effect.
    // Cameras play no part in the choice.
    painter.Range(m, 0, -1, [root](const DrawItem& item) {
        for (const Transform* t = item.transform; t; t = t->parent()) {
            if (t == root) {
                return true;
            }
        }
        return false;
    });
    list.Replay(target);
    target.Flush();
    target.EndLayerRound();
}

void CanvasSystem::Frame(RenderTarget* target, const float clear[3]) {
    LayoutDirty();
    // Callbacks come after the layout, so they see its results. They run once per frame: sizes
    // changed by the second layout stay queued and are reported in the next frame.
    if (NotifyRectChanges()) {
        LayoutDirty(); // a callback may have moved things
    }
    if (target) {
        Draw(*target, clear);
    } else {
        DrawList(); // kept fresh for the raycasts of the next frame
        _drawnLastFrame = 0;
        _paintedLastFrame = 0;
        _storedLastFrame = 0;
    }
}

} // namespace Corvane::Engine
