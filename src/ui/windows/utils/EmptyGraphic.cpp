/*
 * Clears the mesh on every call, so nothing is drawn.
 */
#include "ui/windows/utils/EmptyGraphic.h"

#include "engine/VertexHelper.h"

namespace Corvane::VaneUI {

void EmptyGraphic::PopulateMesh(Engine::VertexHelper& vh) const {
    vh.Clear();
}

} // namespace Corvane::VaneUI
