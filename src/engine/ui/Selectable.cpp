/*
 * Reduces pointer, press and selection flags to one state and shows it on the target graphic as a
 * tint or a swapped sprite. Event handlers and setters change a field, then call
 * EvaluateAndTransitionToSelectionState, which works out the state and hands it to
 * DoStateTransition. The interactable value seen last is kept, so that Update can notice a change
 * made elsewhere, such as in a canvas group, and the evaluation can tell a fresh loss from a
 * lasting one.
 */
#include "engine/ui/Selectable.h"

#include "engine/CanvasGroup.h"
#include "engine/Gamehost.h"
#include "engine/ObjectFacts.h"
#include "engine/image/Image.h"

namespace Corvane::Engine {

void Selectable::DescribeCopy(CopyDescription<Selectable>& d) {
    // Only settings are listed; the press, pointer and selection flags describe one live control
    // and stay out. The graphic is listed as a reference, not as a plain field.
    d.Base<Behaviour>()
        .Field(&Selectable::_interactable)
        .Field(&Selectable::_transition)
        .Field(&Selectable::_colors)
        .Field(&Selectable::_spriteState)
        .Reference(&Selectable::_targetGraphic);
}

namespace {
// Null when there is no current host; callers test for it and skip the selection work.
EventSystem* Events() {
    Gamehost* host = Gamehost::CurrentOrNull();
    return host ? &host->eventSystem() : nullptr;
}
} // namespace

void Selectable::SetInteractable(bool value) {
    if (_interactable == value) {
        return;
    }
    _interactable = value;
    EvaluateAndTransitionToSelectionState();
}

bool Selectable::IsInteractable() const {
    return _interactable && CanvasGroup::IsInteractable(gameObject());
}

void Selectable::DescribeFacts(ObjectFacts& facts) const {
    // Adds to what is already recorded: an earlier true stays true, and an unset fact becomes a
    // definite true or false.
    facts.Interactable = facts.Interactable.value_or(false) || (enabled() && IsInteractable());
}

void Selectable::SetTransition(Transition value) {
    if (_transition != value) {
        // The look of the old transition goes before the new one shows.
        if (Graphic* g = targetGraphic()) {
            g->CrossFadeColor(Color::white(), 0, true, true);
            if (auto* swap = dynamic_cast<Image*>(g)) {
                swap->SetOverrideSprite(nullptr);
            }
        }
        _transition = value;
        // Instant, so the new look does not fade in from the one just removed.
        EvaluateAndTransitionToSelectionState(true);
    }
}

void Selectable::SetColors(const ColorBlock& value) {
    _colors = value;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::SetSpriteState(const SpriteState& value) {
    _spriteState = value;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::SetTargetGraphic(Graphic* value) {
    _targetGraphic = value;
    EvaluateAndTransitionToSelectionState(true);
}

// The order of the tests is the priority. With the pointer over a selected control the result is
// Selected, not Highlighted. A press whose pointer has slid off counts as Selected or Normal, and
// as Pressed again if the pointer returns before the release.
Selectable::SelectionState Selectable::currentSelectionState() const {
    if (!IsInteractable()) {
        return SelectionState::Disabled;
    }
    if (_isPointerDown && _isPointerInside) {
        return SelectionState::Pressed;
    }
    if (_hasSelection) {
        return SelectionState::Selected;
    }
    if (_isPointerInside) {
        return SelectionState::Highlighted;
    }
    return SelectionState::Normal;
}

void Selectable::Select() {
    if (EventSystem* events = Events(); events && isActiveAndEnabled() && IsInteractable()) {
        // Only asks the event system; the selection flag itself is set in OnSelect.
        events->SetSelectedGameObject(gameObject());
    }
}

void Selectable::OnPointerDown(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left) {
        return;
    }
    if (IsInteractable()) {
        Select();
    }
    // Recorded even when the control is not interactable; the state remains Disabled then, because
    // that test comes first.
    _isPointerDown = true;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnPointerUp(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left) {
        return;
    }
    // Cleared whether or not the control is interactable, so a press cannot outlast its release
    // when input was turned off in between.
    _isPointerDown = false;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    _isPointerInside = true;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnPointerExit(PointerEventData&) {
    _isPointerInside = false;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnSelect(BaseEventData&) {
    _hasSelection = true;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnDeselect(BaseEventData&) {
    _hasSelection = false;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::Awake() {
    // A graphic assigned before this point is kept; the search is only a fallback.
    if (!_targetGraphic.IsSet()) {
        _targetGraphic = GetComponent<Graphic>();
    }
}

void Selectable::OnEnable() {
    // Set before the evaluation, so a control that is enabled while non-interactable is not taken
    // for one that has just lost its input.
    _lastInteractable = IsInteractable();
    EvaluateAndTransitionToSelectionState(true);
}

void Selectable::OnDisable() {
    ClearState();
    if (EventSystem* events = Events(); events && events->currentSelectedGameObject() == gameObject()) {
        events->SetSelectedGameObject(nullptr);
    }
    // Needed besides the call above, which is skipped without an event system or when another
    // object is selected.
    _hasSelection = false;
    DoStateTransition(SelectionState::Normal, true);
}

void Selectable::Update() {
    // The remembered value is not updated here but in the evaluation, which needs the old one to
    // see the change.
    if (const bool now = IsInteractable(); now != _lastInteractable) {
        EvaluateAndTransitionToSelectionState();
    }
}

void Selectable::ClearState() {
    _isPointerDown = false;
    _isPointerInside = false;
}

void Selectable::EvaluateAndTransitionToSelectionState(bool instant) {
    // Leaves the remembered interactable value untouched while inactive; OnEnable reads it anew.
    if (!isActiveAndEnabled()) {
        return;
    }
    const bool interactable = IsInteractable();
    if (!interactable && _lastInteractable) {
        // A control that stops taking input lets go of the press and the selection.
        _isPointerDown = false;
        if (EventSystem* events = Events(); events && events->currentSelectedGameObject() == gameObject()) {
            events->SetSelectedGameObject(nullptr);
        }
    }
    // Stored only after the test above, which compares the new value with the previous one.
    _lastInteractable = interactable;
    DoStateTransition(currentSelectionState(), instant);
}

void Selectable::DoStateTransition(SelectionState state, bool instant) {
    Graphic* graphic = targetGraphic();
    // Without a graphic nothing is drawn, but the flags and the selection work as before.
    if (!graphic || !isActiveAndEnabled()) {
        return;
    }
    switch (_transition) {
    case Transition::ColorTint: {
        Color tint = _colors.normalColor;
        switch (state) {
        case SelectionState::Normal:
            tint = _colors.normalColor;
            break;
        case SelectionState::Highlighted:
            tint = _colors.highlightedColor;
            break;
        case SelectionState::Pressed:
            tint = _colors.pressedColor;
            break;
        case SelectionState::Selected:
            tint = _colors.selectedColor;
            break;
        case SelectionState::Disabled:
            tint = _colors.disabledColor;
            break;
        }
        // An instant change passes a duration of 0; otherwise the block's fade time applies, 0.1
        // seconds by default.
        graphic->CrossFadeColor(tint * _colors.colorMultiplier, instant ? 0 : _colors.fadeDuration, true,
                                true);
        break;
    }
    case Transition::SpriteSwap: {
        // Only an Image can take an override sprite; with another kind of graphic the state
        // changes without a visible effect.
        auto* swap = dynamic_cast<Image*>(graphic);
        if (!swap) {
            break;
        }
        switch (state) {
        case SelectionState::Normal:
            // Normal has no sprite of its own in this switch; it removes the override that another
            // state set.
            swap->SetOverrideSprite(nullptr);
            break;
        case SelectionState::Highlighted:
            swap->SetOverrideSprite(_spriteState.highlightedSprite);
            break;
        case SelectionState::Pressed:
            swap->SetOverrideSprite(_spriteState.pressedSprite);
            break;
        case SelectionState::Selected:
            swap->SetOverrideSprite(_spriteState.selectedSprite);
            break;
        case SelectionState::Disabled:
            swap->SetOverrideSprite(_spriteState.disabledSprite);
            break;
        }
        break;
    }
    case Transition::None:
        break;
    }
}

} // namespace Corvane::Engine
