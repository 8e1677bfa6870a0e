#pragma once

#include "base/Subscription.h"
#include "core/api/GameStartPlacement.h"
#include "session/api/GameType.h"
#include "session/api/IGameData.h"

#include <functional>
#include <memory>

namespace Corvane::Platform {
class IAdsManagerTallyrun;
}
namespace Corvane::VaneUI {
class IWindowsManager;
}
namespace Corvane::Tallyrun::Data {
class GameProfileManager;
class UserProfileManager;
} // namespace Corvane::Tallyrun::Data
namespace Corvane::Tallyrun::Gameplay {
class GameStrategyManager;
class IGamePreparation;
} // namespace Corvane::Tallyrun::Gameplay
namespace Corvane::Tallyrun::UI {
class InterstitialAdverts;
}

namespace Corvane::Tallyrun {

// The shared start of a prepared game (the daily challenge's days, the
// events' levels): counts the attempt, shows the start interstitial under
// the loader, then prepares the game, lets the mode set its target and
// loads the game scene. One start at a time: a newer one replaces a start
// still waiting for its interstitial. Main thread.
class StartGameHelper {
public:
    struct Services {
        std::shared_ptr<Data::UserProfileManager> UserProfile;
        std::shared_ptr<Data::GameProfileManager> GameProfile;
        std::shared_ptr<Gameplay::IGamePreparation> Games;
        std::shared_ptr<Gameplay::GameStrategyManager> Strategies;
        std::shared_ptr<Platform::IAdsManagerTallyrun> Ads;
        // Where the loader opens; null: none shows.
        std::function<VaneUI::IWindowsManager*()> Windows;
        std::function<void(GameStartPlacement)> LoadGameScene;
    };

    explicit StartGameHelper(Services services);
    ~StartGameHelper();

    // "game_restart" when restartPlacement, else "game_start".
    void StartGameWithInterstitial(Gameplay::GameType mode, GameStartPlacement startPlacement,
                                   std::shared_ptr<Gameplay::IGameData> gameData, bool hasProgress,
                                   bool restartPlacement);

private:
    void OnClosed();

    Services _services;
    std::unique_ptr<UI::InterstitialAdverts> _adverts;
    Base::Subscription _closed;
    std::function<void()> _pending;
    bool _loaderOpen = false;
};

} // namespace Corvane::Tallyrun
