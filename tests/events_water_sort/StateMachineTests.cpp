#include "ModuleFixtures.h"
#include "UiFixtures.h"
#include "core/extensions/CoreDateTimeUnixExt.h"
#include "core/runtime/GamehostMainThreadDispatcher.h"
#include "core/utils/ApplicationUtils.h"
#include "engine/DeviceProfile.h"
#include "engine/Gamehost.h"
#include "events/framework/links/EventDeeplink.h"
#include "events/framework/records/DateTimeExt.h"
#include "events/framework/settings/EventCoreSettingsUiScriptable.h"
#include "events/water_sort/event/WaterSortEvent.h"
#include "events/water_sort/event/WaterSortEventStateController.h"
#include "events/water_sort/features/WaterSortFeatureDeeplink.h"
#include "events/water_sort/module/WaterSortController.h"
#include "events/water_sort/module/WaterSortEventsProcessor.h"
#include "events/water_sort/ui/SubControllerUi.h"
#include "fakes/FakeConfigController.h"
#include "fakes/events/FakePackagesDoor.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace Corvane::Tallyrun::Events::WaterSort {
namespace {

using namespace Testing;
using Flag = WaterSortEventFlags;
using State = WaterSortGeneralState;
using Reason = WaterSortFinishReason;
constexpr std::uint32_t Grace = 172800;

std::uint32_t NowUnix() {
    return Core::Records::DateTimeExt::ToUnixTimestamp(Corvane::Core::CTime::Now());
}

// The event around the state machine, recording what it is asked to do.
class StateHost final : public IWaterSortEventStateHost, public WaterSortAnalyticsSource {
public:
    WaterSortEventMetaDataModel& Meta() override { return MetaRecord; }
    const WaterSortAnalyticsSource& AnalyticsSource() const override { return *this; }
    void SaveCommonData() override { ++CommonSaves; }
    void SaveFinishData() override { Log.push_back("save finish"); }
    void LightFinish() override { Log.push_back("light finish"); }
    bool AllPackagesRegistered() const override { return Registered; }
    bool AllPackagesDownloaded() const override { return Downloaded; }
    void AllowValidations() override { Log.push_back("validate"); }
    bool IsProgressComplete() const override { return false; }
    Base::Event<>& ProgressCompleted() override { return Completed; }
    bool IsCanShowFullUi() const override { return FullUi; }
    void Launch() override {
        FullUi = true;
        Log.push_back("launch");
    }
    void RequestShowPopup() override { Log.push_back("popup"); }
    void HideBanner() override { Log.push_back("hide banner"); }
    void Terminate() override { Log.push_back("terminate"); }

    const Core::Analytics::AnalyticsEventMeta& AnalyticsMeta() const override { return _analyticsMeta; }
    const WaterSortEventMetaDataModel& MetaData() const override { return MetaRecord; }
    const WaterSortEventDataModel* EventData() const override { return nullptr; }
    WaterSortPackagesState Packages() const override { return {}; }

    WaterSortEventMetaDataModel MetaRecord;
    bool Registered = false;
    bool Downloaded = true;
    bool FullUi = false;
    int CommonSaves = 0;
    std::vector<std::string> Log;
    Base::Event<> Completed;

private:
    Core::Analytics::AnalyticsEventMeta _analyticsMeta{"ws_5", 5, "watersort", "1.5.0"};
};

// Event 5 of one hour on a driven clock; the engine's frames step with it.
class EventStates : public ModuleFiles {
protected:
    EventStates() {
        host.MetaRecord.EventId = 5;
        host.MetaRecord.AnalyticsId = "ws_5";
        host.MetaRecord.Duration = 3600;
    }
    // An event that started `agoSeconds` before now with its conditions passed.
    void Started(State state, std::int64_t agoSeconds, std::uint64_t flags = 0) {
        host.MetaRecord.GeneralState = static_cast<std::uint8_t>(state);
        host.MetaRecord.StartDate = static_cast<std::uint32_t>(NowUnix() - agoSeconds);
        host.MetaRecord.Flags = static_cast<std::uint64_t>(Flag::ConditionsPassed) | flags;
    }
    void Initialize() {
        states.Initialize([this] { ++stateChanges; });
    }
    void Run(double seconds) {
        Corvane::Core::CTime::Advance(Corvane::Core::TimeSpan::FromSeconds(seconds));
        engine.StepFrames(static_cast<int>(seconds + 0.5), 1.0f);
    }
    std::vector<std::string> States() const {
        std::vector<std::string> values;
        for (const auto& event : Named("lo_state")) {
            values.push_back(event.Param("state").value_or("-"));
        }
        return values;
    }
    std::pair<State, Reason> Finish() const {
        return {host.MetaRecord.GeneralStateEnum(), host.MetaRecord.FinishReasonEnum()};
    }
    std::size_t Count(std::string_view entry) const { return std::ranges::count(host.Log, entry); }

    Engine::Gamehost engine{Engine::DeviceProfile::ForWindow(100, 100, 160)};
    StateHost host;
    Core::CommonEventStartConditions conditions{std::nullopt, 111, 5};
    Core::CommonEventTerminator terminator{Grace, Core::EventsTimerBehaviour::Instance()};
    WaterSortEventFinishConditions finish{Core::EventsTimerBehaviour::Instance()};
    WaterSortEventStateController states{{host, conditions, terminator, finish}};
    int stateChanges = 0;
};

TEST_F(EventStates, NoStartConditionsPassAtOnceAndStartTheEventNow) {
    Initialize();
    EXPECT_TRUE(host.MetaRecord.HasFlag(Flag::ConditionsPassed));
    EXPECT_EQ(host.MetaRecord.StartDate, NowUnix());
    EXPECT_EQ(Finish().first, State::Idle) << "not before its packages register";
    EXPECT_EQ(host.Log, std::vector<std::string>{"validate"});
    EXPECT_TRUE(finish.IsCheckingTimeout());

    states.TryLaunch();
    EXPECT_EQ(Count("launch"), 0u) << "packages not registered";
    host.Registered = true;
    states.TryLaunch();
    states.TryLaunch();
    EXPECT_EQ(Finish().first, State::Active);
    EXPECT_EQ(Count("launch"), 1u);
    EXPECT_EQ(stateChanges, 1);
    EXPECT_EQ(Named("lo_start").size(), 1u);
    EXPECT_EQ(WaterSortScreenRefusal(host.MetaRecord, false, true), std::nullopt);

    Run(3601);
    EXPECT_EQ(Finish(), std::pair(State::Finished, Reason::Timeout));
    EXPECT_EQ(Count("terminate"), 1u) << "a time-out of an event never seen";
}

// An event whose finish passed while the game was closed, found at start.
struct ClosedCase {
    const char* Name;
    std::uint64_t Flags;
    bool Downloaded;
    std::vector<std::string> Log; // after Initialize and a launch attempt
};

TEST_F(EventStates, AFinishPassedWhileClosedEndsByWhatThePlayerSawAndWhatIsOnTheDevice) {
    const std::vector<ClosedCase> cases = {
        {"never shown", 0, true, {"terminate"}},
        {"banner shown, every package present",
         static_cast<std::uint64_t>(Flag::BannerShown),
         true,
         {"validate", "launch", "popup"}},
        {"banner shown, a package missing",
         static_cast<std::uint64_t>(Flag::BannerShown),
         false,
         {"terminate"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        StateHost local;
        local.MetaRecord = host.MetaRecord;
        local.Downloaded = c.Downloaded;
        local.Registered = true;
        Core::CommonEventStartConditions localConditions{std::nullopt, 111, 5};
        Core::CommonEventTerminator localTerminator{Grace, Core::EventsTimerBehaviour::Instance()};
        WaterSortEventFinishConditions localFinish{Core::EventsTimerBehaviour::Instance()};
        WaterSortEventStateController machine{{local, localConditions, localTerminator, localFinish}};
        local.MetaRecord.GeneralState = static_cast<std::uint8_t>(State::Active);
        local.MetaRecord.StartDate = NowUnix() - 7200;
        local.MetaRecord.Flags = static_cast<std::uint64_t>(Flag::ConditionsPassed) | c.Flags;
        machine.Initialize({});
        machine.TryLaunch();
        EXPECT_EQ(local.Log, c.Log);
        EXPECT_EQ(local.MetaRecord.GeneralStateEnum(), State::Finished);
        EXPECT_EQ(local.MetaRecord.FinishReasonEnum(), Reason::Timeout);
        EXPECT_EQ(machine.IsTerminated(), c.Log.back() == "terminate");
        if (!machine.IsTerminated()) {
            EXPECT_EQ(WaterSortScreenRefusal(local.MetaRecord, false, true), "Event State is not active");
        }
    }
}

TEST_F(EventStates, ATimeOutThenTheLastLevelWonBecomesACompletion) {
    Started(State::Active, 0, static_cast<std::uint64_t>(Flag::ScreenShown));
    host.Registered = true;
    Initialize();
    states.TryLaunch();
    Run(3601);
    EXPECT_EQ(Finish(), std::pair(State::Finished, Reason::Timeout));
    EXPECT_EQ(Count("popup"), 1u) << "the time-out popup of a seen event";
    host.Completed.Invoke();
    EXPECT_EQ(Finish(), std::pair(State::Finished, Reason::Complete));
    const auto finishes = Named("lo_finish");
    ASSERT_EQ(finishes.size(), 2u);
    EXPECT_EQ(finishes[0].Param("reason"), "time");
    EXPECT_EQ(finishes[1].Param("reason"), "win");
    EXPECT_EQ(States().back(), "completed");
    EXPECT_EQ(Count("terminate"), 0u);
}

TEST_F(EventStates, TwoDaysAndASecondPastTheEndTerminates) {
    Started(State::Active, 3600 + Grace + 1, static_cast<std::uint64_t>(Flag::BannerShown));
    Initialize();
    EXPECT_TRUE(host.MetaRecord.HasFlag(Flag::Terminated));
    EXPECT_EQ(Finish(), std::pair(State::Finished, Reason::Timeout));
    EXPECT_EQ(host.Log, std::vector<std::string>{"terminate"});
    const auto sent = States();
    EXPECT_NE(std::ranges::find(sent, "terminated"), sent.end());
}

TEST_F(EventStates, AnUnknownStoredStateBecomesIdleAndIsSaved) {
    host.MetaRecord.GeneralState = 7;
    Initialize();
    EXPECT_EQ(Finish().first, State::Idle);
    EXPECT_GE(host.CommonSaves, 1);
}

TEST_F(EventStates, AFinishSaturatesInsteadOfWrapping) {
    host.MetaRecord.StartDate = NowUnix();
    host.MetaRecord.Duration = 4294967000u;
    EXPECT_EQ(WaterSortFinishDate(host.MetaRecord), 4294967295u);
    Started(State::Active, 0);
    host.MetaRecord.Duration = 4294967000u;
    Initialize();
    EXPECT_EQ(Finish().first, State::Active) << "a far end, not one already past";
    EXPECT_TRUE(host.Log == std::vector<std::string>{"validate"});
}

TEST_F(EventStates, AfterAFinishPopupTheNextBannerShowTerminatesOnceWhateverFollows) {
    Started(State::Active, 7200, static_cast<std::uint64_t>(Flag::BannerShown));
    host.Registered = true;
    Initialize();
    states.TryLaunch();
    states.OnBannerShown();
    EXPECT_EQ(Count("terminate"), 0u) << "no finish popup yet";
    states.OnFinishPopupOpenFromStartScreen();
    EXPECT_TRUE(states.IsOpenFinishPopup());
    EXPECT_TRUE(host.MetaRecord.HasFlag(Flag::FinishPopupShown));
    states.OnBannerShown();
    EXPECT_EQ(Count("terminate"), 1u);
    states.OnBannerHide();
    states.OnBannerShown();
    Run(Grace + 10.0);
    EXPECT_EQ(Count("terminate"), 1u);
    EXPECT_TRUE(host.MetaRecord.HasFlag(Flag::BannerShownAfterFinish));
}

TEST(EventScreenRefusal, TheFirstFailingTestNamesTheReason) {
    WaterSortEventMetaDataModel meta;
    meta.GeneralState = static_cast<std::uint8_t>(State::Active);
    meta.SetFlag(Flag::ConditionsPassed);
    EXPECT_EQ(WaterSortScreenRefusal(meta, true, true), "After event was terminated");
    meta.GeneralState = static_cast<std::uint8_t>(State::Finished);
    EXPECT_EQ(WaterSortScreenRefusal(meta, false, true), "Event State is not active");
    meta.GeneralState = static_cast<std::uint8_t>(State::Active);
    EXPECT_EQ(WaterSortScreenRefusal(meta, false, false), "IsCanShowFullUi false");
    meta.ClearFlag(Flag::ConditionsPassed);
    EXPECT_EQ(WaterSortScreenRefusal(meta, false, true), "Before start conditions passed");
    meta.SetFlag(Flag::ConditionsPassed);
    meta.SetFlag(Flag::FinishPopupShown);
    meta.SetFlag(Flag::BannerShownAfterFinish);
    EXPECT_EQ(WaterSortScreenRefusal(meta, false, true), "After finish popup shown");
    meta.ClearFlag(Flag::FinishPopupShown);
    EXPECT_EQ(WaterSortScreenRefusal(meta, false, true), "After visit main screen on finish event");
    meta.ClearFlag(Flag::BannerShownAfterFinish);
    EXPECT_EQ(WaterSortScreenRefusal(meta, false, true), std::nullopt);
}

} // namespace
} // namespace Corvane::Tallyrun::Events::WaterSort

namespace Corvane::Tallyrun::Events::WaterSort {
namespace {

using namespace Testing;

// Event 9 of two hours over a package store that holds nothing yet.
class EventInstance : public ModuleFiles {
protected:
    EventInstance() {
        files.Initialize("com.corvane.events.watersort");
        config = *ConfigOf(9, {PackageOf(1, 3), PackageOf(4, 8)});
        config.Meta->DurationSec = 7200;
        meta->EventId = 9;
    }
    std::unique_ptr<WaterSortEvent> Make() { return Make(config, meta); }
    std::unique_ptr<WaterSortEvent> Make(const Core::Records::MasterConfigEvent& eventConfig,
                                         std::shared_ptr<WaterSortEventMetaDataModel> eventMeta) {
        return std::make_unique<WaterSortEvent>(
            WaterSortEvent::Deps{files,
                                 door,
                                 bundles,
                                 registrations,
                                 nullptr,
                                 Core::EventsTimerBehaviour::Instance(),
                                 [this] { ++commonSaves; },
                                 [] {},
                                 [](const auto&) {},
                                 [] { return std::uint8_t{2}; },
                                 {},
                                 {},
                                 [this](std::uint32_t id, std::uint32_t) { finished.push_back(id); },
                                 {},
                                 [this](WaterSortEvent& event) { terminated.push_back(event.EventId()); },
                                 [this] { return popups; }},
            eventConfig, std::move(eventMeta));
    }

    Engine::Gamehost engine{Engine::DeviceProfile::ForWindow(100, 100, 160)};
    Core::CommonEventBinaryFilesProvider files;
    Events::Testing::FakePackagesDoor door;
    EmptyBundles bundles;
    RecordingRegistrations registrations;
    Core::Records::MasterConfigEvent config;
    std::shared_ptr<WaterSortEventMetaDataModel> meta = std::make_shared<WaterSortEventMetaDataModel>();
    int commonSaves = 0;
    std::vector<std::uint32_t> finished;
    std::vector<std::uint32_t> terminated;
    IWaterSortPopups* popups = nullptr;
};

TEST_F(EventInstance, ANewEventTakesItsPackagesAndDurationAndStartsNowWithoutConditions) {
    auto event = Make();
    ASSERT_TRUE(meta->PackagesData);
    EXPECT_EQ(meta->PackagesData->Current.size(), 2u) << "the configured packages are the current ones";
    event->Initialize();
    EXPECT_EQ(event->EventId(), 9u);
    EXPECT_EQ(meta->Duration, 7200u);
    EXPECT_TRUE(meta->HasFlag(WaterSortEventFlags::ConditionsPassed));
    EXPECT_EQ(meta->StartDate, NowUnix());
    EXPECT_EQ(event->FinishDate(), NowUnix() + 7200);
    EXPECT_EQ(event->GeneralState(), WaterSortGeneralState::Idle) << "its packages are not there yet";
    EXPECT_FALSE(event->IsCanShowFullUi());
    EXPECT_EQ(event->GetSegment(), 2);
    EXPECT_EQ(event->GetSegment(), 2);
    EXPECT_TRUE(meta->HasFlag(WaterSortEventFlags::SegmentSelected));
}

TEST_F(EventInstance, AnEqualConfigurationChangesNothingAndALongerOneLengthensAnIdleEvent) {
    auto event = Make();
    event->Initialize();
    const int saves = commonSaves;
    event->UpdateConfig(config);
    EXPECT_EQ(commonSaves, saves);
    auto longer = config;
    longer.Meta = std::make_shared<Core::Records::MasterConfigEventMeta>(*config.Meta);
    longer.Meta->DurationSec = 9000;
    event->UpdateConfig(longer);
    EXPECT_EQ(meta->Duration, 9000u);
    EXPECT_EQ(event->Config().Meta->DurationSec, 9000u);
}

// A running event's new configuration with another levels package keeps
// that package waiting for the next start and downloads it now; the
// package in use again drops the waiting one.
TEST_F(EventInstance, AChangedPackageInANewConfigurationWaitsAsAnUpdateAndIsDownloaded) {
    auto event = Make();
    event->Initialize();
    auto changed = config;
    changed.Packages = {PackageOf(1, 3), PackageOf(4, 9)};
    const int saves = commonSaves;
    event->UpdateConfig(changed);
    ASSERT_EQ(meta->PackagesData->Update.size(), 1u);
    EXPECT_EQ(meta->PackagesData->Update[0].PackageId, 9u);
    EXPECT_GT(commonSaves, saves) << "the waiting update is saved";
    EXPECT_NE(std::ranges::find(door.Calls, "request 4:9:0 cold"), door.Calls.end())
        << ::testing::PrintToString(door.Calls);

    event->UpdateConfig(config);
    EXPECT_TRUE(meta->PackagesData->Update.empty());
}

TEST_F(EventInstance, AnEventPastItsGraceIsTerminatedOnceAtInitialize) {
    meta->GeneralState = static_cast<std::uint8_t>(WaterSortGeneralState::Active);
    meta->SetFlag(WaterSortEventFlags::ConditionsPassed);
    meta->StartDate = NowUnix() - 7200 - 172801;
    auto event = Make();
    event->Initialize();
    event->States().OnBannerHide();
    EXPECT_TRUE(event->IsTerminated());
    EXPECT_EQ(finished, std::vector<std::uint32_t>{9});
    EXPECT_EQ(terminated, std::vector<std::uint32_t>{9});
    EXPECT_EQ(event->GeneralState(), WaterSortGeneralState::Finished);
}

// The module's popups, counting what a termination asks of them.
class TerminationPopups final : public IWaterSortPopups {
public:
    bool OpenRewardPopup(IWaterSortEvent&, const std::string&, std::function<void()>, std::function<void()>,
                         bool) override {
        return false;
    }
    bool OpenFinishPopupLose(IWaterSortEvent&, const std::string&, std::function<void()>,
                             std::function<void()>, bool) override {
        return false;
    }
    void RequestShowPopup() override {}
    void CloseFinishPopup() override {}
    void CloseEventScreenToStartScreen() override { ++ScreenClosed; }
    int ScreenClosed = 0;
};

// Terminated while its screen is open, the event closes that screen for the
// start screen, once; a screen opened and unloaded before leaves nothing to
// close.
TEST_F(EventInstance, ATerminationWhileItsScreenIsOpenClosesTheScreenOnce) {
    struct Case {
        const char* Name;
        std::vector<bool> Screen; // what the screen told it, in order
        int Closed;
    };
    const Case cases[] = {
        {"open", {true}, 1}, {"opened and unloaded", {true, false}, 0}, {"never open", {}, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TerminationPopups recording;
        popups = &recording;
        meta = std::make_shared<WaterSortEventMetaDataModel>();
        meta->EventId = 9;
        meta->GeneralState = static_cast<std::uint8_t>(WaterSortGeneralState::Active);
        meta->SetFlag(WaterSortEventFlags::ConditionsPassed);
        meta->StartDate = NowUnix() - 100;
        auto event = Make();
        event->Initialize();
        ASSERT_FALSE(event->IsTerminated());
        for (const bool open : c.Screen) {
            event->SetScreenOpen(open);
        }
        event->States().OnBannerHide();
        event->States().OnBannerHide();
        EXPECT_TRUE(event->IsTerminated());
        EXPECT_EQ(recording.ScreenClosed, c.Closed);
        popups = nullptr;
    }
}

// The processor over the module's common data, with valid configurations:
// an award and the four packages.
class EventsProcessor : public EventInstance {
protected:
    EventsProcessor() {
        common.Initialize(files);
        config.Packages = {PackageOf(1, 3), PackageOf(2, 4), PackageOf(3, 5), PackageOf(4, 8)};
        config.Awards = {Core::Records::MasterConfigEventAward{}};
        config.Awards[0].AwardId = 77;
    }
    std::size_t SetEvents(const std::vector<Core::Records::MasterConfigEvent>& configs) {
        processor.SetEvents(configs);
        return processor.Events().size();
    }

    SubControllerCommonData common;
    std::vector<std::string> filed;
    WaterSortEventsProcessor processor{
        common,
        [this](const auto& eventConfig, auto eventMeta) { return Make(eventConfig, std::move(eventMeta)); },
        [this](const auto& record) { filed.push_back(std::to_string(record->EventId)); }};
};

TEST_F(EventsProcessor, OneInstancePerConfiguredIdAndInvalidOnesSkipped) {
    auto noAwards = config;
    noAwards.Meta = std::make_shared<Core::Records::MasterConfigEventMeta>(*config.Meta);
    noAwards.Meta->EventId = 10;
    noAwards.Awards = {};
    EXPECT_EQ(SetEvents({config, noAwards}), 1u);
    EXPECT_EQ(SetEvents({config}), 1u) << "the same id is updated, not made again";
    ASSERT_NE(processor.FindEvent(9), nullptr);
    EXPECT_EQ(processor.FindEvent(9)->MetaRecord(), common.TryGetMetaData(config))
        << "the common data's record";
    std::vector<std::string> states;
    for (const auto& event : Named("lo_state")) {
        states.push_back(event.Param("state").value_or("-"));
    }
    EXPECT_EQ(std::ranges::count(states, "new"), 1);
    EXPECT_EQ(processor.GetEventsInfos().size(), 0u) << "not launched: not playable";

    EXPECT_EQ(SetEvents({}), 1u) << "an instance leaves only when fully finished";
    EXPECT_TRUE(processor.FindEvent(9)->MetaRecord()->HasFlag(WaterSortEventFlags::RemovedFromConfig));
}

// The type controller running its events through its processor, over the
// fixture's package store, bundles and registrations.
class ControllerEvents : public EventInstance {
protected:
    ControllerEvents() {
        config.Packages = {PackageOf(1, 3), PackageOf(2, 4), PackageOf(3, 5), PackageOf(4, 8)};
        config.Awards = {Core::Records::MasterConfigEventAward{}};
        config.Awards[0].AwardId = 77;
    }
    std::unique_ptr<WaterSortController> Controller() {
        auto made = std::make_unique<WaterSortController>(WaterSortControllerInitializationData{
            remote, std::nullopt, true, &door, &registrations, &bundles});
        made->Initialize(Core::EventInitializationData{.Timers = &Core::EventsTimerBehaviour::Instance()});
        return made;
    }
    static Core::ConfiguredEvents Configured(const Core::Records::MasterConfigEvent& eventConfig) {
        return {std::make_shared<const Core::Records::MasterConfigEvent>(eventConfig)};
    }

    Fakes::FakeConfigController remote;
};

TEST_F(ControllerEvents, ConfiguredEventsRunAsOneListForTheFrameworkAndTheModule) {
    auto controller = Controller();
    controller->SetEvents(Configured(config));
    ASSERT_EQ(controller->Processor().Events().size(), 1u);
    EXPECT_EQ(controller->Processor().Events()[0], controller->EventsProcessor().FindEvent(9));
    EXPECT_EQ(&controller->ProviderEventsStates(), &controller->EventsProcessor());
    EXPECT_TRUE(controller->GetCachedEvents().empty()) << "still Idle: its packages are not there";
    controller->SetEvents(std::nullopt);
    EXPECT_EQ(controller->Processor().Events().size(), 1u)
        << "a vanished configuration only marks it removed";

    remote.Values["events_watersort_enabled"] = 0;
    auto disabled = Controller();
    disabled->SetEvents(Configured(config));
    EXPECT_TRUE(disabled->Processor().Events().empty());
}

TEST_F(ControllerEvents, ATerminatedEventLeavesAtOnceButLivesUntilItsOwnCallHasReturned) {
    auto controller = Controller();
    const auto record = controller->CommonData().GetMetaData(config).Meta;
    record->GeneralState = static_cast<std::uint8_t>(WaterSortGeneralState::Active);
    record->SetFlag(WaterSortEventFlags::ConditionsPassed);
    record->StartDate = NowUnix() - 7200 - 172801;
    std::weak_ptr<WaterSortEvent> seen;
    const auto subscription = controller->EventsProcessor().EventFinished().Subscribe(
        [&](std::uint32_t, std::uint32_t eventId, std::uint32_t) {
            seen = controller->EventsProcessor().FindEvent(eventId);
        });
    controller->SetEvents(Configured(config));
    ASSERT_FALSE(seen.expired()) << "terminated from inside its own start";
    EXPECT_TRUE(controller->EventsProcessor().Events().empty());
    EXPECT_TRUE(controller->Processor().Events().empty());
    EXPECT_TRUE(controller->CommonData().IsFinished(config).IsFinished) << "filed at once";
    EXPECT_EQ(std::ranges::count_if(door.Calls, [](const auto& call) { return call.starts_with("remove "); }),
              4)
        << "its packages leave the store";
    Corvane::Core::GamehostMainThreadDispatcher::Drain();
    EXPECT_TRUE(seen.expired());
    controller->SetEvents(Configured(config));
    EXPECT_TRUE(controller->Processor().Events().empty()) << "a fully finished event is not made again";
}

// The module over the framework's recording windows, its screens through
// its own UI sub-controller.
class ControllerScreens : public ControllerEvents {
protected:
    ControllerScreens() {
        framework.Ui().Initialize(nullptr, std::make_shared<Core::Settings::EventCoreSettingsUiScriptable>(),
                                  screens, desk, &windows);
    }
    std::unique_ptr<WaterSortController> ControllerWithScreens() {
        auto made = std::make_unique<WaterSortController>(WaterSortControllerInitializationData{
            remote, std::nullopt, true, &door, &registrations, &bundles});
        made->Initialize(Core::EventInitializationData{.Ui = &framework.Ui(),
                                                       .Timers = &Core::EventsTimerBehaviour::Instance()});
        made->SetUi(std::make_shared<SubControllerUi>(*made));
        return made;
    }
    // A running event whose packages are still coming.
    IWaterSortEvent& Downloading(WaterSortController& controller) {
        const auto record = controller.CommonData().GetMetaData(config).Meta;
        record->GeneralState = static_cast<std::uint8_t>(WaterSortGeneralState::Active);
        record->SetFlag(WaterSortEventFlags::ConditionsPassed);
        record->StartDate = NowUnix() - 60;
        controller.SetEvents(Configured(config));
        EXPECT_EQ(controller.Processor().Events().size(), 1u);
        return *controller.Processor().Events().at(0);
    }
    static std::string AlertOf(Core::Analytics::EventsAlertPopupType type) {
        return "alert " + std::to_string(static_cast<int>(type));
    }

    Core::EventsController framework;
    RecordingWindows windows;
    NoScreens screens;
    Fakes::FakeSupportDesk desk;
};

// A reminder's tap for an event whose packages are not all in shows the
// loading screen instead of nothing; a download that then fails offline
// shows the no-internet alert, whose buttons lead to the start screen.
TEST_F(ControllerScreens, ATapForAnEventStillDownloadingShowsTheLoadingScreenThenTheOfflineAlert) {
    auto controller = ControllerWithScreens();
    IWaterSortEvent& ev = Downloading(*controller);
    ASSERT_FALSE(ev.IsCanShowFullUi());
    const auto& levels = config.Packages[3];
    ASSERT_TRUE(door.Pending.contains(Events::Testing::Key(levels)));
    EXPECT_TRUE(controller->OpenEventScreen(ev, "g_event_reminder")) << "the loading screen stands for it";
    ASSERT_EQ(windows.Log.size(), 1u);
    EXPECT_TRUE(windows.Log[0].starts_with("loading ")) << windows.Log[0];

    door.Answer(levels, Core::PackageCallbackReason::NoInternet);
    ASSERT_EQ(windows.Log.size(), 2u);
    EXPECT_TRUE(windows.Log[1].starts_with(AlertOf(Core::Analytics::EventsAlertPopupType::NoInternet) +
                                           " g_event_reminder "))
        << windows.Log[1];
    EXPECT_FALSE(windows.Log[1].ends_with(" back")) << "buttons, not back navigation";
    ASSERT_TRUE(windows.Button1);
    windows.Button1();
    EXPECT_EQ(screens.StartScreens, 1);
}

// Asked again once every download has failed, the opener restarts the
// downloads behind the loading screen; offline it shows the alert at once.
TEST_F(ControllerScreens, AskedAgainAfterFailedDownloadsTheOpenerRestartsThemOrAlertsOffline) {
    auto controller = ControllerWithScreens();
    IWaterSortEvent& ev = Downloading(*controller);
    const auto failAll = [&] {
        for (const auto& package : config.Packages) {
            if (door.Pending.contains(Events::Testing::Key(package))) {
                door.Answer(package, Core::PackageCallbackReason::Error);
            }
        }
    };
    failAll();
    ASSERT_TRUE(door.Pending.empty());
    EXPECT_TRUE(controller->ProviderUi().OpenEventScreen(ev.EventId(), "g_event_reminder"));
    ASSERT_EQ(windows.Log.size(), 1u);
    EXPECT_TRUE(windows.Log[0].starts_with("loading ")) << windows.Log[0];
    EXPECT_FALSE(door.Pending.empty()) << "the downloads are asked for again";

    failAll();
    windows.Log.clear();
    Corvane::Utils::ApplicationPlatform offline;
    offline.Reachability = [] { return Corvane::Utils::NetworkReachability::NotReachable; };
    Corvane::Utils::ApplicationUtils::SetPlatform(offline);
    EXPECT_TRUE(controller->ProviderUi().OpenEventScreen(ev.EventId(), "g_event_reminder"));
    Corvane::Utils::ApplicationUtils::SetPlatform({});
    ASSERT_EQ(windows.Log.size(), 1u);
    EXPECT_TRUE(windows.Log[0].starts_with(AlertOf(Core::Analytics::EventsAlertPopupType::NoInternet) +
                                           " g_event_reminder "))
        << windows.Log[0];
    EXPECT_TRUE(windows.Log[0].ends_with(" back"));
    EXPECT_TRUE(door.Pending.empty());
}

TEST_F(ControllerEvents, ALinkOpensTheNamedEventOrElseTheFirstThatOpens) {
    auto controller = Controller();
    auto second = config;
    second.Meta = std::make_shared<Core::Records::MasterConfigEventMeta>(*config.Meta);
    second.Meta->EventId = 10;
    controller->SetEvents(
        Core::ConfiguredEvents{std::make_shared<const Core::Records::MasterConfigEvent>(config),
                               std::make_shared<const Core::Records::MasterConfigEvent>(second)});
    ASSERT_EQ(controller->Processor().Events().size(), 2u);
    EXPECT_FALSE(controller->OpenEventScreen(*controller->Processor().Events()[0], "g_deeplink"))
        << "an event still waiting for its packages refuses its screen";

    std::vector<std::string> opened;
    WaterSortFeatureDeeplink links(controller->Processor(),
                                   [&](IWaterSortEvent& ev, const std::string& placement) {
                                       opened.push_back(std::to_string(ev.EventId()) + " " + placement);
                                       return ev.EventId() == 10;
                                   });
    struct Case {
        std::string link;
        bool handled;
        std::vector<std::string> opened;
        std::string eventId; // of the report; "-": no report
    };
    const std::vector<Case> cases = {
        {"watersort://open", true, {"9 g_deeplink", "10 g_deeplink"}, "10"},
        {"WaterSort://open?eventid=9", false, {"9 g_deeplink"}, "9"},
        {"watersort://open?eventid=abc", true, {"9 g_deeplink", "10 g_deeplink"}, "10"},
        {"watersort://open?eventid=77", false, {}, "0"},
        {"snakesladders://open", false, {}, "-"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.link);
        opened.clear();
        const auto before = Named("lo_deeplink").size();
        EXPECT_EQ(links.TryOpenByDeeplink(Core::EventDeeplink(c.link)), c.handled);
        EXPECT_EQ(opened, c.opened);
        const auto sent = Named("lo_deeplink");
        if (c.eventId == "-") {
            EXPECT_EQ(sent.size(), before);
            continue;
        }
        ASSERT_EQ(sent.size(), before + 1);
        EXPECT_EQ(sent.back().Param("result"), c.handled ? "1" : "0");
        EXPECT_EQ(sent.back().Param("uid").value_or("0"), c.eventId);
        EXPECT_EQ(sent.back().Param("url"), c.link);
    }
    const auto steps = Named("lo_onboarding");
    ASSERT_EQ(steps.size(), 1u) << "the first contact counts once, and only on the any-event path";
    EXPECT_EQ(steps[0].Param("step"), "1d");
    EXPECT_EQ(steps[0].Param("uid"), "10");
}

} // namespace
} // namespace Corvane::Tallyrun::Events::WaterSort
