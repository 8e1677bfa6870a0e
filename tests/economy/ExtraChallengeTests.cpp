/*
 * Checks a bet of coins on how many clears one game reaches, from the formulas up to the whole
 * controller. The small tests call the target, price and prize formulas with listed draws. The
 * larger ones start a controller over save stacks and fakes, show an offer, answer it by calling a
 * callback that the recording views kept, set the clears and end the game. They then compare
 * coins, view calls, analytics lines and the record read back from disk. A bet must be offered and
 * agreed to before a game's end can pay or miss it.
 */
#include "RecordsTestSupport.h"
#include "base/Exceptions.h"
#include "economy/extra_challenge/ExtraChallengeBetProviders.h"
#include "economy/extra_challenge/ExtraChallengeController.h"
#include "fakes/FakeCoinsFacade.h"
#include "fakes/FakeConfigController.h"
#include "fakes/FakeGameRecords.h"
#include "fakes/RecordingGameAnalyticsSender.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

namespace Corvane::Tallyrun::ExtraChallenge {
namespace {

// Gives the doubles the test lists, in order, then the last one again.
struct ListedRandom final : Base::Random {
    // Needs at least one value: the index is capped at size minus one, which wraps round for an
    // empty list. With {0.5, 0.95} the calls give 0.5, 0.95, 0.95 and so on.
    std::vector<double> Values;
    std::size_t Index = 0;
    explicit ListedRandom(std::vector<double> values) : Values(std::move(values)) {}
    double NextDouble() override { return Values[std::min(Index++, Values.size() - 1)]; }
};

// One row of the table. U is the only draw, so it alone decides between the outcomes a history
// allows. Name becomes the test's suffix, so GoogleTest needs it to be unique and free of spaces.
struct TargetCase {
    const char* Name;
    std::vector<std::int32_t> History;
    double U;
    std::int32_t Target;
};

class Targets : public ::testing::TestWithParam<TargetCase> {};

TEST_P(Targets, FollowTheHistoryAndTheDrawnCase) {
    const TargetCase& c = GetParam();
    Testing::SaveStacks stacks;
    ExtraChallengeDataManager data(stacks.Binary);
    for (const std::int32_t h : c.History) {
        data.AddChallengeRecord(h, 3);
    }
    ListedRandom random({c.U});
    // The mean stays a fraction until the target is drawn. {1, 2} gives 1.5, which the draw 0.2
    // turns into 1 and the draw 0.5 into 2. With no history the target is 1, so there is always
    // something to reach.
    const float mean = data.GetAverageCompletedStages();
    EXPECT_EQ(ExtraChallengeBetProviders::GetTarget(random, mean, data.GetCompletedStagesStdSqr(mean)),
              c.Target);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Targets,
    ::testing::Values(TargetCase{"EvenCase1", {2, 2, 2}, 0.1, 2}, TargetCase{"EvenCase2", {2, 2, 2}, 0.5, 2},
                      TargetCase{"EvenCase3", {2, 2, 2}, 0.95, 2}, TargetCase{"SpreadCase1", {1, 3}, 0.1, 2},
                      TargetCase{"SpreadCase3", {1, 3}, 0.95, 5},
                      TargetCase{"MeanOneAndAHalfFloors", {1, 2}, 0.2, 1},
                      TargetCase{"MeanOneAndAHalfCeils", {1, 2}, 0.5, 2},
                      TargetCase{"EmptyIsOne", {}, 0.1, 1}, TargetCase{"EmptyCase3IsOne", {}, 0.95, 1}),
    [](const auto& p) { return std::string(p.param.Name); });

// The game ships no developer overrides: whatever is assigned, and whatever
// an old file holds, they answer none, and their file is left alone.
TEST(ExtraChallengeDevData, OverridesAnswerNoneAndTheirFileIsNeverReadOrWritten) {
    Testing::SaveStacks stacks;
    // An ofstream makes no folders, so the save folder has to exist before the file is written.
    std::filesystem::create_directories(stacks.Path("save"));
    std::ofstream(stacks.Path(ExtraChallengeDevDataManager::Key)) << "kept as it is";
    ExtraChallengeDataManager data(stacks.Binary);
    ExtraChallengeDevDataManager& dev = data.Dev();
    dev.SetIsOverriden(true);
    dev.SetEnabled(true);
    dev.SetMaxBet(500);
    dev.SetBetMinFactor(2);
    dev.SetCompletedStagesValue(0, 7);
    data.AddChallengeRecord(3, 5);
    EXPECT_FALSE(dev.IsOverriden());
    EXPECT_FALSE(dev.Enabled());
    EXPECT_EQ(dev.MaxBet(), 0);
    EXPECT_EQ(dev.BetMinFactor(), 0.f);
    EXPECT_FALSE(dev.RestartEnabled());
    std::ifstream in(stacks.Path(ExtraChallengeDevDataManager::Key));
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "kept as it is");
    // The text in the file is no saved record, so this also expects that nobody tried to read it
    // as one and complained.
    EXPECT_TRUE(stacks.Errors->Reports().empty());
}

TEST(ExtraChallengeProviders, PriceRoundsHalfToEvenAndIsCapped) {
    struct Case {
        std::int32_t Coins;
        float Min, Max;
        std::int32_t MaxBet;
        std::int32_t Price;
    };
    for (const Case& c :
         {Case{7, 0.5F, 0.5F, 50, 4}, Case{5, 0.5F, 0.5F, 50, 2}, Case{1000, 0.5F, 0.5F, 50, 50},
          Case{1, 0.2F, 0.6F, 50, 0}, Case{10, -1.0F, -1.0F, 50, -10}}) {
        ListedRandom random({0.5});
        EXPECT_EQ(ExtraChallengeBetProviders::GetPrice(random, c.Coins, c.Min, c.Max, c.MaxBet), c.Price)
            << c.Coins << " coins";
    }
}

// The prize is never less than the price plus one: 10 at the low factor 0.1 still pays 11, and a
// price of 0 pays 1. At 0.95 the formula itself gives 19, well above that floor.
TEST(ExtraChallengeProviders, PrizeIsAlwaysAboveThePrice) {
    EXPECT_EQ(ExtraChallengeBetProviders::GetPrize(10, 1, 1, 0.95F), 19);
    // A very hard target makes the formula pay less than the price.
    EXPECT_EQ(ExtraChallengeBetProviders::GetPrize(10, 1, 1, 0.1F), 11);
    EXPECT_EQ(ExtraChallengeBetProviders::GetPrize(0, 1, 1, 0.95F), 1);
}

// Stands in for the screens. Each call is noted by a short name in Calls, and the data with its
// callbacks is kept, so a test presses a button by calling Agreed, Denied, Accept or Deny itself.
struct RecordingViews final : IExtraChallengeViews {
    bool CanShow = true;
    std::vector<std::string> Calls;
    // Shared by the offer, complete, missed and asap screens; each overwrites the one before.
    // Popup->Agreed() therefore answers the screen opened last.
    std::optional<ExtraChallengePopupData> Popup;
    std::optional<ExtraChallengeRestartPopupData> Restart;
    // Held back until the test calls it, with true for an advert watched to its end. This lets a
    // test act while the advert is still running.
    std::function<void(bool)> AdvertDone;

    bool CanShowOffer() const override { return CanShow; }
    void ShowOfferWhenGameWindowOnTop(ExtraChallengePopupData data, std::function<void()> shown) override {
        Calls.emplace_back("offer");
        Popup = std::move(data);
        // Reported at once, as if the game window were already on top; the analytics line for the
        // suggestion is expected after this.
        shown();
    }
    void OpenCompletePopup(ExtraChallengePopupData data) override {
        Calls.emplace_back("complete");
        Popup = std::move(data);
    }
    void OpenMissedPopup(ExtraChallengePopupData data) override {
        Calls.emplace_back("missed");
        Popup = std::move(data);
    }
    void ScheduleRestartPopup(ExtraChallengeRestartPopupData data) override {
        Calls.emplace_back("restart");
        Restart = std::move(data);
    }
    void RequestRestartAdvert(std::function<void(bool)> done) override {
        Calls.emplace_back("advert");
        AdvertDone = std::move(done);
    }
    void RestartCurrentStage() override { Calls.emplace_back("restart stage"); }
    void OpenAsapCompletePopup(ExtraChallengePopupData data, std::function<void()> shown,
                               std::function<void()> done) override {
        Calls.emplace_back("asap");
        Popup = std::move(data);
        shown();
        // Unlike shown, done is only stored, so a test can look at the controller while the screen
        // is still open.
        AsapDone = std::move(done);
    }
    std::function<void()> AsapDone;
};

// Everything a controller needs, kept as members so that a test can change coins, configuration or
// counters after the start. The order of the members matters: Params is built from Config, and
// Model and Profile from Folder, which itself needs Stacks.
struct BetFixture : ::testing::Test {
    Testing::SaveStacks Stacks;
    std::shared_ptr<Fakes::FakeConfigController> Config = std::make_shared<Fakes::FakeConfigController>();
    std::shared_ptr<Economy::ExtendedParamsProvider> Params =
        std::make_shared<Economy::ExtendedParamsProvider>(Config, Config, nullptr);
    std::shared_ptr<Fakes::FakeRecordFolder> Folder =
        std::make_shared<Fakes::FakeRecordFolder>(Stacks.Dir.Path());
    std::shared_ptr<Fakes::FakeGameModelManager> Model =
        std::make_shared<Fakes::FakeGameModelManager>(Folder);
    std::shared_ptr<Fakes::FakeGameProfileManager> Profile =
        std::make_shared<Fakes::FakeGameProfileManager>(Folder);
    std::shared_ptr<Fakes::FakeCoinsFacade> Coins = std::make_shared<Fakes::FakeCoinsFacade>();
    std::shared_ptr<Fakes::RecordingGameAnalyticsSender> Analytics =
        std::make_shared<Fakes::RecordingGameAnalyticsSender>();
    std::shared_ptr<RecordingViews> Views = std::make_shared<RecordingViews>();
    std::shared_ptr<ExtraChallengeDataManager> Data;
    // Read through a callback on each question, so a new value here counts at once without a new
    // controller. The same holds for Days.
    std::int32_t FinishedGames = 3;
    std::int32_t Days = 0;

    BetFixture() {
        Profile->PrepareGame(Gameplay::GameType::Default, "");
        Coins->Coins = 100;
    }

    // Begins a run: the data manager is made anew over the same stacks, so it finds what an
    // earlier run saved. The controller's callbacks point into this fixture and must not outlive
    // it. The draws are used up in the order given, and one 0.5 serves every draw by default.
    std::unique_ptr<ExtraChallengeController> Start(bool enabled, std::vector<double> draws = {0.5}) {
        Data = std::make_shared<ExtraChallengeDataManager>(Stacks.Binary);
        ExtraChallengeController::Services s;
        s.Data = Data;
        s.Parameters = std::make_shared<ExtraChallengeParameters>(Params, enabled);
        s.Coins = Coins;
        s.Analytics = Analytics;
        s.GameModel = Model;
        s.GameProfile = Profile;
        s.FinishedDefaultGames = [this] { return FinishedGames; };
        s.DaysSinceInstall = [this] { return Days; };
        s.Views = Views;
        s.Random = std::make_shared<ListedRandom>(std::move(draws));
        s.Errors = Stacks.Errors.Shared();
        return std::make_unique<ExtraChallengeController>(std::move(s));
    }

    void SetClears(std::int32_t clears) {
        Profile->Change([clears](Data::GameProfileData& d) { d.Clears = clears; });
    }

    // The record as the next run reads it.
    ExtraChallengeData Saved() {
        // Saving goes through a queue, so the file may lag behind the calls until the queue is
        // empty. A second manager then reads the record, which shows what was saved and not what
        // the controller holds in memory.
        Stacks.Queue->WaitForAll();
        return *ExtraChallengeDataManager(Stacks.Binary).Data();
    }
};

// Switched off, the controller still does two things: it empties a bet left by an earlier run and
// goes on recording finished games. Offers, restarts, popups, payments and analytics all stay
// silent.
TEST_F(BetFixture, SwitchedOffABetOfAnEarlierRunIsEmptiedAndNothingIsShown) {
    {
        ExtraChallengeDataManager earlier(Stacks.Binary);
        earlier.SetCurrentBet(
            std::make_shared<ExtraChallengeBetData>(ExtraChallengeBetData{10, 2, 19, false, true}));
    }
    // Makes sure that the old bet really was saved; otherwise the empty bet below would prove
    // nothing.
    ASSERT_EQ(Saved().CurrentBet->Target, 2);
    auto bet = Start(false);
    EXPECT_EQ(*Saved().CurrentBet, ExtraChallengeBetData{});
    for (const auto type : {Gameplay::GameType::Default, Gameplay::GameType::Daily}) {
        Model->PrepareData(type, "");
        EXPECT_FALSE(bet->IsActive());
    }
    Model->PrepareData(Gameplay::GameType::Default, "");
    bet->TryToShowOffer();
    EXPECT_FALSE(bet->TryToShowRestart([] {}));
    bet->OnGameRestarted();
    // Four games are finished but the history keeps the last three: 4 drops out and 1, 6, 2
    // remain.
    for (const std::int32_t clears : {4, 1, 6, 2}) {
        SetClears(clears);
        bet->OnGameFinished();
        EXPECT_FALSE(bet->TryToShowCompletePopup());
    }
    EXPECT_TRUE(Views->Calls.empty());
    EXPECT_TRUE(Analytics->Sent.empty());
    EXPECT_EQ(Saved().CompletedStagesHistory, (Serialization::List<std::int32_t>{1, 6, 2}));
    EXPECT_EQ(Coins->Added, 0);
    EXPECT_TRUE(Coins->Spent.empty());
}

// Each step mends the condition that failed before and breaks the next one, so each refusal has a
// single cause. 4 coins are too few and 5 enough, 2 finished games too few and 3 enough.
TEST_F(BetFixture, AvailabilityTestsCoinsGamesDaysAndDenialsInOrder) {
    auto bet = Start(true);
    EXPECT_TRUE(bet->IsActive());
    Coins->Coins = 4;
    EXPECT_FALSE(bet->IsAvailableByParameters());
    Coins->Coins = 5;
    FinishedGames = 2;
    EXPECT_FALSE(bet->IsAvailableByParameters());
    FinishedGames = 3;
    // Set after the start and still obeyed, so the parameters are looked up when asked and not
    // copied at the start.
    Config->Values["extra_challenge_after_days"] = 2;
    Days = 1;
    EXPECT_FALSE(bet->IsAvailableByParameters());
    Days = 2;
    // The limits are inclusive: day 2 meets a setting of 2 days. This is also the line that shows
    // 5 coins and 3 games to be enough.
    EXPECT_TRUE(bet->IsAvailableByParameters());
    Config->Values["extra_challenge_denials_for_block"] = 1;
    // Reaching the limit already blocks: one denial against a setting of 1.
    Data->SetConsecutiveDenials(1);
    EXPECT_FALSE(bet->IsAvailableByParameters());
    Model->PrepareData(Gameplay::GameType::Daily, "");
    Data->SetConsecutiveDenials(0);
    EXPECT_FALSE(bet->IsActive());
}

// With no history the target is 1. The price of 40 and the prize of 76 are fixed when the offer is
// shown; accepting takes exactly that price, saves the bet and sets the count of denials from 2
// back to 0.
TEST_F(BetFixture, AcceptPaysTheStoredPriceAndRefuseCountsADenial) {
    auto bet = Start(true);
    Data->SetConsecutiveDenials(2);
    bet->TryToShowOffer();
    ASSERT_EQ(Views->Calls, std::vector<std::string>{"offer"});
    // Copied before the answer, since the popup holds the bet by pointer and accepting could
    // change what it points to.
    const ExtraChallengeBetData offered = *Views->Popup->Bet;
    EXPECT_EQ(offered.Price, 40); // 100 coins at r = 0.4
    EXPECT_EQ(offered.Target, 1);
    EXPECT_EQ(offered.Prize, 76);
    Views->Popup->Agreed();
    EXPECT_EQ(Coins->Spent, std::vector<std::string>{"40:extra_challenge"});
    EXPECT_EQ(Saved().ConsecutiveDenials, 0);
    EXPECT_EQ(*Saved().CurrentBet, offered);
    // No clears yet out of a target of 1.
    EXPECT_EQ(bet->State(), (ExtraChallengeBetState{0, 1}));
    EXPECT_EQ(Analytics->Sent, (std::vector<std::string>{"g_game_message:ec_suggest",
                                                         "g_game_message_action:ec_suggest:accept"}));

    // The next offer forgets nothing saved until it is answered.
    Views->Popup->Denied();
    EXPECT_EQ(Saved().ConsecutiveDenials, 1);
}

// The price is fixed at the offer but the coins are checked again at the answer, since they may
// have been spent in between. On failure there is one report, no payment and no saved bet.
TEST_F(BetFixture, TooFewCoinsAtAcceptanceIsReportedAndChangesNothing) {
    Coins->Coins = 25;
    // Equal limits leave the draw no say: 25 coins at 0.4 always make 10.
    Config->Values["extra_challenge_bet_min_factor"] = 0.4;
    Config->Values["extra_challenge_bet_max_factor"] = 0.4;
    auto bet = Start(true);
    bet->TryToShowOffer();
    ASSERT_TRUE(Views->Popup);
    ASSERT_EQ(Views->Popup->Bet->Price, 10);
    Coins->Coins = 3;
    Views->Popup->Agreed();
    const auto reports = Stacks.Errors->Reports();
    ASSERT_EQ(reports.size(), 1U);
    EXPECT_EQ(reports[0].Source, "ExtraChallengeController");
    EXPECT_EQ(reports[0].Object, std::optional<std::string>("coins"));
    EXPECT_EQ(reports[0].Message, std::optional<std::string>("Not enough coins to bet (3 / 10)"));
    EXPECT_TRUE(Coins->Spent.empty());
    EXPECT_FALSE(Saved().CurrentBet->Target > 0);
}

// Both ways to a price below one end without a popup. The factors from -0.5 to -0.1 make a
// negative price out of 100 coins, and no coins at all make 0.
TEST_F(BetFixture, APriceBelowOneMakesNoOffer) {
    for (const auto& [key, value] : {std::pair{"extra_challenge_bet_min_factor", -0.5},
                                     std::pair{"extra_challenge_bet_max_factor", -0.1}}) {
        Config->Values[key] = value;
    }
    auto bet = Start(true);
    bet->TryToShowOffer();
    // Replaces the whole map, so the negative factors are gone too. The minimum of 0 coins lets an
    // empty purse past the availability test, and only the price is left to stop the offer.
    Config->Values = {{"extra_challenge_min_coins", 0}};
    Coins->Coins = 0;
    bet->TryToShowOffer();
    EXPECT_TRUE(Views->Calls.empty());
}

// The prize is paid in OnGameFinished and not when the popup opens. By the time the screen shows,
// the saved bet is already empty, so closing the game in between can't pay twice.
TEST_F(BetFixture, AReachedTargetPaysOnceAtTheGameEndAndShowsTheCompletePopup) {
    auto bet = Start(true);
    bet->TryToShowOffer();
    Views->Popup->Agreed();
    SetClears(1);
    bet->OnMatchFieldCleaned(1);
    // The bet's target is 1, so this first clear reaches it; the answer also depends on the flag
    // passed in.
    EXPECT_TRUE(bet->IsCompleteGoalEmojiOnMatchNeeded(true));
    EXPECT_FALSE(bet->IsCompleteGoalEmojiOnMatchNeeded(false));
    bet->OnGameFinished();
    EXPECT_EQ(Coins->Added, 76);
    EXPECT_FALSE(Saved().CurrentBet->Target > 0);
    EXPECT_TRUE(bet->HasPendingPopup());
    EXPECT_TRUE(bet->TryToShowCompletePopup());
    EXPECT_EQ(Views->Calls.back(), "complete");
    // No bet is left to collect, although 5 clears would be well above the target. The popup is
    // used up as well: asking for it again gives false.
    EXPECT_FALSE(bet->TryToCollectPrize(5));
    EXPECT_EQ(Coins->Added, 76);
    EXPECT_FALSE(bet->TryToShowCompletePopup());
}

TEST_F(BetFixture, AMissedTargetShowsTheMissedPopupAndPaysNothing) {
    // The second draw counts for the target: 0.95 with the history 1 and 3 gives 5, as in the
    // SpreadCase3 row. The records have to be added before the offer, which is when the target is
    // drawn.
    auto bet = Start(true, {0.5, 0.95});
    Data->AddChallengeRecord(1, 3);
    Data->AddChallengeRecord(3, 3);
    bet->TryToShowOffer();
    Views->Popup->Agreed();
    ASSERT_EQ(bet->State().Target, 5);
    SetClears(2);
    bet->OnGameFinished();
    EXPECT_TRUE(bet->HasPendingPopup());
    // True here means that a popup was opened, be it the complete or the missed one; the call list
    // tells which.
    EXPECT_TRUE(bet->TryToShowCompletePopup());
    EXPECT_EQ(Views->Calls.back(), "missed");
    EXPECT_EQ(Coins->Added, 0);
    // Popup now holds the missed screen's data, so this is its continue button and not a second
    // acceptance of the bet.
    Views->Popup->Agreed();
    EXPECT_EQ(Analytics->Sent.back(), "g_game_message_action:ec_missed:continue");
}

// With type 1 the prize comes as soon as the target is reached, before the game is over. The
// game's end then finds nothing to pay and has no popup waiting.
TEST_F(BetFixture, AsapPaysDuringPlayAndTheGameEndShowsNothing) {
    Config->Values["extra_challenge_type"] = 1;
    auto bet = Start(true);
    bet->TryToShowOffer();
    Views->Popup->Agreed();
    SetClears(1);
    bet->OnMatchFieldCleaned(1);
    bet->OnFieldCleanedUi();
    EXPECT_EQ(Views->Calls.back(), "asap");
    EXPECT_TRUE(Views->Popup->DisableCoinsCounterAnimation);
    EXPECT_EQ(Coins->Added, 76);
    // The game's field-cleared step waits until the screens are done.
    EXPECT_TRUE(bet->IsAsapPopupRunning());
    Views->AsapDone();
    EXPECT_FALSE(bet->IsAsapPopupRunning());
    bet->OnGameFinished();
    EXPECT_FALSE(bet->HasPendingPopup());
    // True although no screen opens: the last call is still the asap one from during play, and the
    // coins stay at 76.
    EXPECT_TRUE(bet->TryToShowCompletePopup());
    EXPECT_EQ(Views->Calls.back(), "asap");
    EXPECT_EQ(Coins->Added, 76);
}

// Follows one bet through an advert that was broken off, one watched to its end, and a refusal.
// Only the finished advert restarts the stage, and only the refusal calls the callback handed to
// TryToShowRestart.
TEST_F(BetFixture, TheRestartOfferNeedsABetThatAllowsItAndRestartsAfterACompletedAdvert) {
    Config->Values["extra_challenge_restart_enabled"] = 1;
    auto bet = Start(true, {0.5, 0.5});
    // A single record of 3 has no spread, so the target is 3 and the one clear below falls short
    // of it.
    Data->AddChallengeRecord(3, 3);
    EXPECT_FALSE(bet->TryToShowRestart([] {})); // no bet yet
    bet->TryToShowOffer();
    Views->Popup->Agreed();
    Profile->Change([](Data::GameProfileData& d) { d.Seed = "123"; });
    SetClears(1);
    bool ended = false;
    ASSERT_TRUE(bet->TryToShowRestart([&] { ended = true; }));
    EXPECT_EQ(Views->Restart->Clears, 1);
    EXPECT_EQ(Views->Restart->Target, 3);
    Views->Restart->Accept();
    Views->Restart->Accept(); // one advert at a time
    EXPECT_EQ(std::count(Views->Calls.begin(), Views->Calls.end(), "advert"), 1);
    // A broken-off advert restarts nothing but frees the way for another request, which the next
    // Accept makes.
    Views->AdvertDone(false);
    EXPECT_NE(Views->Calls.back(), "restart stage");
    Views->Restart->Accept();
    Views->AdvertDone(true);
    EXPECT_EQ(Views->Calls.back(), "restart stage");
    // The bet lives on through a restart earned by an advert, while OnGameRestarted drops it.
    EXPECT_EQ(Saved().CurrentBet->Target, 3);
    EXPECT_FALSE(ended);
    Views->Restart->Deny();
    EXPECT_TRUE(ended);
    EXPECT_EQ(Analytics->Sent.back(), "g_game_message_action:no_moves_left:go_to_results");
}

// The single clear after the restart would have met the target of 1, so the missing payment shows
// that the bet itself is gone. The price is not given back either.
TEST_F(BetFixture, ARestartFromTheMenuDropsTheBetWithoutPayment) {
    auto bet = Start(true);
    bet->TryToShowOffer();
    Views->Popup->Agreed();
    bet->OnGameRestarted();
    EXPECT_FALSE(Saved().CurrentBet->Target > 0);
    SetClears(1);
    bet->OnGameFinished();
    EXPECT_EQ(Coins->Added, 0);
    EXPECT_FALSE(bet->HasPendingPopup());
}

TEST_F(BetFixture, ACorruptFileIsReportedKeptAsideAndStartsFresh) {
    {
        ExtraChallengeDataManager earlier(Stacks.Binary);
        earlier.AddChallengeRecord(4, 3);
    }
    // The file must be complete on disk before it is cut, or a late write would replace the
    // damaged bytes.
    Stacks.Queue->WaitForAll();
    Testing::Bytes damaged = Tests::ReadFileBytes(Stacks.Path(ExtraChallengeDataManager::Key));
    damaged.resize(damaged.size() / 2);
    Tests::WriteFileBytes(Stacks.Path(ExtraChallengeDataManager::Key), damaged);
    auto bet = Start(false);
    EXPECT_TRUE(Data->CompletedStagesHistory().empty());
    EXPECT_FALSE(Stacks.Errors->Reports().empty());
    Stacks.Queue->WaitForAll();
    // The copy set aside must equal the damaged file byte for byte, so nothing that might still be
    // recovered is lost.
    EXPECT_EQ(Tests::ReadFileBytes(Stacks.Path(std::string(ExtraChallengeDataManager::Key) + ".corrupt")),
              damaged);
}

// Services with nothing filled in are refused in the constructor, not at the first use of a
// missing one.
TEST(ExtraChallengeServices, AreRequired) {
    EXPECT_THROW(ExtraChallengeController(ExtraChallengeController::Services{}), Base::ArgumentNullException);
}

} // namespace
} // namespace Corvane::Tallyrun::ExtraChallenge
