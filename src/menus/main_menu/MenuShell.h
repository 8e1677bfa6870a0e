#pragma once

#include "menus/main_menu/IMenuShell.h"
#include "ui/helpers/InterstitialAdverts.h"

#include <memory>

namespace Corvane::Tallyrun::Sound {
class IPlaybackController;
}

namespace Corvane::Tallyrun::Menus {

// The menus' shell side over the scene helper, the adverts, the
// application helpers and the sounds. Without adverts no interstitial ever
// shows; without sounds the clicks are silent.
class MenuShell final : public IMenuShell {
public:
    MenuShell(std::shared_ptr<Platform::IAdsManagerTallyrun> ads,
              std::shared_ptr<Sound::IPlaybackController> sounds);

    void LoadGameScene(GameStartPlacement placement) override;
    bool ShowInterstitialAd(const std::string& placement) override { return _interstitials.Show(placement); }
    Base::Event<Platform::AdState>& InterstitialStateChanged() override {
        return _interstitials.StateChanged();
    }
    void GoToBackground() override;
    void PlayClickSound() override;

private:
    UI::InterstitialAdverts _interstitials;
    std::shared_ptr<Sound::IPlaybackController> _sounds;
};

} // namespace Corvane::Tallyrun::Menus
