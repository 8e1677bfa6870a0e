/*
 * Checks which popup a match earns, given its shape, the kinds already shown and the remote
 * switches. A typical test builds a match, passes it to Earned and compares the name the rig
 * recorded, with "" standing for no popup. The mask of shown kinds sits behind Data() and carries
 * over from one call to the next, so the order of calls within a test matters. Switches are read
 * when Data() first runs, so configuration values have to be set before the first use of Data(),
 * Controller() or Earned().
 */
#include "game_ui_emoji/EmojiRig.h"

#include <gtest/gtest.h>

namespace {

using namespace Corvane;
using namespace Corvane::Tallyrun;
using namespace Corvane::Tallyrun::EmojiTests;
using Gameplay::MatchType;
using GameUi::EmojiPopupKind;

class EmojiChoice : public testing::Test, public ChoiceRig {};

TEST_F(EmojiChoice, TheMatchShapeDecidesWhenNothingElseDoes) {
    struct Case {
        const char* name;
        MatchType type;
        int distance;
        const char* popup;
    };
    // The length counts both matched cells: distance 4 plus the two ends is 6 cells and earns
    // nothing, while distance 5 makes 7 and earns a popup.
    for (const Case& c : {Case{"diagonal of 6 cells", MatchType::Diagonal, 4, ""},
                          Case{"diagonal of 7 cells", MatchType::Diagonal, 5, "DiagonalMatch"},
                          Case{"horizontal of 7 cells", MatchType::Horizontal, 5, "LongMatch"},
                          Case{"vertical of 6 cells", MatchType::Vertical, 4, ""},
                          Case{"row to row needs no length", MatchType::RowToRow, 0, "RowToRow"}}) {
        // Keeps the cases independent: a kind shown in one case cannot block a later one.
        Data().ResetMask();
        EXPECT_EQ(Earned(Match(c.type, c.distance)), c.popup) << c.name;
    }
}

TEST_F(EmojiChoice, AShownLongDiagonalNeverFallsBackToLongMatch) {
    EXPECT_EQ(Earned(Match(MatchType::Diagonal, 6)), "DiagonalMatch");
    // Distance 6 is long enough for LongMatch too, yet a diagonal whose own popup is used up earns
    // nothing. The horizontal match that follows proves LongMatch was still free.
    EXPECT_EQ(Earned(Match(MatchType::Diagonal, 6)), "");
    EXPECT_EQ(Earned(Match(MatchType::Horizontal, 6)), "LongMatch");
}

TEST_F(EmojiChoice, ARowClearShowsOncePerStageUnlessForced) {
    EXPECT_EQ(Earned(Match(MatchType::Vertical, 0, 1)), "RowClear");
    EXPECT_EQ(Earned(Match(MatchType::Vertical, 0, 1)), "");
    // RowClear is already in the mask here; forcing lets it through one more time.
    Data().ForceEmojiOnce(EmojiPopupKind::RowClear);
    EXPECT_EQ(Earned(Match(MatchType::Vertical, 0, 1)), "RowClear");
    // Three calls leave two events: the suppressed popup in the middle logs nothing.
    EXPECT_EQ(analytics->Sent,
              (std::vector<std::string>{"g_game_message:emotion", "g_game_message:ads_emotion"}));
    // The game session empties the mask at a field clear.
    Data().ResetMask();
    EXPECT_EQ(Earned(Match(MatchType::Vertical, 0, 1)), "RowClear");
}

TEST_F(EmojiChoice, AFieldClearTriesStageClearFirstAndItsRowClearIsNotCounted) {
    EXPECT_EQ(Earned(Match(MatchType::Vertical, 0, 2, true)), "StageClear");
    // A second rig is needed because the fixture's switches were already read by the call above.
    ChoiceRig off;
    off.config->Values["stage_clear_emoji_enabled"] = 0;
    EXPECT_EQ(off.Earned(Match(MatchType::Vertical, 0, 2, true)), "RowClear");
    EXPECT_EQ(off.Earned(Match(MatchType::Vertical, 0, 2, true)), "RowClear") << "not written to the mask";
}

TEST_F(EmojiChoice, AForcedStageClearSendsAdsEmotionAndAnUnforcedOneEmotion) {
    Data().ForceEmojiOnce(EmojiPopupKind::StageClear);
    // The first popup uses up the force. The second still appears because an earlier StageClear
    // does not block the next one, so only the event name differs.
    EXPECT_EQ(Earned(Match(MatchType::Horizontal, 0, 1, true)), "StageClear");
    EXPECT_EQ(Earned(Match(MatchType::Horizontal, 0, 1, true)), "StageClear");
    EXPECT_EQ(analytics->Sent,
              (std::vector<std::string>{"g_game_message:ads_emotion", "g_game_message:emotion"}));
}

TEST_F(EmojiChoice, AnyTaskInTheScreenQueueSuppressesAllAndKeepsForcedBits) {
    Data().ForceEmojiOnce(EmojiPopupKind::RowClear);
    // The queued task stays open until SetResult, which keeps the queue's count above zero for the
    // checks below.
    Core::Tasks::TaskCompletionSource<> blocker;
    queues->GetQueue(Queue::Constants::GameScreenWidgetsQueue)
        .AddTask([blocker](Core::Tasks::CancellationToken) { return blocker.GetTask(); });
    EXPECT_EQ(Earned(Match(MatchType::Vertical, 0, 1, true)), "");
    EXPECT_EQ(Earned(Match(MatchType::RowToRow, 0)), "");
    EXPECT_FALSE(Data().WillEmojiPopupBeShownForced(EmojiPopupKind::RowClear));
    blocker.SetResult();
    // Completing the source does not empty the queue by itself; the dispatcher has to run the
    // continuation that removes the task.
    while (queues->GetQueue(Queue::Constants::GameScreenWidgetsQueue).Count() > 0) {
        Core::GamehostMainThreadDispatcher::Drain();
    }
    EXPECT_TRUE(Data().WillEmojiPopupBeShownForced(EmojiPopupKind::RowClear)) << "the forced bit was kept";
}

TEST_F(EmojiChoice, NoBestScoreYetNeverShowsHighScore) {
    EXPECT_EQ(Earned(Match(MatchType::Horizontal, 0)), "");
    EXPECT_TRUE(Popups.empty());
}

TEST_F(EmojiChoice, TheLastThreeAndSevenShowTheDoubleDigitPopup) {
    // Set as 7 then 3, but reported in ascending order as "3,7", both to the view and to
    // analytics. The match itself is too short to earn anything.
    digits->Value.emplace(7, 3);
    EXPECT_EQ(Earned(Match(MatchType::Horizontal, 0)), "DigitsCompletedDouble");
    EXPECT_EQ(DigitsSet, (std::vector<std::string>{"3,7"}));
    EXPECT_EQ(analytics->Sent, (std::vector<std::string>{"g_game_message:numbers_cleared_emotion:3,7"}));
    digits->Value.emplace(5);
    EXPECT_EQ(Earned(Match(MatchType::Horizontal, 0)), "DigitsCompletedSingle") << "not written to the mask";
    EXPECT_EQ(DigitsSet.back(), "5");
}

TEST_F(EmojiChoice, TheBetGoalBeatsEveryKind) {
    // This match also qualifies for StageClear, RowClear and the single digit popup, so the result
    // shows the goal's priority. Repeating it shows that the goal is not held back by the mask.
    goal->Reached = true;
    digits->Value.emplace(4);
    EXPECT_EQ(Earned(Match(MatchType::Vertical, 0, 1, true)), "ExtraChallengeComplete:goal");
    EXPECT_EQ(Earned(Match(MatchType::Vertical, 0, 1, true)), "ExtraChallengeComplete:goal");
}

TEST_F(EmojiChoice, AMatchPlacementAndAMissingScoreEarnNothing) {
    // Has to be installed before the controller is built, because the rig picks up the current
    // error sender at that moment.
    Fakes::ScopedRecordingGameErrors errors;
    EXPECT_EQ(Earned(Match(MatchType::RowToRow, 0), true), "");
    EXPECT_FALSE(Controller().RunOnMatchEmoji(Match(MatchType::RowToRow, 0), std::nullopt, {}, false));
    EXPECT_TRUE(Popups.empty());
    // One report for two calls: the placement is turned away silently, and only the missing score
    // is an error.
    const auto reports = errors->Reports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].Source, "EmojiPopupController");
    EXPECT_EQ(reports[0].Message, "Error: scoreInfo = null");
}

TEST_F(EmojiChoice, RemoteSwitchesAreReadOnceWithBadValuesReported) {
    Fakes::ScopedRecordingGameErrors errors;
    config->Values["row_clear_emoji_enabled"] = 9;
    config->Values["hint_emotion_enabled"] = 2;
    Data();
    // The params object does not exist until Data() has run, which is why Data() is called on its
    // own first.
    params->SetShouldSendErrorsToAnalytics(true);
    EXPECT_TRUE(Data().UseEmojiPopup(EmojiPopupKind::RowClear));
    EXPECT_FALSE(Data().UseEmojiPopup(EmojiPopupKind::NoPairsHint));
    EXPECT_FALSE(Data().UseEmojiPopup(EmojiPopupKind::Add)) << "off by default";
    EXPECT_TRUE(Data().UseEmojiPopup(EmojiPopupKind::NoMoves));
    config->Values["row_clear_emoji_enabled"] = 0;
    EXPECT_TRUE(Data().UseEmojiPopup(EmojiPopupKind::RowClear)) << "kept for the run";
    int incorrect = 0;
    for (const auto& report : errors->Reports()) {
        incorrect += report.Message && report.Message->find("Incorrect bool value: 9") != std::string::npos;
    }
    // RowClear was asked about twice, but its bad value was read, and so reported, once.
    EXPECT_EQ(incorrect, 1);
}

TEST_F(EmojiChoice, TheAddPopupIsForcedByTheAdvertOrSwitchedOn) {
    EXPECT_TRUE(Controller().RunOnAddEmoji().IsCompleted());
    EXPECT_TRUE(Popups.empty()) << "add_emoji_enabled is off by default";
    ChoiceRig on;
    on.config->Values["add_emoji_enabled"] = 1;
    on.Controller().RunOnAddEmoji();
    on.Controller().RunOnAddEmoji();
    EXPECT_EQ(on.Popups, (std::vector<std::string>{"Add"})) << "written to the mask";
}

} // namespace
