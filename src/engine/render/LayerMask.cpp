/*
 * Maps layer names to their index in a fixed table and back, and combines names into a bit mask
 * through the same lookup.
 */
#include "engine/render/LayerMask.h"

#include <array>

namespace Corvane::Engine::LayerMask {

namespace {
constexpr std::array<const char*, 6> Names = {"Default", "TransparentFX", "Ignore Raycast",
                                              "",        "Water",         "UI"};
} // namespace

int NameToLayer(const std::string& name) {
    if (name.empty()) {
        return -1;
    }
    for (std::size_t i = 0; i < Names.size(); ++i) {
        if (name == Names[i]) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

std::string LayerToName(int layer) {
    // The range is checked before the cast, so a negative layer never turns into a huge index.
    return layer >= 0 && layer < static_cast<int>(Names.size()) ? Names[static_cast<std::size_t>(layer)] : "";
}

int GetMask(std::initializer_list<const char*> names) {
    int mask = 0;
    for (const char* n : names) {
        if (const int layer = NameToLayer(n); layer >= 0) {
            // Layer n sets bit n, so "Default" and "UI" give 1 | 32 = 33; a repeated name changes
            // nothing.
            mask |= 1 << layer;
        }
    }
    return mask;
}

} // namespace Corvane::Engine::LayerMask
