// The holiday event from an installed fixture, on the framework as the game
// builds it: the binding's wrapper with its adapters, scripted games whose
// matches and results reach the event through the binding, the awards
// manager offline and the module's files read back by a later run.
#include "HolidayRunFixture.h"
#include "awards/AwardsDataManager.h"
#include "economy/params/ExtendedParamsProvider.h"
#include "events/framework/binding/EventsAdapterLevels.h"
#include "events/framework/binding/EventsCoreWrapper.h"
#include "events/framework/binding/PreparationWrapper.h"
#include "events/holiday/module/HolidayIdentity.h"
#include "fakes/FakeAdsManager.h"
#include "fakes/FakeCoinsFacade.h"
#include "fakes/FakeGameRecords.h"
#include "records/RecordsTestSupport.h"
#include "records/user/UserProfileManager.h"
#include "session/api/events/EventsCoreGameData.h"
#include "session/events/GameEvents.h"

#include <algorithm>
#include <fstream>

namespace Corvane::Tallyrun::Events::Preparation {
namespace {

using Gameplay::GameType;
using Testing::State;

// The game being played: its type and id, nothing saved (every type the
// game has, those without a saved form too).
class ScriptedGameModel final : public Data::IGameModelManager {
public:
    Gameplay::GameType GameType() const override { return _type; }
    const std::string& GameId() const override { return _id; }
    // There is no board behind these games, so matches come straight from PlayGame through the
    // game events.
    std::shared_ptr<Gameplay::BoardModel> Model() const override { return nullptr; }
    void PrepareData(Gameplay::GameType type, const std::string& id) override {
        _type = type;
        _id = id;
    }
    bool Exists(Gameplay::GameType, const std::string&) const override { return false; }
    void Save() override {}
    void SetModel(std::shared_ptr<Gameplay::BoardModel>) override {}
    void DeleteData(bool) override {}

private:
    Gameplay::GameType _type = Gameplay::GameType::Default;
    std::string _id;
};

// Runs the event module inside the real framework wrappers, with fakes for profile, time, coins
// and ads around it. Tests install a fixture, start the module, then drive it either by matches
// sent through gameEvents or by calling game with a level's result, and check the analytics, the
// live event and its files.
class HolidayGame : public Testing::HolidayRun {
protected:
    HolidayGame() {
        services.UserProfile = profile;
        services.GameProfile = gameProfile;
        services.GameModel = models;
        services.GameTime = time;
        services.Params = params;
        services.Coins = std::make_shared<Fakes::FakeCoinsFacade>();
        services.Ads = std::make_shared<Fakes::FakeAdsManager>();
        services.PersistentDirectory = dir / "persistent";
        services.Modules.Modules = {HolidayIdentity()};
        // Stands in for opening a game: it makes the requested game the current one and records
        // the request in started. Without data the id is "default"; data without a save key gives
        // an empty id.
        services.LevelStart.PrepareGame = [this](GameType type,
                                                 const std::shared_ptr<Gameplay::IGameData>& data) {
            models->PrepareData(type, data ? data->SaveDataKey().value_or("") : "default");
            gameProfile->SetCurrentGameData(data);
            started.push_back({type, data});
        };
    }
    ~HolidayGame() override {
        // Both steps are done here and not left to the base destructor, where a virtual call would
        // no longer reach this class's StopFramework.
        preparation.reset();
        Stop();
    }

    void InitializeFramework(Core::EventsControllerInitializationManagers m) override {
        game = std::make_unique<Binding::EventsCoreWrapper>(services, std::move(m));
        Binding::PreparationWrapper::Services parts;
        parts.GameEvents = gameEvents;
        parts.GameModel = models;
        parts.GameProfile = gameProfile;
        // Looks the wrapper up at each call, so the preparation wrapper sees the one in use at
        // that time, or null once it has been reset.
        parts.Events = [this] { return game.get(); };
        preparation = std::make_unique<Binding::PreparationWrapper>(parts);
        preparation->Initialize();
    }
    void StopFramework() override {
        // Goes before the game wrapper, since it reaches that wrapper through its Events callback.
        preparation.reset();
        game.reset();
    }

    // A game of that type, as the menu starts one, with `matches` pairs
    // matched on its board.
    void PlayGame(GameType type, int matches) {
        models->PrepareData(type, "default");
        // Clears the data left by an earlier event level, so the game counts as an ordinary one.
        // With zero matches the method just makes this game the current one, for tests that report
        // the result themselves.
        gameProfile->SetCurrentGameData(nullptr);
        for (int i = 0; i < matches; ++i) {
            (void)gameEvents->InvokeMatch({}, Gameplay::MatchEventData{});
        }
    }
    // The event's record as a later run reads it from the module's files.
    EventPersistantData SavedRecord(std::uint32_t id) {
        // A new storage has nothing in memory from the running module, so a change that was not
        // written to the files does not show up here. The record is returned by value and outlives
        // these local objects.
        LocalDataStorage::LocalStorage later(LocalDataStorage::LocalStorageConfig::Create(2));
        Base::Event<Platform::VaneSessionState> sessions;
        HolidaySavedData saved(later, sessions);
        return saved.Event(id).Record();
    }

    static constexpr const char* LevelsFixture = TALLYRUN_TEST_DATA "/events/holiday/levels";

    // The members below are built from top to bottom and depend on that order: the profile needs
    // stacks and params, and the game profile and the time manager share the folder.
    Tallyrun::Testing::SaveStacks stacks;
    std::shared_ptr<Economy::ExtendedParamsProvider> params =
        std::make_shared<Economy::ExtendedParamsProvider>(remote, remote, nullptr);
    std::shared_ptr<Data::UserProfileManager> profile = std::make_shared<Data::UserProfileManager>(
        stacks.BinaryBackup, stacks.Binary, params, remote, nullptr);
    std::shared_ptr<Fakes::FakeRecordFolder> folder =
        std::make_shared<Fakes::FakeRecordFolder>(dir / "games");
    std::shared_ptr<ScriptedGameModel> models = std::make_shared<ScriptedGameModel>();
    std::shared_ptr<Fakes::FakeGameProfileManager> gameProfile =
        std::make_shared<Fakes::FakeGameProfileManager>(folder);
    std::shared_ptr<Fakes::FakeGameTimeManager> time = std::make_shared<Fakes::FakeGameTimeManager>(folder);
    std::shared_ptr<Gameplay::GameEvents> gameEvents = std::make_shared<Gameplay::GameEvents>();
    Binding::EventsBindingServices services;
    std::unique_ptr<Binding::EventsCoreWrapper> game;
    std::unique_ptr<Binding::PreparationWrapper> preparation;
    // The games requested through PrepareGame, in order; a test clears the list before it counts
    // new requests.
    std::vector<std::pair<GameType, std::shared_ptr<Gameplay::IGameData>>> started;
};

TEST_F(HolidayGame, MatchesOfDefaultGamesWinTheScorePointsEventWhichStaysWonInItsFiles) {
    Install();
    auto& module = Start();
    PreparationEvent* event = module.Processor()->GetEvent(9001);
    ASSERT_NE(event, nullptr);
    ASSERT_EQ(event->SavedState(), State::Active);

    PlayGame(GameType::Tutorial, 3);
    EXPECT_TRUE(analytics->EventsNamed("lo_stage_finish").empty()) << "no point in the tutorial";
    // Seven matches over two default games: a step of 3, then one of 4.
    PlayGame(GameType::Default, 3);
    // The match count is now 3, past the end of stage 0..2, so the first stage finishes at exactly
    // the third match.
    EXPECT_EQ(Sent("lo_stage_finish", "stage"), (std::vector<std::string>{"1"})) << "the third match";
    PlayGame(GameType::Default, 4);
    EXPECT_EQ(Sent("lo_stage_finish", "stage"), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(Sent("lo_reward_claim", "lo_type").size(), 1U);
    // The awards' own file holds the trophy, marked for the next sync.
    Corvane::Awards::AwardsDataManager savedAwards(awardsPrefs, json);
    // A separate manager over the same preferences shows what was stored, not what the running
    // module holds.
    savedAwards.Initialize();
    const auto& trophies = savedAwards.Data().EventModels;
    ASSERT_EQ(trophies.size(), 1U);
    EXPECT_EQ(trophies[0]->AwardId(), 501U);
    EXPECT_TRUE(trophies[0]->IsSyncRequired());
    EXPECT_EQ(event->SavedState(), State::Completed);

    const EventPersistantData written = SavedRecord(9001);
    // Compares the stored number itself, so renumbering the states, which would change the meaning
    // of existing files, fails here.
    EXPECT_EQ(static_cast<int>(written.state), 3);
    // Masked, so other flags in the record may be set as well.
    EXPECT_EQ(written.additionalFlags & PreparationEventFlags::IsWin, PreparationEventFlags::IsWin);
    // Seven matches were played, but the saved progress of the won event is 6, the end of its last
    // stage 3..6.
    EXPECT_EQ(written.eventProgress, 6);

    // More matches after the win add nothing and claim nothing again.
    PlayGame(GameType::Default, 2);
    EXPECT_EQ(Sent("lo_reward_claim", "lo_type").size(), 1U);
    EXPECT_EQ(SavedRecord(9001).eventProgress, 6);
}

TEST_F(HolidayGame, EventLevelsPlayTheirOwnLevelsAndWinStagesAtLevelsTwoAndFive) {
    Install(LevelsFixture);
    auto& module = Start();
    PreparationEvent* event = module.Processor()->GetEvent(9001);
    ASSERT_NE(event, nullptr);
    ASSERT_EQ(event->LevelsStrategy(), LevelsStrategyType::EventLevels);

    const auto request = event->Progression().PlayRequest(std::nullopt);
    ASSERT_TRUE(request.has_value());
    EXPECT_EQ(request->EventType, 101U);
    EXPECT_EQ(request->LevelMode, EventLevelMode::Self);
    // The level number counts from 1 while the id counts from 0, so the first level is number 1
    // with id "level_0".
    EXPECT_EQ(request->LevelNum, 1U);
    EXPECT_EQ(request->LevelId, "level_0");
    EXPECT_EQ(request->Difficulty, 0U);
    EXPECT_EQ(request->Progress, 0.0F);

    // The seed comes from the event's "levels" resource only with seed_gen_lo.
    using Level = EventsCoreGameData::Level;
    // With 0 the request must carry no level data, with 1 it must carry the level and its seed.
    for (const auto& [seedGen, level] :
         {std::pair{0, std::optional<Level>()},
          std::pair{1, std::optional<Level>(Level{"level_0", {{"1000-00", 0}}})}}) {
        SCOPED_TRACE(seedGen);
        // Changed while the module runs, so the setting has to be read anew for each request.
        remote->Values["seed_gen_lo"] = seedGen;
        started.clear();
        ASSERT_TRUE(module.RequestLevel(9001));
        ASSERT_EQ(started.size(), 1U);
        EXPECT_EQ(started[0].first, GameType::PreparationForHoliday);
        const auto data = std::dynamic_pointer_cast<EventsCoreGameData>(started[0].second);
        ASSERT_NE(data, nullptr);
        EXPECT_EQ(data->LevelId(), "level_0");
        // The level data may be absent, so it is copied into an optional and one comparison covers
        // both cases.
        EXPECT_EQ(data->LevelData() ? std::optional<Level>(*data->LevelData()) : std::nullopt, level);
    }

    // A loss reports the level and nothing else.
    analytics->Clear();
    game->EventLevelLose(*request, 12.0F, {});
    std::vector<std::string> names;
    for (const auto& sent : analytics->Events()) {
        // The prefix leaves out whatever else the game reports, so the check below covers the
        // event's own analytics.
        if (sent.EventId.starts_with("lo_")) {
            names.push_back(sent.EventId);
        }
    }
    EXPECT_EQ(names, (std::vector<std::string>{"lo_level_lose"}));
    // The lost level stays the next one to play, so the loop below starts at level_0 again.
    EXPECT_EQ(event->EventProgress(), 0);

    // Joins the stage and the level number of each finished stage, so "1 3" means that stage 1 was
    // finished at level number 3.
    const auto stages = [&] {
        std::vector<std::string> seen;
        for (const auto& sent : analytics->EventsNamed("lo_stage_finish")) {
            seen.push_back(sent.Param("stage").value_or("") + " " + sent.Param("level_num").value_or(""));
        }
        return seen;
    };
    // Each win has to move the next request on by one level. The loop counts from 0, so the stages
    // end at 2 and 5, reported as level numbers 3 and 6.
    for (int level = 0; level < 6; ++level) {
        const auto next = event->Progression().PlayRequest(std::nullopt);
        ASSERT_TRUE(next.has_value());
        EXPECT_EQ(next->LevelId, "level_" + std::to_string(level));
        EXPECT_EQ(next->Difficulty, static_cast<std::uint32_t>(level));
        game->EventLevelCompleted(*next, 30.0F, {{"Hint", "1"}});
        if (level == 2) {
            EXPECT_EQ(stages(), (std::vector<std::string>{"1 3"}));
        }
    }
    EXPECT_EQ(stages(), (std::vector<std::string>{"1 3", "2 6"}));
    // Progress is the index of the last level, 5, and not the number of levels won, 6.
    EXPECT_EQ(event->EventProgress(), 5);
    EXPECT_EQ(event->Data().CurrentLevelProgress(), 1.0F);
    EXPECT_EQ(event->SavedState(), State::Completed);
}

TEST_F(HolidayGame, WonGamesAndMatchesCountOnlyForTheListedGameTypes) {
    struct Case {
        GameType type;
        int won;     // an any-level event's progress after a won game
        int matched; // a score-points event's progress after a match
    };
    const Case cases[] = {
        {GameType::Default, 1, 1},   {GameType::TodaysGoals, 0, 0}, {GameType::Tutorial, 0, 0},
        {GameType::WaterSort, 0, 0}, {GameType::Postcard, 1, 1},
    };
    const auto anyLevel = EditedFixture(
        [](const std::filesystem::path& copy) {
            // The temporary stream is closed at the end of this statement, so the whole text is in
            // the copied file before the fixture is used. The strategy check further down confirms
            // that the new balance gives an any-level event.
            std::ofstream(copy / "levels" / "balance.json") << R"({"levelsMode": 1, "finishEventMode": 0})";
        },
        LevelsFixture);
    for (const bool won : {true, false}) {
        SCOPED_TRACE(won ? "any level, won games" : "score points, matches");
        // Both folders are removed so that the second round does not begin with the progress,
        // files or package of the first.
        std::filesystem::remove_all(dir / "persistent");
        std::filesystem::remove_all(dir / "CorvaneData");
        Install(won ? anyLevel : std::string(Fixture));
        PreparationEvent* event = Start().Processor()->GetEvent(9001);
        ASSERT_NE(event, nullptr);
        ASSERT_EQ(event->LevelsStrategy(),
                  won ? LevelsStrategyType::AnyLevel : LevelsStrategyType::ScorePoints);
        for (const auto& c : cases) {
            SCOPED_TRACE(static_cast<int>(c.type));
            // A negative progress, from before the first counted point, is taken as 0, so going
            // from -1 to 1 counts as one point. The games share one event, which is why the test
            // compares differences and not totals.
            const int before = std::max(event->EventProgress(), 0);
            if (won) {
                // Zero matches set the game type without adding points; the win is then reported
                // separately and the wrapper has to look at the current game's type.
                PlayGame(c.type, 0);
                game->AnyLevelCompleted(true);
            } else {
                PlayGame(c.type, 1);
            }
            EXPECT_EQ(std::max(event->EventProgress(), 0) - before, won ? c.won : c.matched);
        }
        // A lost game counts for neither.
        const int before = event->EventProgress();
        PlayGame(GameType::Default, 0);
        game->AnyLevelLose(true);
        EXPECT_EQ(event->EventProgress(), before);
    }
}

TEST_F(HolidayGame, DefaultGamesOfAScorePointsEventReportTheirLevelsAndMoveTheOnboarding) {
    // Set before Start, so the module runs with the extra reports from its first game on.
    moduleSettings.AdditionalAnalyticsForScorePointsMode = true;
    Install();
    PreparationEvent* event = Start().Processor()->GetEvent(9001);
    ASSERT_NE(event, nullptr);
    ASSERT_EQ(event->LevelsStrategy(), LevelsStrategyType::ScorePoints);
    // A won default game, then a lost one, as the game reports them.
    game->AnyLevelStarted("default", 0, 0);
    PlayGame(GameType::Default, 2);
    // Score and hints are set before the win is reported, because the finish report takes them
    // from the game profile: 40 points, and two hints as "Hint:2".
    gameProfile->Change([](Data::GameProfileData& data) {
        data.UserScore = 40;
        data.HintsUsed = 2;
    });
    game->AnyLevelCompleted(true);
    game->AnyLevelStarted("default", 0, 0);
    PlayGame(GameType::Default, 0);
    // The profile was not changed after the win, so the loss reports the same score of 40.
    game->AnyLevelLose(true);
    // A tutorial game is no counted game.
    game->AnyLevelStarted("default", static_cast<std::int32_t>(GameType::Tutorial), 0);

    EXPECT_EQ(Sent("lo_onboarding", "step"), (std::vector<std::string>{"4", "5"}));
    // Three games were started but two are reported, as the tutorial game is left out.
    EXPECT_EQ(Sent("lo_level_start", "level_id"), (std::vector<std::string>{"default", "default"}));
    EXPECT_EQ(Sent("lo_level_finish", "score_earned"), (std::vector<std::string>{"40"}));
    EXPECT_EQ(Sent("lo_level_finish", "boosters"), (std::vector<std::string>{"Hint:2"}));
    EXPECT_EQ(Sent("lo_level_lose", "score_earned"), (std::vector<std::string>{"40"}));
    EXPECT_EQ(Sent("lo_level_lose", "lo_progress_source").size(), 1U);
    // The matches count as before; the onboarding is kept for a later run.
    EXPECT_EQ(event->EventProgress(), 2);
    // The low 16 bits hold the onboarding step, here 5, the last one sent; the bits above are
    // masked out.
    EXPECT_EQ(SavedRecord(9001).onboardingValue & 0xFFFFU, 5U);

    // With the setting off the games move the onboarding only.
    moduleSettings.AdditionalAnalyticsForScorePointsMode = false;
    analytics->Clear();
    // The module is started again and the event is fetched anew, as the earlier pointer belongs to
    // the run before.
    event = Start().Processor()->GetEvent(9001);
    ASSERT_NE(event, nullptr);
    game->AnyLevelStarted("default", 0, 0);
    game->AnyLevelCompleted(true);
    // The same two calls led to a start and a finish report in the first run, so with the setting
    // off both lists must be empty.
    EXPECT_TRUE(Sent("lo_level_start", "level_id").empty());
    EXPECT_TRUE(Sent("lo_level_finish", "level_id").empty());
}

} // namespace
} // namespace Corvane::Tallyrun::Events::Preparation
