#include "engine/CanvasGroup.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace Corvane::Engine {

namespace {
template <typename Fn>
void ForGroups(const GameObject* go, Fn&& fn) {
    for (const Transform* t = go->transform(); t; t = t->parent()) {
        for (const auto& c : t->gameObject()->components()) {
            auto* g = dynamic_cast<const CanvasGroup*>(c.get());
            if (g && g->isActiveAndEnabled()) {
                fn(*g);
                if (g->ignoreParentGroups()) {
                    return;
                }
            }
        }
    }
}
} // namespace

float CanvasGroup::EffectiveAlpha(const GameObject* go) {
    float a = 1;
    ForGroups(go, [&a](const CanvasGroup& g) { a *= g.alpha(); });
    return a;
}

bool CanvasGroup::IsInteractable(const GameObject* go) {
    bool v = true;
    ForGroups(go, [&v](const CanvasGroup& g) { v = v && g.interactable(); });
    return v;
}

bool CanvasGroup::BlocksRaycasts(const GameObject* go) {
    bool v = true;
    ForGroups(go, [&v](const CanvasGroup& g) { v = v && g.blocksRaycasts(); });
    return v;
}

} // namespace Corvane::Engine
