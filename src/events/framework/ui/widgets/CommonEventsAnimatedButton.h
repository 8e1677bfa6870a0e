#pragma once

#include "engine/CopyDescription.h"
#include "ui/elements/VaneAnimatedButton.h"

#include <cstdint>
#include <memory>

namespace Corvane::Tallyrun::Events::Core {

class SubControllerThemes;

// The kit's push button over an event's looks: it waits for its event
// before it styles itself or animates a state, unless its template asks to
// start as a plain kit button.
class CommonEventsAnimatedButton : public UiElements::VaneAnimatedButton {
public:
    static void DescribeCopy(Engine::CopyDescription<CommonEventsAnimatedButton>& d) {
        d.Base<UiElements::VaneAnimatedButton>().Field(&CommonEventsAnimatedButton::_isInitializeOnStart);
    }

    // Binds an event style to the event and its looks, then initialises,
    // lays out and styles the button for its Normal state.
    void EventInitialize(std::weak_ptr<SubControllerThemes> themes, std::uint32_t eventType,
                         std::uint32_t eventId);
    bool IsEventInitialized() const { return _isInitialized; }

    bool _isInitializeOnStart = false;

protected:
    void Start() override;
    void DoStateTransition(SelectionState state, bool instant) override;

private:
    bool _isInitialized = false;
};

} // namespace Corvane::Tallyrun::Events::Core
