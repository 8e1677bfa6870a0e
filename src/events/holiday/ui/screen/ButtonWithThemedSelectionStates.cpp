/*
 * Recolours a button's graphics from the event's theme whenever its selection state changes.
 * Configure collects the colour lists on the button's object and binds them to the themes; after
 * that DoStateTransition passes each new state to ApplyState, which picks one list and has it
 * Apply its colours. States that arrive before Configure are only recorded.
 */
#include "events/holiday/ui/screen/ButtonWithThemedSelectionStates.h"

#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/tween/Tweens.h"
#include "events/framework/ui/themes/SubControllerThemes.h"

namespace Corvane::Tallyrun::Events::Preparation {

using List = ThemedColorListForSelectionState;
using Themed = ButtonWithThemedSelectionStates;

void List::DescribeCopy(Engine::CopyDescription<List>& d) {
    d.Base<Engine::Behaviour>().Field(&List::_selectionState).Field(&List::_alpha).Field(&List::_elements);
}

void List::Initialize(std::weak_ptr<Core::SubControllerThemes> themes, std::uint32_t eventType,
                      std::uint32_t eventId) {
    _themes = std::move(themes);
    _eventType = eventType;
    _eventId = eventId;
    _initialized = true;
}

void List::Stop() {
    if (_animation.IsActive()) {
        _animation.Kill(true);
    }
    _animation = {};
}

void List::Apply(bool withAnimation) {
    // Runs ahead of the checks, so even a pass that writes nothing ends the previous animation,
    // and two passes never tween the same graphic at once.
    Stop();
    const auto themes = _themes.lock();
    if (!_initialized || !themes) {
        return;
    }
    if (withAnimation) {
        _animation = Engine::Tweens::NewSequence();
    }
    for (const Localization::ThemedColorData& element : _elements) {
        Engine::Graphic* graphic = element.Graphic.Get();
        std::optional<Engine::Color> color =
            graphic ? themes->GetColor(_eventType, _eventId, element.Key, true, true) : std::nullopt;
        if (!color) {
            return; // the rest of the pass keeps its colours
        }
        // With _alpha 0.5, a theme colour of alpha 1 is written with 0.5; an element with UseAlpha
        // keeps the theme's 1.
        if (!element.UseAlpha) {
            color->a = _alpha;
        }
        if (withAnimation) {
            const Engine::Color exact = *color;
            // Joined tweens run side by side, so the whole pass takes 0.3 s however many elements
            // there are.
            _animation.Join(
                Engine::Tweens::GraphicColor(graphic, exact, AnimationDuration).OnComplete([graphic, exact] {
                    graphic->SetColor(exact);
                }));
        } else {
            graphic->SetColor(*color);
        }
    }
}

void Themed::DescribeCopy(Engine::CopyDescription<Themed>& d) {
    d.Base<Engine::Button>().Field(&Themed::ChangeStateWithAnimation);
}

void Themed::Configure(const std::weak_ptr<Core::SubControllerThemes>& themes, std::uint32_t eventType,
                       std::uint32_t eventId) {
    if (_isInitialized) {
        return;
    }
    _isInitialized = true;
    _themedColorLists = gameObject()->GetComponents<List>();
    for (List* list : _themedColorLists) {
        list->Initialize(themes, eventType, eventId);
        // With several normal lists the first one found is the fallback, matching the first-match
        // search in ApplyState.
        if (!_normalStateThemedColorList && list->_selectionState == SelectionState::Normal) {
            _normalStateThemedColorList = list;
        }
    }
    // Goes to ApplyState directly because the state may already be recorded, and DoStateTransition
    // would then skip it and leave the button unpainted.
    ApplyState(IsInteractable() ? SelectionState::Normal : SelectionState::Disabled);
}

void Themed::DoStateTransition(SelectionState state, bool instant) {
    Engine::Button::DoStateTransition(state, instant);
    // _state starts empty and so differs from every state: the first transition always gets
    // through. A repeated state does not restart the colours.
    if (state != _state) {
        ApplyState(state);
    }
}

void Themed::ApplyState(SelectionState state) {
    _state = state;
    if (!_isInitialized) {
        return;
    }
    // With neither a list for the state nor a normal one, the graphics keep the colours of the
    // state before.
    List* chosen = _normalStateThemedColorList;
    for (List* list : _themedColorLists) {
        if (list->_selectionState == state) {
            chosen = list;
            break;
        }
    }
    if (chosen) {
        chosen->Apply(ChangeStateWithAnimation);
    }
}

} // namespace Corvane::Tallyrun::Events::Preparation
