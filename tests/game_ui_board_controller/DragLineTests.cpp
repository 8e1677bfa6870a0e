#include "engine/GameObject.h"
#include "engine/InputQueue.h"
#include "engine/Material.h"
#include "engine/RectTransform.h"
#include "engine/Time.h"
#include "engine/image/Image.h"
#include "game_ui/board/cells/CellController.h"
#include "game_ui/board/cells/CellView.h"
#include "game_ui/board/controller/BoardViewController.h"
#include "game_ui/board/copies/CellViewCopy.h"
#include "game_ui/board/drag/BoardViewDragLine.h"
#include "game_ui/board/drag/BoardViewDragLineView.h"
#include "game_ui/board/drag/DragLineGeometry.h"
#include "game_ui_board_controller/BoardControllerScene.h"
#include "session/signals/SignalsToGameplay.h"

#include <cmath>
#include <gtest/gtest.h>

namespace Corvane::Tallyrun::GameUi {
namespace {

using Engine::PointerInput;
using Engine::Vector2;
using Gameplay::CellId;
using Testing::BoardControllerScene;
using Testing::TutorialBoard;

// The tutorial's board, all open: 4 7 1 1 5 / 6 2 8 4 9 / 1 9 6 3 4.
const std::string Open(15, '.');

void ExpectColor(Engine::Color actual, Engine::Color expected) {
    EXPECT_NEAR(actual.r, expected.r, 1e-4);
    EXPECT_NEAR(actual.g, expected.g, 1e-4);
    EXPECT_NEAR(actual.b, expected.b, 1e-4);
}

// The scene start's input objects with the dragging select and the drag
// line, over the real game.
class DragRig {
public:
    explicit DragRig(int snapDelayMs = 0) {
        Scene.Config->Values["drag_line_snap_delay"] = snapDelayMs;
        // The line is made after the dragging select, so the select's start
        // of a drag reaches it first, and before the game starts.
        Scene.Build(true);
        auto& game = *Scene.Game;
        Line = std::make_unique<BoardViewDragLine>(
            *Scene.Tree().Listener, game.Gameplay(), Scene.Tree().ScrollCellsContent, Scene.Controller(),
            [](Engine::Transform* parent) { return BoardViewDragLineView::Create(parent, nullptr); },
            Scene.Objects->Allowance(), game.Events(), Scene.Params, game.Services().GameModelManager);
        Scene.Start(TutorialBoard(Open));
    }
    ~DragRig() {
        Engine::Time::SetTimeScale(1);
        Line.reset();
    }

    void Pointer(PointerInput::Phase phase, Vector2 point) {
        Scene.Harness.host().QueuePointer({phase, 0, point});
        Scene.Harness.Step(1, static_cast<float>(BoardControllerScene::Frame));
    }
    void Press(CellId id) { Pointer(PointerInput::Phase::Down, Scene.CellPoint(id)); }
    void MoveTo(Vector2 point) { Pointer(PointerInput::Phase::Move, point); }
    void MoveTo(CellId id) { MoveTo(Scene.CellPoint(id)); }
    void Release(Vector2 point) { Pointer(PointerInput::Phase::Up, point); }
    // A point in the one-unit gap right of a cell, `dy` from its middle.
    Vector2 Gap(CellId id, float dy) const {
        const auto corners = Scene.View(id)->View()->RectTransform->GetWorldCorners();
        return {corners[2].x + 0.5f, (corners[0].y + corners[2].y) / 2 + dy};
    }
    // A cell's position among the cells, where the line is drawn.
    Vector2 Slot(CellId id) const { return Scene.View(id)->View()->RectTransform->anchoredPosition(); }

    Engine::RectTransform& LineRect() const { return *Line->Line(); }
    bool LineShown() const { return Line->Line()->gameObject()->activeSelf(); }
    Engine::Color Gradient1() const {
        const auto& material = Line->View().DragLine()->material();
        return material ? material->GetColor(BoardViewDragLineView::ColorGradient1) : Engine::Color::white();
    }
    // The line runs from `a` to `b`.
    void ExpectLine(Vector2 a, Vector2 b) const {
        const DragLineGeometry::LineState expected =
            DragLineGeometry::Between(a, b, BoardViewDragLine::Width);
        EXPECT_NEAR(LineRect().anchoredPosition().x, expected.Centre.x, 0.01);
        EXPECT_NEAR(LineRect().anchoredPosition().y, expected.Centre.y, 0.01);
        EXPECT_NEAR(LineRect().sizeDelta().x, expected.Size.x, 0.01);
        EXPECT_NEAR(std::remainder(LineRect().localEulerAngles().z - expected.Angle, 360.0f), 0, 0.05);
    }

    BoardControllerScene Scene;
    std::unique_ptr<BoardViewDragLine> Line;
};

TEST(DragLine, ThreeDragEventsWithoutACellKeepTheLineTheFourthFollowsTheFinger) {
    DragRig rig;
    rig.Press(CellId(2));
    rig.MoveTo(CellId(3));
    ASSERT_TRUE(rig.LineShown());
    // Drawn above the cell views, which were made after it.
    const Engine::Transform* lineView = rig.Line->View().transform();
    EXPECT_EQ(lineView->GetSiblingIndex(), lineView->parent()->childCount() - 1);
    // Snapped onto the neighbouring 1, in the colours of a clear path.
    rig.ExpectLine(rig.Slot(CellId(2)), rig.Slot(CellId(3)));
    rig.Scene.Advance(0.35);
    ExpectColor(rig.Gradient1(), BoardViewDragLine::LineColorActiveSource);
    EXPECT_TRUE(rig.Line->View().To()->gameObject()->activeSelf());

    for (float dy : {-3.0f, 0.0f, 3.0f}) {
        rig.MoveTo(rig.Gap(CellId(3), dy));
        rig.ExpectLine(rig.Slot(CellId(2)), rig.Slot(CellId(3)));
        EXPECT_TRUE(rig.Line->HasEndCell());
    }
    const Vector2 finger = rig.Gap(CellId(3), 6);
    rig.MoveTo(finger);
    EXPECT_FALSE(rig.Line->HasEndCell());
    EXPECT_FALSE(rig.Line->View().To()->gameObject()->activeSelf());
    // The fourth event draws to the finger: the end lies beyond cell 3's right edge.
    const float end = rig.LineRect().anchoredPosition().x + rig.LineRect().sizeDelta().x / 2;
    EXPECT_GT(end, rig.Slot(CellId(3)).x + rig.Scene.Controller()->CellViewSize() / 2);
    rig.Scene.Advance(0.35);
    ExpectColor(rig.Gradient1(), BoardViewDragLine::LineColorInactiveSource);
}

TEST(DragLine, ABlockedPathGetsTheInactiveColours) {
    DragRig rig;
    // The 4 and the 1 two cells on: the open 7 lies between.
    rig.Press(CellId(0));
    rig.MoveTo(CellId(2));
    rig.Scene.Advance(0.35);
    EXPECT_TRUE(rig.Line->IsSnapped());
    ExpectColor(rig.Gradient1(), BoardViewDragLine::LineColorInactiveSource);
}

TEST(DragLine, TheSnapWaitsItsDelayInRealTime) {
    const struct {
        int delayMs;
        float timeScale;
    } cases[] = {{0, 1}, {0, 0}, {150, 1}, {150, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.delayMs) + " ms at time scale " + std::to_string(c.timeScale));
        DragRig rig(c.delayMs);
        rig.Press(CellId(2));
        Engine::Time::SetTimeScale(c.timeScale);
        // The finger rests off the middle of cell 3.
        const Vector2 finger = rig.Scene.CellPoint(CellId(3)) + Vector2{4, -5};
        rig.MoveTo(finger);
        if (c.delayMs == 0) {
            EXPECT_TRUE(rig.Line->IsSnapped());
            rig.ExpectLine(rig.Slot(CellId(2)), rig.Slot(CellId(3)));
            continue;
        }
        // Until the delay is over the line follows the finger.
        rig.Scene.Advance(0.13);
        rig.MoveTo(finger + Vector2{0, 1});
        EXPECT_FALSE(rig.Line->IsSnapped());
        const Vector2 centre = rig.LineRect().anchoredPosition();
        EXPECT_GT(std::abs(centre.y - (rig.Slot(CellId(2)).y + rig.Slot(CellId(3)).y) / 2), 1.0f);
        rig.Scene.Advance(0.03);
        EXPECT_TRUE(rig.Line->IsSnapped());
        if (c.timeScale > 0) {
            rig.Scene.Advance(BoardViewDragLine::SnapDuration + 0.02);
            rig.ExpectLine(rig.Slot(CellId(2)), rig.Slot(CellId(3)));
        }
    }
}

TEST(DragLine, TheSnapTurnsTheShortWay) {
    using DragLineGeometry::LineState;
    const LineState from{350, {0, 0}, {10, 8}};
    const LineState to{10, {4, 2}, {20, 8}};
    EXPECT_NEAR(DragLineGeometry::SnapStep(from, to, 0.25f).Angle, 355, 1e-3);
    EXPECT_NEAR(DragLineGeometry::SnapStep(from, to, 0.75f).Angle, 5, 1e-3);
    EXPECT_NEAR(DragLineGeometry::SnapStep(from, to, 1).Angle, 10, 1e-3);
    EXPECT_NEAR(DragLineGeometry::SnapStep(to, from, 0.5f).Angle, 0, 1e-3);
    EXPECT_EQ(DragLineGeometry::SnapStep(from, to, 0.5f).Centre, Vector2(2, 1));
    EXPECT_EQ(DragLineGeometry::SnapStep(from, to, 0.5f).Size, Vector2(15, 8));

    // On the board: the line follows the finger a little below the
    // horizontal, then turns up onto the neighbour through 360°, not 180°.
    DragRig rig(150);
    rig.Press(CellId(2));
    // The event that reaches the cell starts the delay; the next follows the finger.
    rig.MoveTo(rig.Scene.CellPoint(CellId(3)) + Vector2{0, -11});
    rig.MoveTo(rig.Scene.CellPoint(CellId(3)) + Vector2{0, -12});
    const float following = rig.LineRect().localEulerAngles().z;
    EXPECT_GT(following, 340.0f);
    EXPECT_LT(following, 355.0f);
    rig.Scene.Advance(0.15 + BoardViewDragLine::SnapDuration / 2);
    const float turning = rig.LineRect().localEulerAngles().z;
    EXPECT_GT(turning, following);
    EXPECT_LT(turning, 360.0f);
}

TEST(DragLine, TheHideAnimatesExactlyWhenAnEndCellIsHeld) {
    const struct {
        const char* name;
        CellId from;
        CellId to; // Invalid: released in a gap without reaching a cell
        bool animated;
    } cases[] = {
        // 4 and 7 do not match: the game unselects, the end cell is still held.
        {"released on a cell", CellId(0), CellId(1), true},
        {"released off the cells", CellId(0), CellId::Invalid(), false},
        // 1 and 1 match: the match takes the line away at once.
        {"a match", CellId(2), CellId(3), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DragRig rig;
        rig.Press(c.from);
        const bool onCell = c.to != CellId::Invalid();
        const Vector2 end = onCell ? rig.Scene.CellPoint(c.to) : rig.Gap(c.from, 0);
        rig.MoveTo(end);
        ASSERT_TRUE(rig.LineShown());
        rig.Release(end);
        EXPECT_EQ(rig.LineShown(), c.animated);
        EXPECT_FALSE(rig.Line->View().To()->gameObject()->activeSelf());
        EXPECT_FALSE(rig.Line->View().From()->gameObject()->activeSelf());
        if (c.animated) {
            rig.Scene.Advance(0.12);
            EXPECT_LT(rig.LineRect().sizeDelta().y, BoardViewDragLine::Width);
            EXPECT_LT(rig.Line->View().DragLine()->color().a, 1.0f);
            rig.Scene.Advance(0.2);
            EXPECT_FALSE(rig.LineShown());
        }
    }
}

TEST(DragLine, BackOntoTheStartCellTheEndCopyIsReleased) {
    DragRig rig;
    rig.Press(CellId(2));
    rig.MoveTo(CellId(3));
    CellViewCopy* copy = rig.Line->View().To();
    ASSERT_TRUE(copy->gameObject()->activeSelf());
    EXPECT_EQ(copy->Mirrored(), rig.Scene.View(CellId(3))->View());
    rig.MoveTo(rig.Scene.CellPoint(CellId(2)) + Vector2{-3, 0});
    EXPECT_FALSE(rig.Line->HasEndCell());
    EXPECT_FALSE(copy->gameObject()->activeSelf());
    EXPECT_EQ(copy->Mirrored(), nullptr);
    // Reaching the neighbour again snaps anew.
    rig.MoveTo(CellId(3));
    EXPECT_TRUE(rig.Line->IsSnapped());
    EXPECT_TRUE(copy->gameObject()->activeSelf());
}

} // namespace
} // namespace Corvane::Tallyrun::GameUi
