#include "ui/helpers/RectTransformUtils.h"

#include "engine/RectTransform.h"

#include <cmath>

namespace Corvane::Tallyrun::UI::RectTransformUtils {

Engine::Vector2 WorldToAnchorPos(Engine::Vector3 pos, const Engine::RectTransform& parent) {
    // The ray through the screen point, in the parent's space, meets its
    // plane at z = 0; a parent seen edge-on keeps the ray's near point.
    const Engine::Vector3 near = parent.InverseTransformPoint({pos.x, pos.y, 0});
    const Engine::Vector3 far = parent.InverseTransformPoint({pos.x, pos.y, 1});
    const Engine::Vector3 direction{far.x - near.x, far.y - near.y, far.z - near.z};
    if (std::fabs(direction.z) < 1e-6f) {
        return {near.x, near.y};
    }
    const float t = -near.z / direction.z;
    return {near.x + direction.x * t, near.y + direction.y * t};
}

void SetPivot(Engine::RectTransform& rect, Engine::Vector2 pivot) {
    const Engine::Vector2 size = rect.rect().size();
    const Engine::Vector2 old = rect.pivot();
    const Engine::Vector3 scale = rect.localScale();
    const Engine::Vector3 at = rect.localPosition();
    rect.SetPivot(pivot);
    rect.SetLocalPosition(
        {at.x + size.x * (pivot.x - old.x) * scale.x, at.y + size.y * (pivot.y - old.y) * scale.y, at.z});
}

} // namespace Corvane::Tallyrun::UI::RectTransformUtils
