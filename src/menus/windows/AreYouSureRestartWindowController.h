#pragma once

#include "base/Subscription.h"
#include "menus/windows/AreYouSureRestartWindowSettings.h"
#include "menus/windows/AreYouSureRestartWindowView.h"
#include "session/api/platform/AdState.h"
#include "ui/windows/WindowControllerBase.h"

#include <memory>
#include <optional>

namespace Corvane::Tallyrun::Menus {

class MenuServices;

// The confirmation before the default game is restarted ("game_restart"),
// opened as a popup. Restart drops the game (its best score counted, the
// bonus state, the saved files, the coin bet) and starts a new one after the
// "game_restart" interstitial; cancel goes back.
class AreYouSureRestartWindowController final
    : public VaneUI::AbstractWindowController<AreYouSureRestartWindowView>,
      public VaneUI::IOpen<AreYouSureRestartWindowSettings> {
public:
    // Throws InvalidOperationException when the menus' services are not bound.
    AreYouSureRestartWindowController();

    std::string ScreenId() const override { return "game_restart"; }
    void Open(const AreYouSureRestartWindowSettings& value) override { _settings = value; }

    void Restart();
    void Cancel();

protected:
    void OnSubscribe() override;

private:
    void Start();
    void OnInterstitialClosed(Platform::AdState state);

    std::shared_ptr<const MenuServices> _services;
    AreYouSureRestartWindowSettings _settings;
    Base::Subscription _interstitial;
};

} // namespace Corvane::Tallyrun::Menus
