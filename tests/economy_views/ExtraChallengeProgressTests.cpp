/*
 * Checks the counting rules behind the challenge's bubbles and popups on plain numbers, with no
 * scene or view built. BubbleCount turns the target into a number of bubbles, and that count is
 * then handed to both BubbleText and StageToBubbleIdx, so the three must agree on which stages are
 * folded into the "..." bubble. The remaining cases cover the restart popup's groups, the text
 * keys and the coin sums.
 */
#include "economy/ui/views/extra_challenge/ExtraChallengeProgress.h"

#include <gtest/gtest.h>

namespace Corvane::Tallyrun::ExtraChallenge::ExtraChallengeProgress {
namespace {

TEST(ExtraChallengeBubbles, LongBetsLeaveOutTheMiddleStages) {
    struct Case {
        std::int32_t Target;
        std::vector<std::string> Texts;
    };
    for (const Case& c : {Case{1, {"1"}}, Case{2, {"1", "2"}}, Case{4, {"1", "2", "3", "4"}},
                          Case{5, {"1", "2", "...", "5"}}, Case{7, {"1", "2", "...", "7"}}}) {
        const std::int32_t count = BubbleCount(c.Target);
        std::vector<std::string> texts;
        for (std::int32_t i = 0; i < count; ++i) {
            texts.push_back(BubbleText(i, count, c.Target));
        }
        EXPECT_EQ(texts, c.Texts) << "target " << c.Target;
    }
}

TEST(ExtraChallengeBubbles, StageToBubbleIdx) {
    struct Case {
        std::int32_t Current, Target;
        std::optional<std::int32_t> Index;
    };
    // With 7 stages in 4 bubbles, stage 6 maps to index 2, the "..." bubble, because it is the
    // last stage folded there. Stages 3 and 4 complete no bubble and give nullopt, as do stage 0
    // and stages past the target.
    for (const Case& c : {Case{1, 3, 0}, Case{3, 3, 2}, Case{0, 3, std::nullopt}, Case{1, 7, 0},
                          Case{2, 7, 1}, Case{3, 7, std::nullopt}, Case{4, 7, std::nullopt}, Case{6, 7, 2},
                          Case{7, 7, 3}, Case{8, 7, std::nullopt}, Case{5, 4, std::nullopt}}) {
        EXPECT_EQ(StageToBubbleIdx(c.Current, c.Target, BubbleCount(c.Target)), c.Index)
            << c.Current << " of " << c.Target;
    }
}

TEST(ExtraChallengeRestartPopup, GroupsFollowTheTarget) {
    struct Case {
        std::int32_t Stage, Target;
        bool Single;
        const char* Stage1;
        const char* Stage2;
        bool Completed;
    };
    // Completed needs the last stage of a bet of several: 7 of 7 sets it, 1 of 1 does not.
    for (const Case& c : {Case{1, 1, true, "1", "2", false}, Case{1, 2, false, "1", "2", false},
                          Case{2, 2, false, "1", "2", true}, Case{3, 7, false, "...", "7", false},
                          Case{7, 7, false, "...", "7", true}}) {
        const RestartGroups groups = RestartPopupGroups(c.Stage, c.Target);
        EXPECT_EQ(groups.SingleStage, c.Single) << c.Target;
        EXPECT_EQ(groups.Stage1Text, c.Stage1) << c.Target;
        EXPECT_EQ(groups.Stage2Text, c.Stage2) << c.Target;
        EXPECT_EQ(groups.Stage1Completed, c.Completed) << c.Stage << " of " << c.Target;
    }
}

TEST(ExtraChallengePopups, TextsAndCounts) {
    EXPECT_EQ(CompleteDescriptionKey(1), "extra_challenge_complete_popup_description_1");
    EXPECT_EQ(CompleteDescriptionKey(2), "extra_challenge_complete_popup_description_1_plural");
    EXPECT_EQ(MissedDescriptionKey(1), "extra_challenge_missed_popup_description");
    EXPECT_EQ(MissedDescriptionKey(2), "extra_challenge_missed_popup_description_plural");
    EXPECT_EQ(CoinsAfterBet(30, 10), 20);
    // A purse smaller than the price stops at 0 instead of going to -7.
    EXPECT_EQ(CoinsAfterBet(3, 10), 0);
    // Five values make four gaps of 19 / 4 = 4.75, each rounded: 104.75 gives 105, 109.5 gives
    // 110, 114.25 gives 114. The last is exactly the new total, which is also what a single step
    // shows.
    EXPECT_EQ(CollectSteps(100, 19, 5), (std::vector<std::int32_t>{100, 105, 110, 114, 119}));
    EXPECT_EQ(CollectSteps(100, 19, 1), (std::vector<std::int32_t>{119}));
    EXPECT_TRUE(CollectSteps(100, 0, 0).empty());
}

} // namespace
} // namespace Corvane::Tallyrun::ExtraChallenge::ExtraChallengeProgress
