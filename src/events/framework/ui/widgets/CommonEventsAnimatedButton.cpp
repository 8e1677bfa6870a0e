/*
 * Holds back the kit button's start and state animation until an event is bound, so that the first
 * styling already reads the event's colours.
 */
#include "events/framework/ui/widgets/CommonEventsAnimatedButton.h"

#include "events/framework/ui/widgets/CommonEventsButtonStyle.h"

#include <memory>

namespace Corvane::Tallyrun::Events::Core {

void CommonEventsAnimatedButton::Start() {
    if (_isInitializeOnStart) {
        UiElements::VaneAnimatedButton::Start();
    } else {
        // Goes past the animated button's own Start to the engine button's.
        Engine::Button::Start();
    }
}

void CommonEventsAnimatedButton::EventInitialize(std::weak_ptr<SubControllerThemes> themes,
                                                 std::uint32_t eventType, std::uint32_t eventId) {
    // A style of another type, or none, is left unbound and the button is still set up.
    if (auto style = std::dynamic_pointer_cast<CommonEventsButtonStyle>(StyleSettings)) {
        style->Initialize(eventType, eventId, std::move(themes));
    }
    Initialize();
    UpdateLayout();
    UpdateStyle(UiElements::VaneButtonState::Normal);
    // Set last: state transitions raised during the setup are dropped, and the Normal look comes
    // from UpdateStyle alone.
    _isInitialized = true;
}

void CommonEventsAnimatedButton::DoStateTransition(SelectionState state, bool instant) {
    if (_isInitialized) {
        UiElements::VaneAnimatedButton::DoStateTransition(state, instant);
    }
}

} // namespace Corvane::Tallyrun::Events::Core
