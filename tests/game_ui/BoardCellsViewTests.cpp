/*
 * Builds a board view on a headless engine and checks it two ways: by its views and states when a
 * second board replaces the first, and by reading the rendered pixels back to see that the grid
 * shows between neighbours. Cells supplies the model cells for both tests. In each test the board
 * lives in an inner scope that destroys its canvas at the end, and the dispatcher is drained after
 * that scope while the harness still exists.
 */
#include "core/runtime/GamehostMainThreadDispatcher.h"
#include "engine/GameObject.h"
#include "engine/HeadlessHarness.h"
#include "engine/RectTransform.h"
#include "engine/TextureImage.h"
#include "engine/Transform.h"
#include "game_ui/board/cells/CellController.h"
#include "game_ui/board/cells/CellView.h"
#include "game_ui/board/style/BoardStyleProviders.h"
#include "game_ui/board/style/ScriptableBoardStyle.h"
#include "game_ui/board/view/BoardCellsView.h"
#include "game_ui/board/view/BoardTemplates.h"
#include "game_ui/board/view/CellViewFactory.h"

#include <cmath>
#include <filesystem>
#include <gtest/gtest.h>

namespace Corvane::Tallyrun::GameUi {
namespace {

std::vector<Gameplay::BoardCellPtr> Cells(int count, std::uint32_t firstId) {
    std::vector<Gameplay::BoardCellPtr> cells;
    for (int i = 0; i < count; ++i) {
        // Ids count up from firstId and digits run 1 to 9 and start over: i = 8 gives 9, i = 9
        // gives 1 again.
        cells.push_back(std::make_shared<Gameplay::BoardCellData>(firstId + i, 1 + i % 9, false, 0));
    }
    return cells;
}

TEST(BoardCellsView, CreateViewsReplacesEveryEarlierViewAndSizesTheContent) {
    Engine::HeadlessHarness h(Engine::DeviceProfile::ForWindow(375, 667, 160));
    {
        // The style has no colours, curve or sprites, since this test looks at counts, sizes and
        // states and not at pixels.
        auto style =
            std::make_shared<ScriptableBoardStyle>(std::vector<ScriptableBoardStyle::ColorContainer>{},
                                                   nullptr, std::vector<std::shared_ptr<Engine::Sprite>>{});
        BoardCellsView board(std::make_shared<BoardStyleProviderDefault>(style), nullptr);
        board.CreateViews(Cells(27, 100));
        h.Step();
        // The ids start at 500, clear of the first board's 100 to 126, so a view still bound to an
        // old cell would fail the ID check below.
        board.CreateViews(Cells(10, 500));
        h.Step();
        // The first board's views wait in the pool, switched off, under the
        // cells rectangle.
        EXPECT_EQ(board.CellsContent()->childCount(), 27);
        EXPECT_EQ(board.Factory().ActiveCount(), 10);
        // Ten of the 27 pooled views serve the second board, which leaves 17. A newly made view
        // would have raised the child count above 27.
        EXPECT_EQ(board.Factory().PooledCount(), 17);
        ASSERT_EQ(board.Cells().size(), 10u);
        EXPECT_EQ(board.Cells()[9]->View()->ID(), 509u);
        EXPECT_TRUE(board.Cells()[9]->View()->gameObject()->activeSelf());
        // Two rows between borders of 2, one gap between them.
        EXPECT_FLOAT_EQ(board.Content()->sizeDelta().y,
                        2 * 2 + 2 * board.CellSize() + BoardCellsView::Margin);

        // One cell is left selected and another dragged, so UnselectAll has to clear both kinds of
        // state.
        board.Cells()[3]->Select(true, 0);
        board.Cells()[4]->Drag(false, true, 0);
        board.UnselectAll();
        EXPECT_EQ(board.Cells()[3]->CurrentState(), CellViewState::Default);
        EXPECT_EQ(board.Cells()[4]->CurrentState(), CellViewState::Default);
        Engine::Object::DestroyImmediate(board.Canvas());
    }
    // The count is read again after each drain, so work queued by a drained task runs too.
    while (Core::GamehostMainThreadDispatcher::PendingCount() > 0) {
        Core::GamehostMainThreadDispatcher::Drain();
    }
}

// The game's cells and grid on a phone's board, at its pixels and at twice
// them: between every two neighbours the grid shows along the whole height
// of the row. A cell's edge meant for a whole pixel, laid out a hair short
// of it, hid the line between the sixth and seventh columns in every row.
TEST(BoardCellsView, TheGridShowsBetweenEveryTwoNeighboursAlongTheWholeRow) {
    const std::filesystem::path assets = TALLYRUN_ASSETS;
    for (const int scale : {1, 2}) {
        SCOPED_TRACE(scale);
        Engine::HeadlessHarness h(Engine::DeviceProfile::ForWindow(375 * scale, 667 * scale, 160));
        {
            const auto style =
                ScriptableBoardStyle::Load(assets / "settings/board_style.json", assets / "board");
            // The board is given 375 by 667 at both scales and only the window doubles, which is
            // why the pixel offsets below are multiplied by scale.
            BoardCellsView board(std::make_shared<BoardStyleProviderDefault>(style),
                                 BoardTemplates::LoadSprites(assets), 375, 667);
            board.CreateViews(Cells(18, 100));
            h.Step(2);
            const Engine::RenderTarget& target = h.target();
            Engine::TextureImage frame(target.width(), target.height());
            target.ReadPixels(frame);
            // World y grows upwards while the frame's rows are read from the top, so y = 0 reads
            // row height - 1. The mask drops the top byte and compares only the low three.
            auto rgb = [&](int x, int y) {
                return frame.pixels()[static_cast<std::size_t>((target.height() - 1 - y) * target.width() +
                                                               x)] &
                       0xFFFFFFu;
            };
            int hidden = 0;
            // Writing i + 1 < size() avoids the unsigned wrap that size() - 1 would give on an
            // empty board.
            for (std::size_t i = 0; i + 1 < board.Cells().size(); ++i) {
                if (i % 9 == 8) {
                    continue; // the last of its row
                }
                const auto left = board.Cells()[i]->View()->RectTransform->GetWorldCorners();
                const auto right = board.Cells()[i + 1]->View()->RectTransform->GetWorldCorners();
                // The cell's own colour, beside its left edge at mid-height.
                const int middle = static_cast<int>((left[0].y + left[2].y) / 2);
                const std::uint32_t cell = rgb(static_cast<int>(left[0].x) + 2 * scale, middle);
                // Three units are left out at both ends, so the cell's top and bottom edges are
                // not judged.
                for (int y = static_cast<int>(std::ceil(left[0].y)) + 3 * scale;
                     y < static_cast<int>(left[2].y) - 3 * scale; ++y) {
                    bool line = false;
                    // Both edges are included: a left cell ending at 41.9 and a right one starting
                    // at 43.2 give x = 41, 42 and 43. One pixel unlike the cell's colour is enough
                    // for the line to show.
                    for (int x = static_cast<int>(left[2].x); x <= static_cast<int>(right[0].x); ++x) {
                        line = line || rgb(x, y) != cell;
                    }
                    hidden += line ? 0 : 1;
                }
            }
            EXPECT_EQ(hidden, 0) << "rows of pixels where a cell covers the grid line beside it";
            Engine::Object::DestroyImmediate(board.Canvas());
        }
        while (Core::GamehostMainThreadDispatcher::PendingCount() > 0) {
            Core::GamehostMainThreadDispatcher::Drain();
        }
    }
}

} // namespace
} // namespace Corvane::Tallyrun::GameUi
