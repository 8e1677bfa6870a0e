// The race's arithmetic and its steps on one progress record, with the
// draws scripted: one share per result, then one index per falling figure.
#include "RaceFixtures.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Events::CrocoQuest {
namespace {

using namespace Testing;
using Strings = std::vector<std::string>;

TEST(CrocoQuestRaceArithmetic, RoundsCountsAndSharesAsTheRulesSay) {
    namespace Enemies = CrocoQuestEnemiesUtils;
    namespace Rewards = CrocoQuestRewardsUtils;
    struct Elimination {
        float Part;
        std::uint32_t Alive;
        std::uint32_t Out;
    };
    // Halves go to the even neighbour: 0.5 of 5 is 2.5 and gives 2, 0.5 of 3 is 1.5 and also gives
    // 2, and 0.5 of 1 gives 0. Rounding halves up would put the last bot out in that case.
    for (const Elimination& c : {Elimination{0.25F, 49, 12},
                                 {0.5F, 5, 2},
                                 {0.5F, 3, 2},
                                 {0.5F, 1, 0},
                                 {0.0F, 49, 0},
                                 {1.0F, 9, 9},
                                 {0.2F, 0, 0}}) {
        SCOPED_TRACE(std::to_string(c.Part) + " of " + std::to_string(c.Alive));
        EXPECT_EQ(Enemies::CalculateEnemiesEliminationCount(c.Part, c.Alive), c.Out);
    }
    // A negative share throws instead of ending up as a count.
    EXPECT_THROW(Enemies::CalculateEnemiesEliminationCount(-1.0F, 10), Base::InvalidOperationException);

    std::vector<std::uint32_t> marks;
    // The expected figures are ten times n over the total, rounded up: 1 bot of 9 gives 1.11 and
    // so 2 figures, 37 of 49 gives 7.55 and so 8. Rounding up keeps a figure standing as long as a
    // bot is left.
    for (std::uint32_t n = 0; n <= 9; ++n) {
        marks.push_back(Enemies::CalculateEnemiesMarksCount(n, 9));
    }
    EXPECT_EQ(marks, (std::vector<std::uint32_t>{0, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(Enemies::CalculateEnemiesMarksCount(49, 49), 10u);
    EXPECT_EQ(Enemies::CalculateEnemiesMarksCount(37, 49), 8u);
    EXPECT_EQ(Enemies::CalculateEnemiesMarksCount(3, 0), 0u) << "a race without bots has no figures";

    struct Split {
        std::uint32_t Amount;
        std::uint32_t Players;
        std::uint32_t Share;
    };
    // Unlike the eliminations, a half rounds up here: 5 between 2 is 2.5 and gives 3. A small
    // amount is not rounded away, since 1 among 10 still gives 1, but an amount of 0 or a count of
    // 0 players gives 0.
    for (const Split& c : {Split{100, 3, 33}, {5, 2, 3}, {1, 10, 1}, {100, 6, 17}, {0, 3, 0}, {100, 0, 0}}) {
        SCOPED_TRACE(std::to_string(c.Amount) + " among " + std::to_string(c.Players));
        EXPECT_EQ(Rewards::SplitRewardAmount(c.Amount, c.Players), c.Share);
    }
    const Serialization::List<std::shared_ptr<CrocoQuestEventBalanceReward>> origin = {
        std::make_shared<CrocoQuestEventBalanceReward>(CrocoQuestEventBalanceReward{2, 100}),
        std::make_shared<CrocoQuestEventBalanceReward>(CrocoQuestEventBalanceReward{1, 0}),
        std::make_shared<CrocoQuestEventBalanceReward>(CrocoQuestEventBalanceReward{3, 7})};
    // Type 3 fails this predicate and type 1 has amount 0, so type 2 alone remains, with 100 among
    // 3 as 33.
    const auto noCustom = [](const CrocoQuestEventBalanceReward& r) { return r.RewardType != 3; };
    const auto shares = Rewards::CalculateRewardsForPlayer(noCustom, origin, 3);
    ASSERT_EQ(shares.size(), 1u) << "amounts of 0 and rewards the game cannot show are dropped";
    EXPECT_EQ(shares[0].Amount, 33u);
    EXPECT_TRUE(Rewards::CalculateRewardsForPlayer(noCustom, origin, 0).empty());
}

TEST(CrocoQuestRaceArithmetic, LettersAreDistinctAndDrawnFromWhatIsLeft) {
    ScriptedRaceRandom random;
    random.Index = 0;
    const auto enemies = CrocoQuestEnemiesUtils::CreateEnemies(random, 10);
    std::string letters;
    for (const auto& [key, letter] : enemies) {
        letters += std::to_string(key) + letter;
    }
    EXPECT_EQ(letters, "1A2B3C4D5E6F7G8H9I10J");
    // The bound shrinks with each letter taken, from 26 to 17 over ten draws, so no letter comes
    // twice. Index 0 takes the first one left each time, hence A to J in order.
    EXPECT_EQ(random.Draws.front(), "index 26");
    EXPECT_EQ(random.Draws.back(), "index 17");
    // Asking for more names than there are letters stops at 26.
    EXPECT_EQ(CrocoQuestEnemiesUtils::GenerateNames(random, 30).size(), 26u);
    EXPECT_TRUE(CrocoQuestEnemiesUtils::CreateEnemies(random, 0).Empty());
}

// One level result applied to a fresh race: (bots, share %, won) to the
// bots out, the figures that fell and who is left.
struct StepCase {
    const char* Name;
    std::uint32_t Bots;
    float Share;
    bool Won;
    std::uint32_t Out;        // PlayersFailedCount, the player included when lost
    std::size_t Figures;      // EnemiesFailed
    std::uint32_t AliveAfter; // PlayersAliveCount
    Strings Draws;
};

TEST(CrocoQuestRaceSteps, OneResultEliminatesAShareOfTheBotsStillRacing) {
    // In the first case 0.25 of 49 is 12.25, so 12 bots go. The 37 left are shown by 8 of the 10
    // figures, so 2 fall, each drawn with the number of figures still standing as its bound: 10,
    // then 9. The player counts among the alive, hence 50 - 12 = 38.
    const std::vector<StepCase> cases = {
        {"E 49 at 0.25", 49, 25, true, 12, 2, 38, {"share", "index 10", "index 9"}},
        {"0 % eliminates nobody", 49, 0, true, 0, 0, 50, {"share"}},
        {"100 % eliminates every bot",
         9,
         100,
         true,
         9,
         10,
         1,
         {"share", "index 10", "index 9", "index 8", "index 7", "index 6", "index 5", "index 4", "index 3",
          "index 2", "index 1"}},
        {"a loss counts the player out", 9, 20, false, 3, 2, 7, {"share", "index 10", "index 9"}},
    };
    for (const StepCase& c : cases) {
        SCOPED_TRACE(c.Name);
        ScriptedRaceRandom random;
        CrocoQuestEventData record = RaceRecord(c.Bots, 3, 0, 100, random);
        // Making the record is handed the same random, so its notes are cleared to leave the draws
        // of this one result.
        random.Draws.clear();
        random.Share = c.Share;
        if (c.Won) {
            CrocoQuestProgressUtils::FinishLevel(record, random);
        } else {
            // For the lost case, 0.2 of 9 is 1.8 and takes 2 bots, and the player makes it 3. The
            // 7 bots left are shown by 8 figures, so 2 fall.
            CrocoQuestProgressUtils::LoseLevel(record, random);
        }
        // The result first exists as a difference. ApplyCurrentProgress then carries it into
        // ProgressActual and leaves the earlier standing in ProgressPrevious.
        EXPECT_EQ(record.ProgressDiff->PlayersFailedCount, c.Out);
        EXPECT_EQ(record.ProgressDiff->EnemiesFailed.size(), c.Figures);
        EXPECT_EQ(random.Draws, c.Draws);
        CrocoQuestProgressUtils::ApplyCurrentProgress(record);
        EXPECT_EQ(record.ProgressActual->PlayersAliveCount, c.AliveAfter);
        EXPECT_EQ(record.ProgressActual->EnemiesAlive.Count(), 10 - c.Figures);
        EXPECT_EQ(record.ProgressActual->LevelsFinished, c.Won ? 1u : 0u);
        EXPECT_EQ(record.ProgressPrevious->PlayersAliveCount, c.Bots + 1)
            << "the standing before, for the screen";
        // The lock of a loss outlasts the apply; a win leaves the record open for the next result.
        EXPECT_EQ(record.ProgressDiff->IsLockedForUpdate, !c.Won);
    }
}

TEST(CrocoQuestRaceSteps, WithOnlyThePlayerAliveNobodyElseDropsAndALossDoesNotWrap) {
    ScriptedRaceRandom random;
    CrocoQuestEventData record = RaceRecord(9, 3, 100, 100, random);
    random.Share = 100;
    CrocoQuestProgressUtils::FinishLevel(record, random);
    CrocoQuestProgressUtils::ApplyCurrentProgress(record);
    ASSERT_EQ(record.ProgressActual->PlayersAliveCount, 1u);

    random.Draws.clear();
    CrocoQuestProgressUtils::FinishLevel(record, random);
    EXPECT_EQ(record.ProgressDiff->PlayersFailedCount, 0u);
    EXPECT_TRUE(record.ProgressDiff->EnemiesFailed.empty());
    // The share is drawn even when no bot is left to lose; just the index draws fall away.
    EXPECT_EQ(random.Draws, Strings{"share"});
    CrocoQuestProgressUtils::ApplyCurrentProgress(record);
    EXPECT_EQ(record.ProgressActual->PlayersAliveCount, 1u);

    CrocoQuestProgressUtils::LoseLevel(record, random);
    CrocoQuestProgressUtils::ApplyCurrentProgress(record);
    // The one who fails is the player alone, which takes the alive count from 1 to 0.
    EXPECT_EQ(record.ProgressDiff->PlayersFailedCount, 1u);
    EXPECT_EQ(record.ProgressActual->PlayersAliveCount, 0u);
    EXPECT_EQ(record.ProgressActual->LevelsFinished, 2u) << "a loss adds no finished level";
    const auto all = Race3Balance().Rewards;
    record.Rewards.assign(all.begin(), all.end());
    EXPECT_TRUE(CrocoQuestRewardsUtils::CalculateRewardsForPlayer({}, record.Rewards,
                                                                  record.ProgressActual->PlayersAliveCount)
                    .empty())
        << "nobody left to share with";

    // Nobody alive at all: the bots counted from it stay 0 instead of wrapping.
    random.Draws.clear();
    CrocoQuestProgressUtils::CalculateEnemiesProgress(record, random);
    EXPECT_EQ(record.ProgressDiff->PlayersFailedCount, 0u);
    EXPECT_TRUE(record.ProgressDiff->EnemiesFailed.empty());
}

TEST(CrocoQuestRaceSteps, AWonLevelBeyondTheLastIsDroppedAndAResetStartsANewAttempt) {
    ScriptedRaceRandom random;
    CrocoQuestEventData record = RaceRecord(9, 3, 20, 30, random);
    // Four wins on a race of three levels: the fourth leaves nothing to apply, so the finished
    // levels stay at 3.
    for (int level = 0; level < 4; ++level) {
        CrocoQuestProgressUtils::FinishLevel(record, random);
        EXPECT_EQ(record.ProgressDiff->HasProgressToApply, level < 3) << level;
        if (record.ProgressDiff->HasProgressToApply) {
            CrocoQuestProgressUtils::ApplyCurrentProgress(record);
        }
    }
    EXPECT_EQ(record.ProgressActual->LevelsFinished, 3u);
    // With a share of 0.2, 9 bots lose 1.8 and so 2, then 7 lose 1.4 and so 1, then 6 lose 1.2 and
    // so 1. The 5 bots left and the player make 6.
    EXPECT_EQ(record.ProgressActual->PlayersAliveCount, 6u) << "10 to 8, 7 and 6 at 20 %";
    // Index 3 takes the fourth letter left, so the first new figure is D, where index 0 gave the
    // first attempt an A.
    random.Index = 3;
    CrocoQuestProgressUtils::ResetProgress(record, random);
    EXPECT_EQ(record.GameplayData->AttemptNumber, 2u);
    EXPECT_EQ(record.ProgressActual->PlayersAliveCount, 10u);
    EXPECT_EQ(record.ProgressActual->LevelsFinished, 0u);
    EXPECT_EQ(record.ProgressActual->EnemiesAlive.At(1), "D") << "new letters";
    // The previous standing gets the new letters too, so it does not keep the old attempt's
    // figures.
    EXPECT_EQ(record.ProgressPrevious->EnemiesAlive.At(1), "D");
    EXPECT_FALSE(record.ProgressDiff->IsLockedForUpdate);
}

} // namespace
} // namespace Corvane::Tallyrun::Events::CrocoQuest
