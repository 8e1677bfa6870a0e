#pragma once

#include "engine/Component.h"
#include "engine/Matrix4x4.h"
#include "engine/Quaternion.h"
#include "engine/Rect.h"
#include "engine/Vector2.h"
#include "engine/Vector3.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Corvane::Engine {

// Placement of a scene object and its place in the tree. Every scene object
// has a RectTransform; this base holds the tree and the 3D placement, with
// the local x and y derived from the rect settings (see RectTransform).
class Transform : public Component {
public:
    // The placement; the tree is copied by Instantiate itself.
    static void DescribeCopy(CopyDescription<Transform>& d);

    Transform* parent() const { return _parent; }
    // Moves the object under `newParent` (a root when null). With
    // `worldPositionStays` the world position, rotation and scale are kept;
    // without it the local placement is kept. Moving an object under its own
    // subtree is refused with an ArgumentException.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    Transform* root();
    int childCount() const { return static_cast<int>(_children.size()); }
    // Throws ArgumentOutOfRangeException for an index outside the children.
    Transform* GetChild(int index) const;
    int GetSiblingIndex() const;
    // Clamped to the sibling range.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    bool IsChildOf(const Transform* other) const;
    // The direct child with that name, or null.
    Transform* Find(const std::string& childName) const;

    Vector3 localPosition() const;
    void SetLocalPosition(Vector3 value);
    Vector3 position() const;
    void SetPosition(Vector3 value);
    Vector3 localScale() const { return _localScale; }
    void SetLocalScale(Vector3 value);
    Vector3 lossyScale() const;
    Quaternion localRotation() const { return _localRotation; }
    void SetLocalRotation(const Quaternion& value);
    Quaternion rotation() const;
    void SetRotation(const Quaternion& value);
    Vector3 localEulerAngles() const { return _localRotation.eulerAngles(); }
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }

    // Kept until this transform or one above it changes.
    Matrix4x4 localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }
    Vector3 TransformPoint(Vector3 p) const { return localToWorldMatrix().MultiplyPoint3x4(p); }
    Vector3 InverseTransformPoint(Vector3 p) const { return worldToLocalMatrix().MultiplyPoint3x4(p); }

    // The parent's rect, or an empty rect at the origin for a root.
    Rect ParentRect() const;
    // The local rect (x, y relative to the pivot) of this transform; kept
    // until its size settings or a rect above it change.
    Rect LocalRect() const;
    // The same for a given parent rect, for passes that walk the tree top-down.
    Rect RectInParent(const Rect& parentRect) const;
    Vector3 LocalPositionInParent(const Rect& parentRect) const;

protected:
    Transform() = default;

    // What a setter changed: the caches below go, and the canvases hear it.
    enum class Change {
        Moved,   // the anchored position
        Pivoted, // the pivot: the rect moves around the same size
        Resized, // the size delta or the anchors
        Turned,  // the rotation or the depth
        Scaled,  // the local scale
    };
    void Changed(Change change);
    // The anchored position changed from `before`: the world matrices cached
    // below stay, marked as off by the move (see _drifting), and the
    // canvases hear of a Moved change.
    void MovedFrom(Vector2 before);

    Vector2 _anchorMin{0.5f, 0.5f};
    Vector2 _anchorMax{0.5f, 0.5f};
    Vector2 _pivot{0.5f, 0.5f};
    Vector2 _anchoredPosition{0, 0};
    Vector2 _sizeDelta{100, 100};
    float _localZ = 0;
    Vector3 _localScale{1, 1, 1};
    Quaternion _localRotation{};

private:
    friend class CanvasSystem;
    friend class GameObject;
    friend class Gamehost;
    friend class Object;
    void DetachFromParent();
    // Drop the cached rect and world matrix of this subtree (a cache is only
    // valid while those above it are, so an invalid one ends the walk).
    void InvalidateRects() const;
    void InvalidateWorld() const;
    // Adds a world move to this subtree's cached matrices (see _drifting):
    // the valid ones below start drifting, the drifting ones read the move
    // through their parents (see Shift), so a scroll pays for what was
    // exact, not for the whole subtree.
    void Drift(double dx, double dy) const;
    void ParentDrifted() const;
    void TellMadeExact() const;
    struct Vector2d {
        double x, y;
    };
    // Every world move this cache has been through, summed (only its
    // differences mean anything).
    Vector2d Shift() const;
    // How far a drifting cache is off: its moves since it was exact.
    Vector2d Drifted() const;
    Transform* _parent = nullptr;
    std::vector<std::shared_ptr<GameObject>> _children;
    mutable Matrix4x4 _world;
    mutable Rect _rect;
    mutable bool _worldValid = false;
    mutable bool _rectValid = false;
    // A move above left `_world` stale in its translation only, which is now
    // about Drifted() further: culling can rule out a far box without
    // computing the matrix again (which the next read of the matrix does,
    // exactly). Valid, drifting and invalid caches keep the rules that an
    // invalid one has only invalid ones below it and a valid one only valid
    // ones above it.
    mutable bool _drifting = false;
    // The sum of moves: this cache's own as of when it last caught up with
    // its parent's (`_seen`), and as of when it was last exact (`_base`). A
    // valid cache's sum is `_shift`; a drifting one's adds what its parent's
    // grew by since `_seen`.
    mutable double _shiftX = 0, _shiftY = 0;
    mutable double _seenX = 0, _seenY = 0;
    mutable double _baseX = 0, _baseY = 0;
    // The children whose caches turned exact since this one last passed a
    // move down (some may no longer be exact; none has left): only those
    // need telling of the next move, so a scrolled list of thousands pays
    // for the children it shows. `_listedExact`: whether this one is on its
    // parent's list.
    mutable std::vector<const Transform*> _madeExact;
    mutable bool _listedExact = false;
    // The screen-aligned world box of the rect under `_world`, for culling.
    mutable Rect _worldBox;
    mutable bool _worldBoxValid = false;
    // Counts the times the cached matrix went from exact or drifting to
    // neither: a sum of moves read before and after is comparable only
    // while this stands still.
    mutable std::uint32_t _losses = 0;
    // Bookkeeping of the canvas passes: which run of the draw list this
    // object's subtree belongs to (see CanvasSystem::Run), as of draw list
    // `_cullList`.
    int _cullRun = -1;
    std::uint64_t _cullList = 0;
    bool _layoutQueued = false;
    bool _rectCheckQueued = false;
    int _layoutPass = 0;

public:
    // The rect size last reported through OnRectTransformDimensionsChange.
    Vector2 lastReportedSize{-1, -1};
};

} // namespace Corvane::Engine
