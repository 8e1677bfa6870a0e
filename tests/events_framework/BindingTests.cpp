/*
 * Tests the layer that joins the game's own services to the events framework: starting levels,
 * paying rewards, reporting results, choosing segments, reading level packs, and window and popup
 * handling. The main fixture fills a services struct with fakes and callbacks that write short
 * lines into a call log, then Build makes the wrapper from it. Tests drive the wrapper or a single
 * adapter and compare the log, the profile or what the fake event types heard. Services that a
 * test changes are set before Build. A second, smaller fixture covers how result screen windows
 * are lent to the events.
 */
#include "FakeEventType.h"
#include "awards/manager/AwardsManager.h"
#include "core/utils/ApplicationUtils.h"
#include "economy/params/ExtendedParamsProvider.h"
#include "engine/DeviceProfile.h"
#include "engine/GameObject.h"
#include "engine/Gamehost.h"
#include "events/framework/binding/EventLevelRecords.h"
#include "events/framework/binding/EventsAdapterLevels.h"
#include "events/framework/binding/EventsAdapterRewards.h"
#include "events/framework/binding/EventsAdapterTutorial.h"
#include "events/framework/binding/EventsAdapterUi.h"
#include "events/framework/binding/EventsCoreWrapper.h"
#include "events/framework/binding/FinishedEventGames.h"
#include "events/framework/binding/PreparationWrapper.h"
#include "events/framework/ui/settings_scene/EventCoreSettingsSceneScriptable.h"
#include "events/holiday/records/HolidayLevelData.h"
#include "events/snakes_and_ladders/records/SnakesAndLaddersEventLevelData.h"
#include "events/water_sort/records/WaterSortEventLevelData.h"
#include "fakes/FakeAdsManager.h"
#include "fakes/FakeCoinsFacade.h"
#include "fakes/FakeConfigController.h"
#include "fakes/FakeGameRecords.h"
#include "fakes/FakeSupportDesk.h"
#include "fakes/FakeVaneAppController.h"
#include "fakes/FakeVaneUtils.h"
#include "fakes/FakeWindowsManager.h"
#include "fakes/RecordingAnalytics.h"
#include "fakes/RecordingCrashlytics.h"
#include "net/CNetwork.h"
#include "net/ServerSettings.h"
#include "platform/api/NoAbTests.h"
#include "records/RecordsTestSupport.h"
#include "records/serialization/BinarySerializerFacade.h"
#include "session/api/events/EventCoreLevelsData.h"
#include "session/api/events/EventsCoreGameData.h"
#include "session/events/GameEvents.h"
#include "support/TempFiles.h"

#include <any>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <limits>
#include <map>
#include <string>
#include <vector>

namespace Corvane::Tallyrun::Events::Binding {
namespace {

using Core::Testing::FakeEventType;
using Gameplay::GameType;
using LevelsData = ModulesImplementation::Events::Core::Data::EventCoreLevelsData;

// What each type hears of any-level results: (kind id mode, details).
class RecordingAnyLevels final : public Core::IEventTypeFeatureAnyLevels,
                                 public Core::IEventTypeFeatureScorePoints {
public:
    // The level number and the details are not kept; the points, the level id and the game mode
    // are enough for the checks.
    void LevelScorePointsAchieved(const std::string& id, std::int32_t mode, std::int32_t,
                                  std::uint32_t points, const std::any&) override {
        Heard.push_back("points " + std::to_string(points) + " " + id + " " + std::to_string(mode));
    }
    using Core::IEventTypeFeatureAnyLevels::AnyLevelCompleted;
    using Core::IEventTypeFeatureAnyLevels::AnyLevelLose;
    // Heard and Details grow together here and in AnyLevelLose, but a score point adds only to
    // Heard. Their indexes match only as long as no points were heard.
    void AnyLevelCompleted(const std::string& id, std::int32_t mode, std::int32_t,
                           const std::any& data) override {
        Heard.push_back("completed " + id + " " + std::to_string(mode));
        Details.push_back(data);
    }
    void AnyLevelLose(const std::string& id, std::int32_t mode, std::int32_t, const std::any& data) override {
        Heard.push_back("lose " + id + " " + std::to_string(mode));
        Details.push_back(data);
    }
    std::vector<std::string> Heard;
    std::vector<std::any> Details;
};

// The game's records and services as fakes, the six types of the game (all
// hearing any-level results), no live-ops link; the wrapper built on demand.
using Preparation::EventPreparationLevelAdditionalData;
using SnakesAndLadders::SnakesAndLaddersEventLevelData;
using WaterSort::Binding::RoundLogic;
using WaterSort::Binding::WaterSortEventLevelData;

// The six event modules as they declare themselves to the binding (each
// module's installer answers the same identity).
EventModuleIdentities GameModules() {
    using Gameplay::GameType;
    EventModuleIdentities modules;
    // The returned reference points into the list. Each one is finished with before the next add,
    // since a list that grows may move its elements.
    auto add = [&](std::uint32_t id, GameType game, GameStartPlacement placement) -> EventModuleIdentity& {
        EventModuleIdentity& module = modules.Modules.emplace_back();
        module.TypeId = id;
        module.Game = game;
        module.Placement = placement;
        return module;
    };
    EventModuleIdentity& postcard = add(107, GameType::Postcard, GameStartPlacement::liveopsScreen);
    postcard.Segment = EventSegment::BookOrPostcard;
    postcard.WinsCountForBookSegment = true;
    EventModuleIdentity& holiday = add(101, GameType::PreparationForHoliday, GameStartPlacement::pfhScreen);
    // With a level id the holiday starts a game of its own type; with an empty one it starts the
    // default game, as the two rows for 101 in the placement test show.
    holiday.LevelStart = EventLevelStart::DefaultGameUnlessLevel;
    // Turns the neutral facts of a finished game into the holiday's own record. A game of 61.5 s
    // with 2 hints and 340 points gives 61.5, Hint "2" and 340, for a win and for a loss alike.
    holiday.LevelEndDetails = [](const EventLevelEndFacts& facts) -> std::any {
        return EventPreparationLevelAdditionalData{
            facts.TimeSec, {{"Hint", std::to_string(facts.HintsUsed)}}, facts.Score};
    };
    add(103, GameType::BookStory, GameStartPlacement::bookStoryScreen).Segment = EventSegment::BookOrPostcard;
    // Without the offer, a saved game with progress goes straight on instead of asking the player.
    add(106, GameType::CrocoQuest, GameStartPlacement::crocoQuestScreen).OffersContinueOrRestart = false;
    EventModuleIdentity& water = add(111, GameType::WaterSort, GameStartPlacement::liveopsScreen);
    // This start kind ignores the level id: a request for "lvl" still prepares the default game
    // and loads the placement's scene.
    water.LevelStart = EventLevelStart::DefaultGame;
    water.Segment = EventSegment::GamesPerDay;
    // Gives the same record whatever the facts are, so a lost game carries it too.
    water.LevelEndDetails = [](const EventLevelEndFacts&) -> std::any {
        return WaterSortEventLevelData{1.0f, RoundLogic::RoundToInt, false};
    };
    EventModuleIdentity& snakes = add(104, GameType::SnakesAndLadders, GameStartPlacement::liveopsScreen);
    snakes.LevelStart = EventLevelStart::DefaultGame;
    snakes.Segment = EventSegment::GamesPerDay;
    // A lost game gives an empty any, not a record marked as lost, so a receiver has to test
    // has_value before casting.
    snakes.LevelEndDetails = [](const EventLevelEndFacts& facts) -> std::any {
        return facts.Completed ? std::any(SnakesAndLaddersEventLevelData{true, 1.0f}) : std::any();
    };
    return modules;
}

class EventsBinding : public ::testing::Test {
protected:
    EventsBinding() {
        // Set before the wrapper exists and to the same folder as services.PersistentDirectory
        // below, so that both ways of finding the saved files agree.
        Corvane::Utils::ApplicationUtils::SetPersistentDirectory((stacks.Dir.Path() / "persistent").string());
        // The order matters: postcard is first, and several tests reach it as types[0].
        for (const auto& [name, id] :
             std::vector<std::pair<std::string, std::uint32_t>>{{"postcard", 107},
                                                                {"holiday", 101},
                                                                {"book", 103},
                                                                {"croco-quest", 106},
                                                                {"watersort", 111},
                                                                {"snakes-and-ladders", 104}}) {
            auto type = std::make_shared<FakeEventType>(name, id, "1.0.0", log);
            auto heard = std::make_shared<RecordingAnyLevels>();
            // One recorder is registered under both features, so points and results of a type land
            // in the same list. The lambda holds its own shared pointer, and the map keeps another
            // one for the tests.
            type->RegisterFeatures = [heard](FakeEventType& t) {
                t.Add<Core::IEventTypeFeatureAnyLevels>(heard);
                t.Add<Core::IEventTypeFeatureScorePoints>(heard);
            };
            anyLevels[id] = heard;
            types.push_back(std::move(type));
        }
        settings->SetScene(std::make_shared<Core::Settings::EventCoreSettingsSceneScriptable>());
        remote->Load();
        // An empty list of links is still installed. The server settings are global, so the
        // destructor takes them away again.
        auto links = Net::ServerSettingsScrObj::FromJson(R"({"links": []})");
        Net::ServerSettings::Init(*links);
        services.UserProfile = profile;
        services.GameProfile = gameProfile;
        services.GameModel = models;
        services.GameTime = time;
        services.Params = params;
        services.Coins = coins;
        services.Ads = ads;
        services.PersistentDirectory = stacks.Dir.Path() / "persistent";
        services.Errors = stacks.Errors.Shared();
        EventsLevelStart& start = services.LevelStart;
        // Logs first and prepares second. Without data the log line is just "prepare 0" and the
        // key is "default"; with data for event 5 and level "lvl" it is "prepare 107 5_lvl".
        start.PrepareGame = [this](GameType type, const std::shared_ptr<Gameplay::IGameData>& data) {
            Note("prepare " + std::to_string(static_cast<int>(type)) +
                 (data ? " " + data->SaveDataKey().value_or("") : std::string()));
            models->PrepareData(type, data ? data->SaveDataKey().value_or("") : "default");
            // Kept so that tests can look into the game data that was handed over, such as its
            // level record.
            lastData = data;
        };
        // Returning false means that no ad was shown and the callback was not called, so the
        // caller has to go on by itself. When an ad is shown, the callback runs at once, before
        // the return.
        start.ShowGameStartInterstitial = [this](std::function<void()> onClosed) {
            if (!interstitialShows) {
                return false;
            }
            Note("interstitial");
            onClosed();
            return true;
        };
        start.LoadGameScene = [this](GameStartPlacement placement) { Note("load " + Name(placement)); };
        // The two answers are stored instead of run, so a test decides when the player chooses and
        // can try both from the same sheet.
        start.OpenContinueOrRestart = [this](const EventPlayRequest&, std::function<void()> restart,
                                             std::function<void()> resume) {
            Note("sheet");
            sheetRestart = std::move(restart);
            sheetResume = std::move(resume);
        };
        start.SetGameId = [this](GameType type, const std::optional<std::string>& id) {
            Note("game id " + std::to_string(static_cast<int>(type)) + " " + id.value_or("none"));
        };
        start.SendRestartAnalytics = [this](GameType) { Note("restart reports"); };
        start.DeleteSavedGame = [this](bool keep) { Note(keep ? "delete keeping stages" : "delete"); };
        // The progress is printed with std::to_string, which always writes six decimals: 0.5
        // becomes "0.500000". The words saved and restart appear only when their flags are set.
        start.StartGameWithInterstitial = [this](GameType type, GameStartPlacement placement,
                                                 const std::shared_ptr<Gameplay::IGameData>& data,
                                                 bool hasProgress, bool restartPlacement) {
            Note("start " + std::to_string(static_cast<int>(type)) + " " + Name(placement) + " progress " +
                 std::to_string(data ? data->LevelProgress() : -1) + (hasProgress ? " saved" : "") +
                 (restartPlacement ? " restart" : ""));
        };
        // Reads the member at each call, so a test can change playTimes between two starts.
        start.PlayTimesInCurrentSession = [this] { return playTimes; };
    }
    // The wrapper is taken down first, while the global server settings it was built under are
    // still in place; clearing them keeps them from reaching the next test.
    ~EventsBinding() override {
        wrapper.reset();
        Net::ServerSettings::Init(nullptr);
    }

    static std::string Name(GameStartPlacement placement) { return std::string(Base::NameOf(placement)); }
    void Note(std::string line) { calls.push_back(std::move(line)); }

    // Collects the shell's side of the framework anew for each wrapper. The event types go in as
    // they are, so what a test changes on types later reaches the objects the framework works
    // with.
    Core::EventsControllerInitializationManagers ShellManagers() {
        Core::EventsControllerInitializationManagers m;
        m.EventTypeControllers.assign(types.begin(), types.end());
        m.Settings = settings;
        m.AppController = app;
        m.ConfigController = remote;
        m.AbController = std::make_shared<Platform::NoAbTests>();
        m.VaneUtils = utils;
        m.CNetwork = std::make_shared<Net::CNetwork>(7, Net::CNetworkOptions{});
        m.Zendesk = std::make_shared<Fakes::FakeSupportDesk>();
        m.Awards = awards;
        return m;
    }
    // The crash reporter is looked up at this moment, so a test that wants to record crashes has
    // to install its recorder before calling Build.
    EventsCoreWrapper& Build() {
        // The test's crash recorder, when it installed one.
        services.Crashlytics = Platform::IVaneCrashlytics::Instance();
        services.Modules = GameModules();
        wrapper = std::make_unique<EventsCoreWrapper>(services, ShellManagers());
        return *wrapper;
    }
    // Leaves the model manager set to this game as a side effect; a test that needs another
    // current game has to prepare it afterwards.
    void SaveGame(GameType type, const std::string& key) {
        models->PrepareData(type, key);
        models->Save();
    }
    // Uses EXPECT because ASSERT cannot be used in a function that returns a value. A failed write
    // gives empty bytes and marks the test as failed.
    static std::vector<std::uint8_t> Pack(const LevelsData& levels) {
        auto bytes = DataSave::BinarySerializerFacade::TrySerialize(levels);
        EXPECT_TRUE(bytes);
        return bytes ? std::vector<std::uint8_t>(bytes.Value().begin(), bytes.Value().end())
                     : std::vector<std::uint8_t>{};
    }

    // Declared first and so destroyed last: the engine host outlives the members that may use the
    // engine.
    Engine::Gamehost host{Engine::DeviceProfile::ForWindow(100, 100, 160)};
    Fakes::ScopedRecordingAnalytics analytics;
    // Must stay above profile, folder and the others whose initializers use its directory and
    // stores; members are initialized in the order of declaration.
    Testing::SaveStacks stacks;
    // Also serves as the source of the parameters, so an entry put into its Values is what the
    // code under test reads as a remote flag.
    std::shared_ptr<Fakes::FakeConfigController> remote = std::make_shared<Fakes::FakeConfigController>();
    std::shared_ptr<Economy::ExtendedParamsProvider> params =
        std::make_shared<Economy::ExtendedParamsProvider>(remote, remote, nullptr);
    std::shared_ptr<Data::UserProfileManager> profile = std::make_shared<Data::UserProfileManager>(
        stacks.BinaryBackup, stacks.Binary, params, remote, nullptr);
    std::shared_ptr<Fakes::FakeRecordFolder> folder =
        std::make_shared<Fakes::FakeRecordFolder>(stacks.Dir.Path() / "games");
    std::shared_ptr<Fakes::FakeGameModelManager> models =
        std::make_shared<Fakes::FakeGameModelManager>(folder);
    std::shared_ptr<Fakes::FakeGameProfileManager> gameProfile =
        std::make_shared<Fakes::FakeGameProfileManager>(folder);
    std::shared_ptr<Fakes::FakeGameTimeManager> time = std::make_shared<Fakes::FakeGameTimeManager>(folder);
    std::shared_ptr<Fakes::FakeCoinsFacade> coins = std::make_shared<Fakes::FakeCoinsFacade>();
    std::shared_ptr<Fakes::FakeAdsManager> ads = std::make_shared<Fakes::FakeAdsManager>();
    std::shared_ptr<Fakes::FakeVaneUtils> utils = std::make_shared<Fakes::FakeVaneUtils>();
    std::shared_ptr<Fakes::FakeVaneAppController> app = std::make_shared<Fakes::FakeVaneAppController>();
    std::shared_ptr<Core::Settings::EventCoreSettingsScriptable> settings =
        std::make_shared<Core::Settings::EventCoreSettingsScriptable>();
    std::shared_ptr<Awards::AwardsManager> awards = std::make_shared<Awards::AwardsManager>();
    std::vector<std::string> log;
    std::vector<std::shared_ptr<FakeEventType>> types;
    // Filled by type id in the constructor; tests read from it what one type heard.
    std::map<std::uint32_t, std::shared_ptr<RecordingAnyLevels>> anyLevels;
    EventsBindingServices services;
    std::vector<std::string> calls;
    bool interstitialShows = false;
    std::int32_t playTimes = 0;
    std::shared_ptr<Gameplay::IGameData> lastData;
    std::function<void()> sheetRestart;
    std::function<void()> sheetResume;
    // Last member, so it is destroyed before the services and fakes it was built from.
    std::unique_ptr<EventsCoreWrapper> wrapper;
};

// Starts with 1 hint, so a reward of 3 gives 4, and 50 coins go to the coins facade. The custom
// reward changes neither, although the adapter still says it can be shown.
TEST_F(EventsBinding, TheRewardsAdapterPaysHintsAndCoinsIgnoresCustomAndSaturates) {
    EventsAdapterRewards rewards(ads, coins, profile);
    profile->SetHints(1);
    rewards.ClaimRewards({{Core::EventsRewardType::Hints, 3, {}},
                          {Core::EventsRewardType::Coins, 50, {}},
                          {Core::EventsRewardType::Custom, 7, "box"}});
    EXPECT_EQ(profile->Hints(), 4);
    EXPECT_EQ(coins->Added, 50);
    EXPECT_TRUE(rewards.CanShowReward(Core::EventsRewardType::Custom));

    // The amount is unsigned and larger than the signed hint counter can hold. The sum stops at
    // the largest signed value instead of wrapping round to a negative number, and a further 5
    // leaves it there.
    rewards.ClaimRewards({{Core::EventsRewardType::Hints, std::numeric_limits<std::uint32_t>::max(), {}}});
    EXPECT_EQ(profile->Hints(), std::numeric_limits<std::int32_t>::max());
    rewards.ClaimRewards({{Core::EventsRewardType::Hints, 5, {}}});
    EXPECT_EQ(profile->Hints(), std::numeric_limits<std::int32_t>::max());
}

// The constructor throws on a null service and names it. The last row, with all three missing,
// shows that the ads manager is checked before the others.
TEST_F(EventsBinding, TheRewardsAdapterNamesTheFirstMissingService) {
    const struct {
        bool ads, coins, profile;
        const char* expected;
    } cases[] = {{false, true, true, "AdsManager"},
                 {true, false, true, "CoinsFacade"},
                 {true, true, false, "UserProfileManager"},
                 {false, false, false, "AdsManager"}};
    for (const auto& c : cases) {
        try {
            EventsAdapterRewards rewards(c.ads ? ads : nullptr, c.coins ? coins : nullptr,
                                         c.profile ? profile : nullptr);
            // Reached only when the constructor did not throw, so a missing check is reported and
            // not passed over.
            ADD_FAILURE() << c.expected << " was not required";
        } catch (const Base::ArgumentNullException& error) {
            EXPECT_EQ(error.ParamName(), c.expected);
        }
    }
}

// Each row is one request and the full list of calls it leads to. The save key is the event id and
// the level id joined by an underscore, so event 5 with "lvl" gives "5_lvl". Types without a
// module, here 105, 114 and 999, start game type 0 but still get a placement, with mainScreen for
// the unknown 999.
TEST_F(EventsBinding, EachTypeIdStartsItsGameWithItsPlacement) {
    Build();
    const struct {
        std::uint32_t type;
        const char* levelId;
        std::vector<std::string> expected;
    } cases[] = {
        {101, "lvl", {"game id 101 lvl", "prepare 101 5_lvl", "start 101 pfhScreen progress 0.000000"}},
        {101, "", {"prepare 0", "load pfhScreen"}},
        {103, "lvl", {"game id 103 lvl", "prepare 103 5_lvl", "start 103 bookStoryScreen progress 0.000000"}},
        {104, "lvl", {"prepare 0", "load liveopsScreen"}},
        {105, "lvl", {"game id 0 lvl", "prepare 0 5_lvl", "start 0 teamRaceScreen progress 0.000000"}},
        {106,
         "lvl",
         {"game id 106 lvl", "prepare 106 5_lvl", "start 106 crocoQuestScreen progress 0.000000"}},
        {107, "lvl", {"game id 107 lvl", "prepare 107 5_lvl", "start 107 liveopsScreen progress 0.000000"}},
        {111, "lvl", {"prepare 0", "load liveopsScreen"}},
        {114, "lvl", {"game id 0 lvl", "prepare 0 5_lvl", "start 0 teamRaceNoTeamScreen progress 0.000000"}},
        {999, "lvl", {"game id 0 lvl", "prepare 0 5_lvl", "start 0 mainScreen progress 0.000000"}},
    };
    for (const auto& c : cases) {
        // One wrapper serves all the rows, so the log is emptied before each request.
        calls.clear();
        wrapper->Levels().RequestLevelStart({.EventType = c.type, .EventId = 5, .LevelId = c.levelId});
        EXPECT_EQ(calls, c.expected) << c.type << " '" << c.levelId << "'";
    }
}

// Type 104 starts the default game, and the counters in the player's profile move with it. The
// attempt counter grows on each start, while the started levels counter grows only when the game
// has no counted pairs yet.
TEST_F(EventsBinding, ADefaultGameCountsTheAttemptAndStartedLevelsOnlyWithoutPairs) {
    Build();
    const EventPlayRequest request{.EventType = 104, .EventId = 5, .LevelId = "lvl"};
    gameProfile->PrepareGame(GameType::Default, "default");
    wrapper->Levels().RequestLevelStart(request);
    EXPECT_EQ(profile->Profile().LevelAttempt, 1);
    EXPECT_EQ(profile->TotalStartedLevels(), 1);
    EXPECT_EQ(profile->LastShowInter(), Corvane::Core::DateTime()) << "no game played this session";

    // Four counted pairs mark the level as already begun, so the second start raises the attempts
    // to 2 and leaves the started levels at 1.
    gameProfile->Change([](Data::GameProfileData& data) { data.TotalCountPairs = 4; });
    // With a game played in this session the start also sets the time of the last interstitial,
    // which stayed at its default value before.
    playTimes = 1;
    wrapper->Levels().RequestLevelStart(request);
    EXPECT_EQ(profile->Profile().LevelAttempt, 2);
    EXPECT_EQ(profile->TotalStartedLevels(), 1) << "pairs counted: the level had started";
    EXPECT_NE(profile->LastShowInter(), Corvane::Core::DateTime());

    calls.clear();
    // Now the ad is shown and the scene is loaded from its closing callback, so "load" comes after
    // "interstitial" and appears only once.
    interstitialShows = true;
    wrapper->Levels().RequestLevelStart(request);
    EXPECT_EQ(calls, (std::vector<std::string>{"prepare 0", "interstitial", "load liveopsScreen"}));
}

// The sheet appears only when three things meet: a saved game under the key, progress above zero,
// and a module that offers the choice. The test takes away the progress first and the offer last.
TEST_F(EventsBinding, ASavedEventGameWithProgressAsksContinueOrRestart) {
    Build();
    SaveGame(GameType::Postcard, "5_lvl");
    ASSERT_TRUE(models->Exists(GameType::Postcard, "5_lvl"));

    // A saved game that goes on is logged without a "game id" line, unlike a fresh start; the word
    // saved at the end shows that the file was found.
    calls.clear();
    wrapper->Levels().RequestLevelStart({.EventType = 107, .EventId = 5, .LevelId = "lvl", .Progress = 0});
    EXPECT_EQ(calls, (std::vector<std::string>{"prepare 107 5_lvl",
                                               "start 107 liveopsScreen progress 0.000000 saved"}))
        << "progress 0: no sheet";

    calls.clear();
    wrapper->Levels().RequestLevelStart({.EventType = 107, .EventId = 5, .LevelId = "lvl", .Progress = 0.5f});
    EXPECT_EQ(calls, (std::vector<std::string>{"sheet"}));
    // Until the player answers, nothing but the sheet happens. Going on keeps the progress of 0.5
    // from the request.
    sheetResume();
    EXPECT_EQ(calls, (std::vector<std::string>{"sheet", "prepare 107 5_lvl",
                                               "start 107 liveopsScreen progress 0.500000 saved"}));

    calls.clear();
    anyLevels[107]->Heard.clear();
    // Restarting prepares the saved game first, so that the reports and the deletion apply to it.
    // It then prepares the same key again and starts from zero, not from the 0.5 of the request.
    sheetRestart();
    EXPECT_EQ(calls, (std::vector<std::string>{"prepare 107 5_lvl", "game id 107 lvl", "restart reports",
                                               "delete", "prepare 107 5_lvl",
                                               "start 107 liveopsScreen progress 0.000000 restart"}));
    // The restart counts as a loss for the listening types. No event game is set as current in
    // this test, so the level id they hear is "default".
    EXPECT_EQ(anyLevels[107]->Heard, (std::vector<std::string>{"lose default 107"})) << "AnyLevelLose(false)";

    SaveGame(GameType::CrocoQuest, "5_lvl");
    calls.clear();
    wrapper->Levels().RequestLevelStart({.EventType = 106, .EventId = 5, .LevelId = "lvl", .Progress = 0.5f});
    EXPECT_EQ(calls.front(), "prepare 106 5_lvl") << "croco quest never asks";
}

// A result goes to all the types, not just the one whose game was played: each hears the mode 107
// of the postcard game but gets details in its own format.
TEST_F(EventsBinding, GameResultsCarryEachTypesDetails) {
    Build();
    models->PrepareData(GameType::Postcard, "x");
    gameProfile->PrepareGame(GameType::Postcard, "x");
    gameProfile->Change([](Data::GameProfileData& data) {
        data.HintsUsed = 2;
        data.UserScore = 340;
    });
    time->Seconds = 61.5f;
    wrapper->AnyLevelCompleted(true);
    // From here on the current game data names level "lvl_3", so the loss is heard with that id,
    // while the win before it was heard as "default".
    gameProfile->SetCurrentGameData(std::make_shared<EventsCoreGameData>(
        EventPlayRequest{.EventType = 107, .EventId = 5, .LevelId = "lvl_3"}, nullptr, nullptr));
    wrapper->AnyLevelLose(true);

    EXPECT_EQ(anyLevels[101]->Heard, (std::vector<std::string>{"completed default 107", "lose lvl_3 107"}));
    const auto& holiday = anyLevels[101]->Details;
    const auto expectedHoliday = EventPreparationLevelAdditionalData{61.5f, {{"Hint", "2"}}, 340};
    EXPECT_EQ(std::any_cast<EventPreparationLevelAdditionalData>(holiday[0]), expectedHoliday);
    EXPECT_EQ(std::any_cast<EventPreparationLevelAdditionalData>(holiday[1]), expectedHoliday);
    // The same record is expected for the win and for the loss, because this module does not look
    // at the facts.
    for (const auto& details : anyLevels[111]->Details) {
        EXPECT_EQ(std::any_cast<WaterSortEventLevelData>(details),
                  (WaterSortEventLevelData{1.0f, RoundLogic::RoundToInt, false}));
    }
    const auto& snakes = anyLevels[104]->Details;
    ASSERT_EQ(snakes.size(), 2u);
    EXPECT_EQ(std::any_cast<SnakesAndLaddersEventLevelData>(snakes[0]),
              (SnakesAndLaddersEventLevelData{true, 1.0f}));
    EXPECT_FALSE(snakes[1].has_value()) << "a lost game has no snakes-and-ladders entry";
    // The postcard module declares no function for details, so its receivers get an empty any.
    EXPECT_FALSE(anyLevels[107]->Details[0].has_value());
}

// The flag decides whether the level's record from the pack travels with the game data. Without it
// the same game starts, but with a null LevelData.
TEST_F(EventsBinding, AnEventLevelCarriesItsPackRecordOnlyWithSeedGenLo) {
    LevelsData levels;
    levels.Levels.Add("lvl_7", {"lvl_7", {{"0123abcd", 3}, {"4567", 5}}});
    // Each type gets the same pack, so both event types of the loop find level "lvl_7" in their
    // own file.
    for (const auto& type : types) {
        type->PackFile = Pack(levels);
    }
    Build();
    // A holiday level is a game of its own type, as a postcard level is.
    for (const auto& [eventType, gameType] : {std::pair{101U, "101"}, std::pair{107U, "107"}}) {
        SCOPED_TRACE(eventType);
        // The second round of the loop would otherwise start with the flag left on by the first.
        remote->Values.erase("seed_gen_lo");
        const EventPlayRequest request{.EventType = eventType, .EventId = 42, .LevelId = "lvl_7"};
        wrapper->Levels().RequestLevelStart(request);
        auto data = std::dynamic_pointer_cast<EventsCoreGameData>(lastData);
        ASSERT_TRUE(data);
        EXPECT_EQ(data->LevelData(), nullptr) << "seed_gen_lo off: a plain game of that type";
        // rfind with position 0 looks only at the start of the line, so this is a test for a
        // prefix.
        EXPECT_EQ(calls.back().rfind(std::string("start ") + gameType + " ", 0), 0U) << calls.back();

        // The flag is read again on each request, so turning it on needs no new wrapper.
        remote->Values["seed_gen_lo"] = 1;
        calls.clear();
        wrapper->Levels().RequestLevelStart(request);
        data = std::dynamic_pointer_cast<EventsCoreGameData>(lastData);
        ASSERT_TRUE(data && data->LevelData());
        // The record arrives whole: the id and both pairs, in the order of the pack.
        EXPECT_EQ(*data->LevelData(), (EventsCoreGameData::Level{"lvl_7", {{"0123abcd", 3}, {"4567", 5}}}));
        EXPECT_EQ(data->LevelId(), "lvl_7");
        EXPECT_EQ(data->SaveDataKey(), "42_lvl_7");
        // The order of steps is the same as for any event game. Only the holiday's placement
        // differs, pfhScreen against liveopsScreen for the postcard.
        EXPECT_EQ(calls, (std::vector<std::string>{"game id " + std::string(gameType) + " lvl_7",
                                                   "prepare " + std::string(gameType) + " 42_lvl_7",
                                                   "start " + std::string(gameType) +
                                                       (eventType == 101 ? " pfhScreen" : " liveopsScreen") +
                                                       " progress 0.000000"}));
    }
}

// Reads packs directly, without a wrapper. No case gives a record, but they differ in the report:
// a missing file is quiet, while bytes that cannot be read, a pack without levels and a pack
// without the wanted level each leave one error.
TEST_F(EventsBinding, ALevelPackThatCannotServeTheLevelIsReportedAndGivesNone) {
    LevelsData empty;
    LevelsData other;
    other.Levels.Add("lvl_1", {"lvl_1", {}});
    // Five bytes that do not form a pack. The wording of that error is not fixed here, so its
    // message is null in the table and is only checked for not being empty.
    const std::vector<std::uint8_t> garbage{1, 2, 3, 4, 5};
    const struct {
        const char* name;
        std::optional<std::vector<std::uint8_t>> bytes;
        std::optional<Platform::ExceptionReason> reason;
        const char* message;
    } cases[] = {
        {"missing", std::nullopt, std::nullopt, ""},
        {"garbage", garbage, Platform::ExceptionReason::converting_exception, nullptr},
        {"no map", Pack(empty), Platform::ExceptionReason::invalid_value, "levels are null"},
        {"unknown id", Pack(other), Platform::ExceptionReason::invalid_value, "no data for id lvl_9"},
    };
    for (const auto& c : cases) {
        // The reports pile up over the rows, so each row compares with the count before it.
        const auto before = stacks.Errors->Reports().size();
        const EventPlayRequest request{.EventType = 107, .EventId = 42, .LevelId = "lvl_9"};
        // The span only looks at the bytes in the table row, which lives on through the call.
        EXPECT_EQ(EventLevelRecords::Read(request,
                                          c.bytes ? std::optional<std::span<const std::uint8_t>>(*c.bytes)
                                                  : std::nullopt,
                                          *stacks.Errors.Shared()),
                  nullptr)
            << c.name;
        const auto reports = stacks.Errors->Reports();
        if (!c.reason) {
            EXPECT_EQ(reports.size(), before) << c.name;
            continue;
        }
        // Needed before reports.back(), which must be this row's own report and not an older one.
        ASSERT_EQ(reports.size(), before + 1) << c.name;
        // The mode in the source is the event type from the request, and the object is the event
        // id as text.
        EXPECT_EQ(reports.back().Source, "[GameDataError] Type: content_file, Mode: 107") << c.name;
        EXPECT_EQ(reports.back().Reason, *c.reason) << c.name;
        EXPECT_EQ(reports.back().Object, "42") << c.name;
        if (c.message) {
            EXPECT_EQ(reports.back().Message, c.message) << c.name;
        } else {
            EXPECT_FALSE(reports.back().Message.value_or("").empty()) << c.name;
        }
    }
}

// Names are matched by the event id with its underscore and the .bin ending. For event 42 the
// files "42_a.bin" and "42_.bin" go, while "420_a.bin" stays because the underscore does not
// follow 42, and "42_a.txt" stays for its ending.
TEST_F(EventsBinding, AFinishedEventTakesOnlyItsOwnSavedGames) {
    namespace fs = std::filesystem;
    const fs::path postcards = services.PersistentDirectory / "save" / "game" / "lo";
    // This is a folder, although its name fits the pattern; it must survive, since only files are
    // taken.
    fs::create_directories(postcards / "42_b.bin");
    for (const char* name : {"42_a.bin", "42_.bin", "420_a.bin", "42_a.txt", "7_a.bin"}) {
        // The stream is a temporary, so the file is written and closed before the next name.
        std::ofstream(postcards / name) << "x";
    }
    Build().OnEventFinished(107, 42);
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(postcards)) {
        left.push_back(entry.path().filename().string());
    }
    // A directory is listed in no fixed order, so the names are sorted before the comparison.
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"420_a.bin", "42_a.txt", "42_b.bin", "7_a.bin"}));
    EXPECT_EQ(wrapper->FinishedEvents(), (std::set<std::uint32_t>{42}));
    // A type without a folder of saved games is no error, and the event still counts as finished.
    wrapper->OnEventFinished(103, 9); // no folder: nothing to do
    EXPECT_EQ(wrapper->FinishedEvents(), (std::set<std::uint32_t>{9, 42}));
}

TEST_F(EventsBinding, TheLevelsAdapterFollowsWonLevels) {
    Build();
    std::vector<std::uint32_t> counts;
    // The token is kept in a variable so that the subscription lasts to the end of the test.
    const auto token = wrapper->Levels().CompletedLevelsCountChanged().Subscribe(
        [&](std::uint32_t count) { counts.push_back(count); });
    // Finishing levels without winning them raises nothing; only the change of the won levels is
    // passed on, which is why counts holds a single 3.
    profile->Set(&UserData::UserProfileData::TotalFinishedLevels, 9);
    profile->Set(&UserData::UserProfileData::TotalFinishedWinLevels, 3);
    EXPECT_EQ(counts, (std::vector<std::uint32_t>{3}));
    EXPECT_EQ(wrapper->Levels().CompletedLevelsCount(), 3u);
}

// The adapter watches the whole profile but reports only the step from open to completed. Changes
// to hints before and after it must not raise anything, and the event comes once.
TEST_F(EventsBinding, TheTutorialAdapterRaisesOnceAndOnlyWhenTheTutorialWasOpen) {
    int raised = 0;
    EventsAdapterTutorial open(profile);
    const auto token = open.TutorialCompleted().Subscribe([&] { ++raised; });
    profile->Set(&UserData::UserProfileData::Hints, 2);
    EXPECT_EQ(raised, 0);
    profile->Set(&UserData::UserProfileData::IsTutorialComplete, true);
    profile->Set(&UserData::UserProfileData::Hints, 3);
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(open.IsTutorialCompleted());

    int late = 0;
    // This adapter is made when the tutorial is already complete. Even going back to open and
    // completing it again raises nothing, because the state at construction decides.
    EventsAdapterTutorial done(profile);
    const auto lateToken = done.TutorialCompleted().Subscribe([&] { ++late; });
    profile->Set(&UserData::UserProfileData::IsTutorialComplete, false);
    profile->Set(&UserData::UserProfileData::IsTutorialComplete, true);
    EXPECT_EQ(late, 0);
}

// Lets a test change the answer after the wrapper was built.
struct BannerType final : Platform::IBannerTypeProvider {
    bool Custom = false;
    bool UseCustomBanners() const override { return Custom; }
};

TEST_F(EventsBinding, TheBannerTypeIsCustomOrStandard) {
    auto banners = std::make_shared<BannerType>();
    services.BannerType = banners;
    Build();
    // The banner type is asked for at each call and not remembered, so the switch below takes
    // effect without a new wrapper.
    EXPECT_EQ(wrapper->Controller().Network().AdapterBanner()->GetBannerType(), "standard");
    banners->Custom = true;
    EXPECT_EQ(wrapper->Controller().Network().AdapterBanner()->GetBannerType(), "custom");
}

// Segments come from two rules. Book and postcard types look at won events and need a flag; types
// 104 and 111 look at the games played in a day. Type 105, which has no module, gets 0.
TEST_F(EventsBinding, SegmentsByTypeFlagsAndGamesADay) {
    Corvane::Core::DateTime today(2024, 6, 10);
    // The statistics take the date from this variable, so the test moves from day to day by
    // assigning to it.
    services.LevelStats = std::make_shared<Data::LevelStatsManager>(stacks.Text, [&] { return today; });
    std::vector<LiveOps::LiveOpsFinishedEvent> legacy;
    // Gives a fresh copy of legacy at each call, so later changes to the list are seen by the next
    // lookup.
    services.LegacyFinishedEvents = [&] {
        return std::make_shared<const std::vector<LiveOps::LiveOpsFinishedEvent>>(legacy);
    };
    Build();
    auto& levels = wrapper->Levels();
    remote->Values["bookstory_segmentation_enabled"] = 0;
    EXPECT_EQ(levels.GetSegmentationParameter(103), 0);
    // A won event is now on record but gives no segment yet; the flag set next makes the same
    // event count for both types.
    legacy.push_back({1, 0, LiveOps::LiveOpsEventState::Won});
    EXPECT_EQ(levels.GetSegmentationParameter(107), 0) << "both flags off";
    remote->Values["lo_segmentation_enabled"] = 1;
    EXPECT_EQ(levels.GetSegmentationParameter(103), 1);
    EXPECT_EQ(levels.GetSegmentationParameter(107), 1);
    // With the only old event lost, the segment falls back to 0, so having taken part is not
    // enough.
    legacy.front().State = LiveOps::LiveOpsEventState::Lost;
    EXPECT_EQ(levels.GetSegmentationParameter(107), 0);
    // The postcard module also counts the wins its own type reports, so 107 returns to segment 1
    // without any old event.
    types[0]->Finished = 2; // the postcard type's wins
    EXPECT_EQ(levels.GetSegmentationParameter(107), 1);
    EXPECT_EQ(levels.GetSegmentationParameter(105), 0);

    int played = 0;
    // The pairs sit on the edges of the ranges: 3 and 13 games share segment 2, 14 begins segment
    // 3, and 45 and 46 fall on either side of the edge between 4 and 5.
    for (const auto& [games, segment] :
         std::vector<std::pair<int, int>>{{2, 1}, {3, 2}, {13, 2}, {14, 3}, {45, 4}, {46, 5}, {75, 6}}) {
        today = Corvane::Core::DateTime(2024, 6, 9);
        // played carries over between the rows, so each row adds only the difference: going from 3
        // to 13 tracks ten more games on the ninth.
        for (; played < games; ++played) {
            services.LevelStats->TrackLevelPassed(1);
        }
        // Games are tracked on one day and the segment is asked for on the next, so the count
        // being tested is that of the day before.
        today = Corvane::Core::DateTime(2024, 6, 10);
        EXPECT_EQ(levels.GetSegmentationParameter(104), segment) << games;
        EXPECT_EQ(levels.GetSegmentationParameter(111), segment) << games;
    }
}

// A failing service must not stop the caller: the exception is caught inside, sent on as one crash
// message with its text, and the answer is the neutral segment 0.
TEST_F(EventsBinding, AThrowingLookupGoesToTheCrashReporterAndGivesZero) {
    // Created before Build, which picks up the crash reporter that is installed at that time.
    Fakes::ScopedRecordingCrashlytics crashes;
    services.LegacyFinishedEvents =
        []() -> std::shared_ptr<const std::vector<LiveOps::LiveOpsFinishedEvent>> {
        throw Base::InvalidOperationException("not initialised");
    };
    Build();
    EXPECT_EQ(wrapper->Levels().GetSegmentationParameter(107), 0);
    ASSERT_EQ(crashes.Messages().size(), 1u);
    EXPECT_NE(crashes.Messages()[0].find("not initialised"), std::string::npos);
}

// A title that is missing or cannot be read does not wipe out the last good one. Before the first
// good title the answer is an empty string.
TEST_F(EventsBinding, TheTitleCacheKeepsTheLastGoodTitle) {
    Build();
    const EventPlayRequest request{.EventType = 107, .EventId = 5};
    EXPECT_EQ(wrapper->GetEventTitle(request), "");
    types[0]->Title = "Spring";
    EXPECT_EQ(wrapper->GetEventTitle(request), "Spring");
    types[0]->Title.reset();
    EXPECT_EQ(wrapper->GetEventTitle(request), "Spring");
    types[0]->Title = "Summer";
    // The type now has a new title but throws when asked, so the old "Spring" is still given; once
    // it stops throwing, "Summer" replaces it.
    types[0]->ThrowOnTitle = true;
    EXPECT_EQ(wrapper->GetEventTitle(request), "Spring");
    types[0]->ThrowOnTitle = false;
    EXPECT_EQ(wrapper->GetEventTitle(request), "Summer");
}

// The rows form a sequence, because each depends on whether the bar was left shown or hidden by
// the window before. Do not reorder them without working out the calls again.
TEST_F(EventsBinding, TheStatusBarFollowsEachOpenedWindowAndShowsAgainOnlyAfterAHide) {
    using Corvane::Core::StatusBarStyle;
    struct Case {
        OpenedWindowStatusBar Window;
        std::vector<std::string> Calls;
    };
    // The second window finds the bar already shown and sends only its style. Hiding has no such
    // check: two windows in a row without a bar send "hide" twice, and the last window then has to
    // show it again.
    const std::vector<Case> cases{
        // The loading screen is dark whatever it asks.
        {{.IsLoadingScreen = true, .WantsStatusBar = false, .Style = StatusBarStyle::Light},
         {"show", "style 2"}},
        {{.WantsStatusBar = true, .Style = StatusBarStyle::Light}, {"style 1"}},
        {{.WantsStatusBar = false, .Style = StatusBarStyle::Dark}, {"hide"}},
        {{.WantsStatusBar = false}, {"hide"}},
        {{.WantsStatusBar = true, .Style = StatusBarStyle::Dark}, {"show", "style 2"}},
    };
    // Starting from a hidden bar is what makes the first window send "show".
    utils->StatusBarShown = false;
    Build();
    for (std::size_t i = 0; i < cases.size(); ++i) {
        utils->StatusBarCalls.clear();
        wrapper->Ui().OnWindowOpened(cases[i].Window);
        EXPECT_EQ(utils->StatusBarCalls, cases[i].Calls) << "window " << i;
    }
}

// Both places would allow a popup, yet the type is asked just once, so the first place that shows
// one ends the search. When neither place allows it, the answer is false although the type would
// still take it.
TEST_F(EventsBinding, APopupGoesToTheMainMenuFirstThenTheWinScreen) {
    bool menu = true;
    bool win = true;
    services.MainMenuMayShowPopup = [&] { return menu; };
    services.WinScreenMayShowPopup = [&] { return win; };
    types[0]->TakesPopup = true;
    Build();
    // Drops what the types logged while the wrapper was built, so only the popup attempt is left.
    log.clear();
    EXPECT_TRUE(wrapper->TryToShowPopup());
    EXPECT_EQ(log, (std::vector<std::string>{"107 TryShowPopup"}));
    menu = false;
    win = false;
    EXPECT_FALSE(wrapper->TryToShowPopup());
}

// Follows one match event through the preparation wrapper to the score points the types hear and,
// with the flag on, to a step in the widget queue.
TEST_F(EventsBinding, AMatchIsOneScorePointAndWithTheToastFlagAWidgetStep) {
    Build();
    auto events = std::make_shared<Gameplay::GameEvents>();
    auto queues = std::make_shared<Queue::VaneQueueManager>();
    int animations = 0;
    std::function<void()> animationDone;
    PreparationWrapper::Services parts;
    parts.GameEvents = events;
    parts.GameModel = models;
    parts.GameProfile = gameProfile;
    parts.QueueManager = queues;
    parts.Params = params;
    // Passed as a function, so the wrapper is looked up when it is needed.
    parts.Events = [this] { return wrapper.get(); };
    parts.HasGameWindow = [] { return true; };
    // Reports each animation as started, counts it and keeps the callback, which leaves the
    // queue's step waiting until the test calls it.
    parts.TryStartWidgetAnimation = [&](std::function<void()> done) {
        animationDone = std::move(done);
        return ++animations > 0;
    };
    PreparationWrapper preparation(parts);
    preparation.Initialize();
    EXPECT_TRUE(preparation.IsInitialized());
    const auto match = [&] { (void)events->InvokeMatch({}, Gameplay::MatchEventData{}); };

    // The current game type decides whether a match counts. The same event gives nothing in the
    // tutorial and one point in the default game.
    models->PrepareData(GameType::Tutorial, "tutorial");
    match();
    EXPECT_TRUE(anyLevels[101]->Heard.empty()) << "no point in the tutorial";
    models->PrepareData(GameType::Default, "default");
    match();
    // One point, the level id "default" and the mode 0 of the default game.
    EXPECT_EQ(anyLevels[101]->Heard, (std::vector<std::string>{"points 1 default 0"}));
    EXPECT_EQ(queues->GetQueue(PreparationWrapper::WidgetQueue).Count(), 0u) << "the toast flag is off";

    // Set after Initialize and still followed, so the flag is read for each match. The score point
    // does not depend on it; only the widget step does.
    remote->Values["pfh_tost_enabled"] = 1;
    match();
    auto& queue = queues->GetQueue(PreparationWrapper::WidgetQueue);
    EXPECT_EQ(queue.Count(), 1u);
    EXPECT_TRUE(queue.HasTakId("GameScreenWidget"));
    EXPECT_EQ(animations, 1);
    ASSERT_TRUE(animationDone) << "the step waits for the animation";
    // Finishes the step that was left waiting, before the objects its callback may use go out of
    // scope.
    animationDone();
}

// The game scene's windows as the game hands them over: a result window at
// the bottom of a stack the test pushes onto and pops.
class HandedOverWindows : public ::testing::Test {
protected:
    // Member initializers run before this body, so the adapter is constructed with services before
    // these callbacks are set; the tests rely on it calling them all the same.
    HandedOverWindows() {
        services.WindowsManager = [this] { return menu; };
        services.Back = [this] { log.push_back("services back"); };
        // The three functions answer which windows the scene has, whether the result window is on
        // top, and how to go back one window. The scene's windows are null once it is gone, and a
        // stack of size 1 means the result window stands alone.
        adapter.SetWinScreenWindows(
            {[this]() -> VaneUI::IWindowsManager* { return sceneGone ? nullptr : game; },
             [this] { return stack.size() == 1; },
             [this] {
                 log.push_back("scene back");
                 stack.pop_back();
             }});
    }
    VaneUI::IWindowsManager* Events() { return Core::WindowsManagerOf(&adapter); }
    // A card's opening: the events' windows while it runs, and its answer.
    bool OpenFromCard(bool opens) {
        return adapter.OpenFromWinScreen([&] {
            // Recorded inside the callback, because during the opening the windows must already be
            // available, even when nothing ends up being opened.
            seenWhileOpening = Events();
            if (opens) {
                stack.push_back("card screen");
            }
            // The answer tells the adapter whether to keep the scene's windows after the callback
            // has ended.
            return opens;
        });
    }

    Engine::Gamehost host{Engine::DeviceProfile::ForWindow(100, 100, 160)};
    // Made after host, which is declared above it, since creating a game object uses the engine.
    Fakes::FakeWindowsManager* game =
        Engine::GameObject::Create("GameWindows")->AddComponent<Fakes::FakeWindowsManager>();
    VaneUI::IWindowsManager* menu = nullptr;
    EventsBindingServices services;
    EventsAdapterUi adapter{services, nullptr};
    // Plain names stand for windows; only the size of the stack matters to the adapter's question.
    std::vector<std::string> stack{"result"};
    std::vector<std::string> log;
    bool sceneGone = false;
    VaneUI::IWindowsManager* seenWhileOpening = nullptr;
};

// Only a screen opened from a result card gets the scene's windows: while it
// and its popups stand over the result window; back there, and for any other
// window, the events have none, so nothing of theirs covers the board.
TEST_F(HandedOverWindows, ServeOnlyAScreenOpenedFromACardWhileItStands) {
    EXPECT_EQ(Events(), nullptr) << "handed over, but no card opened anything";
    // With no screen from a card standing, the way back is the one of the services and the stack
    // is left alone.
    adapter.ReturnToWinScreen();
    EXPECT_EQ(log, std::vector<std::string>{"services back"});

    ASSERT_TRUE(OpenFromCard(true));
    EXPECT_EQ(seenWhileOpening, game);
    EXPECT_EQ(Events(), game) << "the screen stands: its popups open over it";
    // The stack goes from 2 to 3 and back to 2 without reaching the result window, so the windows
    // stay available.
    stack.push_back("popup");
    stack.pop_back();
    EXPECT_EQ(Events(), game) << "its popup closed, the screen still stands";
    log.clear();
    // This time the scene's own way back is used, which takes the card's screen off the stack and
    // leaves the result window.
    adapter.ReturnToWinScreen();
    EXPECT_EQ(log, std::vector<std::string>{"scene back"});
    EXPECT_EQ(Events(), nullptr) << "back on the result window";
    // The stack has size 2 again, just as it had with the card's screen. The null answer shows
    // that the size alone does not bring the windows back; only a new opening from a card does.
    stack.push_back("another window");
    EXPECT_EQ(Events(), nullptr) << "another window over the result window is not the card's";
    stack.pop_back();

    EXPECT_FALSE(OpenFromCard(false));
    EXPECT_EQ(seenWhileOpening, game);
    EXPECT_EQ(Events(), nullptr) << "an opening that opened nothing keeps nothing";

    ASSERT_TRUE(OpenFromCard(true));
    // The card's screen is still on the stack when the scene goes, so the adapter has to drop its
    // claim on the null windows themselves.
    sceneGone = true;
    EXPECT_EQ(Events(), nullptr) << "the scene gone with the screen on it";
    // The scene's windows can be had again and the stack still has size 2, yet the events get
    // none: the claim ended when the windows were found missing.
    sceneGone = false;
    EXPECT_EQ(Events(), nullptr) << "and nothing kept from it";
}

// The menu's windows, when the game has them, stay the events' ones even for
// an opening from a card, and the way back is the services' one.
TEST_F(HandedOverWindows, TheMenusWindowsComeFirst) {
    Fakes::FakeWindowsManager* menuWindows =
        Engine::GameObject::Create("MenuWindows")->AddComponent<Fakes::FakeWindowsManager>();
    // Assigned before the card opens, since the services' windows are asked first and the scene's
    // are used only when those are null.
    menu = menuWindows;
    ASSERT_TRUE(OpenFromCard(true));
    EXPECT_EQ(seenWhileOpening, menuWindows);
    // The opened screen is on the test's stack, but going back does not touch it, because with the
    // menu's windows in use the scene's way back is not called.
    adapter.ReturnToWinScreen();
    EXPECT_EQ(log, std::vector<std::string>{"services back"});
}

} // namespace
} // namespace Corvane::Tallyrun::Events::Binding
