#pragma once

#include "engine/Behaviour.h"

namespace Corvane::Engine {

// The switch of a canvas's pointer input: while a canvas carries one that is
// disabled (or on an inactive object), nothing drawn in it is hit, down to a
// nested canvas with a raycaster of its own. A canvas without one takes
// touches as the canvas it is drawn in does; a root canvas without one takes
// them, so trees built without raycasters stay touchable. The hits
// themselves come from the frame's draw list (EventSystem::RaycastAll).
class GraphicRaycaster : public Behaviour {
public:
    static void DescribeCopy(CopyDescription<GraphicRaycaster>& d);

    // Kept for templates that set it; graphics facing away are hit either way.
    bool ignoreReversedGraphics() const { return _ignoreReversedGraphics; }
    void SetIgnoreReversedGraphics(bool v) { _ignoreReversedGraphics = v; }

private:
    bool _ignoreReversedGraphics = true;
};

} // namespace Corvane::Engine
