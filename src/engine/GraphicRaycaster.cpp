/*
 * Names the reversed-graphics switch as what a copied raycaster carries over.
 */
#include "engine/GraphicRaycaster.h"

namespace Corvane::Engine {

void GraphicRaycaster::DescribeCopy(CopyDescription<GraphicRaycaster>& d) {
    d.Base<Behaviour>().Field(&GraphicRaycaster::_ignoreReversedGraphics);
}

} // namespace Corvane::Engine
