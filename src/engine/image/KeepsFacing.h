#pragma once

#include "engine/Behaviour.h"
#include "engine/CopyDescription.h"
#include "engine/Graphic.h"

namespace Corvane::Engine {

// On a picture that must not turn in a mirror (a check mark, an arrow that
// means "done"): drawn by a mirroring transform (a parent with a negative x
// scale, as a screen laid out for Arabic), the graphic's mesh is turned
// back about the middle of its rect, so the picture shows as drawn where
// the mirror put it. Texts read forward by themselves; this is for pictures
// only, and only those whose sense a mirror would change.
class KeepsFacing final : public Behaviour, public IMeshModifier {
public:
    static void DescribeCopy(CopyDescription<KeepsFacing>& d);

    void ModifyMesh(VertexHelper& vh) override;
};

} // namespace Corvane::Engine
