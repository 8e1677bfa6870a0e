#pragma once

#include "engine/Behaviour.h"

namespace Corvane::Engine {

// Clips the graphics of its object and of everything below it to its rect
// on screen (the bounding box when the rect is turned). Nested masks
// intersect. Graphics entirely outside are not drawn at all, nor hit by
// raycasts.
class RectMask2D : public Behaviour {
public:
    static void DescribeCopy(CopyDescription<RectMask2D>& d) { d.Base<Behaviour>(); }
    RectMask2D() = default;
};

} // namespace Corvane::Engine
