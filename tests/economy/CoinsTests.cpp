/*
 * Runs the coins wallet against a real save folder with fake config, random and analytics. Each
 * fixture test sets config values, calls Start to build the parameter wrapper, repository, coin
 * source and facade, then compares the balance, the queue of gains, the analytics events and the
 * files. Config, folder and analytics recorder outlive a Start, so a second call acts as a restart
 * on the same files. Prices must be set before Start, because later changes to them are not seen.
 * The tests at the end need no fixture and cover the dummy, the small value types and the null
 * check of the constructor.
 */
#include "RecordsTestSupport.h"
#include "base/Exceptions.h"
#include "core/data/ChecksumList.h"
#include "economy/api/CoinsFacadeDummy.h"
#include "economy/coins/CoinsFacade.h"
#include "economy/coins/CreateCoinsFacade.h"
#include "economy/coins/DefaultCoinsSource.h"
#include "fakes/FakeConfigController.h"
#include "fakes/FakeGameRecords.h"
#include "fakes/RecordingCoinsAnalytics.h"

#include <gtest/gtest.h>
#include <limits>

namespace Corvane::Tallyrun::Coins {
namespace {

using Testing::Hex;
using Testing::ToHex;

// Draws the value the test sets, and keeps the bounds asked for.
struct FixedRandom final : Base::Random {
    // Forced into the range asked for, so the default 0 yields the minimum of a positive range.
    std::int32_t Value = 0;
    std::vector<std::pair<std::int32_t, std::int32_t>> Asked;
    using Base::Random::Next;
    std::int32_t Next(std::int32_t minValue, std::int32_t maxValue) override {
        Asked.emplace_back(minValue, maxValue);
        // The upper bound is exclusive: with 7 set, the range 4 to 10 gives 7, and 12 would give
        // 9. The inner max keeps the low bound from passing the high one when the range is empty
        // or reversed, which std::clamp does not allow.
        return std::clamp(Value, minValue, std::max(minValue, maxValue - 1));
    }
};

struct CoinsFixture : ::testing::Test {
    // Must stay above Games, which takes its folder path from here while the members are built in
    // order of declaration.
    Testing::SaveStacks Stacks;
    std::shared_ptr<Fakes::FakeConfigController> Config = std::make_shared<Fakes::FakeConfigController>();
    // The same uncached controller fills both config slots, so a changed value is visible to the
    // next read. Null takes the place of the error receiver.
    std::shared_ptr<Economy::ExtendedParamsProvider> Params =
        std::make_shared<Economy::ExtendedParamsProvider>(Config, Config, nullptr);
    std::shared_ptr<Fakes::RecordingCoinsAnalytics> Analytics =
        std::make_shared<Fakes::RecordingCoinsAnalytics>();
    std::shared_ptr<FixedRandom> Random = std::make_shared<FixedRandom>();
    std::shared_ptr<Fakes::FakeGameModelManager> Games = std::make_shared<Fakes::FakeGameModelManager>(
        std::make_shared<Fakes::FakeRecordFolder>(Stacks.Dir.Path()));
    std::shared_ptr<CoinsRepository> Repository;
    std::shared_ptr<CoinsFacade> Coins;

    // A test that assigns Values as a whole drops this switch again; update and the index operator
    // keep it.
    CoinsFixture() { Config->Values = {{"coins_enabled", 1}}; }

    // Takes the parameter snapshot now, as start-up does, and loads.
    CoinsFacade& Start() {
        // A new wrapper for each start is what lets a restarted wallet see changed prices.
        const auto wrapper = std::make_shared<CoinsParamsWrapper>(Params);
        Repository = std::make_shared<CoinsRepository>(Stacks.BinaryBackup, wrapper);
        // The facade and the coin source must share one repository, or they would work on
        // different records. This assignment also lets go of the previous facade, so a reference
        // from an earlier Start must not be used after it.
        Coins = std::make_shared<CoinsFacade>(
            Repository, std::make_shared<DefaultCoinsSource>(Repository, wrapper, Random), Analytics, wrapper,
            Games);
        Coins->Initialize();
        return *Coins;
    }
};

TEST_F(CoinsFixture, StartCoinsOfANewRecordAreSavedAndQueuedWithoutAnalytics) {
    Config->Values["coins_start_count"] = 25;
    CoinsFacade& coins = Start();
    EXPECT_EQ(coins.GetActualCount(), 25);
    EXPECT_EQ(Stacks.Files(), std::vector<std::string>{"save/coins.bin"});
    // Compares the whole file, so a change in what is written fails here even if the wallet can
    // still load its own output.
    EXPECT_EQ(ToHex(Tests::ReadFileBytes(Stacks.Path("save/coins.bin"))),
              "01 0D 00 01 00 13 00 00 00 06 00 19 00 00 00 08 00 00 00 0D 02 01 CC 02 CC 0D 19 00 00 00 00 "
              "00 00 00");
    EXPECT_EQ(coins.FindLastTransactionSafe(CoinsCountChangeType::Initial),
              (CoinTransactionData{0, 25, CoinsCountChangeType::Initial}));
    EXPECT_TRUE(Analytics->Sent.empty());

    // The next start reads the file and grants nothing again.
    CoinsFacade& again = Start();
    EXPECT_EQ(again.GetActualCount(), 25);
    // No gain has been queued since the restart. The lookup then answers with the current count on
    // both sides, 25 to 25, which makes an amount of 0 instead of an error.
    EXPECT_EQ(again.FindLastTransactionSafe(CoinsCountChangeType::Initial),
              (CoinTransactionData{25, 25, CoinsCountChangeType::Initial}));
}

TEST_F(CoinsFixture, NoStartCoinsWriteNoFile) {
    CoinsFacade& coins = Start();
    EXPECT_EQ(coins.GetActualCount(), 0);
    EXPECT_TRUE(Stacks.Files().empty());
}

TEST_F(CoinsFixture, AGainStopsAtTheLargestCount) {
    CoinsFacade& coins = Start();
    // Leaves room for 647 more coins below the int32 maximum of 2,147,483,647.
    coins.AddCoins(2'147'483'000, CoinsCountChangeType::Other);
    coins.AddCoins(1'000, CoinsCountChangeType::BoxRegular);
    EXPECT_EQ(coins.GetActualCount(), std::numeric_limits<std::int32_t>::max());
    // The queue holds what was really added, 647, while the analytics event below carries the
    // requested 1000 and the balance after it.
    EXPECT_EQ(coins.FindLastTransactionSafe(CoinsCountChangeType::BoxRegular).Amount(), 647);
    coins.AddCoins(5, CoinsCountChangeType::Other);
    // At the maximum a gain of 5 changes nothing and is not queued, so the newest Other entry is
    // still the first one. Neither Other gain sends an event.
    EXPECT_EQ(coins.FindLastTransactionSafe(CoinsCountChangeType::Other).To, 2'147'483'000);
    EXPECT_EQ(Analytics->Sent, std::vector<std::string>{"g_got_game_currency:1000:2147483647"});
}

TEST_F(CoinsFixture, ASpendingAboveTheBalanceLeavesNothingAndReportsTheRequest) {
    CoinsFacade& coins = Start();
    coins.AddCoins(30, CoinsCountChangeType::Other);
    std::vector<CoinTransactionData> changes;
    // Subscribed after the gain of 30, so only the spending can show up in the list.
    const auto subscription =
        coins.CountChanged().Subscribe([&](const CoinTransactionData& c) { changes.push_back(c); });
    coins.SubtractCoins(50, "hint");
    coins.SubtractCoins(0, "hint");
    EXPECT_EQ(coins.GetActualCount(), 0);
    // Spending 50 out of 30 stops at 0 and gives one change, 30 to 0. Spending 0 moves nothing and
    // notifies nobody, yet both requests reach analytics with the amount asked for.
    EXPECT_EQ(changes, (std::vector<CoinTransactionData>{{30, 0, CoinsCountChangeType::Subtract}}));
    EXPECT_EQ(Analytics->Sent, (std::vector<std::string>{"g_spent_game_currency:50:0:hint",
                                                         "g_spent_game_currency:0:0:hint"}));
    // Spendings do not enter the queue: the lookup falls back to the current count, 0 to 0, not to
    // the real step of 30 to 0.
    EXPECT_EQ(coins.FindLastTransactionSafe(CoinsCountChangeType::Subtract),
              (CoinTransactionData{0, 0, CoinsCountChangeType::Subtract}));
}

TEST_F(CoinsFixture, TheQueueKeepsTheFourNewestGains) {
    CoinsFacade& coins = Start();
    // Gains of 1 to 5 arrive in turn, each followed by a spending of 1. The four places end up
    // with 2, 3, 4 and 5, so the rewarded gain of 1 is the one pushed out.
    for (int i = 1; i <= 5; ++i) {
        coins.AddCoins(i, i == 1 ? CoinsCountChangeType::BoxRewarded : CoinsCountChangeType::Other);
        coins.SubtractCoins(1, "x");
    }
    // The first gain, the only rewarded one, has left the queue.
    EXPECT_EQ(coins.FindLastTransactionSafe(CoinsCountChangeType::BoxRewarded).Amount(), 0);
    EXPECT_EQ(coins.FindLastTransactionSafe(CoinsCountChangeType::Other).Amount(), 5);
}

TEST_F(CoinsFixture, TheBoxPaysAfterEveryThirdCountedGame) {
    Config->Values.update({{"coins_box_games_count", 3},
                           {"coins_box_count_min", 4},
                           {"coins_box_count_max", 9},
                           {"coins_ad_multiplier", 2}});
    Random->Value = 7;
    CoinsFacade& coins = Start();
    coins.SetWasCoinsPopupShown(true);
    // Pairs of current and target after each game. The third game shows a full 3 of 3, and the
    // fourth starts the next round at 1.
    const std::pair<int, int> expected[] = {{1, 3}, {2, 3}, {3, 3}, {1, 3}};
    for (const auto& [current, target] : expected) {
        coins.OnGameFinished();
        // Finishing a counted game clears the flag that was set before the loop.
        EXPECT_FALSE(coins.WasCoinsPopupShown());
        EXPECT_EQ(coins.GetFinishedGamesProgress().Current(), current);
        EXPECT_EQ(coins.GetFinishedGamesProgress().Target(), target);
        if (current == 3) {
            EXPECT_TRUE(coins.GetFinishedGamesProgress().HasReachedTarget());
            EXPECT_EQ(coins.GetActualCount(), 7);
            // The stored counter is already back at 0 while the progress still reads 3 of 3, so
            // the two must not be taken for the same number.
            EXPECT_EQ(Repository->Data()->FinishedGames, 0);
        }
    }
    // The configured maximum 9 is passed as 10 because the upper bound is exclusive; otherwise 9
    // could never be drawn.
    EXPECT_EQ(Random->Asked.front(), std::make_pair(4, 10));
    EXPECT_EQ(coins.GetRewardCount(), 7);
    // The extra amount is the reward times the multiplier less one: 7 * (2 - 1) = 7.
    EXPECT_EQ(coins.GetExtraRewardCount(), 7);
    EXPECT_EQ(Analytics->Sent, std::vector<std::string>{"g_got_game_currency:7:7"});
}

TEST_F(CoinsFixture, TheExtraAmountFollowsTheMultiplierAndIsNeverNegative) {
    Config->Values.update({{"coins_box_count_min", 5}, {"coins_box_count_max", 5}});
    Random->Value = 5;
    // With a reward of 5 the extra is 5 * (3 - 1) = 10, then 5 and 0. A multiplier of 0 would give
    // -5, and 0 is expected instead.
    for (const auto& [multiplier, extra] : {std::pair{3, 10}, {2, 5}, {1, 0}, {0, 0}}) {
        Config->Values["coins_ad_multiplier"] = multiplier;
        // The save folder is kept between the rows, so only the box amounts are compared and not
        // the balance.
        CoinsFacade& coins = Start();
        coins.OnGameFinished();
        EXPECT_EQ(coins.GetRewardCount(), 5);
        EXPECT_EQ(coins.GetExtraRewardCount(), extra) << multiplier;
    }
}

TEST_F(CoinsFixture, ATutorialGameChangesNothing) {
    // With a target of 1 a counted game would fill the box at once, so any counting of the
    // tutorial would be noticed.
    Config->Values["coins_box_games_count"] = 1;
    CoinsFacade& coins = Start();
    Games->PrepareData(Gameplay::GameType::Tutorial, "tutorial");
    coins.SetWasCoinsPopupHidden(true);
    coins.OnGameFinished();
    // The flag survives, unlike after a counted game, and no file is written because the record
    // did not change.
    EXPECT_TRUE(coins.WasCoinsPopupHidden());
    EXPECT_EQ(Repository->Data()->FinishedGames, 0);
    EXPECT_EQ(coins.GetFinishedGamesProgress().Target(), 1);
    EXPECT_EQ(coins.GetFinishedGamesProgress().Current(), 0);
    EXPECT_TRUE(Stacks.Files().empty());
}

TEST_F(CoinsFixture, WithoutABoxTargetTheGamesKeepCounting) {
    CoinsFacade& coins = Start();
    coins.OnGameFinished();
    coins.OnGameFinished();
    EXPECT_EQ(Repository->Data()->FinishedGames, 2);
    EXPECT_FALSE(coins.GetFinishedGamesProgress().HasReachedTarget());
    // Unlike the prices, the target is picked up after Start. The third game brings the counter to
    // 3, past the new target of 2, and it still pays out and resets, so reaching the target cannot
    // be a test for equality.
    Config->Values["coins_box_games_count"] = 2;
    coins.OnGameFinished();
    EXPECT_EQ(Repository->Data()->FinishedGames, 0);
}

TEST_F(CoinsFixture, PricesAreTakenOnceAndOtherBoostersHaveNone) {
    Config->Values.update({{"hint_coins_price", 2}, {"hammer_coins_price", -5}});
    CoinsFacade& coins = Start();
    Config->Values["hint_coins_price"] = 9;
    EXPECT_EQ(coins.GetBoosterPrice(Boosters::BoosterType::Hint), 2);
    // The configured -5 is rejected and the default price of 3 is used.
    EXPECT_EQ(coins.GetBoosterPrice(Boosters::BoosterType::Hammer), 3);
    // FAIL returns from the test after recording the failure, so a missing exception cannot pass
    // unnoticed.
    try {
        (void)coins.GetBoosterPrice(Boosters::BoosterType::Add);
        FAIL();
    } catch (const Base::ArgumentOutOfRangeException& error) {
        EXPECT_EQ(error.ParamName(), "type");
    }
    // The balance is 0 here: a price equal to the balance is affordable, one coin more is not.
    EXPECT_TRUE(coins.HasEnoughCoinsFor(0));
    EXPECT_FALSE(coins.HasEnoughCoinsFor(1));
    EXPECT_TRUE(coins.IsCoinsWidgetEnabled());
}

TEST_F(CoinsFixture, ADamagedFileReadsTheBackupAndTwoDamagedFilesStartAgain) {
    CoinsFacade& coins = Start();
    coins.AddCoins(40, CoinsCountChangeType::Other);
    coins.AddCoins(2, CoinsCountChangeType::Other);
    // The writes must have finished before the file is read. The main file then holds 42 and the
    // backup the save before it, 40.
    Stacks.Queue->WaitForAll();
    Testing::Bytes damaged = Tests::ReadFileBytes(Stacks.Path("save/coins.bin"));
    damaged.resize(damaged.size() / 2);
    Tests::WriteFileBytes(Stacks.Path("save/coins.bin"), damaged);
    EXPECT_EQ(Start().GetActualCount(), 40);
    // The damaged main file was renamed, and loading from the backup does not write a new one.
    EXPECT_EQ(Stacks.Files(), (std::vector<std::string>{"save/coins.backup.bin", "save/coins.bin.corrupt"}));

    Tests::WriteFileBytes(Stacks.Path("save/coins.bin"), damaged);
    Tests::WriteFileBytes(Stacks.Path("save/coins.backup.bin"), damaged);
    // Start coins go only to a new record, so a count of 6 proves that neither file was used.
    Config->Values["coins_start_count"] = 6;
    EXPECT_EQ(Start().GetActualCount(), 6);
    // Neither damaged copy is overwritten: the main one is set aside, the
    // backup stays until a readable main file is saved over it.
    EXPECT_EQ(Stacks.Files(), (std::vector<std::string>{"save/coins.backup.bin", "save/coins.bin",
                                                        "save/coins.bin.corrupt"}));
    EXPECT_EQ(Tests::ReadFileBytes(Stacks.Path("save/coins.bin.corrupt")), damaged);
    EXPECT_EQ(Tests::ReadFileBytes(Stacks.Path("save/coins.backup.bin")), damaged);
}

// An emptied checksum list beside the backup keeps its check on: a backup
// that is not on it is refused even when it decodes, and the next save
// gives the backup a whole list again, so it answers for a damaged file.
TEST_F(CoinsFixture, AnEmptiedListBesideTheBackupKeepsItsCheckOn) {
    CoinsFacade& coins = Start();
    coins.AddCoins(40, CoinsCountChangeType::Other);
    coins.AddCoins(2, CoinsCountChangeType::Other);
    Stacks.Queue->WaitForAll();
    const auto backupList = DataManagement::ChecksumList::PathOf(Stacks.Path("save/coins.backup.bin"));
    const Testing::Bytes main42 = Tests::ReadFileBytes(Stacks.Path("save/coins.bin"));
    // Three bytes are too few to decode, so the next start has to turn to the backup.
    const auto cutMain = [this, &main42] {
        Tests::WriteFileBytes(Stacks.Path("save/coins.bin"),
                              Testing::Bytes(main42.begin(), main42.begin() + 3));
    };

    Tests::WriteFileText(backupList, "");
    EXPECT_EQ(Start().GetActualCount(), 42) << "the main file answers";
    // Saving 43 moves the record of 42 into the backup and writes a fresh list for it.
    Coins->AddCoins(1, CoinsCountChangeType::Other);
    Stacks.Queue->WaitForAll();
    EXPECT_EQ(Tests::ReadFileText(backupList).size(), 9U) << "the backup's new list";
    cutMain();
    EXPECT_EQ(Start().GetActualCount(), 42) << "the backup answers";
    // Only the cut main file has been reported so far; the emptied list caused no report while the
    // main file could be read.
    EXPECT_EQ(Stacks.Errors->Reports().size(), 1U);

    // A decodable record in the backup's place, its list emptied.
    Tests::WriteFileBytes(Stacks.Path("save/coins.backup.bin"), main42);
    Tests::WriteFileText(backupList, "");
    cutMain();
    Config->Values["coins_start_count"] = 6;
    EXPECT_EQ(Start().GetActualCount(), 6);
    const auto reports = Stacks.Errors->Reports();
    // The reports add up over all starts: one from the earlier cut, and two from this start, the
    // last of which names the backup.
    ASSERT_EQ(reports.size(), 3U);
    EXPECT_EQ(*reports[2].Message, "The checksum of 'save/coins.backup.bin' does not match its content");
}

TEST_F(CoinsFixture, StartUpBindsTheDummyWhileCoinsAreOffAndALoadedWalletOtherwise) {
    // Replaces all values, so the coins switch is absent and coins are off, even though start
    // coins are configured.
    Config->Values = {{"coins_start_count", 4}};
    const auto off = CreateCoinsFacade(std::make_shared<CoinsParamsWrapper>(Params), Stacks.BinaryBackup,
                                       Analytics, Games);
    EXPECT_NE(dynamic_cast<CoinsFacadeDummy*>(off.get()), nullptr);
    EXPECT_TRUE(Stacks.Files().empty());
    Config->Values["coins_enabled"] = 1;
    const auto on = CreateCoinsFacade(std::make_shared<CoinsParamsWrapper>(Params), Stacks.BinaryBackup,
                                      Analytics, Games);
    EXPECT_TRUE(on->AreCoinsEnabled());
    // The start coins are already there, so the returned facade has been initialised and the
    // caller need not do it.
    EXPECT_EQ(on->GetActualCount(), 4);
}

TEST(CoinsDummy, AnswersAsCoinsOff) {
    CoinsFacadeDummy coins;
    coins.AddCoins(5, CoinsCountChangeType::Other);
    EXPECT_FALSE(coins.AreCoinsEnabled());
    EXPECT_EQ(coins.GetActualCount(), 0);
    // The dummy differs from the real wallet here: it has a price for Add, where the wallet
    // throws, and it cannot afford even a price of 0.
    EXPECT_EQ(coins.GetBoosterPrice(Boosters::BoosterType::Add), 10);
    EXPECT_FALSE(coins.HasEnoughCoinsFor(0));
    EXPECT_EQ(coins.FindLastTransactionSafe(CoinsCountChangeType::BoxRegular), CoinTransactionData{});
    EXPECT_EQ(coins.GetFinishedGamesProgress().Target(), 1);
}

TEST(CoinsProgress, ValuesAndThePreviousStep) {
    // The target comes first. Five games are capped at the target of 3, and the previous step is
    // counted from the capped value: (3 - 1) / 3.
    const CoinsFinishedGamesProgress progress(3, 5);
    EXPECT_EQ(progress.Current(), 3);
    EXPECT_TRUE(progress.HasReachedTarget());
    EXPECT_FLOAT_EQ(progress.GetPreviousProgress(), 2.0f / 3.0f);
    EXPECT_FLOAT_EQ(CoinsFinishedGamesProgress(3, 1).GetPreviousProgress(), 0.0f);
    // The amounts are added, not the end points: 5 and 3 make 8, so from 5 the result ends at 13.
    // The type is that of the first argument.
    EXPECT_EQ(CoinTransactionData::Combine({10, 15, CoinsCountChangeType::BoxRegular},
                                           {5, 8, CoinsCountChangeType::Other}),
              (CoinTransactionData{5, 13, CoinsCountChangeType::BoxRegular}));
}

TEST(CoinsFacadeServices, AreRequired) {
    try {
        // Every argument is null, so the name in the exception also fixes that the repository is
        // checked first.
        CoinsFacade(nullptr, nullptr, nullptr, nullptr, nullptr);
        FAIL();
    } catch (const Base::ArgumentNullException& error) {
        EXPECT_EQ(error.ParamName(), "repository");
    }
}

} // namespace
} // namespace Corvane::Tallyrun::Coins
