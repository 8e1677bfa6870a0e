/*
 * Combines the groups on an object and its ancestors into one opacity and two flags. The setters
 * that affect drawing report to the current canvas system when the value really changes, and the
 * static queries share one upward walk.
 */
#include "engine/CanvasGroup.h"

#include "engine/CanvasSystem.h"
#include "engine/GameObject.h"
#include "engine/LayoutQueries.h"
#include "engine/Transform.h"

namespace Corvane::Engine {

void CanvasGroup::DescribeCopy(CopyDescription<CanvasGroup>& d) {
    d.Base<Behaviour>()
        .Field(&CanvasGroup::_alpha)
        .Field(&CanvasGroup::_interactable)
        .Field(&CanvasGroup::_blocksRaycasts)
        .Field(&CanvasGroup::_ignoreParentGroups);
}

namespace {
// Visits the object's own groups first, then those of each ancestor. A disabled group is skipped
// entirely, so it cannot end the walk; an ignoring group is still counted, because `fn` runs
// before the check.
template <typename Fn> void ForGroups(const GameObject* go, Fn&& fn) {
    for (const Transform* t = go->transform(); t; t = t->parent()) {
        for (const CanvasGroup* g : LayoutQueries::PartsOf(t->gameObject()).groups) {
            if (g->isActiveAndEnabled()) {
                fn(*g);
                if (g->ignoreParentGroups()) {
                    return;
                }
            }
        }
    }
}
} // namespace

void CanvasGroup::DrawListChanged() {
    if (CanvasSystem* canvases = CanvasSystem::Current()) {
        canvases->OnDrawSettingsChanged();
    }
}

void CanvasGroup::SetAlpha(float v) {
    // Clamped before the comparison, so 1.5 on a group already at 1 reports nothing.
    v = v < 0 ? 0 : (v > 1 ? 1 : v);
    if (v != _alpha) {
        _alpha = v;
        DrawListChanged();
    }
}

void CanvasGroup::SetBlocksRaycasts(bool v) {
    if (v != _blocksRaycasts) {
        _blocksRaycasts = v;
        DrawListChanged();
    }
}

void CanvasGroup::SetIgnoreParentGroups(bool v) {
    if (v != _ignoreParentGroups) {
        _ignoreParentGroups = v;
        DrawListChanged();
    }
}

// Alphas 0.5 here and 0.8 above give 0.4; without groups the answer is 1.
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
