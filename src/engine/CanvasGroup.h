#pragma once

#include "engine/Behaviour.h"

namespace Corvane::Engine {

// Alpha, interactivity and raycast blocking for a whole subtree. Groups
// combine down the tree (alphas multiply, the flags must all be set) up to a
// group that ignores its parents.
class CanvasGroup : public Behaviour {
public:
    static void DescribeCopy(CopyDescription<CanvasGroup>& d);

    float alpha() const { return _alpha; }
    void SetAlpha(float v);
    bool interactable() const { return _interactable; }
    void SetInteractable(bool v) { _interactable = v; }
    bool blocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool v);
    bool ignoreParentGroups() const { return _ignoreParentGroups; }
    void SetIgnoreParentGroups(bool v);

    // The combined values at an object, from the groups on it and above it.
    static float EffectiveAlpha(const GameObject* go);
    static bool IsInteractable(const GameObject* go);
    static bool BlocksRaycasts(const GameObject* go);

private:
    // Alpha and raycast blocking are part of the draw list.
    static void DrawListChanged();
    float _alpha = 1;
    bool _interactable = true;
    bool _blocksRaycasts = true;
    bool _ignoreParentGroups = false;
};

} // namespace Corvane::Engine
