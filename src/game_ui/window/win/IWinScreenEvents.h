#pragma once

#include "base/Event.h"

#include <cstdint>
#include <functional>

namespace Corvane::VaneUI::Widgets {
class VaneWidgetId;
}

namespace Corvane::Tallyrun::GameUi {

// What the result window needs of the events framework.
class IWinScreenEvents {
public:
    virtual ~IWinScreenEvents() = default;

    // The event finished during this run.
    virtual bool IsEventFinished(std::uint32_t eventId) const = 0;
    // Asks the event modules in order to show a popup over the result; true
    // when one did (it calls `onPopupClosed`, when given, as it closes).
    virtual bool TryShowPopupOnWinScreen(std::function<void()> onPopupClosed) = 0;
    // Raised when an event module wants its popup shown.
    virtual Base::Event<>& ShowPopupRequest() = 0;
    // Raised with a card's id when its event module wants it gone (its
    // event ended).
    virtual Base::Event<const VaneUI::Widgets::VaneWidgetId&>& TerminateWidgetRequest() = 0;
};

// The events framework while it is not running: nothing finished, no popups.
class NoWinScreenEvents final : public IWinScreenEvents {
public:
    bool IsEventFinished(std::uint32_t) const override { return false; }
    bool TryShowPopupOnWinScreen(std::function<void()>) override { return false; }
    Base::Event<>& ShowPopupRequest() override { return _showPopupRequest; }
    Base::Event<const VaneUI::Widgets::VaneWidgetId&>& TerminateWidgetRequest() override {
        return _terminateWidgetRequest;
    }

private:
    Base::Event<> _showPopupRequest;
    Base::Event<const VaneUI::Widgets::VaneWidgetId&> _terminateWidgetRequest;
};

} // namespace Corvane::Tallyrun::GameUi
