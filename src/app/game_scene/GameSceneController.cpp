/*
 * Runs one game from scene start to result screen. Configure checks and stores the services; the
 * start then builds the board, inputs and game controller in two steps, one before and one after
 * the base scene's own start. Update follows the screen size and counts play time, using the same
 * services, parts and controller as the start and the teardown. When the game finishes, an event
 * leads through score and analytics to an optional advert, a picture of the board and a result
 * window with its cards. Configure has to come first: StartRoutine throws without parts, while
 * Update and OnUnload just return.
 */
#include "app/game_scene/GameSceneController.h"

#include "app/debug/RuntimeDebugMenuView.h"
#include "app/game_scene/DailyResultScreens.h"
#include "base/Exceptions.h"
#include "base/NullObject.h"
#include "economy/api/ICoinsFacade.h"
#include "economy/api/IExtraChallengeController.h"
#include "engine/Application.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Gamehost.h"
#include "engine/RectTransform.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/LayerMask.h"
#include "events/framework/contract/EventTypeFeatures.h"
#include "game_ui/board/view/BoardViewProvider.h"
#include "platform/api/NoAbTests.h"
#include "records/game/GameModelManager.h"
#include "records/game/GameProfileManager.h"
#include "records/game/GameTimeManager.h"
#include "records/game/MainWindowArgs.h"
#include "records/scores/HighScoresFacade.h"
#include "session/api/ScoreMode.h"
#include "session/api/avatars/IAvatarsController.h"
#include "session/api/l10n/IPlaybackController.h"
#include "session/controller/GameController.h"
#include "session/input/BoardAllowance.h"
#include "ui/helpers/SeedsUtils.h"
#include "ui/runtime/FrameTasks.h"
#include "ui/runtime/SceneHelper.h"
#include "ui/windows/IWindowsManager.h"
#include "ui/windows/wallet/VaneWalletsWidgetData.h"
#include "ui/windows/widgets/AmountFormatter.h"
#include "ui/windows/widgets/VaneWidgetData.h"

namespace Corvane::Tallyrun::GameUi {

namespace {

// The play goes on once the bet's in-play prize popup is done.
Core::Tasks::Task<> WhileAsapPopupRuns(std::shared_ptr<Economy::IExtraChallengeController> bet,
                                       Core::Tasks::CancellationToken ct) {
    // The condition is tested before the first delay, so with no popup running the task ends
    // without waiting a frame. Cancellation ends the loop just as quietly, with no exception
    // thrown here; as the delay is given no token, it is noticed on the next check.
    while (bet->IsAsapPopupRunning() && !ct.IsCancellationRequested()) {
        co_await Utils::GamehostTask::DelayFrames(1);
    }
}

// The A/B test of the dragging select and its groups.
constexpr const char* DragSelectTest = "ab_drag2_new";
constexpr const char* DragSelectOn = "ab_drag2_new_on";

// Whole seconds are counted once more than this much time is pending.
constexpr float Second = 1.0f;

} // namespace

void GameSceneController::Configure(Setup setup) {
    if (!setup.Parts) {
        throw Base::ArgumentNullException("parts");
    }
    if (!setup.UiController) {
        throw Base::ArgumentNullException("uiController");
    }
    if (!setup.Services.Gameplay) {
        throw Base::ArgumentNullException("SignalsToGameplay");
    }
    if (!setup.Services.UiLocker) {
        throw Base::ArgumentNullException("GameUiLocker");
    }
    if (!setup.Services.WindowsManager) {
        throw Base::ArgumentNullException("WindowsManager");
    }
    if (!setup.Services.Game.GameEventsInvoker) {
        throw Base::ArgumentNullException("gameEventsInvoker");
    }
    if (!setup.Services.Game.SignalsToViewSender) {
        throw Base::ArgumentNullException("signalsToViewSender");
    }
    _services = std::move(setup.Services);
    // The game's own scene check falls back on the scene's.
    if (!_services.Game.IsGameSceneActive) {
        _services.Game.IsGameSceneActive = _services.IsGameSceneActive;
    }
    Base::DefaultTo<Platform::NoAbTests>(_services.AbController);
    Base::DefaultTo<BoardViewProvider>(_services.BoardViewProvider);
    // No adverts manager: no play time is counted, as while an advert shows.
    Base::DefaultTo(_services.IsAdvertShown, [] { return true; });
    Base::DefaultTo(_services.IsGameSceneActive, [] { return true; });
    Base::DefaultTo(_services.IsDragSelectEnabled, [] { return false; });
    Base::DefaultTo(_services.RegisterRateUsEvent, [](bool) {});
    Base::DefaultTo(_services.ShowWinAdIfNeeded, [](bool, std::function<void()> onFinish) { onFinish(); });
    Base::DefaultTo(_services.DisposeWinAdGate, [] {});
    Gameplay::FillOptionalDefaults(_services.Game);
    _parts = std::move(setup.Parts);
    _ui = std::move(setup.UiController);
}

Gameplay::GameType GameSceneController::GameType() const {
    return _services.Game.GameModelManager->GameType();
}

// The test can switch dragging on but not off. Only the "on" group returns early; another group,
// or no group, leaves the answer to the service.
bool GameSceneController::IsDraggingSelect() const {
    if (const auto group = _services.AbController->TryGetGroup(DragSelectTest)) {
        if (*group == DragSelectOn) {
            return true;
        }
    }
    return _services.IsDragSelectEnabled();
}

// Coroutine in three parts: step one, the base scene's start, step two. The yield can span frames,
// so the scene may be unloaded between the steps.
Engine::Routine GameSceneController::StartRoutine() {
    if (!_parts) {
        throw Base::InvalidOperationException("The game scene was not configured before its start.");
    }
    StartStepOne();
    co_yield BaseSceneController::StartRoutine();
    // An unload during the yield has already disposed the inputs, the tutorial and the controller.
    // Without this check step two would open windows and start a game on them.
    if (_isUnloaded) {
        co_return;
    }
    StartStepTwo();
}

// Builds what the game needs before a window opens. A single allowance object is shared by the
// inputs, the game controller and the tutorial, so it is made ahead of the three, and the
// controller exists before the tutorial and the finish subscription that depend on it.
void GameSceneController::StartStepOne() {
    const Gameplay::GameType gameType = GameType();
    _ui->OnGameStart(gameType);
    // The coin bet's start hook comes with the extra challenge.
    _parts->InitBoardView(gameObject());
    if (gameType == Gameplay::GameType::Tutorial) {
        _allowance = std::make_shared<Gameplay::BoardAllowanceDisablingRaycasts>(_parts->BoardTouchTargets());
    } else {
        _allowance = std::make_shared<Gameplay::BoardAllowance>();
    }
    // The dragging choice is read once here and passed as a plain value, so a change of test group
    // during the game does not reach these inputs.
    _inputs = _parts->MakeInputs(IsDraggingSelect(), _allowance, _services.Gameplay);

    // Works on a copy because it is moved into the controller, while _services.Game is still read
    // until the unload. The gameplay receiver is set on the copy alone.
    Gameplay::GameControllerServices game = _services.Game;
    game.SignalsToGameplayReceiver = _services.Gameplay;
    _gameController =
        std::make_shared<Gameplay::GameController>(std::move(game), _services.UiLocker, _allowance);
    _parts->InitializeTutorial(_gameController, _allowance);
    // OnUnload can come before this point; the flag tells it whether there is a tutorial to
    // dispose.
    _hasTutorial = true;

    const bool isTutorial = gameType == Gameplay::GameType::Tutorial;
    // The callback holds a bare this, so the subscription must not outlive the scene: both finish
    // handlers and OnUnload clear _gameFinished. Whether this is a tutorial is settled here, at
    // the start, and not asked again when the game ends.
    _gameFinished = _services.Game.GameEvents->SubscribeGameFinished(
        [this, isTutorial](Core::Tasks::CancellationToken, Gameplay::GameFinishedData data) {
            if (isTutorial) {
                OnTutorialFinished();
            } else {
                OnGameFinished(data);
            }
            return Core::Tasks::CompletedTask();
        });
}

// Gives the provider this game's bus and lock, opens the window, starts the game, and then
// attaches the bet, hint lines, borders and onboarding. The bus and lock go in first so that they
// are in place when the window opens.
void GameSceneController::StartStepTwo() {
    const Gameplay::GameType gameType = GameType();
    _services.BoardViewProvider->SetSignalsToGameplay(_services.Gameplay);
    _services.BoardViewProvider->SetUiLocker(_services.UiLocker);
    // The controller's answer picks the window, not the game type read above. The tutorial window
    // goes without the high score entry call and the debug menu.
    if (_gameController->IsIntroTutorialUI()) {
        _parts->OpenTutorialWindow(_services.Gameplay);
    } else {
        if (_services.Game.HighScoresFacade) {
            _services.Game.HighScoresFacade->OnGameEnter();
        }
        _parts->OpenGameWindow(_services.Gameplay, _services.UiLocker);
        CreateDebugMenu();
    }
    _gameController->StartGame();
    if (const auto bet = _services.Game.ExtraChallengeController) {
        bet->OnGameStartedOrContinued();
        if (const auto& events = _services.Game.GameEvents) {
            const auto profile = _services.Game.GameProfileManager;
            // The callbacks hold the bet and the profile by shared copies and not through this, so
            // they do not depend on the controller's members.
            _betMatch = events->SubscribeMatch(
                [bet, profile](Core::Tasks::CancellationToken, Gameplay::MatchEventData data) {
                    if (data.MatchInfo.FieldCleared() && profile) {
                        // Adds the clear now happening to the profile's count: with 2 clears
                        // stored, the bet is told 3.
                        bet->OnMatchFieldCleaned(profile->Data().Clears + 1);
                    }
                    return Core::Tasks::CompletedTask();
                });
            _betFieldCleanedUi = events->SubscribeFieldCleanedUi(
                [bet](Core::Tasks::CancellationToken ct, Gameplay::FieldCleanedData) {
                    bet->OnFieldCleanedUi();
                    return WhileAsapPopupRuns(bet, std::move(ct));
                });
        }
    }
    if (gameType != Gameplay::GameType::Tutorial) {
        _parts->InitializeHintLines();
    }
    if (_parts->IsGameWindow(_services.WindowsManager->GetTop())) {
        _parts->UpdateMultiplier();
    }
    // Only tablets listen for a rotation. Elsewhere the subscription stays empty and the borders
    // follow the size check in FollowScreenSize.
    if (_services.IsTablet) {
        _orientationChanged = _services.WindowsManager->OrientationChanged().Subscribe(
            [this](VaneUI::VaneScreenOrientation orientation) { OnOrientationChanged(orientation); });
    }
    UpdateBorders();
    _gameController->TryToRunOnboardingOnStart();
    // The top window is asked for afresh, since the onboarding call just above may have changed
    // it; with another window on top the bonus choice stays unwired.
    if (gameType == Gameplay::GameType::Default && _parts->IsGameWindow(_services.WindowsManager->GetTop())) {
        _parts->WireChooseBonus(_gameController);
    }
    _isStarted = true;
}

void GameSceneController::CreateDebugMenu() {
    RuntimeDebugMenuController::Game game;
    game.Controller = _gameController;
    game.SignalsToGameplay = _services.Gameplay;
    game.SignalsToView = _services.Game.SignalsToViewSender;
    // Inside the lambda, game is the weak pointer and hides the struct of the same name. The weak
    // hold keeps this callback from prolonging the controller's life, and a controller that is
    // gone reads as having no tasks.
    game.HasTasksInProgress = [game = std::weak_ptr(_gameController)] {
        const auto running = game.lock();
        return running && running->HasTasksInProgress();
    };
    game.UpdateScoreText = _parts->UpdateScoreText();
    game.ScoresTheClear = GameType() == Gameplay::GameType::Default;
    // The daily mode's developer win marks its day complete; the other
    // modes' developer hooks change the score, which the button keeps.
    if (GameType() == Gameplay::GameType::Daily) {
        game.BeforeWin = [strategies = _services.Game.GameStrategyManager] {
            if (const auto& strategy = strategies->GetGameModeStrategy()) {
                strategy->OnWinDev();
            }
        };
    }
    // A menu that cannot be made is reported; the game goes on without it.
    try {
        _debugMenu =
            RuntimeDebugMenuController::TryCreate(std::move(game), _parts->RuntimeDebugMenuContainer());
        // No menu is a normal outcome, not an error; then there is nothing to place.
        if (_debugMenu) {
            _parts->DebugMenuPlaced();
        }
        // Made whether or not a menu came back, but skipped if creating the menu threw.
        _parts->CreatePairsOverlay();
    } catch (const std::exception&) {
        if (Engine::Gamehost* host = Engine::Gamehost::CurrentOrNull()) {
            host->ReportException(std::current_exception(), "RuntimeDebugMenu");
        }
    }
}

// Two holders gather time: one for the whole game, one for the time the board is playable. Time is
// gathered first and paid out to the time manager in whole seconds afterwards, so fractions carry
// over from update to update.
void GameSceneController::Update() {
    if (!_parts) {
        return;
    }
    FollowScreenSize();
    // The game clock's step since the last update, not this frame's delta:
    // a window loop that slept while nothing changed moved the clock on
    // without frames, and that time was played too.
    const float now = Engine::Time::time();
    // With the last update at 10.0 and the clock now at 12.5, the step is 2.5. The first update
    // has nothing to subtract from and takes the frame's delta.
    const float delta = _lastUpdateTime ? now - *_lastUpdateTime : Engine::Time::deltaTime();
    // Stored even when the time below is not counted. Otherwise the first update after an advert
    // or a loss of focus would add the whole absence as play time.
    _lastUpdateTime = now;
    if (Engine::Application::isFocused() && !_services.IsAdvertShown()) {
        _timeHolder += delta;
        // Before the start hands the provider this game's lock the board
        // is not playable, and no board time is counted.
        const auto& locker = _services.BoardViewProvider->UiLocker();
        if (_parts->IsGameWindow(_services.WindowsManager->GetTop()) && locker && !locker->IsLocked()) {
            _timeHolderBoard += delta;
        }
    }
    // Before step one has made the controller, and after the game is over, gathered time stays in
    // the holders and is not paid out.
    if (!_gameController || _gameController->IsGameOver()) {
        return;
    }
    // Pays at most one second per update, so a long step is settled over several. A holder at 2.5
    // pays one and keeps 1.5; the next update adds its own step, pays another and keeps a little
    // over 0.5. Exactly 1.0 is not yet paid.
    if (_timeHolder > Second) {
        _services.Game.GameTimeManager->AddSeconds(1);
        _timeHolder -= Second;
    }
    if (_timeHolderBoard > Second) {
        _services.Game.GameTimeManager->AddSecondsBoard(1);
        _timeHolderBoard -= Second;
    }
}

// The pending flag is handled before the sizes are compared, which is what puts the relayout one
// update after the change. A further change seen in that same update sets the flag again.
void GameSceneController::FollowScreenSize() {
    // A frame after the change, once the canvases have scaled to it.
    if (_relayoutPending) {
        _relayoutPending = false;
        _parts->RelayoutBoard();
        UpdateBorders();
    }
    const std::pair size{Engine::Screen::width(), Engine::Screen::height()};
    // The first call has no earlier size, so it does not count as a change. Before the controller
    // exists, a new size is only remembered.
    if (_screenSize && *_screenSize != size && _gameController) {
        _relayoutPending = true;
    }
    _screenSize = size;
}

// Splits the width the content leaves free evenly between the two borders: a canvas 1200 wide with
// content 1000 wide gives (1200 - 1000) * 0.5 = 100 for each. Heights are kept, and if a piece is
// missing the borders stay as they are.
void GameSceneController::UpdateBorders() {
    const GameSceneUiData& data = _ui->Data();
    if (!data.Canvas || !data.ScrollContent || !data.LeftBorder || !data.RightBorder) {
        return;
    }
    const auto* canvas = data.Canvas->GetComponent<Engine::RectTransform>();
    if (!canvas) {
        return;
    }
    const float width = (canvas->sizeDelta().x - data.ScrollContent->sizeDelta().x) * 0.5f;
    for (Engine::RectTransform* border : {data.LeftBorder, data.RightBorder}) {
        border->SetSizeDelta({width, border->sizeDelta().y});
    }
}

void GameSceneController::OnOrientationChanged(VaneUI::VaneScreenOrientation) {
    _parts->HintLinesOnOrientationChanged();
    // The controller is passed as a parameter, not captured. A coroutine copies its parameters
    // into its own frame, while captures live in the lambda object, a temporary that is gone by
    // the time the routine resumes at the end of the frame.
    StartCoroutine([](GameSceneController* self) -> Engine::Routine {
        co_yield Engine::WaitForEndOfFrame{};
        self->UpdateBorders();
    }(this));
}

// Runs its steps once: a repeated call, or one before Configure, returns at once. The flag is set
// ahead of the disposals, so a call made from within one of them also returns, and a suspended
// StartRoutine stops before step two. Inputs and controller are checked because the unload may
// come before step one.
void GameSceneController::OnUnload() {
    if (_isUnloaded || !_parts) {
        return;
    }
    _isUnloaded = true;
    _orientationChanged = {};   // 1
    _parts->DestroyBoardView(); // 2
    if (_inputs) {
        _inputs->DisposeScrollBinder(); // 3
    }
    _debugMenu.reset(); // 4
    _parts->DisposePairsOverlay();
    _parts->UnwireChooseBonus(); // 5, 9
    if (_inputs) {
        _inputs->DisposeInputProvider(); // 6
        _inputs->DisposeDragLine();      // 7
    }
    if (_gameController) {
        _gameController->Dispose(); // 8
    }
    // Already empty if the game ran to its end, as the finish handlers clear it; this covers
    // leaving in the middle of a game.
    _gameFinished = {};           // 9
    _services.DisposeWinAdGate(); // 10
    if (_inputs) {
        _inputs->UnsubscribeSelectInput(); // 11
    }
    _parts->UnsubscribeHintLines(); // 12
    if (_hasTutorial) {
        _parts->DisposeTutorial(); // 13
    }
    _services.Game.GameEventsInvoker->InvokeGameExit(); // 14
    BaseSceneController::OnUnload();                    // 15
    // The provider outlives the scene: it lets go of this scene's bus and
    // lock, unless a later game has already put in its own.
    BoardViewProvider& provider = *_services.BoardViewProvider;
    if (provider.UiLocker() == _services.UiLocker) {
        provider.SetUiLocker(nullptr);
    }
    if (provider.SignalsToGameplay() == _services.Gameplay) {
        provider.SetSignalsToGameplay(nullptr);
    }
}

// Drops its own subscription first, so a second finish event cannot send the analytics or open the
// result twice. The scores are updated before the result screen, which comes last because it may
// put an advert in front.
void GameSceneController::OnGameFinished(const Gameplay::GameFinishedData& data) {
    _gameFinished = {};
    const auto& game = _services.Game;
    game.SignalsToViewSender->SendUnselectAll(Gameplay::UnselectReason::GameFinish);
    if (game.HighScoresFacade) {
        game.HighScoresFacade->UpdateScore();
    }
    const Gameplay::GameType gameType = GameType();
    // As the game has always reported it: a won default game is sent as not won.
    const bool analyticsWin =
        data.IsWin && gameType != Gameplay::GameType::Default && gameType != Gameplay::GameType::Tutorial;
    // The conditional yields a temporary, which the reference keeps alive to the end of the
    // method. Without a controller or a board the count sent below is 0.
    const auto& board = _gameController ? _gameController->Data()->GetBoardModel() : nullptr;
    game.GameAnalyticsSender->SendStageFinish(static_cast<std::int32_t>(gameType), analyticsWin,
                                              board ? board->OpenCellsCount() : 0);
    game.GameAnalyticsSender->SendGameFinish(Platform::GameFinishStatus::level_completed,
                                             static_cast<std::int32_t>(gameType), analyticsWin);
    // Takes the real result, not the adjusted value sent to analytics.
    _services.RegisterRateUsEvent(data.IsWin);
    ShowAdOrWinScreen(data.IsWin);
}

// The postcard test has to come first, because a lost postcard game also meets the second
// condition and would sound "Lose". A default game gets "Win" however it ended.
const char* GameSceneController::ResultSound(Gameplay::GameType gameType, bool isWin) {
    if (!isWin && gameType == Gameplay::GameType::Postcard) {
        return "NoMoves";
    }
    if (!isWin && gameType != Gameplay::GameType::Default) {
        return "Lose";
    }
    return "Win";
}

// Chooses between three routes: the daily result behind the advert gate, the ordinary result shown
// directly, and the ordinary result behind the gate with a sound.
void GameSceneController::ShowAdOrWinScreen(bool isWin) {
    const Gameplay::GameType gameType = GameType();
    const auto gate = [this](bool isDaily, std::function<void()> onFinish) {
        auto guarded = [this, onFinish = std::move(onFinish)] {
            // Asked when the advert step finishes, not when it begins, so a result does not open
            // if the scene has stopped being active in the meantime.
            if (_services.IsGameSceneActive()) {
                onFinish();
            }
        };
        _services.ShowWinAdIfNeeded(isDaily, std::move(guarded));
    };
    if (gameType == Gameplay::GameType::Daily) {
        // A day without its screens (the module is off) goes back to the
        // menu at once, which opens the calendar.
        // The day's board as it ended, before an advert covers it.
        gate(true, [this, isWin, gameType, board = TakeBoardPicture()] {
            WinScreenRequest request;
            request.IsWin = isWin;
            request.GameType = gameType;
            request.BoardSprite = board;
            // The card choices are passed as functions, so the lists are built when the screen
            // calls for them and not while the request is filled in.
            request.SelectCardsLegacy = [this, gameType] {
                return SelectWidgetsForWinScreenLegacy(gameType);
            };
            request.SelectCards = [this, gameType] { return SelectWidgetsForWinScreen(gameType); };
            if (!_parts->OpenDailyResultScreen(std::move(request))) {
                DailyResultScreens::LeaveToCalendar(_services.Game.GameProfileManager);
            }
        });
        return;
    }
    const auto& strategy = _services.Game.GameStrategyManager->GetGameModeStrategy();
    const bool boardPreview = strategy && strategy->IsBoardPreviewEnabled(isWin);
    const bool newEndAnimation = _services.Game.ScreenImprovements->UseNewEndGameAnimation();
    // A board preview with the older end animation goes straight to the result, with neither the
    // advert gate nor the sound played below. A missing strategy counts as no preview and takes
    // the gated route.
    if (boardPreview && !newEndAnimation) {
        OnGameOverDefault(isWin);
        return;
    }
    gate(false, [this, gameType, isWin] {
        // Played inside the callback, so the sound comes with the result screen and not ahead of
        // an advert.
        _services.Game.Sounds->PlaySound(ResultSound(gameType, isWin), 0);
        OnGameOverDefault(isWin);
    });
}

// Takes the picture through a temporary copy of the main camera, with whatever stands over the
// board hidden meanwhile. Returns null when the scene data has no board area; without a main
// camera the picture is still requested, with a null camera.
std::shared_ptr<Engine::Sprite> GameSceneController::TakeBoardPicture() {
    const GameSceneUiData& data = _ui->Data();
    std::shared_ptr<Engine::Sprite> boardSprite;
    if (data.CellsContainerAreaWithoutBorders) {
        Engine::Camera* copy = nullptr;
        Engine::Canvas* boardCanvas = data.Canvas ? data.Canvas->GetComponent<Engine::Canvas>() : nullptr;
        if (data.MainCamera) {
            // The copy goes under the same parent as the original, so it sees the board from the
            // same place. The background, depth and layer changes below then touch only the copy.
            Engine::GameObject* copyObject = Engine::Object::Instantiate(
                data.MainCamera->gameObject(), data.MainCamera->gameObject()->transform()->parent());
            copyObject->SetName("screenShotCamera");
            copy = copyObject->GetComponent<Engine::Camera>();
            copy->SetClearFlags(Engine::CameraClearFlags::SolidColor);
            copy->SetDepth(-10);
            // Clears one layer's bit and keeps the others. If that bit were 0b0010, a mask of
            // 0b0111 would become 0b0101.
            copy->SetCullingMask(copy->cullingMask() & ~Engine::LayerMask::GetMask({"TransparentFX"}));
            if (boardCanvas) {
                boardCanvas->SetWorldCamera(copy);
            }
            data.MainCamera->SetClearFlags(Engine::CameraClearFlags::Depth);
        }
        // The developer menu, a reaction still playing and the digits strip
        // stand over the board; the picture shows the board only. Hiding the
        // strip's object here does not lay the board out again (only its own
        // Show and Hide do).
        std::vector<Engine::GameObject*> hidden;
        for (Engine::GameObject* over :
             {_debugMenu && _debugMenu->View() ? _debugMenu->View()->gameObject() : nullptr,
              _parts->EmojiPopups(), _parts->DigitsStrip()}) {
            // Only objects that were showing are hidden and remembered; switching the whole list
            // back on afterwards would reveal ones that were already off.
            if (over && over->activeSelf()) {
                over->SetActive(false);
                hidden.push_back(over);
            }
        }
        // At the board's own size: the result screens average it down to
        // theirs, so every digit keeps its weight.
        boardSprite = SeedsUtils::GetAreaPicture(*data.CellsContainerAreaWithoutBorders, copy);
        for (Engine::GameObject* over : hidden) {
            over->SetActive(true);
        }
        // A copy exists only if there was a main camera, so the main camera needs no check of its
        // own here.
        if (copy) {
            copy->gameObject()->SetActive(false);
            data.MainCamera->SetClearFlags(Engine::CameraClearFlags::SolidColor);
        }
    }
    return boardSprite;
}

// Takes its own picture when it runs, which on the gated route is after the advert; the daily
// route takes its picture before.
void GameSceneController::OnGameOverDefault(bool isWin) {
    const GameSceneUiData& data = _ui->Data();
    // Has to come before the canvas is switched off below, since the board's camera is set on that
    // canvas and the picture would have nothing to show.
    std::shared_ptr<Engine::Sprite> boardSprite = TakeBoardPicture();
    if (data.Canvas) {
        data.Canvas->SetActive(false);
    }
    const Gameplay::GameType gameType = GameType();
    WinScreenRequest request;
    request.IsWin = isWin;
    request.GameType = gameType;
    request.SelectCardsLegacy = [this, gameType] { return SelectWidgetsForWinScreenLegacy(gameType); };
    request.SelectCards = [this, gameType] { return SelectWidgetsForWinScreen(gameType); };
    request.BoardSprite = std::move(boardSprite);
    request.UserScore = _services.Game.GameProfileManager->Data().UserScore;
    _parts->OpenWinScreen(std::move(request));
}

// A finished tutorial counts as won and skips the high scores, analytics, rating event and advert
// of an ordinary game. Its legacy card list is empty and the newer chooser is left unset.
void GameSceneController::OnTutorialFinished() {
    _gameFinished = {};
    WinScreenRequest request;
    request.IsWin = true;
    request.GameType = Gameplay::GameType::Tutorial;
    request.SelectCardsLegacy = [] { return std::vector<WinScreenCard>{}; };
    _parts->OpenTutorialWinScreen(std::move(request));
}

namespace {
// Where each module's cards stand comes from its identity: before the
// avatars, after them, or (newer-kit widgets) after every other card but
// the high scores; the cards of the event whose level was played lead the
// tournament's, the avatars' and the other events' (after the wallet and
// the coins box).
constexpr std::int32_t WalletOrder = 10;
constexpr std::int32_t CoinsBoxOrder = 20;
constexpr std::int32_t CardOrder = 100;
// Works out as 99: just ahead of the cards at 100, but still behind the wallet at 10 and the coins
// box at 20.
constexpr std::int32_t PlayedEventOrder = CardOrder - 1;
constexpr std::int32_t HolidayOrder = 200;
// The rewarded placement that doubles a wallet's income.
constexpr const char* AdsPlacementKey = "currency_double_reward";
constexpr const char* WalletClickSound = "UIMainButtonsPressed";
// The wallet's collect screen draws over the result window.
constexpr int WalletSortingIndex = 100;
} // namespace

// An event with no known module, or a scene with no module list, falls back to standing after the
// avatars, so its card is still shown.
EventCardPlace GameSceneController::CardPlaceOf(std::uint32_t eventTypeId) const {
    const EventModuleIdentity* module =
        _services.EventModules ? _services.EventModules->Find(eventTypeId) : nullptr;
    return module ? module->CardPlace : EventCardPlace::AfterAvatars;
}

// Gathers the cards of the older kind. The event widgets are fetched once and added in two passes,
// with the avatars card between them; the coins box, avatars, tournaments and high scores appear
// only if their own condition holds.
std::vector<WinScreenCard>
GameSceneController::SelectWidgetsForWinScreenLegacy(Gameplay::GameType gameType) const {
    using Kind = WinScreenCard::Kind;
    std::vector<WinScreenCard> cards;
    const auto& events = _services.EventsUi;
    const auto eventWidgets = events
                                  ? events->GetWinScreenWidgets(gameType)
                                  : std::vector<std::shared_ptr<const Events::Core::WinScreenWidgetPair>>{};
    const auto addEventWidgets = [&](bool croco) {
        for (const auto& widget : eventWidgets) {
            // Comparing the two booleans puts a widget in exactly one pass: true takes those
            // placed before the avatars, false takes the rest, including those marked Late.
            if ((CardPlaceOf(widget->EventTypeId) == EventCardPlace::BeforeAvatars) == croco) {
                // Event type ids and game types share their numbers, so equal values mean that
                // this event's own level was just played.
                const bool played = widget->EventTypeId == static_cast<std::uint32_t>(gameType);
                cards.push_back({Kind::EventWidget, played ? PlayedEventOrder : CardOrder, std::nullopt,
                                 widget->EventTypeId, 0, nullptr, widget, nullptr});
            }
        }
    };
    if (const auto& coins = _services.Game.CoinsFacade; coins && coins->IsCoinsWidgetEnabled()) {
        cards.push_back({Kind::CoinsBox, CoinsBoxOrder, coins->GetFinishedGamesProgress(), 0, 0, nullptr,
                         nullptr, nullptr});
    }
    addEventWidgets(true);
    if (const auto& avatars = _services.Game.AvatarsController; avatars && avatars->IsEnabled()) {
        cards.push_back({Kind::Avatars, CardOrder, std::nullopt, 0, 0, nullptr, nullptr, nullptr});
    }
    addEventWidgets(false);
    const auto& strategy = _services.Game.GameStrategyManager->GetGameModeStrategy();
    // Without a strategy there is no score mode to read, and the tournaments card is left out.
    if (strategy && Gameplay::HasFlag(strategy->GetScoreMode(), Gameplay::ScoreMode::SendToTournaments)) {
        cards.push_back({Kind::Tournaments, CardOrder, std::nullopt, 0, 0, nullptr, nullptr, nullptr});
    }
    if (gameType == Gameplay::GameType::Default) {
        cards.push_back(
            {Kind::HighScores, WinScreenCard::OrderLast, std::nullopt, 0, 0, nullptr, nullptr, nullptr});
    }
    return cards;
}

// Gathers the newer-kit cards: one wallet card at most, then the event widgets. Without the events
// service the list is empty, wallet included.
std::vector<WinScreenCard> GameSceneController::SelectWidgetsForWinScreen(Gameplay::GameType gameType) const {
    std::vector<WinScreenCard> cards;
    const auto& events = _services.EventsUi;
    if (!events) {
        return cards;
    }
    if (auto wallet = AddWalletWidgets(gameType)) {
        cards.push_back(std::move(*wallet));
    }
    for (const auto& widget : events->GetWinScreenWidgetsList(gameType)) {
        const std::uint32_t subsystem = widget->Data->Id->SubsystemId();
        // The played event is tested first, so an event marked Late whose level was just played
        // gets 99 and not 200.
        const std::int32_t order = subsystem == static_cast<std::uint32_t>(gameType) ? PlayedEventOrder
                                   : CardPlaceOf(subsystem) == EventCardPlace::Late  ? HolidayOrder
                                                                                     : CardOrder;
        cards.push_back(
            {WinScreenCard::Kind::EventWidget, order, std::nullopt, 0, subsystem, nullptr, nullptr, widget});
    }
    return cards;
}

// Puts the wallets for this game type into a single card. With no wallets, or no events service,
// it returns nothing and the caller adds no card.
std::optional<WinScreenCard> GameSceneController::AddWalletWidgets(Gameplay::GameType gameType) const {
    using namespace VaneUI;
    const auto& events = _services.EventsUi;
    std::vector<Wallet::VaneWalletDataPair> wallets =
        events ? events->GetWalletsList(gameType) : std::vector<Wallet::VaneWalletDataPair>{};
    if (wallets.empty()) {
        return std::nullopt;
    }
    auto analytics = std::make_shared<Widgets::VaneWidgetAnalyticsData>();
    analytics->GameMode = static_cast<std::int32_t>(gameType);
    analytics->WidgetPosition = 1;
    // Filled with a function that does nothing, so showing the widget reports nothing from here.
    analytics->WidgetShow = [](const Widgets::VaneAbstractWidgetControllerData&) {};
    Wallet::VaneWalletWidgetRewardedData rewarded{_services.Rewarded, AdsPlacementKey, false};
    // Captures the sounds service and not the controller, so a click does not reach back into this
    // object; without the service the click is silent.
    auto clickSound = [sounds = _services.Game.Sounds] {
        if (sounds) {
            sounds->PlaySound(WalletClickSound, 0);
        }
    };
    // The screen's height, not its width, stands for the full-screen width.
    const auto fullScreenWidth = static_cast<float>(Engine::Screen::height());
    WinScreenCard card{
        WinScreenCard::Kind::Wallet, WalletOrder, std::nullopt, 0, 0, nullptr, nullptr, nullptr};
    card.WalletData = std::make_shared<Wallet::VaneWalletsWidgetData>(
        std::make_shared<const Widgets::VaneWidgetId>(0, 0, 0), fullScreenWidth, std::move(wallets),
        std::move(rewarded), std::move(clickSound), std::move(analytics),
        [windows = _services.WindowsManager] { return windows; },
        std::make_shared<Widgets::AmountFormatter>(_services.Localization), true, WalletSortingIndex);
    return card;
}

} // namespace Corvane::Tallyrun::GameUi
