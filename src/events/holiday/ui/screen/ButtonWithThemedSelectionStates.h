#pragma once

#include "engine/Behaviour.h"
#include "engine/CopyDescription.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "l10n/themes/ThemedLists.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace Corvane::Tallyrun::Events::Core {
class SubControllerThemes;
}

namespace Corvane::Tallyrun::Events::Preparation {

// The colours one selection state of a themed button gives its graphics,
// from the event's theme. A pass stops at the first element whose graphic
// is missing or whose key has no colour: the elements before it keep their
// new colours. An element without UseAlpha takes `_alpha`. Once the themes
// are gone a pass writes nothing. Main thread.
class ThemedColorListForSelectionState final : public Engine::Behaviour {
public:
    static constexpr float AnimationDuration = 0.3f;
    static void DescribeCopy(Engine::CopyDescription<ThemedColorListForSelectionState>& d);

    Engine::Selectable::SelectionState _selectionState = Engine::Selectable::SelectionState::Normal;
    float _alpha = 1;
    std::vector<Localization::ThemedColorData> _elements;

    void Initialize(std::weak_ptr<Core::SubControllerThemes> themes, std::uint32_t eventType,
                    std::uint32_t eventId);
    // With animation the colours tween in 0.3 s (ending on the exact colour).
    void Apply(bool withAnimation);

protected:
    void OnDisable() override { Stop(); }
    void OnDestroy() override { Stop(); }

private:
    void Stop();
    std::weak_ptr<Core::SubControllerThemes> _themes;
    std::uint32_t _eventType = 0;
    std::uint32_t _eventId = 0;
    bool _initialized = false;
    Engine::Sequence _animation;
};

// A button whose state colours come from the lists on its object, one per
// selection state; the normal list serves a state without its own. Only the
// first Configure binds it. Main thread.
class ButtonWithThemedSelectionStates final : public Engine::Button {
public:
    static void DescribeCopy(Engine::CopyDescription<ButtonWithThemedSelectionStates>& d);

    bool ChangeStateWithAnimation = false;

    void Configure(const std::weak_ptr<Core::SubControllerThemes>& themes, std::uint32_t eventType,
                   std::uint32_t eventId);
    bool IsConfigured() const { return _isInitialized; }

protected:
    void DoStateTransition(SelectionState state, bool instant) override;

private:
    void ApplyState(SelectionState state);
    std::optional<SelectionState> _state;
    std::vector<ThemedColorListForSelectionState*> _themedColorLists;
    ThemedColorListForSelectionState* _normalStateThemedColorList = nullptr;
    bool _isInitialized = false;
};

} // namespace Corvane::Tallyrun::Events::Preparation
