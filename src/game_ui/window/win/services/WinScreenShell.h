#pragma once

#include "base/Subscription.h"
#include "game_ui/window/win/IWinScreenShell.h"
#include "ui/helpers/InterstitialAdverts.h"

#include <functional>
#include <memory>

namespace Corvane::Tallyrun::GameUi {

// The result window's shell side over the scene helper and the adverts.
// The loader window is not part of this game yet: it is not drawn (the wait
// still ends with the advert).
class WinScreenShell final : public IWinScreenShell {
public:
    using ScreenActionSink = std::function<void(std::string_view placement, std::string_view action,
                                                const std::vector<std::string>&)>;

    // Without adverts no interstitial ever shows; without a sink the screen
    // actions go nowhere; without `isGameSceneActive` the game scene counts
    // as active.
    explicit WinScreenShell(std::shared_ptr<Platform::IAdsManagerTallyrun> ads,
                            ScreenActionSink screenActions = {},
                            std::function<bool()> isGameSceneActive = {});

    void LoadGameScene(std::optional<GameStartPlacement> placement) override;
    void LoadMenuScene() override;
    // Shows the interstitial when one is ready; `closed` follows when it is over.
    bool ShowInterstitialAd(const std::string& placement) override;
    Base::Event<Platform::AdState>& InterstitialStateChanged() override {
        return _interstitials.StateChanged();
    }
    // Through the gate when one is set; without one no rate-us prompt is
    // ever due, so only a missing advert goes on at once.
    void ShowWinAdIfNeeded(std::function<void()> onFinish) override;
    // The game scene's "game_win" gate (the interstitial that gives way to
    // rate-us); it runs `onFinish` when the screen may go on.
    void SetWinAdGate(std::function<void(std::function<void()> onFinish)> gate) {
        _winAdGate = std::move(gate);
    }
    void OpenLoaderWindow() override {}
    void CloseLoaderWindow() override {}
    void LockOrientation() override;
    void UnlockOrientation() override;
    // The rate-us prompt for a placement, and the test of its windows; until
    // they are set no prompt shows and no window is one.
    struct RateUs {
        std::function<void(std::string_view placement)> Show;
        std::function<bool(const VaneUI::IWindowController&)> IsWindow;
    };
    void SetRateUs(RateUs rateUs) { _rateUs = std::move(rateUs); }
    void ShowRateDialog(std::string_view placement) override;
    bool IsRateUsWindow(const VaneUI::IWindowController& window) const override;
    void SendScreenAction(std::string_view placement, std::string_view action,
                          const std::vector<std::string>& seenWidgets) override;

private:
    UI::InterstitialAdverts _interstitials;
    ScreenActionSink _screenActions;
    std::function<bool()> _isGameSceneActive;
    Base::Subscription _winAdSubscription;
    RateUs _rateUs;
    std::function<void(std::function<void()>)> _winAdGate;
};

} // namespace Corvane::Tallyrun::GameUi
