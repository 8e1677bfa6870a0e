#pragma once

#include "core/di/Bindable.h"
#include "platform/api/NoSupportDesk.h"

#include <functional>
#include <memory>

namespace Corvane::Localization {
class ILocalizationController;
}
namespace Corvane::Platform {
class IBannerAdverts;
class IGameAnalyticsSender;
class IRewardedWrapper;
} // namespace Corvane::Platform
namespace Corvane::Tallyrun::Boosters {
class BoosterFacade;
}
namespace Corvane::Tallyrun::Boosters::Views::BoosterButtonBuilder {
struct BoosterIcons;
}
namespace Corvane::Tallyrun::Coins {
class ICoinsValueProvider;
}
namespace Corvane::Tallyrun::Data {
class GameProfileManager;
class HighScoresFacade;
class IGameModelManager;
} // namespace Corvane::Tallyrun::Data
namespace Corvane::Tallyrun::Economy {
class IExtendedParamsProvider;
}
namespace Corvane::Tallyrun::Gameplay {
class GameStrategyManager;
class GameUiLocker;
class IGameEvents;
class ISignalsToViewReceiver;
class ISignalsToViewSender;
} // namespace Corvane::Tallyrun::Gameplay
namespace Corvane::Tallyrun::Haptic {
class IHapticProvider;
}

namespace Corvane::Tallyrun::GameUi {

class IBoardScrollController;
class IBoardViewController;
class IEmojiDataProvider;
class IScreenImprovementsWrapper;

// What the game window and its view use of the rest of the game, bound once
// per game scene (in the scene's context or the project's) before the
// window opens; the window finds it by type when it is made. Every member
// may be empty (the support desk is a null object instead): the window then
// acts as with the desktop host's answers (no banner, no rewarded advert, no
// haptics, no unread replies, texts from the installed localisation).
class GameWindowServices final : public virtual Core::Bindable {
public:
    std::shared_ptr<Data::GameProfileManager> GameProfile;
    std::shared_ptr<const Data::IGameModelManager> GameModel;
    std::shared_ptr<Gameplay::GameStrategyManager> Strategies;
    std::shared_ptr<Platform::IGameAnalyticsSender> Analytics;
    std::shared_ptr<Platform::IRewardedWrapper> Rewarded;
    std::shared_ptr<Platform::IBannerAdverts> Banner;
    std::shared_ptr<Data::HighScoresFacade> HighScores;
    std::shared_ptr<Haptic::IHapticProvider> Haptics;
    std::shared_ptr<const IScreenImprovementsWrapper> Improvements;
    std::shared_ptr<Gameplay::IGameEvents> GameEvents;
    std::shared_ptr<Gameplay::ISignalsToViewReceiver> SignalsReceiver;
    std::shared_ptr<Gameplay::ISignalsToViewSender> SignalsSender;
    // The unread replies on the settings button's badge.
    std::shared_ptr<Platform::IVaneZendesk> SupportDesk = std::make_shared<Platform::NoSupportDesk>();
    std::shared_ptr<Boosters::BoosterFacade> Boosters;
    // The game screen's coins value; empty: the counter stays hidden.
    std::shared_ptr<Coins::ICoinsValueProvider> GameViewCoins;
    // Empty: the booster buttons show plain squares for icons.
    std::shared_ptr<const Boosters::Views::BoosterButtonBuilder::BoosterIcons> BoosterIcons;
    std::shared_ptr<const Economy::IExtendedParamsProvider> Params;
    std::shared_ptr<IEmojiDataProvider> Emoji;
    std::shared_ptr<Gameplay::GameUiLocker> UiLocker;
    std::shared_ptr<IBoardViewController> BoardViewController;
    std::shared_ptr<IBoardScrollController> BoardScroll;
    // Null: ILocalizationController::Instance().
    std::shared_ptr<const Localization::ILocalizationController> Localization;
    // Defaults: SceneHelper's menu load and active-scene test, and never
    // quitting.
    std::function<void()> LoadMenuScene;
    std::function<bool()> IsGameScene;
    std::function<bool()> IsQuitting;
    // The game screen's "adaptive_ui" flag; empty is off.
    std::function<bool()> UseAdaptiveUi;

    // The bound instance, or an empty one when none is bound.
    static std::shared_ptr<const GameWindowServices> Find();
};

} // namespace Corvane::Tallyrun::GameUi
