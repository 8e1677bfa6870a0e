#pragma once

#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"

namespace Corvane::Engine {

class ILayoutController;
class ILayoutElement;
class ILayoutIgnorer;

// Engine-internal queries of the layout passes over a node's components.
// The layout parts of a node are found once (the casts are what layout
// would otherwise spend its time on) and kept until its components change.
namespace LayoutQueries {

struct Part {
    const Behaviour* behaviour; // null for a component that is no behaviour
    ILayoutElement* element;
    ILayoutController* controller;
    ILayoutIgnorer* ignorer;
    bool group;
    bool self;
    // A component takes part in layout unless it is a behaviour that is off.
    bool IsLive() const { return !behaviour || behaviour->isActiveAndEnabled(); }
};

struct Parts {
    std::vector<Part> parts; // in component order
};

const Parts& PartsOf(const GameObject* go);

bool HasLiveController(const GameObject* go);
bool HasLiveGroup(const GameObject* go);
bool HasLiveSelfController(const GameObject* go);
// The live ones in component order, into `out`.
void LiveElements(const GameObject* go, std::vector<ILayoutElement*>& out);
void LiveControllers(const GameObject* go, std::vector<Part>& out);
bool IgnoresLayout(const GameObject* go);

} // namespace LayoutQueries

} // namespace Corvane::Engine
