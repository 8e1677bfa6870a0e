#pragma once

#include "base/Event.h"
#include "core/api/GameStartPlacement.h"
#include "session/api/platform/AdState.h"
#include "ui/windows/IWindowController.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Corvane::Tallyrun::GameUi {

// What the result window needs of the shell and the platform: scenes,
// adverts, the loader window, the orientation lock, the rate-us dialog and
// analytics.
class IWinScreenShell {
public:
    virtual ~IWinScreenShell() = default;

    virtual void LoadGameScene(std::optional<GameStartPlacement> placement) = 0;
    virtual void LoadMenuScene() = 0;
    // True when the interstitial shows; its states then arrive through
    // InterstitialStateChanged.
    virtual bool ShowInterstitialAd(const std::string& placement) = 0;
    virtual Base::Event<Platform::AdState>& InterstitialStateChanged() = 0;
    // The "game_win" interstitial of a won game's result: none while the
    // rate-us prompt is due; `onFinish` runs once when the advert has closed,
    // at once when none shows, never once the game scene is gone.
    virtual void ShowWinAdIfNeeded(std::function<void()> onFinish) = 0;
    // The loader window as a popup over the result, and closing it again
    // (the window below comes back).
    virtual void OpenLoaderWindow() = 0;
    virtual void CloseLoaderWindow() = 0;
    // Tablets only; phones keep their orientation.
    virtual void LockOrientation() = 0;
    virtual void UnlockOrientation() = 0;
    // Opens the rate-us dialog when its own conditions allow.
    virtual void ShowRateDialog(std::string_view placement) = 0;
    // The window is the rate-us dialog.
    virtual bool IsRateUsWindow(const VaneUI::IWindowController& window) const = 0;
    // The screen action: placement, action and the analytics names of the
    // cards the player saw.
    virtual void SendScreenAction(std::string_view placement, std::string_view action,
                                  const std::vector<std::string>& seenWidgets) = 0;
};

} // namespace Corvane::Tallyrun::GameUi
