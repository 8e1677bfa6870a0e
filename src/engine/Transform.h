#pragma once

#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Matrix4x4.h"
#include "engine/Quaternion.h"
#include "engine/Rect.h"
#include "engine/Vector2.h"
#include "engine/Vector3.h"

namespace Corvane::Engine {

// Placement of a scene object and its place in the tree. Every scene object
// has a RectTransform; this base holds the tree and the 3D placement, with
// the local x and y derived from the rect settings (see RectTransform).
class Transform : public Component {
public:
    // The placement; the tree is copied by Instantiate itself.
    static void DescribeCopy(CopyDescription<Transform>& d) {
        d.Field(&Transform::_anchorMin)
            .Field(&Transform::_anchorMax)
            .Field(&Transform::_pivot)
            .Field(&Transform::_anchoredPosition)
            .Field(&Transform::_sizeDelta)
            .Field(&Transform::_localZ)
            .Field(&Transform::_localScale)
            .Field(&Transform::_localRotation);
    }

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
    void SetLocalScale(Vector3 value) { _localScale = value; }
    Vector3 lossyScale() const;
    Quaternion localRotation() const { return _localRotation; }
    void SetLocalRotation(const Quaternion& value) { _localRotation = value; }
    Quaternion rotation() const;
    void SetRotation(const Quaternion& value);
    Vector3 localEulerAngles() const { return _localRotation.eulerAngles(); }
    void SetLocalEulerAngles(Vector3 degrees) { _localRotation = Quaternion::Euler(degrees); }
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }

    Matrix4x4 localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }
    Vector3 TransformPoint(Vector3 p) const { return localToWorldMatrix().MultiplyPoint3x4(p); }
    Vector3 InverseTransformPoint(Vector3 p) const { return worldToLocalMatrix().MultiplyPoint3x4(p); }

    // The parent's rect, or an empty rect at the origin for a root.
    Rect ParentRect() const;
    // The local rect (x, y relative to the pivot) of this transform.
    Rect LocalRect() const { return RectInParent(ParentRect()); }
    // The same for a given parent rect, for passes that walk the tree top-down.
    Rect RectInParent(const Rect& parentRect) const;
    Vector3 LocalPositionInParent(const Rect& parentRect) const;

protected:
    Transform() = default;

    Vector2 _anchorMin{0.5f, 0.5f};
    Vector2 _anchorMax{0.5f, 0.5f};
    Vector2 _pivot{0.5f, 0.5f};
    Vector2 _anchoredPosition{0, 0};
    Vector2 _sizeDelta{100, 100};
    float _localZ = 0;
    Vector3 _localScale{1, 1, 1};
    Quaternion _localRotation{};

private:
    friend class GameObject;
    friend class Gamehost;
    friend class Object;
    void DetachFromParent();
    Transform* _parent = nullptr;
    std::vector<std::shared_ptr<GameObject>> _children;

public:
    // The rect size last reported through OnRectTransformDimensionsChange.
    Vector2 lastReportedSize{-1, -1};
};

} // namespace Corvane::Engine
