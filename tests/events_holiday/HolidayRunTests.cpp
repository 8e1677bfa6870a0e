// The holiday event from an installed fixture to its close, through its
// logic only (no screens).
#include "HolidayRunFixture.h"

namespace Corvane::Tallyrun::Events::Preparation {
namespace {

using Testing::HolidayRun;
using Testing::State;

// Three starts run over one data folder: the first plays to the win, the second must restore it
// without another claim and then end it, and the third must not build the event again. Start drops
// the old module before it makes a new one, so the event pointer is fetched again after a restart.
TEST_F(HolidayRun, AnInstalledScorePointsEventRunsToItsWinAndStaysWonAfterARestart) {
    Install();
    auto& module = Start();
    ASSERT_NE(module.Processor(), nullptr);
    PreparationEvent* event = module.Processor()->GetEvent(9001);
    ASSERT_NE(event, nullptr) << "the cached config was read, not cleared";
    EXPECT_EQ(event->SavedState(), State::Active);
    const auto states = Sent("lo_state", "state");
    // Active, then again at the first load of the banner and the resources
    // and at the balance's validation.
    EXPECT_EQ(states, (std::vector<std::string>{"new", "wait", "active", "active", "active", "active"}));

    const auto points = module.GetFeature<Core::IEventTypeFeatureScorePoints>();
    ASSERT_NE(points, nullptr);
    std::vector<std::size_t> stagesAfter;
    // With one point a match, the first stage ends at the third match and the second at the
    // seventh, which also wins. The progress then reads 6, so it is not the count of matches.
    for (int match = 0; match < 7; ++match) {
        points->LevelScorePointsAchieved("default", 0, 0, 1, {});
        stagesAfter.push_back(Sent("lo_stage_finish", "stage").size());
    }
    EXPECT_EQ(stagesAfter, (std::vector<std::size_t>{0, 0, 1, 1, 1, 1, 2}));
    EXPECT_EQ(Sent("lo_stage_finish", "stage"), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(Sent("lo_reward_claim", "lo_type").size(), 1U);
    EXPECT_EQ(event->SavedState(), State::Completed);
    EXPECT_TRUE(event->IsWin());
    EXPECT_EQ(event->EventProgress(), 6);

    // Emptied before the restart, so that the check for a second claim sees what the new start
    // sends and not the claim counted above.
    analytics->Clear();
    auto& again = Start();
    ASSERT_NE(again.Processor(), nullptr);
    event = again.Processor()->GetEvent(9001);
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(event->SavedState(), State::Completed);
    EXPECT_TRUE(analytics->EventsNamed("lo_reward_claim").empty()) << "no second claim";

    // The win popup asked for while the windows open nothing: the event ends for good.
    EXPECT_FALSE(event->FinishStrategy().TryShowFinishWinPopup(nullptr));
    EXPECT_EQ(Sent("lo_finish", "reason"), (std::vector<std::string>{"win"}));
    EXPECT_EQ(again.Processor()->GetCachedEventsIds(State::FullyFinished),
              (std::vector<std::uint32_t>{9001}));
    auto& third = Start();
    ASSERT_NE(third.Processor(), nullptr);
    EXPECT_EQ(third.Processor()->GetEvent(9001), nullptr) << "never created again";
}

TEST_F(HolidayRun, ARunningEventIsTornDownAfterTheEngineHostHasStopped) {
    Install();
    ASSERT_NE(Start().Processor()->GetEvent(9001), nullptr) << "an active event with its finish timer";
    // The engine goes first here, so Stop has to release the framework and the module without a
    // host. The fixture's destructor calls Stop once more and finds the pointers already empty.
    host.reset();
    EXPECT_NO_THROW(Stop());
}

TEST_F(HolidayRun, RemindersGoToARunningEventOnlyAndMissingTextsLeaveThemEmpty) {
    Install();
    auto& module = Start();
    const auto reminders = module.GetFeature<Core::IEventTypeFeatureNotifications>();
    ASSERT_NE(reminders, nullptr);
    const auto plan = reminders->GetNotifications();
    ASSERT_TRUE(plan.has_value());
    ASSERT_FALSE(plan->empty());
    for (const auto& reminder : *plan) {
        EXPECT_EQ(reminder.EventId, 9001U);
        EXPECT_TRUE(reminder.Title.empty()) << "no texts in this framework";
    }
    const auto points = module.GetFeature<Core::IEventTypeFeatureScorePoints>();
    // Seven points in one call win just as seven calls of one point do.
    points->LevelScorePointsAchieved("default", 0, 0, 7, {});
    ASSERT_TRUE(module.Processor()->GetEvent(9001)->IsWin());
    EXPECT_EQ(reminders->GetNotifications(),
              std::optional<std::vector<EventNotificationData>>(std::vector<EventNotificationData>{}))
        << "a won event gets none";

    // Without the Banner package's texts the event gets none either.
    Install(EditedFixture([](const std::filesystem::path& copy) {
        std::filesystem::remove(copy / "banner" / "EventPreparation_LocalizationFiles.json");
    }));
    // The first half left a won event behind, and a won event gets no reminders anyway. The saved
    // data is cleared so that an empty answer here comes from the removed texts.
    std::filesystem::remove_all(dir / "persistent");
    auto& again = Start();
    const auto none = again.GetFeature<Core::IEventTypeFeatureNotifications>()->GetNotifications();
    EXPECT_TRUE(!none || none->empty());
}

} // namespace
} // namespace Corvane::Tallyrun::Events::Preparation
