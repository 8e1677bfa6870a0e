// How a new game's fields are made: the generator the remote switch
// chooses, the start pattern of the start conditions, and the first-session
// board, which only the first game gets.
#include "BoardText.h"
#include "base/Random.h"
#include "board/generators/Generator.h"
#include "board/generators/GeneratorParameters.h"
#include "board/generators/legacy/LegacyGeneratorAdapter.h"
#include "fakes/FakeConfigController.h"
#include "fakes/FakeExtendedParams.h"
#include "records/game/GameProfileManager.h"
#include "records/game/StagesDataManager.h"
#include "records/user/UserProfileManager.h"
#include "session/api/IScreenImprovementsWrapper.h"
#include "session/api/events/EventsCoreGameData.h"
#include "session/controller/CreateGenerator.h"
#include "session/controller/IStartConditionsManager.h"
#include "session/headless/HeadlessGame.h"
#include "session/preparation/GameManager.h"
#include "session/seeds/GeneratorWrapper.h"
#include "support/TempFiles.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace Corvane::Tallyrun::Gameplay {
namespace {

using Headless::HeadlessGame;

// Shared by the games and by the expected boards worked out beside them, so both sides of a
// comparison start from the same text.
constexpr const char* Seed = "00000000323";

// The values go in before Load, so the controller is already loaded when a HeadlessGame receives
// it.
std::shared_ptr<Fakes::FakeConfigController> Config(nlohmann::json values) {
    auto config = std::make_shared<Fakes::FakeConfigController>();
    config->Values = std::move(values);
    config->Load();
    return config;
}

// Flattens a board to its numbers in cell order, so that two boards compare as plain vectors.
// Holes are not told apart here; ExpectLastColumnHoles looks at those.
std::vector<std::int32_t> Digits(const BoardModel& board) {
    std::vector<std::int32_t> digits;
    for (const auto& cell : board.Cells()) {
        digits.push_back(cell->Number());
    }
    return digits;
}

// The reference belongs to the controller's data. The tests ask again after each step instead of
// holding on to it across a stage change.
const BoardModel& Board(HeadlessGame& game) {
    return *game.Controller().Data()->GetBoardModel();
}

using Testing::BoardText;

// The expected digits are not written out. Each case runs the generator it expects on the same
// parameters and compares the result with the game's own field.
TEST(NewGame, IsMadeByTheLegacyGeneratorUnlessTheRemoteSwitchAsksForTheSeededOne) {
    struct Case {
        const char* Name;
        nlohmann::json Values;
        bool Seeded;
    };
    const Case cases[] = {
        {"every switch at its default", nlohmann::json::object(), false},
        {"seed_gen on", {{"seed_gen", 1}}, true},
    };
    // The seed text decides the cell and pair counts for both.
    const auto parameters = Generators::GeneratorParameters::FromSeed(Seed, 9, 3, 200);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // A fresh directory for each case, or the second game could resume the first one's save.
        // It is declared before the game so that it outlives it.
        const Tests::TempDirectory dir;
        HeadlessGame game(dir.Path(), Config(c.Values));
        game.StartDefaultGame(Seed);
        // The seeded generator needs nothing but the parameters. The legacy one draws from a
        // Random, which must start where the game's does, hence LegacySeed on the same text.
        const std::vector<std::int32_t> expected =
            c.Seeded ? Generators::Generator().GeneratePreset(parameters)
                     : Generators::Legacy::LegacyGeneratorAdapter(
                           std::make_shared<Base::Random>(Headless::LegacySeed(Seed)))
                           .GeneratePreset(parameters);
        EXPECT_EQ(Digits(Board(game)), expected);
    }
}

TEST(CreateGenerator, FollowsTheSwitchOfTheGameType) {
    struct Case {
        const char* Name;
        GameType Type;
        bool SeedGen;
        bool SeedGenDc;
        bool Seeded;
    };
    // A default game listens to seed_gen and a daily one to seed_gen_dc, so the third row stays
    // legacy although a switch is on. The tutorial row has both on to show that neither reaches
    // it.
    const Case cases[] = {
        {"default, switches off", GameType::Default, false, false, false},
        {"default, seed_gen on", GameType::Default, true, false, true},
        {"daily, only seed_gen on", GameType::Daily, true, false, false},
        {"daily, seed_gen_dc on", GameType::Daily, false, true, true},
        {"tutorial", GameType::Tutorial, true, true, false},
    };
    for (const Case& c : cases) {
        auto params = std::make_shared<Fakes::FakeExtendedParams>();
        // Set on the fake directly, without a config or a board, so that only the choice of
        // generator is under test.
        params->SeededGenerator = c.SeedGen;
        params->NewSeedGenForDc = c.SeedGenDc;
        Generators::GeneratorWrapper wrapper(params);
        const auto generator = CreateGenerator(wrapper, c.Type);
        // One cast would not be enough: in a legacy row a null pointer or some third generator
        // would pass this check and fail only the next one.
        EXPECT_EQ(dynamic_cast<Generators::Generator*>(generator.get()) != nullptr, c.Seeded) << c.Name;
        EXPECT_EQ(dynamic_cast<Generators::Legacy::LegacyGeneratorAdapter*>(generator.get()) != nullptr,
                  !c.Seeded)
            << c.Name;
    }
}

// The start conditions hand out one pattern: the last column a hole.
class FixedPattern final : public IStartConditionsManager {
public:
    // Gives the same pattern for every game type and counts the request.
    StagePattern GetPatternInfo(GameType) override {
        ++Calls;
        StagePattern pattern;
        pattern.PatternString = "000000001";
        pattern.Pattern = BitArray(9);
        // The bits are the reverse of the text: a set bit is an open cell, while the text has its
        // 1 at the hole. Bits 0 to 7 are set and bit 8 is left alone for the last column.
        for (std::size_t i = 0; i < 8; ++i) {
            (*pattern.Pattern)[i] = true;
        }
        // The stage record test reads these values back, so a change here must be made there too.
        pattern.Name = "last column";
        pattern.Source = "test";
        pattern.Weight = 2;
        return pattern;
    }
    int Calls = 0;
};

// Every cell of the last column is a hole, every other cell open.
void ExpectLastColumnHoles(const BoardModel& board, std::size_t from) {
    // Requires at least ten cells from `from` on, which takes in a hole; an empty board would
    // otherwise pass the loop unchecked. A failed ASSERT leaves only this helper, and the calling
    // test goes on.
    ASSERT_GT(board.Cells().size(), from + 9);
    for (std::size_t i = from; i < board.Cells().size(); ++i) {
        // The column is counted from the start of the board, not from `from`: cells 8, 17 and 26
        // are holes, cell 18 is open.
        EXPECT_EQ(board.Cells()[i]->IsPattern(), i % 9 == 8) << "cell " << i;
    }
}

class StartPattern : public testing::Test {
protected:
    // The body runs once all members are built, and no game has started yet, so the first field
    // already asks the fixed pattern.
    StartPattern() { Game.Services().StartConditions = Patterns; }

    // Must stay above Game, which takes the path while it is built and is destroyed before the
    // directory.
    Tests::TempDirectory Dir;
    std::shared_ptr<FixedPattern> Patterns = std::make_shared<FixedPattern>();
    // Patterns shape the fields of the seeded generator.
    HeadlessGame Game{Dir.Path(), Config({{"seed_gen", 1}})};
};

TEST_F(StartPattern, ShapesANewGamesFirstFieldAndIsKeptInItsStageRecord) {
    Game.StartDefaultGame(Seed);
    ExpectLastColumnHoles(Board(Game), 0);
    const Data::StageProfileData record = Game.Services().StagesDataManager->Get(0);
    EXPECT_EQ(record.PatternString, "000000001");
    EXPECT_EQ(record.PatternName, "last column");
    EXPECT_EQ(record.PatternSource, "test");
    EXPECT_EQ(record.PatternWeight, 2);
}

TEST_F(StartPattern, ShapesTheNextStageWhenItsRecordNamesNone) {
    // A first field of two 5s, cleared by their match.
    Game.StartDefaultGame(Seed, BoardText("55"));
    // Starting the game may itself ask for patterns, so only the increase from here on is checked.
    const int callsAtStart = Patterns->Calls;
    Game.Controller().ProcessMatch(Board(Game).GetMatchInfo(CellId(0), CellId(1)), false);
    // The match is followed by queued work that brings in the new stage. Count and board are read
    // only once the session is idle.
    ASSERT_TRUE(Game.RunUntilIdle());
    EXPECT_EQ(Patterns->Calls, callsAtStart + 1);
    // The two closed 5s went with their row; the new stage's cells follow.
    ExpectLastColumnHoles(Board(Game), 0);
    // Stage records count from 0, so the stage after the first clear is record 1.
    EXPECT_EQ(Game.Services().StagesDataManager->Get(1).PatternString, "000000001");
}

// "new_second_chance" gives a new game the second chance at its end, but a
// croco-quest level's second chance is its event's.
TEST(NewGame, ACrocoQuestLevelStartsWithoutTheEndGameSecondChance) {
    struct Improvements final : GameUi::IScreenImprovementsWrapper {
        bool UseEndGameSecondChance() const override { return true; }
        bool UseNewScoreAnimation() const override { return false; }
        bool UseMatchAnimation() const override { return false; }
        bool UseNewEndGameAnimation() const override { return false; }
    };
    struct Case {
        const char* Name;
        GameType EventType;
        Data::SecondChanceMode Expected;
    };
    // Both rows run with the improvement on. The postcard row shows that it takes effect, so
    // Disabled in the other row comes from the event type.
    const Case cases[] = {
        {"a croco-quest level", GameType::CrocoQuest, Data::SecondChanceMode::Disabled},
        {"a postcard level", GameType::Postcard, Data::SecondChanceMode::EndGame},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const Tests::TempDirectory dir;
        HeadlessGame game(dir.Path());
        game.Services().ScreenImprovements = std::make_shared<Improvements>();
        // Prepared but not started, because the event data must be in the profile before StartGame
        // runs.
        game.PrepareDefaultGame(Seed);
        auto& profile = *game.Services().GameProfileManager;
        profile.SetCurrentGameData(std::make_shared<Events::EventsCoreGameData>(
            Events::EventPlayRequest{.EventType = static_cast<std::uint32_t>(c.EventType), .EventId = 1},
            nullptr, nullptr));
        auto controller = std::make_shared<GameController>(
            game.Services(), std::make_shared<GameUiLocker>(game.View()), std::make_shared<BoardAllowance>());
        controller->StartGame();
        EXPECT_EQ(profile.Data().SecondChanceMode, c.Expected);
        // This controller was built by hand, so the test disposes of it while the game and its
        // services still exist.
        controller->Dispose();
    }
}

TEST(NewGame, TheFirstSessionBoardIsTheFirstGamesAndTheNextGameOfTheSessionGetsANewOne) {
    const Tests::TempDirectory dir;
    const std::string board = "123456789123";
    const auto config = Config({{"first_session_enabled", 1}, {"first_session_field", BoardText(board)}});
    std::vector<std::int32_t> boardDigits;
    for (const char digit : board) {
        boardDigits.push_back(digit - '0');
    }
    {
        // The inner scope ends this game before the second one opens the same directory.
        HeadlessGame first(dir.Path(), config);
        first.StartDefaultGame(Seed);
        EXPECT_EQ(Digits(Board(first)), boardDigits);
        EXPECT_TRUE(first.Services().UserProfileManager->Profile().FirstSessionFieldWasApplied);
        // The game ends; its files go.
        first.Services().GameManager->DeleteData(false);
    }
    // Directory and config are the same, so the switch is still on and the board still configured,
    // yet this game must not take it.
    HeadlessGame second(dir.Path(), config);
    second.StartDefaultGame(Seed);
    EXPECT_NE(Digits(Board(second)), boardDigits);
    // The configured board has 12 cells, so at least 13 are needed here. An empty or cut-off board
    // would satisfy the inequality above.
    EXPECT_GT(Board(second).Cells().size(), board.size());
}

} // namespace
} // namespace Corvane::Tallyrun::Gameplay

namespace Corvane::Tallyrun::Gameplay {
namespace {

// The first digits of every stage the bot reaches from `game`'s current
// one, until the game ends or `lastStage` (a clear count) is reached.
std::vector<std::vector<std::int32_t>> PlayStages(HeadlessGame& game, std::int32_t lastStage) {
    const auto& profile = *game.Services().GameProfileManager;
    std::vector<std::vector<std::int32_t>> stages;
    // Starts at the current count, so the stage already on the board is not recorded. From 1 clear
    // to a `lastStage` of 4 the result holds the boards at 2, 3 and 4.
    std::int32_t stage = profile.Data().Clears;
    while (!game.Controller().IsGameOver() && profile.Data().Clears < lastStage && game.PlayOneStep()) {
        EXPECT_TRUE(game.RunUntilIdle());
        if (profile.Data().Clears != stage) {
            stage = profile.Data().Clears;
            // Taken when the session is idle and before the bot's next step, so no match has
            // touched the new field yet.
            stages.push_back(Digits(Board(game)));
        }
    }
    return stages;
}

TEST(ResumedGame, PlaysItsLaterStagesAsTheUninterruptedGameOfTheSameSeedText) {
    // Six cells of up to three pairs: the bot clears many stages of it.
    constexpr const char* ShortFields = "00000000306";
    constexpr std::int32_t Stages = 4;
    std::vector<std::vector<std::int32_t>> uninterrupted;
    {
        const Tests::TempDirectory dir;
        HeadlessGame game(dir.Path());
        game.StartDefaultGame(ShortFields);
        uninterrupted = PlayStages(game, Stages);
    }
    // Without this, two equally short runs could compare equal and prove little about later
    // stages.
    ASSERT_EQ(uninterrupted.size(), static_cast<std::size_t>(Stages)) << "the bot clears fewer stages";

    const Tests::TempDirectory dir;
    std::vector<std::vector<std::int32_t>> resumed;
    {
        HeadlessGame game(dir.Path());
        game.StartDefaultGame(ShortFields);
        resumed = PlayStages(game, 1);
        // Ends at a saved point, with no closing save of its own.
        game.FlushSaves();
    }
    HeadlessGame game(dir.Path());
    // The same call as for a new game, but the save in the directory must win. A fresh game would
    // have 0 clears and fail the next check.
    game.StartDefaultGame(ShortFields);
    ASSERT_EQ(game.Services().GameProfileManager->Data().Clears, 1);
    const auto later = PlayStages(game, Stages);
    resumed.insert(resumed.end(), later.begin(), later.end());
    EXPECT_EQ(resumed, uninterrupted);
}

} // namespace
} // namespace Corvane::Tallyrun::Gameplay
