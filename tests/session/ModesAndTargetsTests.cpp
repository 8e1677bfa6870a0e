/*
 * Checks how a game type, its level data and a few feature flags select the mode and target
 * strategies, and how progress, seeds and the end of a game follow from them. Most tests fill a
 * services object, hand it to a GameStrategyManager and call PrepareStrategy before asking for
 * anything else. The profile is the shared state: strategies write the score target and the
 * allowed adds into it, and the progress and end rules read them back. Each test builds its
 * profile on its own temporary directory, so no records carry over.
 */
#include "base/Exceptions.h"
#include "board/format/CustomLevelBoardData.h"
#include "fakes/FakeExtendedParams.h"
#include "fakes/FakeGameRecords.h"
#include "fakes/RecordingGameErrors.h"
#include "session/api/daily_challenge/DcGameData.h"
#include "session/api/events/EventsCoreGameData.h"
#include "session/modes/GameModeStrategyCoreEvent.h"
#include "session/modes/GameStrategyManager.h"
#include "session/modes/GameTargetStrategyDefault.h"
#include "session/modes/GameTargetStrategyScore.h"
#include "session/modes/GameTargetStrategySingleStage.h"
#include "session/signals/SignalsToView.h"
#include "session/state/GameControllerUtils.h"
#include "support/TempFiles.h"

#include <gtest/gtest.h>
#include <typeinfo>

namespace {

using namespace Corvane::Tallyrun;
using namespace Corvane::Tallyrun::Gameplay;
using Corvane::Fakes::FakeExtendedParams;
using Corvane::Fakes::FakeGameProfileManager;
using Corvane::Fakes::FakeRecordFolder;

TEST(GameType, DataStrings) {
    // The strings can't be derived from the enumerator names: Postcard maps to "lo" and Daily to
    // "dc".
    const std::pair<GameType, const char*> table[] = {
        {GameType::Default, "default"},
        {GameType::Daily, "dc"},
        {GameType::Tutorial, "tutorial"},
        {GameType::PreparationForHoliday, "pfh"},
        {GameType::BookStory, "book_story"},
        {GameType::SnakesAndLadders, "snakes_and_ladders"},
        {GameType::TeamRace, "team_race"},
        {GameType::CrocoQuest, "croco_quest"},
        {GameType::Postcard, "lo"},
        {GameType::WaterSort, "water_sort"},
        {GameType::TeamRaceNoTeam, "team_race_no_team"},
    };
    for (const auto& [type, text] : table) {
        EXPECT_EQ(GameTypeExtensions::ToDataString(type), text);
    }
    // Two named types have no string, and 55 is cast in as a number absent from the table above.
    // Each must throw instead of returning some fallback text.
    for (const GameType none : {GameType::LiveOps, GameType::TodaysGoals, static_cast<GameType>(55)}) {
        try {
            GameTypeExtensions::ToDataString(none);
            // Records the failure without leaving the test, so the remaining values are still
            // tried.
            ADD_FAILURE() << "no error";
        } catch (const Corvane::Base::ArgumentOutOfRangeException& e) {
            EXPECT_EQ(e.ParamName(), "gameType");
        }
    }
}

TEST(GameType, IsEventAndIsCoreEventAgree) {
    // Raw numbers let the table include values without naming them. 102 and 108 are false between
    // true neighbours, so a plain range check would not pass.
    const std::pair<int, bool> table[] = {{0, false},   {1, false},   {2, false},  {4, false},  {101, true},
                                          {102, false}, {103, true},  {104, true}, {105, true}, {106, true},
                                          {107, true},  {108, false}, {111, true}, {114, true}, {115, false}};
    for (const auto& [value, expected] : table) {
        EXPECT_EQ(GameTypeExtensions::IsEvent(static_cast<GameType>(value)), expected) << value;
        EXPECT_EQ(GameTypeExtensions::IsCoreEvent(static_cast<GameType>(value)), expected) << value;
    }
}

class TargetProgress : public testing::Test {
protected:
    // Declared before Profile, whose initializer needs the path, and so destroyed after it.
    Corvane::Tests::TempDirectory Dir;
    std::shared_ptr<FakeGameProfileManager> Profile =
        std::make_shared<FakeGameProfileManager>(std::make_shared<FakeRecordFolder>(Dir.Path()));
    void SetTarget(std::int32_t target) {
        Profile->Change([target](Data::GameProfileData& d) { d.EventScoreTarget = target; });
    }
};

TEST_F(TargetProgress, ScoreTarget) {
    const GameTargetStrategyScore score(Profile);
    // Set after the strategy was built: the target is read from the profile when asked, not copied
    // at construction.
    SetTarget(550);
    LevelProgressInfo info(549, 10, 0, 0, 0, 0, 0);
    EXPECT_FALSE(score.IsTargetReached(info));
    // 549 / 550 is about 0.9982, close to full but not reached.
    EXPECT_NEAR(score.GetTargetProgress(info), 0.998f, 0.0005f);
    // Reaching the target exactly is enough.
    info.CurrentScore = 550;
    EXPECT_TRUE(score.IsTargetReached(info));
    // The floor shows a begun level as begun.
    EXPECT_EQ(score.GetTargetProgress(LevelProgressInfo(0, 10, 0, 0, 0, 0, 0)), 0.0f);
    // The score is still 0 here. A nonzero third argument, or the sixth on the next line, is
    // enough to lift the result to the floor of 0.001.
    EXPECT_EQ(score.GetTargetProgress(LevelProgressInfo(0, 10, 1, 0, 0, 0, 0)), 0.001f);
    EXPECT_EQ(score.GetTargetProgress(LevelProgressInfo(0, 10, 0, 0, 0, 1, 0)), 0.001f);
    // A target of zero counts as complete, so there is no division by zero.
    SetTarget(0);
    EXPECT_EQ(score.GetTargetProgress(LevelProgressInfo(0, 10, 0, 0, 0, 0, 0)), 1.0f);
}

TEST_F(TargetProgress, SingleStage) {
    const GameTargetStrategySingleStage stage(Profile);
    const LevelProgressInfo midway(0, 8, 0, 10, 2, 0, 0);
    // Twice the fourth argument is 20. The second, 8, shifted left by the fifth, 2, gives 32.
    // Progress is 20 / (20 + 32), so each add doubles the weight of what remains.
    EXPECT_NEAR(stage.GetTargetProgress(midway), 20.0f / 52.0f, 1e-6f);
    EXPECT_NEAR(stage.GetTargetProgress(midway), 0.385f, 0.0005f);
    EXPECT_FALSE(stage.IsTargetReached(midway));
    // Nothing remains and something was closed, which makes the stage complete.
    const LevelProgressInfo cleared(0, 0, 0, 1, 0, 0, 0);
    EXPECT_TRUE(stage.IsTargetReached(cleared));
    EXPECT_EQ(stage.GetTargetProgress(cleared), 1.0f);
    // With both counts at zero the fraction would be 0 / 0. It is defined as no progress, so a
    // board that never held cells does not count as won.
    const LevelProgressInfo untouched(0, 0, 0, 0, 0, 0, 0);
    EXPECT_FALSE(stage.IsTargetReached(untouched));
    EXPECT_EQ(stage.GetTargetProgress(untouched), 0.0f);
    // The shift count is taken modulo 32: 33 adds shift by one.
    EXPECT_NEAR(stage.GetTargetProgress(LevelProgressInfo(0, 8, 0, 10, 33, 0, 0)), 20.0f / 36.0f, 1e-6f);
}

struct TargetCase {
    const char* Name;
    GameType Type;
    // "none", "dc", "dc-board", "event"
    const char* Data;
    std::optional<std::string> FirstSeed;
    bool DcLoType;
    // A pointer, because type_info can't be copied; the objects behind typeid last for the whole
    // program.
    const std::type_info* Expected;
};

class GetTargetStrategyTable : public testing::TestWithParam<TargetCase> {};

std::shared_ptr<IGameData> MakeData(const std::string& kind, const std::optional<std::string>& seed) {
    if (kind == "dc" || kind == "dc-board") {
        auto level = std::make_shared<DailyChallenge::DcLevelData>();
        level->id = "day";
        // The 3 is the stage's number of adds, which the last test of the event kind reads back
        // from the profile.
        level->stages.push_back({seed, 3});
        // The two daily kinds differ only in the fixed board, which is null for "dc".
        return std::make_shared<DailyChallenge::DcGameData>(
            level, Corvane::Core::DateTime(), DailyChallenge::PlayClickSource{},
            kind == "dc-board" ? std::make_shared<CustomLevelBoardData>("AAAA") : nullptr, "day");
    }
    if (kind == "event") {
        auto level = std::make_shared<Events::EventsCoreGameData::Level>();
        level->Id = "lvl1";
        // An absent seed becomes an empty string here, while the daily stage above keeps the empty
        // optional.
        level->Stages.push_back({seed.value_or(""), 3});
        return std::make_shared<Events::EventsCoreGameData>(
            Events::EventPlayRequest{
                .EventType = static_cast<std::uint32_t>(GameType::Postcard), .EventId = 7, .LevelId = "lvl1"},
            nullptr, level);
    }
    // Reached for "none" and for any unknown kind, so a mistyped kind in a table behaves like a
    // game without data.
    return nullptr;
}

TEST_P(GetTargetStrategyTable, ChoosesByTypeDataAndFormat) {
    Corvane::Tests::TempDirectory dir;
    auto services = std::make_shared<GameModeServices>();
    services->GameProfileManager =
        std::make_shared<FakeGameProfileManager>(std::make_shared<FakeRecordFolder>(dir.Path()));
    auto params = std::make_shared<FakeExtendedParams>();
    // Set before the strategy is requested, because the choice for daily and event games can
    // depend on it.
    params->DcLoTypeNew = GetParam().DcLoType;
    services->ExtendedParams = params;
    const auto target = GameStrategyManager::GetTargetStrategy(
        *services, GetParam().Type, MakeData(GetParam().Data, GetParam().FirstSeed));
    // Binding the object first lets typeid report the dynamic class of the strategy; applied to
    // the pointer it would report the pointer's type.
    const auto& strategy = *target;
    EXPECT_EQ(typeid(strategy), *GetParam().Expected);
}

const std::string ValidSeed = "0123456789AB";

// A daily game with a fixed board is single-stage even with the flag off. Without a board it needs
// both the flag and a valid seed, so "xyz" falls back to the score target. An event accepts any
// nonempty seed, so the same "xyz" gives a single stage there, and only an empty seed or absent
// data leads to the score target.
INSTANTIATE_TEST_SUITE_P(
    Table, GetTargetStrategyTable,
    testing::Values(TargetCase{"Default", GameType::Default, "none", std::nullopt, true,
                               &typeid(GameTargetStrategyDefault)},
                    TargetCase{"Tutorial", GameType::Tutorial, "none", std::nullopt, true,
                               &typeid(GameTargetStrategyDefault)},
                    TargetCase{"DailyFixedBoard", GameType::Daily, "dc-board", std::nullopt, false,
                               &typeid(GameTargetStrategySingleStage)},
                    TargetCase{"DailyOldFormat", GameType::Daily, "dc", ValidSeed, false,
                               &typeid(GameTargetStrategyScore)},
                    TargetCase{"DailyStagesValidSeed", GameType::Daily, "dc", ValidSeed, true,
                               &typeid(GameTargetStrategySingleStage)},
                    TargetCase{"DailyStagesInvalidSeed", GameType::Daily, "dc", std::string("xyz"), true,
                               &typeid(GameTargetStrategyScore)},
                    TargetCase{"EventStagesAnySeed", GameType::Postcard, "event", std::string("xyz"), true,
                               &typeid(GameTargetStrategySingleStage)},
                    TargetCase{"EventStagesNoSeed", GameType::Postcard, "event", std::nullopt, true,
                               &typeid(GameTargetStrategyScore)},
                    TargetCase{"EventWithoutData", GameType::Postcard, "none", std::nullopt, true,
                               &typeid(GameTargetStrategyScore)}),
    [](const auto& param) { return std::string(param.param.Name); });

TEST(GameStrategyManager, RefusesGameTypesWithoutAStrategy) {
    Corvane::Tests::TempDirectory dir;
    auto services = std::make_shared<GameModeServices>();
    services->GameProfileManager =
        std::make_shared<FakeGameProfileManager>(std::make_shared<FakeRecordFolder>(dir.Path()));
    GameStrategyManager manager(services);
    try {
        manager.PrepareStrategy(GameType::LiveOps, nullptr);
        FAIL() << "no error";
    } catch (const Corvane::Base::ArgumentOutOfRangeException& e) {
        // The manager's own parameter is named, not the "gameType" of the string conversion.
        EXPECT_EQ(e.ParamName(), "gameMode");
    }
    // A refused type leaves no strategy behind, and the manager can still be prepared afterwards.
    EXPECT_EQ(manager.GetGameModeStrategy(), nullptr);
    manager.PrepareStrategy(GameType::Tutorial, nullptr);
    EXPECT_NE(manager.GetGameModeStrategy(), nullptr);
}

TEST(GameModeStrategyCoreEvent, AnInvalidStageSeedIsReportedOnceAndGivesNoSeed) {
    Corvane::Fakes::ScopedRecordingGameErrors errors;
    Corvane::Tests::TempDirectory dir;
    auto services = std::make_shared<GameModeServices>();
    services->GameProfileManager =
        std::make_shared<FakeGameProfileManager>(std::make_shared<FakeRecordFolder>(dir.Path()));
    auto params = std::make_shared<FakeExtendedParams>();
    // Switched on before the strategy is prepared, so that the stage seeds of the level are
    // consulted.
    params->NewSeedGenForLo = true;
    services->ExtendedParams = params;
    services->Errors = errors.Shared();
    GameStrategyManager manager(services);
    manager.PrepareStrategy(GameType::Postcard, MakeData("event", std::string("xyz")));
    // The stage index is zero-based here, while the report and the resulting seed count from one.
    EXPECT_TRUE(manager.GetSeed(GameType::Postcard, 0, true).IsEmpty());
    const auto reports = errors->Reports();
    // Covers both the preparation and the seed request, so the bad seed may be reported by only
    // one of them. It also guards the indexing below.
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].Source, "[GameDataError] Type: content_file, Mode: 3");
    EXPECT_EQ(reports[0].Object, "String");
    // The level is named by event id and level id, 7 and "lvl1", as set in MakeData.
    EXPECT_EQ(reports[0].Message, "Invalid seed 7.lvl1 stage #1: 'xyz'");

    // Preparing again replaces the level data, so the rejected seed has no effect on the next
    // request.
    manager.PrepareStrategy(GameType::Postcard, MakeData("event", ValidSeed));
    const auto seed = manager.GetSeed(GameType::Postcard, 0, true);
    EXPECT_EQ(seed.Seed, ValidSeed);
    // The prefix is the data string of Postcard.
    EXPECT_EQ(seed.Source, "lo 'lvl1'");
    EXPECT_EQ(seed.Stage, 1);
    // With the last argument false even a valid stage seed is not used.
    EXPECT_TRUE(manager.GetSeed(GameType::Postcard, 0, false).IsEmpty());
}

// -- The end rule -----------------------------------------------------------

struct WonCase {
    const char* Name;
    GameType Type;
    // Passed to IsGameWon directly and not derived from Board, so a case can claim a clear field
    // while cells remain.
    bool FieldClear;
    bool ChooseBonus;
    std::int32_t Clears;
    // Digits of the board, or "" for a board with no cells.
    std::vector<std::int32_t> Board;
    std::int32_t AddsLeft;
    std::int32_t Score;
    // True is a win, false a loss, and an empty value means the game goes on.
    std::optional<bool> Expected;
};

class IsGameWonTable : public testing::TestWithParam<WonCase> {};

TEST_P(IsGameWonTable, DecidesTheEnd) {
    const WonCase& c = GetParam();
    Corvane::Tests::TempDirectory dir;
    const auto folder = std::make_shared<FakeRecordFolder>(dir.Path());
    auto services = std::make_shared<GameModeServices>();
    const auto profile = std::make_shared<FakeGameProfileManager>(folder);
    services->GameProfileManager = profile;
    const auto params = std::make_shared<FakeExtendedParams>();
    params->ChooseBonusEnabled = c.ChooseBonus;
    services->ExtendedParams = params;
    const auto strategies = std::make_shared<GameStrategyManager>(services);
    const auto model = std::make_shared<Corvane::Fakes::FakeGameModelManager>(folder);
    // The model must be prepared before Model() is used to add the cells.
    model->PrepareData(c.Type, "g");
    model->Model()->AddCells(c.Board, 0);
    const auto event = c.Type == GameType::Postcard ? MakeData("event", std::nullopt) : nullptr;
    profile->PrepareGame(c.Type, "g");
    strategies->PrepareStrategy(c.Type, event);
    // Written after the game and the strategy are prepared, so nothing those steps store can
    // replace the numbers of the case.
    profile->Change([&c](Data::GameProfileData& d) {
        d.Clears = c.Clears;
        d.MaxAddsAllowed = c.AddsLeft;
        d.UserScore = c.Score;
        // The same for every case, but it decides only the event ones: a score of 100 falls short
        // and 550 reaches it.
        d.EventScoreTarget = 550;
    });
    RuntimeGameData::Services state;
    // The end rule gets the same profile, model and strategies that were filled above; separate
    // instances would not show the case's values.
    state.GameProfileManager = profile;
    state.GameModelManager = model;
    state.GameStrategyManager = strategies;
    state.ExtendedParamsProvider = params;
    const auto data = std::make_shared<RuntimeGameData>(
        state, std::make_shared<GameUiLocker>(std::make_shared<SignalsToView>()),
        std::make_shared<BoardAllowance>());
    const GameControllerUtils utils(data);
    // Compares optionals, so an undecided game is distinct from a lost one.
    EXPECT_EQ(utils.IsGameWon(c.FieldClear), c.Expected);
}

// No two digits are equal, and the table counts this board as having no move left.
const std::vector<std::int32_t> NoPair{1, 2, 3};
// The two leading ones form a move, so this board can't end a game for lack of moves.
const std::vector<std::int32_t> APair{1, 1, 3};

// A default game is won by clears only with the bonus flag on and from the hundredth: 99 goes on,
// and so do 150 without the flag. Running out of moves needs a board without a pair and no adds
// left; it ends a default game as won but an event below its target as lost. An empty board does
// not count as out of moves. An event that reaches its target is won even with a pair still open.
INSTANTIATE_TEST_SUITE_P(
    Table, IsGameWonTable,
    testing::Values(
        WonCase{"TutorialFieldClear", GameType::Tutorial, true, false, 0, APair, 5, 0, true},
        WonCase{"TutorialGoesOn", GameType::Tutorial, false, false, 0, APair, 5, 0, std::nullopt},
        WonCase{"DefaultHundredthClear", GameType::Default, true, true, 100, APair, 5, 0, true},
        WonCase{"DefaultNinetyNinthClear", GameType::Default, true, true, 99, APair, 5, 0, std::nullopt},
        WonCase{"DefaultClearsWithoutBonus", GameType::Default, true, false, 150, APair, 5, 0, std::nullopt},
        WonCase{"DefaultOutOfMoves", GameType::Default, false, false, 0, NoPair, 0, 0, true},
        WonCase{"DefaultAddsLeft", GameType::Default, false, false, 0, NoPair, 1, 0, std::nullopt},
        WonCase{"EmptyBoardIsNoGameOver", GameType::Default, false, false, 0, {}, 0, 0, std::nullopt},
        WonCase{"EventOutOfMovesLoses", GameType::Postcard, false, false, 0, NoPair, 0, 100, false},
        WonCase{"EventTargetReached", GameType::Postcard, false, false, 0, APair, 5, 550, true}),
    [](const auto& param) { return std::string(param.param.Name); });

TEST(GameControllerUtils, SnapshotWithoutABoard) {
    Corvane::Tests::TempDirectory dir;
    const auto folder = std::make_shared<FakeRecordFolder>(dir.Path());
    RuntimeGameData::Services state;
    state.GameProfileManager = std::make_shared<FakeGameProfileManager>(folder);
    const auto model = std::make_shared<Corvane::Fakes::FakeGameModelManager>(folder);
    state.GameModelManager = model;
    // Built with neither a strategy manager nor a prepared game, so the calls below must cope
    // without them.
    const auto data = std::make_shared<RuntimeGameData>(
        state, std::make_shared<GameUiLocker>(std::make_shared<SignalsToView>()),
        std::make_shared<BoardAllowance>());
    EXPECT_FALSE(data->HasProgress());
    const GameControllerUtils utils(data);
    const auto info = utils.GetLevelProgressInfo();
    // One remaining cell instead of zero keeps an absent board from looking like a cleared one.
    EXPECT_EQ(info.ActiveCellsRemaining, 1);
    EXPECT_EQ(info.ClosedCells, 0);
    const auto query = data->GetIsGameFinishedQuery();
    EXPECT_FALSE(query());
    // The query was obtained before this change and still sees it, so it reads the live state and
    // not a snapshot.
    data->SetIsGameOverScheduled(true);
    EXPECT_TRUE(query());
}

} // namespace

namespace {

// Members are initialized in declaration order and each uses earlier ones: the directory feeds the
// profile, profile and parameters feed the services, and the services feed the manager. Reordering
// them would read members that are not yet built.
struct StrategyFixture {
    Corvane::Tests::TempDirectory Dir;
    std::shared_ptr<FakeGameProfileManager> Profile =
        std::make_shared<FakeGameProfileManager>(std::make_shared<FakeRecordFolder>(Dir.Path()));
    std::shared_ptr<FakeExtendedParams> Params = std::make_shared<FakeExtendedParams>();
    // The lambda runs at once, during construction. It shares Profile and Params, so a flag that a
    // test sets later through Params reaches the strategies.
    std::shared_ptr<GameModeServices> Services = [this] {
        auto services = std::make_shared<GameModeServices>();
        services->GameProfileManager = Profile;
        services->ExtendedParams = Params;
        return services;
    }();
    GameStrategyManager Manager{Services};
};

TEST(GameModeStrategies, ADailyFixedBoardHidesTheScoreAndThePreviewOfAWin) {
    StrategyFixture f;
    f.Manager.PrepareStrategy(GameType::Daily, MakeData("dc-board", std::nullopt));
    // Refers to the strategy prepared just above. After the next PrepareStrategy the test asks the
    // manager again instead of using this reference.
    const auto& strategy = *f.Manager.GetGameModeStrategy();
    EXPECT_EQ(strategy.GetScoreMode(), ScoreMode::Disabled);
    // The argument says whether the game was won; only the win hides the preview.
    EXPECT_FALSE(strategy.IsBoardPreviewEnabled(true));
    EXPECT_TRUE(strategy.IsBoardPreviewEnabled(false));
    f.Manager.PrepareStrategy(GameType::Default, nullptr);
    EXPECT_EQ(f.Manager.GetGameModeStrategy()->GetScoreMode(), ScoreMode::Default);
    EXPECT_TRUE(f.Manager.GetGameModeStrategy()->IsBoardPreviewEnabled(true));
}

TEST(GameModeStrategies, ADailyLevelWithoutAScoreGetsTheDefaultTarget) {
    StrategyFixture f;
    const auto data = MakeData("dc", ValidSeed);
    f.Manager.PrepareStrategy(GameType::Daily, data);
    // This call writes the score target into the profile. It needs the strategy chosen by
    // PrepareStrategy, and the data carries no score of its own, so the default constant is
    // stored.
    f.Manager.GetGameModeStrategy()->OnStartGameInterstitialStateChanged(data, false);
    EXPECT_EQ(f.Profile->Data().EventScoreTarget, GameModeStrategy::DefaultLevelScoreTarget);
}

TEST(GameModeStrategies, AnEventLevelWithAnUnusableFirstSeedKeepsItsDifficultyAndReportsTheSeed) {
    Corvane::Fakes::ScopedRecordingGameErrors errors;
    StrategyFixture f;
    // Set after the manager was built but before it prepares anything; this works because the
    // manager was given the shared services object.
    f.Services->Errors = errors.Shared();
    f.Params->DcLoTypeNew = true;
    auto level = std::make_shared<Events::EventsCoreGameData::Level>();
    level->Id = "lvl2";
    // Both seeds are unusable, but only the first stage is expected in the report.
    level->Stages = {{std::string("xyz"), 3}, {std::string("uvw"), 3}};
    const std::shared_ptr<IGameData> data = std::make_shared<Events::EventsCoreGameData>(
        Events::EventPlayRequest{.EventType = static_cast<std::uint32_t>(GameType::CrocoQuest),
                                 .EventId = 9,
                                 .LevelId = "lvl2",
                                 .Difficulty = 300},
        nullptr, level);
    f.Manager.PrepareStrategy(GameType::CrocoQuest, data);
    // A nonempty first seed is enough for an event to be played by stages, even an unusable one,
    // and such a level shows no score.
    EXPECT_EQ(f.Manager.GetGameModeStrategy()->GetScoreMode(), ScoreMode::Disabled);
    f.Manager.GetGameModeStrategy()->OnStartGameInterstitialStateChanged(data, false);
    // The difficulty of the request is used as the score target and survives the bad seed.
    EXPECT_EQ(f.Profile->Data().EventScoreTarget, 300);
    const auto reports = errors->Reports();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].Message, "Invalid seed lvl2 stage #1: 'xyz'");
}

TEST(GameModeStrategies, AStageTakesItsAddsFromTheLevelOrTheBalance) {
    StrategyFixture f;
    f.Params->NewSeedGenForLo = true;
    f.Manager.PrepareStrategy(GameType::Postcard, MakeData("event", ValidSeed));
    f.Manager.GetGameModeStrategy()->OnNewStage(0);
    // Stage 0 exists in the level, so its own value of 3 is used.
    EXPECT_EQ(f.Profile->Data().MaxAddsAllowed, 3);
    // The level has a single stage, so index 1 lies past its end and the adds come from the
    // default settings instead.
    f.Manager.GetGameModeStrategy()->OnNewStage(1);
    EXPECT_EQ(f.Profile->Data().MaxAddsAllowed, GameSettings().MaxAddForBoard);
}

} // namespace
