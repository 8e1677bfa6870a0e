/*
 * Runs the whole EventPreparationController against fake app, config, door and sounds, from the
 * remote switch to play requests. Make builds and initializes a controller, SetEvents hands it
 * configured events, and the tests then reach single events through Processor or the outside world
 * through its providers and features. The fixture supplies one balance in ScorePoints mode worth
 * seven points. Each Make drops the previous controller and its storage, so state can pass between
 * controllers only through saved files.
 */
#include "HolidayEventFake.h"
#include "PreparationEventFakes.h"
#include "core/runtime/CTime.h"
#include "engine/Gamehost.h"
#include "events/framework/common/CommonEventSoundsController.h"
#include "events/framework/contract/EventTypeFeatures.h"
#include "events/framework/records/DateTimeExt.h"
#include "events/framework/timers/EventsTimerBehaviour.h"
#include "events/holiday/module/EventPreparationController.h"
#include "events/holiday/module/SubControllerProcessor.h"
#include "fakes/FakeConfigController.h"
#include "fakes/FakeVaneAppController.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Events::Preparation {
namespace {

using namespace Testing;
using State = PreparationEventState;

constexpr std::uint32_t Day = 86'400;
const EventPackage LevelsPackage{4, 40, 1'700'000'000, 100, "l", 0};

// Notes each registered sound id and each sound played.
class RecordingSounds final : public Core::IEventSounds {
public:
    std::vector<std::string> Registered;
    std::vector<std::string> Played;
    void AddSettings(std::shared_ptr<const Sound::ISoundEngineSettings> settings) override {
        for (const auto& model : settings->SoundsModels()) {
            Registered.push_back(model.Id);
        }
    }
    // Does nothing, so Registered stays a full history and shows a set that is added a second
    // time.
    void RemoveSettings(const std::shared_ptr<const Sound::ISoundEngineSettings>&) override {}
    void PlaySound(const std::string& id) override { Played.push_back(id); }
};

// Builds a configured event with package ids derived from its own, for example 90011 and 90012 for
// event 9001. The Levels package is the shared one, because the fixture puts its balance under
// that key.
std::shared_ptr<const Core::Records::MasterConfigEvent> Entry(std::uint32_t id) {
    auto config = std::make_shared<Core::Records::MasterConfigEvent>();
    config->Meta = std::make_shared<Core::Records::MasterConfigEventMeta>();
    config->Meta->EventType = 101;
    config->Meta->EventId = id;
    config->Meta->AnalyticsId = "holiday_" + std::to_string(id);
    config->Meta->DurationSec = 7 * Day;
    config->SpecificConfigData = {1};
    config->Packages = {Package(1, id * 10 + 1), Package(2, id * 10 + 2), LevelsPackage};
    config->Awards = {{501, 1}};
    return config;
}

class ControllerTest : public HolidayEventTest {
protected:
    ControllerTest() {
        // Fixes the clock, so that an event's start and its seven days do not depend on when the
        // test runs.
        Corvane::Core::CTime::SetUtcNow(Core::Records::DateTimeExt::FromUnixTimestamp(1'800'000'000));
        door.Downloaded.insert(Key(LevelsPackage));
        Put(LevelsPackage, "balance", Bytes(EventBalance{LevelsMode::ScorePoints, FinishEventMode::Default}));
        SegmentBalance segment;
        // Three and four points, so the event is complete after seven.
        segment.steps = {Step(3, {}, {1}), Step(4, {}, {2})};
        Put(LevelsPackage, "segment0", Bytes(segment));
    }
    // A restart: a store of its own, the files read again.
    EventPreparationController& Make(EventPreparationSettings settings = {}) {
        // The controller holds a reference to the storage, so it has to go before the storage is
        // replaced below. The member order at the end of the class gives the same sequence on
        // destruction.
        controller.reset();
        ownStorage =
            std::make_unique<LocalDataStorage::LocalStorage>(LocalDataStorage::LocalStorageConfig::Create(2));
        controller = std::make_unique<EventPreparationController>(
            EventPreparationControllerInitializationData{app,
                                                         config,
                                                         *ownStorage,
                                                         std::move(settings),
                                                         {0, 101},
                                                         {0, 101, 107},
                                                         true,
                                                         sounds,
                                                         &door,
                                                         &assets,
                                                         {}});
        Core::EventInitializationData data;
        data.Timers = &Core::EventsTimerBehaviour::Instance();
        controller->Initialize(data);
        return *controller;
    }

    Engine::Gamehost engine{Engine::DeviceProfile::ForWindow(100, 100, 160)};
    Fakes::FakeVaneAppController app;
    Fakes::FakeConfigController config;
    std::shared_ptr<RecordingSounds> sounds = std::make_shared<RecordingSounds>();
    NoAssets assets;
    std::unique_ptr<LocalDataStorage::LocalStorage> ownStorage;
    std::unique_ptr<EventPreparationController> controller;
};

// A missing key leaves the module on; once the key is present, only the value 1 does, and 2 turns
// it off just like 0. A disabled module offers no features, lists no events and leaves no
// directory behind.
TEST_F(ControllerTest, TheRemoteSwitchEnablesOnlyAtOne) {
    struct Case {
        const char* name;
        nlohmann::json values;
        bool enabled;
    };
    const std::vector<Case> cases = {
        {"missing", nlohmann::json::object(), true},
        {"1", {{"events_preparation_enabled", 1}}, true},
        {"0", {{"events_preparation_enabled", 0}}, false},
        {"2", {{"events_preparation_enabled", 2}}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A directory left by the case before would make the check for existence below
        // meaningless.
        std::filesystem::remove_all(saved.ModuleDirectory());
        config.Values = c.values;
        auto& made = Make();
        EXPECT_EQ(made.IsEnabled(), c.enabled);
        EXPECT_EQ(made.GetFeature<Core::IEventTypeFeatureAnyLevels>() != nullptr, c.enabled);
        EXPECT_EQ(made.GetFeature<Core::IEventTypeFeatureScorePoints>() != nullptr, c.enabled);
        made.SetEvents(Core::ConfiguredEvents{Entry(9001)});
        EXPECT_EQ(made.GetCachedEvents().size(), c.enabled ? 1U : 0U);
        // The stopped session comes before the look at the disk, so an enabled module has had its
        // chance to save.
        app.SessionStateChanged().Invoke(Platform::VaneSessionState::stopped);
        EXPECT_EQ(std::filesystem::exists(saved.ModuleDirectory()), c.enabled)
            << "a disabled module opens no file";
        // Make would drop it too, but only after the next round has already removed the directory.
        controller.reset();
    }
    // The values of the last case are still set, so this controller is disabled; its type, name,
    // version and directory are answered all the same.
    EXPECT_EQ(Make().EventTypeId(), 101U);
    EXPECT_EQ(controller->EventTypeName(), "holiday");
    EXPECT_EQ(controller->Version(), "2.7.1");
    EXPECT_EQ(controller->ModuleDirectory(), "com.corvane.event.preparation");
}

TEST_F(ControllerTest, CachedEventsAreTheActiveOnesAndResultsReachThem) {
    auto& made = Make();
    std::vector<std::uint32_t> launched;
    // Subscribed before SetEvents, because the launch is announced during that call.
    auto sub = made.ProviderEventsStates().EventLaunched().Subscribe(
        [&](std::uint32_t, std::uint32_t id, std::uint32_t) { launched.push_back(id); });
    made.SetEvents(Core::ConfiguredEvents{Entry(9001)});
    EXPECT_EQ(made.GetCachedEvents(), (std::vector<std::uint32_t>{9001}));
    EXPECT_EQ(launched, (std::vector<std::uint32_t>{9001}));
    const auto points = made.GetFeature<Core::IEventTypeFeatureScorePoints>();
    // A water sort match adds nothing; a postcard match counts.
    points->LevelScorePointsAchieved("default", 111, 0, 1, {});
    EXPECT_EQ(made.Processor()->GetEvent(9001)->EventProgress(), 0);
    // Seven matches of one point each reach the total of 3 + 4. The first passes 107 and the
    // others 0, both of which are in the second list given to Make; 111 above is in neither list.
    for (int match = 0; match < 7; ++match) {
        points->LevelScorePointsAchieved("default", match == 0 ? 107 : 0, 0, 1, {});
    }
    EXPECT_EQ(made.Processor()->GetEvent(9001)->SavedState(), State::Completed);
    EXPECT_TRUE(made.GetCachedEvents().empty()) << "a completed event is no longer listed";
}

TEST_F(ControllerTest, AStartedSessionResetsTheBannerAnalytics) {
    auto& made = Make();
    made.SetEvents(Core::ConfiguredEvents{Entry(9001)});
    auto& banner = made.Processor()->GetEvent(9001)->BannerAnalytics();
    for (const auto state : {Platform::VaneSessionState::merged, Platform::VaneSessionState::may_stop,
                             Platform::VaneSessionState::started}) {
        // Set again before each state, so that every round shows the effect of its own state. Only
        // started may clear the flag; merged and may_stop have to leave it alone.
        banner.IsSendBannerFocusOnCurrentSession = true;
        made.OnSessionStateChanged(state);
        EXPECT_EQ(banner.IsSendBannerFocusOnCurrentSession, state != Platform::VaneSessionState::started);
    }
}

// A registered sound id gets the event id and the package type appended, here _9001_2. Adding the
// same set again must give the same id and not append the marks twice. HasSound still takes the
// plain id and tells packages apart, so the Banner package does not have it.
TEST_F(ControllerTest, ASoundSetRegisteredTwiceKeepsItsMarkedIds) {
    auto& made = Make();
    made.SetEvents(Core::ConfiguredEvents{Entry(9001)});
    auto& holiday = *made.Processor()->GetEvent(9001);
    const nlohmann::json set = {{"Sounds", {{{"Id", "um_ev_preparation_animation"}}}}};
    // As when the event's screen is opened a second time.
    holiday.AddSettings(HolidaySettingsKind::Sound, Core::Records::EventPackageType::Resources, set);
    holiday.RemoveSettings(Core::Records::EventPackageType::Resources);
    holiday.AddSettings(HolidaySettingsKind::Sound, Core::Records::EventPackageType::Resources, set);
    EXPECT_EQ(sounds->Registered, (std::vector<std::string>{"um_ev_preparation_animation_9001_2",
                                                            "um_ev_preparation_animation_9001_2"}));
    EXPECT_TRUE(
        made.HasSound(9001, Core::Records::EventPackageType::Resources, "um_ev_preparation_animation"));
    EXPECT_FALSE(made.HasSound(9001, Core::Records::EventPackageType::Banner, "um_ev_preparation_animation"));
    made.PlayClickSound(9001);
    // The click id is marked in the same way and goes out to the player although no click sound
    // was registered.
    EXPECT_EQ(sounds->Played, (std::vector<std::string>{"um_ev_preparation_click_9001_1"}));
    // With the override every click plays the same sound.
    controller.reset();
    EventPreparationSettings settings;
    settings.IsOverrideClickSoundId = true;
    settings.OverrideClickSoundId = "click";
    // No events are set on this controller, and the override is still played unchanged, without
    // the event and package marks. The sounds object is shared with the earlier controller, hence
    // the look at the last entry only.
    Make(settings).PlayClickSound(9001);
    EXPECT_EQ(sounds->Played.back(), "click");
}

// RequestLevel refuses an unknown event. For a known one it returns true and raises a single
// request through the provider, carrying the event type and the mode taken from the balance.
TEST_F(ControllerTest, APlayRequestGoesOutThroughTheLevelsProvider) {
    auto& made = Make();
    std::vector<EventPlayRequest> requests;
    auto sub = made.ProviderLevels().RequestLevelStart().Subscribe(
        [&](const EventPlayRequest& request) { requests.push_back(request); });
    EXPECT_FALSE(made.RequestLevel(9001)) << "no such event yet";
    made.SetEvents(Core::ConfiguredEvents{Entry(9001)});
    ASSERT_TRUE(made.RequestLevel(9001));
    ASSERT_EQ(requests.size(), 1U);
    EXPECT_EQ(requests[0].EventType, 101U);
    EXPECT_EQ(requests[0].LevelMode, EventLevelMode::ScorePoints);
    // An unknown event and a Levels package of id 0 give no bytes.
    EXPECT_FALSE(made.ProviderLevels().GetBytesFromLevelPack(42, 1).has_value());
    EXPECT_FALSE(made.ProviderLevels().GetBytesFromLevelPack(9001, 1).has_value());
}

// Initialize is left out on purpose: the providers must exist from construction on and give empty
// answers. SetEvents is accepted but has no effect, as the processor is still null afterwards.
TEST_F(ControllerTest, ProvidersAnswerBeforeInitialize) {
    EventPreparationController made(EventPreparationControllerInitializationData{
        app, config, storage, {}, {}, {}, true, sounds, &door, &assets, {}});
    EXPECT_TRUE(made.ProviderEventsStates().GetEventsInfos().empty());
    EXPECT_FALSE(made.ProviderLevels().GetBytesFromLevelPack(9001, 1).has_value());
    EXPECT_TRUE(made.GetCachedEvents().empty());
    made.SetEvents(Core::ConfiguredEvents{Entry(9001)});
    EXPECT_EQ(made.Processor(), nullptr);
}

} // namespace
} // namespace Corvane::Tallyrun::Events::Preparation
