/*
 * Plays games through HeadlessGame and checks what the controller raises, stores, reports and
 * deletes; the last tests run the terminal tool as a program of its own. A test replaces services
 * and subscribes first, because starting a game already sends analytics and hands out the booster
 * host. It then starts from a seed, with or without a board text, makes a move and calls
 * RunUntilIdle, since the events and waits of a move outlast the call that makes it. Waits are
 * read from TaskClock::Game and compared to within a few frames.
 */
#include "BoardText.h"
#include "core/runtime/CTime.h"
#include "core/tasks/TaskClock.h"
#include "fakes/FakeAdsManager.h"
#include "fakes/FakeConfigController.h"
#include "fakes/FakeEmojiPopups.h"
#include "fakes/RecordingGameAnalyticsSender.h"
#include "fakes/RecordingGameErrors.h"
#include "records/game/GameProfileManager.h"
#include "records/game/StagesDataManager.h"
#include "records/scores/HighScoresFacade.h"
#include "records/user/UserProfileManager.h"
#include "session/controller/GameAds.h"
#include "session/controller/InterstitialClock.h"
#include "session/headless/HeadlessGame.h"
#include "support/Program.h"
#include "support/TempFiles.h"

#include <gtest/gtest.h>
#include <regex>
#include <sstream>

namespace Corvane::Tallyrun::Gameplay {
namespace {

using Core::Tasks::CancellationToken;
using Core::Tasks::Task;
using Core::Tasks::TaskClock;
using Headless::HeadlessGame;

// Fixed, so that a board made from it is the same in each run. The seeds of later stages come from
// the same text.
constexpr const char* Seed = "00000000323";

using Testing::BoardText;

// Row 0 closes with the 5s at columns 7 and 8; row 1 stays.
const std::string RowBoard = "ccccccc55"
                             "123467891";
// The 5s are the only open cells: their match clears the field.
const std::string ClearBoard = "ccccccc55";

// Ids count cells in reading order from 0, so this fits boards that have their 5s at 7 and 8, as
// the two above do. It reads the controller's current board, so a game must have been started.
MatchInfo FiveFive(HeadlessGame& game) {
    return game.Controller().Data()->GetBoardModel()->GetMatchInfo(CellId(7), CellId(8));
}

class GameControllerTest : public testing::Test {
protected:
    // CTime is shared by the whole process and a derived fixture sets it to a fixed date.
    // Restoring it in the base destructor covers each derived fixture, after its own members are
    // gone.
    ~GameControllerTest() override { Core::CTime::UseSystemClock(); }

    Tests::TempDirectory Dir;
    Fakes::ScopedRecordingGameErrors Errors;
};

TEST_F(GameControllerTest, APlayedDefaultGameEndsOnceAsWonAndDeletesItsFiles) {
    std::vector<std::string> defaultFiles;
    {
        // The game lives in a block of its own, so that it has been destroyed before the folder is
        // searched for leftovers.
        HeadlessGame game(Dir.Path());
        int finished = 0;
        bool isWin = false;
        // Both times start at -1, which the game clock would not give, so a handler that never ran
        // fails the check of their difference.
        double finishingDone = -1;
        double finishedAt = -1;
        auto onFinishing = game.Events()->SubscribeGameFinishing([&](CancellationToken) -> Task<> {
            // The last handler to complete: the end goes on from here.
            finishingDone = TaskClock::Game().Now();
            return Task<>();
        });
        auto onFinished = game.Events()->SubscribeGameFinished([&](CancellationToken, GameFinishedData data) {
            ++finished;
            isWin = data.IsWin;
            finishedAt = TaskClock::Game().Now();
            return Task<>();
        });
        game.StartDefaultGame(Seed);
        // A reference to the live profile, while the tuple below holds copies. The later
        // comparison therefore sees the change and not the same values twice.
        const auto& user = game.Services().UserProfileManager->Profile();
        const auto before = std::tuple(user.TotalFinishedLevels, user.TotalFinishedWinLevels,
                                       user.TotalFinishedLevelsDefault);
        // Writes the save now, so that there are files to delete. Without this list an empty
        // folder at the end would prove nothing.
        game.FlushSaves();
        for (const auto& entry : std::filesystem::recursive_directory_iterator(Dir / "save/game/default")) {
            defaultFiles.push_back(entry.path().filename().string());
        }
        int steps = 0;
        // The limit keeps a game that never ends from hanging the test. PlayOneStep returns false
        // once there is no step to play, and each step has to settle before the next.
        while (game.PlayOneStep() && steps < 2000) {
            ASSERT_TRUE(game.RunUntilIdle());
            ++steps;
        }
        ASSERT_TRUE(game.RunUntilIdle());
        EXPECT_EQ(finished, 1);
        EXPECT_TRUE(isWin);
        // The end comes 1.5 s after the last finishing handler. Time moves in frames of 1/60 s, so
        // about 1.483 to 1.517 passes.
        EXPECT_NEAR(finishedAt - finishingDone, 1.5, 1.0 / 60 + 1e-9);
        // One won default game adds exactly one to each of the three totals.
        EXPECT_EQ(std::tuple(user.TotalFinishedLevels, user.TotalFinishedWinLevels,
                             user.TotalFinishedLevelsDefault),
                  std::tuple(std::get<0>(before) + 1, std::get<1>(before) + 1, std::get<2>(before) + 1));
        // A match after the end changes nothing.
        EXPECT_FALSE(game.PlayOneStep());
        game.FlushSaves();
    }
    EXPECT_FALSE(defaultFiles.empty());
    std::vector<std::string> left;
    // The directory iterator throws on a missing folder, and the folder itself may be gone too.
    // Empty folders may stay, as only regular files are counted as left over.
    if (std::filesystem::exists(Dir / "save/game/default")) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(Dir / "save/game/default")) {
            if (entry.is_regular_file()) {
                left.push_back(entry.path().filename().string());
            }
        }
    }
    EXPECT_EQ(left, std::vector<std::string>());
}

// A new game sends "g_game_start" only with a start placement, and updates
// the bests first.
TEST_F(GameControllerTest, ANewGameSendsItsStartOnlyWithAPlacementAfterTheBestsTookTheOldScore) {
    struct Case {
        std::optional<GameStartPlacement> Placement;
        std::vector<std::string> Expected;
    };
    const std::vector<Case> cases{{GameStartPlacement::winScreen, {"g_game_start:winScreen"}},
                                  {GameStartPlacement::mainScreen, {"g_game_start:mainScreen"}},
                                  {std::nullopt, {}}};
    for (const Case& c : cases) {
        Tests::TempDirectory dir;
        HeadlessGame game(dir.Path());
        auto analytics = std::make_shared<Fakes::RecordingGameAnalyticsSender>();
        game.Services().GameAnalyticsSender = analytics;
        // The placement is copied into the lambda, which the game's services keep and call later.
        game.Services().StartPlacement = [placement = c.Placement] { return placement; };
        game.StartDefaultGame(Seed);
        std::vector<std::string> starts;
        // The start sends other events as well, such as the stage start, so only the game start is
        // compared.
        for (const std::string& sent : analytics->Sent) {
            if (sent.starts_with("g_game_start")) {
                starts.push_back(sent);
            }
        }
        EXPECT_EQ(starts, c.Expected);
        // Checked in all three cases: the update of the bests does not depend on a placement.
        EXPECT_TRUE(game.Services().HighScoresFacade->Repository().LastDeltas().has_value())
            << "the bests were updated before the new board";
    }
}

// The one log is shared by all five handlers, so its order is the order in which the controller
// raised the events.
TEST_F(GameControllerTest, ARowRemovingMatchRaisesItsEventsInOrder) {
    HeadlessGame game(Dir.Path());
    std::vector<std::string> log;
    auto a = game.Events()->SubscribeStepBegin(
        [&](std::uint32_t step) { log.push_back("StepBegin " + std::to_string(step)); });
    auto b = game.Events()->SubscribeMatch([&](CancellationToken, MatchEventData data) {
        log.push_back("Match " + std::to_string(data.RuntimeStepIdx));
        return Task<>();
    });
    auto c = game.Events()->SubscribeRowsRemoved([&](CancellationToken, RowsRemovedData data) {
        log.push_back("RowsRemoved " + std::to_string(data.RemovedCells.size()) + " cells");
        // The handler takes the view's part and reports the removal as complete itself, before it
        // returns its finished task.
        data.OnComplete();
        return Task<>();
    });
    auto d = game.Events()->SubscribeRowRemovalProcessed([&](RowRemovalProcessedData data) {
        log.push_back(std::string("RowRemovalProcessed ") + (data.IsStageFinished ? "finished" : "goes on"));
    });
    auto e = game.Events()->SubscribeBoardActions([&](CancellationToken, BoardActionEventsData data) {
        log.push_back("BoardActions " + std::to_string(data.RuntimeStepIdx));
        return Task<>();
    });
    game.StartDefaultGame(Seed, BoardText(RowBoard));
    game.Controller().ProcessMatch(FiveFive(game), false);
    ASSERT_TRUE(game.RunUntilIdle());
    // Closing the two 5s completes row 0, whose nine cells are removed. Row 1 still has open
    // cells, so the stage goes on and the height drops from 2 to 1.
    EXPECT_EQ(log, (std::vector<std::string>{"StepBegin 0", "Match 0", "RowsRemoved 9 cells",
                                             "RowRemovalProcessed goes on", "BoardActions 0"}));
    EXPECT_EQ(game.Controller().Data()->GetBoardModel()->Height(), 1);
}

// After the 5s at 0 and 1 close, row 0 still has an open 1 and 2, so no row is removed. The board
// actions then wait 0.4 s, give or take a frame, from the match.
TEST_F(GameControllerTest, AMatchWithoutRowsGivesItsBoardActionsAfterFourTenths) {
    HeadlessGame game(Dir.Path());
    double actionsAt = -1;
    auto e = game.Events()->SubscribeBoardActions([&](CancellationToken, BoardActionEventsData) {
        actionsAt = TaskClock::Game().Now();
        return Task<>();
    });
    game.StartDefaultGame(Seed, BoardText("5512ccccc"
                                          "346789123"));
    const double start = TaskClock::Game().Now();
    game.Controller().ProcessMatch(
        game.Controller().Data()->GetBoardModel()->GetMatchInfo(CellId(0), CellId(1)), false);
    ASSERT_TRUE(game.RunUntilIdle());
    EXPECT_NEAR(actionsAt - start, 0.4, 1.0 / 60 + 1e-9);
}

// Each stage's start reports the board the player gets, not the one before.
TEST_F(GameControllerTest, EveryStageStartReportsTheFieldSizeOfItsNewBoard) {
    HeadlessGame game(Dir.Path());
    auto analytics = std::make_shared<Fakes::RecordingGameAnalyticsSender>();
    std::vector<std::int32_t> sizes;
    // Reads the profile at the very moment the stage start is sent. A field size stored only
    // afterwards would show up here as the old value.
    analytics->OnStageStart = [&] {
        sizes.push_back(game.Services().GameProfileManager->Data().StageStartFieldSize);
    };
    game.Services().GameAnalyticsSender = analytics;
    // Both sets of services get the same recorder, so the starts land in one list whichever of
    // them sends it.
    game.ModeServices().GameAnalyticsSender = analytics;
    game.Services().StartPlacement = [] { return std::optional(GameStartPlacement::mainScreen); };
    game.StartDefaultGame(Seed, BoardText(ClearBoard));
    ASSERT_EQ(sizes,
              std::vector<std::int32_t>{game.Controller().Data()->GetBoardModel()->InteractiveCellsCount()});
    ASSERT_NE(sizes[0], 0);
    // Guards the two reads below. The stage start comes before the game start.
    ASSERT_GE(analytics->Sent.size(), 2u);
    EXPECT_EQ(analytics->Sent[0], "g_stage_start");
    EXPECT_EQ(analytics->Sent[1], "g_game_start:mainScreen");

    game.Controller().ProcessMatch(FiveFive(game), false);
    ASSERT_TRUE(game.RunUntilIdle());
    const auto board = game.Controller().Data()->GetBoardModel();
    // One report from the start of the game and one from the stage that follows the clear.
    ASSERT_EQ(sizes.size(), 2u);
    EXPECT_EQ(sizes[1], board->InteractiveCellsCount());
    // If both boards had the same size, the check above could not tell the new board's report from
    // a stale one.
    EXPECT_NE(sizes[1], sizes[0]) << "the cleared field's size";
}

// The booster buttons act on the running game through the host the
// controller hands over as it is made and takes back before its game goes.
TEST_F(GameControllerTest, TheBoostersActOnTheRunningGameThroughItsHostUntilDispose) {
    // Keeps the bare pointer it is handed and owns nothing. The pointer is good only until
    // AttachHost is called again with null, and Calls counts both kinds of call.
    struct Facade final : Boosters::IBoosterFacade {
        IBoosterHost* Host = nullptr;
        int Calls = 0;
        std::optional<Boosters::BoosterType> ActiveBooster() const override { return std::nullopt; }
        void AttachHost(IBoosterHost* host) override {
            Host = host;
            ++Calls;
        }
        void TryAddBonusHints() override {}
    };
    // Made outside the block so that it outlives the game and can show what the controller did on
    // its way out.
    auto facade = std::make_shared<Facade>();
    {
        HeadlessGame game(Dir.Path());
        game.Services().BoosterFacade = facade;
        game.StartDefaultGame(Seed);
        ASSERT_TRUE(game.RunUntilIdle());
        ASSERT_NE(facade->Host, nullptr);
        EXPECT_EQ(facade->Calls, 1);
        IBoosterHost& host = *facade->Host;
        const auto& data = *game.Controller().Data();
        EXPECT_EQ(host.Board(), data.GetBoardModel().get());
        EXPECT_FALSE(host.IsUiBlocked());
        // The fixture's address serves as the key of the lock, so the unlock has to pass the same
        // one.
        data.UiLocker()->Lock(this);
        EXPECT_TRUE(host.IsUiBlocked());
        data.UiLocker()->Unlock(this);

        // The rules the host takes are the game's own.
        const auto rule = std::make_shared<BoardAllowanceRuleOnlyAddPoints>();
        // The hint is allowed at first, so the refusal below can only come from the added rule.
        // Both the host and the game's own allowance are asked, which shows that they share one
        // set of rules.
        EXPECT_TRUE(host.IsAllowed(BoardInputCommandHint(false)));
        host.AddRule(rule);
        EXPECT_FALSE(data.GetBoardAllowance()->IsAllowed(BoardInputCommandHint(false)));
        EXPECT_FALSE(host.IsAllowed(BoardInputCommandHint(false)));
        // Removal takes the same shared pointer that was added.
        host.RemoveRule(rule);
        EXPECT_TRUE(data.GetBoardAllowance()->IsAllowed(BoardInputCommandHint(false)));

        // The seeded board has pairs: the hint finds one.
        EXPECT_TRUE(host.HighlightHintPair(0).has_value());

        EXPECT_FALSE(host.IsGameEnding());
        // Scheduling the end is enough for the host to call the game ending; nothing has to finish
        // first.
        game.Controller().Data()->SetIsGameOverScheduled(true);
        EXPECT_TRUE(host.IsGameEnding());
    }
    EXPECT_EQ(facade->Host, nullptr);
    // One call handed the host over and one took it back.
    EXPECT_EQ(facade->Calls, 2);
}

// Clearing the only open pair ends stage 0. The test then checks that the stage's counters start
// again while those of the whole game carry on.
TEST_F(GameControllerTest, AFieldClearStartsTheNextStageWithFullAdds) {
    HeadlessGame game(Dir.Path());
    std::optional<CellsAddedEventData> added;
    std::vector<std::string> log;
    auto a = game.Events()->SubscribeFieldCleanedUi([&](CancellationToken, FieldCleanedData) {
        log.emplace_back("FieldCleanedUi");
        return Task<>();
    });
    auto b = game.Events()->SubscribeFieldCleaned([&](CancellationToken, FieldCleanedData) {
        log.emplace_back("FieldCleaned");
        return Task<>();
    });
    auto c = game.Events()->SubscribeCellsAdded([&](CancellationToken, CellsAddedEventData data) {
        log.emplace_back("CellsAdded");
        added = std::move(data);
        return Task<>();
    });
    game.StartDefaultGame(Seed, BoardText(ClearBoard));
    auto& profile = *game.Services().GameProfileManager;
    // Two adds are marked as used, so that the 0 read after the clear is a reset and not just the
    // starting value.
    profile.Set(&Data::GameProfileData::StageAddsUsed, 2);
    game.Controller().ProcessMatch(FiveFive(game), false);
    ASSERT_TRUE(game.RunUntilIdle());

    EXPECT_EQ(log, (std::vector<std::string>{"FieldCleanedUi", "FieldCleaned", "CellsAdded"}));
    const auto& data = profile.Data();
    EXPECT_EQ(data.Clears, 1);
    EXPECT_EQ(data.StageAddsUsed, 0);
    EXPECT_EQ(data.StageCountPairs, 0);
    EXPECT_EQ(data.UserScoreCurrentStage, 0);
    // The score of the game is kept while the score of the stage went back to 0. In the same way
    // the one pair counts in the total but no longer in the stage.
    EXPECT_GT(data.UserScore, 0);
    EXPECT_EQ(data.TotalCountPairs, 1);
    EXPECT_EQ(profile.AddsLeft(), data.MaxAddsAllowed);
    const Headless::SeedTextSeedSource seeds(Seed);
    // Stages count from 0, so the first clear leads to stage 1. Its seed must be the same in the
    // profile and in the stage's own record.
    EXPECT_EQ(data.Seed, seeds.SeedOfStage(1));
    EXPECT_EQ(game.Services().StagesDataManager->Get(1).Seed, seeds.SeedOfStage(1));
    const auto board = game.Controller().Data()->GetBoardModel();
    EXPECT_EQ(data.StageStartFieldSize, board->InteractiveCellsCount());
    ASSERT_TRUE(added);
    // The new board arrives as added cells without old ones, and the event carries all of its
    // cells.
    EXPECT_FALSE(added->OldCells);
    EXPECT_EQ(added->Cells.size(), board->Cells().size());
    EXPECT_FALSE(game.Controller().Data()->IsUiBlocked());
    EXPECT_FALSE(game.Controller().IsGameOver());
}

TEST_F(GameControllerTest, AContinuedGameWithoutASavedAllowanceGetsTheBalancesAdds) {
    struct Case {
        const char* Name;
        std::int32_t Saved;
        std::int32_t Continued;
    };
    // A saved allowance of 0 counts as none and becomes 5, while a saved 3 is kept as it is.
    for (const Case& c : std::vector<Case>{{"none saved", 0, 5}, {"some saved", 3, 3}}) {
        SCOPED_TRACE(c.Name);
        const Tests::TempDirectory dir;
        {
            // The first game has to be written out and gone before a second one opens the same
            // folder.
            HeadlessGame game(dir.Path());
            game.StartDefaultGame(Seed, BoardText(RowBoard));
            game.Services().GameProfileManager->Set(&Data::GameProfileData::MaxAddsAllowed, c.Saved);
            ASSERT_TRUE(game.PlayOneStep());
            ASSERT_TRUE(game.RunUntilIdle());
            game.FlushSaves();
        }
        HeadlessGame game(dir.Path());
        // No board text this time: the board comes from the save, which the next check confirms.
        game.StartDefaultGame(Seed);
        ASSERT_TRUE(game.Controller().IsGameContinued());
        EXPECT_EQ(game.Services().GameProfileManager->Data().MaxAddsAllowed, c.Continued);
        EXPECT_EQ(game.Services().GameProfileManager->AddsLeft(), c.Continued);
    }
}

// A match begins with StepBegin, so a count of 0 together with a cell 7 that is still open shows
// that the match was turned away before it did anything.
TEST_F(GameControllerTest, AMatchWhileTheEndIsScheduledIsIgnored) {
    HeadlessGame game(Dir.Path());
    int steps = 0;
    auto a = game.Events()->SubscribeStepBegin([&](std::uint32_t) { ++steps; });
    game.StartDefaultGame(Seed, BoardText(RowBoard));
    game.Controller().Data()->SetIsGameOverScheduled(true);
    game.Controller().ProcessMatch(FiveFive(game), false);
    EXPECT_EQ(steps, 0);
    EXPECT_FALSE(game.Controller().Data()->GetBoardModel()->Cells()[7]->IsClosed());
}

TEST_F(GameControllerTest, LeavingTheGameSceneDuringAStepIsReportedOnce) {
    // The game gets the fixture's error recorder, so that its reports can be read below.
    HeadlessGame game(Dir.Path(), nullptr, Errors.Shared());
    bool active = true;
    game.Services().IsGameSceneActive = [&] { return active; };
    // The scene goes inactive inside the match event. The step thus begins in the right scene and
    // finds the wrong one only when it goes on.
    auto a = game.Events()->SubscribeMatch([&](CancellationToken, MatchEventData) {
        active = false;
        return Task<>();
    });
    game.StartDefaultGame(Seed, BoardText(RowBoard));
    game.Controller().ProcessMatch(FiveFive(game), false);
    ASSERT_TRUE(game.RunUntilIdle());
    const auto reports = Errors->Reports();
    // Later parts of the same step must not report the scene again.
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].Object, "GameTasks.ProcessMatch");
}

// The interstitial rules over the real records, with adverts always ready.
class Interstitials : public GameControllerTest {
protected:
    // The services are replaced before the start. The clock is set after it, so that the times of
    // the last show are counted from a fixed moment.
    Interstitials() {
        Config->Load();
        auto& s = Game.Services();
        s.Config = Config;
        s.AdsManager = Ads;
        s.EmojiDataProvider = Emoji;
        s.EmojiPopupController = Emoji;
        // The clock reads the Monotonic member each time it is asked, so a test moves it on by
        // adding to that number.
        s.InterstitialClock = std::make_shared<Ads::InterstitialClock>([this] { return Monotonic; });
        Game.StartDefaultGame(Seed, BoardText(ClearBoard));
        Core::CTime::SetUtcNow(Core::DateTime(2026, 12, 26, 12, 0, 0));
    }

    std::optional<std::string> OnClear() {
        // A name before :: is looked up only among namespaces and types, so this is the namespace
        // even though the fixture has a member called Ads. The call only asks for a placement and
        // plays no match, so it can be repeated on the same board.
        Ads::GameAds ads(Game.Services(), Game.Controller().Data());
        return ads.PrepareAdOnMatch(FiveFive(Game), {}, [] { return false; });
    }
    // A match that removes no row, on a board of its own.
    std::optional<std::string> OnMatch() {
        BoardModel board(9, BoardModel::Settings(), BoardRules());
        // With 5, 5 and 1 the matched pair leaves the 1 open, so neither a row nor the field is
        // cleared and only the match placement can apply.
        for (const int digit : {5, 5, 1}) {
            board.AddCell(static_cast<std::uint8_t>(digit), 0);
        }
        Ads::GameAds ads(Game.Services(), Game.Controller().Data());
        return ads.PrepareAdOnMatch(board.GetMatchInfo(CellId(0), CellId(1)), {}, [] { return false; });
    }
    // Writes the time of the last show into the profile, measured back from the set clock. A test
    // that marks a show on the InterstitialClock is timed by Monotonic instead.
    void LastShownSecondsAgo(double seconds) {
        Game.Services().UserProfileManager->SetLastShowInter(Core::CTime::Now().AddSeconds(-seconds));
    }
    // Turns on all that the slow rules need: the player's flag, the segmentation switch and the
    // record. The config is loaded again because the constructor loaded it before these values
    // were there.
    void Slow(const nlohmann::json& record) {
        Game.Services().UserProfileManager->Set(&UserData::UserProfileData::IsSlowPlayer, true);
        Config->Values["segmentation_match_enabled"] = 1;
        Config->Values["interaction_slow"] = record;
        Config->Load();
    }

    std::shared_ptr<Fakes::FakeConfigController> Config = std::make_shared<Fakes::FakeConfigController>();
    std::shared_ptr<Fakes::FakeAdsManager> Ads = std::make_shared<Fakes::FakeAdsManager>();
    std::shared_ptr<Fakes::FakeEmojiPopups> Emoji = std::make_shared<Fakes::FakeEmojiPopups>();
    double Monotonic = 1000;
    // Declared last so that it is destroyed first, while the clock number and the fakes that it
    // uses still exist.
    HeadlessGame Game{Dir.Path()};
};

TEST_F(Interstitials, AClearEarnsItsPlacementOnlyAfterMoreThanItsDelay) {
    struct Case {
        double SecondsAgo;
        std::optional<std::string> Placement;
    };
    // The delay is 60 s and must be exceeded: 61 earns the placement, exactly 60 does not.
    for (const Case& c : {Case{61, "game_clear"}, Case{60, std::nullopt}, Case{3600, "game_clear"}}) {
        LastShownSecondsAgo(c.SecondsAgo);
        EXPECT_EQ(OnClear(), c.Placement) << c.SecondsAgo;
    }
    // The default match placement is off.
    EXPECT_EQ(OnMatch(), std::nullopt);
}

TEST_F(Interstitials, AShowInThisRunIsTimedOnTheMonotonicClock) {
    Game.Services().InterstitialClock->MarkShown(*Game.Services().UserProfileManager);
    // The device clock jumps an hour on: the last show is still a second ago.
    Core::CTime::Advance(Core::TimeSpan::FromSeconds(3600));
    // One second on the monotonic clock is far below the delay, although the device clock has
    // moved 3600.
    Monotonic += 1;
    EXPECT_EQ(OnClear(), std::nullopt);
    // Now 61 s have passed since the show was marked, just over the 60 needed.
    Monotonic += 60;
    EXPECT_EQ(OnClear(), "game_clear");
}

TEST_F(Interstitials, ANotReadyPlacementIsReportedAndNotEarned) {
    // Long enough ago to earn the placement, so only the advert that is not ready can stop it.
    LastShownSecondsAgo(61);
    Ads->Ready = false;
    EXPECT_EQ(OnClear(), std::nullopt);
    EXPECT_EQ(Ads->Requests, std::vector<std::string>{"game_clear_is_ready_false"});
}

TEST_F(Interstitials, ASlowPlayerGetsTheSlowRecordOnlyWhenItIsValidAndNotClear) {
    struct Case {
        const char* Name;
        nlohmann::json Record;
        double SecondsAgo;
        std::optional<std::string> Clear;
        std::optional<std::string> Match;
    };
    // A valid record brings its own switches and delays: with delay_match 30 a match is earned at
    // 31 s but not at 30. An empty record, or one with a switch of 2, is dropped whole and the
    // default rules hold, with clear on and match off. In the last case is_match_on therefore has
    // no effect.
    const std::vector<Case> cases = {
        {"slow match on", {{"is_match_on", 1}, {"delay_match", 30}}, 31, std::nullopt, "game_match"},
        {"slow match too soon", {{"is_match_on", 1}, {"delay_match", 30}}, 30, std::nullopt, std::nullopt},
        {"all zero", nlohmann::json::object(), 61, "game_clear", std::nullopt},
        {"invalid switch", {{"is_row_on", 2}, {"is_match_on", 1}}, 61, "game_clear", std::nullopt},
    };
    for (const Case& c : cases) {
        // The cases share one game, so each pass sets both the record and the time of the last
        // show afresh.
        Slow(c.Record);
        LastShownSecondsAgo(c.SecondsAgo);
        EXPECT_EQ(OnClear(), c.Clear) << c.Name;
        EXPECT_EQ(OnMatch(), c.Match) << c.Name;
    }
}

// How long a move waits before its advert: the emoji step (half a second
// without an emoji), a second more for a match placement, then 0.3 s.
TEST_F(GameControllerTest, AnEarnedAdvertShowsAfterTheEmojiStepsWaits) {
    struct Case {
        const char* Name;
        std::string Board;
        nlohmann::json Slow; // the slow player's record; null: not slow
        bool Add;            // the move: an add, else the first pair
        std::string Placement;
        double Seconds;
    };
    // The sums spell out the waits: 0.8 s for a clear, 1.8 s for a match and 0.3 s for an add,
    // which has no emoji step. The match and add cases bring a slow record that turns their
    // placement on.
    const std::vector<Case> cases = {
        {"clear", ClearBoard, nullptr, false, "game_clear", 0.5 + 0.3},
        {"match",
         "5512ccccc346789123",
         {{"is_match_on", 1}, {"delay_match", 30}},
         false,
         "game_match",
         0.5 + 1 + 0.3},
        {"add", RowBoard, {{"is_add_on", 1}, {"delay_add", 30}}, true, "game_add", 0.3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const Tests::TempDirectory dir;
        HeadlessGame game(dir.Path());
        auto config = std::make_shared<Fakes::FakeConfigController>();
        auto ads = std::make_shared<Fakes::FakeAdsManager>();
        auto emoji = std::make_shared<Fakes::FakeEmojiPopups>();
        auto& s = game.Services();
        s.Config = config;
        s.AdsManager = ads;
        s.EmojiDataProvider = emoji;
        s.EmojiPopupController = emoji;
        double monotonic = 1000;
        s.InterstitialClock = std::make_shared<Ads::InterstitialClock>([&] { return monotonic; });
        if (!c.Slow.is_null()) {
            s.UserProfileManager->Set(&UserData::UserProfileData::IsSlowPlayer, true);
            config->Values["segmentation_match_enabled"] = 1;
            config->Values["interaction_slow"] = c.Slow;
        }
        config->Load();
        game.StartDefaultGame(Seed, BoardText(c.Board));
        // 61 s is more than the default delay of a clear and more than the 30 s in the slow
        // records, so time holds back none of the cases. The monotonic clock moves by the same
        // amount.
        s.UserProfileManager->SetLastShowInter(Core::CTime::Now().AddSeconds(-61));
        monotonic += 61;
        double shownAt = -1;
        // Notes the game time at which the advert is shown, not when it is asked for.
        ads->OnShow = [&](const std::string&) { shownAt = TaskClock::Game().Now(); };

        const double start = TaskClock::Game().Now();
        if (c.Add) {
            game.Controller().OnAddButtonClicked();
        } else {
            const auto board = game.Controller().Data()->GetBoardModel();
            // On the clear board the two 5s are the only pair. A missing pair has to stop the test
            // here, since the result is used in the next line.
            const auto pair = board->Matches().TryFindFirstPair(false);
            ASSERT_TRUE(pair);
            game.Controller().ProcessMatch(board->GetMatchInfo(pair->CellA, pair->CellB), false);
        }
        ASSERT_TRUE(game.RunUntilIdle());
        // Exactly one advert, and for the placement that belongs to the move.
        EXPECT_EQ(ads->Shown, std::vector<std::string>{c.Placement});
        // Each wait ends on the first frame past it.
        EXPECT_NEAR(shownAt - start, c.Seconds, 3.0 / 60 + 1e-9);
    }
}

// The first tap's add locks the board until it is over, so a second tap
// meanwhile adds nothing.
TEST_F(GameControllerTest, TwoQuickTapsOnAddAddOnce) {
    HeadlessGame game(Dir.Path());
    int added = 0;
    auto a = game.Events()->SubscribeCellsAdded([&](CancellationToken, CellsAddedEventData) {
        ++added;
        return Task<>();
    });
    game.StartDefaultGame(Seed, BoardText(RowBoard));
    auto& profile = *game.Services().GameProfileManager;
    const std::int32_t adds = profile.AddsLeft();
    // With a single add left, the second tap could fail for want of adds. Two or more make sure
    // that only the lock can refuse it.
    ASSERT_GE(adds, 2);
    const std::size_t cells = game.Controller().Data()->GetBoardModel()->Cells().size();

    game.Controller().OnAddButtonClicked();
    // The lock is already set when the click handler returns, before any frame has run. That is
    // what makes an immediate second tap harmless.
    EXPECT_TRUE(game.Controller().Data()->IsUiBlocked());
    game.Controller().OnAddButtonClicked();
    ASSERT_TRUE(game.RunUntilIdle());

    EXPECT_EQ(added, 1);
    EXPECT_EQ(profile.AddsLeft(), adds - 1);
    EXPECT_GT(game.Controller().Data()->GetBoardModel()->Cells().size(), cells);
    // The lock is released once the add is over, so the game can be played on.
    EXPECT_FALSE(game.Controller().Data()->IsUiBlocked());
}

// ---- the terminal game ----

TEST(SessionTool, PlaysAWholeGameOneLineAStep) {
    const auto run = Tests::RunProgram(TALLYRUN_SESSION_TOOL, {"play", Seed});
    // The tool's error text is shown on failure, as the rest of the test has nothing to read
    // without a finished run.
    ASSERT_EQ(run.ExitCode, 0) << run.Err;
    std::istringstream lines(run.Out);
    // Coins, hints and hammers are written as fixed numbers, so a step that changed one of them
    // would not match.
    const std::regex match(
        R"((\d+) match \d+,\d \d+,\d \+\d+ score \d+ stage \d+ adds \d+ coins 0 hints 3 hammers 0)");
    const std::regex add(R"((\d+) add \+\d+ adds \d+ coins 0 hints 3 hammers 0)");
    std::string line;
    int expected = 1;
    std::string last;
    bool sawAdd = false;
    while (std::getline(lines, line)) {
        std::smatch m;
        if (std::regex_match(line, m, match) || std::regex_match(line, m, add)) {
            // Steps are numbered from 1 without gaps, and matches and adds share the one count.
            EXPECT_EQ(std::stoi(m[1]), expected++) << line;
            sawAdd = sawAdd || line.find(" add ") != std::string::npos;
        } else {
            // A line that is neither a match nor an add is taken for the result, and nothing may
            // follow it. The failed read also ends the outer loop.
            last = line;
            EXPECT_FALSE(std::getline(lines, line)) << "after the result: " << line;
        }
    }
    // The counter ends one past the last step, so this asks for at least ten steps.
    EXPECT_GT(expected, 10);
    EXPECT_TRUE(sawAdd);
    EXPECT_TRUE(std::regex_match(last, std::regex(R"(won score \d+ coins 0 hints 3 hammers 0)"))) << last;
    // The same seed plays the same game.
    EXPECT_EQ(Tests::RunProgram(TALLYRUN_SESSION_TOOL, {"play", Seed}).Out, run.Out);
}

TEST(SessionTool, PlaysFromAGivenBoard) {
    const auto run = Tests::RunProgram(TALLYRUN_SESSION_TOOL, {"play", "--board", BoardText(ClearBoard)});
    ASSERT_EQ(run.ExitCode, 0) << run.Err;
    // Only the first line is compared, as the game goes on after it. Positions are row and column
    // from 0, so 0,7 and 0,8 are the two 5s. The clear is already counted in the line, which shows
    // stage 2.
    EXPECT_EQ(run.Out.substr(0, run.Out.find('\n')),
              "1 match 0,7 0,8 +161 score 161 stage 2 adds 5 coins 0 hints 3 hammers 0");
}

// A one-cell field is cleared by every stage with an add and a match; a
// default game without the stage bonus has no end of its own then, so the
// terminal game stops where the bonus game ends, at the 100th clear.
TEST(SessionTool, AGameEveryStageClearsStopsAtTheHundredthClear) {
    // Each of the 100 stages takes two steps, an add and a match, so the last line is number 200.
    // The tool then exits with 1, as the game has no result.
    const auto run = Tests::RunProgram(TALLYRUN_SESSION_TOOL, {"play", "00000000001"});
    EXPECT_EQ(run.ExitCode, 1);
    EXPECT_EQ(run.Err,
              "tallyrun-session: the game did not end in 100 stages: without the stage bonus a default "
              "game ends only when no move is left, and every stage was cleared\n");
    // The leading newline ties the number to the start of a line, so that digits inside another
    // line cannot match.
    EXPECT_NE(run.Out.find("\n200 match 0,0 0,1 "), std::string::npos);
    EXPECT_EQ(run.Out.find("\n201 "), std::string::npos);
}

TEST(SessionTool, RefusesABadSeedOrBoardInOneLine) {
    // A seed that cannot be read, a board text that cannot be read, and no seed at all.
    for (const auto& args :
         {std::vector<std::string>{"play", "XYZ"}, std::vector<std::string>{"play", "--board", "!!"},
          std::vector<std::string>{"play"}}) {
        const auto run = Tests::RunProgram(TALLYRUN_SESSION_TOOL, args);
        // Exit code 2 stands for bad arguments, apart from the 1 of a game that did not end.
        // Nothing may reach the normal output, and the message is a single line closed by its
        // newline.
        EXPECT_EQ(run.ExitCode, 2) << args.back();
        EXPECT_EQ(std::count(run.Err.begin(), run.Err.end(), '\n'), 1) << run.Err;
        EXPECT_TRUE(run.Out.empty());
    }
}

} // namespace
} // namespace Corvane::Tallyrun::Gameplay
