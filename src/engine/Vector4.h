#pragma once

namespace Corvane::Engine {

// Four floats; sprite borders use it as left (x), bottom (y), right (z) and
// top (w).
struct Vector4 {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 0;
    constexpr bool operator==(const Vector4&) const = default;
};

} // namespace Corvane::Engine
