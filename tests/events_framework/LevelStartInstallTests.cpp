// The ways to start a game that the shell hands the events' binding: the
// preparation it forwards to, the restart's analytics and the game id.
#include "board/model/BoardModel.h"
#include "core/api/IGlobalParametersController.h"
#include "events/framework/ui/install/EventsLevelStartInstall.h"
#include "fakes/DiscardingDataProvider.h"
#include "fakes/FakeGameRecords.h"
#include "fakes/RecordingGameAnalyticsSender.h"
#include "records/game/GameProfileManager.h"
#include "session/api/IGamePreparation.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace Corvane;
using namespace Corvane::Tallyrun;
using Gameplay::GameType;

// Writes each call as text into one list, so a test compares the kind, the arguments and the order
// of calls at once. The game data passed in is not recorded.
struct RecordingPreparation final : Gameplay::IGamePreparation {
    std::vector<std::string> Calls;

    void PrepareGame(GameType type, const std::shared_ptr<Gameplay::IGameData>&,
                     bool skipDefaultGameReset) override {
        // The suffix appears only for true, so an expected "prepare" line without it also proves
        // that the flag came as false.
        Calls.push_back("prepare " + std::to_string(static_cast<int>(type)) +
                        (skipDefaultGameReset ? " skip" : ""));
    }
    void PrepareTutorial() override { Calls.push_back("tutorial"); }
    bool IsGameConsideredStarted() const override { return false; }
    bool IsGameExist() const override { return false; }
    void DeleteData(bool keepStagesData) override {
        Calls.push_back(keepStagesData ? "delete keep" : "delete");
    }
};

struct RecordingGlobalParameters final : IGlobalParametersController {
    std::vector<std::string> Ids;

    void Initialize() override {}
    // Joins both arguments, so an empty level id still leaves a visible entry such as "0:".
    void SetGameId(GameType type, std::string levelId) override {
        Ids.push_back(std::to_string(static_cast<int>(type)) + ":" + levelId);
    }
    void ResetGameId() override {}
};

struct LevelStartInstall : testing::Test {
    std::shared_ptr<RecordingPreparation> Preparation = std::make_shared<RecordingPreparation>();
    std::shared_ptr<RecordingGlobalParameters> Parameters = std::make_shared<RecordingGlobalParameters>();
    std::shared_ptr<Fakes::RecordingGameAnalyticsSender> Analytics =
        std::make_shared<Fakes::RecordingGameAnalyticsSender>();
    std::shared_ptr<Fakes::FakeGameModelManager> Models =
        std::make_shared<Fakes::FakeGameModelManager>(std::make_shared<Fakes::FakeRecordFolder>("unused"));
    std::shared_ptr<Data::GameProfileManager> Profile = std::make_shared<Data::GameProfileManager>(
        std::make_shared<Fakes::DiscardingDataProvider>(), nullptr);

    // Fills a new set of functions from the fixture's objects on each call. Passing false hands
    // over no global parameters, which leaves one of the functions unset.
    Events::Binding::EventsLevelStart Made(bool withParameters = true) {
        Events::Binding::EventsLevelStart start;
        Events::AddLevelStart(
            start, {Preparation, withParameters ? Parameters : nullptr, Analytics, Models, Profile});
        return start;
    }
};

TEST_F(LevelStartInstall, PreparesAndDeletesThroughThePreparationOnlyWhileItLives) {
    const auto start = Made();
    start.PrepareGame(GameType::Daily, nullptr);
    start.DeleteSavedGame(true);
    EXPECT_EQ(Preparation->Calls,
              (std::vector<std::string>{"prepare " + std::to_string(static_cast<int>(GameType::Daily)),
                                        "delete keep"}));
    // The fixture gives up its pointer to the recorder. The two calls after this have no
    // expectation of their own: they pass by returning without a crash.
    Preparation.reset();
    start.PrepareGame(GameType::Default, nullptr);
    start.DeleteSavedGame(false);
}

TEST_F(LevelStartInstall, ARestartReportsTheStageLostWithItsOpenCellsThenTheGameRestarted) {
    const std::string type = std::to_string(static_cast<int>(GameType::Default));
    struct Case {
        const char* name;
        std::vector<std::int32_t> digits; // empty: no board
        std::string stage;
    };
    // The case without a board has to stay first. Models keeps the board that the second case
    // sets, so in the other order the first case would count four cells instead of none.
    for (const Case& c :
         {Case{"no board", {}, "g_stage_finish:" + type + ":lose:0"},
          Case{"a board of four cells", {1, 2, 3, 4}, "g_stage_finish:" + type + ":lose:4"}}) {
        SCOPED_TRACE(c.name);
        // The sender is shared by both cases, and the full list is compared below.
        Analytics->Sent.clear();
        if (!c.digits.empty()) {
            auto board = std::make_shared<Gameplay::BoardModel>(9, Gameplay::BoardModel::Settings::Default(),
                                                                Gameplay::BoardRules{});
            board->AddCells(c.digits, 0);
            Models->SetModel(board);
        }
        Made().SendRestartAnalytics(GameType::Default);
        // The stage's line must come before the game's. Its last number is the count of open
        // cells: 4 for digits 1, 2, 3, 4, and 0 when no model is set.
        EXPECT_EQ(Analytics->Sent,
                  (std::vector<std::string>{c.stage, "g_game_finish:level_restarted:" + type + ":lose"}));
    }
}

// A call without a level id is still forwarded, as an empty string, giving "0:".
TEST_F(LevelStartInstall, TheGameIdGoesToTheGlobalParametersWhenThereAreAny) {
    const auto start = Made();
    start.SetGameId(GameType::Default, std::string("level_a"));
    start.SetGameId(GameType::Default, std::nullopt);
    EXPECT_EQ(Parameters->Ids, (std::vector<std::string>{"0:level_a", "0:"}));
    // With no global parameters the function itself is empty, so a caller has to test it before
    // calling.
    EXPECT_FALSE(Made(false).SetGameId);
}

TEST_F(LevelStartInstall, PlayTimesAreTheProfilesCountOfTheSession) {
    const auto start = Made();
    // Set after the functions were made, so the count must be read from the profile at the time of
    // the call and not copied when they are built.
    Profile->PlayTimesInCurrentSession = 3;
    EXPECT_EQ(start.PlayTimesInCurrentSession(), 3);
}

} // namespace
