#pragma once

#include "engine/Behaviour.h"
#include "engine/EventSystem.h"
#include "engine/Graphic.h"
#include "engine/ui/ColorBlock.h"
#include "engine/ui/SpriteState.h"

namespace Corvane::Engine {

// A control the pointer works: it follows the pointer into five states and
// shows each on its target graphic (a tint faded from the colour block, or a
// sprite swapped on an image). It is interactable while its own flag is on and every
// canvas group above allows interaction (up to one that ignores its
// parents). A press selects it; a press elsewhere deselects it.
class Selectable : public Behaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    static void DescribeCopy(CopyDescription<Selectable>& d);

    enum class Transition { None, ColorTint, SpriteSwap };
    enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

    bool interactable() const { return _interactable; }
    void SetInteractable(bool value);
    // The own flag and the canvas groups above.
    bool IsInteractable() const;
    Transition transition() const { return _transition; }
    void SetTransition(Transition value);
    const ColorBlock& colors() const { return _colors; }
    void SetColors(const ColorBlock& value);
    const SpriteState& spriteState() const { return _spriteState; }
    void SetSpriteState(const SpriteState& value);
    // The graphic that shows the state; by default the first graphic on
    // this object when it wakes. May be null.
    Graphic* targetGraphic() const { return _targetGraphic.Get(); }
    void SetTargetGraphic(Graphic* value);
    SelectionState currentSelectionState() const;
    // Selects this control (when active and interactable).
    void Select();

    // Interactable when this or another enabled control of the object takes input.
    void DescribeFacts(ObjectFacts& facts) const override;

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerEnter(PointerEventData& e) override;
    void OnPointerExit(PointerEventData& e) override;
    void OnSelect(BaseEventData& e) override;
    void OnDeselect(BaseEventData& e) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    // Follows changes of the canvas groups above.
    void Update() override;
    // Shows `state` on the target graphic; at once when `instant`.
    virtual void DoStateTransition(SelectionState state, bool instant);
    bool IsPressed() const { return isActiveAndEnabled() && IsInteractable() && _isPointerDown; }
    void EvaluateAndTransitionToSelectionState(bool instant = false);

private:
    void ClearState();
    bool _interactable = true;
    Transition _transition = Transition::ColorTint;
    ColorBlock _colors;
    SpriteState _spriteState;
    Handle<Graphic> _targetGraphic;
    bool _isPointerInside = false;
    bool _isPointerDown = false;
    bool _hasSelection = false;
    bool _lastInteractable = true;
};

} // namespace Corvane::Engine
