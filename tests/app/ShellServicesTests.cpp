/*
 * Checks the app's small shared services against fakes: the caching configuration reader, the
 * global parameters with their saved game counter, the sleep timeout, the shared constants and the
 * events' interstitial. The configuration tests count the lookups that get past the cache to a
 * fake source. The counter tests run a real save stack over a temporary directory, and watch the
 * analytics calls on a scripted host. The sleep timeout and interstitial tests pass in callbacks
 * and check how often, and with what, they are run.
 */
#include "app/context/ConfigControllerCached.h"
#include "app/context/Constants.h"
#include "app/context/EventsScreens.h"
#include "app/context/SleepTimeoutController.h"
#include "app/global_parameters/GlobalParametersController.h"
#include "core/json/JsonForm.h"
#include "engine/HeadlessHarness.h"
#include "events/croco_quest/records/CrocoQuestConstants.h"
#include "events/postcard/module/PostcardConstants.h"
#include "events/water_sort/module/WaterSortConstants.h"
#include "fakes/FakeAdsManager.h"
#include "fakes/RecordingGameErrors.h"
#include "fakes/native/ScriptedNativeHost.h"
#include "records/save/DataProvider.h"
#include "records/save/DiskOperationsSafeDecorator.h"
#include "records/save/FileDiskOperations.h"
#include "records/serialization/BinarySerializerTallyrun.h"
#include "session/api/GameType.h"
#include "support/TempFiles.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace Corvane::Tallyrun {
namespace {

using Gameplay::GameType;

// A configuration that counts how often each lookup reaches it.
class CountingConfig final : public Platform::IConfigController {
public:
    bool IsInitialized() const override { return true; }
    Core::CInitializedEvent& Initialized() override { return _initialized; }
    void Initialize() override {}
    Base::Event<>& ConfigUpdated() override { return _updated; }
    bool IsConfigLoaded() override { return true; }
    std::optional<std::string> GetParamDictionaryJson() override { return Values.dump(); }

    // The count goes up before the lookup, so reads of absent keys and of values of the wrong type
    // are counted too. Nothing is converted: 0.5 read as an integer gives nullopt.
    std::optional<std::int32_t> TryGetInt(std::string_view key) override {
        ++Reads[std::string(key)];
        const auto it = Values.find(key);
        return it != Values.end() && it->is_number_integer() ? std::optional(it->get<std::int32_t>())
                                                             : std::nullopt;
    }
    // Accepts whole numbers as well, so 7 reads as 7.0, while TryGetInt refuses a fraction.
    std::optional<float> TryGetFloat(std::string_view key) override {
        ++Reads[std::string(key)];
        const auto it = Values.find(key);
        return it != Values.end() && it->is_number() ? std::optional(it->get<float>()) : std::nullopt;
    }
    std::optional<Platform::ConfigText> TryGetText(std::string_view key) override {
        ++Reads[std::string(key)];
        const auto it = Values.find(key);
        if (it == Values.end()) {
            return std::nullopt;
        }
        // A string is returned without its quotes; other values come back as their JSON text, so
        // the number 5 reads as "5".
        return Platform::ConfigText(it->is_string() ? it->get<std::string>() : it->dump());
    }
    std::optional<nlohmann::json> TryGetObject(std::string_view key) override {
        ++Reads[std::string(key)];
        const auto it = Values.find(key);
        return it != Values.end() && it->is_object() ? std::optional(*it) : std::nullopt;
    }
    std::optional<nlohmann::json> TryGetMergedValue(std::string_view key,
                                                    const nlohmann::json& defaultValue) override {
        ++Reads[std::string(key)];
        const auto it = Values.find(key);
        if (it == Values.end() || !it->is_object()) {
            return std::nullopt;
        }
        // The defaults are copied first and the configured keys laid over them, so configured keys
        // win and the others keep their default. The default has to be an object or null, as
        // update throws on other kinds.
        nlohmann::json merged = defaultValue;
        merged.update(*it);
        return merged;
    }

    // The values are replaced as a whole before the event goes out, so a listener that reads
    // during the event already sees the new ones. Assigning Values directly changes them without
    // the event.
    void Update(nlohmann::json values) {
        Values = std::move(values);
        _updated.Invoke();
    }

    nlohmann::json Values = nlohmann::json::object();
    // Counts by key alone, so reads of one key as different types add up in a single number.
    std::map<std::string, int> Reads;

private:
    Core::CInitializedEvent _initialized;
    Base::Event<> _updated;
};

struct CachedConfig : testing::Test {
    // Has to stay above Config, which is built from it: members are initialised in the order they
    // are declared.
    std::shared_ptr<CountingConfig> Inner = std::make_shared<CountingConfig>();
    ConfigControllerCached Config{Inner};
};

TEST_F(CachedConfig, ASecondReadComesFromTheCacheForTheRestOfTheRun) {
    Inner->Values = {{"lds_limit_logs", 7}, {"hint", "on"}, {"rate", 0.5}};
    int cacheUpdates = 0;
    const Base::Subscription counting = Config.CacheUpdated().Subscribe([&] { ++cacheUpdates; });

    // Each default differs from the configured value, so a lookup that fell back to its default
    // would show.
    EXPECT_EQ(Config.GetConfigValue("lds_limit_logs", 1), 7);
    EXPECT_EQ(Config.GetConfigValue("lds_limit_logs", 1), 7);
    EXPECT_EQ(Config.GetConfigValue("hint", "off"), "on");
    EXPECT_EQ(Config.GetConfigValue("hint", "off"), "on");
    EXPECT_FLOAT_EQ(Config.GetConfigValue("rate", 0.0f), 0.5f);
    EXPECT_FLOAT_EQ(Config.GetConfigValue("rate", 0.0f), 0.5f);
    EXPECT_EQ(Inner->Reads["lds_limit_logs"], 1);
    EXPECT_EQ(Inner->Reads["hint"], 1);
    EXPECT_EQ(Inner->Reads["rate"], 1);
    // Six reads of three keys give three updates: one when a key is first stored, none when it is
    // served from the cache.
    EXPECT_EQ(cacheUpdates, 3);

    // A later configuration is seen at the next start, not in this run.
    Inner->Update({{"lds_limit_logs", 9}, {"fresh", 2}});
    // Still 7 although the source now holds 9 and has sent its update event: a cached entry
    // outlives the change.
    EXPECT_EQ(Config.GetConfigValue("lds_limit_logs", 1), 7);
    EXPECT_EQ(Inner->Reads["lds_limit_logs"], 1);
    EXPECT_EQ(Config.GetConfigValue("hint", "off"), "on");
    // A key never read before is read from the new configuration.
    EXPECT_EQ(Config.GetConfigValue("fresh", 0), 2);
    // A second cache over the same source stands for the next start. It begins empty and so picks
    // up the 9.
    ConfigControllerCached nextStart{Inner};
    EXPECT_EQ(nextStart.GetConfigValue("lds_limit_logs", 1), 9);
}

TEST_F(CachedConfig, AnAbsentKeyIsAskedEveryTimeAndNeverCached) {
    EXPECT_EQ(Config.TryGetInt("missing"), std::nullopt);
    EXPECT_EQ(Config.TryGetInt("missing"), std::nullopt);
    EXPECT_EQ(Inner->Reads["missing"], 2);
    EXPECT_EQ(Config.IsCached("missing"), std::nullopt);
    // Each caller keeps its own default for a key the configuration lacks.
    EXPECT_EQ(Config.GetConfigValue("missing", 3), 3);
    // Were the first caller's default stored, this would give 3.
    EXPECT_EQ(Config.GetConfigValue("missing", 4), 4);
}

TEST_F(CachedConfig, OneKeyReadAsTwoTypesIsCachedOncePerTypeAndIsCachedGivesTheFirstType) {
    Inner->Values = {{"level", 5}};
    // The text read has to come first, because IsCached below is expected to give the type that
    // was cached first.
    EXPECT_EQ(Config.TryGetText("level"), Platform::ConfigText("5"));
    EXPECT_EQ(Config.TryGetInt("level"), 5);
    EXPECT_EQ(Config.TryGetText("level"), Platform::ConfigText("5"));
    EXPECT_EQ(Config.TryGetInt("level"), 5);
    // Four reads reach the source twice, once as text and once as an integer.
    EXPECT_EQ(Inner->Reads["level"], 2);
    EXPECT_EQ(Config.IsCached("level"), ConfigControllerCached::CachedValue(Platform::ConfigText("5")));
}

TEST_F(CachedConfig, RecordsAndMergedValuesAreCachedApart) {
    Inner->Values = {{"offer", {{"price", 10}}}};
    const nlohmann::json defaults = {{"price", 1}, {"count", 2}};
    EXPECT_EQ(Config.TryGetMergedValue("offer", defaults), (nlohmann::json{{"price", 10}, {"count", 2}}));
    EXPECT_EQ(Config.TryGetObject("offer"), (nlohmann::json{{"price", 10}}));
    EXPECT_EQ(Config.TryGetMergedValue("offer", defaults), (nlohmann::json{{"price", 10}, {"count", 2}}));
    // Three calls make two reads: the merged value and the plain object are fetched once each, and
    // the repeated merge comes from the cache. Sharing one entry would lose the count of 2 or add
    // it to the plain object.
    EXPECT_EQ(Inner->Reads["offer"], 2);
    EXPECT_EQ(Config.GetParamDictionaryJson(), Inner->Values.dump());
}

TEST(CachedConfigConstruction, RefusesAMissingController) {
    EXPECT_THROW(ConfigControllerCached(nullptr), Base::ArgumentNullException);
}

struct GlobalParameters : testing::Test {
    // Builds the save stack from the inside out: file access in the temporary directory, the
    // decorator that reports failures to Errors, then the provider with its binary serializer.
    // This runs in the body, when Dir and Errors already exist.
    GlobalParameters() {
        auto files = std::make_shared<DataSave::FileDiskOperationsBinary>(Dir.Path(), nullptr);
        Provider = std::make_shared<DataSave::DataProvider<DataSave::Bytes>>(
            std::make_shared<DataSave::BinarySerializerTallyrun>(),
            std::make_shared<DataSave::DiskOperationsSafeDecorator<DataSave::Bytes>>(files, Errors.Shared()),
            Errors.Shared());
    }
    // Where the provider puts the global parameters; tests use it both to look for a save and to
    // plant a broken one.
    std::filesystem::path SaveFile() const { return Dir.Path() / "save" / "global_parameters.bin"; }

    std::shared_ptr<Fakes::ScriptedNativeHost> Host =
        Fakes::InstallScriptedHost(std::make_shared<Fakes::ScriptedNativeHost>());
    Tests::TempDirectory Dir;
    Fakes::ScopedRecordingGameErrors Errors;
    std::shared_ptr<DataSave::DataProvider<DataSave::Bytes>> Provider;
};

TEST_F(GlobalParameters, TheCountedControllerCountsStartedGamesThatAreNotDailyChallenges) {
    GlobalParametersControllerIos counted(Provider);
    counted.Initialize();
    // The counter goes to 1 here and to 2 at the CrocoQuest game. The daily challenge between them
    // leaves it alone and sends its own id, which gives the analytics values "1", "dc_2026_12_26",
    // "2".
    counted.SetGameId(GameType::Default, "level_a");
    counted.SetGameId(GameType::Daily, "dc_2026_12_26");
    counted.SetGameId(GameType::CrocoQuest, "level_b");
    EXPECT_EQ(counted.Data().GamesCounter, 2);

    std::vector<std::string> gameIds;
    for (const Fakes::NativeCall& call : Host->CallsOf("AnalyticsSetProperty")) {
        EXPECT_EQ(call.TextArg(0), "game_id");
        gameIds.push_back(call.TextArg(1).value_or("?"));
    }
    EXPECT_EQ(gameIds, (std::vector<std::string>{"1", "dc_2026_12_26", "2"}));
    counted.ResetGameId();
    ASSERT_EQ(Host->CallsOf("AnalyticsRemoveProperty").size(), 1u);

    // The next start goes on from the saved counter.
    ASSERT_TRUE(std::filesystem::exists(SaveFile()));
    // A new controller on the same provider has to load the 2 from the save, as it shares no state
    // with the first.
    GlobalParametersControllerIos again(Provider);
    again.Initialize();
    EXPECT_EQ(again.Data().GamesCounter, 2);
    EXPECT_EQ(Provider->GetValue(std::string(GlobalParametersKey), GlobalParametersData()).GamesCounter, 2);
}

TEST_F(GlobalParameters, AnUnreadableCounterIsReportedAndCountsFromZero) {
    // The directory is made by hand because opening a stream does not create it. The braces below
    // close the file before the controller reads it.
    std::filesystem::create_directories(SaveFile().parent_path());
    { std::ofstream(SaveFile(), std::ios::binary) << "not a record"; }
    GlobalParametersControllerIos counted(Provider);
    counted.Initialize();
    EXPECT_EQ(counted.Data().GamesCounter, 0);
    EXPECT_FALSE(Errors->Reports().empty());
    counted.SetGameId(GameType::Default, "x");
    // Counting still works after the failed load: the first game takes the counter from 0 to 1.
    EXPECT_EQ(counted.Data().GamesCounter, 1);
}

TEST_F(GlobalParameters, TheBoundControllerTouchesNeitherTheSaveNorTheAnalytics) {
    // Goes through the same calls as the counted controller, which here must leave no file and
    // send nothing.
    GlobalParametersController controller(Provider);
    controller.Initialize();
    controller.SetGameId(GameType::Default, "level_a");
    controller.ResetGameId();
    EXPECT_FALSE(std::filesystem::exists(SaveFile()));
    EXPECT_TRUE(Host->CallsOf("AnalyticsSetProperty").empty());
    EXPECT_TRUE(Host->CallsOf("AnalyticsRemoveProperty").empty());
    EXPECT_THROW(GlobalParametersController(nullptr), Base::ArgumentNullException);
}

TEST(SleepTimeout, FollowsTheAutoLockSettingForTheBoardAndTheTutorial) {
    struct Case {
        bool AutoLock;
        OpenedWindowKind Window;
        std::int32_t Expected;
    };
    const Case cases[] = {
        {false, OpenedWindowKind::Game, SleepTimeout::NeverSleep},
        {false, OpenedWindowKind::Tutorial, SleepTimeout::NeverSleep},
        {false, OpenedWindowKind::Other, SleepTimeout::SystemSetting},
        {true, OpenedWindowKind::Game, SleepTimeout::SystemSetting},
        {true, OpenedWindowKind::Tutorial, SleepTimeout::SystemSetting},
        {true, OpenedWindowKind::Other, SleepTimeout::SystemSetting},
    };
    for (const Case& c : cases) {
        // A new controller for each case, since the one before it was left disabled.
        SleepTimeoutController controller;
        std::vector<std::int32_t> applied;
        controller.OnWindowOpened(c.Window); // before Init: nothing
        controller.Init([&] { return c.AutoLock; }, [&](std::int32_t t) { applied.push_back(t); });
        controller.OnWindowOpened(c.Window);
        controller.SetEnabled(false);
        controller.OnWindowOpened(c.Window);
        // The window is opened three times: before Init, while enabled and after disabling.
        // Comparing with a list of one value checks both that the middle call alone applied
        // something and what it applied.
        EXPECT_EQ(applied, std::vector<std::int32_t>{c.Expected}) << c.AutoLock << " " << int(c.Window);
    }
}

TEST(SleepTimeout, ASettingChangedLaterAppliesAtTheNextWindow) {
    bool autoLock = false;
    std::int32_t applied = 0;
    // This is the shared instance, and the callbacks hold references to the locals above, so they
    // must be replaced before the test returns.
    SleepTimeoutController& controller = SleepTimeoutController::Instance();
    controller.Init([&] { return autoLock; }, [&](std::int32_t t) { applied = t; });
    controller.OnWindowOpened(OpenedWindowKind::Game);
    EXPECT_EQ(applied, SleepTimeout::NeverSleep);
    autoLock = true;
    // The setting is asked for again through the callback at each opening, so the change counts
    // without another Init.
    controller.OnWindowOpened(OpenedWindowKind::Game);
    EXPECT_EQ(applied, SleepTimeout::SystemSetting);
    EXPECT_THROW(controller.Init(nullptr, [](std::int32_t) {}), Base::ArgumentNullException);
    // The instance outlives this test: leave it holding nothing of the test's.
    controller.Init([] { return true; }, [](std::int32_t) {});
}

TEST(SharedConstants, HoldTheGameValues) {
    EXPECT_FLOAT_EQ(Constants::DelayAnimationBetweenCells, 0.05f);
    EXPECT_FLOAT_EQ(Constants::AddInterAnimUITime, 0.3f);
    EXPECT_FLOAT_EQ(Constants::AddInterAnimTotalTime, 0.3f);
    EXPECT_FLOAT_EQ(Constants::WinScreenTabletWidgetWidth, 375.0f);
    // The event type ids are declared apart from GameType but must hold the same numbers; these
    // checks catch one being changed without the other.
    EXPECT_EQ(Constants::TeamRaceEventTypeId, static_cast<std::uint32_t>(GameType::TeamRace));
    EXPECT_EQ(Constants::TeamRaceNoTeamEventTypeId, static_cast<std::uint32_t>(GameType::TeamRaceNoTeam));
    EXPECT_EQ(Events::CrocoQuest::Constants::Module::EventTypeId,
              static_cast<std::uint32_t>(GameType::CrocoQuest));
    EXPECT_EQ(Events::Postcard::Constants::EventTypeId, static_cast<std::uint32_t>(GameType::Postcard));
    EXPECT_EQ(Events::WaterSort::WaterSortConstants::EventTypeId,
              static_cast<std::uint32_t>(GameType::WaterSort));
    EXPECT_FALSE(Constants::IsDevBuild);
    EXPECT_FALSE(Constants::IsGamehostEditor);
}

// The events' "game_start" interstitial: its closing action runs once the
// advert has closed, and never when none shows. Outside the menu the events
// have no windows and no sheet.
TEST(EventsScreens, TheGameStartInterstitialGoesOnOnceItClosesAndOutsideTheMenuNoSheetOpens) {
    Engine::HeadlessHarness harness;
    auto ads = std::make_shared<Fakes::FakeAdsManager>();
    Events::Binding::EventsBindingServices services;
    AddEventsScreens(services, ads);
    int closed = 0;
    const auto count = [&closed] { ++closed; };
    ASSERT_TRUE(services.LevelStart.ShowGameStartInterstitial(count));
    EXPECT_EQ(ads->Shown, std::vector<std::string>{"game_start"});
    // A true result means the advert was shown, not closed; the closing action is expected once
    // the harness has stepped.
    harness.Step(2);
    EXPECT_EQ(closed, 1);
    ASSERT_TRUE(services.LevelStart.ShowGameStartInterstitial(count));
    harness.Step(2);
    EXPECT_EQ(closed, 2) << "each show goes on once";

    // With no advert ready the call returns false and drops the action, so a caller has to go on
    // by itself.
    ads->Ready = false;
    EXPECT_FALSE(services.LevelStart.ShowGameStartInterstitial(count));
    Events::Binding::EventsBindingServices noAds;
    // A null ads manager is accepted and behaves like one with nothing to show.
    AddEventsScreens(noAds, nullptr);
    EXPECT_FALSE(noAds.LevelStart.ShowGameStartInterstitial(count));
    // Gives a wrongly queued action the time to run before the count is checked.
    harness.Step(2);
    EXPECT_EQ(closed, 2);

    EXPECT_EQ(services.WindowsManager(), nullptr);
    // The same counter is passed for both choices, so a call to either would raise it above 2.
    services.LevelStart.OpenContinueOrRestart({}, count, count);
    harness.Step(1);
    EXPECT_EQ(closed, 2);
}

} // namespace
} // namespace Corvane::Tallyrun
