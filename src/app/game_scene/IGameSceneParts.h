#pragma once

#include "economy/api/CoinsFinishedGamesProgress.h"
#include "session/api/GameType.h"
#include "ui/windows/IWindowController.h"

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

namespace Corvane::Engine {
class GameObject;
class Sprite;
class Transform;
} // namespace Corvane::Engine

namespace Corvane::VaneUI::Wallet {
struct VaneWalletsWidgetData;
}
namespace Corvane::VaneUI::Widgets {
struct VaneWidgetDataPair;
}
namespace Corvane::Tallyrun::Events::Core {
struct WinScreenWidgetPair;
}

namespace Corvane::Tallyrun::Gameplay {
class BoardAllowance;
class GameController;
class GameUiLocker;
class SignalsToGameplay;
} // namespace Corvane::Tallyrun::Gameplay

namespace Corvane::Tallyrun::GameUi {

class IBoardTouchTargets;

// The touch side of the board as the scene made it; the scene takes it
// down step by step at unload.
class IGameSceneInputs {
public:
    virtual ~IGameSceneInputs() = default;
    virtual void DisposeScrollBinder() = 0;
    virtual void DisposeInputProvider() = 0;
    // Nothing when the simple select was made (there is no drag line).
    virtual void DisposeDragLine() = 0;
    virtual void UnsubscribeSelectInput() = 0;
};

// One card of the win screen, in the order the screen shows them (ascending
// Order, ties in list order).
struct WinScreenCard {
    enum class Kind : std::int32_t { Wallet, CoinsBox, EventWidget, Avatars, Tournaments, HighScores };
    static constexpr std::int32_t OrderLast = std::numeric_limits<std::int32_t>::max();

    Kind Card = Kind::HighScores;
    std::int32_t Order = 100;
    // The coin box's progress.
    std::optional<Coins::CoinsFinishedGamesProgress> CoinsProgress;
    // The event module of an older-kit event widget.
    std::uint32_t EventTypeId = 0;
    // The subsystem of a newer-kit event widget's data.
    std::uint32_t SubsystemId = 0;
    // The wallet card's data.
    std::shared_ptr<VaneUI::Wallet::VaneWalletsWidgetData> WalletData;
    // An event widget's template and data, of the older or the newer kit.
    std::shared_ptr<const Events::Core::WinScreenWidgetPair> EventWidget;
    std::shared_ptr<const VaneUI::Widgets::VaneWidgetDataPair> EventWidgetData;

    friend bool operator==(const WinScreenCard&, const WinScreenCard&) = default;
};

// What the win screen is opened with. The card lists are built when the
// screen asks for them.
struct WinScreenRequest {
    bool IsWin = false;
    Gameplay::GameType GameType = Gameplay::GameType::Default;
    std::function<std::vector<WinScreenCard>()> SelectCardsLegacy;
    // Empty for the tutorial.
    std::function<std::vector<WinScreenCard>()> SelectCards;
    // The board picture; null for the tutorial.
    std::shared_ptr<Engine::Sprite> BoardSprite;
    std::int32_t UserScore = 0;
};

// The parts of the game scene that live in the board and window libraries:
// the board view controller, the touch input, the tutorial and hint lines,
// and the windows the scene opens. The scene calls them in the order of its
// start and take-down, on the main thread; a test gives a fake that logs.
class IGameSceneParts {
public:
    virtual ~IGameSceneParts() = default;

    // The board view controller over the scene's root object.
    virtual void InitBoardView(Engine::GameObject* root) = 0;
    virtual void DestroyBoardView() = 0;
    // The board view controller's root object; null before Init.
    virtual Engine::GameObject* BoardViewRoot() const = 0;
    // The cells as touch targets, for the tutorial's allowance.
    virtual std::shared_ptr<IBoardTouchTargets> BoardTouchTargets() = 0;

    // The input provider, the select input (dragging with its drag line, or
    // simple) subscribed, and the scroll binder, made in this order, which
    // fixes the order of the touch handlers.
    virtual std::shared_ptr<IGameSceneInputs>
    MakeInputs(bool draggingSelect, const std::shared_ptr<Gameplay::BoardAllowance>& allowance,
               const std::shared_ptr<Gameplay::SignalsToGameplay>& gameplay) = 0;

    // The intro tutorial's controller; it sets IsIntroTutorialUI() for the
    // tutorial game.
    virtual void InitializeTutorial(const std::shared_ptr<Gameplay::GameController>& game,
                                    const std::shared_ptr<Gameplay::BoardAllowance>& allowance) = 0;
    virtual void DisposeTutorial() = 0;
    virtual void InitializeHintLines() = 0;
    virtual void HintLinesOnOrientationChanged() = 0;
    virtual void UnsubscribeHintLines() = 0;
    // The screen changed size mid-game (its canvases have taken the new
    // size): the board lays itself out anew in the window's board area.
    virtual void RelayoutBoard() {}

    // Windows. The game window is opened without a transition; the tutorial
    // window the same way.
    virtual void OpenTutorialWindow(const std::shared_ptr<Gameplay::SignalsToGameplay>& gameplay) = 0;
    virtual void OpenGameWindow(const std::shared_ptr<Gameplay::SignalsToGameplay>& gameplay,
                                const std::shared_ptr<Gameplay::GameUiLocker>& locker) = 0;
    // Whether the window is the game window (or a window derived from it).
    virtual bool IsGameWindow(const VaneUI::WindowControllerPtr& window) const = 0;
    // The open game window's multiplier is brought up to date.
    virtual void UpdateMultiplier() = 0;
    virtual void OpenWinScreen(WinScreenRequest request) = 0;
    // The daily challenge's win or lose screen over the finished day, with
    // the cards `request` selects; false when it cannot open (the module is
    // off), and the caller leaves for the calendar at once.
    virtual bool OpenDailyResultScreen(WinScreenRequest request) {
        (void)request;
        return false;
    }
    // The tutorial window's own win screen, when that window is open.
    virtual void OpenTutorialWinScreen(WinScreenRequest request) = 0;
    // The default game's bonus after a field clear, over the open game
    // window (the start's step 10), and its take-down; by default none.
    virtual void WireChooseBonus(const std::shared_ptr<Gameplay::GameController>& game) { (void)game; }
    virtual void UnwireChooseBonus() {}
    // The open game window's place for the developer menu and its score
    // label's refresh; null and empty without a game window.
    virtual Engine::Transform* RuntimeDebugMenuContainer() const { return nullptr; }
    // The game window lays its board out again around the menu made in it.
    virtual void DebugMenuPlaced() {}
    virtual std::function<void(std::int32_t)> UpdateScoreText() const { return {}; }
    // The board's pairs overlay of a developer run (none otherwise), made
    // with the developer menu and disposed before the board's inputs go.
    virtual void CreatePairsOverlay() {}
    virtual void DisposePairsOverlay() {}
    // The open game window's emoji reactions over the board; null without one.
    virtual Engine::GameObject* EmojiPopups() const { return nullptr; }
    // The open game window's digits strip, which stands over the board's
    // bottom rows while it shows; null without one.
    virtual Engine::GameObject* DigitsStrip() const { return nullptr; }
};

} // namespace Corvane::Tallyrun::GameUi
