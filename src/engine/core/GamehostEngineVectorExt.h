#pragma once

#include "engine/Vector2.h"
#include "engine/Vector3.h"

#include <cmath>

namespace Corvane::Extensions {

// Comparisons within a tolerance; each test is strict (|a - b| < epsilon).
class GamehostEngineVector2Ext {
public:
    static constexpr float Epsilon = 0.00001f;
    static bool EqualsXY(Engine::Vector2 v, Engine::Vector2 t, float epsilon = Epsilon) {
        return std::fabs(v.x - t.x) < epsilon && std::fabs(v.y - t.y) < epsilon;
    }
};

class GamehostEngineVector3Ext {
public:
    static constexpr float _Epsilon = 0.00001f;
    static bool EqualsXYZ(Engine::Vector3 v, Engine::Vector3 t, float epsilon = _Epsilon) {
        return EqualsXY(v, t, epsilon) && EqualsZ(v, t, epsilon);
    }
    static bool EqualsXY(Engine::Vector3 v, Engine::Vector3 t, float epsilon = _Epsilon) {
        return EqualsX(v, t, epsilon) && EqualsY(v, t, epsilon);
    }
    static bool EqualsX(Engine::Vector3 v, Engine::Vector3 t, float epsilon = _Epsilon) {
        return std::fabs(v.x - t.x) < epsilon;
    }
    static bool EqualsY(Engine::Vector3 v, Engine::Vector3 t, float epsilon = _Epsilon) {
        return std::fabs(v.y - t.y) < epsilon;
    }
    static bool EqualsZ(Engine::Vector3 v, Engine::Vector3 t, float epsilon = _Epsilon) {
        return std::fabs(v.z - t.z) < epsilon;
    }
};

} // namespace Corvane::Extensions
