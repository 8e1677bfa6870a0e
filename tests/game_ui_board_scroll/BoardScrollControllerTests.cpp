/*
 * Checks how the scroll controller sizes a board, scrolls it and reports the visible rows. The
 * fixture builds a small scene by hand, fills the views, creates the controller on them and
 * records what it raises in two lists. A test calls Start to send a board model and lay it out,
 * then moves the content either through the controller, which animates, or directly on the scroll
 * rect. Results are read from the views, from the lists and from the runtime data that the
 * controller writes into the board.
 */
#include "base/Exceptions.h"
#include "engine/GameObject.h"
#include "engine/HeadlessHarness.h"
#include "engine/RectTransform.h"
#include "engine/ScrollRect.h"
#include "engine/image/RawImage.h"
#include "game_ui/board/scroll/BoardScrollController.h"
#include "game_ui/board/scroll/BoardScrollGeometry.h"
#include "game_ui/window/background/BoardViewBackground.h"
#include "game_ui_board_scroll/ScrollBoards.h"
#include "session/events/GameEvents.h"
#include "session/signals/SignalsToView.h"

#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace Corvane::Tallyrun::GameUi {
namespace {

using Engine::GameObject;
using Engine::RectTransform;
using Engine::Vector2;
namespace Geometry = BoardScrollGeometry;

// Side of a cell on a 9-wide board in a 320-wide cells rectangle.
constexpr float Side = (320.0f - 4 - 8) / 9;

// Anchored along the parent's top edge with the pivot there too: a width delta of 0 means the full
// width of the parent, and a change of height grows downwards while the top stays in place. The
// height of 100 is only a start value.
RectTransform* TopStretched(const char* name, RectTransform* parent) {
    RectTransform* rect = GameObject::Create(name, parent)->rectTransform();
    rect->SetAnchorMin({0, 1});
    rect->SetAnchorMax({1, 1});
    rect->SetPivot({0.5f, 1});
    rect->SetSizeDelta({0, 100});
    return rect;
}

// The board's part of the game scene: a scroll view 320 wide showing 14.2
// cell sides, its content and the cells rectangle, the grid and background.
class BoardScrollControllerTest : public ::testing::Test {
protected:
    BoardScrollControllerTest() {
        GameObject* root = GameObject::Create("Board");
        root->rectTransform()->SetSizeDelta({320, 14.2f * Side});
        GameObject* scrollObject = GameObject::Create("Scroll", root->transform());
        RectTransform* scrollRect = scrollObject->rectTransform();
        // Stretched over the whole root with no size of its own, so the viewport is exactly as
        // large as the root.
        scrollRect->SetAnchorMin({0, 0});
        scrollRect->SetAnchorMax({1, 1});
        scrollRect->SetSizeDelta({0, 0});
        _views.BoardUiRoot = root;
        _views.ScrollRect = scrollObject->AddComponent<Engine::ScrollRect>();
        _views.ScrollContent = TopStretched("Content", scrollRect);
        _views.ScrollCellsContent = TopStretched("Cells", _views.ScrollContent);
        _views.ScrollRect->SetContent(_views.ScrollContent);
        _views.ScrollRect->SetHorizontal(false);
        _views.ScrollRect->SetVertical(true);
        _views.ScrollRect->SetMovementType(Engine::ScrollRect::MovementType::Clamped);
        _views.Grid = GameObject::Create("Grid", _views.ScrollCellsContent)->AddComponent<Engine::RawImage>();
        _views.CustomBackground =
            GameObject::Create("Background", _views.ScrollCellsContent)->AddComponent<BoardViewBackground>();
        // The views are complete before the controller gets them. One signals object fills both
        // signal parameters, so the tests send and listen on the same instance.
        _controller = std::make_unique<BoardScrollController>(_views, nullptr, _signals, _signals, _events);
        // Subscribed before any board is started, so the list holds changes from the very
        // beginning.
        _scrolling =
            _controller->SubscribeIsScrollingChanged([this](bool s) { _scrollingChanges.push_back(s); });
        // Keeps only the flag of each report; the position itself is checked through the runtime
        // data.
        _positions = _signals->SubscribeBoardChangedPos(
            [this](Gameplay::ScrollPosition, bool enabled) { _positionsEnabled.push_back(enabled); });
    }

    // The model goes out first and the size follows. Calling this again on the same controller
    // replaces the board, which the table of row counts makes use of.
    void Start(int cells) {
        _board = Testing::ScrollBoard(9, cells);
        _signals->SendInitModel(_board);
        _controller->UpdateBoardSize(cells);
    }

    // Moves the content so that `y` units of it are above the viewport.
    void ScrollContentTo(float y) {
        // The distance the content can travel. It is the divisor below, so the board must be
        // taller than the viewport, and y should lie between 0 and this range.
        const float range =
            _views.ScrollContent->rect().height - _views.ScrollRect->rectTransform()->rect().height;
        _views.ScrollRect->SetNormalizedPosition({0, 1 - y / range});
    }

    // Declared first, so it is there before the scene objects are created and is destroyed after
    // the controller.
    Engine::HeadlessHarness _harness;
    std::shared_ptr<Gameplay::SignalsToView> _signals = std::make_shared<Gameplay::SignalsToView>();
    std::shared_ptr<Gameplay::GameEvents> _events = std::make_shared<Gameplay::GameEvents>();
    BoardScrollViews _views;
    std::unique_ptr<BoardScrollController> _controller;
    std::shared_ptr<Gameplay::BoardModel> _board;
    std::vector<bool> _scrollingChanges;
    std::vector<bool> _positionsEnabled;
    Base::Subscription _scrolling;
    Base::Subscription _positions;
};

TEST_F(BoardScrollControllerTest, ABoardIsRequired) {
    try {
        _controller->InitModel(nullptr);
        FAIL() << "no error";
    } catch (const Base::InvalidOperationException& e) {
        EXPECT_EQ(e.Message(), "Board is null");
    }
}

TEST_F(BoardScrollControllerTest, TheRowsDrawnAndWhetherTheBoardScrolls) {
    // On nine columns 12 cells need 2 rows, and 200 cells need 23, since 22 rows hold only 198.
    // The larger board is drawn with two rows more than its model; the small one is filled up to
    // the 14 rows of the window and does not scroll.
    const struct {
        int cells;
        int modelRows;
        int renderedRows;
        bool scrolls;
    } cases[] = {{12, 2, 14, false}, {200, 23, 25, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cells);
        Start(c.cells);
        EXPECT_NEAR(_controller->CellViewSize(), Side, 1e-4);
        EXPECT_EQ(_controller->RowsWindowSize(), 14);
        EXPECT_EQ(_controller->TotalModelRows(), c.modelRows);
        EXPECT_EQ(_controller->TotalRenderedRows(), c.renderedRows);
        EXPECT_EQ(_controller->IsScrollEnabled(), c.scrolls);
        EXPECT_NEAR(_views.ScrollCellsContent->rect().height, Geometry::CellsRectHeight(Side, c.renderedRows),
                    1e-3);
        ASSERT_NE(_views.Grid->texture(), nullptr);
        EXPECT_EQ(_views.Grid->texture()->width(), 35);
        EXPECT_EQ(_views.Grid->uvRect(), Geometry::GridUvRect(9, c.renderedRows, 35));
    }
}

TEST_F(BoardScrollControllerTest, AnAnimatedScrollRaisesItsStartAndEnd) {
    Start(200);
    _controller->ScrollTo({0, 0});
    _harness.Step(30);
    // Exactly one start and one end, in this order, whatever number of frames the scroll takes.
    EXPECT_EQ(_scrollingChanges, (std::vector<bool>{true, false}));
    EXPECT_NEAR(_views.ScrollRect->verticalNormalizedPosition(), 0, 1e-4);

    // A scroll replaced by a newer one raises no end of its own.
    _scrollingChanges.clear();
    _controller->ScrollTo({0, 1});
    // Few enough frames that the first scroll is still under way when the next one replaces it.
    _harness.Step(5);
    _controller->ScrollTo({0, 0.5f});
    _harness.Step(30);
    // Two starts but a single end: a listener must treat the value as the current state and not
    // count starts against ends.
    EXPECT_EQ(_scrollingChanges, (std::vector<bool>{true, true, false}));
    EXPECT_NEAR(_views.ScrollRect->verticalNormalizedPosition(), 0.5f, 1e-4);
}

TEST_F(BoardScrollControllerTest, NoScrollOnABoardThatFits) {
    Start(12);
    _controller->ScrollTo({0, 0});
    _harness.Step(30);
    // Without room to scroll the request is dropped entirely, so not even a start is raised.
    EXPECT_TRUE(_scrollingChanges.empty());
}

TEST_F(BoardScrollControllerTest, VisibleRowsFollowTheScrolledContent) {
    // 2700 cells in 300 rows.
    Start(300 * 9);
    // Row 250's top edge at the top of the viewport.
    const float row250 = Geometry::BordersSize + 250 * (Side + 1);
    // Half a unit into the row, so rounding cannot decide between rows 249 and 250.
    ScrollContentTo(row250 + 0.5f);
    const Gameplay::RuntimeData& runtime = _board->GetRuntimeData();
    EXPECT_EQ(runtime.FirstVisibleRow, 250);
    // Both ends count as visible, so this is a span of 15 rows.
    EXPECT_EQ(runtime.LastVisibleRow, 250 + 14);
    ASSERT_FALSE(_positionsEnabled.empty());
    EXPECT_TRUE(_positionsEnabled.back());
    // The rows reported are the ones whose cells lie in the viewport.
    const float viewTop = -(row250 + 0.5f);
    const Engine::Rect first = Geometry::CellRect(Side, {250, 0});
    EXPECT_LE(first.yMin(), viewTop);
    EXPECT_GT(first.yMax(), viewTop);
}

TEST_F(BoardScrollControllerTest, TheGameExitStopsTheReports) {
    Start(300 * 9);
    _events->InvokeGameExit();
    EXPECT_EQ(_views.Grid->texture(), nullptr);
    // About 28 rows down, far enough that a controller still listening would report a first row
    // other than 0.
    ScrollContentTo(1000);
    EXPECT_EQ(_board->GetRuntimeData().FirstVisibleRow, 0);
}

TEST_F(BoardScrollControllerTest, DeactivateScrollLeavesTheBoardAtTheTop) {
    Start(200);
    // Starts from the very end, so reaching the top has to be the work of the signal.
    _views.ScrollRect->SetNormalizedPosition({0, 0});
    _signals->SendDeactivateScroll();
    // A board of 200 cells does scroll normally, so it is the signal and not the size that turns
    // scrolling off.
    EXPECT_FALSE(_controller->IsScrollEnabled());
    EXPECT_NEAR(_views.ScrollRect->verticalNormalizedPosition(), 1, 1e-4);
}

} // namespace
} // namespace Corvane::Tallyrun::GameUi
