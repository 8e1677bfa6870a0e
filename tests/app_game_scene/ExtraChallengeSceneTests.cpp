// The coin bet in the game scene, switched on for the test: the offer opens
// over the game window of a new default game and its real buttons pay the
// price or count a refusal; the bubbles show the accepted bet; the restart
// offer comes through the popup queue; the complete and missed popups close
// through their buttons; ASAP mode waits on the driven clock.
#include "app/context/ProjectServices.h"
#include "app/game_scene/ExtraChallengeSceneViews.h"
#include "app_game_scene/GameSceneRun.h"
#include "economy/api/ICoinsFacade.h"
#include "economy/extra_challenge/ExtraChallengeController.h"
#include "economy/extra_challenge/ExtraChallengeDataManager.h"
#include "economy/ui/views/coins/CoinsCounter.h"
#include "economy/ui/views/extra_challenge/ExtraChallengeGameWindowContent.h"
#include "economy/ui/views/extra_challenge/ExtraChallengeOfferPopup.h"
#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/SceneTree.h"
#include "engine/core/RoutineManager.h"
#include "engine/text/TextComponent.h"
#include "game_ui/board/view/BoardViewProvider.h"
#include "game_ui/window/GameWindowView.h"
#include "game_ui/window/win/WinScreenServices.h"
#include "records/game/GameProfileManager.h"
#include "session/api/platform/IRewardedWrapper.h"
#include "session/input/GameUiLocker.h"
#include "session/signals/SignalsToGameplay.h"
#include "ui/windows/WindowsManager.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Testing {
namespace {

// Follows a coin bet from its offer to its payout in a running game scene. The tests press real
// buttons found by the end of their scene path, step the clock by frames, sixty to the second, and
// read the outcome from the services and the scene. BetScene is the shared fixture: it accepts the
// offer, fixes the number of stages and gives the controller views whose advert and restart the
// test controls. AcceptAndTakeOver has to succeed before a test uses Views or Cover, which are
// null until then. After that the tests set the clears in the profile and send the controller the
// game's events themselves.
constexpr const char* Board = "716434274583295695716543232653215645";
constexpr std::int32_t StartCoins = 40;

// These remote settings do not open an offer by themselves: the setup flag ExtraChallengeEnabled
// is needed too, as the switched-off test shows.
const nlohmann::json BetOn{
    {"coins_enabled", 1}, {"coins_start_count", StartCoins}, {"extra_challenge_after_games", 0}};

// Returns the full path of the first described object whose path has this ending, or an empty
// string when there is none. The match is on plain characters, so a tail of "Coin" would also find
// "FlyingCoin"; tails should begin at a whole object name with enough parents to be unique.
std::string PathEndingIn(const GameSceneRun& run, const std::string& tail) {
    for (const auto& entry : Engine::SceneTree::Describe(const_cast<GameSceneRun&>(run).Harness().host())) {
        if (entry.Path.ends_with(tail)) {
            return entry.Path;
        }
    }
    return {};
}

struct OfferCase {
    const char* Name;
    const char* Button;
    bool Accepts;
};

TEST(ExtraChallengeScene, TheOfferOpensOverTheGameWindowAndItsButtonsDecide) {
    // Each case starts a scene of its own, because an answer changes the balance, the bet and the
    // count of refusals.
    for (const OfferCase& c : {OfferCase{"accept", "ExtraChallengeOfferPopup(Clone)/Card/Accept", true},
                               OfferCase{"refuse", "ExtraChallengeOfferPopup(Clone)/Card/Refuse", false}}) {
        SCOPED_TRACE(c.Name);
        GameSceneRun run(
            375, 667, Board, [](TallyrunProjectContext::Setup& s) { s.ExtraChallengeEnabled = true; }, 0,
            BetOn);
        ASSERT_TRUE(run.InGameScene());
        const auto coins = FindService<Coins::ICoinsFacade>();
        const auto data = FindService<ExtraChallenge::ExtraChallengeDataManager>();
        const auto locker = FindService<Gameplay::GameUiLocker>();
        ASSERT_TRUE(coins && data && locker);
        ASSERT_EQ(coins->GetActualCount(), StartCoins);
        // The offer takes the lock it holds while it waits from the run's
        // provider, which the game's start filled.
        const auto board = FindService<GameUi::BoardViewProvider>();
        ASSERT_TRUE(board);
        EXPECT_EQ(board->UiLocker(), locker);
        EXPECT_EQ(board->SignalsToGameplay(), FindService<Gameplay::ISignalsToGameplaySender>());

        const std::string button = PathEndingIn(run, c.Button);
        ASSERT_FALSE(button.empty()) << "no offer popup";
        // The board waits under the popup without its lock.
        EXPECT_FALSE(locker->IsLocked());
        const std::string acceptLabel =
            PathEndingIn(run, "ExtraChallengeOfferPopup(Clone)/Card/Accept/Label");
        // The list stays in a local because the entry found below is used through a pointer after
        // the search.
        const auto entries = Engine::SceneTree::Describe(run.Harness().host());
        const Engine::SceneTree::Entry* label = Engine::SceneTree::Find(entries, acceptLabel);
        ASSERT_NE(label, nullptr);
        const auto* text = label->Object->GetComponent<Engine::TextComponent>();
        ASSERT_NE(text, nullptr);
        EXPECT_TRUE(text->text().starts_with("Bet ")) << text->text();
        const std::string stage = PathEndingIn(run, "ExtraChallengeOfferPopup(Clone)/Card/Stage/StageText");
        EXPECT_FALSE(stage.empty());

        ASSERT_TRUE(run.Harness().Press(button));
        // One second for the popup to close; its button must then be gone from the scene.
        run.Frames(60);
        EXPECT_TRUE(PathEndingIn(run, "ExtraChallengeOfferPopup(Clone)/Card/Accept").empty())
            << "the popup stays open";
        if (c.Accepts) {
            const auto bet = data->CurrentBet();
            // A target of at least 1 marks an accepted bet; after a refusal it is 0.
            ASSERT_TRUE(bet && bet->Target >= 1);
            EXPECT_GE(bet->Price, 1);
            EXPECT_GT(bet->Prize, bet->Price);
            // The price leaves the balance once and at acceptance: a price of 10 would leave 30 of
            // the 40 coins.
            EXPECT_EQ(coins->GetActualCount(), StartCoins - bet->Price);
            EXPECT_EQ(data->ConsecutiveDenials(), 0);
        } else {
            EXPECT_EQ(data->CurrentBet()->Target, 0);
            EXPECT_EQ(coins->GetActualCount(), StartCoins);
            EXPECT_EQ(data->ConsecutiveDenials(), 1);
        }
    }
}

bool Shows(const GameSceneRun& run, const std::string& tail) {
    return !PathEndingIn(run, tail).empty();
}

// A rewarded flow that completes its advert at once, or fails it.
class InstantRewarded final : public Platform::IRewardedWrapper {
public:
    // Set this before the button that asks for the advert is pressed, since the answer is given
    // inside that call.
    bool Completes = true;
    // Keeps the key of each request, so a test can tell which advert was asked for, or that none
    // was.
    std::vector<std::string> Keys;
    using Platform::IRewardedWrapper::GetReward;
    // The callback runs before GetReward returns, so no frame passes between the request and its
    // answer. Success reports two states in order, CompletedAd and then FinallyDone; failure
    // reports a single Error.
    void GetReward(std::string_view key, Callback callback) override {
        Keys.emplace_back(key);
        if (Completes) {
            callback(Platform::RewardedState::CompletedAd, 0, "", "");
            callback(Platform::RewardedState::FinallyDone, 0, "", "");
        } else {
            callback(Platform::RewardedState::Error, 0, R"({"Code":10004,"Message":"no advert"})", "");
        }
    }
};

// A scene with an accepted bet of `target` stages whose screens are the
// scene's own windows with a rewarded flow and a restart the test sees.
struct BetScene {
    // Declared first so that the scene runs before the constructor looks up its services, and is
    // destroyed last, after the pointers below have been released.
    GameSceneRun Run;
    std::shared_ptr<ExtraChallenge::ExtraChallengeController> Bet;
    std::shared_ptr<ExtraChallenge::ExtraChallengeDataManager> Data;
    std::shared_ptr<Coins::ICoinsFacade> Coins;
    std::shared_ptr<InstantRewarded> Rewarded = std::make_shared<InstantRewarded>();
    std::shared_ptr<GameUi::ExtraChallengeSceneViews> Views;
    // Not owned here: the cover is a child of the game window and goes with the scene.
    Engine::CanvasGroup* Cover = nullptr;
    int Restarts = 0;

    explicit BetScene(const nlohmann::json& remote = BetOn)
        : Run(
              375, 667, Board, [](TallyrunProjectContext::Setup& s) { s.ExtraChallengeEnabled = true; }, 0,
              remote) {
        Bet = FindService<ExtraChallenge::ExtraChallengeController>();
        Data = FindService<ExtraChallenge::ExtraChallengeDataManager>();
        Coins = FindService<Coins::ICoinsFacade>();
    }

    // Accepts the offer through its button and takes over the screens.
    bool AcceptAndTakeOver(std::int32_t target) {
        // Without an open offer there is nothing to accept, and the caller gets false instead of a
        // half-prepared scene.
        const std::string accept = PathEndingIn(Run, "ExtraChallengeOfferPopup(Clone)/Card/Accept");
        if (accept.empty() || !Run.Harness().Press(accept)) {
            return false;
        }
        Run.Frames(60);
        // The bet is edited in place after it was accepted and paid for, so that the test knows
        // its number of stages. The controller is told of the game again only after the edit, so
        // it works with the new target.
        Data->CurrentBet()->Target = target;
        Data->CurrentBet()->IsRestartAvailable = true;
        Bet->OnGameStartedOrContinued();
        GameUi::GameWindowView* window = Run.Window();
        if (!window) {
            return false;
        }
        auto* cover = Engine::GameObject::Create("TestCover", window->transform());
        Cover = cover->AddComponent<Engine::CanvasGroup>();
        // The cover starts inactive, so a test that later finds it active knows the restart has
        // switched it on.
        cover->SetActive(false);
        GameUi::ExtraChallengeSceneViews::Parts parts;
        parts.Windows = Engine::Handle<VaneUI::WindowsManager>(SceneWindows());
        parts.IsGameScene = [] { return true; };
        parts.Rewarded = Rewarded;
        parts.WhiteCover = Engine::Handle<Engine::CanvasGroup>(Cover);
        // The lambda holds this fixture's address, so a BetScene must not be copied or moved once
        // the views exist.
        parts.RestartStage = [this] { ++Restarts; };
        parts.Routines = ::Corvane::Utils::RoutineManager::Instance();
        Views = std::make_shared<GameUi::ExtraChallengeSceneViews>(std::move(parts));
        // From here on the popups the controller opens go through these views, with the test's
        // advert and restart behind them.
        Bet->SetViews(Views);
        return Views->HasWindows();
    }

    // Returns the first windows manager in the described scene, or null when there is none.
    VaneUI::WindowsManager* SceneWindows() {
        for (const auto& entry : Engine::SceneTree::Describe(Run.Harness().host())) {
            if (auto* windows = entry.Object->GetComponent<VaneUI::WindowsManager>()) {
                return windows;
            }
        }
        return nullptr;
    }

    // Writes the cleared stages the bet is judged by: with a target of 2, 2 clears complete it and
    // 1 misses it. A seed is filled in only where the profile has none, so an existing one is
    // kept.
    void SetClears(std::int32_t clears) {
        FindService<Data::GameProfileManager>()->Change([clears](Data::GameProfileData& p) {
            p.Clears = clears;
            if (p.Seed.empty()) {
                p.Seed = "7";
            }
        });
    }
};

TEST(ExtraChallengeScene, SwitchedOffNoOfferOpensAndTheBubblesStayHidden) {
    // The remote settings are the same as in the other tests and only the setup callback is left
    // empty, so the missing offer is down to the setup flag.
    GameSceneRun run(375, 667, Board, {}, 0, BetOn);
    ASSERT_TRUE(run.InGameScene());
    run.Frames(60);
    EXPECT_FALSE(Shows(run, "ExtraChallengeOfferPopup(Clone)/Card/Accept"));
    EXPECT_FALSE(Shows(run, "ExtraChallengeBand/ExtraChallengeContent"));
    const auto bet = FindService<ExtraChallenge::ExtraChallengeController>();
    ASSERT_TRUE(bet);
    EXPECT_FALSE(bet->IsActive());
    EXPECT_FALSE(FindService<GameUi::WinScreenServices>()->Game->HasPendingBetPopup());
}

TEST(ExtraChallengeScene, TheBubblesShowTheAcceptedBetUnderTheHeader) {
    BetScene scene;
    ASSERT_TRUE(scene.Run.InGameScene());
    // Before the answer the bet has no target: no bubbles.
    EXPECT_FALSE(Shows(scene.Run, "ExtraChallengeBand/ExtraChallengeContent"));
    ASSERT_TRUE(scene.AcceptAndTakeOver(2));
    // The window shows again under the closed offer and follows the bet.
    scene.Run.Frames(10);
    ASSERT_TRUE(Shows(scene.Run, "ExtraChallengeBand/ExtraChallengeContent/Bubble(Clone)/Text"));
    EXPECT_TRUE(Shows(scene.Run, "ExtraChallengeContent/Reward/Coin"));
    // The two signals reach the target of 2, and the mark for a completed bet then takes the
    // coin's place.
    scene.Bet->OnMatchFieldCleaned(1);
    scene.Bet->OnMatchFieldCleaned(2);
    scene.Run.Frames(90);
    EXPECT_TRUE(Shows(scene.Run, "ExtraChallengeContent/Reward/Completed"));
    EXPECT_FALSE(Shows(scene.Run, "ExtraChallengeContent/Reward/Coin"));
}

TEST(ExtraChallengeScene, TheRestartOfferComesThroughTheQueueAndItsButtonsDecide) {
    struct Case {
        const char* Name;
        // Has no effect in the "results" case, where no advert is requested.
        bool AdvertCompletes;
        bool PressResults;
    };
    for (const Case& c : {Case{"results", true, true}, Case{"advert fails", false, false},
                          Case{"advert completes", true, false}}) {
        SCOPED_TRACE(c.Name);
        BetScene scene;
        ASSERT_TRUE(scene.AcceptAndTakeOver(3));
        // One clear of three leaves the bet unfinished, which is when a restart can be offered.
        scene.SetClears(1);
        scene.Rewarded->Completes = c.AdvertCompletes;
        int ended = 0;
        ASSERT_TRUE(scene.Bet->TryToShowRestart([&ended] { ++ended; }));
        scene.Run.Frames(30);
        const std::string card = "ExtraChallengeRestartPopup(Clone)/Card/";
        ASSERT_TRUE(Shows(scene.Run, card + "Restart")) << "the queue opens it over the game window";
        EXPECT_TRUE(Shows(scene.Run, card + "MultiStage/Stage2/StageText"));
        // Kept from before the restart, to show at the end that the bet was not altered by it.
        const std::int32_t target = scene.Data->CurrentBet()->Target;
        if (c.PressResults) {
            ASSERT_TRUE(scene.Run.Harness().Press(PathEndingIn(scene.Run, card + "Results")));
            scene.Run.Frames(30);
            EXPECT_FALSE(Shows(scene.Run, card + "Restart"));
            // Choosing the results ends the offer: the callback runs exactly once, and no advert
            // is asked for.
            EXPECT_EQ(ended, 1);
            EXPECT_TRUE(scene.Rewarded->Keys.empty());
            continue;
        }
        ASSERT_TRUE(scene.Run.Harness().Press(PathEndingIn(scene.Run, card + "Restart")));
        // One frame is enough to see the request. The end callback must not have run, because the
        // game goes on after a restart.
        scene.Run.Frames(1);
        EXPECT_EQ(scene.Rewarded->Keys, std::vector<std::string>{"no_moves_left"});
        EXPECT_EQ(ended, 0);
        if (!c.AdvertCompletes) {
            scene.Run.Frames(60);
            EXPECT_TRUE(Shows(scene.Run, card + "Restart")) << "a failed advert leaves the offer open";
            EXPECT_EQ(scene.Restarts, 0);
            continue;
        }
        // Closed at once; the cover waits 0.3 s, fades in over 0.3 s, then
        // the stage restarts with the bet unchanged.
        scene.Run.Frames(12);
        // 13 frames since the press are about 0.22 s, inside the 0.3 s wait: the cover is active
        // but still fully transparent.
        EXPECT_FALSE(Shows(scene.Run, card + "Restart"));
        EXPECT_TRUE(scene.Cover->gameObject()->activeSelf());
        EXPECT_FLOAT_EQ(scene.Cover->alpha(), 0);
        EXPECT_EQ(scene.Restarts, 0);
        // 31 frames in all, about 0.52 s, fall within the fade, which runs from 0.3 s to 0.6 s.
        scene.Run.Frames(18);
        EXPECT_GT(scene.Cover->alpha(), 0);
        // 55 frames in all, about 0.92 s, are past the end of the fade, so the cover is opaque and
        // the stage has restarted once.
        scene.Run.Frames(24);
        EXPECT_FLOAT_EQ(scene.Cover->alpha(), 1);
        EXPECT_EQ(scene.Restarts, 1);
        EXPECT_EQ(scene.Data->CurrentBet()->Target, target);
    }
}

TEST(ExtraChallengeScene, AfterTheGameTheCompleteOrMissedPopupClosesThroughItsButton) {
    struct Case {
        const char* Name;
        std::int32_t Clears;
        const char* Popup;
        const char* Button;
    };
    for (const Case& c : {Case{"complete", 2, "ExtraChallengeCompletePopup(Clone)", "Card/Collect"},
                          Case{"missed", 1, "ExtraChallengeMissedPopup(Clone)", "Card/Continue"}}) {
        SCOPED_TRACE(c.Name);
        BetScene scene;
        ASSERT_TRUE(scene.AcceptAndTakeOver(2));
        // Read after the bet's price was paid, so the prize is the only change still to come.
        const std::int32_t before = scene.Coins->GetActualCount();
        const std::int32_t prize = scene.Data->CurrentBet()->Prize;
        // The clears have to be in the profile before the game is reported finished, since they
        // decide between the two popups.
        scene.SetClears(c.Clears);
        scene.Bet->OnGameFinished();
        // The result window asks through its own services.
        const auto win = FindService<GameUi::WinScreenServices>();
        ASSERT_TRUE(win);
        EXPECT_TRUE(win->Game->HasPendingBetPopup());
        ASSERT_TRUE(win->Game->TryToShowBetCompletePopup());
        scene.Run.Frames(30);
        const std::string popup = std::string(c.Popup) + "/";
        ASSERT_TRUE(Shows(scene.Run, popup + c.Button));
        // The 2 here is the target passed to AcceptAndTakeOver above; the two have to change
        // together.
        const bool won = c.Clears >= 2;
        // The prize is in the balance as soon as the popup is open, before the button is pressed.
        // The popup's own counter still shows the old amount, as checked below, and catches up
        // only when the coins land.
        EXPECT_EQ(scene.Coins->GetActualCount(), won ? before + prize : before);
        if (won) {
            const std::string count = PathEndingIn(scene.Run, popup + "CoinsCounter/Count");
            const auto entries = Engine::SceneTree::Describe(scene.Run.Harness().host());
            const auto* entry = Engine::SceneTree::Find(entries, count);
            ASSERT_NE(entry, nullptr);
            EXPECT_EQ(entry->Object->GetComponent<Engine::TextComponent>()->text(), std::to_string(before));
        }
        ASSERT_TRUE(scene.Run.Harness().Press(PathEndingIn(scene.Run, popup + c.Button)));
        if (won) {
            // The coins fly together and land at 0.34 s, when the counter
            // takes the prize; the popup closes half a second later.
            const std::string count = PathEndingIn(scene.Run, popup + "CoinsCounter/Count");
            // Describes the scene anew on each call, so that the text is the current one. If the
            // counter has gone it returns an empty string, which fails the comparison instead of
            // reading through null.
            const auto sample = [&] {
                const auto entries = Engine::SceneTree::Describe(scene.Run.Harness().host());
                const auto* entry = Engine::SceneTree::Find(entries, count);
                return entry ? entry->Object->GetComponent<Engine::TextComponent>()->text() : std::string();
            };
            // 6 frames are 0.1 s, before the landing at 0.34 s, so the count has not moved yet.
            scene.Run.Frames(6);
            EXPECT_TRUE(Shows(scene.Run, popup + "CoinsFly/FlyingCoin")) << "in flight";
            EXPECT_EQ(sample(), std::to_string(before));
            // 24 frames in all are 0.4 s: after the landing, but before the popup closes at about
            // 0.84 s, so the counter can still be read.
            scene.Run.Frames(18);
            EXPECT_FALSE(Shows(scene.Run, popup + "CoinsFly/FlyingCoin")) << "landed";
            EXPECT_EQ(sample(), std::to_string(before + prize));
        }
        scene.Run.Frames(120);
        EXPECT_FALSE(Shows(scene.Run, popup + c.Button));
        EXPECT_FALSE(scene.Bet->HasPendingPopup());
        // The balance is compared again after the popup has closed, because collecting must not
        // pay the prize a second time.
        EXPECT_EQ(scene.Coins->GetActualCount(), won ? before + prize : before) << "paid once";
    }
}

TEST(ExtraChallengeScene, AsapPaysInPlayAndOpensThePopupOnTheDrivenClock) {
    // A copy, so that the added setting does not reach the other tests.
    nlohmann::json remote = BetOn;
    remote["extra_challenge_type"] = 1;
    for (const bool covered : {false, true}) {
        SCOPED_TRACE(covered ? "another popup first" : "game window on top");
        BetScene scene(remote);
        ASSERT_TRUE(scene.AcceptAndTakeOver(1));
        const std::int32_t before = scene.Coins->GetActualCount();
        scene.SetClears(1);
        // One cleaned field meets the target of 1. The coins are checked before another frame
        // runs, so the payment does not depend on the popup.
        scene.Bet->OnMatchFieldCleaned(1);
        scene.Bet->OnFieldCleanedUi();
        EXPECT_EQ(scene.Coins->GetActualCount(), before + scene.Data->CurrentBet()->Prize) << "paid in play";
        const std::string collect = "ExtraChallengeCompletePopup(Clone)/Card/Collect";
        if (covered) {
            // A missed popup stands over the game window until it is answered.
            ExtraChallenge::ExtraChallengePopupData other;
            other.Bet = scene.Data->CurrentBet();
            // Opened directly through the views and not by the controller, only to keep the game
            // window from being on top.
            scene.Views->OpenMissedPopup(other);
        }
        scene.Run.Frames(42); // 0.7 s
        EXPECT_FALSE(Shows(scene.Run, collect));
        if (!covered) {
            // 48 frames in all: the popup was still absent at 0.7 s and must be there by 0.8 s.
            scene.Run.Frames(6); // 0.8 s
            EXPECT_TRUE(Shows(scene.Run, collect));
            // The play waits until the popup is collected and the game window
            // has been on top for 0.5 s.
            EXPECT_TRUE(scene.Bet->IsAsapPopupRunning());
            scene.Run.Frames(30); // the popup has come in
            ASSERT_TRUE(scene.Run.Harness().Press(PathEndingIn(scene.Run, collect)));
            // Steps single frames until the game window is back on top, so that the half second
            // below is counted from a known frame. The limit of 600 frames, ten seconds, keeps a
            // popup that never closes from hanging the test.
            for (int frame = 0; frame < 600 && !scene.Views->IsGameWindowOnTop(); ++frame) {
                scene.Run.Frames(1);
            }
            ASSERT_TRUE(scene.Views->IsGameWindowOnTop());
            scene.Run.Frames(24); // under 0.5 s
            EXPECT_TRUE(scene.Bet->IsAsapPopupRunning());
            // 36 frames in all, 0.6 s with the game window on top, so the wait is over.
            scene.Run.Frames(12);
            EXPECT_FALSE(scene.Bet->IsAsapPopupRunning());
            continue;
        }
        // 72 frames in all, 1.2 s, well past the 0.8 s by which the popup opens when nothing
        // covers the window.
        scene.Run.Frames(30);
        EXPECT_FALSE(Shows(scene.Run, collect)) << "waits for the game window";
        ASSERT_TRUE(scene.Run.Harness().Press(
            PathEndingIn(scene.Run, "ExtraChallengeMissedPopup(Clone)/Card/Continue")));
        scene.Run.Frames(24); // under 0.5 s
        EXPECT_FALSE(Shows(scene.Run, collect));
        // 48 frames, 0.8 s, after the button was pressed; at 0.4 s the popup had not opened yet.
        scene.Run.Frames(24);
        EXPECT_TRUE(Shows(scene.Run, collect));
    }
}

// The midpoint of two opposite corners, which stays the same when the object is mirrored and its
// left and right corners change places. Corners at (10, 20) and (30, 60) give (20, 40).
Engine::Vector3 Centre(const Engine::GameObject& object) {
    const auto corners = object.rectTransform()->GetWorldCorners();
    return (corners[0] + corners[2]) * 0.5f;
}

// In Arabic the popup mirrors as every window does, over the game window,
// which keeps the board's layout: the coin stands right of the prize, every
// text shown reads forward, and the popup's counter lies over the game
// window's, reading forward as it does.
TEST(ExtraChallengeScene, InArabicTheOfferMirrorsAndEveryTextReadsForward) {
    // Created before the run, so the language is already set when the scene starts and is still
    // set when it is torn down.
    const DeviceLanguage arabic("ar_EG.UTF-8");
    GameSceneRun run(
        375, 667, Board, [](TallyrunProjectContext::Setup& s) { s.ExtraChallengeEnabled = true; }, 0, BetOn);
    ASSERT_TRUE(run.InGameScene());
    const std::string popup = PathEndingIn(run, "ExtraChallengeOfferPopup(Clone)");
    ASSERT_FALSE(popup.empty()) << "no offer popup";
    const auto entries = Engine::SceneTree::Describe(run.Harness().host());
    EXPECT_EQ(Engine::SceneTree::Find(entries, popup)->Object->transform()->localScale().x, -1);
    EXPECT_EQ(run.Window()->transform()->localScale().x, 1) << "the game window keeps the board's layout";
    const auto* coin = Engine::SceneTree::Find(entries, popup + "/Card/Prize/Coin");
    const auto* prize = Engine::SceneTree::Find(entries, popup + "/Card/Prize/PrizeText");
    ASSERT_TRUE(coin && prize);
    EXPECT_GT(Centre(*coin->Object).x, Centre(*prize->Object).x);

    const auto* counter = Engine::SceneTree::Find(entries, popup + "/CoinsCounter");
    ASSERT_NE(counter, nullptr);
    ASSERT_NE(run.Window()->GetCoinsCounter(), nullptr);
    const Engine::GameObject* below = run.Window()->GetCoinsCounter()->gameObject();
    // The popup's own scale is -1 across, so the counter reads forward only if it is flipped a
    // second time beneath it: -1 times -1 gives a positive world scale.
    EXPECT_GT(counter->Object->transform()->lossyScale().x, 0);
    // Centres are compared and not corners, so the check holds whichever way either counter is
    // flipped.
    EXPECT_NEAR(Centre(*counter->Object).x, Centre(*below).x, 0.01f);
    EXPECT_NEAR(Centre(*counter->Object).y, Centre(*below).y, 0.01f);

    const MirroredTexts texts = FindMirroredTexts(run);
    EXPECT_EQ(texts.Paths, std::vector<std::string>{});
    // Guards the check above: an empty list of mirrored texts would also come from a search that
    // saw no texts at all.
    EXPECT_GT(texts.Shown, 8);
}

} // namespace
} // namespace Corvane::Tallyrun::Testing
