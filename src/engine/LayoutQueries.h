#pragma once

#include "engine/Behaviour.h"
#include "engine/GameObject.h"

#include <vector>

namespace Corvane::Engine {

class Canvas;
class CanvasGroup;
class IMeshModifier;
class ILayoutController;
class ILayoutElement;
class ILayoutIgnorer;

// Engine-internal queries of the layout and drawing passes over a node's
// components. The parts of a node are found once (the casts are what layout
// and every drawn frame would otherwise spend their time on) and kept until
// its components change.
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

struct Modifier {
    IMeshModifier* modifier;
    const Behaviour* behaviour; // null for a modifier that is no behaviour
};

struct Parts {
    std::vector<Part> parts; // in component order
    // What drawing asks of each node, in component order.
    Canvas* canvas = nullptr; // the first canvas
    std::vector<const CanvasGroup*> groups;
    std::vector<Modifier> modifiers;
};

const Parts& PartsOf(const GameObject* go);

bool HasLiveController(const GameObject* go);
bool HasLiveGroup(const GameObject* go);
bool HasLiveSelfController(const GameObject* go);
// The live ones in component order, into `out`.
void LiveElements(const GameObject* go, std::vector<ILayoutElement*>& out);
void LiveControllers(const GameObject* go, std::vector<Part>& out);
bool IgnoresLayout(const GameObject* go);

// The first canvas on this node or an active ancestor, as
// `GetComponentInParent<Canvas>()` finds it.
Canvas* CanvasInParents(const GameObject* go);

} // namespace LayoutQueries

} // namespace Corvane::Engine
