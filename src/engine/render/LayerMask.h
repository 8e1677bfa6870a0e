#pragma once

#include <initializer_list>
#include <string>

namespace Corvane::Engine::LayerMask {

// The engine's named layers: 0 "Default", 1 "TransparentFX", 2 "Ignore
// Raycast", 4 "Water", 5 "UI". -1 for any other name.
int NameToLayer(const std::string& name);
// The name of a layer, empty when it has none.
std::string LayerToName(int layer);
// The mask of the named layers; unknown names add nothing.
int GetMask(std::initializer_list<const char*> names);

} // namespace Corvane::Engine::LayerMask
