#pragma once

#include "base/Event.h"
#include "core/api/GameStartPlacement.h"
#include "session/api/platform/AdState.h"

#include <string>

namespace Corvane::Tallyrun::Menus {

// What the menus ask of the shell and the platform: the game scene, the
// interstitial before a game, the app's place on the screen and the click
// sound.
class IMenuShell {
public:
    virtual ~IMenuShell() = default;

    virtual void LoadGameScene(GameStartPlacement placement) = 0;
    // True when an interstitial shows; its states then arrive through
    // InterstitialStateChanged, `closed` ending it.
    virtual bool ShowInterstitialAd(const std::string& placement) = 0;
    virtual Base::Event<Platform::AdState>& InterstitialStateChanged() = 0;
    // The app leaves the screen (the desktop window minimises).
    virtual void GoToBackground() = 0;
    virtual void PlayClickSound() = 0;
};

} // namespace Corvane::Tallyrun::Menus
