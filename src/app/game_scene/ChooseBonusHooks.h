#pragma once

#include "base/Subscription.h"
#include "engine/Object.h"
#include "game_ui/window/bonus/BonusModificatorTagContainerView.h"
#include "game_ui/window/bonus/BonusModificatorVisuals.h"
#include "session/bonus/ChooseBonusController.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

namespace Corvane::Localization {
class ILocalizationController;
}
namespace Corvane::Platform {
class IGameAnalyticsSender;
class IRewardedWrapper;
} // namespace Corvane::Platform
namespace Corvane::VaneUI {
class IWindowsManager;
}
namespace Corvane::Tallyrun::Gameplay {
class GameUiLocker;
class IGameEvents;
class ISignalsToViewReceiver;
struct CellsAddedEventData;
} // namespace Corvane::Tallyrun::Gameplay

namespace Corvane::Tallyrun::GameUi {

class GameWindowView;

// The game scene's bonus after a field clear in the default game: binds the
// game window's tag bar to the stage bonus, opens the choose-bonus window at
// the moments the remote flags ask for, and passes the game's matches on.
// Made with the scene; main thread only.
class ChooseBonusHooks {
public:
    struct Services {
        std::shared_ptr<Gameplay::ChooseBonus::ChooseBonusController> Controller;
        std::shared_ptr<Gameplay::ChooseBonus::BonusModificatorCatalog> Catalog;
        std::shared_ptr<const Economy::IExtendedParamsProvider> Params;
        std::shared_ptr<Platform::IGameAnalyticsSender> Analytics;
        // The card button's adverts.
        std::shared_ptr<Platform::IRewardedWrapper> Rewarded;
        std::shared_ptr<Gameplay::ISignalsToViewReceiver> ViewReceiver;
        std::shared_ptr<Gameplay::IGameEvents> GameEvents;
        std::shared_ptr<Gameplay::GameUiLocker> Locker;
        VaneUI::IWindowsManager* Windows = nullptr;
        std::filesystem::path Assets;
        // Without it the tag bar and the window are never shown.
        std::shared_ptr<Localization::ILocalizationController> Localization;
    };

    // Without a controller, windows or remote parameters nothing is ever
    // wired or opened and the game runs without the stage bonus.
    explicit ChooseBonusHooks(Services services);
    ChooseBonusHooks(const ChooseBonusHooks&) = delete;
    ChooseBonusHooks& operator=(const ChooseBonusHooks&) = delete;

    bool HasBonus() const { return _enabled; }
    // Whether hooks made over these would have the bonus: the board's
    // controller is made before the hooks and takes the offer only then.
    static bool IsEnabled(const Gameplay::ChooseBonus::ChooseBonusController* controller,
                          const VaneUI::IWindowsManager* windows,
                          const Economy::IExtendedParamsProvider* params) {
        return controller && windows && params;
    }
    // The start's step 10: the saved bonuses, the tag bar and the hooks.
    // `stageClearCount` answers the running game's field clears.
    void Wire(GameWindowView* window, std::function<std::int32_t()> stageClearCount);
    // The take-down's steps 5 and 9.
    void Unwire();
    // Opens the window as a popup over the game window.
    void Open(const Gameplay::ChooseBonus::ChooseBonusWindowSettings& settings);

private:
    void ShowChooseBonus();
    void ShowChooseBonusAtStageClear(const Gameplay::CellsAddedEventData& data);
    bool IsGameWindowOnTop() const;

    Services _services;
    bool _enabled = false;
    Gameplay::ChooseBonus::BonusModificatorVisuals _visuals;
    std::shared_ptr<Localization::ILocalizationController> _l10n;
    Engine::Handle<Gameplay::ChooseBonus::BonusModificatorTagContainerView> _bar;
    std::function<std::int32_t()> _stageClearCount;
    Base::Subscription _gameViewShowed;
    Base::Subscription _addCellsShown;
    Base::Subscription _windowOpened;
    Base::Subscription _match;
};

} // namespace Corvane::Tallyrun::GameUi
