#include "core/runtime/GamehostMainThreadDispatcher.h"
#include "engine/GameObject.h"
#include "engine/HeadlessHarness.h"
#include "engine/RectTransform.h"
#include "engine/Transform.h"
#include "game_ui/board/cells/CellController.h"
#include "game_ui/board/cells/CellView.h"
#include "game_ui/board/style/BoardStyleProviders.h"
#include "game_ui/board/style/ScriptableBoardStyle.h"
#include "game_ui/board/view/BoardCellsView.h"
#include "game_ui/board/view/CellViewFactory.h"

#include <gtest/gtest.h>

namespace Corvane::Tallyrun::GameUi {
namespace {

std::vector<Gameplay::BoardCellPtr> Cells(int count, std::uint32_t firstId) {
    std::vector<Gameplay::BoardCellPtr> cells;
    for (int i = 0; i < count; ++i) {
        cells.push_back(std::make_shared<Gameplay::BoardCellData>(firstId + i, 1 + i % 9, false, 0));
    }
    return cells;
}

TEST(BoardCellsView, CreateViewsReplacesEveryEarlierViewAndSizesTheContent) {
    Engine::HeadlessHarness h(Engine::DeviceProfile::ForWindow(375, 667, 160));
    {
        auto style =
            std::make_shared<ScriptableBoardStyle>(std::vector<ScriptableBoardStyle::ColorContainer>{},
                                                   nullptr, std::vector<std::shared_ptr<Engine::Sprite>>{});
        BoardCellsView board(std::make_shared<BoardStyleProviderDefault>(style), nullptr);
        board.CreateViews(Cells(27, 100));
        h.Step();
        board.CreateViews(Cells(10, 500));
        h.Step();
        // The first board's views wait in the pool, switched off, under the
        // cells rectangle.
        EXPECT_EQ(board.CellsContent()->childCount(), 27);
        EXPECT_EQ(board.Factory().ActiveCount(), 10);
        EXPECT_EQ(board.Factory().PooledCount(), 17);
        ASSERT_EQ(board.Cells().size(), 10u);
        EXPECT_EQ(board.Cells()[9]->View()->ID(), 509u);
        EXPECT_TRUE(board.Cells()[9]->View()->gameObject()->activeSelf());
        // Two rows between borders of 2, one gap between them.
        EXPECT_FLOAT_EQ(board.Content()->sizeDelta().y,
                        2 * 2 + 2 * board.CellSize() + BoardCellsView::Margin);

        board.Cells()[3]->Select(true, 0);
        board.Cells()[4]->Drag(false, true, 0);
        board.UnselectAll();
        EXPECT_EQ(board.Cells()[3]->CurrentState(), CellViewState::Default);
        EXPECT_EQ(board.Cells()[4]->CurrentState(), CellViewState::Default);
        Engine::Object::DestroyImmediate(board.Canvas());
    }
    while (Core::GamehostMainThreadDispatcher::PendingCount() > 0) {
        Core::GamehostMainThreadDispatcher::Drain();
    }
}

} // namespace
} // namespace Corvane::Tallyrun::GameUi
