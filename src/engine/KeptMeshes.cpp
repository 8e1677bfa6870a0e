#include "engine/KeptMeshes.h"

#include <algorithm>

namespace Corvane::Engine {

bool KeptMeshes::Inputs::operator==(const Inputs& o) const {
    const float* m = &world.m[0][0];
    return instanceId == o.instanceId && meshChanges == o.meshChanges && graphicKey == o.graphicKey &&
           rect == o.rect && std::equal(m, m + 16, &o.world.m[0][0]) && view == o.view && sx == o.sx &&
           sy == o.sy && clip == o.clip && alpha == o.alpha && tint == o.tint && material == o.material &&
           materialChanges == o.materialChanges && drawSettings == o.drawSettings &&
           surfaceWidth == o.surfaceWidth && surfaceHeight == o.surfaceHeight;
}

KeptMeshes::Slot KeptMeshes::Find(const Graphic* graphic, const Inputs& inputs) {
    Entry& e = _entries[graphic];
    if (e.foundIn != _round) {
        e.foundIn = _round;
        ++_found;
    }
    if (e.inputs.instanceId != 0 && e.inputs == inputs) {
        return {e.mesh, true, e.inputs};
    }
    e.inputs = Inputs{};
    return {e.mesh, false, e.inputs};
}

void KeptMeshes::ForgetUnused() {
    if (_found < _entries.size()) {
        std::erase_if(_entries, [this](const auto& e) { return e.second.foundIn != _round; });
    }
    ++_round;
    _found = 0;
}

} // namespace Corvane::Engine
