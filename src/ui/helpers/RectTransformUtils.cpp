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

} // namespace Corvane::Tallyrun::UI::RectTransformUtils
