#pragma once

#include "base/Event.h"
#include "base/Subscription.h"
#include "engine/Screen.h"

#include <cstdint>
#include <functional>

namespace Corvane::Tallyrun {

// The screen's sleep timeout values.
namespace SleepTimeout = Engine::SleepTimeout;

// What the sleep timeout needs to know of a window that opened.
enum class OpenedWindowKind { Game, Tutorial, Other };

// Keeps the screen on while the board or the tutorial is the newest window,
// unless the player turned auto-lock on; every other window returns to the
// system timeout. From Init on it follows every window any windows manager
// opens (WindowsManager::OpenWindowStatic); nothing happens before.
class SleepTimeoutController {
public:
    // Reads the player's auto-lock setting when a window opens.
    using AutoLockSetting = std::function<bool()>;
    // Applies a timeout to the screen.
    using ScreenTimeout = std::function<void(std::int32_t)>;

    // The one controller of the current runtime, enabled from the start.
    static SleepTimeoutController& Instance();

    // Subscribes to the windows managers' opened windows; a second call
    // replaces the first.
    void Init(AutoLockSetting isAutoLock, ScreenTimeout applyTimeout);
    void SetEnabled(bool enabled) { _isEnabled = enabled; }
    void OnWindowOpened(OpenedWindowKind window);
    // Raised with each timeout applied, after the screen got it.
    Base::Event<std::int32_t>& Applied() { return _applied; }

private:
    AutoLockSetting _isAutoLock;
    ScreenTimeout _applyTimeout;
    bool _isEnabled = true;
    Base::Subscription _windowOpened;
    Base::Event<std::int32_t> _applied;
};

} // namespace Corvane::Tallyrun
