// The intro tutorial's ten steps over the real board engine and game
// controller, as the player's taps and the add reach the game.
#include "TutorialRun.h"
#include "core/runtime/CTime.h"
#include "engine/Time.h"
#include "records/api/IGameModelManager.h"
#include "records/game/GameModelManager.h"
#include "records/user/UserProfileManager.h"
#include "session/controller/GameController.h"
#include "session/signals/SignalsToGameplay.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace Corvane::Tallyrun::GameUi::Testing {
namespace {

// Read five to a row it is 47115, 62849, 19634; the positions below count rows and columns from 0.
const std::string StartBoard = "471156284919634";

// Both places refer to the live board. The first pair is the two 1s of row 0; the next is 4 and 6,
// which make ten; the last is the 9 that ends row 1 and the 1 that begins row 2.
struct Pair {
    int Step;
    int RowA, ColumnA, RowB, ColumnB;
};
// Steps 0 to 5, then 7 to 9, at the places of the board when each starts.
const Pair FirstPairs[] = {{0, 0, 2, 0, 3}, {1, 0, 0, 1, 0}, {2, 1, 1, 1, 2},
                           {3, 1, 3, 2, 4}, {4, 0, 1, 2, 3}, {5, 1, 4, 2, 0}};

std::string LastShownStep(const TutorialRun& run) {
    return run.Shown.empty() ? "" : run.Shown.back().Step;
}

// Taps the cell that completes the step's pair and runs frames one at a
// time: the step must change exactly one frame after the game removed rows.
bool ClickAndAdvanceAFrameAfterTheRemoval(TutorialRun& run, int row, int column, int step) {
    // Forgets earlier removals, so the loop below ends on the one this tap causes or after 120
    // frames.
    run.RowsRemovedFrame = -1;
    run.Game->Gameplay()->SendCellClick(run.CellAt(row, column));
    for (int i = 0; i < 120 && run.RowsRemovedFrame == -1; ++i) {
        run.Frames(1);
    }
    // In the frame of the removal itself the step must still be the old one; an early change fails
    // as well as a late one.
    if (run.RowsRemovedFrame == -1 || run.Step() != step) {
        return false;
    }
    run.Frames(1);
    return run.Step() == step + 1;
}

// Presses add and runs frames until its cells are on the board.
void AddAndWaitForTheCells(TutorialRun& run) {
    run.CellsAddedFrame = -1;
    run.PressAdd();
    for (int i = 0; i < 120 && run.CellsAddedFrame == -1; ++i) {
        run.Frames(1);
    }
    ASSERT_NE(run.CellsAddedFrame, -1);
}

// Plays steps 0 to 5; a cell outside the pair is tapped at steps 0 and 2.
void PlayToTheAddStep(TutorialRun& run) {
    for (const Pair& p : FirstPairs) {
        ASSERT_EQ(run.Step(), p.Step);
        if (p.Step == 0 || p.Step == 2) {
            // The 6 at row 2, column 2 is in none of these six pairs. Steps 0 to 2 share one
            // stage, so the two taps come out as two misclicks of stage 1.
            run.Tap(2, 2);
        }
        run.MatchPair(p.RowA, p.ColumnA, p.RowB, p.ColumnB);
    }
    ASSERT_EQ(run.Step(), 6);
}

TEST(TutorialSteps, EveryPairIsMatchableWhenItsStepStartsAndTheFieldClearsWithEitherAdd) {
    struct Case {
        const char* Name;
        nlohmann::json Remote;
        std::string Added;
    };
    // Open digits after step 5 are 5, 9 and 6, and the classic add repeats them in that order.
    // Either row ends in pairs that match: 6 with 6 or 4, 9 with 9 or 1, 5 with 5.
    const Case cases[] = {
        {"the classic add repeats the open digits", nlohmann::json::object(), "596"},
        {"the random add deals the fixed 5 1 4", {{"number_generator_type", 1}}, "514"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TutorialRun run(c.Remote);
        run.Start();
        EXPECT_EQ(run.BoardText(), StartBoard) << "the tutorial's own board, five wide";
        EXPECT_EQ(run.Controller->Width(), 9) << "the game's width is back once the board exists";
        for (const Pair& p : FirstPairs) {
            ASSERT_EQ(run.Step(), p.Step);
            EXPECT_TRUE(run.IsMatchable(p.RowA, p.ColumnA, p.RowB, p.ColumnB)) << "step " << p.Step;
            // Another cell is refused, and so is the add.
            run.Tap(2, 2);
            EXPECT_FALSE(run.Controller->Data()->ActiveCellId.has_value()) << "step " << p.Step;
            const std::string before = run.BoardText();
            run.PressAdd();
            // An add let through would need frames to reach the board, so the text is compared
            // after Settle.
            run.Settle();
            EXPECT_EQ(run.BoardText(), before) << "no add at step " << p.Step;
            run.MatchPair(p.RowA, p.ColumnA, p.RowB, p.ColumnB);
        }
        ASSERT_EQ(run.Step(), 6);
        EXPECT_EQ(run.BoardText(), "*4*7*1*15*196*3*4") << "row 1 went with the 9 and the 1";
        run.PressAdd();
        run.Settle();
        EXPECT_EQ(run.BoardText(), "*4*7*1*15*196*3*4" + c.Added);
        // The step waits 1.1 s after the cells, about 66 frames; 80 covers it.
        run.Frames(80);
        ASSERT_EQ(run.Step(), 7);
        EXPECT_TRUE(run.IsMatchable(1, 2, 2, 2));
        run.MatchPair(1, 2, 2, 2);
        ASSERT_EQ(run.Step(), 8);
        EXPECT_TRUE(run.IsMatchable(1, 1, 2, 1));
        run.Tap(1, 1);
        EXPECT_TRUE(ClickAndAdvanceAFrameAfterTheRemoval(run, 2, 1, 8));
        // Row 1 is now closed and goes, so the added digits move up from row 2; the next positions
        // count on that.
        run.Settle();
        EXPECT_TRUE(run.IsMatchable(0, 4, 1, 0)) << "the 5 and the first added 5, now in row 1";
        run.Tap(0, 4);
        EXPECT_TRUE(ClickAndAdvanceAFrameAfterTheRemoval(run, 1, 0, 9));
        EXPECT_EQ(run.Step(), TutorialIntro::LastStep);
        EXPECT_TRUE(run.Game->Services().UserProfileManager->Profile().IsTutorialComplete);
        run.Frames(300);
        EXPECT_TRUE(run.GameWon) << "the cleared field won the tutorial game";
    }
}

TEST(TutorialSteps, MisclicksCountPerStageAndTheEventsCarryThePlacement) {
    TutorialRun run;
    run.Start();
    PlayToTheAddStep(run);
    // At the add step every tap is a misclick; the add is none.
    run.Tap(1, 1);
    run.PressAdd();
    run.Settle();
    run.Frames(80);
    run.MatchPair(1, 2, 2, 2);
    run.MatchPair(1, 1, 2, 1);
    // Settle can return before the step changes, which happens a frame after the removal.
    run.Frames(2);
    run.MatchPair(0, 4, 1, 0);
    run.Frames(2);
    // Stage 1 covers steps 0 to 2, stages 2 to 5 one step each, and stage 6 steps 7 to 9, so ten
    // steps give six display and action pairs and one finish.
    EXPECT_EQ(run.TutorialEvents(),
              (std::vector<std::string>{
                  "display 1 install", "action 1 continue 2 install", "display 2 install",
                  "action 2 continue 0 install", "display 3 install", "action 3 continue 0 install",
                  "display 4 install", "action 4 continue 0 install", "display 5 install",
                  "action 5 continue 1 install", "display 6 install", "action 6 continue 0 install",
                  "finish install"}));
    const auto finish = (*run.Analytics).EventsNamed("g_tutorial_finish");
    ASSERT_EQ(finish.size(), 1u);
    EXPECT_EQ(finish[0].ParamKeys(), (std::vector<std::string>{"time_1s", "placement"}));
    float stages = 0;
    for (const auto& action : (*run.Analytics).EventsNamed("g_tutorial_action")) {
        stages += std::stof(*action.Param("time_1s"));
    }
    EXPECT_NEAR(std::stof(*finish[0].Param("time_1s")), stages, 0.02f) << "the whole tutorial's seconds";
    // Keeps a run whose times are all zero from passing the comparison above.
    EXPECT_GT(stages, 1.0f);
}

TEST(TutorialSteps, TheAddStepsTextsWaitForTheRowRemovalAndItAdvancesOneSecondAndATenthAfterTheCells) {
    TutorialRun run;
    run.Start();
    for (const Pair& p : FirstPairs) {
        // The pair of step 5 closes the last cells of row 1, so this is the removal to hold back.
        run.HoldRemovals = p.Step == 5;
        run.MatchPair(p.RowA, p.ColumnA, p.RowB, p.ColumnB);
    }
    ASSERT_EQ(run.Step(), 6);
    EXPECT_EQ(LastShownStep(run), "tutorial_step_4") << "row 1's removal is not processed yet";
    run.ReleaseRemovals();
    run.Frames(1);
    EXPECT_EQ(LastShownStep(run), "tutorial_step_5");
    EXPECT_EQ(run.Shown.back().Description, "tutorial_step_5_description");
    AddAndWaitForTheCells(run);
    // Counts from the frame of the cells, since some frames may have passed: cells at 500 and now
    // at 502 means 58 more, to stop at 560.
    run.Frames(run.CellsAddedFrame + 60 - Engine::Time::frameCount());
    EXPECT_EQ(run.Step(), 6) << "one second after the cells";
    run.Frames(10);
    EXPECT_EQ(run.Step(), 7) << "a second and a tenth after";
    EXPECT_EQ(LastShownStep(run), "tutorial_step_6");
}

TEST(TutorialSteps, ASkipDuringTheAddStepsWaitCompletesAtOnceAndRunsNoFurtherStep) {
    struct Case {
        const char* Name;
        PlacementInfo Placement;
        std::string Analytics;
        std::vector<std::string> Loads;
    };
    const Case cases[] = {
        {"the first tutorial starts the first real game", InstallPlacement{}, "install", {"Game tutorial"}},
        {"a how-to-play tutorial goes back", MenuHowToPlayPlacement{}, "howtoplay", {"Menu"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TutorialRun run(nlohmann::json::object(), c.Placement);
        // In the run's runtime.
        Core::CTime::SetUtcNow(Core::DateTime(2024, 5, 6, 7, 8, 9, Core::DateTimeKind::Utc));
        run.Start();
        PlayToTheAddStep(run);
        const auto& profile = *run.Game->Services().UserProfileManager;
        // Taken after play up to the add, so only what the skip starts is counted.
        const int started = profile.TotalStartedLevels();
        const int attempts = profile.Profile().LevelAttempt;
        AddAndWaitForTheCells(run);
        // Half a second in, the wait of 1.1 s is still pending when the skip comes.
        run.Frames(30);
        run.Game->Gameplay()->SendTutorialForceComplete();
        // Two seconds outlast the rest of that wait, so an advance that was still alive would
        // reach step 7 and send display 6.
        run.Frames(120);
        EXPECT_EQ(run.Step(), 6) << "the pending advance was stopped";
        EXPECT_TRUE(profile.Profile().IsTutorialComplete);
        const auto events = run.TutorialEvents();
        ASSERT_FALSE(events.empty());
        EXPECT_EQ(events.back(), "action 5 skip 0 " + c.Analytics);
        EXPECT_EQ(std::count(events.begin(), events.end(), "display 6 " + c.Analytics), 0);
        EXPECT_EQ(run.Loads, c.Loads);
        const bool install = std::holds_alternative<InstallPlacement>(c.Placement);
        // Only the install placement goes on to a real game, which counts as one more start and
        // one more attempt; the way back to the menu must leave both as they were.
        EXPECT_EQ(profile.TotalStartedLevels(), started + (install ? 1 : 0));
        EXPECT_EQ(profile.Profile().LevelAttempt, attempts + (install ? 1 : 0));
        if (install) {
            EXPECT_EQ(run.Game->Services().GameModelManager->GameType(), Gameplay::GameType::Default);
            EXPECT_EQ(profile.LastShowInter(), Core::CTime::Now());
        }
    }
}

TEST(TutorialSteps, AMissingTextShowsEmptyAndTheTextsKeysAreChosenOnce) {
    TutorialRun run;
    run.Texts = std::make_shared<Fakes::FakeLocalizationController>();
    run.Start();
    ASSERT_FALSE(run.Shown.empty());
    EXPECT_EQ(run.Shown.front().Title, "");
    EXPECT_EQ(run.Shown.front().Description, "");
    EXPECT_EQ(run.Shown.front().Step, "");
    // A provider made now would give the drag and remaining numbers endings. The old keys below
    // show that the running tutorial keeps the provider it has.
    run.Config->Values["drag_select_enabled"] = 1;
    run.Config->Values["number_generator_type"] = 1;
    run.Config->Load();
    EXPECT_EQ(run.Intro().TextKeys().GetStepDescriptionTextKey(1), "tutorial_step_1_description");
    EXPECT_EQ(run.Intro().TextKeys().GetStepDescriptionTextKey(5), "tutorial_step_5_description");
}

} // namespace
} // namespace Corvane::Tallyrun::GameUi::Testing
