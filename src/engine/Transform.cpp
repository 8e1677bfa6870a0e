/*
 * Keeps the object tree and turns anchors, pivot and offsets into rects and world matrices,
 * computed on demand and cached. Placement setters store a value, then either drop caches down the
 * subtree or, for a move in the plane, mark exact matrices as drifting and add the move to running
 * sums. The next matrix read makes the parents exact first, then recomputes and catches the sums
 * up. A child points to its parent with a raw pointer, while the parent's list or the scene's root
 * list shares ownership of the child. The canvas system, when there is one, hears of a change
 * after the caches are updated.
 */
#include "engine/Transform.h"

#include "base/Exceptions.h"
#include "engine/CanvasSystem.h"
#include "engine/Gamehost.h"
#include "engine/RectTransform.h"

#include <algorithm>

namespace Corvane::Engine {

void Transform::DescribeCopy(CopyDescription<Transform>& d) {
    d.Field(&Transform::_anchorMin)
        .Field(&Transform::_anchorMax)
        .Field(&Transform::_pivot)
        .Field(&Transform::_anchoredPosition)
        .Field(&Transform::_sizeDelta)
        .Field(&Transform::_localZ)
        .Field(&Transform::_localScale)
        .Field(&Transform::_localRotation);
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->_parent) {
        t = t->_parent;
    }
    return t;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) {
        throw Base::ArgumentOutOfRangeException("index", "Transform child out of bounds");
    }
    return _children[static_cast<std::size_t>(index)]->transform();
}

// Searches the parent's children or, for a root, the scene's roots. A result of 0 also covers an
// object in no scene, so it does not prove that the object comes first.
int Transform::GetSiblingIndex() const {
    if (!_parent) {
        const SceneData* s = gameObject()->_scene;
        if (!s) {
            return 0;
        }
        for (std::size_t i = 0; i < s->roots.size(); ++i) {
            if (s->roots[i].get() == gameObject()) {
                return static_cast<int>(i);
            }
        }
        return 0;
    }
    for (std::size_t i = 0; i < _parent->_children.size(); ++i) {
        if (_parent->_children[i].get() == gameObject()) {
            return static_cast<int>(i);
        }
    }
    return 0;
}

namespace {
void MoveTo(std::vector<std::shared_ptr<GameObject>>& list, const GameObject* go, int index) {
    auto it = std::find_if(list.begin(), list.end(), [go](const auto& p) { return p.get() == go; });
    if (it == list.end()) {
        return;
    }
    // This copy keeps the object alive while the list lets go of it.
    auto keep = *it;
    list.erase(it);
    // Clamped after the erase, so the index counts the list without the object: moving A to 1 in
    // A, B, C gives B, A, C, and any index from 2 up gives B, C, A.
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, keep);
}
} // namespace

void Transform::SetSiblingIndex(int index) {
    if (_parent) {
        MoveTo(_parent->_children, gameObject(), index);
    } else if (SceneData* s = gameObject()->_scene) {
        MoveTo(s->roots, gameObject(), index);
    }
    if (CanvasSystem* canvases = CanvasSystem::Current()) {
        canvases->OnChildrenChanged(_parent);
    }
}

void Transform::Changed(Change change) {
    // Children derive their rects and positions from this rect, so a size or pivot change drops
    // rects and matrices alike. The other changes leave rects valid and cost only matrices.
    if (change == Change::Resized || change == Change::Pivoted) {
        InvalidateRects();
    } else {
        InvalidateWorld();
    }
    if (CanvasSystem* canvases = CanvasSystem::Current()) {
        canvases->OnTransformChanged(this, change);
    }
}

// Expects `_anchoredPosition` to hold the new value already. Under a parent matrix that only
// scales by 2, going from (10, 0) to (13, 0) gives a shift of 3 and a world move of 6. A lost
// matrix needs no shift, as its next read starts afresh.
void Transform::MovedFrom(Vector2 before) {
    if (_worldValid || _drifting) {
        // The whole subtree moves by the shift mapped through the parent's
        // linear part, which a drifting parent still holds exactly.
        const double sx = static_cast<double>(_anchoredPosition.x) - before.x;
        const double sy = static_cast<double>(_anchoredPosition.y) - before.y;
        double dx = sx, dy = sy;
        if (_parent) {
            const Matrix4x4& m = _parent->_world;
            dx = m.m[0][0] * sx + m.m[0][1] * sy;
            dy = m.m[1][0] * sx + m.m[1][1] * sy;
        }
        Drift(dx, dy);
    }
    if (CanvasSystem* canvases = CanvasSystem::Current()) {
        canvases->OnTransformChanged(this, Change::Moved);
    }
}

void Transform::Drift(double dx, double dy) const {
    if (_worldValid) {
        _worldValid = false;
        _drifting = true;
        // The base is taken before the move is added, so Drifted reports just the move: a sum of 5
        // moved by 2 leaves base 5, shift 7 and a drift of 2.
        _baseX = _shiftX;
        _baseY = _shiftY;
        _shiftX += dx;
        _shiftY += dy;
        TellMadeExact();
    } else if (_drifting) {
        // Those below already read this sum through their parents.
        _shiftX += dx;
        _shiftY += dy;
    }
}

void Transform::ParentDrifted() const {
    // A drifting or invalid cache has none valid below it.
    if (!_worldValid) {
        return;
    }
    _worldValid = false;
    _drifting = true;
    // No move is added to this sum: `_seenX` still holds the parent's older sum, so Shift picks up
    // the growth by itself.
    _baseX = _shiftX;
    _baseY = _shiftY;
    TellMadeExact();
}

void Transform::TellMadeExact() const {
    // Only a child on the list can be exact: the others drift or are lost.
    for (const Transform* c : _madeExact) {
        // The flag must clear together with the list, or the child would not be listed again once
        // exact. ParentDrifted edits only the child's own list, so this one stays unchanged during
        // the walk.
        c->_listedExact = false;
        c->ParentDrifted();
    }
    _madeExact.clear();
}

// Climbs until it meets an exact cache or a root, whose sum stands alone. With a shift of 4 and a
// parent's sum grown from a seen 10 to 13, the result is 7.
Transform::Vector2d Transform::Shift() const {
    if (_worldValid || !_parent) {
        return {_shiftX, _shiftY};
    }
    const Vector2d above = _parent->Shift();
    return {_shiftX + above.x - _seenX, _shiftY + above.y - _seenY};
}

Transform::Vector2d Transform::Drifted() const {
    const Vector2d now = Shift();
    return {now.x - _baseX, now.y - _baseY};
}

void Transform::InvalidateRects() const {
    if (!_rectValid && !_worldValid && !_drifting) {
        return;
    }
    // Counted before the flags clear; a transform with only a valid rect had no matrix to lose.
    _losses += _worldValid || _drifting ? 1 : 0;
    _rectValid = false;
    _worldValid = false;
    _drifting = false;
    _worldBoxValid = false;
    for (const auto& c : _children) {
        c->transform()->InvalidateRects();
    }
}

void Transform::InvalidateWorld() const {
    if (!_worldValid && !_drifting) {
        return;
    }
    ++_losses;
    _worldValid = false;
    _drifting = false;
    _worldBoxValid = false;
    for (const auto& c : _children) {
        c->transform()->InvalidateWorld();
    }
}

void Transform::SetLocalScale(Vector3 value) {
    if (value != _localScale) {
        _localScale = value;
        Changed(Change::Scaled);
    }
}

void Transform::SetLocalRotation(const Quaternion& value) {
    if (!(value == _localRotation)) {
        _localRotation = value;
        Changed(Change::Turned);
    }
}

void Transform::SetAsLastSibling() {
    // Relies on the clamp in MoveTo to land at the end.
    SetSiblingIndex(1 << 30);
}

// The walk starts at this transform, so it counts as a child of itself; SetParent relies on that
// to refuse an object as its own parent. A null `other` gives false.
bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->_parent) {
        if (t == other) {
            return true;
        }
    }
    return false;
}

// Compares whole names and returns the first match in sibling order.
Transform* Transform::Find(const std::string& childName) const {
    for (auto& c : _children) {
        if (c->name() == childName) {
            return c->transform();
        }
    }
    return nullptr;
}

void Transform::DetachFromParent() {
    if (!_parent) {
        return;
    }
    // The parent's list holds raw pointers, so a leaving child must be taken off it or the next
    // move would reach a transform that is no longer there.
    if (_listedExact) {
        auto& listed = _parent->_madeExact;
        listed.erase(std::find(listed.begin(), listed.end(), this));
        _listedExact = false;
    }
    auto& list = _parent->_children;
    auto it =
        std::find_if(list.begin(), list.end(), [this](const auto& p) { return p.get() == gameObject(); });
    // Cleared before the erase, because no member may be touched once the object can be gone.
    _parent = nullptr;
    if (it != list.end()) {
        list.erase(it); // may release this object
    }
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    GameObject* go = gameObject();
    if (newParent == _parent) {
        return;
    }
    if (newParent && newParent->IsChildOf(this)) {
        throw Base::ArgumentException("An object cannot be placed under its own subtree.", "parent");
    }
    // World placement is derived through the parent chain, so it has to be read before the links
    // change.
    const Vector3 worldPos = position();
    const Quaternion worldRot = rotation();
    const Vector3 worldScale = lossyScale();

    // Detaching drops the owning list's reference; this one keeps the object alive until the new
    // list holds it.
    std::shared_ptr<GameObject> self = std::static_pointer_cast<GameObject>(go->shared_from_this());
    // Also read before detaching, so that a child turned into a root stays in the scene it was in.
    SceneData* scene = root()->gameObject()->_scene;
    Transform* oldParent = _parent;
    if (_parent) {
        DetachFromParent();
    } else if (go->_scene) {
        auto& roots = go->_scene->roots;
        roots.erase(std::remove_if(roots.begin(), roots.end(), [go](const auto& p) { return p.get() == go; }),
                    roots.end());
        go->_scene = nullptr;
    }
    if (newParent) {
        _parent = newParent;
        newParent->_children.push_back(self);
    } else {
        if (!scene) {
            scene = Gamehost::Current().activeSceneData();
        }
        go->_scene = scene;
        scene->roots.push_back(self);
    }
    // Anchors now resolve against another parent's rect, so the rects go along with the matrices.
    InvalidateRects();
    if (CanvasSystem* canvases = CanvasSystem::Current()) {
        canvases->OnReparented(this, oldParent);
    }
    if (worldPositionStays) {
        Vector3 parentScale = _parent ? _parent->lossyScale() : Vector3::one();
        // A world scale of 3 under a parent scale of 2 gives a local 1.5; a parent scale of 0
        // gives 0 instead of infinity or NaN.
        auto div = [](float a, float b) { return b == 0 ? 0.0f : a / b; };
        SetLocalScale({div(worldScale.x, parentScale.x), div(worldScale.y, parentScale.y),
                       div(worldScale.z, parentScale.z)});
        SetRotation(worldRot);
        SetPosition(worldPos);
    }
    go->RefreshActive();
}

Rect Transform::ParentRect() const {
    return _parent ? _parent->LocalRect() : Rect{};
}

Rect Transform::LocalRect() const {
    if (!_rectValid) {
        // The parent's rect is filled first, so a valid rect has only valid ones above it.
        _rect = RectInParent(ParentRect());
        _rectValid = true;
    }
    return _rect;
}

// The anchors' share of the parent plus the size delta, never below 0: width 200, anchors 0.25 to
// 0.75 and delta 20 give 120, and pivot 0.5 puts x at -60.
Rect Transform::RectInParent(const Rect& p) const {
    const float w = std::max(0.0f, p.width * (_anchorMax.x - _anchorMin.x) + _sizeDelta.x);
    const float h = std::max(0.0f, p.height * (_anchorMax.y - _anchorMin.y) + _sizeDelta.y);
    return {-_pivot.x * w, -_pivot.y * h, w, h};
}

Vector3 Transform::localPosition() const {
    return LocalPositionInParent(ParentRect());
}

Vector3 Transform::LocalPositionInParent(const Rect& p) const {
    // The reference point lies between the anchors at the pivot's fraction: parent x -100, width
    // 200, anchors 0.25 to 0.75 and pivot 0 give -50, so an anchored x of 10 ends at -40.
    const Vector2 ref{p.x + p.width * (_anchorMin.x + (_anchorMax.x - _anchorMin.x) * _pivot.x),
                      p.y + p.height * (_anchorMin.y + (_anchorMax.y - _anchorMin.y) * _pivot.y)};
    const Vector2 xy = ref + _anchoredPosition;
    return {xy.x, xy.y, _localZ};
}

void Transform::SetLocalPosition(Vector3 value) {
    const Vector3 current = localPosition();
    // The difference carries over directly: local x from 30 to 35 turns an anchored x of 10 into
    // 15.
    const Vector2 moved = _anchoredPosition + Vector2{value.x - current.x, value.y - current.y};
    if (moved != _anchoredPosition) {
        const Vector2 before = _anchoredPosition;
        _anchoredPosition = moved;
        MovedFrom(before);
    }
    // Drift sums track x and y only, so a depth change drops the matrices instead.
    if (value.z != _localZ) {
        _localZ = value.z;
        Changed(Change::Turned);
    }
}

Matrix4x4 Transform::localToWorldMatrix() const {
    if (!_worldValid) {
        const Matrix4x4 local = Matrix4x4::TRS(localPosition(), _localRotation, _localScale);
        _world = _parent ? _parent->localToWorldMatrix() * local : local;
        // The parent is exact now, so its sum is its own: catch up with it
        // (a drifting cache's sum stays what it was, for those below).
        const double aboveX = _parent ? _parent->_shiftX : 0;
        const double aboveY = _parent ? _parent->_shiftY : 0;
        // Folding in the parent's growth leaves the sum that Shift reports unchanged: shift 4,
        // seen 10 and parent 13 become shift 7, seen 13.
        if (_drifting) {
            _shiftX += aboveX - _seenX;
            _shiftY += aboveY - _seenY;
        }
        _seenX = aboveX;
        _seenY = aboveY;
        _worldValid = true;
        _drifting = false;
        // The box was measured under the previous matrix.
        _worldBoxValid = false;
        if (_parent && !_listedExact) {
            _parent->_madeExact.push_back(this);
            _listedExact = true;
        }
    }
    return _world;
}

Vector3 Transform::position() const {
    return _parent ? _parent->localToWorldMatrix().MultiplyPoint3x4(localPosition()) : localPosition();
}

void Transform::SetPosition(Vector3 value) {
    SetLocalPosition(_parent ? _parent->worldToLocalMatrix().MultiplyPoint3x4(value) : value);
}

// Multiplies scales per axis and ignores rotation, so under a turned, unevenly scaled parent it
// only approximates the world matrix.
Vector3 Transform::lossyScale() const {
    const Vector3 parentScale = _parent ? _parent->lossyScale() : Vector3::one();
    return Vector3::Scale(parentScale, _localScale);
}

Quaternion Transform::rotation() const {
    return _parent ? _parent->rotation() * _localRotation : _localRotation;
}

void Transform::SetRotation(const Quaternion& value) {
    if (!_parent) {
        SetLocalRotation(value);
        return;
    }
    const Quaternion p = _parent->rotation();
    // The conjugate equals the inverse only for a unit quaternion. With the parent turned 90°
    // about z, a world turn of 120° becomes a local 30°.
    const Quaternion inv{-p.x, -p.y, -p.z, p.w};
    SetLocalRotation(inv * value);
}

} // namespace Corvane::Engine
