/*
 * Checks how the progress controller counts wins, moves between postcards, pays out, and merges
 * progress from elsewhere. Tests give it a balance made by Cards, play levels by id, then read its
 * state and a shared log. Grants and both controller events write to that one log, so comparing it
 * checks their order as well as their number. ApplyBalance comes first in each test, as it
 * supplies the cells. Throughout, the global index equals the cells of the earlier postcards plus
 * those completed on the current one.
 */
#include "PostcardPartsFixtures.h"
#include "PostcardTestSupport.h"
#include "events/postcard/progress/PostcardEventProgressController.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <map>

namespace Corvane::Tallyrun::Events::Postcard::Tests {
namespace {

// Postcards of the given cell counts, cells "p<postcard>_<cell>", the award
// of Value i where postcard i ends.
PostcardEventBalanceData Cards(std::initializer_list<std::uint32_t> cells) {
    PostcardEventBalanceData balance;
    balance.Meta = std::make_shared<PostcardEventBalanceMeta>();
    std::uint32_t total = 0;
    for (const std::uint32_t count : cells) {
        PostcardEventBalanceStage stage;
        for (std::uint32_t i = 0; i < count; ++i) {
            PostcardEventBalanceLevel level;
            level.LevelId = "p" + std::to_string(balance.Stages.size()) + "_" + std::to_string(i);
            // The difficulty tells cells apart: p0_5 has 15.
            level.Difficulty = 10 + i;
            stage.Levels.push_back(level);
        }
        total += count;
        // Runs before the stage is added, so size() is still the index of this postcard. Cards({4,
        // 3}) gives the awards {0, 4} and {1, 7}, the second number being the running total of
        // cells.
        balance.Awards.push_back({static_cast<std::uint32_t>(balance.Stages.size()), total});
        balance.Stages.push_back(std::move(stage));
    }
    return balance;
}

EventPlayRequest Request(const std::string& levelId, float progress = 0.0F) {
    EventPlayRequest request;
    request.EventType = 107;
    // The same event id as the provider that ProgressTest opens.
    request.EventId = 8001;
    request.LevelId = levelId;
    request.Progress = progress;
    return request;
}

// Public: the table's cases drive it.
class ProgressTest : public PostcardStoreTest {
public:
    ProgressTest() {
        // Connected before any test body runs, so no grant goes unlogged.
        grants.Log = &log;
        completed = progress.OnLevelCompleted().Subscribe([this] { log.push_back("level completed"); });
        complete = progress.Complete().Subscribe([this] { log.push_back("complete"); });
    }
    void Win(const std::string& levelId) {
        // A named variable, because LevelCompleted writes the raised progress back into the
        // request.
        EventPlayRequest request = Request(levelId);
        progress.LevelCompleted(request, 30);
    }
    // Wins the cells in order and marks every step as watched, so no unwatched step is left over
    // from here. `cells` has to match the count given to Cards.
    void WinStage(std::uint32_t stage, std::uint32_t cells) {
        for (std::uint32_t i = 0; i < cells; ++i) {
            Win("p" + std::to_string(stage) + "_" + std::to_string(i));
            progress.ApplyWatchedStep();
        }
    }
    std::vector<Fakes::RecordedEvent> Reports(std::string_view name) const {
        return analytics->EventsNamed(name);
    }
    // Null when the level has no entry. The pointer leads into the controller's own list, so look
    // it up again after a call that may change the list.
    const PostcardLevelProgressData* Entry(const std::string& levelId) const {
        for (const auto& entry : progress.Data().LevelsProgress) {
            if (entry.LevelId == levelId) {
                return &entry;
            }
        }
        return nullptr;
    }

    // The order of these members matters. The controller takes references to `ev` and `grants`, so
    // they come before it. The subscriptions come last and are destroyed first, while the
    // controller and the log their callbacks use still exist.
    FakePostcardEvent ev;
    Lines log;
    RecordingGrants grants;
    PostcardEventProgressController progress{ev, saved.EventProvider(8001), grants};
    Base::Subscription completed;
    Base::Subscription complete;
};

// The name becomes part of the test's name, so it must be unique and made of letters, digits or
// underscores.
struct ProgressCase {
    const char* Name;
    std::function<void(ProgressTest&)> Run;
};

class ProgressRules : public ProgressTest, public testing::WithParamInterface<ProgressCase> {};

TEST_P(ProgressRules, Hold) {
    // A case gets a new fixture of its own, so cases cannot affect one another. A failed ASSERT
    // inside a case leaves just that case's function.
    GetParam().Run(*this);
}

const ProgressCase Cases[] = {
    {"CompletionRaisesTheRequestProgressToOne",
     [](ProgressTest& t) {
         t.progress.ApplyBalance(Cards({9}), false);
         // Starts at 0.4 to show that a win sets both the caller's request and the stored entry to
         // 1.
         EventPlayRequest request = Request("p0_4", 0.4F);
         t.progress.LevelCompleted(request, 12);
         EXPECT_FLOAT_EQ(request.Progress, 1.0F);
         ASSERT_NE(t.Entry("p0_4"), nullptr);
         EXPECT_FLOAT_EQ(t.Entry("p0_4")->LevelProgress, 1.0F);
         EXPECT_EQ(t.Entry("p0_4")->State(), PostcardLevelState::Complete);
         EXPECT_EQ(t.Entry("p0_4")->LocalLevelIndex, 4U);
     }},
    {"ARepeatedCompletionCountsOnceAndGrantsNothing",
     [](ProgressTest& t) {
         PostcardEventBalanceData balance = Cards({9});
         balance.Rewards.push_back({2, 1, 50});
         t.progress.ApplyBalance(balance, false);
         t.Win("p0_0");
         // With the first step watched, an unwatched step found at the end could come only from
         // the second win.
         t.progress.ApplyWatchedStep();
         t.Win("p0_0");
         EXPECT_EQ(t.progress.CurrentStageCompletedCounter(), 1U);
         EXPECT_EQ(t.progress.CurrentLevelIndexGlobal(), 1U);
         EXPECT_FALSE(t.progress.ProgressHasUnwatchedStep());
         EXPECT_FALSE(t.progress.IsUnwatchedReward());
         // The event is raised for both wins, but the reward is logged once, ahead of the first
         // event.
         EXPECT_EQ(t.log, (Lines{"reward 2x50", "level completed", "level completed"}));
     }},
    {"TheLastCellOfAPostcardMovesToTheNextAndPaysItsAward",
     [](ProgressTest& t) {
         t.progress.ApplyBalance(Cards({3, 3, 3}), false);
         t.Win("p0_0");
         t.Win("p0_1");
         // Leaves just the third win in the log. The award is paid before the completion is
         // announced, so a listener already finds it granted.
         t.log.clear();
         t.Win("p0_2");
         EXPECT_EQ(t.progress.CurrentStageIndex(), 1U);
         // The counter starts again at 0 on the new postcard, while the global index goes on to 3.
         EXPECT_EQ(t.progress.CurrentStageCompletedCounter(), 0U);
         EXPECT_EQ(t.progress.CurrentLevelIndexGlobal(), 3U);
         EXPECT_TRUE(t.progress.IsUnwatchedStageChange());
         EXPECT_EQ(t.progress.UnwatchedAward(), std::optional<std::uint32_t>(901));
         EXPECT_EQ(t.log, (Lines{"award 901", "level completed"}));
         EXPECT_EQ(t.Reports("lo_stage_finish").size(), 1U);
     }},
    {"TheLastPostcardCompletesTheEventOnce",
     [](ProgressTest& t) {
         t.progress.ApplyBalance(Cards({3, 3, 3}), false);
         t.WinStage(0, 3);
         t.WinStage(1, 3);
         t.log.clear();
         t.WinStage(2, 3);
         EXPECT_TRUE(t.progress.IsComplete());
         // There is no fourth postcard to move to, so the index stays on the last one.
         EXPECT_EQ(t.progress.CurrentStageIndex(), 2U);
         EXPECT_EQ(t.log,
                   (Lines{"level completed", "level completed", "award 903", "level completed", "complete"}));
         t.log.clear();
         // After the event is complete a win is ignored altogether. In a running event a repeated
         // win still raises "level completed".
         t.Win("p2_0");
         EXPECT_TRUE(t.log.empty());
     }},
    {"ARebalanceAddingCellsRenumbersByLevelId",
     [](ProgressTest& t) {
         t.progress.ApplyBalance(Cards({3, 3}), false);
         t.Win("p0_1");
         // One cell more on the first postcard and the order turned round, so the stored index 1
         // for p0_1 no longer fits. The entry has to be found again by its id.
         PostcardEventBalanceData wider = Cards({4, 3});
         // Cells p0_3, p0_2, p0_1, p0_0: the completed p0_1 moves to cell 2.
         std::ranges::reverse(wider.Stages[0].Levels);
         t.progress.ApplyBalance(wider, false);
         ASSERT_NE(t.Entry("p0_1"), nullptr);
         EXPECT_EQ(t.Entry("p0_1")->LocalLevelIndex, 2U);
         EXPECT_EQ(t.Entry("p0_1")->GlobalLevelIndex, 2U);
         EXPECT_EQ(t.progress.CurrentStageCompletedCounter(), 1U);
         // 4 + 3 cells; the cached total follows the new balance as well.
         EXPECT_EQ(t.progress.LevelsTotal(), 7U);
         EXPECT_EQ(t.progress.Data().LevelsTotalCached, 7U);
     }},
    {"ARebalanceRemovingCellsFinishesThePostcard",
     [](ProgressTest& t) {
         t.progress.ApplyBalance(Cards({4, 3}), false);
         t.Win("p0_0");
         t.Win("p0_1");
         t.progress.ApplyWatchedStep();
         t.log.clear();
         // Two of four cells were done, and the new postcard has just two, so it is full without
         // another win. The award is paid and an unwatched step appears, but "level completed" is
         // not raised, as no level was played.
         t.progress.ApplyBalance(Cards({2, 3}), false);
         EXPECT_EQ(t.progress.CurrentStageIndex(), 1U);
         EXPECT_EQ(t.progress.CurrentLevelIndexGlobal(), 2U);
         EXPECT_TRUE(t.progress.ProgressHasUnwatchedStep());
         EXPECT_EQ(t.log, (Lines{"award 901"}));
         EXPECT_EQ(t.Reports("lo_stage_finish").back().Param("time_1s"), "0");
     }},
    {"NextLevelsAreTheShownOpenCellsInOrder",
     [](ProgressTest& t) {
         t.progress.ApplyBalance(Cards({9}), false);
         // Asked for out of order, so the result below shows sorting by cell and not by time of
         // request.
         for (const std::uint32_t cell : {7U, 0U, 5U, 3U}) {
             ASSERT_TRUE(t.progress.GetPlayRequest(cell, 0, cell));
         }
         t.Win("p0_3");
         // Cells 0, 5 and 7 are still open after the win on 3; the limit of two cuts off 7.
         // LevelNum counts from one, so cell 5 is number 6.
         const auto next = t.progress.GetNextLevels(2);
         ASSERT_EQ(next.size(), 2U);
         EXPECT_EQ(next[0].LevelId, "p0_0");
         EXPECT_EQ(next[0].LevelNum, 1U);
         EXPECT_EQ(next[1].LevelId, "p0_5");
         EXPECT_EQ(next[1].LevelNum, 6U);
         EXPECT_EQ(next[1].Difficulty, 15U);
         EXPECT_EQ(next[1].EventType, 107U);
         EXPECT_EQ(next[1].EventId, 8001U);
         EXPECT_EQ(next[1].EventAnalyticsId, "pc_8001");
     }},
    {"AFailedLevelKeepsAPlayedEntryAtZero",
     [](ProgressTest& t) {
         t.progress.ApplyBalance(Cards({9}), false);
         t.progress.LevelProgressChanged(Request("p0_2"), 0.7F);
         EXPECT_FLOAT_EQ(t.Entry("p0_2")->LevelProgress, 0.7F);
         // The progress falls from 0.7 to 0, yet the entry stays and remains Played, so the cell
         // does not look untouched.
         t.progress.LevelFailed(Request("p0_2"));
         EXPECT_FLOAT_EQ(t.Entry("p0_2")->LevelProgress, 0.0F);
         EXPECT_EQ(t.Entry("p0_2")->State(), PostcardLevelState::Played);
         EXPECT_EQ(t.progress.CurrentStageCompletedCounter(), 0U);
     }},
    {"NoProgressOnAnUnshownCellMakesNoEntry",
     [](ProgressTest& t) {
         t.progress.ApplyBalance(Cards({9}), false);
         // Zero and negative values on a cell without an entry are both dropped, so merely opening
         // a level leaves no trace in the saved list.
         t.progress.LevelProgressChanged(Request("p0_2"), 0.0F);
         t.progress.LevelProgressChanged(Request("p0_3"), -2.0F);
         EXPECT_TRUE(t.progress.Data().LevelsProgress.empty());
     }},
    {"AnalyticsLocationIsColumnAndRow",
     [](ProgressTest& t) {
         t.progress.ApplyBalance(Cards({9}), false);
         t.progress.GetStageLevelProgressDatas(0);
         EXPECT_EQ(t.progress.GetLevelAnalyticsLoc("p0_0"), "1, 1");
         // Cells lie three to a row and both numbers count from one: index 4 is 4 % 3 + 1 = 2 and
         // 4 / 3 + 1 = 2. An unknown id gives "0, 0" and no error.
         EXPECT_EQ(t.progress.GetLevelAnalyticsLoc("p0_4"), "2, 2");
         EXPECT_EQ(t.progress.GetLevelAnalyticsLoc("p0_8"), "3, 3");
         EXPECT_EQ(t.progress.GetLevelAnalyticsLoc("elsewhere"), "0, 0");
     }},
    {"TheBadgeShowsTheNearestAvatar",
     [](ProgressTest& t) {
         PostcardEventBalanceData balance = Cards({6, 6});
         // Avatars are due at 5 and at 10 completed cells. Two wins count towards the nearer one,
         // giving 2/5.
         balance.Avatars = {{0, 5}, {1, 10}};
         t.progress.ApplyBalance(balance, false);
         t.Win("p0_0");
         t.Win("p0_1");
         const auto badge = t.progress.GetCurrentAvatarProgress();
         ASSERT_TRUE(badge);
         EXPECT_EQ(badge->AvatarId, 71U);
         EXPECT_FLOAT_EQ(badge->Progress, 2.0F / 5.0F);
         // With avatars turned off in the grants there is no badge at all, not one at zero.
         t.grants.Avatars = false;
         EXPECT_FALSE(t.progress.GetCurrentAvatarProgress());
     }},
    {"EarlierPostcardsShowAsComplete",
     [](ProgressTest& t) {
         t.progress.ApplyBalance(Cards({2, 2}), false);
         t.WinStage(0, 2);
         // Puts a finished cell back to Played in the stored data. The list still shows it as
         // Complete, because its postcard lies before the current one.
         t.progress.Data().LevelsProgress.front().SetState(PostcardLevelState::Played);
         const auto cells = t.progress.GetStageLevelProgressDatas(0);
         ASSERT_EQ(cells.size(), 2U);
         EXPECT_EQ(cells[0].State(), PostcardLevelState::Complete);
         const auto next = t.progress.GetStageLevelProgressDatas(1);
         EXPECT_EQ(next[1].State(), PostcardLevelState::Unlocked);
         // Two cells of the first postcard plus index 1. A postcard index past the end gives an
         // empty list.
         EXPECT_EQ(next[1].GlobalLevelIndex, 3U);
         EXPECT_TRUE(t.progress.GetStageLevelProgressDatas(5).empty());
         EXPECT_FALSE(t.progress.GetPlayRequest(0, 1, 2));
     }},
};

INSTANTIATE_TEST_SUITE_P(Postcard, ProgressRules, testing::ValuesIn(Cases),
                         [](const testing::TestParamInfo<ProgressCase>& c) { return c.param.Name; });

TEST_F(ProgressTest, AnUnwatchedStepSurvivesARestartWithoutPayingAgain) {
    PostcardEventBalanceData balance = Cards({3});
    balance.Rewards.push_back({1, 1, 2});
    progress.ApplyBalance(balance, false);
    Win("p0_0");
    // Saving happens in the background; without this wait the next run could read the files before
    // the win is in them.
    Settle(saved.EventProvider(8001));
    auto next = NextRun();
    // Uses the same grants and log as the first controller, so a second payment would show. `next`
    // owns the provider and is declared earlier, so it outlives this controller.
    PostcardEventProgressController again(ev, next->EventProvider(8001), grants);
    log.clear();
    again.ApplyBalance(balance, false);
    EXPECT_TRUE(again.IsUnwatchedReward());
    EXPECT_EQ(again.CurrentLevelIndexGlobal(), 1U);
    EXPECT_TRUE(log.empty());
}

// Leaves StageIndex at the record's default, so entries for a later postcard set it themselves
// where it matters.
PostcardLevelProgressData Item(const std::string& levelId, PostcardLevelState state, float progress,
                               std::uint32_t local = 0) {
    PostcardLevelProgressData item;
    item.LevelId = levelId;
    item.LocalLevelIndex = local;
    item.LevelProgress = progress;
    item.SetState(state);
    return item;
}

// Another device's progress of the same event.
TEST_F(ProgressTest, SyncSnapshotsAndMerges) {
    progress.ApplyBalance(Cards({3, 3}), false);
    // Gives the postcard's untouched cells Unlocked entries, which the snapshot then has to leave
    // out.
    progress.GetStageLevelProgressDatas(0);
    Win("p0_0");
    progress.LevelProgressChanged(Request("p0_1"), 0.6F);

    SyncData::PostcardCurrentEventSyncData snapshot;
    progress.FillSyncData(snapshot);
    Lines kept;
    for (const auto& entry : snapshot.LevelsProgress) {
        kept.push_back(entry.LevelId);
    }
    EXPECT_EQ(kept, (Lines{"p0_0", "p0_1"})) << "the Unlocked p0_2 is left out";
    EXPECT_TRUE(snapshot.HasUnwatchedStep);

    SyncData::PostcardCurrentEventSyncData other;
    other.LevelsProgress = {Item("p0_0", PostcardLevelState::Played, 0.2F, 0),
                            Item("p0_1", PostcardLevelState::Played, 0.9F, 1),
                            Item("p0_2", PostcardLevelState::Complete, 1.0F, 2)};
    // Only completed levels merge as the module is built.
    progress.HotMergeBySyncData(other, false);
    // The other side's 0.9 is passed over because its entry is just Played, while its completed
    // p0_2 is taken. Together with the local p0_0 that makes two completed cells.
    EXPECT_FLOAT_EQ(Entry("p0_1")->LevelProgress, 0.6F);
    EXPECT_EQ(Entry("p0_2")->State(), PostcardLevelState::Complete);
    EXPECT_EQ(progress.CurrentStageCompletedCounter(), 2U);

    // With in-progress merging: a local Complete stays, the larger Played wins.
    other.LevelsProgress = {Item("p0_0", PostcardLevelState::Played, 0.2F, 0),
                            Item("p0_1", PostcardLevelState::Played, 0.9F, 1),
                            Item("p1_0", PostcardLevelState::Unlocked, 0.0F, 0)};
    // For p0_1 the larger of 0.6 and 0.9 is kept. An Unlocked entry carries no progress, so p1_0
    // is not added.
    progress.HotMergeBySyncData(other, true);
    EXPECT_EQ(Entry("p0_0")->State(), PostcardLevelState::Complete);
    EXPECT_FLOAT_EQ(Entry("p0_1")->LevelProgress, 0.9F);
    EXPECT_EQ(Entry("p1_0"), nullptr);
}

TEST_F(ProgressTest, SyncMergeThatFillsThePostcardFinishesIt) {
    progress.ApplyBalance(Cards({2, 2}), false);
    Win("p0_0");
    // Clears the local unwatched step, so the one found below comes from the merge.
    progress.ApplyWatchedStep();
    log.clear();
    SyncData::PostcardCurrentEventSyncData other;
    other.LevelsProgress = {Item("p0_1", PostcardLevelState::Complete, 1.0F, 1)};
    // One local cell and one merged cell fill a postcard of two. It is finished as after a win,
    // award included, but without "level completed".
    progress.HotMergeBySyncData(other, false);
    EXPECT_EQ(progress.CurrentStageIndex(), 1U);
    EXPECT_EQ(progress.CurrentLevelIndexGlobal(), 2U);
    EXPECT_TRUE(progress.ProgressHasUnwatchedStep());
    EXPECT_EQ(log, (Lines{"award 901"}));
}

TEST_F(ProgressTest, SyncOverrideTakesTheOtherProgress) {
    progress.ApplyBalance(Cards({2, 2}), false);
    Win("p0_0");
    SyncData::PostcardCurrentEventSyncData other;
    other.CurrentStageIndex = 1;
    other.HasUnwatchedStep = false;
    other.LevelsProgress = {Item("p1_0", PostcardLevelState::Complete, 1.0F, 0),
                            Item("p1_1", PostcardLevelState::Played, 0.5F, 1)};
    other.LevelsProgress[0].StageIndex = 1;
    other.LevelsProgress[1].StageIndex = 1;
    // Unlike a merge, this drops local progress: p0_0 disappears although it was completed. The
    // current postcard comes from the other side.
    progress.HotOverrideBySyncData(other, false);
    EXPECT_EQ(Entry("p0_0"), nullptr);
    EXPECT_EQ(Entry("p1_1"), nullptr) << "played entries are not taken";
    EXPECT_EQ(progress.CurrentStageIndex(), 1U);
    EXPECT_EQ(progress.CurrentStageCompletedCounter(), 1U);
    // Two cells of the first postcard plus the one completed cell on the second. The unwatched
    // step left by the local win also gives way to the other side's false.
    EXPECT_EQ(progress.CurrentLevelIndexGlobal(), 3U);
    EXPECT_FALSE(progress.ProgressHasUnwatchedStep());
}

} // namespace
} // namespace Corvane::Tallyrun::Events::Postcard::Tests
