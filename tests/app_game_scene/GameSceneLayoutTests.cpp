// The game scene as the player sees it in windows of several sizes: where
// the board stands, how large its cells are, and the header and the
// booster buttons lined up with it.
#include "app_game_scene/GameSceneRun.h"
#include "engine/RectTransform.h"
#include "engine/core/ScreenUtils.h"
#include "game_ui/window/GameWindowView.h"
#include "support/GoldenImage.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace Corvane::Tallyrun::Testing {
namespace {

// Four rows of the first-session board; the last one is full.
constexpr const char* Board = "716434274583295695716543232653215645";

// A rectangle on the screen, in pixels from the bottom-left corner.
struct Span {
    float Left = 0;
    float Right = 0;
    float Bottom = 0;
    float Top = 0;
    float Width() const { return Right - Left; }
    float Height() const { return Top - Bottom; }
    float Centre() const { return (Left + Right) / 2; }
};

Span OnScreen(const Engine::RectTransform* rect) {
    const auto corners = rect->GetWorldCorners();
    return {corners[0].x, corners[2].x, corners[0].y, corners[2].y};
}

// What the player sees of the board and its neighbours.
struct Layout {
    Span Viewport;
    Span Board;
    Span FirstCell;
    Span ScoreRow;
    Span Hint;
    Span Add;
    Span Toolbar;
    Span Tooltip; // the hint's, over the toolbar
};

// None, and a failure, when the game window with its board is not shown.
std::optional<Layout> Measure(const GameSceneRun& run) {
    const GameUi::GameWindowView* window = run.Window();
    if (!run.InGameScene() || !window || !run.Board() || !run.BoardViewport() || !run.FirstCell()) {
        ADD_FAILURE() << "the game window with its board is not shown";
        return std::nullopt;
    }
    const GameUi::GameWindowView::Members& parts = window->Parts();
    return Layout{OnScreen(run.BoardViewport()), OnScreen(run.Board()),
                  OnScreen(run.FirstCell()),     OnScreen(parts.ScoresAndStageContainer),
                  OnScreen(parts.HintPosition),  OnScreen(parts.AddPosition),
                  OnScreen(parts.Toolbar),       OnScreen(parts.HintTooltipRoot)};
}

// The header's score row stands inside the board's edges by the same inset
// on both sides, and the booster buttons lie over the board, either side of
// its middle.
void ExpectAlignedToTheBoard(const Layout& l, float inset) {
    EXPECT_NEAR(l.ScoreRow.Left, l.Board.Left + inset, 0.01f);
    EXPECT_NEAR(l.ScoreRow.Right, l.Board.Right - inset, 0.01f);
    EXPECT_NEAR((l.Hint.Centre() + l.Add.Centre()) / 2, l.Board.Centre(), 0.01f);
    EXPECT_GE(l.Hint.Left, l.Board.Left);
    EXPECT_LE(l.Add.Right, l.Board.Right);
}

// Every size is drawn one canvas unit to the pixel: the phone in its own
// units, the tablets in a tablet's (their reference sizes).
TEST(GameSceneLayout, TheBoardStandsCentredWithCellsUpToATabletsAndTheHeaderAndButtonsAlignedToIt) {
    struct Case {
        int Width;
        int Height;
        bool Tablet;
        float Cell;      // a phone's board spans the screen; wider ones stop at the tablet cell
        float BoardLeft; // the board centred between equal margins
        float BottomBar; // the device's bar under the board
    };
    const Case cases[] = {
        {375, 667, false, (375.0f - 4 - 8) / 9, 0, 85},
        {768, 1024, true, 60, 108, 127},
        {1024, 768, true, 60, 236, 93},
    };
    for (const Case& c : cases) {
        const std::string size = std::to_string(c.Width) + "x" + std::to_string(c.Height);
        SCOPED_TRACE(size);
        GameSceneRun run(c.Width, c.Height, Board);
        EXPECT_EQ(Utils::ScreenUtils::IsTablet(), c.Tablet);
        const auto l = Measure(run);
        ASSERT_TRUE(l);
        EXPECT_NEAR(l->Viewport.Left, 0, 0.01f) << "the board's area spans the window";
        EXPECT_NEAR(l->Viewport.Right, static_cast<float>(c.Width), 0.01f);
        EXPECT_NEAR(l->Viewport.Bottom, c.BottomBar, 0.01f);
        EXPECT_NEAR(l->Toolbar.Height(), c.BottomBar, 0.01f);
        EXPECT_NEAR(l->Board.Centre(), l->Viewport.Centre(), 0.01f);
        EXPECT_NEAR(l->Board.Left, c.BoardLeft, 0.01f);
        EXPECT_NEAR(l->FirstCell.Width(), c.Cell, 0.01f);
        EXPECT_NEAR(l->FirstCell.Left, c.BoardLeft + 2, 0.01f) << "inside the board's border";
        EXPECT_NEAR(l->Board.Width(), 9 * c.Cell + 8 + 4, 0.01f) << "nine cells, their gaps and the border";
        ExpectAlignedToTheBoard(*l, GameUi::GameWindowView::ScoresPanelInset);
        Corvane::Testing::ExpectMatchesGolden(run.Harness().target(), "tallyrun_game_" + size + ".png", 8,
                                              60);
    }
}

// A tablet keeps its board's cells when it turns, and a phone's window made
// wide becomes a tablet lying down, with a tablet's bottom bar and its board
// laid out anew in a tablet's cells: either way the board stands centred in
// the new window, its header and buttons with it, clear of the bottom bar.
TEST(GameSceneLayout, ATurnedTabletOrAWidenedPhoneWindowRelaysTheBoardsCellsAndCentresIt) {
    struct Case {
        const char* Name;
        int Width;
        int Height;
        float BottomBar; // canvas units
        float CellAfter; // canvas units
    };
    const Case cases[] = {
        {"a tablet turned to landscape", 768, 1024, 93, 60},
        {"a phone's window made wide", 375, 667, 93, 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        GameSceneRun run(c.Width, c.Height, Board);
        const auto before = Measure(run);
        ASSERT_TRUE(before);
        run.Harness().ApplyDeviceProfile(Engine::DeviceProfile::ForWindow(1024, 768, 160));
        run.Frames(10);
        const auto after = Measure(run);
        ASSERT_TRUE(after);
        EXPECT_NEAR(run.FirstCell()->rect().width, c.CellAfter, 0.01f);
        EXPECT_NEAR(after->Board.Centre(), 512, 0.01f);
        EXPECT_NEAR(after->Viewport.Right, 1024, 0.01f);
        const float scale = after->Board.Width() / run.Board()->rect().width;
        EXPECT_NEAR(after->Viewport.Bottom, c.BottomBar * scale, 0.01f);
        EXPECT_NEAR(after->Toolbar.Height(), c.BottomBar * scale, 0.01f);
        // Before, one unit to the pixel.
        EXPECT_NEAR(after->Tooltip.Bottom - after->Toolbar.Top,
                    (before->Tooltip.Bottom - before->Toolbar.Top) * scale, 0.01f)
            << "the tooltip keeps its place over the toolbar";
        ExpectAlignedToTheBoard(*after, GameUi::GameWindowView::ScoresPanelInset * scale);
    }
}

} // namespace
} // namespace Corvane::Tallyrun::Testing
