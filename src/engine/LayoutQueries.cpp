/*
 * Answers which components of an object take part in layout without casting each component on
 * every question. PartsOf sorts the components by role once and keeps the result on the object,
 * and the other functions filter that list. Only the roles are stored: whether a part is live is
 * asked anew each time, so enabling or disabling a component needs no rebuild.
 */
#include "engine/LayoutQueries.h"

#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/Graphic.h"
#include "engine/ILayoutElement.h"
#include "engine/Transform.h"

namespace Corvane::Engine::LayoutQueries {

const Parts& PartsOf(const GameObject* go) {
    // Built on first use and kept until _layoutParts is emptied; a component added while it stands
    // would not be found. The returned reference is good for just as long.
    if (!go->_layoutParts) {
        auto made = std::make_unique<Parts>();
        for (const auto& c : go->components()) {
            // Stays null for a component that is no Behaviour.
            Part p{dynamic_cast<const Behaviour*>(c.get()),
                   dynamic_cast<ILayoutElement*>(c.get()),
                   dynamic_cast<ILayoutController*>(c.get()),
                   dynamic_cast<ILayoutIgnorer*>(c.get()),
                   dynamic_cast<ILayoutGroup*>(c.get()) != nullptr,
                   dynamic_cast<ILayoutSelfController*>(c.get()) != nullptr};
            if (p.element || p.controller || p.ignorer) {
                made->parts.push_back(p);
            }
            // The first canvas in component order wins.
            if (auto* canvas = dynamic_cast<Canvas*>(c.get()); canvas && !made->canvas) {
                made->canvas = canvas;
            }
            if (const auto* group = dynamic_cast<const CanvasGroup*>(c.get())) {
                made->groups.push_back(group);
            }
            if (auto* modifier = dynamic_cast<IMeshModifier*>(c.get())) {
                made->modifiers.push_back({modifier, p.behaviour});
            }
        }
        go->_layoutParts = std::move(made);
    }
    return *go->_layoutParts;
}

bool HasLiveController(const GameObject* go) {
    for (const Part& p : PartsOf(go).parts) {
        if (p.controller && p.IsLive()) {
            return true;
        }
    }
    return false;
}

bool HasLiveGroup(const GameObject* go) {
    for (const Part& p : PartsOf(go).parts) {
        if (p.group && p.IsLive()) {
            return true;
        }
    }
    return false;
}

bool HasLiveSelfController(const GameObject* go) {
    for (const Part& p : PartsOf(go).parts) {
        if (p.self && p.IsLive()) {
            return true;
        }
    }
    return false;
}

void LiveElements(const GameObject* go, std::vector<ILayoutElement*>& out) {
    out.clear();
    for (const Part& p : PartsOf(go).parts) {
        if (p.element && p.IsLive()) {
            out.push_back(p.element);
        }
    }
}

// Hands out whole parts instead of bare pointers, so the caller can tell self controllers from the
// rest without another cast.
void LiveControllers(const GameObject* go, std::vector<Part>& out) {
    out.clear();
    for (const Part& p : PartsOf(go).parts) {
        if (p.controller && p.IsLive()) {
            out.push_back(p);
        }
    }
}

// One live ignorer that says yes is enough; the others are not asked.
bool IgnoresLayout(const GameObject* go) {
    for (const Part& p : PartsOf(go).parts) {
        if (p.ignorer && p.IsLive() && p.ignorer->ignoreLayout()) {
            return true;
        }
    }
    return false;
}

// The search starts at the object itself and returns the nearest canvas, or null when the root is
// passed without one.
Canvas* CanvasInParents(const GameObject* go) {
    for (const Transform* t = go->transform(); t; t = t->parent()) {
        const GameObject* at = t->gameObject();
        if (!at->activeInHierarchy()) {
            // An inactive object is passed over, canvas and all, but the climb goes on to its
            // parents.
            continue;
        }
        if (Canvas* c = PartsOf(at).canvas) {
            return c;
        }
    }
    return nullptr;
}

} // namespace Corvane::Engine::LayoutQueries
