// The game scene over fake board and window parts and a real game: its
// start, the frame loop's whole seconds, the take-down order and the end.
#include "app/game_scene/GameSceneController.h"
#include "base/Exceptions.h"
#include "board/format/BoardDataSerializer.h"
#include "board/model/BoardCellData.h"
#include "board/model/BoardData.h"
#include "core/runtime/GamehostMainThreadDispatcher.h"
#include "engine/GameObject.h"
#include "engine/Gamehost.h"
#include "engine/RectTransform.h"
#include "fakes/FakeAvatarsController.h"
#include "fakes/FakeCoinsFacade.h"
#include "fakes/FakeEventsPublicApiUi.h"
#include "fakes/FakeWindowsManager.h"
#include "fakes/RecordingGameAnalyticsSender.h"
#include "fakes/RecordingGameErrors.h"
#include "game_ui/board/view/BoardViewProvider.h"
#include "platform/api/NoRewardedAdverts.h"
#include "records/game/GameTimeManager.h"
#include "session/controller/GameController.h"
#include "session/headless/HeadlessGame.h"
#include "support/TempFiles.h"
#include "ui/windows/wallet/VaneWalletsWidgetData.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::GameUi {
namespace {

using Gameplay::Headless::HeadlessGame;

// Where the croco quest's (106) and the holiday's (101) cards stand, as
// their modules declare it; the other events' cards come after the avatars.
std::shared_ptr<const EventModuleIdentities> CardPlaces() {
    // TheResultCardsComeInTheirOrder depends on these two entries: 106 puts its cards ahead of the
    // avatars, and 101 gets order 200 in the newer kit.
    auto modules = std::make_shared<EventModuleIdentities>();
    modules->Modules.push_back({.TypeId = 106, .CardPlace = EventCardPlace::BeforeAvatars});
    modules->Modules.push_back({.TypeId = 101, .CardPlace = EventCardPlace::Late});
    return modules;
}

constexpr const char* Seed = "00000000323";

// A 9-wide board in Base64 with no adds: 'c' a closed 3, a digit an open cell.
std::string BoardText(const std::string& cells) {
    // The index becomes the cell's id: "5512" gives open cells 0 to 3 with the values 5, 5, 1 and
    // 2, so ids 0 and 1 are the matching pair. Characters other than 'c' are taken as digits
    // unchecked.
    Gameplay::BoardData::CellList list;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const bool closed = cells[i] == 'c';
        list.push_back(std::make_shared<Gameplay::BoardCellData>(
            static_cast<std::uint32_t>(i), static_cast<std::uint8_t>(closed ? 3 : cells[i] - '0'), closed,
            0));
    }
    const Gameplay::BoardData data(9, std::move(list), Gameplay::BoardRules(), std::nullopt, std::nullopt,
                                   std::nullopt, 0, Gameplay::MatchSettings::Everything);
    return Gameplay::BoardDataSerializer::SerializeToBase64(data, 0);
}

// A type of its own, because FakeParts::IsGameWindow recognises the game window by its class.
class FakeGameWindow final : public Fakes::FakeWindowController {
public:
    FakeGameWindow() : FakeWindowController("game_screen") {}
};
// A window that is not the game window, pushed over it to stop board time.
class FakePopup final : public Fakes::FakeWindowController {
public:
    FakePopup() : FakeWindowController("popup") {}
};

// The board and window parts as one log of calls.
class FakeParts final : public IGameSceneParts {
public:
    struct Inputs final : IGameSceneInputs {
        // Writes into the log of the FakeParts that made it, so input disposals and the other
        // calls fall into one order. The parts must outlive these inputs for that reason.
        explicit Inputs(std::vector<std::string>& log) : Log(log) {}
        void DisposeScrollBinder() override { Log.emplace_back("dispose scroll binder"); }
        void DisposeInputProvider() override { Log.emplace_back("dispose input provider"); }
        void DisposeDragLine() override { Log.emplace_back("dispose drag line"); }
        void UnsubscribeSelectInput() override { Log.emplace_back("unsubscribe select input"); }
        std::vector<std::string>& Log;
    };

    // Only a reference is kept; the window manager belongs to the fixture's windows object.
    explicit FakeParts(Fakes::FakeWindowsManager& windows) : Windows(windows) {}

    void InitBoardView(Engine::GameObject*) override { Log.emplace_back("init board view"); }
    void DestroyBoardView() override { Log.emplace_back("board view destroyed"); }
    // There is no real board view here, so the scene under test has to run with a null root and
    // null touch targets.
    Engine::GameObject* BoardViewRoot() const override { return nullptr; }
    std::shared_ptr<IBoardTouchTargets> BoardTouchTargets() override { return nullptr; }
    std::shared_ptr<IGameSceneInputs>
    MakeInputs(bool dragging, const std::shared_ptr<Gameplay::BoardAllowance>&,
               const std::shared_ptr<Gameplay::SignalsToGameplay>&) override {
        // The log line records the flag the scene passed, which is how the drag-select test sees
        // its choice.
        Log.emplace_back(dragging ? "inputs dragging" : "inputs simple");
        return std::make_shared<Inputs>(Log);
    }
    void InitializeTutorial(const std::shared_ptr<Gameplay::GameController>&,
                            const std::shared_ptr<Gameplay::BoardAllowance>&) override {
        Log.emplace_back("init tutorial");
    }
    void DisposeTutorial() override { Log.emplace_back("dispose tutorial"); }
    void InitializeHintLines() override { Log.emplace_back("init hint lines"); }
    void HintLinesOnOrientationChanged() override { Log.emplace_back("hint lines orientation"); }
    void UnsubscribeHintLines() override { Log.emplace_back("unsubscribe hint lines"); }
    void OpenTutorialWindow(const std::shared_ptr<Gameplay::SignalsToGameplay>&) override {
        Log.emplace_back("open tutorial window");
    }
    void OpenGameWindow(const std::shared_ptr<Gameplay::SignalsToGameplay>&,
                        const std::shared_ptr<Gameplay::GameUiLocker>&) override {
        Log.emplace_back("open game window");
        // Beyond logging, a window really goes on the manager's stack: the board-time tests need a
        // game window on top that a popup can cover.
        Windows.Push<FakeGameWindow>();
    }
    bool IsGameWindow(const VaneUI::WindowControllerPtr& window) const override {
        // A cast from a null window gives null, so an empty pointer does not count as the game
        // window.
        return dynamic_cast<FakeGameWindow*>(window.get()) != nullptr;
    }
    void UpdateMultiplier() override { Log.emplace_back("update multiplier"); }
    void OpenWinScreen(WinScreenRequest request) override {
        Log.emplace_back("open win screen");
        // The request is kept so that tests can read the result and call its card selectors
        // afterwards.
        WinScreens.push_back(std::move(request));
    }
    void OpenTutorialWinScreen(WinScreenRequest request) override {
        Log.emplace_back("open tutorial win screen");
        // Both win screens share this list; only the log line tells which one was opened.
        WinScreens.push_back(std::move(request));
    }

    Fakes::FakeWindowsManager& Windows;
    std::vector<std::string> Log;
    std::vector<WinScreenRequest> WinScreens;
};

// Only the end animation can be switched. The flag is read at each call, so a test can flip On
// while the scene is running.
struct EndAnimationFlag final : IScreenImprovementsWrapper {
    bool UseEndGameSecondChance() const override { return false; }
    bool UseNewScoreAnimation() const override { return false; }
    bool UseMatchAnimation() const override { return false; }
    bool UseNewEndGameAnimation() const override { return On; }
    bool On = false;
};

// Keeps the sound ids in the order they were played and ignores the second argument.
struct RecordingSounds final : Sound::IPlaybackController {
    void PlaySound(std::string_view id, float) override { Played.emplace_back(id); }
    std::vector<std::string> Played;
};

// Owns a headless game, fake windows and logged parts, and builds the scene over them. Tests
// change the fixture's fields first, call Start(), then drive the scene with host.Step() and read
// the log, the times or the win screen requests.
class GameScene : public ::testing::Test {
protected:
    GameScene() {
        // The frames below are longer than the engine's default cap.
        host.SetMaximumDeltaTime(10.0f);
        windowsObject = Engine::GameObject::Create("WindowsManager");
        // The manager is a component, so `windows` is valid only until the destructor destroys its
        // object.
        windows = windowsObject->AddComponent<Fakes::FakeWindowsManager>();
        // The factories are registered up front for the Push calls in FakeParts and in the popup
        // test.
        windows->Add<FakeGameWindow>([] { return std::make_shared<FakeGameWindow>(); });
        windows->Add<FakePopup>([] { return std::make_shared<FakePopup>(); });
        parts = std::make_shared<FakeParts>(*windows);
        // Set before Start() copies the game's services into the scene's setup, so the scene
        // reports to this recorder.
        game.Services().GameAnalyticsSender = analytics;
    }
    ~GameScene() override {
        // Unloading comes before the objects are destroyed, because the scene is a component on
        // one of them. Tests that unload it themselves set `scene` to null so that it is not
        // touched here.
        if (scene) {
            scene->OnUnload();
        }
        for (Engine::GameObject* go : host.GetRootGameObjects()) {
            Engine::Object::DestroyImmediate(go);
        }
        // Repeated because a drained action may post another. The dispatcher is reached through
        // static calls, so work left here would run in a later test.
        while (Core::GamehostMainThreadDispatcher::PendingCount() > 0) {
            Core::GamehostMainThreadDispatcher::Drain();
        }
    }

    // Prepares a default game (from `board` when given) and starts the scene.
    void Start(const std::optional<std::string>& board = std::nullopt, GameSceneUiData data = {},
               bool isTablet = false) {
        game.PrepareDefaultGame(Seed, board);
        locker = std::make_shared<Gameplay::GameUiLocker>(game.View());
        GameSceneController::Setup setup;
        // This assignment replaces the whole group of game services, so the end animation and
        // sound fakes are put into it further down; set earlier, they would be overwritten.
        setup.Services.Game = game.Services();
        setup.Services.Gameplay = game.Gameplay();
        setup.Services.UiLocker = locker;
        setup.Services.BoardViewProvider = boardViewProvider;
        setup.Services.WindowsManager = windows;
        // The lambda reads the fixture's field on every call, so a test can start and end an
        // advert while the game runs.
        setup.Services.IsAdvertShown = [this] { return advertShown; };
        setup.Services.IsDragSelectEnabled = [this] { return dragSelect; };
        setup.Services.DisposeWinAdGate = [this] { parts->Log.emplace_back("dispose win ad gate"); };
        setup.Services.IsTablet = isTablet;
        setup.Services.EventsUi = eventsUi;
        setup.Services.EventModules = CardPlaces();
        setup.Services.Rewarded = rewarded;
        setup.Services.Game.ScreenImprovements = endAnimation;
        setup.Services.Game.Sounds = sounds;
        // The gate finishes within the call, so the win screen opens without stepping a frame and
        // its log line directly follows the gate's.
        setup.Services.ShowWinAdIfNeeded = [this](bool isDaily, std::function<void()> onFinish) {
            parts->Log.emplace_back(isDaily ? "win ad gate daily" : "win ad gate");
            onFinish();
        };
        setup.Parts = parts;
        // `data` carries the canvas and border rectangles that the layout tests supply; by default
        // it is empty and there is nothing to lay out.
        setup.UiController = std::make_shared<GameSceneUiController>(
            data, windows, GameSceneUiController::Layouts{}, isTablet);
        sceneObject = Engine::GameObject::Create("GameSceneController");
        scene = sceneObject->AddComponent<GameSceneController>();
        // Configured before any frame is stepped, since the first step already uses the parts.
        scene->Configure(std::move(setup));
        // Game exit is written to the same log, so the unload test can see that it comes after the
        // parts are taken down.
        gameExit = game.Events()->SubscribeGameExit([this] { parts->Log.emplace_back("game exit"); });
        // The start spreads over several frames. Zero-length steps bring it through without adding
        // play time, and the limit keeps a scene that never starts from hanging the test.
        for (int i = 0; i < 3 && !scene->IsStarted(); ++i) {
            host.Step(0);
        }
        // A failure returns only from Start(), not from the calling test.
        ASSERT_TRUE(scene->IsStarted());
        // Tests then see only the calls made after the start.
        parts->Log.clear();
    }
    // First the play time, then the time on the board. Tests compare with values read after
    // Start(), so they do not depend on where the counters begin.
    std::pair<float, std::int32_t> Times() {
        const auto& times = game.Services().GameTimeManager->Times();
        return {static_cast<float>(times.LevelTime), times.LevelTimeOnBoard};
    }

    // Declared first, so it exists before the constructor creates game objects and outlives the
    // other members.
    Engine::Gamehost host;
    // Must stay above `game`, which is initialised with this folder's path.
    Tests::TempDirectory dir;
    Fakes::ScopedRecordingGameErrors errors;
    HeadlessGame game{dir.Path()};
    std::shared_ptr<Fakes::RecordingGameAnalyticsSender> analytics =
        std::make_shared<Fakes::RecordingGameAnalyticsSender>();
    Engine::GameObject* windowsObject = nullptr;
    Fakes::FakeWindowsManager* windows = nullptr;
    std::shared_ptr<FakeParts> parts;
    std::shared_ptr<Platform::IRewardedWrapper> rewarded = std::make_shared<Platform::NoRewardedAdverts>();
    std::shared_ptr<Gameplay::GameUiLocker> locker;
    std::shared_ptr<BoardViewProvider> boardViewProvider = std::make_shared<BoardViewProvider>();
    Engine::GameObject* sceneObject = nullptr;
    // Not owned: the component belongs to sceneObject. Null before the start and after a test has
    // unloaded it itself.
    GameSceneController* scene = nullptr;
    Base::Subscription gameExit;
    bool advertShown = false;
    bool dragSelect = false;
    // Null unless a test sets it before Start(), which hands it to the scene; without it the newer
    // kit yields no cards.
    std::shared_ptr<Fakes::FakeEventsPublicApiUi> eventsUi;
    std::shared_ptr<EndAnimationFlag> endAnimation = std::make_shared<EndAnimationFlag>();
    std::shared_ptr<RecordingSounds> sounds = std::make_shared<RecordingSounds>();
};

TEST_F(GameScene, StartsTheGameUnderTheGameWindowWithTheInputsMadeFirst) {
    game.PrepareDefaultGame(Seed);
    // Start() clears the log once started; look at it before.
    locker = std::make_shared<Gameplay::GameUiLocker>(game.View());
    // Only some services are filled in: with no drag-select function given the scene falls back to
    // simple inputs, and with no provider or advert check it still starts.
    GameSceneController::Setup setup;
    setup.Services.Game = game.Services();
    setup.Services.Gameplay = game.Gameplay();
    setup.Services.UiLocker = locker;
    setup.Services.WindowsManager = windows;
    setup.Parts = parts;
    setup.UiController = std::make_shared<GameSceneUiController>(GameSceneUiData{}, windows,
                                                                 GameSceneUiController::Layouts{}, false);
    sceneObject = Engine::GameObject::Create("GameSceneController");
    scene = sceneObject->AddComponent<GameSceneController>();
    scene->Configure(std::move(setup));
    // The first frame makes the board view, the inputs and the tutorial; the game window opens in
    // a later one.
    host.Step(0);
    EXPECT_EQ(parts->Log, (std::vector<std::string>{"init board view", "inputs simple", "init tutorial"}))
        << "the first step, before the common scene start";
    host.Step(0);
    host.Step(0);
    ASSERT_TRUE(scene->IsStarted());
    EXPECT_EQ(parts->Log,
              (std::vector<std::string>{"init board view", "inputs simple", "init tutorial",
                                        "open game window", "init hint lines", "update multiplier"}));
    // Asserted because the next line dereferences the game.
    ASSERT_NE(scene->Game(), nullptr);
    EXPECT_NE(scene->Game()->Data()->GetBoardModel(), nullptr) << "the game started";
}

// Set up by hand, as in the test before, because Start() would clear the log line that names the
// inputs.
TEST_F(GameScene, TheDraggingSelectFollowsTheRemoteFlag) {
    dragSelect = true;
    game.PrepareDefaultGame(Seed);
    locker = std::make_shared<Gameplay::GameUiLocker>(game.View());
    GameSceneController::Setup setup;
    setup.Services.Game = game.Services();
    setup.Services.Gameplay = game.Gameplay();
    setup.Services.UiLocker = locker;
    setup.Services.WindowsManager = windows;
    setup.Services.IsDragSelectEnabled = [this] { return dragSelect; };
    setup.Parts = parts;
    setup.UiController = std::make_shared<GameSceneUiController>(GameSceneUiData{}, windows,
                                                                 GameSceneUiController::Layouts{}, false);
    sceneObject = Engine::GameObject::Create("GameSceneController");
    scene = sceneObject->AddComponent<GameSceneController>();
    scene->Configure(std::move(setup));
    // One step is enough, because the inputs are made in the first frame.
    host.Step(0);
    // Guards the index below, which is the entry right after "init board view".
    ASSERT_GE(parts->Log.size(), 2u);
    EXPECT_EQ(parts->Log[1], "inputs dragging");
}

TEST_F(GameScene, ALongFrameCountsOneSecondAFrameAndExactlyOneSecondCountsNothing) {
    Start();
    const auto [play0, board0] = Times();
    // Pending time goes from 3.5 to 2.5 here, to 1.5 and then 0.5 in the next two frames. Each
    // frame takes at most one second, however much is waiting.
    host.Step(3.5f);
    EXPECT_EQ(Times(), std::pair(play0 + 1, board0 + 1));
    host.Step(0);
    EXPECT_EQ(Times(), std::pair(play0 + 2, board0 + 2));
    host.Step(0);
    EXPECT_EQ(Times(), std::pair(play0 + 3, board0 + 3));
    host.Step(0);
    EXPECT_EQ(Times(), std::pair(play0 + 3, board0 + 3)) << "half a second stays pending";
    // 0.5 + 0.5 is exactly 1.0 in floating point, so this step tests the boundary: a second is
    // taken only when more than one is pending, as the extra 0.01 then shows.
    host.Step(0.5f);
    EXPECT_EQ(Times(), std::pair(play0 + 3, board0 + 3)) << "exactly one second pending counts nothing";
    host.Step(0.01f);
    EXPECT_EQ(Times(), std::pair(play0 + 4, board0 + 4));
}

// A window loop sleeps while nothing changes; the time it slept was played.
TEST_F(GameScene, TimeTheLoopSleptCountsAsPlayed) {
    Start();
    const auto [play0, board0] = Times();
    host.Step(0.1f);
    host.Idle(2.5);
    // 0.1 + 2.5 + 0.1 leaves 2.7 pending: this frame takes one second and the next another,
    // leaving 0.7, which is too little for a third.
    host.Step(0.1f);
    EXPECT_EQ(Times(), std::pair(play0 + 1, board0 + 1)) << "one second a frame, as after a long frame";
    host.Step(0);
    host.Step(0);
    EXPECT_EQ(Times(), std::pair(play0 + 2, board0 + 2));
    // The 0.7 still pending would pass one second if even part of the idle time were added, so
    // unchanged counters show that it was dropped.
    advertShown = true;
    host.Idle(5);
    host.Step(0.1f);
    advertShown = false;
    host.Step(0);
    host.Step(0);
    EXPECT_EQ(Times(), std::pair(play0 + 2, board0 + 2)) << "none of it under an advert";
}

TEST_F(GameScene, NoTimeUnderAnAdvertAndNoBoardTimeUnderAPopupOrTheLock) {
    Start();
    const auto [play0, board0] = Times();
    advertShown = true;
    // This time is dropped, not saved up: were the 3.5 seconds kept, the zero-length steps later
    // on would count more seconds than the checks allow.
    host.Step(3.5f);
    host.StepFrames(3, 0);
    EXPECT_EQ(Times(), std::pair(play0, board0)) << "an interstitial or rewarded advert stops both";
    advertShown = false;

    windows->Push<FakePopup>(true);
    // Play time takes one second of the 1.5 and keeps 0.5 pending; board time gets nothing for
    // that second.
    host.Step(1.5f);
    EXPECT_EQ(Times(), std::pair(play0 + 1, board0)) << "a popup over the game window stops board time";
    windows->Back();
    host.Step(0);

    int source = 0;
    // The address of `source` identifies who holds the lock, so Unlock is given the same pointer.
    locker->Lock(&source);
    // With the 0.5 left from the popup, 2.0 are pending and one second is taken, hence play0 + 2
    // below.
    host.Step(1.5f);
    EXPECT_EQ(Times().second, board0) << "the board lock stops board time";
    EXPECT_EQ(Times().first, play0 + 2);
    locker->Unlock(&source);
}

// The board-side windows and the frame loop read the running game's lock
// from the provider, which the start fills and the unload empties.
TEST_F(GameScene, TheStartHandsTheBoardViewProviderTheBusAndTheLockTheFrameLoopReads) {
    Start();
    EXPECT_EQ(boardViewProvider->SignalsToGameplay(), game.Gameplay());
    EXPECT_EQ(boardViewProvider->UiLocker(), locker);

    const auto [play0, board0] = Times();
    // A second lock, unknown to the setup. Locking only this one shows that the frame loop asks
    // the provider and not the lock it was configured with.
    auto other = std::make_shared<Gameplay::GameUiLocker>(game.View());
    int source = 0;
    other->Lock(&source);
    boardViewProvider->SetUiLocker(other);
    host.Step(1.5f);
    EXPECT_EQ(Times(), std::pair(play0 + 1, board0)) << "the provider's lock stops board time";
    boardViewProvider->SetUiLocker(locker);
    // The 0.5 left over plus 1.5 gives 2.0, of which one second is counted, now on the board as
    // well because the original lock is open.
    host.Step(1.5f);
    EXPECT_EQ(Times().second, board0 + 1);

    scene->OnUnload();
    // Keeps the destructor from unloading the scene again.
    scene = nullptr;
    EXPECT_EQ(boardViewProvider->SignalsToGameplay(), nullptr);
    EXPECT_EQ(boardViewProvider->UiLocker(), nullptr);
}

TEST_F(GameScene, TheUnloadTakesEverythingDownInItsOrder) {
    Start();
    scene->OnUnload();
    // The entries come from four places: the parts, their inputs, the advert gate's disposal and
    // the game exit subscription. One shared log is what makes the order between them checkable.
    EXPECT_EQ(parts->Log, (std::vector<std::string>{
                              "board view destroyed", "dispose scroll binder", "dispose input provider",
                              "dispose drag line", "dispose win ad gate", "unsubscribe select input",
                              "unsubscribe hint lines", "dispose tutorial", "game exit"}));
    // Cleared so that the check below sees only what the second unload does.
    parts->Log.clear();
    scene->OnUnload();
    EXPECT_TRUE(parts->Log.empty()) << "a second unload does nothing";
    scene = nullptr;
}

TEST_F(GameScene, AWonDefaultGameReachesAnalyticsAsNotWonAndOpensTheWinScreen) {
    Start(BoardText("5512"));
    // The handler is called directly, without playing the board, so the result is a win whatever
    // the cells are.
    scene->OnGameFinished(Gameplay::GameFinishedData{true});
    ASSERT_GE(analytics->Sent.size(), 2u);
    std::vector<std::string> finish;
    for (const std::string& sent : analytics->Sent) {
        // Other events may be sent in between; only the two finish events matter, and their order
        // is kept.
        if (sent.starts_with("g_stage_finish") || sent.starts_with("g_game_finish")) {
            finish.push_back(sent);
        }
    }
    // Read from the board after the finish, so the expected text follows the model and not a
    // number written here.
    const std::string open = std::to_string(scene->Game()->Data()->GetBoardModel()->OpenCellsCount());
    EXPECT_EQ(finish[0], "g_stage_finish:0:lose:" + open);
    EXPECT_EQ(finish[1], "g_game_finish:level_completed:0:lose");
    ASSERT_FALSE(parts->WinScreens.empty());
    const WinScreenRequest& request = parts->WinScreens.front();
    EXPECT_TRUE(request.IsWin);
    EXPECT_EQ(request.GameType, Gameplay::GameType::Default);
    // The request carries selectors, not finished lists; the cards are made when the selector is
    // called.
    const auto cards = request.SelectCardsLegacy();
    ASSERT_FALSE(cards.empty());
    EXPECT_EQ(cards.back().Card, WinScreenCard::Kind::HighScores) << "the high scores come last";
    EXPECT_EQ(cards.back().Order, WinScreenCard::OrderLast);
    EXPECT_TRUE(request.SelectCards().empty()) << "no wallets or event widgets";
}

// Wallets made here differ only in `item`, which is the last part of their widget id.
VaneUI::Wallet::VaneWalletDataPair Wallet(std::uint32_t item) {
    return {nullptr, nullptr,
            std::make_shared<VaneUI::Wallet::VaneWalletData>(
                std::make_shared<const VaneUI::Widgets::VaneWidgetId>(7, 7, item), nullptr, 10, 5, nullptr)};
}

// The result window's cards, by kind and order: the wallet first (10), the
// coin box (20), croco-quest widgets before the avatars and the other
// events' after them (100), the holiday's newer-kit widgets at 200, the high
// scores last and only for a default game; the played event's cards lead
// the band of 100 at 99.
TEST_F(GameScene, TheResultCardsComeInTheirOrder) {
    using Kind = WinScreenCard::Kind;
    // Reduces a card to what the order test compares; the defaulted equality lets whole lists be
    // checked at once. The id is 0 for cards that belong to no event.
    struct Card {
        Kind kind;
        std::int32_t order;
        std::uint32_t id; // event type (older kit) or subsystem (newer kit)
        bool operator==(const Card&) const = default;
    };
    // Reads `scene` when called, so it can be defined before Start() has created the scene.
    const auto legacy = [this](Gameplay::GameType type) {
        std::vector<Card> cards;
        for (const WinScreenCard& c : scene->SelectWidgetsForWinScreenLegacy(type)) {
            cards.push_back({c.Card, c.Order, c.EventTypeId});
        }
        return cards;
    };
    const auto newer = [this](Gameplay::GameType type) {
        std::vector<Card> cards;
        for (const WinScreenCard& c : scene->SelectWidgetsForWinScreen(type)) {
            cards.push_back({c.Card, c.Order, c.SubsystemId});
        }
        return cards;
    };
    eventsUi = std::make_shared<Fakes::FakeEventsPublicApiUi>();
    using Fakes::FakeEventsPublicApiUi;
    // The two 106 entries are mixed in with others on purpose: both must be kept and moved ahead
    // of the avatars, while 105 and 107 keep their order after them.
    eventsUi->LegacyWidgets = {FakeEventsPublicApiUi::Legacy(105), FakeEventsPublicApiUi::Legacy(106),
                               FakeEventsPublicApiUi::Legacy(107), FakeEventsPublicApiUi::Legacy(106)};
    eventsUi->Widgets = {FakeEventsPublicApiUi::Newer(101), FakeEventsPublicApiUi::Newer(5)};
    // Two wallets, yet the expected lists hold a single wallet card, since one card carries all
    // wallets.
    eventsUi->Wallets = {Wallet(1), Wallet(2)};
    // Both are set before Start(), which passes the game's services to the scene.
    game.Services().CoinsFacade = std::make_shared<Fakes::FakeCoinsFacade>();
    game.Services().AvatarsController = std::make_shared<Fakes::FakeAvatarsController>();
    Start(BoardText("5512"));
    const std::int32_t last = WinScreenCard::OrderLast;
    // The selector does not sort by order. In the lists below a 200 stands before a 100 and a 99
    // between two 100s, so the position and the order value are checked separately.
    EXPECT_EQ(legacy(Gameplay::GameType::Default), (std::vector<Card>{{Kind::CoinsBox, 20, 0},
                                                                      {Kind::EventWidget, 100, 106},
                                                                      {Kind::EventWidget, 100, 106},
                                                                      {Kind::Avatars, 100, 0},
                                                                      {Kind::EventWidget, 100, 105},
                                                                      {Kind::EventWidget, 100, 107},
                                                                      {Kind::Tournaments, 100, 0},
                                                                      {Kind::HighScores, last, 0}}))
        << "the running default mode sends its scores to the tournaments";
    for (const Card& card : legacy(Gameplay::GameType::CrocoQuest)) {
        EXPECT_NE(card.kind, Kind::HighScores) << "the high scores only for a default game";
    }
    EXPECT_EQ(newer(Gameplay::GameType::Default),
              (std::vector<Card>{
                  {Kind::Wallet, 10, 0}, {Kind::EventWidget, 200, 101}, {Kind::EventWidget, 100, 5}}));
    // The event whose level was played: its cards lead the band the
    // tournament and the avatars share (99), in either kit.
    EXPECT_EQ(legacy(Gameplay::GameType::Postcard), (std::vector<Card>{{Kind::CoinsBox, 20, 0},
                                                                       {Kind::EventWidget, 100, 106},
                                                                       {Kind::EventWidget, 100, 106},
                                                                       {Kind::Avatars, 100, 0},
                                                                       {Kind::EventWidget, 100, 105},
                                                                       {Kind::EventWidget, 99, 107},
                                                                       {Kind::Tournaments, 100, 0}}));
    // The played event's 99 wins over the late place: 101 has order 200 for a default game and 99
    // here.
    EXPECT_EQ(newer(Gameplay::GameType::PreparationForHoliday),
              (std::vector<Card>{
                  {Kind::Wallet, 10, 0}, {Kind::EventWidget, 99, 101}, {Kind::EventWidget, 100, 5}}));

    // The scene holds the same fake and reads it on each call, so clearing the lists after the
    // start is enough.
    eventsUi->Wallets.clear();
    eventsUi->Widgets.clear();
    eventsUi->LegacyWidgets.clear();
    // Turning the facade off removes the coin box; avatars and tournaments stay, because they
    // depend on neither coins nor events.
    std::static_pointer_cast<Fakes::FakeCoinsFacade>(game.Services().CoinsFacade)->Enabled = false;
    EXPECT_TRUE(newer(Gameplay::GameType::Default).empty()) << "no wallets, no widgets";
    EXPECT_EQ(legacy(Gameplay::GameType::Default),
              (std::vector<Card>{
                  {Kind::Avatars, 100, 0}, {Kind::Tournaments, 100, 0}, {Kind::HighScores, last, 0}}));
}

// The wallet card is made of the events' wallets with the data the result
// window's collect screen needs: its rewarded doubling, its window manager,
// its click sound and a sorting above the result window.
TEST_F(GameScene, TheWalletCardComesFirstWithItsData) {
    eventsUi = std::make_shared<Fakes::FakeEventsPublicApiUi>();
    eventsUi->Widgets = {Fakes::FakeEventsPublicApiUi::Newer(5)};
    eventsUi->Wallets = {Wallet(1), Wallet(2)};
    // Width and height are made different, with the width the larger, so that the 768 expected
    // below can only be the height. Applied before the start so that the scene sees it.
    Engine::DeviceProfile landscape = host.deviceProfile();
    landscape.width = 1024;
    landscape.height = 768;
    host.screen().Apply(landscape);
    Start(BoardText("5512"));
    const auto cards = scene->SelectWidgetsForWinScreen(Gameplay::GameType::CrocoQuest);
    // One wallet card for both wallets and one card for widget 5; the entries are indexed below,
    // hence the assertion.
    ASSERT_EQ(cards.size(), 2u);
    EXPECT_EQ(cards[0].Card, WinScreenCard::Kind::Wallet);
    EXPECT_EQ(cards[0].Order, 10);
    const auto& data = cards[0].WalletData;
    ASSERT_TRUE(data);
    EXPECT_EQ(*data->Id, VaneUI::Widgets::VaneWidgetId(0, 0, 0));
    EXPECT_FLOAT_EQ(data->FullScreenWidth, 768.0f) << "the screen's height, not its width";
    ASSERT_EQ(data->WalletsData.size(), 2u);
    EXPECT_EQ(data->WalletsData[0].Data, eventsUi->Wallets[0].Data);
    EXPECT_EQ(data->WalletsData[1].Data, eventsUi->Wallets[1].Data);
    EXPECT_EQ(data->RewardedData.RewardedManager, rewarded);
    EXPECT_EQ(data->RewardedData.RewardedKey, "currency_double_reward");
    EXPECT_FALSE(data->RewardedData.NoAds);
    EXPECT_TRUE(data->IsOverrideSorting);
    EXPECT_EQ(data->SortingIndex, 100);
    // The manager comes through a function, so it is checked for being set before it is called.
    ASSERT_TRUE(data->GetWindowsManager);
    EXPECT_EQ(data->GetWindowsManager(), windows);
    ASSERT_TRUE(data->AmountFormatter) << "the kit's own formatter";
    ASSERT_TRUE(data->AnalyticsData);
    // The mode is the type passed to the selector: the running game is a default one, but
    // CrocoQuest is reported.
    EXPECT_EQ(data->AnalyticsData->GameMode, static_cast<std::int32_t>(Gameplay::GameType::CrocoQuest));
    EXPECT_EQ(data->AnalyticsData->WidgetPosition, 1);
    // Drops sounds played earlier, so that only the click remains.
    sounds->Played.clear();
    ASSERT_TRUE(data->ClickSound);
    data->ClickSound();
    EXPECT_EQ(sounds->Played, (std::vector<std::string>{"UIMainButtonsPressed"}));
}

TEST_F(GameScene, TheGameEndRaisedByTheGameReachesTheSceneOnce) {
    // After the 5s only 1 and 2 are left, with no adds: the game ends
    // without a field clear.
    Start(BoardText("5512"));
    const auto& board = scene->Game()->Data()->GetBoardModel();
    // Cells 0 and 1 are the two 5s. Here the game raises its own end, where the analytics test
    // above calls the scene's handler directly.
    scene->Game()->ProcessMatch(board->GetMatchInfo(Gameplay::CellId(0), Gameplay::CellId(1)), false);
    // Waits up to ten seconds of game time, 600 frames of 1/60 s, and stops as soon as a win
    // screen is requested.
    for (int i = 0; i < 600 && parts->WinScreens.empty(); ++i) {
        host.Step(1.0f / 60);
    }
    ASSERT_EQ(parts->WinScreens.size(), 1u);
    EXPECT_EQ(parts->Log.back(), "open win screen");
}

// The default game's board preview is on: with the new end animation off
// the win screen opens at once, with it on after the advert gate and the
// result sound.
TEST_F(GameScene, TheNewEndAnimationDecidesBetweenTheAdvertGateWithItsSoundAndAnOpenAtOnce) {
    // The logs and sounds expected for one combination of flag and result.
    struct Case {
        bool NewAnimation;
        bool IsWin;
        std::vector<std::string> Log;
        std::vector<std::string> Sounds;
    };
    // The result changes nothing in either path: even a lost default game plays "Win", as
    // ResultSound decides for that type.
    const std::vector<Case> cases{
        {false, true, {"open win screen"}, {}},
        {false, false, {"open win screen"}, {}},
        {true, true, {"win ad gate", "open win screen"}, {"Win"}},
        {true, false, {"win ad gate", "open win screen"}, {"Win"}},
    };
    // One scene serves all cases, because the flag is read again on every ShowAdOrWinScreen call.
    Start(BoardText("5512"));
    for (const Case& c : cases) {
        endAnimation->On = c.NewAnimation;
        // Without this each case would also see the calls of the ones before it.
        parts->Log.clear();
        sounds->Played.clear();
        scene->ShowAdOrWinScreen(c.IsWin);
        EXPECT_EQ(parts->Log, c.Log) << c.NewAnimation << c.IsWin;
        EXPECT_EQ(sounds->Played, c.Sounds) << c.NewAnimation << c.IsWin;
    }
}

// A canvas 400 wide around a board 300 wide: each side border 50 wide.
struct Borders {
    // Each border should get half of what the board leaves free: (400 - 300) / 2 = 50. The objects
    // are created in the fixture's host and go with their canvas root.
    Borders() {
        canvas = Engine::GameObject::Create("Canvas");
        canvas->rectTransform()->SetSizeDelta({400, 700});
        // Loops over the addresses of the three members, so each one is assigned its own child of
        // the canvas.
        for (auto** rect : {&content, &left, &right}) {
            *rect = Engine::GameObject::Create("Rect", canvas->transform())->rectTransform();
        }
        content->SetSizeDelta({300, 600});
        // The borders start with no width, so a width seen later was set by the scene. The height
        // of 600 must stay as it is.
        left->SetSizeDelta({0, 600});
        right->SetSizeDelta({0, 600});
    }
    // Hands over plain pointers; ownership stays with the scene tree.
    GameSceneUiData Data() const {
        GameSceneUiData data;
        data.Canvas = canvas;
        data.ScrollContent = content;
        data.LeftBorder = left;
        data.RightBorder = right;
        return data;
    }
    Engine::GameObject* canvas = nullptr;
    Engine::RectTransform* content = nullptr;
    Engine::RectTransform* left = nullptr;
    Engine::RectTransform* right = nullptr;
};

TEST_F(GameScene, OnAPhoneTheBordersAreLaidOutOnceAndOrientationChangesAreNotFollowed) {
    Borders borders;
    Start(std::nullopt, borders.Data(), false);
    EXPECT_EQ(borders.left->sizeDelta(), Engine::Vector2(50, 600));
    EXPECT_EQ(borders.right->sizeDelta(), Engine::Vector2(50, 600));
    // At this width a new layout would give (500 - 300) / 2 = 100, so a border still 50 wide
    // proves that none was made.
    borders.canvas->rectTransform()->SetSizeDelta({500, 700});
    windows->OrientationChanged().Invoke(VaneUI::VaneScreenOrientation::Landscape);
    // On a tablet the borders change only after a frame, so the phone gets one as well before the
    // check.
    host.Step(0);
    EXPECT_EQ(borders.left->sizeDelta().x, 50);
    // The hint lines are not told either, which would have left an entry.
    EXPECT_TRUE(parts->Log.empty());
}

TEST_F(GameScene, OnATabletAnOrientationChangeRelaysTheHintLinesAndTheBordersAfterTheFrame) {
    Borders borders;
    Start(std::nullopt, borders.Data(), true);
    borders.canvas->rectTransform()->SetSizeDelta({500, 700});
    windows->OrientationChanged().Invoke(VaneUI::VaneScreenOrientation::Landscape);
    // The hint lines are updated inside the event itself, before any frame is stepped.
    EXPECT_EQ(parts->Log, std::vector<std::string>{"hint lines orientation"});
    EXPECT_EQ(borders.left->sizeDelta().x, 50) << "the borders wait for the end of the frame";
    // Lets the delayed layout run, which now reads the canvas width of 500 and gives each side
    // 100.
    host.Step(0);
    EXPECT_EQ(borders.left->sizeDelta(), Engine::Vector2(100, 600));
    EXPECT_EQ(borders.right->sizeDelta(), Engine::Vector2(100, 600));
}

// Needs no fixture, because the sound is chosen by a static function from its two arguments.
TEST(GameSceneSounds, TheResultSoundFollowsTheTypeAndTheResult) {
    using Gameplay::GameType;
    struct Case {
        GameType Type;
        bool IsWin;
        const char* Sound;
    };
    // The type matters only for a loss: Postcard gives "NoMoves", CrocoQuest "Lose" and Default
    // still "Win". The wins listed here give "Win".
    for (const Case& c : {Case{GameType::Postcard, false, "NoMoves"},
                          Case{GameType::CrocoQuest, false, "Lose"}, Case{GameType::Default, false, "Win"},
                          Case{GameType::Postcard, true, "Win"}, Case{GameType::Daily, true, "Win"}}) {
        // Compares the characters; a plain equality check on C strings would compare their
        // addresses.
        EXPECT_STREQ(GameSceneController::ResultSound(c.Type, c.IsWin), c.Sound)
            << static_cast<int>(c.Type) << " " << c.IsWin;
    }
}

} // namespace
} // namespace Corvane::Tallyrun::GameUi
