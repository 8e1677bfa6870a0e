/*
 * Checks the names and parameters of the analytics events that the book event sends. Each test or
 * helper first puts a recording analytics in place for its scope, then calls the reporting
 * functions and reads back what was recorded under an event name. Saved states are covered by a
 * table, single reports by direct calls, and the onboarding steps by playing short sequences of
 * calls on a fresh controller.
 */
#include "BookEventFake.h"
#include "BookTestSupport.h"
#include "events/book_story/analytics/EventsBookStoryAnalytics.h"
#include "fakes/RecordingAnalytics.h"

#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Events::BookStory {
namespace {

using namespace Testing;
namespace Analytics = EventsBookStoryAnalytics;
using Core::Records::EventPackageType;
using State = BookStoryEventState;

const std::set<EventPackageType> AllPackages{EventPackageType::Banner, EventPackageType::Resources,
                                             EventPackageType::Levels};

// One row of the state table: Arrange changes a newly made fake, ByTime is passed on to
// EventStateChanged, and Sent holds the expected state text and message.
struct StateCase {
    const char* Name;
    std::function<void(BookEventFake&)> Arrange;
    bool ByTime;
    // None: nothing is sent.
    std::optional<std::pair<std::string, std::string>> Sent;
};

TEST(BookAnalyticsState, StateTextAndMessageOfEverySavedState) {
    // The message lists what is still missing, joined by commas. Wait starts with
    // "wait_condition"; without the resources package "download_packs" is added, and without
    // levels "download_levels". An active event that lacks packages is reported as "wait" too, but
    // without "wait_condition". Disappearing is silent when the player causes it and reads
    // "time_out_win" when time ran out after the win popup.
    const std::vector<StateCase> cases = {
        {"finished, win popup shown", [](auto& e) { e.State = State::Finished, e.WinPopupShown = true; },
         false, std::pair{"time_out_win", ""}},
        {"finished, skipped", [](auto& e) { e.State = State::Finished, e.Skipped = true; }, false,
         std::pair{"time_out", "skipped"}},
        {"wait, all packages", [](auto& e) { e.State = State::Wait, e.Downloaded = AllPackages; }, false,
         std::pair{"wait", "wait_condition"}},
        {"wait, only the banner",
         [](auto& e) { e.State = State::Wait, e.Downloaded = {EventPackageType::Banner}; }, false,
         std::pair{"wait", "wait_condition,download_packs,download_levels"}},
        {"active without resources and levels",
         [](auto& e) { e.State = State::Active, e.Downloaded = {EventPackageType::Banner}; }, false,
         std::pair{"wait", "download_packs,download_levels"}},
        {"active, all packages", [](auto& e) { e.State = State::Active, e.Downloaded = AllPackages; }, false,
         std::pair{"active", ""}},
        {"active, skipped", [](auto& e) { e.State = State::Active, e.Skipped = true; }, false, std::nullopt},
        {"disappeared by the player", [](auto& e) { e.State = State::Disappeared; }, false, std::nullopt},
        {"disappeared by time", [](auto& e) { e.State = State::Disappeared, e.WinPopupShown = true; }, true,
         std::pair{"time_out_win", ""}},
        {"new", [](auto& e) { e.State = State::New; }, false, std::pair{"new", ""}},
        {"completed", [](auto& e) { e.State = State::Completed; }, false, std::pair{"completed", ""}},
        {"disappeared from config", [](auto& e) { e.State = State::DisappearedFromConfig; }, false,
         std::pair{"disappeared", ""}},
    };
    for (const StateCase& c : cases) {
        // Made anew for each row, as is the fake, so neither earlier events nor earlier state can
        // leak into the next case.
        Fakes::ScopedRecordingAnalytics analytics;
        BookEventFake event;
        c.Arrange(event);
        Analytics::EventStateChanged(event, c.ByTime);
        const auto sent = analytics->EventsNamed("lo_state");
        if (!c.Sent) {
            EXPECT_TRUE(sent.empty()) << c.Name;
            continue;
        }
        // Has to stop the test on a mismatch, because the lines below index sent[0].
        ASSERT_EQ(sent.size(), 1U) << c.Name;
        EXPECT_EQ(sent[0].Param("state"), c.Sent->first) << c.Name;
        // A missing message and an empty one both count as "", so the rows with an empty text
        // accept either form.
        EXPECT_EQ(sent[0].Param("message").value_or(""), c.Sent->second) << c.Name;
    }
}

TEST(BookAnalyticsReports, ProgressBannerDeepLinkWidgetAndPackageSources) {
    Fakes::ScopedRecordingAnalytics analytics;
    BookEventFake event;
    // Type and version differ on purpose from the usual "book" and "1.7.4". ProgressChanged must
    // repeat them from the given meta, while the banner and deep link reports further down must
    // carry the usual values.
    event.Meta = {"book_17", 17, "other_type", "9.9.9"};
    event.LevelIndex = 8;
    event.Stage = 3;

    Analytics::ProgressChanged(event.Meta, 2, 4, 3600);
    const auto progress = analytics->EventsNamed("lo_progress");
    ASSERT_EQ(progress.size(), 1U);
    EXPECT_EQ(progress[0].CallerName, "ProgressChanged");
    // Compares a vector of pairs, so the order of the parameters matters as well as their values.
    // The arguments 2, 4 and 3600 come back as segment_id, chapter and time_1s.
    EXPECT_EQ(progress[0].Params,
              (std::vector<std::pair<std::string, std::string>>{{"id", "book_17"},
                                                                {"uid", "17"},
                                                                {"lo_type", "other_type"},
                                                                {"time_1s", "3600"},
                                                                {"segment_id", "2"},
                                                                {"chapter", "4"},
                                                                {"module_ver", "9.9.9"}}));

    Analytics::OnBannerClick(event, "standard");
    Analytics::Deeplink(&event.Meta, "tallyrun://book", true);
    Analytics::Deeplink(nullptr, "tallyrun://book", false);
    for (const char* name : {"lo_banner_click", "lo_deeplink"}) {
        for (const auto& sent : analytics->EventsNamed(name)) {
            EXPECT_EQ(sent.Param("lo_type"), "book") << name;
            EXPECT_EQ(sent.Param("module_ver"), "1.7.4") << name;
        }
    }
    // Index 1 is the second deep link call, the one with a null meta: it is still sent, with uid
    // 0.
    EXPECT_EQ(analytics->EventsNamed("lo_deeplink").at(1).Param("uid"), "0");

    event.State = State::Active;
    // The 0 is the position. Progress 8 and stage 3 are read from the event's LevelIndex and Stage
    // set above.
    Analytics::WidgetShow(event, Analytics::WidgetType::progress, 0);
    const auto widget = analytics->EventsNamed("lo_widget");
    ASSERT_EQ(widget.size(), 1U);
    EXPECT_EQ(widget[0].Param("position"), "0");
    EXPECT_EQ(widget[0].Param("progress"), "8");
    EXPECT_EQ(widget[0].Param("state"), "active");
    EXPECT_EQ(widget[0].Param("stage"), "3");
    EXPECT_EQ(widget[0].Param("type"), "progress");

    analytics->Clear();
    // The 17 ends up in the source and the 5 in the message as the event id.
    Analytics::InvalidLocalizationInPackage(EventPackageType::Resources, 17, 5, "story_1");
    Analytics::GameHandledException(Package(2, 345), Core::Analytics::ExceptionReason::no_data, "book_data",
                                    "x");
    Analytics::GameHandledException(EventPackageType::Levels, Core::Analytics::ExceptionReason::no_data, "b",
                                    "y");
    const auto reports = analytics->EventsNamed("game_handled_exception");
    // The source takes three forms: a package type with an id gives "package_Resources_17",
    // Package(2, 345) gives "package_2_345", and a type alone gives "package_Levels".
    ASSERT_EQ(reports.size(), 3U);
    EXPECT_EQ(reports[0].Param("source"), "package_Resources_17");
    EXPECT_EQ(reports[0].Param("reason"), "invalid_value");
    EXPECT_EQ(reports[0].Param("object"), "EventsBookStoryData");
    EXPECT_EQ(reports[0].Param("message"), "event_id:5. error: no_localization_key story_1");
    EXPECT_EQ(reports[1].Param("source"), "package_2_345");
    EXPECT_EQ(reports[2].Param("source"), "package_Levels");
    EXPECT_EQ(reports[2].Param("module"), "book");
}

// Steps holds the step texts in the order they were sent, and Saved the numbers handed to the save
// callback.
struct OnboardingRun {
    std::vector<std::string> Steps;
    std::vector<std::uint32_t> Saved;
};

OnboardingRun PlayOnboarding(const std::function<void(Shared::OnboardingController&)>& play) {
    Fakes::ScopedRecordingAnalytics analytics;
    OnboardingRun run;
    // The callback refers to the local `run`, which is declared before the controller and so
    // outlives it.
    auto onboarding = Analytics::MakeOnboarding({"book_17", 17, "book", "1.7.4"}, 0,
                                                [&run](std::uint32_t value) { run.Saved.push_back(value); });
    play(onboarding);
    for (const auto& sent : analytics->EventsNamed("lo_onboarding")) {
        // Dereferenced without a check, so every onboarding event must carry a "step".
        run.Steps.push_back(*sent.Param("step"));
        EXPECT_EQ(sent.ParamKeys().back(), "module_ver"); // no additions
    }
    return run;
}

TEST(BookOnboarding, StepsOfTheFirstVisits) {
    EXPECT_EQ(PlayOnboarding([](auto& o) {
                  o.LevelStarted();
                  o.LevelFinished();
                  o.OpenEventScreen();
              }).Steps,
              (std::vector<std::string>{"4", "5", "6"}));
    // After the banner click a widget click adds no step of its own.
    EXPECT_EQ(PlayOnboarding([](auto& o) {
                  o.BannerClick();
                  o.WidgetClick();
              }).Steps,
              (std::vector<std::string>{"1.1"}));
    const OnboardingRun pages = PlayOnboarding([](auto& o) {
        o.BannerClick();
        o.OpenEventScreen();
        o.OpenTutorial();
        // Page 0 is visited twice but reported once: pages 0, 1 and 2 give "3.1", "3.2" and "3.3",
        // and going back sends nothing.
        for (std::uint16_t page : {0, 1, 0, 2}) {
            o.ChangeTutorialSlide(page);
        }
    });
    EXPECT_EQ(pages.Steps, (std::vector<std::string>{"1.1", "2", "3", "3.1", "3.2", "3.3"}));
    // The saved number packs two values, one in the low 16 bits and one above them: 3 + 65536 * 3
    // = 196611. Both are 3 here, in line with the last step "3.3", so this check would not notice
    // the halves being swapped.
    EXPECT_EQ(pages.Saved.back(), 3U + 65536U * 3U);
}

} // namespace
} // namespace Corvane::Tallyrun::Events::BookStory
