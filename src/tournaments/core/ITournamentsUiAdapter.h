#pragma once

namespace Corvane::VaneUI {
class IWindowsManager;
}

namespace Corvane::Tallyrun::Tournaments {

// The game's windows as the module's screens and popups reach them.
class ITournamentsUiAdapter {
public:
    virtual ~ITournamentsUiAdapter() = default;
    // Null when no UI can be shown now; a requested popup then stays pending.
    virtual VaneUI::IWindowsManager* GetWindowsManager() = 0;
    // A popup is queued: the game calls TryShowPendingPopUp when its main
    // screen allows.
    virtual void RequestShowPopUp() = 0;
    virtual void CancelRequestShowPopup() = 0;
    virtual void OnLeaderboardsOpened() = 0;
    virtual void OnLeaderboardsClosed() = 0;
};

} // namespace Corvane::Tallyrun::Tournaments
