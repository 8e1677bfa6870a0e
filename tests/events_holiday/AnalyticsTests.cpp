/*
 * Checks what the holiday event's analytics send and which extra parameters they attach, with a
 * hand-set event as input and a recorder in place of real sending. A test sets the fields of
 * FakeEvent, calls a function of EventPreparationAnalytics, then reads the recorded events back by
 * name or looks into the returned additions. Onboarding goes one step further: MakeOnboarding
 * returns a controller that sends steps as it is called and hands its packed progress to a save
 * callback. The recorder has to exist before the call under test, because the events are read from
 * it afterwards.
 */
#include "events/holiday/analytics/EventPreparationAnalytics.h"
#include "fakes/RecordingAnalytics.h"

#include <gtest/gtest.h>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Events::Preparation {
namespace {

using Core::Records::EventPackageType;
using WidgetType = EventPreparationAnalytics::WidgetType;

// An event whose every answer the test sets.
class FakeEvent final : public IHolidayAnalyticsEvent {
public:
    Core::Analytics::AnalyticsEventMeta Meta{"holiday_17", 17, "holiday", "2.7.1"};
    PreparationEventState State = PreparationEventState::New;
    // Empty means that the mode is not settled yet: IsLevelsModeSet is then false, although
    // LevelsMode still answers Default. The additions rely on that difference.
    std::optional<Preparation::LevelsMode> Mode;
    bool Win = false;
    bool Skipped = false;
    std::int32_t Progress = 0;
    std::uint32_t StageNumber = 0;
    // With all three present, a test that says nothing about packages stays clear of the download
    // tokens in the state message.
    std::set<EventPackageType> Downloaded{EventPackageType::Banner, EventPackageType::Resources,
                                          EventPackageType::Levels};
    SegmentBalance Balance;
    bool HasBalance = true;

    const Core::Analytics::AnalyticsEventMeta& AnalyticsMeta() const override { return Meta; }
    std::uint32_t EventId() const override { return Meta.EventId; }
    PreparationEventState SavedState() const override { return State; }
    std::uint32_t ContentSegment() const override { return 2; }
    bool IsLevelsModeSet() const override { return Mode.has_value(); }
    Preparation::LevelsMode LevelsMode() const override {
        return Mode.value_or(Preparation::LevelsMode::Default);
    }
    bool IsWin() const override { return Win; }
    std::int32_t EventProgress() const override { return Progress; }
    std::uint32_t Stage() const override { return StageNumber; }
    bool IsSkipped() const override { return Skipped; }
    // The pointer leads into this fake, so it must not outlive it; null stands for an event
    // without a balance.
    const SegmentBalance* Segment() const override { return HasBalance ? &Balance : nullptr; }
    bool IsPackageDownloaded(EventPackageType type) const override { return Downloaded.contains(type); }
};

struct Sent {
    std::string State;
    std::string Message;
    bool operator==(const Sent&) const = default;
};

// The reported state is not simply the saved one: an Active event that lacks its Levels package is
// reported as wait with download_levels. Being skipped silences Active but becomes the message of
// Finished. FullyFinished speaks only when ByTime is true, and then reports finished.
TEST(HolidayAnalyticsStates, EachSavedStateReportsOrStaysSilent) {
    struct Case {
        const char* Name;
        PreparationEventState State;
        std::set<EventPackageType> Downloaded;
        bool Skipped;
        bool ByTime;
        // No value means that nothing may be sent, which differs from an event sent with an empty
        // message.
        std::optional<Sent> Expected;
    };
    using enum PreparationEventState;
    const std::set<EventPackageType> all{EventPackageType::Banner, EventPackageType::Resources,
                                         EventPackageType::Levels};
    const std::vector<Case> cases = {
        {"wait with the banner only",
         Wait,
         {EventPackageType::Banner},
         false,
         false,
         Sent{"wait", "wait_condition,download_packs,download_levels"}},
        {"active without levels",
         Active,
         {EventPackageType::Banner, EventPackageType::Resources},
         false,
         false,
         Sent{"wait", "download_levels"}},
        {"active with everything", Active, all, false, false, Sent{"active", ""}},
        {"active skipped", Active, all, true, false, std::nullopt},
        {"completed", Completed, all, false, false, Sent{"completed", ""}},
        {"finished skipped", Finished, all, true, false, Sent{"finished", "skipped"}},
        {"fully finished by the player", FullyFinished, all, false, false, std::nullopt},
        {"fully finished by time", FullyFinished, all, false, true, Sent{"finished", ""}},
        {"disappeared", DisappearedFromConfig, all, false, false, Sent{"disappeared", ""}},
        {"new", New, {}, false, false, Sent{"new", ""}},
    };
    for (const Case& c : cases) {
        // A recorder per case, so that the count below covers this case's single call.
        Fakes::ScopedRecordingAnalytics analytics;
        FakeEvent ev;
        ev.State = c.State;
        ev.Downloaded = c.Downloaded;
        ev.Skipped = c.Skipped;
        EventPreparationAnalytics::EventStateChanged(ev, c.ByTime);
        const auto sent = analytics->EventsNamed("lo_state");
        if (!c.Expected) {
            EXPECT_TRUE(sent.empty()) << c.Name;
            continue;
        }
        // Guards sent[0], which would be out of range if nothing was recorded. A failure here ends
        // the whole test, so the later cases do not run.
        ASSERT_EQ(sent.size(), 1U) << c.Name;
        // A missing state shows up as "-", while a missing message reads the same as an empty one.
        EXPECT_EQ((Sent{sent[0].Param("state").value_or("-"), sent[0].Param("message").value_or("")}),
                  *c.Expected)
            << c.Name;
        EXPECT_EQ(sent[0].Param("uid"), "17") << c.Name;
    }
}

TEST(HolidayAnalyticsAdditions, ProgressSourceScoreAndWidget) {
    FakeEvent ev;
    // Mode is still unset here, so there is no progress source to name and the result is empty. A
    // null event is accepted by the finish additions and gives an empty result too.
    EXPECT_TRUE(EventPreparationAnalytics::GetAdditions(&ev).Empty());
    EXPECT_TRUE(EventPreparationAnalytics::GetFinishEventAdditions(nullptr).Empty());

    ev.Mode = LevelsMode::ScorePoints;
    ev.Progress = 40;
    ev.Win = true;
    const auto finish = EventPreparationAnalytics::GetFinishEventAdditions(&ev);
    EXPECT_EQ(std::get<std::string>(finish.At("lo_progress_source")), "cross_levels_score");
    // The win counts as one more on top of the saved progress: 40 + 1 = 41. std::get also pins the
    // stored type, since it throws when another type is held.
    EXPECT_EQ(std::get<std::int32_t>(finish.At("score_earned")), 41);
    // Progress and win stay as they were; in a mode that does not count points the score is 0 all
    // the same.
    ev.Mode = LevelsMode::AnyLevel;
    EXPECT_EQ(
        std::get<std::int32_t>(EventPreparationAnalytics::GetFinishEventAdditions(&ev).At("score_earned")),
        0);

    ev.StageNumber = 4;
    // Win makes the state completed although State is still New, and the progress includes the win
    // as above. The position goes out as text, but the stage stays an unsigned number.
    const auto widget = EventPreparationAnalytics::GetWidgetAdditions(&ev, WidgetType::progress, 3);
    EXPECT_EQ(std::get<std::string>(widget.At("state")), "completed");
    EXPECT_EQ(std::get<std::string>(widget.At("position")), "3");
    EXPECT_EQ(std::get<std::int32_t>(widget.At("progress")), 41);
    EXPECT_EQ(std::get<std::string>(widget.At("type")), "progress");
    EXPECT_EQ(std::get<std::uint32_t>(widget.At("stage")), 4U);
    // Without a balance the whole set is empty, not just the progress, even though mode, win and
    // stage are still set.
    ev.HasBalance = false;
    EXPECT_TRUE(EventPreparationAnalytics::GetWidgetAdditions(&ev, WidgetType::promo, 1).Empty());
}

TEST(HolidayAnalyticsSent, WidgetDeeplinkAndPackageSources) {
    Fakes::ScopedRecordingAnalytics analytics;
    FakeEvent ev;
    ev.Mode = LevelsMode::Default;
    // Finished with Win left false is what the widget reports as time_out.
    ev.State = PreparationEventState::Finished;
    EventPreparationAnalytics::WidgetShow(ev, WidgetType::dynamic_progress, 3);
    const auto widgets = analytics->EventsNamed("lo_widget");
    ASSERT_EQ(widgets.size(), 1U);
    EXPECT_EQ(widgets[0].Param("state"), "time_out");
    EXPECT_EQ(widgets[0].Param("type"), "dynamic_progress");
    EXPECT_EQ(widgets[0].Param("lo_progress_source"), "unique_levels");

    // With no event at hand the uid falls back to 0, while the type and the module version are
    // still filled in.
    EventPreparationAnalytics::Deeplink(nullptr, "tallyrun://preparation", true);
    const auto links = analytics->EventsNamed("lo_deeplink");
    ASSERT_EQ(links.size(), 1U);
    EXPECT_EQ(links[0].Param("lo_type"), "holiday");
    EXPECT_EQ(links[0].Param("uid"), "0");
    EXPECT_EQ(links[0].Param("module_ver"), "2.7.1");

    // Given a package record, the source is built from its type and id, 4 and 17. Given only a
    // type, it carries the type's name instead.
    Core::Records::MasterConfigEventPackage package{4, 17, 0, 0, "", 0};
    EventPreparationAnalytics::GameHandledException(package, Core::Analytics::ExceptionReason::no_data,
                                                    "balance", "");
    EventPreparationAnalytics::GameHandledException(EventPackageType::Levels,
                                                    Core::Analytics::ExceptionReason::no_data, "balance", "");
    const auto reports = analytics->EventsNamed("game_handled_exception");
    ASSERT_EQ(reports.size(), 2U);
    EXPECT_EQ(reports[0].Param("source"), "package_4_17");
    EXPECT_EQ(reports[1].Param("source"), "package_Levels");
    EXPECT_EQ(reports[1].Param("module"), "holiday");
}

// Collects the step of the recorded onboarding events in the order they are returned, so one
// comparison checks both which steps went out and their order. An event without a step shows as
// "-".
std::vector<std::string> Steps(const Fakes::RecordingAnalytics& analytics) {
    std::vector<std::string> steps;
    for (const auto& event : analytics.EventsNamed("lo_onboarding")) {
        steps.push_back(event.Param("step").value_or("-"));
    }
    return steps;
}

// Steps never go back or repeat. After the first banner click sends 1.1, a second one and a widget
// click send nothing, as the entry step is already taken. In the tutorial, pages 0, 1, 0, 2 give
// 3.1, 3.2, silence for the way back, then 3.3.
TEST(HolidayOnboarding, StepsMoveForwardAndAreSaved) {
    struct Case {
        const char* Name;
        void (*Play)(Shared::OnboardingController&);
        std::vector<std::string> Sent;
    };
    const std::vector<Case> cases = {
        {"a game won before the screen",
         [](Shared::OnboardingController& o) {
             o.LevelStarted();
             o.LevelFinished();
             o.OpenEventScreen();
         },
         {"4", "5", "6"}},
        {"two banner clicks",
         [](Shared::OnboardingController& o) {
             o.BannerClick();
             o.BannerClick();
             o.WidgetClick();
         },
         {"1.1"}},
        {"tutorial pages 0, 1, 0, 2",
         [](Shared::OnboardingController& o) {
             o.PromoPopupClick();
             o.OpenEventScreen();
             o.OpenTutorial();
             for (const std::uint16_t page : {0, 1, 0, 2}) {
                 o.ChangeTutorialSlide(page);
             }
         },
         {"1.3", "2", "3", "3.1", "3.2", "3.3"}},
    };
    for (const Case& c : cases) {
        Fakes::ScopedRecordingAnalytics analytics;
        FakeEvent ev;
        // Declared before the controller because the callback writes to it by reference.
        std::uint32_t saved = 0;
        auto onboarding =
            EventPreparationAnalytics::MakeOnboarding(ev, 0, [&saved](std::uint32_t v) { saved = v; });
        c.Play(onboarding);
        EXPECT_EQ(Steps(*analytics), c.Sent) << c.Name;
        // The callback must have received the final packed value; otherwise a restored controller
        // would resume from an earlier step.
        EXPECT_EQ(saved, onboarding.Value()) << c.Name;
    }
    FakeEvent ev;
    // 262146 is 4 * 65536 + 2: the general step sits in the low 16 bits and the tutorial step
    // above them.
    auto restored = EventPreparationAnalytics::MakeOnboarding(ev, 262146, {});
    EXPECT_EQ(restored.GeneralStep(), 2);
    EXPECT_EQ(restored.TutorialStep(), 4);
    EXPECT_EQ(restored.Value(), 262146U);
}

TEST(HolidayOnboarding, StepsCarryTheFrameworksParametersAndTheEventsAdditions) {
    Fakes::ScopedRecordingAnalytics analytics;
    FakeEvent ev;
    ev.Mode = LevelsMode::AnyLevel;
    // No save callback is passed, and the step must still go out.
    auto onboarding = EventPreparationAnalytics::MakeOnboarding(ev, 0, {});
    onboarding.WidgetClick();
    const auto sent = analytics->EventsNamed("lo_onboarding");
    ASSERT_EQ(sent.size(), 1U);
    EXPECT_EQ(sent[0].Param("step"), "1.2");
    EXPECT_EQ(sent[0].Param("total_steps"), "6");
    EXPECT_EQ(sent[0].Param("id"), "holiday_17");
    EXPECT_EQ(sent[0].Param("lo_progress_source"), "cross_levels");
}

} // namespace
} // namespace Corvane::Tallyrun::Events::Preparation
