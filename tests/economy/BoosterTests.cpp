/*
 * Drives the hint, hammer and add boosters through BoosterFacade by tapping fake buttons, and
 * checks what they spend, signal and report. A tap runs the callback the facade left in
 * FakeButton, the boosters act on the game through the attached host, and the fixture's
 * subscriptions write the resulting signals to Signals as text. BoosterFixture puts a real
 * selection and runtime data behind the host, while BoosterHostFixture attaches a fake host.
 * Config values go in before the boosters are built and profile amounts after, since the build
 * creates the profile. The last test checks the store's coin rules without the facade.
 */
#include "RecordsTestSupport.h"
#include "StoreFixture.h"
#include "base/Exceptions.h"
#include "board/BoardFixture.h"
#include "economy/boosters/AddBoosterController.h"
#include "economy/boosters/BoosterFacade.h"
#include "economy/boosters/HammerBoosterController.h"
#include "economy/boosters/HintBoosterController.h"
#include "economy/boosters/IBoosterViewController.h"
#include "economy/boosters/IBoosterViewDataProvider.h"
#include "economy/coins/CoinsFacade.h"
#include "economy/coins/DefaultCoinsSource.h"
#include "economy/ui/store/StoreRepository.h"
#include "fakes/FakeBoosterHost.h"
#include "fakes/FakeCoinsFacade.h"
#include "fakes/FakeConfigController.h"
#include "fakes/FakeGameRecords.h"
#include "fakes/RecordingCoinsAnalytics.h"
#include "fakes/RecordingGameAnalyticsSender.h"
#include "records/user/UserProfileManager.h"
#include "session/events/GameEvents.h"
#include "session/input/BoardAllowance.h"
#include "session/input/GameUiLocker.h"
#include "session/selection/GameBoosterHost.h"
#include "session/selection/GameSelectionController.h"
#include "session/signals/SignalsToGameplay.h"
#include "session/signals/SignalsToView.h"
#include "session/state/RuntimeGameData.h"

#include <gtest/gtest.h>

namespace Corvane::Tallyrun::Boosters {
namespace {

using Gameplay::CellId;

// A pair at cells 0 and 1 (the 5s).
constexpr std::string_view PairBoard = "553412678 912346785 123467891";
// No pair; hammering cell 1 (the 2) lets the 1s meet.
constexpr std::string_view StuckBoard = "121";

// A button without a picture: it stores what the boosters set, so a test can read the flags back,
// and keeps their click callback for Tap.
struct FakeButton final : IBoosterViewController {
    bool Shown = false;
    bool Logic = false;
    bool Frame = false;
    bool Tooltip = false;
    bool AboveOverlay = false;
    std::shared_ptr<IBoosterViewDataProvider> Provider;
    std::function<void()> Click;

    void SetShown(bool shown) override { Shown = shown; }
    void Initialize(std::shared_ptr<IBoosterViewDataProvider> dataProvider) override {
        Provider = std::move(dataProvider);
    }
    void UpdateView() override {}
    bool IsLogicEnabled() const override { return Logic; }
    void SetIsLogicEnabled(bool enabled) override { Logic = enabled; }
    void Subscribe(std::function<void()> onClick) override { Click = std::move(onClick); }
    void Unsubscribe() override { Click = nullptr; }
    bool IsActive() const override { return Frame; }
    void SetActive(bool active) override { Frame = active; }
    void ShowToolTip(std::string_view, bool, float) override { Tooltip = true; }
    void HideToolTip(bool) override { Tooltip = false; }
    bool IsUpdateEnabled() const override { return true; }
    void SetIsUpdateEnabled(bool) override {}
    void MoveAboveEndGameOverlay() override { AboveOverlay = true; }

    // A player's tap: only while the logic is on.
    void Tap() const {
        // Shown is not looked at, so a test can tap the hammer without first making its button
        // visible. Click is empty before Subscribe and after Unsubscribe, and calling it then
        // would throw.
        if (Logic && Click) {
            Click();
        }
    }
};

// Runs every step of an emotion at once: its timing is the button's.
struct FakeAnimator final : IBoosterButtonAnimator {
    std::vector<std::string> Calls;
    Core::Tasks::Task<> Animate(std::int32_t from, std::int32_t to, float) override {
        Calls.push_back("Animate " + std::to_string(from) + "->" + std::to_string(to));
        return Core::Tasks::CompletedTask();
    }
    void UpdateView() override {}
    void BounceAnimation(float) override { Calls.emplace_back("Bounce"); }
    void PlayHintAnimationEmotion(std::function<void()> action, std::function<void()> unlock,
                                  std::function<void()> onComplete, bool) override {
        Calls.emplace_back("Emotion");
        // All three callbacks run before this returns, in this order, so whatever the emotion
        // locks is unlocked again by the time the tap ends.
        action();
        unlock();
        onComplete();
    }
    float GetAddBounceDelay(bool isEmotion) const override { return isEmotion ? 2.1f : 0.0f; }
};

// Members are initialised in the order they are declared: Folder needs the directory of Stacks,
// and Models and GameProfile share that Folder. The pointers without an initialiser stay null
// until MakeBoosters or Start fills them.
struct BoosterFixture : ::testing::Test {
    Testing::SaveStacks Stacks;
    std::shared_ptr<Fakes::FakeConfigController> Config = std::make_shared<Fakes::FakeConfigController>();
    std::shared_ptr<Economy::ExtendedParamsProvider> Params =
        std::make_shared<Economy::ExtendedParamsProvider>(Config, Config, nullptr);
    std::shared_ptr<Fakes::FakeRecordFolder> Folder =
        std::make_shared<Fakes::FakeRecordFolder>(Stacks.Dir.Path() / "games");
    std::shared_ptr<Fakes::FakeGameModelManager> Models =
        std::make_shared<Fakes::FakeGameModelManager>(Folder);
    std::shared_ptr<Fakes::FakeGameProfileManager> GameProfile =
        std::make_shared<Fakes::FakeGameProfileManager>(Folder);
    std::shared_ptr<Fakes::RecordingGameAnalyticsSender> Analytics =
        std::make_shared<Fakes::RecordingGameAnalyticsSender>();
    std::shared_ptr<Fakes::RecordingCoinsAnalytics> CoinsAnalytics =
        std::make_shared<Fakes::RecordingCoinsAnalytics>();
    std::shared_ptr<Gameplay::GameEvents> Events = std::make_shared<Gameplay::GameEvents>();
    std::shared_ptr<Gameplay::SignalsToView> View = std::make_shared<Gameplay::SignalsToView>();
    std::shared_ptr<Gameplay::SignalsToGameplay> GameplaySignals =
        std::make_shared<Gameplay::SignalsToGameplay>();
    std::shared_ptr<Gameplay::BoardAllowance> Allowance = std::make_shared<Gameplay::BoardAllowance>();
    std::shared_ptr<GameUi::TouchTypeInfo> Touch = std::make_shared<GameUi::TouchTypeInfo>();
    std::shared_ptr<FakeButton> HintButton = std::make_shared<FakeButton>();
    std::shared_ptr<FakeButton> HammerButton = std::make_shared<FakeButton>();
    std::shared_ptr<FakeButton> AddButton = std::make_shared<FakeButton>();
    std::shared_ptr<FakeAnimator> HintAnimator = std::make_shared<FakeAnimator>();
    std::shared_ptr<FakeAnimator> AddAnimator = std::make_shared<FakeAnimator>();
    // The button callbacks read this each time they ask, so a test may change it after Start.
    HandState Hand = HandState::None;

    std::shared_ptr<Data::UserProfileManager> Profile;
    std::shared_ptr<Coins::CoinsFacade> Coins;
    std::shared_ptr<Gameplay::RuntimeGameData> Data;
    std::shared_ptr<BoosterFacade> Facade;
    std::unique_ptr<Gameplay::GameSelectionController> Selection;
    std::unique_ptr<Gameplay::GameBoosterHost> Host;
    std::vector<std::string> Signals;
    // Declared last and so destroyed first: the subscriptions end while Signals, which their
    // callbacks write to, still exists.
    std::vector<Base::Subscription> Tokens;

    BoosterFixture() {
        Config->Values = {{"coins_enabled", 1}};
        Config->Load();
    }
    ~BoosterFixture() override {
        // The facade holds a plain pointer to the host, so it lets go of it before the host is
        // destroyed. The host in turn was built on Selection and goes before it. Facade is null if
        // the test never built the boosters.
        if (Facade) {
            Facade->AttachHost(nullptr);
        }
        Host.reset();
        Selection.reset();
        if (Facade) {
            Facade->Unsubscribe();
        }
    }

    // Builds the game scene as the game controller and window would, over
    // `board`, with the remote values set so far.
    void Start(std::string_view board, Gameplay::GameType type = Gameplay::GameType::Default) {
        // The boosters come first because the selection below takes the facade and its hammer
        // controller. Data then reads the game through the same profile and model managers the
        // boosters were given.
        MakeBoosters(board, type);
        Gameplay::RuntimeGameData::Services game;
        game.GameProfileManager = GameProfile;
        game.GameModelManager = Models;
        game.SignalsToViewSender = View;
        game.Events = Events;
        Data = std::make_shared<Gameplay::RuntimeGameData>(
            game, std::make_shared<Gameplay::GameUiLocker>(View), Allowance);
        Gameplay::GameSelectionController::Services selection;
        selection.SignalsToGameplayReceiver = GameplaySignals;
        selection.SignalsToViewSender = View;
        selection.TouchTypeInfo = Touch;
        selection.BoosterFacade = Facade;
        selection.HammerBoosterController = Facade->HammerController();
        selection.ExtendedParamsProvider = Params;
        Selection = std::make_unique<Gameplay::GameSelectionController>(Data, selection);
        Host = std::make_unique<Gameplay::GameBoosterHost>(*Data, *Selection);

        // The host is attached before the buttons are wired, so their first enabled state can
        // already follow this game.
        Facade->AttachHost(Host.get());
        ShowButtons();
        // The game controller's part: the board performs the match.
        const auto log = [this](std::string text) { Signals.push_back(std::move(text)); };
        // Logs first and then closes the cells, so the text shows the ids as they were sent. A
        // hammer hit carries the same cell twice, as in Match(5,5,hammer).
        Tokens.push_back(Selection->Match.Subscribe([=, this](const Gameplay::MatchInfo& info, bool hammer) {
            log("Match(" + std::to_string(info.CellA()->Id()) + "," + std::to_string(info.CellB()->Id()) +
                (hammer ? ",hammer)" : ")"));
            // Selection only announces the match; without this call the cell would stay open and
            // the IsClosed checks would fail.
            Data->GetBoardModel()->PerformMatch(info);
        }));
    }

    // The boosters over `board` and the remote values set so far, with no
    // game attached yet.
    void MakeBoosters(std::string_view board, Gameplay::GameType type = Gameplay::GameType::Default) {
        // A new profile is built over the same Stacks on each call, so a second Start sees only
        // what the earlier profile saved there.
        Profile = std::make_shared<Data::UserProfileManager>(Stacks.BinaryBackup, Stacks.Binary, Params,
                                                             Config, nullptr);
        const auto wrapper = std::make_shared<Coins::CoinsParamsWrapper>(Params);
        const auto repository = std::make_shared<Coins::CoinsRepository>(Stacks.BinaryBackup, wrapper);
        Coins = std::make_shared<Coins::CoinsFacade>(
            repository, std::make_shared<Coins::DefaultCoinsSource>(repository, wrapper), CoinsAnalytics,
            wrapper, Models);
        Coins->Initialize();
        Models->PrepareData(type, "game");
        Models->SetModel(BoardTests::MakeBoard(board));
        GameProfile->PrepareGame(type, "game");
        // This is where the add button's count of 5 in the tests comes from.
        GameProfile->Change([](Data::GameProfileData& data) { data.MaxAddsAllowed = 5; });

        BoosterServices services;
        services.Params = Params;
        services.Config = Config;
        services.UserProfile = Profile;
        services.GameProfile = GameProfile;
        services.GameModel = Models;
        services.Coins = Coins;
        services.Store = std::make_shared<Economy::StoreRepository>(Economy::StoreRepository::Services{
            Params, Config, Profile, Coins, Stacks.BinaryBackup,
            std::make_shared<Fakes::FakeResourceProvider>(),
            std::make_shared<Fakes::FakeLocalizationController>(), Stacks.Errors.Shared()});
        services.Analytics = Analytics;
        services.Errors = Stacks.Errors.Shared();
        // One object serves as both the listening and the sending side, here and for the two
        // signal channels below, so a test can send to the boosters and hear them through the same
        // members.
        services.GameEvents = Events;
        services.GameEventsInvoker = Events;
        services.ViewSender = View;
        services.ViewReceiver = View;
        services.GameplaySender = GameplaySignals;
        services.GameplayReceiver = GameplaySignals;
        Facade = std::make_shared<BoosterFacade>(services);
    }

    // The game window's part: the buttons, wired.
    void ShowButtons() {
        Facade->Init({AddButton, HintButton, HammerButton, AddAnimator, HintAnimator, nullptr},
                     [this] { return Hand; });
        // Init hands over the buttons and Subscribe sets their Click; until then a tap does
        // nothing.
        Facade->Subscribe();
        Record();
    }

    // Writes the boosters' signals to Signals as short texts in the order they arrive. Each call
    // adds new subscriptions to the same channels, so after a second Start a signal would be
    // logged twice; tests that compare Signals start only once.
    void Record() {
        const auto log = [this](std::string text) { Signals.push_back(std::move(text)); };
        Tokens.push_back(View->SubscribeHintHighlight([=](CellId a, CellId b, bool, float) {
            log("HintHighlight(" + std::to_string(a.Value) + "," + std::to_string(b.Value) + ")");
        }));
        Tokens.push_back(View->SubscribeAddShowAnimation([=](float) { log("AddShowAnimation"); }));
        Tokens.push_back(View->SubscribeBoosterRewardedRequest([=](BoosterType type, std::string key) {
            log("BoosterRewardedRequest(" + std::to_string(static_cast<int>(type)) + "," + key + ")");
        }));
        Tokens.push_back(GameplaySignals->SubscribeAddPointsClick([=] { log("AddPointsClick"); }));
        Tokens.push_back(Events->SubscribeBoosterClicked([=](BoosterType type) {
            // The type is logged as its number: 0 is the hint, 1 the hammer and 2 the add.
            log("BoosterClicked(" + std::to_string(static_cast<int>(type)) + ")");
        }));
    }

    // Puts the profile in the state where the add onboarding counts as over, which the hammer
    // button waits for. It needs the Profile that Start or MakeBoosters creates, and a button
    // already wired does not change until it is wired again.
    void FinishAddOnboarding() {
        Profile->SetAddButtonOnboarding(4);
        Profile->Set(&UserData::UserProfileData::AddOnboardingSessionNumber, 0);
        Profile->SetTotalStartedLevels(2);
    }
    // Sets the amounts outright instead of adding to them, and must come after Start, which
    // creates the Profile.
    void Hold(std::int32_t hints, std::int32_t hammers) {
        Profile->SetHints(hints);
        Profile->Set(&UserData::UserProfileData::Hammers, hammers);
    }
    // Matches the whole event text, amounts included, and not just its name.
    bool Sent(const std::string& event) const {
        return std::find(Analytics->Sent.begin(), Analytics->Sent.end(), event) != Analytics->Sent.end();
    }
    std::vector<std::string> SentStarting(std::string_view prefix) const {
        std::vector<std::string> sent;
        for (const auto& event : Analytics->Sent) {
            if (event.starts_with(prefix)) {
                sent.push_back(event);
            }
        }
        return sent;
    }
    // Counts on a fresh board made from the text, so the result does not change as the test's own
    // game closes cells.
    std::string PairsOf(std::string_view board) const {
        return std::to_string(BoardTests::MakeBoard(board)->Matches().EnumeratePairs(false).size());
    }
};

// The first tap spends one hint, 3 to 2, and leaves the hint active; the second shows the pair
// again without spending. HintsUsed still counts both.
TEST_F(BoosterFixture, AHeldHintShowsThePairAndASecondTapShowsItAgainFree) {
    Start(PairBoard);
    Hold(3, 0);
    HintButton->Tap();
    EXPECT_EQ(Signals, (std::vector<std::string>{"BoosterClicked(0)", "HintHighlight(0,1)"}));
    EXPECT_EQ(Profile->Hints(), 2);
    EXPECT_EQ(GameProfile->Data().HintsUsed, 1);
    EXPECT_EQ(Facade->ActiveBooster(), BoosterType::Hint);
    HintButton->Tap();
    EXPECT_EQ(Profile->Hints(), 2);
    EXPECT_EQ(GameProfile->Data().HintsUsed, 2);
    // The hint reports the amount held before it was spent: 3 on the first tap, then 2.
    const std::string use = "g_hint_use:Hint:3:" + PairsOf(PairBoard);
    EXPECT_EQ(SentStarting("g_hint_use"),
              (std::vector<std::string>{use, "g_hint_use:Hint:2:" + PairsOf(PairBoard)}));
    EXPECT_EQ(SentStarting("g_hint_tap"),
              (std::vector<std::string>{"g_hint_tap:Hint:3:1", "g_hint_tap:Hint:2:1"}));
}

// With no pair to show, the tap keeps all 3 hints, bounces the add button and plays the emotion. A
// second tap does not play or report the emotion again.
TEST_F(BoosterFixture, AHintWithoutAPairCostsNothingAndPointsAtTheAddButton) {
    Config->Values["hint_emotion_enabled"] = 1;
    Start(StuckBoard);
    Hold(3, 0);
    HintButton->Tap();
    EXPECT_EQ(Profile->Hints(), 3);
    EXPECT_EQ(GameProfile->Data().HintsUsed, 0);
    EXPECT_EQ(Signals, (std::vector<std::string>{"BoosterClicked(0)", "AddShowAnimation"}));
    EXPECT_EQ(AddAnimator->Calls, std::vector<std::string>{"Bounce"});
    // The last number tells whether the tap took effect: 0 here, 1 where a pair was shown.
    EXPECT_TRUE(Sent("g_hint_tap:Hint:3:0"));
    EXPECT_EQ(HintAnimator->Calls, std::vector<std::string>{"Emotion"});
    HintButton->Tap();
    EXPECT_EQ(SentStarting("no_pairs_emotion").size(), 1u);
    EXPECT_EQ(HintAnimator->Calls.size(), 1u);
    EXPECT_TRUE(Coins->FindLastTransactionSafe(Coins::CoinsCountChangeType::Subtract).Amount() == 0);
}

// With no hints held, the tap pays 2 of 10 coins and shows the pair at once. The bought hint never
// enters the profile, so Hints stays 0.
TEST_F(BoosterFixture, NoHintsAreBoughtWithCoinsOnlyWhenAPairIsShown) {
    Config->Values["hint_coins_price"] = 2;
    Start(PairBoard);
    Hold(0, 0);
    Coins->AddCoins(10, Coins::CoinsCountChangeType::Other);
    HintButton->Tap();
    EXPECT_EQ(Coins->GetActualCount(), 8);
    EXPECT_EQ(Profile->Hints(), 0);
    // The numbers are the price and the coins left after paying.
    EXPECT_EQ(CoinsAnalytics->Sent, std::vector<std::string>{"g_spent_game_currency:2:8:hint"});
    EXPECT_TRUE(Sent("g_hint_use:Hint:0:" + PairsOf(PairBoard) + ":coins"));
}

// With 0 coins against a price of 2, the tap only asks for the advert. The reward then comes in
// two steps: OnRewardCompleted grants the 3 hints, and OnRewardDone animates the count from 0 to
// 3.
TEST_F(BoosterFixture, NoHintsAndTooFewCoinsAskForTheRewardedAdvert) {
    Config->Values.update({{"hint_coins_price", 2}, {"hints_rewarded", 3}, {"hint_new_anim_enabled", 1}});
    Start(PairBoard);
    Hold(0, 0);
    HintButton->Tap();
    EXPECT_EQ(Signals,
              (std::vector<std::string>{"BoosterClicked(0)", "BoosterRewardedRequest(0,game_booster)"}));
    Facade->OnRewardCompleted(BoosterType::Hint);
    EXPECT_EQ(Profile->Hints(), 3);
    EXPECT_TRUE(Sent("g_hint_add:Hint:3:3:ad"));
    Facade->OnRewardDone(BoosterType::Hint);
    EXPECT_EQ(HintAnimator->Calls, std::vector<std::string>{"Animate 0->3"});
    // A later advert closed before completing grants and animates nothing.
    Facade->OnRewardDone(BoosterType::Hint);
    EXPECT_EQ(HintAnimator->Calls.size(), 1u);
    EXPECT_EQ(Profile->Hints(), 3);
}

TEST_F(BoosterFixture, HeldHammerClosesTheTappedCell) {
    Config->Values["hammer_enabled"] = 1;
    Start(PairBoard);
    FinishAddOnboarding();
    Hold(0, 2);
    // Start wired this button while the add onboarding was still open, which left it hidden.
    // Wiring it again lets it see the finished onboarding.
    Facade->Hammer().Init(HammerButton, nullptr, [this] { return Hand; });
    Facade->Subscribe();
    ASSERT_TRUE(HammerButton->Shown);
    HammerButton->Tap();
    EXPECT_EQ(Facade->ActiveBooster(), BoosterType::Hammer);
    EXPECT_TRUE(HammerButton->Frame);
    EXPECT_TRUE(Sent("g_hint_tap:Hammer:2:1"));
    // Cell 5 needs no partner: in hammer mode a single click closes it, spends one of the two
    // hammers and ends the mode.
    Selection->OnCellClicked(CellId(5));
    EXPECT_EQ(Signals.back(), "Match(5,5,hammer)");
    EXPECT_TRUE(Data->GetBoardModel()->FindCell(CellId(5))->IsClosed());
    EXPECT_EQ(Profile->Hammers(), 1);
    EXPECT_TRUE(Profile->Profile().WasHammerUsed);
    EXPECT_EQ(Facade->ActiveBooster(), std::nullopt);
    // Unlike the hint, the hammer reports the amount left after the hit, so 2 held hammers give 1
    // here.
    EXPECT_TRUE(Sent("g_hint_use:Hammer:1:" + PairsOf(PairBoard)));
    EXPECT_TRUE(CoinsAnalytics->Sent.empty());
}

// The tap only enters hammer mode and leaves the 10 coins alone; the click on a cell takes the 3,
// leaving 7. A player who backs out of the mode therefore pays nothing.
TEST_F(BoosterFixture, HammerBoughtWithCoinsIsPaidAtTheHit) {
    Config->Values.update({{"hammer_enabled", 1}, {"hammer_coins_price", -5}});
    Start(PairBoard);
    Hold(0, 0);
    Coins->AddCoins(10, Coins::CoinsCountChangeType::Other);
    HammerButton->Tap();
    EXPECT_EQ(Facade->ActiveBooster(), BoosterType::Hammer);
    EXPECT_EQ(Coins->GetActualCount(), 10);
    Selection->OnCellClicked(CellId(5));
    // The bad price reads as its default, 3.
    EXPECT_EQ(Coins->GetActualCount(), 7);
    EXPECT_EQ(CoinsAnalytics->Sent, std::vector<std::string>{"g_spent_game_currency:3:7:hammer_booster"});
    EXPECT_TRUE(Sent("g_hint_use:Hammer:0:" + PairsOf(PairBoard) + ":coins"));
}

// 2 coins do not cover the default price of 3, so hammer mode does not start and the advert is
// asked for. Its reward is one hammer. The next two taps enter and leave the mode, and neither a
// hammer nor a coin is spent.
TEST_F(BoosterFixture, HammerWithTooFewCoinsAsksForTheAdvertAndTwoTapsAreFree) {
    Start(PairBoard);
    Hold(0, 0);
    Coins->AddCoins(2, Coins::CoinsCountChangeType::Other);
    HammerButton->Tap();
    EXPECT_EQ(Signals.back(), "BoosterRewardedRequest(1,game_hammer)");
    EXPECT_EQ(Facade->ActiveBooster(), std::nullopt);
    Facade->OnRewardCompleted(BoosterType::Hammer);
    EXPECT_EQ(Profile->Hammers(), 1);
    HammerButton->Tap();
    HammerButton->Tap();
    EXPECT_EQ(Facade->ActiveBooster(), std::nullopt);
    EXPECT_EQ(Profile->Hammers(), 1);
    EXPECT_EQ(Coins->GetActualCount(), 2);
}

TEST_F(BoosterFixture, AnUnpaidHitStillClosesTheCellAndIsReported) {
    Start(PairBoard);
    Hold(0, 0);
    Coins->AddCoins(10, Coins::CoinsCountChangeType::Other);
    HammerButton->Tap();
    // The tap saw 10 coins and let the mode start. Taking 8 away before the hit leaves 2, less
    // than the price of 3, so the payment fails when the cell is clicked.
    Coins->SubtractCoins(8, "coins_shop_item");
    Selection->OnCellClicked(CellId(5));
    EXPECT_EQ(Signals.back(), "Match(5,5,hammer)");
    EXPECT_TRUE(Data->GetBoardModel()->FindCell(CellId(5))->IsClosed());
    EXPECT_EQ(Coins->GetActualCount(), 2);
    // The failed payment must not stop the hit: the 2 coins stay, the cell closes, and one error
    // report is the only trace.
    const auto reports = Stacks.Errors->Reports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].Source, "hammers_subtraction");
    EXPECT_EQ(reports[0].Message, "Unable to subtract hammer price (hammers: 0, coins: 2)");
}

TEST_F(BoosterFixture, TheHammerOnboardingAllowsOnlyItsCellAndTheButtons) {
    Start(StuckBoard);
    Hold(0, 1);
    // Set before the tap, since entering hammer mode is what adds the onboarding's rule to
    // Allowance.
    Hand = HandState::Hammer;
    HammerButton->Tap();
    using namespace Gameplay;
    EXPECT_TRUE(Allowance->IsAllowed(BoardInputCommandHammerUse(CellId(1))));
    EXPECT_FALSE(Allowance->IsAllowed(BoardInputCommandHammerUse(CellId(0))));
    EXPECT_FALSE(Allowance->IsAllowed(BoardInputCommandSelect(CellId(2))));
    EXPECT_TRUE(Allowance->IsAllowed(BoardInputCommandAddPoints()));
    EXPECT_TRUE(Allowance->IsAllowed(BoardInputCommandHint(false)));
    EXPECT_TRUE(Allowance->IsAllowed(BoardInputCommandHammerModeSwitch(true)));
    // A click on a cell the rule refuses spends nothing and leaves the hammer mode on, so the next
    // click on cell 1 still hits.
    Selection->OnCellClicked(CellId(0));
    EXPECT_EQ(Profile->Hammers(), 1);
    Selection->OnCellClicked(CellId(1));
    EXPECT_EQ(Signals.back(), "Match(1,1,hammer)");
    // The hit took the onboarding's rule away, so selecting cell 2, refused above, is allowed
    // again.
    EXPECT_TRUE(Allowance->IsAllowed(BoardInputCommandSelect(CellId(2))));
}

TEST_F(BoosterFixture, TheHammerButtonIsHiddenInTutorialsAndUntilTheAddOnboardingIsOver) {
    Config->Values["hammer_enabled"] = 1;
    Start(PairBoard);
    EXPECT_FALSE(HammerButton->Shown);
    FinishAddOnboarding();
    // Start builds a new Profile, so the button can show only because the finished onboarding was
    // saved to Stacks and read back.
    Start(PairBoard);
    EXPECT_TRUE(HammerButton->Shown);
    Start(PairBoard, Gameplay::GameType::Tutorial);
    EXPECT_FALSE(HammerButton->Shown);
    // A hidden button is still initialised: it has its data provider and is merely not shown.
    EXPECT_NE(HammerButton->Provider, nullptr);
}

TEST_F(BoosterFixture, TheAddButtonAsksForTheAddStepAndStaysAboveALostGame) {
    Start(PairBoard);
    EXPECT_EQ(AddButton->Provider->CurrentAmount(), 5);
    AddButton->Tap();
    EXPECT_EQ(Signals, (std::vector<std::string>{"BoosterClicked(2)", "AddPointsClick"}));
    // The argument tells a won game from a lost one; only the lost one, false, lifts the button
    // above the overlay.
    Facade->Add().OnEndGame(true);
    EXPECT_FALSE(AddButton->AboveOverlay);
    Facade->Add().OnEndGame(false);
    EXPECT_TRUE(AddButton->AboveOverlay);
}

// A new game sets its adds after the window showed the button: the count
// follows every change of the adds left, whichever field moved them.
TEST_F(BoosterFixture, TheAddCountFollowsTheAddsLeftFromTheFirstChange) {
    Start(PairBoard);
    int changes = 0;
    // The subscription lasts as long as this variable. It is made after Start, so the changes
    // during set-up are not counted.
    auto counted = AddButton->Provider->AmountChanged().Subscribe([&] { ++changes; });
    GameProfile->Change([](Data::GameProfileData& data) { data.MaxAddsAllowed = 6; });
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(AddButton->Provider->CurrentAmount(), 6);
    // The count adds both fields, 6 allowed and 2 from the stage bonus, so a change to either must
    // be announced.
    GameProfile->Change([](Data::GameProfileData& data) { data.StageBonusAdds = 2; });
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(AddButton->Provider->CurrentAmount(), 8);
    GameProfile->Change([](Data::GameProfileData& data) { data.UserScore = 40; });
    EXPECT_EQ(changes, 2) << "a score change leaves the adds alone";
}

TEST_F(BoosterFixture, ClicksDoNothingWhileTheGameEndsOrTheBoardIsLocked) {
    Start(PairBoard);
    Hold(3, 0);
    Data->SetIsGameOverScheduled(true);
    HintButton->Tap();
    EXPECT_TRUE(Signals.empty());
    // Cleared again so that the next tap can be stopped by the UI lock alone.
    Data->SetIsGameOverScheduled(false);
    View->SendBlockUi(true);
    HintButton->Tap();
    EXPECT_TRUE(Signals.empty());
    EXPECT_EQ(Profile->Hints(), 3);
    // Leaving the game unwires the buttons.
    Events->InvokeGameExit();
    EXPECT_EQ(HintButton->Click, nullptr);
    EXPECT_EQ(AddButton->Click, nullptr);
}

TEST_F(BoosterFixture, DuringTheOnboardingsTheHintLeadsToTheAddAndHammerButtons) {
    Config->Values["hammer_enabled"] = 1;
    Start(StuckBoard);
    std::vector<std::string> tooltips;
    Tokens.push_back(View->SubscribeShowHintTooltip([&](std::optional<std::string> key, float delay) {
        // The delay is cut to a whole number, which keeps the expected text short, as in
        // tooltip_hint/3.
        tooltips.push_back(key.value_or("") + "/" + std::to_string(static_cast<int>(delay)));
    }));
    Hold(1, 1);
    Hand = HandState::Hint;
    // Keeps the add onboarding open, so the first tap on this board without pairs points at the
    // add button and not yet at the hammer.
    Profile->SetAddButtonOnboarding(1);
    HintButton->Tap();
    EXPECT_EQ(tooltips, std::vector<std::string>{"tooltip_hint/3"});
    // With the add onboarding over (in an earlier game) the hammer is next.
    FinishAddOnboarding();
    EXPECT_TRUE(Facade->Hint().IsHammerButtonHintMustBeShown());
    HintButton->Tap();
    EXPECT_EQ(tooltips.back(), "game_screen_hammer_hint/3");
    // Both guided taps were free: the one hint is still there and no use was reported.
    EXPECT_EQ(Profile->Hints(), 1);
    EXPECT_TRUE(SentStarting("g_hint_use").empty());
    // Once a hammer was used, its hint is no longer due.
    Profile->Set(&UserData::UserProfileData::WasHammerUsed, true);
    EXPECT_FALSE(Facade->Hint().IsHammerButtonHintMustBeShown());
}

TEST_F(BoosterFixture, OnlyHintAndHammerCanBeRewarded) {
    Start(PairBoard);
    // A plain try block lets the test read the parameter name. FAIL covers the case where nothing
    // is thrown, and an exception of another type passes the catch and fails the test too.
    try {
        Facade->OnRewardCompleted(BoosterType::Add);
        FAIL();
    } catch (const Base::ArgumentOutOfRangeException& error) {
        EXPECT_EQ(error.ParamName(), "boosterType");
    }
}

// The bonus lifts 0 hints to 2, reports them as free and animates at once, with no OnRewardDone
// needed. The second call finds 2 hints held and grants nothing.
TEST_F(BoosterFixture, ANewGameGrantsTheStartBonusToAPlayerWithoutHints) {
    Config->Values.update({{"hints_game_start_bonus", 2}, {"boosters_for_coins", 0}});
    Start(PairBoard);
    Hold(0, 0);
    Facade->Hint().TryAddBonusHints(true);
    EXPECT_EQ(Profile->Hints(), 2);
    EXPECT_EQ(SentStarting("g_hint_add"), std::vector<std::string>{"g_hint_add:Hint:2:2:free"});
    EXPECT_EQ(HintAnimator->Calls, std::vector<std::string>{"Animate 0->2"});
    Facade->Hint().TryAddBonusHints(true);
    EXPECT_EQ(SentStarting("g_hint_add").size(), 1u);
}

// The boosters act on a game only through its host: here a fake one, set by
// each test, that records what they do to the game.
struct BoosterHostFixture : BoosterFixture {
    Fakes::FakeBoosterHost FakeHost;

    // Data, Selection and Host stay null here, so tests of this fixture work through FakeHost and
    // the buttons only.
    void StartOnFakeHost(std::string_view board) {
        MakeBoosters(board);
        // The host gets a board of its own with the same cells, separate from the one Models
        // holds.
        FakeHost.BoardModel = BoardTests::MakeBoard(board);
        Facade->AttachHost(&FakeHost);
        ShowButtons();
    }
};

// Without a host a tap does not even send BoosterClicked. Once one is attached the same button
// works without being wired again, and taking the host back stops it.
TEST_F(BoosterHostFixture, TheButtonsActOnNoGameBeforeAHostIsAttachedAndAfterItIsTakenBack) {
    MakeBoosters(PairBoard);
    ShowButtons();
    Hold(3, 0);
    HintButton->Tap();
    AddButton->Tap();
    EXPECT_TRUE(Signals.empty());
    FakeHost.HintPair = {{CellId(0), CellId(1)}};
    Facade->AttachHost(&FakeHost);
    HintButton->Tap();
    EXPECT_EQ(FakeHost.Calls, std::vector<std::string>{"HighlightHintPair 0"});
    EXPECT_EQ(Profile->Hints(), 2);
    Facade->AttachHost(nullptr);
    // Drops the signals of the tap that worked, so the check below covers only the tap after the
    // host was taken back.
    Signals.clear();
    HintButton->Tap();
    EXPECT_TRUE(Signals.empty());
    EXPECT_EQ(FakeHost.Calls.size(), 1u);
    EXPECT_EQ(Profile->Hints(), 2);
}

// The board holds a pair, but HintPair is still empty at the first tap. The host's answer decides:
// it is asked, finds nothing, and no hint is spent.
TEST_F(BoosterHostFixture, TheHintIsSpentOnlyWhenTheHostFindsAPair) {
    StartOnFakeHost(PairBoard);
    Hold(3, 0);
    HintButton->Tap();
    EXPECT_EQ(FakeHost.Calls, std::vector<std::string>{"HighlightHintPair 0"});
    EXPECT_EQ(Profile->Hints(), 3);
    EXPECT_EQ(Facade->ActiveBooster(), std::nullopt);
    FakeHost.HintPair = {{CellId(0), CellId(1)}};
    HintButton->Tap();
    EXPECT_EQ(Profile->Hints(), 2);
    EXPECT_EQ(GameProfile->Data().HintsUsed, 1);
    EXPECT_EQ(Facade->ActiveBooster(), BoosterType::Hint);
    // The analytics count the pairs of the host's board.
    EXPECT_TRUE(Sent("g_hint_use:Hint:3:" + PairsOf(PairBoard)));
    // This event comes from the first tap, which found no pair and so ends in 0.
    EXPECT_TRUE(Sent("g_hint_tap:Hint:3:0"));
}

TEST_F(BoosterHostFixture, TheHostsRulesDecideAndTheHammerOnboardingLeavesNoRuleBehind) {
    StartOnFakeHost(StuckBoard);
    Hold(1, 1);
    const auto locked = std::make_shared<Gameplay::BoardAllowanceRuleOnlyAddPoints>();
    // A rule that allows only adding points refuses both boosters before they touch the game, so
    // Calls stays empty.
    FakeHost.Rules.push_back(locked);
    HintButton->Tap();
    HammerButton->Tap();
    EXPECT_TRUE(FakeHost.Calls.empty()) << "refused commands ask nothing more of the game";
    EXPECT_EQ(Profile->Hints(), 1);
    EXPECT_EQ(Facade->ActiveBooster(), std::nullopt);

    FakeHost.Rules.clear();
    Hand = HandState::Hammer;
    HammerButton->Tap();
    EXPECT_EQ(Facade->ActiveBooster(), BoosterType::Hammer);
    // Built from the enum's value, so the expected text follows if the reasons are renumbered.
    const std::string unselectHammer =
        "UnselectCells " + std::to_string(static_cast<int>(Gameplay::UnselectReason::Hammer));
    // Entering the mode first drops the current selection and then adds the rule that allows only
    // cell 1.
    EXPECT_EQ(FakeHost.Calls, (std::vector<std::string>{unselectHammer, "AddRule"}));
    ASSERT_EQ(FakeHost.Rules.size(), 1u);
    EXPECT_TRUE(FakeHost.IsAllowed(Gameplay::BoardInputCommandHammerUse(CellId(1))));
    EXPECT_FALSE(FakeHost.IsAllowed(Gameplay::BoardInputCommandHammerUse(CellId(0))));
    // A second tap leaves hammer mode and takes the onboarding's rule away.
    HammerButton->Tap();
    EXPECT_EQ(Facade->ActiveBooster(), std::nullopt);
    EXPECT_EQ(FakeHost.Calls.back(), "RemoveRule");
    EXPECT_TRUE(FakeHost.Rules.empty());
    EXPECT_EQ(Profile->Hammers(), 1);
}

TEST_F(BoosterHostFixture, AnEndingGameIgnoresTheButtonsAndALockedOneDisablesThem) {
    // Set before the buttons are wired, because their first enabled state is read from the host at
    // that point.
    FakeHost.UiBlocked = true;
    StartOnFakeHost(PairBoard);
    EXPECT_FALSE(HintButton->Logic) << "a locked game's buttons start disabled";
    // FakeHost.UiBlocked is still true, so from here on the button follows the signal and not the
    // host's flag.
    View->SendBlockUi(false);
    EXPECT_TRUE(HintButton->Logic);
    Hold(3, 0);
    // The hint button is enabled by now, so its tap does reach the booster, which has to ask the
    // host whether the game is ending.
    FakeHost.Ending = true;
    HintButton->Tap();
    HammerButton->Tap();
    AddButton->Tap();
    EXPECT_TRUE(Signals.empty());
    EXPECT_TRUE(FakeHost.Calls.empty());
    EXPECT_EQ(Profile->Hints(), 3);
}

// Coins must be on in every case that allows buying. Without the store, buying is allowed unless
// boosters_for_coins is 0; with the store on, it needs store_boosters_for_coins as well.
TEST(StoreRules, BoostersForCoinsFollowTheCoinsAndTheStore) {
    const struct {
        nlohmann::json Values;
        bool Eligible;
    } cases[] = {
        {nlohmann::json::object(), false},
        {{{"coins_enabled", 1}}, true},
        {{{"coins_enabled", 1}, {"boosters_for_coins", 0}}, false},
        {{{"coins_enabled", 1}, {"store_enabled", 1}}, false},
        {{{"coins_enabled", 1}, {"store_enabled", 1}, {"store_boosters_for_coins", 1}}, true},
    };
    for (const auto& c : cases) {
        // A new world for each row, so no setting or coin carries over from the one before.
        Testing::StoreWorld world;
        world.Config->Values = c.Values;
        const auto coins = world.Coins;
        coins->Price = 3;
        // Exactly the price, which must be enough; with 2 coins below, buying fails in every row,
        // eligible or not.
        coins->Coins = 3;
        const Economy::StoreRepository store(world.Services());
        EXPECT_EQ(store.IsUserEligibleToBuyBoosters(), c.Eligible) << c.Values.dump();
        EXPECT_EQ(store.CanBuyBooster(BoosterType::Hint), c.Eligible) << c.Values.dump();
        coins->Coins = 2;
        EXPECT_FALSE(store.CanBuyBooster(BoosterType::Hammer));
    }
}

} // namespace
} // namespace Corvane::Tallyrun::Boosters
