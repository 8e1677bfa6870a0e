#pragma once

#include "engine/Transform.h"

namespace Corvane::Extensions {

// One coordinate of the world position or of the local scale changed.
class GamehostEngineTransformExt {
public:
    static void SetPositionX(Engine::Transform* t, float v) { SetPosition(t, 0, v, false); }
    static void SetPositionY(Engine::Transform* t, float v) { SetPosition(t, 1, v, false); }
    static void SetPositionZ(Engine::Transform* t, float v) { SetPosition(t, 2, v, false); }
    static void AddPositionX(Engine::Transform* t, float v) { SetPosition(t, 0, v, true); }
    static void AddPositionY(Engine::Transform* t, float v) { SetPosition(t, 1, v, true); }
    static void AddPositionZ(Engine::Transform* t, float v) { SetPosition(t, 2, v, true); }
    static void SetScaleX(Engine::Transform* t, float v) { SetScale(t, 0, v, false); }
    static void SetScaleY(Engine::Transform* t, float v) { SetScale(t, 1, v, false); }
    static void SetScaleZ(Engine::Transform* t, float v) { SetScale(t, 2, v, false); }
    static void FlipX(Engine::Transform* t) { SetScale(t, 0, 0, true); }
    static void FlipY(Engine::Transform* t) { SetScale(t, 1, 0, true); }
    static void FlipZ(Engine::Transform* t) { SetScale(t, 2, 0, true); }

private:
    static void SetPosition(Engine::Transform* t, int axis, float v, bool add) {
        Engine::Vector3 p = t->position();
        p[axis] = add ? p[axis] + v : v;
        t->SetPosition(p);
    }
    static void SetScale(Engine::Transform* t, int axis, float v, bool flip) {
        Engine::Vector3 s = t->localScale();
        s[axis] = flip ? -s[axis] : v;
        t->SetLocalScale(s);
    }
};

} // namespace Corvane::Extensions
