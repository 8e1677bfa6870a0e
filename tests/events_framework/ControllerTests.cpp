/*
 * Runs the whole events controller over fake event types and services, and checks what Initialize
 * does, in which order, and what happens when it must not run. The fixture's Initialize hands over
 * a complete record; tests that need a broken or altered one change the result of Managers and
 * pass it in themselves. Type calls land in one shared log that Take, Last and the direct
 * comparisons read. Requests are counted only after PumpFrame, because they go out with a frame
 * and not inside the call that asks for them.
 */
#include "EventsFixture.h"
#include "core/log/Logging.h"
#include "events/framework/timers/EventsTimerBehaviour.h"
#include "session/api/avatars/NoAvatars.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Events::Core::Testing {
namespace {

using Platform::VaneSessionState;

// Notes the size of every setup list it is given, so an empty SetupSizes means SetupWidgetLogic
// was never called.
class RecordingWidgets final : public IEventTypeFeatureWinScreenWidgets {
public:
    std::vector<std::size_t> SetupSizes;
    void SetupWidgetLogic(const WidgetSetupList& setup) override { SetupSizes.push_back(setup.size()); }
    std::optional<WinScreenWidgetPairs> GetWidgets(std::int32_t) override { return std::nullopt; }
};

using EventsControllerInit = EventsFixture;

TEST_F(EventsControllerInit, SubControllersThenTypesInOrderThenTheCacheAndARequest) {
    std::vector<std::string> order;
    // The token has to live until Initialize has run, and so is kept in a variable even though
    // nothing reads it.
    const auto noted = controller.SubControllerInitialized().Subscribe(
        [&](std::string_view name) { order.emplace_back(name); });
    // 107 and 103 have the widgets feature, 101 has a list but no feature.
    auto postcardWidgets = std::make_shared<RecordingWidgets>();
    auto bookWidgets = std::make_shared<RecordingWidgets>();
    Type(107).RegisterFeatures = [&](FakeEventType& t) {
        t.Add<IEventTypeFeatureWinScreenWidgets>(postcardWidgets);
    };
    Type(103).RegisterFeatures = [&](FakeEventType& t) {
        t.Add<IEventTypeFeatureWinScreenWidgets>(bookWidgets);
    };
    (*widgetSetup)[107] = std::make_shared<WidgetSetupList>(2);
    (*widgetSetup)[101] = std::make_shared<WidgetSetupList>(1);
    Type(106).Enabled = false;
    // Stored before Initialize, so the controller finds a saved configuration with a single event,
    // for type 107.
    SaveCachedConfig(*Config({Event(107, 5)}));

    Initialize();

    EXPECT_EQ(order, (std::vector<std::string>{"Network", "MasterConfig", "Packages", "EventsProcessor",
                                               "BannersAdapter", "Ui", "Localization", "Themes",
                                               "StartConditions", "SessionProcessor", "Avatars", "Awards",
                                               "Rewards", "Client", "PublicApi", "GradualLaunch"}));
    // Type 106 is asked whether it is enabled and then left alone. The dispatch follows after
    // every type is set up; a type without events in the configuration still gets a call, with
    // null, so it can tell an empty configuration from none at all.
    EXPECT_EQ(Take(), (std::vector<std::string>{
                          "107 CheckIsEnabled", "107 OnInitialize", "101 CheckIsEnabled", "101 OnInitialize",
                          "103 CheckIsEnabled", "103 OnInitialize", "106 CheckIsEnabled",
                          "111 CheckIsEnabled", "111 OnInitialize", "104 CheckIsEnabled", "104 OnInitialize",
                          // The saved config, dispatched at once; the disabled 106 gets nothing.
                          "107 SetEvents 1", "101 SetEvents null", "103 SetEvents null", "111 SetEvents null",
                          "104 SetEvents null"}));
    // Only 107 has both a list and the feature, and it receives the list of two.
    EXPECT_EQ(postcardWidgets->SetupSizes, std::vector<std::size_t>{2});
    EXPECT_TRUE(bookWidgets->SetupSizes.empty()) << "no list under its id";
    EXPECT_TRUE(controller.IsEnabled());
    EXPECT_TRUE(controller.IsInitialized());
    PumpFrame();
    // The saved configuration does not replace the request; a fresh one is still asked for.
    EXPECT_EQ(ConfigRequestsSent(), 1);

    std::vector<std::string> availability;
    for (const auto& event : analytics->EventsNamed("lo_availability")) {
        availability.push_back(*event.Param("lo_type") + " " + *event.Param("state"));
    }
    // The disabled type is reported as well, as off, in the same order in which the types were
    // checked.
    EXPECT_EQ(availability,
              (std::vector<std::string>{"postcard on", "holiday on", "book on", "croco-quest off",
                                        "watersort on", "snakes-and-ladders on"}));

    // What each sub-controller and type was handed.
    EXPECT_EQ(controller.Network().Network(), network.get());
    EXPECT_EQ(controller.Network().AdapterBanner(), adapters.get());
    EXPECT_EQ(controller.StartConditions().AdapterTutorial(), adapters.get());
    EXPECT_EQ(controller.Awards().AwardsManager(), awards.get());
    EXPECT_EQ(controller.Avatars().AvatarsController(), nullptr);
    EXPECT_EQ(controller.Ui().AdapterUi(), adapters.get());
    // Pointers are compared, not contents: a type must get the controller's own sub-controllers,
    // not copies.
    const EventInitializationData& data = *Type(107).InitializationData;
    EXPECT_EQ(data.Packages, &controller.Packages());
    EXPECT_EQ(data.Client, &controller.Client());
    EXPECT_EQ(data.GradualLaunch, &controller.GradualLaunch());
    EXPECT_TRUE(data.IsSupportAvatars);
    EXPECT_EQ(data.Timers, &EventsTimerBehaviour::Instance());
    EXPECT_EQ(controller.Client().GetSegment(), 3);
    EXPECT_EQ(EventsController::Instance(), &controller);
}

// One setting of the remote switch and the outcome it must give; an empty value stands for a
// switch that is not set remotely.
struct SwitchCase {
    const char* name;
    std::optional<int> value;
    bool enabled;
};

class EventsRemoteSwitch : public EventsFixture, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(EventsRemoteSwitch, RunsOnlyAtOneAndOtherwiseTouchesNothing) {
    // Tests whether a value is present, not whether it is non-zero, so the 0 of the "zero" case is
    // stored too.
    if (GetParam().value) {
        remote->Values["events_core_enabled"] = *GetParam().value;
    }
    // Gives type 107 something to answer with, so that a refusal further down comes from the
    // switch and not from a type with nothing to offer.
    Type(107).TakesPopup = true;
    Type(107).PackFile = LevelPackBytes{'h', 'i'};
    int initialized = 0;
    const auto noted =
        controller.SubControllerInitialized().Subscribe([&](std::string_view) { ++initialized; });

    Initialize();

    // The public API can be used in both cases. With the framework off it answers false or nullopt
    // instead of failing.
    auto& ui = controller.PublicApi().Ui();
    auto& events = controller.PublicApi().Events();
    auto& levels = controller.PublicApi().Levels();
    EXPECT_EQ(controller.IsEnabled(), GetParam().enabled);
    EXPECT_EQ(controller.IsInitialized(), GetParam().enabled);
    EXPECT_EQ(ui.TryShowPopup({}), GetParam().enabled);
    EXPECT_EQ(events.GetNotifications().has_value(), GetParam().enabled);
    EXPECT_EQ(levels.GetStringFromLevelPack(107, 1, "levels"),
              GetParam().enabled ? std::optional<std::string>("hi") : std::nullopt);
    PumpFrame();
    if (!GetParam().enabled) {
        EXPECT_EQ(initialized, 0);
        EXPECT_EQ(ConfigRequestsSent(), 0);
        EXPECT_TRUE(log.empty()) << "no type is asked anything";
        EXPECT_EQ(app->SessionStateChanged().Count(), 0u) << "nothing subscribed";
        EXPECT_TRUE(analytics->EventsNamed("lo_availability").empty());
    } else {
        // The sixteen names listed in the order test above, one notification each.
        EXPECT_EQ(initialized, 16);
        EXPECT_EQ(ConfigRequestsSent(), 1);
    }
}

// A missing value leaves the framework on, so it takes an explicit value other than 1 to switch it
// off. The case with 2 shows that the check is for exactly one and not for any non-zero number.
INSTANTIATE_TEST_SUITE_P(Values, EventsRemoteSwitch,
                         ::testing::Values(SwitchCase{"missing", std::nullopt, true},
                                           SwitchCase{"one", 1, true}, SwitchCase{"zero", 0, false},
                                           SwitchCase{"two", 2, false}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(EventsControllerInit, ValidationNamesEveryMissingServiceInOrder) {
    // A change made to a complete record and the exact text it must lead to; an empty text means
    // the record is accepted.
    struct Case {
        const char* name;
        std::function<void(EventsControllerInitializationManagers&)> change;
        const char* error;
    };
    const Case cases[] = {
        {"complete", [](auto&) {}, ""},
        {"two adapters",
         [](auto& m) {
             m.AdapterUi = nullptr;
             m.AbController = nullptr;
         },
         "AdapterUi is null. AbController is null. "},
        {"no settings", [](auto& m) { m.Settings = nullptr; }, "Settings is null. "},
        {"no scene", [](auto& m) { m.Settings = std::make_shared<Settings::EventCoreSettingsScriptable>(); },
         "Settings.Scene is null. "},
        {"everything else",
         [](auto& m) {
             // Clearing the record also drops the settings, which would put their own message in
             // the text, so they are put back. Avatars stays null and is not named, since that
             // service is optional.
             const auto kept = m.Settings;
             m = {};
             m.Settings = kept;
         },
         "AdapterUi is null. AdapterLevels is null. AdapterTutorial is null. AdapterBanner is null. "
         "AdapterRewards is null. AdapterGradual is null. AppController is null. ConfigController is null. "
         "AbController is null. VaneUtils is null. CNetwork is null. Zendesk is null. Awards is null. "
         "WidgetSetup is null. "},
        {"avatars without their settings",
         [](auto& m) {
             m.Avatars = std::make_shared<Avatars::NoAvatars>();
             // The settings are copied before the change, because the record holds them by pointer
             // and other holders of the same object would lose their avatars too.
             m.Settings = std::make_shared<Settings::EventCoreSettingsScriptable>(*m.Settings);
             m.Settings->SetAvatars(nullptr);
         },
         "Avatars scriptable is null. "},
        {"avatars with a badge that names no template",
         [](auto& m) { m.Avatars = std::make_shared<Avatars::NoAvatars>(); },
         "badgeTemplate didn't setted up"},
        {"no avatars and no avatar settings",
         [](auto& m) {
             // Null avatar settings are an error only together with an avatars service; here there
             // is none, so the text is empty.
             m.Settings = std::make_shared<Settings::EventCoreSettingsScriptable>(*m.Settings);
             m.Settings->SetAvatars(nullptr);
         },
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every row starts from a fresh record, so one row's nulls do not carry over into the
        // next.
        EventsControllerInitializationManagers m = Managers();
        c.change(m);
        EXPECT_EQ(EventsController::ValidateManagers(m), c.error);
    }
}

TEST_F(EventsControllerInit, AnInvalidRecordIsLoggedAndReportedOnceAndLeavesTheFrameworkOff) {
    std::vector<std::string> warnings;
    // Keeps warnings only, so log lines of other levels do not disturb the count below.
    const auto listening =
        Log::LineWritten().Subscribe([&](Log::LogType level, const std::string& text, const std::string&) {
            if (level == Log::LogType::Warning) {
                warnings.push_back(text);
            }
        });
    auto m = Managers();
    // One missing service is enough to stop the start. The validation text, with its trailing
    // space, then appears in both the log and the report.
    m.Zendesk = nullptr;
    controller.Initialize(std::move(m));
    EXPECT_FALSE(controller.IsEnabled());
    EXPECT_FALSE(controller.IsInitialized());
    EXPECT_TRUE(log.empty());
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("Zendesk is null. "), std::string::npos);
    const auto reports = analytics->EventsNamed("game_handled_exception");
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].Param("source"), "EventsController");
    EXPECT_EQ(reports[0].Param("reason"), "no_data");
    EXPECT_EQ(reports[0].Param("message"), "Zendesk is null. ");

    EventsController second;
    // The record is complete this time, so the refusal has nothing to do with its contents. The
    // first controller also stays the instance although its own Initialize failed.
    second.Initialize(Managers());
    EXPECT_FALSE(second.IsEnabled()) << "only the first controller has sub-controllers";
    EXPECT_EQ(EventsController::Instance(), &controller);
}

TEST_F(EventsControllerInit, TwoTypesAskingToClearDeleteTheCacheOnceAfterAllTypes) {
    SaveCachedConfig(*Config({Event(107, 5)}));
    // Two types ask, one in the middle and one at the end of the order. Deleting at the first
    // request would make the last type note "cache gone".
    Type(101).AskClearConfig = true;
    Type(104).AskClearConfig = true;
    // The last type still finds the file: it goes after all of them.
    Type(104).RegisterFeatures = [](FakeEventType& t) {
        t.Note(CachedConfigExists() ? "cache kept" : "cache gone");
    };
    Initialize();
    EXPECT_FALSE(CachedConfigExists());
    // The note is the last line, so no SetEvents call came after it.
    EXPECT_EQ(log.back(), "104 cache kept") << "nothing is dispatched from a cleared cache";
}

TEST_F(EventsControllerInit, ClearCachedConfigDeletesItBeforeTheSubControllers) {
    SaveCachedConfig(*Config({Event(107, 5)}));
    // Starts as true so that the test also fails if the "Network" step is never announced.
    bool existedAtFirstStep = true;
    const auto noted = controller.SubControllerInitialized().Subscribe([&](std::string_view name) {
        if (name == "Network") {
            existedAtFirstStep = CachedConfigExists();
        }
    });
    auto m = Managers();
    m.ClearCachedConfig = true;
    controller.Initialize(std::move(m));
    EXPECT_FALSE(existedAtFirstStep);
    // No SetEvents call reached 107, although the saved configuration had an event for it.
    EXPECT_EQ(Last(107), "nothing");
    EXPECT_EQ(controller.MasterConfig().CurrentMasterConfig(), nullptr);
}

TEST_F(EventsControllerInit, AnEmptyTypeArrayCompletesAnswersNeutrallyAndAsksNoRequest) {
    // Has to happen before Initialize, which goes through this list.
    types.clear();
    Initialize();
    EXPECT_TRUE(controller.IsInitialized());
    EXPECT_FALSE(controller.PublicApi().Ui().TryShowPopup({}));
    EXPECT_EQ(controller.PublicApi().Events().GetNotifications(), std::nullopt);
    EXPECT_EQ(controller.PublicApi().Events().GetFinishedEventsCount(EventFinishFilter::All), std::nullopt);
    // A started session normally asks for a configuration; with no types to receive one, it does
    // not.
    app->SessionStateChanged().Invoke(VaneSessionState::started);
    EXPECT_EQ(ConfigRequestsSent(), 0);
}

TEST_F(EventsControllerInit, EverySessionStateReachesEveryTypeAndOnlyStartedAsksARequest) {
    // A disabled type is included on purpose: session states go to it as well, unlike
    // configurations.
    Type(103).Enabled = false;
    Initialize();
    // The id is remembered because the number of requests sent cannot show that two were asked
    // for; the later one replaces the earlier before the frame sends it.
    const std::uint64_t atInitialize = controller.Network().MasterConfigRequestId();
    // The state that triggers the request comes last, after three that must not.
    for (const auto state : {VaneSessionState::merged, VaneSessionState::may_stop, VaneSessionState::stopped,
                             VaneSessionState::started}) {
        app->SessionStateChanged().Invoke(state);
    }
    for (const auto& type : types) {
        EXPECT_EQ(type->States,
                  (std::vector<VaneSessionState>{VaneSessionState::merged, VaneSessionState::may_stop,
                                                 VaneSessionState::stopped, VaneSessionState::started}))
            << type->EventTypeId();
    }
    EXPECT_NE(atInitialize, 0u) << "one at the end of Initialize";
    EXPECT_NE(controller.Network().MasterConfigRequestId(), atInitialize) << "one at started";
    PumpFrame();
    EXPECT_EQ(ConfigRequestsSent(), 1)
        << "the one of Initialize is aborted by the one at started in its frame";
}

TEST_F(EventsControllerInit, ATypeThatThrowsInItsInitializeIsReportedAndTheOthersGoOn) {
    // The type is enabled and fails during its own setup, so the exception arrives with some types
    // already set up and others still to come.
    Type(101).ThrowInInitialize = true;
    Initialize();
    EXPECT_TRUE(controller.IsInitialized());
    EXPECT_FALSE(Type(101).IsEnabled());
    EXPECT_TRUE(Type(103).IsEnabled());
    const auto reports = analytics->EventsNamed("game_handled_exception");
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].Param("source"), "EventsController");
    EXPECT_EQ(reports[0].Param("reason"), "invalid_value");
    // Searched for as a part of the text, because the reported object may hold more than the bare
    // class name. A missing parameter becomes an empty string and fails the check instead of
    // throwing.
    EXPECT_NE(reports[0].Param("object").value_or("").find("FakeEventType"), std::string::npos);
    EXPECT_EQ(reports[0].Param("message"), "module broke");
    // All six types are reported, the failed one included.
    EXPECT_EQ(analytics->EventsNamed("lo_availability").size(), 6u);
    // An empty dispatch tells the two apart: a working type gets a call with null, and the failed
    // one gets no call.
    Dispatch({});
    EXPECT_EQ(Last(101), "nothing") << "a type that failed counts as disabled";
    EXPECT_EQ(Last(103), "null");
}

} // namespace
} // namespace Corvane::Tallyrun::Events::Core::Testing
