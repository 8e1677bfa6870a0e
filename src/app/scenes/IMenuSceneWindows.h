#pragma once

#include "base/Subscription.h"
#include "core/di/Bindable.h"

#include <functional>

namespace Corvane::VaneUI {
class IWindowsManager;
}

namespace Corvane::Tallyrun::DailyChallenge::DailyChallengeCalendarOpener {
struct OpenRequest;
}

namespace Corvane::Tallyrun {

// The menu scene's windows as its controller drives them; the scene's
// context binds them (app/menu_scene), so the shell's scene flow runs
// without the menus' libraries too.
class IMenuSceneWindows : public virtual Core::Bindable {
public:
    // The first window: the main menu, switched in without a transition.
    virtual void OpenMainMenu() = 0;
    virtual bool IsMainScreenOnTop() const = 0;
    virtual bool IsTopWindowSubscribed() const = 0;
    // The scene's window manager, for the modules that open their own
    // windows (the avatars' reward screen); null without one.
    virtual VaneUI::IWindowsManager* WindowsManager() const { return nullptr; }
    // The daily challenge's calendar over the main menu; false when the
    // module has none (not made, not initialised).
    virtual bool
    OpenDailyChallengeCalendar(const DailyChallenge::DailyChallengeCalendarOpener::OpenRequest&) {
        return false;
    }
    // `handler` runs after each window of the scene closes.
    [[nodiscard]] virtual Base::Subscription SubscribeWindowClosed(std::function<void()> handler) = 0;
};

} // namespace Corvane::Tallyrun
