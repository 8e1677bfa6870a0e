#pragma once

#include "engine/CopyDescription.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "l10n/themes/ThemedLists.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Events::Core {

class SubControllerThemes;

struct CommonEventsThemedButtonStateDataMinimal {
    float Alpha = 1;
    std::vector<Localization::ThemedColorData> StateElements;
};

struct CommonEventsThemedButtonStateData {
    Engine::Selectable::SelectionState State = Engine::Selectable::SelectionState::Normal;
    float Alpha = 1;
    std::vector<Localization::ThemedColorData> StateElements;
};

// A button whose graphics take the event theme's colours of its state: the
// normal data serves every state without its own; a colour element without
// UseAlpha takes the state's alpha. With ChangeStateWithAnimation the
// colours tween (linear, _animationDuration). Before Initialize, and once
// the themes are gone, it shows nothing of its own: its graphics keep their
// last colours.
class CommonEventsThemedStatesButton : public Engine::Button {
public:
    static void DescribeCopy(Engine::CopyDescription<CommonEventsThemedStatesButton>& d);

    bool ChangeStateWithAnimation = false;
    float _animationDuration = 0.3f;
    CommonEventsThemedButtonStateDataMinimal _normalStateData;
    std::vector<CommonEventsThemedButtonStateData> _statesData;

    // Once only: binds the event and shows Normal (Disabled when not
    // interactable) at once.
    void Initialize(std::weak_ptr<SubControllerThemes> themes, std::uint32_t eventTypeId,
                    std::uint32_t eventId);

protected:
    void DoStateTransition(SelectionState state, bool instant) override;
    void OnDisable() override;
    void OnDestroy() override { Finish(); }

private:
    void ApplyState(float alpha, const std::vector<Localization::ThemedColorData>& elements, bool instant);
    void Finish();

    std::weak_ptr<SubControllerThemes> _themes;
    std::uint32_t _eventTypeId = 0;
    std::uint32_t _eventId = 0;
    bool _isInitialized = false;
    bool _areStatesNull = true;
    int _state = -1;
    Engine::Sequence _sequence;
};

} // namespace Corvane::Tallyrun::Events::Core
