#pragma once

#include "engine/Graphic.h"

namespace Corvane::VaneUI {

// An invisible touch target: no geometry, but raycasts hit its rectangle.
class EmptyGraphic : public Engine::Graphic {
public:
    static void DescribeCopy(Engine::CopyDescription<EmptyGraphic>& d) { d.Base<Engine::Graphic>(); }

protected:
    void PopulateMesh(Engine::VertexHelper& vh) const override;
};

} // namespace Corvane::VaneUI
