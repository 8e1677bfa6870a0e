/*
 * Plays short games on a headless board scene and checks what the board view shows and when it
 * shows it. Watched starts the scene and notes the game time of the removal's and the add's events
 * and of the view signals that report their animations. Most timing tests then compare the gap
 * between two such times with a sum of delays, written out term by term and allowed to be off by
 * Slack. Flags go into the config before Start, because starting builds the game and its board
 * objects.
 */
#include "board/model/BoardData.h"
#include "board/model/BoardModel.h"
#include "core/tasks/CancellationToken.h"
#include "core/tasks/Task.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/image/Image.h"
#include "engine/image/RawImage.h"
#include "game_ui/board/cells/CellController.h"
#include "game_ui/board/cells/CellView.h"
#include "game_ui/board/controller/BoardViewController.h"
#include "game_ui/board/view/BoardView.h"
#include "game_ui/window/background/BoardViewBackground.h"
#include "game_ui_board_controller/BoardControllerScene.h"
#include "session/events/GameEvents.h"
#include "session/signals/SignalsToView.h"

#include <gtest/gtest.h>
#include <map>
#include <optional>

namespace Corvane::Tallyrun::GameUi {
namespace {

using Core::Tasks::CancellationToken;
using Core::Tasks::CancellationTokenSource;
using Core::Tasks::Task;
using Gameplay::CellId;
using S = CellViewState;
using Testing::BoardControllerScene;
using Testing::TutorialBoard;

// Game time is stepped in frames of 1/100 s; a wait ends in the frame after
// it is due, and a chain of waits can lose a frame at each.
constexpr double Slack = 3.5 * BoardControllerScene::Frame;

// The tutorial's rows are 4 7 1 1 5 / 6 2 8 4 9 / 1 9 6 3 4; these are its
// last two rows open.
const std::string OpenRows = "..........";

// One game scene with the times of the removal's and the add's events and
// of the view signals that report their animations.
class Watched {
public:
    // The flags are only stored here, as 1 or 0 under their remote parameter keys. They must be
    // complete at this point, since the scene takes its parameters when it is built, which Start
    // does.
    explicit Watched(const std::map<std::string, bool>& flags = {}) {
        for (const auto& [key, on] : flags) {
            Scene.Config->Values[key] = on ? 1 : 0;
        }
    }

    // The scene has to start first: the game, and with it the view bus and the event hub, is made
    // there when Build was not called before. The handlers keep `this`, so a Watched has to stay
    // where it was constructed once it has started.
    void Start(const std::string& board) {
        Scene.Start(board);
        auto& view = *Scene.Game->View();
        auto& events = *Scene.Game->Events();
        // The handler only notes the time and returns a default Task without waiting for anything,
        // so the watcher adds no wait of its own to the game step being measured.
        _subscriptions.push_back(
            events.SubscribeRowsRemoved([this](CancellationToken, Gameplay::RowsRemovedData) {
                RowsRemovedAt = Scene.Now();
                return Task<>();
            }));
        _subscriptions.push_back(
            events.SubscribeCellsAdded([this](CancellationToken, Gameplay::CellsAddedEventData) {
                CellsAddedAt = Scene.Now();
                return Task<>();
            }));
        // The number of views is read inside the signal's handler, because a later read could not
        // tell whether the removed views had gone before the report or after it.
        _subscriptions.push_back(view.SubscribeRowsRemovedAnimationShown([this](Gameplay::RowsRemovedData) {
            ++RemovedShown;
            RemovedShownAt = Scene.Now();
            ViewsWhenRemovedShown = Scene.Controller()->Count();
        }));
        _subscriptions.push_back(view.SubscribeAddCellsAnimationShown([this](Gameplay::CellsAddedEventData) {
            ++AddedShown;
            AddedShownAt = Scene.Now();
        }));
    }

    // How long the game step started by `act` runs, in game seconds.
    template <typename F> double StepDuration(F act) {
        // AdvanceUntil tests its condition before it steps, so an act that leaves no task running
        // measures 0. Otherwise the result is a whole number of frames, and after 10 s without an
        // end the expectation fails and the time spent is still returned.
        const double start = Scene.Now();
        act();
        EXPECT_TRUE(Scene.AdvanceUntil([this] { return !Scene.Game->Controller().HasTasksInProgress(); }));
        return Scene.Now() - start;
    }

    // A cell without a view counts as Hidden, so a missing view fails a comparison with another
    // state instead of dereferencing null. An EXPECT_NE against such a state passes for a missing
    // view, so it does not prove that the view exists.
    S StateOf(std::uint32_t id) const {
        CellController* view = Scene.View(CellId(id));
        return view ? view->CurrentState() : S::Hidden;
    }

    BoardControllerScene Scene;
    std::optional<double> RowsRemovedAt;
    std::optional<double> CellsAddedAt;
    std::optional<double> RemovedShownAt;
    std::optional<double> AddedShownAt;
    int RemovedShown = 0;
    int AddedShown = 0;
    // Starts at -1 so that a signal that never came can be told from one sent with no views left.
    int ViewsWhenRemovedShown = -1;

private:
    // Declared after Scene, so it is destroyed first: the handlers are unsubscribed while the game
    // they listen to still exists.
    std::vector<Base::Subscription> _subscriptions;
};

TEST(BoardViewController, TheBoardArrivesWithAViewPerOpenOrClosedCell) {
    Watched run;
    run.Start(TutorialBoard("c" + std::string(14, '.')));
    BoardControllerScene& scene = run.Scene;
    EXPECT_EQ(scene.Controller()->Count(), 15);
    EXPECT_EQ(run.StateOf(0), S::Closed);
    EXPECT_EQ(run.StateOf(1), S::Default);
    EXPECT_EQ(scene.Controller()->GetLastCellId(), CellId(14));
    // The grid position is column first, then row: cell 7 on a board five wide is column 7 % 5 =
    // 2, row 7 / 5 = 1. CellPos in the tests below is written the other way round, row first.
    EXPECT_EQ(scene.Controller()->FindGridPos(CellId(7)), std::pair(2, 1));
    ASSERT_NE(scene.Tree().Grid->texture(), nullptr);
    EXPECT_TRUE(scene.Tree().Grid->gameObject()->activeSelf());
    EXPECT_FALSE(scene.Tree().CustomBackground->gameObject()->activeSelf());

    // Another board model replaces every view and is announced once.
    int initialized = 0;
    auto counted = scene.Game->View()->SubscribeBoardInitialized([&] { ++initialized; });
    // The same 15 cells are sent again, so a count still at 15 shows that the old views were
    // replaced; views added on top of them would give 30.
    scene.Game->View()->SendInitModel(scene.Game->Controller().Data()->GetBoardModel());
    scene.Advance(BoardControllerScene::Frame);
    EXPECT_EQ(initialized, 1);
    EXPECT_EQ(scene.Controller()->Count(), 15);
}

TEST(BoardViewController, ABoardIsAnnouncedOnceAfterEveryReceiverOfItHasIt) {
    Watched run;
    run.Start(TutorialBoard(std::string(15, '.')));
    auto& view = *run.Scene.Game->View();
    std::vector<std::string> seen;
    // Two boards are sent with no frame between them. The expected list shows that the
    // announcement is held back until both have been delivered and is then sent once for the pair,
    // not once per board.
    auto later = view.SubscribeInitModel(
        [&](std::shared_ptr<Gameplay::IBoardInfo>) { seen.emplace_back("InitModel"); });
    auto announced = view.SubscribeBoardInitialized([&] { seen.emplace_back("BoardInitialized"); });
    const auto board = run.Scene.Game->Controller().Data()->GetBoardModel();
    view.SendInitModel(board);
    view.SendInitModel(board);
    run.Scene.Advance(0.05);
    EXPECT_EQ(seen, (std::vector<std::string>{"InitModel", "InitModel", "BoardInitialized"}));
}

TEST(BoardViewController, APatternedBoardShowsItsMeshAndGivesPlaceholdersNoViews) {
    Watched run;
    run.Start(TutorialBoard(std::string(15, '.')));
    BoardControllerScene& scene = run.Scene;
    // Three wide, the middle of the top row a hole of the pattern.
    Gameplay::BoardData::CellList cells;
    // Six cells in rows of three make two rows. Cell 1 is the placeholder with digit 0, the others
    // get 1 + i, so the digits read 1 0 3 / 4 5 6. The bit array true, false, true marks the same
    // hole in the top row.
    for (std::uint32_t i = 0; i < 6; ++i) {
        const bool hole = i == 1;
        cells.push_back(std::make_shared<Gameplay::BoardCellData>(
            i, static_cast<std::uint8_t>(hole ? 0 : 1 + i), hole, 0));
    }
    auto data = std::make_shared<Gameplay::BoardData>(3, std::move(cells), Gameplay::BoardRules{},
                                                      std::nullopt, Gameplay::BitArray{true, false, true}, 0,
                                                      0, Gameplay::MatchSettings{});
    scene.Game->View()->SendInitModel(
        std::make_shared<Gameplay::BoardModel>(data, Gameplay::BoardModel::Settings{}));
    // No frame is run after the send, so the views and the switch to the patterned background must
    // be in place when SendInitModel returns. Six cells less one placeholder give five views.
    EXPECT_EQ(scene.Controller()->Count(), 5);
    EXPECT_EQ(scene.View(CellId(1)), nullptr);
    EXPECT_TRUE(scene.Tree().CustomBackground->gameObject()->activeSelf());
    EXPECT_FALSE(scene.Tree().Grid->gameObject()->activeSelf());
    EXPECT_FALSE(scene.Tree().Borders->gameObject()->activeSelf());
    EXPECT_FALSE(scene.Tree().Background->gameObject()->activeSelf());
}

TEST(BoardViewController, ARowRemovingMatchShowsItsRemovalAfterTheRowSteps) {
    // In each case the play closes the last open cells of the top row: the equal digits 1 and 1 in
    // columns 2 and 3, or the hammered 5 in column 4. The term (4 + 1) * 0.05 comes from the row's
    // last column, 4. The sums are 0.90 s, 1.10 s and 1.41 s, counted from the rows-removed event
    // and not from the match.
    const struct {
        const char* name;
        std::string board;
        bool matchAnimation;
        bool hammer;
        std::uint32_t a;
        std::uint32_t b;
        double expected;
    } cases[] = {
        // The match itself closes its cells: the removal closes none.
        {"match", "cc..c" + OpenRows, false, false, 2, 3, 0.15 + (4 + 1) * 0.05 + 0.5},
        // The hammered cell is not in the closed look yet when its row goes.
        {"hammer", "cccc." + OpenRows, false, true, 4, 4, 0.2 + 0.15 + (4 + 1) * 0.05 + 0.5},
        // The burst of the match animation is waited for; its cells rest closed.
        {"match animation", "cc..c" + OpenRows, true, false, 2, 3, 0.66 + (4 + 1) * 0.05 + 0.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Watched run({{"match_animation", c.matchAnimation}});
        run.Start(TutorialBoard(c.board));
        BoardControllerScene& scene = run.Scene;
        // The slot of column 0, row 0 has to be read before the match. Cell 5 starts in column 0
        // of the second row and must rest exactly there once the top row is gone.
        const Engine::Vector2 firstSlot = scene.View(CellId(5))->GetPosition({0, 0});
        scene.Game->Controller().ProcessMatch(scene.MatchOf(CellId(c.a), CellId(c.b)), c.hammer);
        ASSERT_TRUE(scene.AdvanceUntil([&run] { return run.RemovedShown > 0; }));
        ASSERT_TRUE(run.RowsRemovedAt);
        EXPECT_NEAR(*run.RemovedShownAt - *run.RowsRemovedAt, c.expected, Slack);
        // The removed row's views are gone and the rows below moved up.
        EXPECT_EQ(run.ViewsWhenRemovedShown, 10);
        EXPECT_EQ(scene.View(CellId(0)), nullptr);
        ASSERT_NE(scene.View(CellId(5)), nullptr);
        const Engine::Vector2 moved = scene.View(CellId(5))->View()->RectTransform->anchoredPosition();
        EXPECT_NEAR(moved.x, firstSlot.x, 1e-3);
        EXPECT_NEAR(moved.y, firstSlot.y, 1e-3);
        // One more second gives a second report time to arrive, so the count of 1 below means once
        // and not merely once so far.
        scene.Advance(1);
        EXPECT_EQ(run.RemovedShown, 1);
        EXPECT_EQ(scene.Controller()->LinesRemoving(), 0);
    }
}

TEST(BoardViewController, AShortLastRowWaitsSevenTenthsAfterItsDestroyStep) {
    Watched run;
    // The last row holds 1 9 6 3 in columns 0 to 3; the 1 and the 9 close it.
    run.Start(TutorialBoard(OpenRows + "..cc"));
    BoardControllerScene& scene = run.Scene;
    scene.Game->Controller().ProcessMatch(scene.MatchOf(CellId(10), CellId(11)), false);
    // No signal marks the destroy step, so the state of cell 13, the last of the four, is polled
    // every frame and only the first sighting is kept. Its time splits the removal into two parts
    // that are checked separately.
    std::optional<double> destroyingAt;
    ASSERT_TRUE(scene.AdvanceUntil([&] {
        if (!destroyingAt && run.StateOf(13) == S::Destroying) {
            destroyingAt = scene.Now();
        }
        return run.RemovedShown > 0;
    }));
    ASSERT_TRUE(destroyingAt);
    EXPECT_NEAR(*destroyingAt - *run.RowsRemovedAt, 0.15, Slack);
    // The wait follows the row's own last column and not the board's width: column 3 gives 4 *
    // 0.05 + 0.5 = 0.7 s, where a full row of five would give 0.75 s.
    EXPECT_NEAR(*run.RemovedShownAt - *destroyingAt, (3 + 1) * 0.05 + 0.5, Slack);
    EXPECT_EQ(run.ViewsWhenRemovedShown, 10);
}

TEST(BoardViewController, AnAddScansThenAppearsAndReportsAfterTheLongestAppear) {
    Watched run;
    run.Start(TutorialBoard("....." + OpenRows));
    BoardControllerScene& scene = run.Scene;
    scene.Game->Controller().OnAddButtonClicked();
    // A tenth of a second is less than column 4's delay of 4 * 0.05 = 0.2 s, yet cell 4 is
    // expected to be Scanning already: the state is taken up at the start and not when the cell's
    // own turn comes.
    scene.Advance(0.1);
    ASSERT_TRUE(run.CellsAddedAt);
    EXPECT_TRUE(scene.Controller()->IsAdditionAnimationActive());
    EXPECT_EQ(run.StateOf(4), S::Scanning);
    EXPECT_EQ(scene.View(CellId(15)), nullptr) << "nothing appears during the scan";
    // The scan of the old cells ends with column 4's: 0.2 s in, 0.15 s out.
    const double scan = 4 * 0.05 + 0.2 + 0.15;
    // The old cells have ids 0 to 14, so 15 is the first added one. Its view turning up marks the
    // end of the scan, 0.2 + 0.2 + 0.15 = 0.55 s after the event.
    ASSERT_TRUE(scene.AdvanceUntil([&] { return scene.View(CellId(15)) != nullptr; }));
    EXPECT_NEAR(scene.Now() - *run.CellsAddedAt, scan, Slack);
    EXPECT_EQ(run.StateOf(15), S::Appearing);
    ASSERT_TRUE(scene.AdvanceUntil([&] { return run.AddedShown > 0; }));
    // The longest appear is column 4's: 0.45 + 4 × 0.05 s of delay, then 0.2 + 0.15 s.
    EXPECT_NEAR(*run.AddedShownAt - *run.CellsAddedAt, scan + 0.45 + 4 * 0.05 + 0.2 + 0.15, Slack);
    EXPECT_FALSE(scene.Controller()->IsAdditionAnimationActive());
    // All 15 cells were open, so the add appends 15 more. The whole add takes 0.55 s of scan and
    // 1.0 s of appearing, 1.55 s in all.
    EXPECT_EQ(scene.Controller()->Count(), 30);
}

TEST(BoardViewController, TheFastAddSkipsTheScan) {
    Watched run({{"fast_add_animation_enabled", true}});
    run.Start(TutorialBoard("....." + OpenRows));
    BoardControllerScene& scene = run.Scene;
    scene.Game->Controller().OnAddButtonClicked();
    // Two frames are far less than the 0.55 s scan, so a view for cell 15 at this point can only
    // mean that the scan was left out.
    scene.Advance(BoardControllerScene::Frame * 2);
    EXPECT_NE(scene.View(CellId(15)), nullptr);
    EXPECT_NE(run.StateOf(4), S::Scanning);
    ASSERT_TRUE(scene.AdvanceUntil([&] { return run.AddedShown > 0; }));
    EXPECT_NEAR(*run.AddedShownAt - *run.CellsAddedAt, 0.4, Slack);
}

TEST(BoardViewController, OnlyTheMatchAnimationMakesAMatchWait) {
    // A match without rows: its step lasts as long as the longer of the
    // board actions' 0.4 s and the view's match.
    const struct {
        const char* name;
        bool matchAnimation;
        bool hammer;
        double expected;
    } cases[] = {
        {"plain match", false, false, 0.4},
        {"match animation", true, false, 0.66},
        {"hammer with the match animation", true, true, 0.4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Watched run({{"match_animation", c.matchAnimation}});
        run.Start(TutorialBoard("....." + OpenRows));
        BoardControllerScene& scene = run.Scene;
        // The 4 and the 6 at the top of column 0.
        const Gameplay::MatchInfo match =
            c.hammer ? scene.MatchOf(CellId(0), CellId(0)) : scene.MatchOf(CellId(0), CellId(5));
        // The 4 and the 6 add up to ten, and with the whole board open the play cannot complete a
        // row, so no removal time mixes into the step. The hammer takes one cell, passed as both
        // ends of the match, and keeps to 0.4 s even with the flag on.
        const double duration =
            run.StepDuration([&] { scene.Game->Controller().ProcessMatch(match, c.hammer); });
        EXPECT_NEAR(duration, c.expected, Slack);
        EXPECT_EQ(run.StateOf(0), c.hammer ? S::ClosedByHammer : S::Closed);
    }
}

// Describes the top row as removed without touching the model, which keeps its cells. Sent through
// the event hub, it makes the view run a removal on its own while the game itself has no such step
// in progress.
Gameplay::RowsRemovedData FirstRowRemoved(const BoardControllerScene& scene) {
    Gameplay::RowsRemovedData data;
    const auto& board = *scene.Game->Controller().Data()->GetBoardModel();
    for (int col = 0; col < 5; ++col) {
        data.RemovedCells.push_back({board.FindCell(Gameplay::CellPos{0, col}), Gameplay::CellPos{0, col}});
    }
    return data;
}

TEST(BoardViewController, WithTheMatchAnimationAnAddWaitsForARunningRemoval) {
    Watched run({{"match_animation", true}});
    run.Start(TutorialBoard("....." + OpenRows));
    BoardControllerScene& scene = run.Scene;
    // A removal of the top row's views runs while the player adds.
    Task<> removal = scene.Game->Events()->InvokeRowsRemoved({}, FirstRowRemoved(scene));
    const double removalStart = scene.Now();
    // The counter is already up when the invoke returns, before any frame has run. That lets the
    // add pressed next find the removal running.
    EXPECT_EQ(scene.Controller()->LinesRemoving(), 1);
    scene.Game->Controller().OnAddButtonClicked();
    ASSERT_TRUE(scene.AdvanceUntil([&] { return scene.View(CellId(15)) != nullptr; }));
    // The open top row closes first (0.2 s), then waits out the burst.
    ASSERT_TRUE(run.RemovedShownAt);
    // The sum is 0.2 + 0.66 + 0.25 + 0.5 = 1.61 s. The two checks below put the new view at most
    // 0.035 s after the report, so no 0.55 s scan comes between them.
    EXPECT_NEAR(*run.RemovedShownAt - removalStart, 0.2 + 0.66 + (4 + 1) * 0.05 + 0.5, Slack);
    EXPECT_GE(scene.Now(), *run.RemovedShownAt);
    EXPECT_LE(scene.Now() - *run.RemovedShownAt, Slack);
    EXPECT_TRUE(removal.IsCompleted());
}

TEST(BoardViewController, ACancelledRemovalLowersTheCounter) {
    Watched run({{"match_animation", true}});
    run.Start(TutorialBoard("....." + OpenRows));
    BoardControllerScene& scene = run.Scene;
    CancellationTokenSource cancel;
    Task<> removal = scene.Game->Events()->InvokeRowsRemoved(cancel.Token(), FirstRowRemoved(scene));
    // At 0.3 s the row has closed (0.2 s) and the removal is inside the 0.66 s burst wait, so the
    // cancel hits a wait in progress and not a finished step.
    scene.Advance(0.3);
    EXPECT_EQ(scene.Controller()->LinesRemoving(), 1);
    cancel.Cancel();
    scene.Advance(BoardControllerScene::Frame * 2);
    EXPECT_TRUE(removal.IsCanceled());
    // The counter must come down on the cancelled path too, because adds wait on a running removal
    // under this flag. The report is skipped, since the animation never reached its end.
    EXPECT_EQ(scene.Controller()->LinesRemoving(), 0);
    EXPECT_EQ(run.RemovedShown, 0);

    // A later add no longer waits: scan, then appear.
    scene.Game->Controller().OnAddButtonClicked();
    ASSERT_TRUE(scene.AdvanceUntil([&] { return scene.View(CellId(15)) != nullptr; }));
    EXPECT_NEAR(scene.Now() - *run.CellsAddedAt, 4 * 0.05 + 0.2 + 0.15, Slack);
}

TEST(BoardViewController, AnAddThatEndsTheGameHoldsTheGameUntilItsCellsHaveAppeared) {
    for (const bool finished : {false, true}) {
        SCOPED_TRACE(finished ? "the game ends" : "the game goes on");
        Watched run;
        run.Start(TutorialBoard("....." + OpenRows));
        BoardControllerScene& scene = run.Scene;
        // A new field of the top row's cells: no scan, the longest appear is column 4's.
        Gameplay::CellsAddedEventData data;
        const auto& board = *scene.Game->Controller().Data()->GetBoardModel();
        for (int col = 0; col < 5; ++col) {
            data.Cells.push_back({board.FindCell(Gameplay::CellPos{0, col}), Gameplay::CellPos{0, col}});
        }
        // The view learns through this callback whether the add ends the game. Only then does the
        // task of InvokeCellsAdded last until the cells have appeared, 0.45 + 0.2 + 0.2 + 0.15 =
        // 1.0 s; otherwise it completes at once. The animation itself takes 1.0 s in both cases.
        data.GetIsGameFinished = [finished] { return finished; };
        const double start = scene.Now();
        Task<> added = scene.Game->Events()->InvokeCellsAdded({}, data);
        ASSERT_TRUE(scene.AdvanceUntil([&] { return added.IsCompleted(); }));
        EXPECT_NEAR(scene.Now() - start, finished ? 0.45 + 4 * 0.05 + 0.2 + 0.15 : 0.0, Slack);
        ASSERT_TRUE(scene.AdvanceUntil([&] { return run.AddedShown > 0; }));
        EXPECT_NEAR(*run.AddedShownAt - start, 0.45 + 4 * 0.05 + 0.2 + 0.15, Slack);
    }
}

TEST(BoardViewController, AnimateAppearSendsGameViewShowedOnce) {
    Watched run;
    run.Start(TutorialBoard("....." + OpenRows));
    BoardControllerScene& scene = run.Scene;
    // The white cover over the board until it first shows.
    auto* cover = Engine::GameObject::Create("WhiteHider", scene.Tree().Canvas->transform())
                      ->AddComponent<Engine::Image>();
    const std::shared_ptr<BoardViewController> controller = scene.ControllerWithCover(cover);
    int showed = 0;
    auto counted = scene.Game->View()->SubscribeGameViewShowed([&] { ++showed; });
    controller->AnimateAppear();
    scene.Advance(0.25);
    // The second call comes while the cover is part-way through its fade. By 0.55 s exactly one
    // signal has been sent, and a third call after the end adds none either.
    controller->AnimateAppear();
    EXPECT_GT(cover->color().a, 0.2f);
    EXPECT_LT(cover->color().a, 0.8f);
    EXPECT_EQ(showed, 0);
    scene.Advance(0.3);
    EXPECT_EQ(showed, 1);
    EXPECT_FALSE(cover->gameObject()->activeSelf());
    controller->AnimateAppear();
    scene.Advance(1);
    EXPECT_EQ(showed, 1);
}

// A hint waits its delay before it lights the pair; a board taken down in
// the meantime (the scene unloads while something still holds the
// controller) gets no highlight on its gone cell views.
TEST(BoardViewController, AHintLightsItsPairAfterItsDelayUnlessTheBoardWentMeanwhile) {
    Watched run;
    run.Start(TutorialBoard("....." + OpenRows));
    BoardControllerScene& scene = run.Scene;
    scene.Game->View()->SendHintHighlight(CellId(3), CellId(4), true, 0.5f);
    // The first 0.3 s lies inside the 0.5 s delay and the second passes it, at 0.6 s.
    scene.Advance(0.3);
    EXPECT_NE(run.StateOf(3), S::HighlightedViaHint);
    scene.Advance(0.3);
    EXPECT_EQ(run.StateOf(3), S::HighlightedViaHint);
    EXPECT_EQ(run.StateOf(4), S::HighlightedViaHint);

    scene.Game->View()->SendHintHighlight(CellId(5), CellId(6), true, 0.5f);
    // This shared pointer keeps the controller alive past the teardown, with the second hint still
    // waiting. The following second runs well beyond that hint's 0.5 s delay, so a highlight that
    // was not called off would happen within the test.
    const std::shared_ptr<BoardViewController> kept = scene.Controller();
    kept->Destroyed();
    Engine::Object::Destroy(scene.Tree().Canvas);
    scene.Advance(1);
    // The cell controllers can still be looked up after the canvas is destroyed, but their engine
    // objects are gone, so only the recorded state is read here.
    ASSERT_NE(kept->GetView(CellId(5)), nullptr);
    EXPECT_NE(kept->GetView(CellId(5))->CurrentState(), S::HighlightedViaHint);
}

} // namespace
} // namespace Corvane::Tallyrun::GameUi
