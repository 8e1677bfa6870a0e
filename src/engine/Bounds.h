#pragma once

#include "engine/Vector3.h"

namespace Corvane::Engine {

// An axis-aligned box by its centre and half sizes.
struct Bounds {
    Vector3 center;
    Vector3 extents;

    constexpr Bounds() = default;
    constexpr Bounds(Vector3 c, Vector3 size) : center(c), extents(size * 0.5f) {}
    constexpr Vector3 min() const { return center - extents; }
    constexpr Vector3 max() const { return center + extents; }
    constexpr Vector3 size() const { return extents * 2.0f; }
};

} // namespace Corvane::Engine
