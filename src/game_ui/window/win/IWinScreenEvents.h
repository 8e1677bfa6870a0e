#pragma once

#include "base/Event.h"

#include <cstdint>
#include <functional>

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
};

// The events framework while it is not running: nothing finished, no popups.
class NoWinScreenEvents final : public IWinScreenEvents {
public:
    bool IsEventFinished(std::uint32_t) const override { return false; }
    bool TryShowPopupOnWinScreen(std::function<void()>) override { return false; }
    Base::Event<>& ShowPopupRequest() override { return _showPopupRequest; }

private:
    Base::Event<> _showPopupRequest;
};

} // namespace Corvane::Tallyrun::GameUi
