#pragma once

#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"

// Engine-internal queries of the layout passes over a node's components.
namespace Corvane::Engine::LayoutQueries {

// A component takes part in layout unless it is a behaviour that is off.
inline bool IsLive(const Component* c) {
    const auto* b = dynamic_cast<const Behaviour*>(c);
    return !b || b->isActiveAndEnabled();
}

// The live components of `go` of type T, in component order, into `out`.
template <typename T>
void LiveComponents(const GameObject* go, std::vector<T*>& out) {
    out.clear();
    for (const auto& c : go->components()) {
        if (auto* hit = dynamic_cast<T*>(c.get()); hit && IsLive(c.get())) {
            out.push_back(hit);
        }
    }
}

template <typename T>
bool HasLive(const GameObject* go) {
    for (const auto& c : go->components()) {
        if (dynamic_cast<T*>(c.get()) && IsLive(c.get())) {
            return true;
        }
    }
    return false;
}

} // namespace Corvane::Engine::LayoutQueries
