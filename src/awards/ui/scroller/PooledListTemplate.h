#pragma once

namespace Corvane::Engine {
class RectTransform;
class Transform;
} // namespace Corvane::Engine

namespace Corvane::Awards::UI {

class VaneScrollV2;

struct PooledListParts {
    VaneScrollV2* List = nullptr;
    // Child of the list's object, anchored at its top, stacking its
    // children by their heights across its full width.
    Engine::RectTransform* Content = nullptr;
};

inline constexpr float WheelNotchUnits = 40;

// The tabs' list: a VaneScrollV2 on a new object "List" under `parent`
// that fills it and is its own viewport, clipped by a mask, moving WheelNotchUnits a wheel notch.
PooledListParts MakePooledList(Engine::Transform* parent);

} // namespace Corvane::Awards::UI
