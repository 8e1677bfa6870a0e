#include "events/framework/ui/widgets/CommonEventsThemedStatesButton.h"

#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/tween/Tweens.h"
#include "events/framework/ui/themes/SubControllerThemes.h"

namespace Corvane::Tallyrun::Events::Core {

namespace {

void RemapElements(std::vector<Localization::ThemedColorData>& elements, const Engine::CloneMap& map) {
    for (auto& element : elements)
        element.Graphic = Engine::Handle<Engine::Graphic>(map.Map(element.Graphic.Get()));
}

} // namespace

void CommonEventsThemedStatesButton::DescribeCopy(
    Engine::CopyDescription<CommonEventsThemedStatesButton>& d) {
    d.Base<Engine::Button>()
        .Field(&CommonEventsThemedStatesButton::ChangeStateWithAnimation)
        .Field(&CommonEventsThemedStatesButton::_animationDuration)
        .Mapped(&CommonEventsThemedStatesButton::_normalStateData,
                [](CommonEventsThemedButtonStateDataMinimal& data, const Engine::CloneMap& map) {
                    RemapElements(data.StateElements, map);
                })
        .Mapped(&CommonEventsThemedStatesButton::_statesData,
                [](std::vector<CommonEventsThemedButtonStateData>& states, const Engine::CloneMap& map) {
                    for (auto& state : states)
                        RemapElements(state.StateElements, map);
                });
}

void CommonEventsThemedStatesButton::Initialize(std::weak_ptr<SubControllerThemes> themes,
                                                std::uint32_t eventTypeId, std::uint32_t eventId) {
    if (_isInitialized)
        return;
    _themes = std::move(themes);
    _eventTypeId = eventTypeId;
    _eventId = eventId;
    SetTargetGraphic(nullptr);
    SetTransition(Transition::None);
    _state = -1;
    _areStatesNull = _statesData.empty();
    _isInitialized = true;
    DoStateTransition(interactable() ? SelectionState::Normal : SelectionState::Disabled, true);
}

void CommonEventsThemedStatesButton::DoStateTransition(SelectionState state, bool instant) {
    if (!_isInitialized || static_cast<int>(state) == _state)
        return;
    _state = static_cast<int>(state);
    const bool now = instant || !ChangeStateWithAnimation;
    if (state != SelectionState::Normal && !_areStatesNull)
        for (const auto& data : _statesData)
            if (data.State == state) {
                ApplyState(data.Alpha, data.StateElements, now);
                return;
            }
    ApplyState(_normalStateData.Alpha, _normalStateData.StateElements, now);
}

void CommonEventsThemedStatesButton::ApplyState(float alpha,
                                                const std::vector<Localization::ThemedColorData>& elements,
                                                bool instant) {
    Finish();
    const auto themes = _themes.lock();
    if (elements.empty() || !themes)
        return;
    if (!instant) {
        _sequence = Engine::Tweens::NewSequence();
        _sequence.SetEase(Engine::Ease::Linear).OnComplete([this] { _sequence = {}; });
    }
    for (const auto& element : elements) {
        Engine::Graphic* graphic = element.Graphic.Get();
        if (!graphic)
            continue;
        auto color = themes->GetColor(_eventTypeId, _eventId, element.Key, true, true);
        if (!color)
            continue;
        if (!element.UseAlpha)
            color->a = alpha;
        if (instant)
            graphic->SetColor(*color);
        else
            _sequence.Join(Engine::Tweens::GraphicColor(graphic, *color, _animationDuration));
    }
}

void CommonEventsThemedStatesButton::Finish() {
    if (_sequence.IsActive())
        _sequence.Complete();
    _sequence = {};
}

void CommonEventsThemedStatesButton::OnDisable() {
    Finish();
    Engine::Button::OnDisable();
}

} // namespace Corvane::Tallyrun::Events::Core
