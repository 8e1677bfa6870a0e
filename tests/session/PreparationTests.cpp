/*
 * Checks how GameManager opens, drops and restarts games, and how match counters are kept per
 * stage and per game. The GamePreparation fixture wires one GameManager to fakes whose records lie
 * in a temporary folder, so a test drives the manager and then reads the folder listing, the
 * profile, the board and the sent analytics. The record fakes share one FakeRecordFolder, while
 * the match counters write to the same directory through a provider of their own. The
 * MatchCounters and RestartManager tests need no manager and build their objects directly.
 */
#include "board/format/BoardDataSerializer.h"
#include "board/format/CustomLevelBoardData.h"
#include "core/json/JsonForm.h"
#include "fakes/FakeExtendedParams.h"
#include "fakes/FakeFolderDataProvider.h"
#include "fakes/FakeGameRecords.h"
#include "fakes/RecordingGameAnalyticsSender.h"
#include "session/preparation/GameManager.h"
#include "session/preparation/RestartManager.h"
#include "support/TempFiles.h"

#include <gtest/gtest.h>

namespace {

using namespace Corvane::Tallyrun;
using namespace Corvane::Tallyrun::Gameplay;
using namespace Corvane::Fakes;

// Members are built in declaration order, and Manager's initializer calls Fill, which uses the
// services declared above it. Manager must therefore stay last: a fake declared below it would
// still be unconstructed when FillServices copies its pointer.
class GamePreparation : public testing::Test {
protected:
    // Returns a copy, so Manager is built from the pointers as they stand at that moment; putting
    // another fake into Services later does not alter what was passed.
    static GameManager::Services Fill(GamePreparation& self) {
        self.FillServices();
        return self.Services;
    }
    void FillServices() {
        auto modes = std::make_shared<GameModeServices>();
        modes->GameProfileManager = Profile;
        Services.GameProfileManager = Profile;
        Services.StagesDataManager = Stages;
        Services.GameTimeManager = Time;
        Services.GameStrategyManager = std::make_shared<GameStrategyManager>(modes);
        Services.GameModelManager = Model;
        Services.MatchesAnalyticsManager = Matches;
        Services.ExtraChallengeDataManager = Bet;
        Services.UserProfileManager = User;
        Services.GameAnalyticsSender = Analytics;
        // Counts the reload requests instead of loading a scene, so a test can tell a restart that
        // ran from one that stopped early.
        Services.ReloadGameScene = [this] { ++Reloads; };
    }

    // A default game that was opened, saved, and never played.
    void SaveUnplayedDefaultGame() {
        // The true keeps a saved unplayed game that would otherwise be dropped. Preparing a fresh
        // game leaves the folder empty, so the records in DefaultGameFiles come from the steps
        // below.
        Manager.PrepareGame(GameType::Default, nullptr, true);
        Model->Model()->AddCells(std::vector<std::int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9}, 0);
        Model->Save();
        Profile->Change([](Data::GameProfileData& d) { d.MaxAddsAllowed = 5; });
        Data::StageProfileData stage;
        stage.Seed = "0123456789AB";
        Stages->Set(0, stage);
        Time->Save();
        // The row has to be reported after the field is cleaned, because cleaning resets the stage
        // counters. These calls leave the two tdg records.
        Matches->OnFieldCleaned();
        Matches->OnRowRemoved();
    }

    Corvane::Tests::TempDirectory Dir;
    std::shared_ptr<FakeRecordFolder> Folder = std::make_shared<FakeRecordFolder>(Dir.Path());
    std::shared_ptr<FakeGameProfileManager> Profile = std::make_shared<FakeGameProfileManager>(Folder);
    std::shared_ptr<FakeStagesDataManager> Stages = std::make_shared<FakeStagesDataManager>(Folder);
    std::shared_ptr<FakeGameTimeManager> Time = std::make_shared<FakeGameTimeManager>(Folder);
    std::shared_ptr<FakeGameModelManager> Model = std::make_shared<FakeGameModelManager>(Folder);
    std::shared_ptr<GameMatchesAnalyticsManager> Matches =
        std::make_shared<GameMatchesAnalyticsManager>(std::make_shared<FakeFolderDataProvider>(Dir.Path()));
    std::shared_ptr<FakeExtraChallengeDataManager> Bet = std::make_shared<FakeExtraChallengeDataManager>();
    std::shared_ptr<FakeUserProfileManager> User = std::make_shared<FakeUserProfileManager>();
    std::shared_ptr<RecordingGameAnalyticsSender> Analytics =
        std::make_shared<RecordingGameAnalyticsSender>();
    int Reloads = 0;
    GameManager::Services Services;
    GameManager Manager{Fill(*this)};
};

// What SaveUnplayedDefaultGame leaves on disk, in alphabetical order. The order matters because
// the list is compared element by element with Folder->List().
const std::vector<std::string> DefaultGameFiles{
    "save/game/default/default_data.bin",      "save/game/default/default_profile.bin",
    "save/game/default/default_stages.bin",    "save/game/default/default_tdg_game.bin",
    "save/game/default/default_tdg_stage.bin", "save/game/default/default_time.bin",
};

// Without the keep flag the unplayed game goes: its files are removed, one quit event is sent and
// the started count falls by one, from 4 to 3. The counters are prepared again under the id
// default, so a new game is ready although nothing is on disk yet.
TEST_F(GamePreparation, AnUnplayedSavedDefaultGameIsDroppedAndPreparedAfresh) {
    SaveUnplayedDefaultGame();
    ASSERT_EQ(Folder->List(), DefaultGameFiles);
    User->StartedLevels = 4;
    Manager.PrepareGame(GameType::Default);
    EXPECT_EQ(Analytics->Sent, (std::vector<std::string>{"g_game_quit"}));
    EXPECT_EQ(User->StartedLevels, 3);
    EXPECT_TRUE(Folder->List().empty());
    EXPECT_TRUE(Model->Model()->Cells().empty());
    EXPECT_EQ(Matches->GameId(), "default");
}

// The count of started levels is taken back once per dropped game and never
// goes below none (a game made without a counted start, a restart say).
TEST_F(GamePreparation, DroppingAnUnplayedGameNeverTakesTheCountBelowNone) {
    // From 1 the drop leads to 0; from 0 it must stay there and not become -1. The second
    // PrepareGame finds an empty folder and has nothing to take back. The helper recreates the
    // records at the start of each pass, so one fixture serves both.
    for (const int before : {1, 0}) {
        SaveUnplayedDefaultGame();
        User->StartedLevels = before;
        Manager.PrepareGame(GameType::Default);
        EXPECT_EQ(User->StartedLevels, 0) << before;
        Manager.PrepareGame(GameType::Default);
        EXPECT_EQ(User->StartedLevels, 0) << before << ": no game left to drop";
        EXPECT_TRUE(Folder->List().empty());
    }
}

// Three things keep a saved game, tried one at a time: the keep flag, the bet flag and a closed
// cell. The bet is switched off before the cell is closed, so the last PrepareGame is held back by
// the board alone.
TEST_F(GamePreparation, AStartedOrKeptDefaultGameStays) {
    SaveUnplayedDefaultGame();
    Manager.PrepareGame(GameType::Default, nullptr, true);
    EXPECT_EQ(Folder->List(), DefaultGameFiles);
    Bet->Bet = true;
    Manager.PrepareGame(GameType::Default);
    EXPECT_EQ(Folder->List(), DefaultGameFiles);
    Bet->Bet = false;
    Model->Model()->CloseCell(CellPos{0, 0});
    Model->Save();
    Manager.PrepareGame(GameType::Default);
    EXPECT_EQ(Folder->List(), DefaultGameFiles);
    EXPECT_TRUE(Analytics->Sent.empty());
    EXPECT_TRUE(Manager.IsGameConsideredStarted());
}

TEST_F(GamePreparation, RestartingAStageKeepsItsScoreAndRebuildsItFromTheSeed) {
    Manager.PrepareGame(GameType::Default);
    Profile->Change([](Data::GameProfileData& d) {
        d.Seed = "0123456789AB";
        d.UserScoreCurrentStage = 120;
        d.StageAddsUsed = 2;
        d.StageBonusAdds = 1;
        d.StageCountPairs = 9;
    });
    // Only two cells, so finding more than two after the restart shows that the board was
    // generated again and not just kept.
    Model->Model()->AddCells(std::vector<std::int32_t>{5, 5}, 3);
    Manager.RestartCurrentStage();
    EXPECT_EQ(Profile->Data().UserScoreCurrentStage, 120);
    EXPECT_EQ(Profile->Data().StageAddsUsed, 0);
    EXPECT_EQ(Profile->Data().StageBonusAdds, 0);
    EXPECT_EQ(Profile->Data().StageCountPairs, 0);
    EXPECT_EQ(Model->Model()->Width(), 9);
    EXPECT_GT(Model->Model()->Cells().size(), 2u);
    EXPECT_EQ(Reloads, 1);
    // Reads the model when called, so the two calls look at the boards of two separate restarts.
    // Equal digits mean that the same seed gives the same board.
    const auto digits = [this] {
        std::vector<int> out;
        for (const auto& cell : Model->Model()->Cells()) {
            out.push_back(cell->Number());
        }
        return out;
    };
    const auto first = digits();
    Manager.RestartCurrentStage();
    EXPECT_EQ(digits(), first);
}

// Neither the profile nor a stage record has a seed here, so there is nothing to rebuild from. The
// restart must stop before it resets a counter or asks for a reload.
TEST_F(GamePreparation, RestartingWithoutASeedDoesNothing) {
    Manager.PrepareGame(GameType::Default);
    Profile->Change([](Data::GameProfileData& d) { d.StageAddsUsed = 2; });
    Manager.RestartCurrentStage();
    EXPECT_EQ(Profile->Data().StageAddsUsed, 2);
    EXPECT_EQ(Reloads, 0);
}

TEST_F(GamePreparation, AFirstSessionBoardIsKeptAsItsStageRecordAndRestartsAsItself) {
    Manager.PrepareGame(GameType::Default);
    BoardModel source(9, BoardModelSettings::Default(), BoardRules());
    source.AddCells(std::vector<std::int32_t>{1, 9, 2, 8, 3, 7}, 0);
    const std::string field = BoardDataSerializer::SerializeToBase64(source.GetData(), 4);
    // A plain seed and a missing value both give null, meaning no custom board. Only the
    // serialized field is turned into one and stored as the seed of stage 0.
    EXPECT_EQ(PrepareFirstSessionBoard(std::string("0123456789AB"), *Stages), nullptr);
    EXPECT_EQ(PrepareFirstSessionBoard(std::nullopt, *Stages), nullptr);
    const auto board = PrepareFirstSessionBoard(field, *Stages);
    ASSERT_NE(dynamic_cast<const CustomLevelBoardData*>(board.get()), nullptr);
    EXPECT_EQ(Stages->Get(0).Seed, field);
    EXPECT_TRUE(Profile->Data().Seed.empty());
    // The board was never handed to Manager and the profile has no seed, so the restart has to
    // take the field from the stage record. Both serializations pass 4, which keeps the two texts
    // comparable.
    Manager.RestartCurrentStage();
    EXPECT_EQ(BoardDataSerializer::SerializeToBase64(Model->Model()->GetData(), 4), field);
}

// Unlike a default game, the tutorial is not resumed even after pairs were counted: the second
// PrepareTutorial removes the profile record and puts the count back from 3 to 0.
TEST_F(GamePreparation, TheTutorialIsAlwaysFresh) {
    Manager.PrepareTutorial();
    Profile->Change([](Data::GameProfileData& d) { d.TotalCountPairs = 3; });
    ASSERT_EQ(Folder->List(), (std::vector<std::string>{"save/game/tutorial/tutorial_profile.bin"}));
    Manager.PrepareTutorial();
    EXPECT_TRUE(Folder->List().empty());
    EXPECT_EQ(Profile->Data().TotalCountPairs, 0);
    EXPECT_EQ(Model->GameType(), GameType::Tutorial);
}

TEST(MatchCounters, InTheTutorialOnlyClearRowsCountMoves) {
    Corvane::Tests::TempDirectory dir;
    auto provider = std::make_shared<FakeFolderDataProvider>(dir.Path());
    GameMatchesAnalyticsManager matches(provider);
    matches.PrepareData(GameType::Tutorial, "tutorial");
    // The match step counts no match type in the tutorial, only removed rows.
    matches.OnRowRemoved();
    // Only one field is set, so a counter raised by mistake also fails the comparisons. Reading
    // both records back through the provider shows that OnRowRemoved stores them without a
    // separate save.
    GameMatchesAnalyticsData expected;
    expected.ClearRowsCount = 1;
    EXPECT_EQ(matches.StageData(), expected);
    EXPECT_EQ(matches.GameMatchesData(), expected);
    EXPECT_EQ(provider->GetValue("save/game/tutorial/tutorial_tdg_stage.bin", GameMatchesAnalyticsData{}),
              expected);
    EXPECT_EQ(provider->GetValue("save/game/tutorial/tutorial_tdg_game.bin", GameMatchesAnalyticsData{}),
              expected);
}

TEST(MatchCounters, TheClearingMatchCountsBeforeAndItsRowsAfterTheStageRestarts) {
    Corvane::Tests::TempDirectory dir;
    auto provider = std::make_shared<FakeFolderDataProvider>(dir.Path());
    GameMatchesAnalyticsManager matches(provider);
    matches.PrepareData(GameType::Default, "default");
    const MatchInfo clear(std::make_shared<BoardCellData>(0, 4, false, 0),
                          std::make_shared<BoardCellData>(1, 6, false, 0), CellPos{0, 0}, CellPos{0, 1},
                          MatchType::Horizontal, MatchKind::Sum, 0, std::vector<int>{0, 1}, true);
    matches.OnMatched(clear);
    EXPECT_EQ(matches.StageData()->HorizontalMatchCount, 1);
    // Cleaning the field starts a new stage: the horizontal match leaves StageData, and the row
    // reported next is the first count of the new stage. The game totals are not reset and so hold
    // counts from both sides of the clear.
    matches.OnFieldCleaned();
    matches.OnRowRemoved();
    GameMatchesAnalyticsData stage;
    stage.ClearRowsCount = 1;
    EXPECT_EQ(matches.StageData(), stage);
    GameMatchesAnalyticsData game{1, 1, 0, 0, 0, 0, 1};
    EXPECT_EQ(matches.GameMatchesData(), game);
    // A game reopened later counts on from what was saved.
    GameMatchesAnalyticsManager reopened(provider);
    reopened.PrepareData(GameType::Default, "default");
    EXPECT_EQ(reopened.GameMatchesData(), game);
    // Deleting removes the stored record but leaves the totals in memory, where they can still be
    // read.
    reopened.DeleteData(true);
    EXPECT_EQ(reopened.GameMatchesData(), game);
    EXPECT_FALSE(provider->HasKey("save/game/default/default_tdg_game.bin"));
}

// The manager is const and shares params with the test, so its answer changes only because
// IsEnabled reads the switches at each call and not once at construction.
TEST(RestartManager, NeedsBothSwitches) {
    auto params = std::make_shared<FakeExtendedParams>();
    const RestartManager restart(params);
    EXPECT_FALSE(restart.IsEnabled());
    params->SeededGenerator = true;
    EXPECT_FALSE(restart.IsEnabled());
    params->RestartEnabled = true;
    EXPECT_TRUE(restart.IsEnabled());
}

} // namespace
