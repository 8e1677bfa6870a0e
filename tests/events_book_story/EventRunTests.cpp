// The book story event as it runs: instance, processor, progress and
// level strategies, on the real framework pieces and a pretend disk.
#include "BookRunFixture.h"

#include <gmock/gmock.h>

namespace Corvane::Tallyrun::Events::BookStory {
namespace {

using namespace Testing;
using testing::ElementsAre;

TEST_F(BookRunTest, OneChapterBookRunsFromItsStartToItsDisappearance) {
    const Config config = Entry(9101, Day / 2);
    Install(config);
    std::vector<std::uint32_t> validated;
    // The subscription is made before SetEvents because validation is reported during that call; a
    // later subscriber would miss it.
    auto& run = Make();
    const auto onValidated =
        run.EventLevelsValidated().Subscribe([&](std::uint32_t type, std::uint32_t id, std::uint32_t) {
            validated = {type, id};
        });
    run.SetEvents({config});
    EXPECT_EQ(Cached(9101), State::Active);
    EXPECT_EQ(validated, (std::vector<std::uint32_t>{103, 9101}));
    const auto infos = run.EventsInfos();
    ASSERT_TRUE(infos);
    ASSERT_EQ(infos->size(), 1U);
    EXPECT_EQ((*infos)[0].AvailableLevels, 6U);
    EXPECT_EQ((*infos)[0].LevelsMode, EventLevelMode::Self);
    EXPECT_EQ((*infos)[0].FinishDateUnixSec, StartSeconds + Day / 2);

    Win(9101);
    requests.clear();
    run.GetEvent(9101)->Progress().LevelsStrategy()->RequestLevel(std::nullopt);
    ASSERT_EQ(requests.size(), 1U);
    // After one win the index is 1, which is sent as number 2. The default book's second level has
    // the id l2, where Levels would name it l1.
    EXPECT_EQ(requests[0].LevelId, "l2");
    EXPECT_EQ(requests[0].LevelNum, 2U);
    EXPECT_EQ(requests[0].EventType, 103U);
    // Starts at 1 because one level is already won. Five more make six, and the last one closes
    // the only chapter and completes the book.
    for (int i = 1; i < 6; ++i) {
        Win(9101);
    }
    EXPECT_THAT(Sent("lo_progress", "chapter"), ElementsAre("1"));
    EXPECT_EQ(Cached(9101), State::Completed);
    // The prizes go out by two ways, one through the awards service and one through the rewards
    // adapter, so both are checked.
    EXPECT_EQ(awardsService->Claimed, (std::vector<std::pair<std::uint32_t, bool>>{{601, true}}));
    ASSERT_EQ(rewardsAdapter.Claimed.size(), 1U);
    EXPECT_EQ(rewardsAdapter.Claimed[0].RewardType, Core::EventsRewardType::Coins);
    EXPECT_EQ(rewardsAdapter.Claimed[0].Amount, 100U);
    EXPECT_THAT(Sent("lo_finish", "reason"), ElementsAre("win"));
    // The saved record matters as well as the running one, because the restart below has to learn
    // from it that the book is complete.
    EXPECT_EQ(saved->Progress(9101).Record().State, State::Completed);
    EXPECT_TRUE(saved->Progress(9101).Record().IsCompleted);
    EXPECT_FLOAT_EQ(run.GetEvent(9101)->Progress().ProgressPercent(), 1.0F);

    Restart().SetEvents({config});
    EXPECT_EQ(awardsService->Claimed.size(), 1U) << "a restart claims nothing more";
    EXPECT_EQ(Cached(9101), State::Completed);

    // Well past the half-day length the processor no longer holds the book, though its cached
    // state can still be read.
    Advance(3 * Day);
    EXPECT_EQ(Cached(9101), State::Disappeared);
    EXPECT_EQ(processor->GetEvent(9101), nullptr);
    EXPECT_THAT(Sent("lo_finish", "reason"), ElementsAre("win")) << "no second finish for a completed book";
}

// A duration near 2^32 ends the book at the last 32-bit date, not at a
// wrapped date already past.
TEST_F(BookRunTest, AFinishNearTheEndOfTimeSaturatesInsteadOfWrapping) {
    // This length is 296 short of 2^32, so a wrapped sum would give StartSeconds - 296, a finish
    // before the start. The expected date is the largest 32-bit value instead.
    const Config config = Entry(9101, 4'294'967'000u);
    Install(config);
    auto& run = Make();
    run.SetEvents({config});
    EXPECT_EQ(Cached(9101), State::Active);
    const auto infos = run.EventsInfos();
    ASSERT_TRUE(infos);
    ASSERT_EQ(infos->size(), 1U);
    EXPECT_EQ((*infos)[0].FinishDateUnixSec, 4'294'967'295u);
}

TEST_F(BookRunTest, WonLevelsOpenPiecesAndChaptersAsTheBalanceSays) {
    SegmentBalance book;
    // Twelve levels in two chapters: l0 to l3 open pieces, l4 is plain and l5 closes the first
    // chapter; l6 is plain again, l7 to l10 open pieces and l11 closes the second.
    book.Levels = Levels("pppp.c.ppppc");
    book.Rewards = {Reward(2, 5)};
    const Config config = Entry(7);
    Install(config, book);
    Make().SetEvents({config});
    ProgressController& progress = processor->GetEvent(7)->Progress();
    Win(7);
    EXPECT_TRUE(progress.NeedWidgetBadge()) << "level 1 opens a piece";
    EXPECT_TRUE(progress.NeedWidgetBadgeAnimation());
    for (int i = 1; i < 4; ++i) {
        Win(7);
    }
    // Cleared by hand, because the badge set by the earlier wins would otherwise still be on and
    // hide whether the plain l4 sets it.
    progress.SetNeedWidgetBadge(false);
    Win(7);
    EXPECT_FALSE(progress.NeedWidgetBadge()) << "level 5 opens none";
    EXPECT_TRUE(Sent("lo_progress", "chapter").empty());
    // The sixth win closes the chapter, so the index becomes 6, the chapter 2, and the stage
    // starts again at 1.
    Win(7);
    EXPECT_THAT(Sent("lo_progress", "chapter"), ElementsAre("1"));
    EXPECT_EQ(progress.CurrentLevelIndex(), 6);
    EXPECT_EQ(progress.CurrentChapter(), 2U);
    EXPECT_EQ(progress.CurrentStage(), 1U);
    EXPECT_EQ(progress.CurrentLevelId(), "l6");

    const float before = 0.5F;
    progress.SetCurrentLevelProgress(before);
    requests.clear();
    progress.LevelsStrategy()->RequestLevel(std::nullopt);
    levels->EventLevelLose(requests.at(0), 12);
    EXPECT_FLOAT_EQ(progress.CurrentLevelProgress(), before) << "a lost level keeps its progress";
    EXPECT_EQ(progress.CurrentLevelIndex(), 6);
}

TEST_F(BookRunTest, SavedProgressMeetsTheBalanceItIsValidatedAgainst) {
    struct Case {
        const char* Name;
        int Chapters;
        std::int32_t SavedIndex;
        std::string SavedId;
        std::int32_t Index; // after validation
        std::string Id;
        bool Completed;
    };
    // A known id beats the saved index, so l8 is found even from -1. An unknown id falls back on
    // the index: 3 stays 3 and takes the id l3, -1 becomes 0, and 40 is held to 35, the last of 36
    // levels, with the book complete.
    const std::vector<Case> cases = {
        {"an unknown saved id", 2, -1, "gone", 0, "l0", false},
        {"a known saved id", 2, -1, "l8", 8, "l8", false},
        {"another id at the saved index", 2, 3, "other", 3, "l3", false},
        {"a saved index past a 36-level book", 6, 40, "l40", 35, "l35", true},
    };
    Make();
    std::vector<Config> configs;
    // Event ids start at 1 and cases at 0, so both loops must pair them in the same way.
    for (std::uint32_t id = 1; id <= cases.size(); ++id) {
        const Case& c = cases[id - 1];
        configs.push_back(Entry(id));
        Install(configs.back(), Book(c.Chapters));
        auto& variant = saved->Progress(id).GetVariantProgress(0);
        variant.CurrentLevelIndex = c.SavedIndex;
        variant.CurrentLevelId = c.SavedId;
        variant.CurrentLevelProgress = 0.75F;
        variant.Flags = BookStoryEventDataFlags::NeedWidgetBadge;
        saved->Progress(id).Save();
    }
    // The progress written above has to be saved before this, since the restarted run validates
    // what was stored.
    Restart().SetEvents(configs);
    for (std::uint32_t id = 1; id <= cases.size(); ++id) {
        const Case& c = cases[id - 1];
        SCOPED_TRACE(c.Name);
        ProgressController& progress = processor->GetEvent(id)->Progress();
        EXPECT_EQ(progress.CurrentLevelIndex(), c.Index);
        EXPECT_EQ(progress.CurrentLevelId(), c.Id);
        EXPECT_EQ(progress.IsCompletedState(), c.Completed);
        if (!c.Completed) {
            EXPECT_FALSE(progress.NeedWidgetBadge()) << "a moved level clears the flags";
        }
        // Progress within a level survives only if the saved id is still the current one, here the
        // l8 case; elsewhere 0.75 belonged to another level and drops to zero.
        EXPECT_FLOAT_EQ(progress.CurrentLevelProgress(), c.SavedId == c.Id ? 0.75F : 0.0F);
    }
}

TEST_F(BookRunTest, ProgressPercentIsTheCurrentIndexOverTheLevels) {
    const Config config = Entry(3);
    Install(config, Book(5));
    Make().SetEvents({config});
    ProgressController& progress = processor->GetEvent(3)->Progress();
    EXPECT_FLOAT_EQ(progress.ProgressPercent(), 0.0F);
    // Five chapters make 30 levels, so index 12 gives 12 / 30 = 0.4 and leaves 18. Two full
    // chapters of six lie behind it, which makes this stage 1 of chapter 3.
    progress.SetCurrentLevel(12, "l12", 0.0F);
    EXPECT_FLOAT_EQ(progress.ProgressPercent(), 0.4F);
    EXPECT_EQ(progress.AvailableLevels(), 18U);
    EXPECT_EQ(progress.CurrentStage(), 1U);
    EXPECT_EQ(progress.CurrentChapter(), 3U);
}

TEST_F(BookRunTest, AnyLevelBookCountsTheGamesItStarted) {
    SegmentBalance book = Book(1);
    for (auto& level : book.Levels) {
        // Without ids, a request can name its level by number alone, which still counts from one.
        level->LevelId.clear();
    }
    const Config config = Entry(11);
    Install(config, book, LevelsMode::AnyLevel);
    Make().SetEvents({config});
    BookStoryEvent& event = *processor->GetEvent(11);
    ASSERT_NE(event.Progress().LevelsStrategy(), nullptr);
    EXPECT_EQ(event.Progress().LevelsStrategy()->Mode(), EventLevelMode::Any);
    requests.clear();
    event.Progress().LevelsStrategy()->RequestLevel(std::nullopt);
    ASSERT_EQ(requests.size(), 1U);
    EXPECT_EQ(requests[0].LevelId, "");
    EXPECT_EQ(requests[0].LevelNum, 1U);
    EXPECT_EQ(requests[0].LevelMode, EventLevelMode::Any);
    for (int i = 0; i < 6; ++i) {
        Win(11);
    }
    EXPECT_TRUE(event.IsCompletedState()) << "the book's own games count (mended)";
    // The count is taken after completion and compared after a seventh win, so the check needs no
    // fixed number of finish events.
    const auto finishes = Sent("lo_finish", "reason").size();
    Win(11);
    EXPECT_EQ(Sent("lo_finish", "reason").size(), finishes) << "a win after completion changes nothing";
    EXPECT_EQ(awardsService->Claimed.size(), 1U);
}

} // namespace
} // namespace Corvane::Tallyrun::Events::BookStory
