#pragma once

#include "core/di/Bindable.h"
#include "economy/ui/views/extra_challenge/ExtraChallengeGameWindowContent.h"

#include <functional>
#include <memory>

namespace Corvane::Engine {
class RectTransform;
}
namespace Corvane::Utils {
class RoutineManager;
}
namespace Corvane::Localization {
class ILocalizationController;
}
namespace Corvane::Platform {
class IBannerAdverts;
class IGameAnalyticsSender;
class IRewardedWrapper;
class IVaneZendesk;
} // namespace Corvane::Platform
namespace Corvane::Tallyrun::Boosters {
class IGameWindowBoosters;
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
class IStoreRepository;
} // namespace Corvane::Tallyrun::Economy
namespace Corvane::Tallyrun::Gameplay {
class IGameModeInfo;
class IGameUiLocker;
class IGameEvents;
class ISignalsToViewReceiver;
class ISignalsToViewSender;
} // namespace Corvane::Tallyrun::Gameplay
namespace Corvane::Tallyrun::Sound {
class IPlaybackController;
}
namespace Corvane::Tallyrun::Haptic {
class IHapticProvider;
}
namespace Corvane::Tallyrun::Queue {
class VaneQueueManager;
}

namespace Corvane::Tallyrun::GameUi {

class BoardScrollButtonsContent;
class BoardScrollButtonsController;
class GameScreenWidgets;
class IBoardScrollController;
class IBoardViewController;
class IEmojiDataProvider;
class IEmojiPopupEventsReceiver;
class IScreenImprovementsWrapper;

// What the game window and its view use of the rest of the game, bound once
// per game scene (in the scene's context or the project's) before the
// window opens; the window finds it by type when it is made. The records,
// the hub, the view buses, the lock, the remote parameters and the high
// scores are required. Every other member may be left empty: Find puts its
// null object in its place, and the window acts as with the desktop host's
// answers (no banner, no rewarded advert, no haptics, no booster buttons,
// no board under it, no unread replies).
class GameWindowServices final : public virtual Core::Bindable {
public:
    std::shared_ptr<Data::GameProfileManager> GameProfile;
    std::shared_ptr<const Data::IGameModelManager> GameModel;
    std::shared_ptr<Data::HighScoresFacade> HighScores;
    std::shared_ptr<Gameplay::IGameEvents> GameEvents;
    std::shared_ptr<Gameplay::ISignalsToViewReceiver> SignalsReceiver;
    std::shared_ptr<Gameplay::ISignalsToViewSender> SignalsSender;
    std::shared_ptr<Gameplay::IGameUiLocker> UiLocker;
    std::shared_ptr<const Economy::IExtendedParamsProvider> Params;

    // Empty: the default game's answers.
    std::shared_ptr<const Gameplay::IGameModeInfo> GameMode;
    std::shared_ptr<Platform::IGameAnalyticsSender> Analytics;
    std::shared_ptr<Platform::IRewardedWrapper> Rewarded;
    std::shared_ptr<Platform::IBannerAdverts> Banner;
    // The banner space was laid out anew (`area` is it); the adverts module
    // sizes its banner to it and answers whether the device draws one there,
    // and the toolbar then sits above it. Empty: no banner is drawn.
    std::function<bool(Engine::RectTransform& area)> BannerAreaChanged;
    std::shared_ptr<Haptic::IHapticProvider> Haptics;
    // Plays the click sound of the window's own buttons; empty: silent.
    std::shared_ptr<Sound::IPlaybackController> Sounds;
    std::shared_ptr<const IScreenImprovementsWrapper> Improvements;
    std::shared_ptr<Boosters::IGameWindowBoosters> Boosters;
    // The unread replies on the settings button's badge; empty: none.
    std::shared_ptr<Platform::IVaneZendesk> SupportDesk;
    // The game screen's coins value; empty (Find keeps it so): the counter
    // stays hidden.
    std::shared_ptr<Coins::ICoinsValueProvider> GameViewCoins;
    // The coin bet's progress; empty: the bubbles stay hidden.
    ExtraChallenge::ExtraChallengeGameWindowContentData BetProgress;
    // Empty: the booster buttons show plain squares for icons.
    std::shared_ptr<const Boosters::Views::BoosterButtonBuilder::BoosterIcons> BoosterIcons;
    std::shared_ptr<IEmojiDataProvider> Emoji;
    // The digits of the digit popups; empty: those popups show their last digits.
    std::shared_ptr<IEmojiPopupEventsReceiver> EmojiEvents;
    std::shared_ptr<IBoardViewController> BoardViewController;
    std::shared_ptr<IBoardScrollController> BoardScroll;
    // Makes the board's scroll buttons over the view's page when the window
    // opens (the page is never null); empty: the page keeps its hidden
    // buttons.
    std::function<std::unique_ptr<BoardScrollButtonsController>(BoardScrollButtonsContent*)>
        MakeScrollButtons;
    // Opens the developer page from the settings window; set only in a
    // developer run, empty: the settings window has no developer entry.
    std::function<void()> OpenDeveloperPage;
    // The theme store behind the store button; empty: no store, the button
    // stays hidden.
    std::shared_ptr<Economy::IStoreRepository> Store;
    // Empty (Find keeps it so): texts read as their keys.
    std::shared_ptr<Localization::ILocalizationController> Localization;
    // Empty: SceneHelper's menu load and active-scene test, and never
    // quitting.
    std::function<void()> LoadMenuScene;
    std::function<bool()> IsGameScene;
    std::function<bool()> IsQuitting;
    // The game screen's "adaptive_ui" flag; empty is off.
    std::function<bool()> UseAdaptiveUi;
    // The module widget of the game screen, made over the view's widget
    // container when the window opens, and whether it plays (each subscribe
    // of the window then queues one play on the game screen widgets' queue
    // after cancelling it); any empty: no widget.
    std::shared_ptr<GameScreenWidgets> ScreenWidgets;
    std::function<bool()> IsScreenWidgetEnabled;
    std::shared_ptr<Queue::VaneQueueManager> Queues;
    // The kept host of the window's delayed steps, which outlive a hidden
    // view. Required.
    ::Corvane::Utils::RoutineManager* Routines = nullptr;

    // A copy of the bound instance with every optional member filled. None
    // bound throws InvalidOperationException; a missing required member
    // ArgumentNullException naming it.
    static std::shared_ptr<const GameWindowServices> Find();
};

} // namespace Corvane::Tallyrun::GameUi
