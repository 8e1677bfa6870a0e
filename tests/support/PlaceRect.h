#pragma once

#include "engine/Rect.h"
#include "engine/RectTransform.h"

namespace Corvane::Tests {

// Puts `rt` at `r` in its parent's space, measured from the parent's bottom
// left corner: how the drawing tests lay out their boxes in pixels.
inline Engine::RectTransform* PlaceRect(Engine::RectTransform* rt, Engine::Rect r) {
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({0, 0});
    rt->SetPivot({0, 0});
    rt->SetSizeDelta(r.size());
    rt->SetAnchoredPosition(r.position());
    return rt;
}

} // namespace Corvane::Tests
