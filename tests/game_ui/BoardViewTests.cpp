/*
 * Checks the board view from outside: the durations it reports, which views it reuses, where it
 * puts them among their siblings, how it reports unknown ids, and the lines and bursts it plays
 * for a match. Tests build a board with the fixture's Make and Build, call the view, and read the
 * result from cell states, from the children of the cells rectangle and from the factory's active
 * and pooled counts. Those counts are the evidence that an effect has started or has been handed
 * back.
 */
#include "BoardViewFixture.h"
#include "base/Exceptions.h"
#include "game_ui/board/overlays/CellViewMatchAnimationLine.h"
#include "game_ui/board/overlays/CellViewMatchAnimationOverlayNew.h"
#include "game_ui/board/view/BoardView.h"
#include "session/api/GameEventData.h"

#include <cmath>
#include <gtest/gtest.h>

namespace Corvane::Tallyrun::GameUi {
namespace {

using namespace BoardViewFixture;

TEST_F(BoardViewTest, AppearReportsItsTimeByFlagsAndColumn) {
    struct Case {
        const char* Name;
        BoardViewFixture::Flags Switches;
        // Decides whether the new cell names a source. One without a source counts as part of a
        // new board.
        bool FromCell;
        int Column;
        float Expected;
    };
    // The old appear lasts 0.8 s plus 0.05 s per column, so column 8 gives 0.8 + 8 * 0.05 = 1.2.
    // The fast time stays at 0.4 even in column 8, and the new animation needs both its flag and a
    // source cell.
    const Case cases[] = {
        {"fast wins over every other flag", {.NewAdd = true, .Colored = true, .Fast = true}, true, 8, 0.4f},
        {"old appear, column 0", {}, true, 0, 0.8f},
        {"old appear, column 8", {}, true, 8, 1.2f},
        {"a new board's cell takes the old appear", {.NewAdd = true}, false, 8, 1.2f},
        {"new add animation", {.NewAdd = true}, true, 3, BoardView::NewAppearAnimationTotalTime},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        BoardView& view = Make(c.Switches);
        Build(9);
        NewCellAppearInfo info{.Id = 50,
                               .From = std::nullopt,
                               .CellPos = {.Row = 1, .Col = c.Column},
                               .Idx = 0,
                               .TotalCells = 1};
        if (c.FromCell) {
            // Cell 1 is on the board, since Build has just placed cells 1 to 9.
            info.From = CellId(1);
        }
        EXPECT_NEAR(view.Appear(info, Cell(50)), c.Expected, 1e-5f);
        ASSERT_TRUE(view.ContainsView(50));
        // Nine built cells plus the one that appeared.
        EXPECT_EQ(view.ViewsCount(), 10);
    }
}

TEST_F(BoardViewTest, ScanTimesByColumnOrNewAnimationAndTheRunningMaximum) {
    Gameplay::CellsAddedEventData data;
    // The ids and columns agree with what Build(9) places: cell 1 in column 0 and cell 5 in column
    // 4.
    data.OldCells = Gameplay::CellSequence{{Cell(1), {.Row = 0, .Col = 0}}, {Cell(5), {.Row = 0, .Col = 4}}};
    Make();
    Build(9);
    // The furthest column decides: 0.05 * 4 + 0.35 = 0.55 s.
    EXPECT_NEAR(board->Scan(data, 0), 0.05f * 4 + 0.35f, 1e-5f);
    EXPECT_EQ(board->GetCellView(5)->CurrentState(), CellViewState::Scanning);
    // The second argument is the longest time so far. Since 2 is more than 0.55, it comes back
    // unchanged.
    EXPECT_NEAR(board->Scan(data, 2), 2, 1e-5f);
    Make({.NewAdd = true});
    Build(9);
    // With the new animation the same cells give a flat 0.6 s, and they enter a scanning state of
    // their own.
    EXPECT_NEAR(board->Scan(data, 0), 0.6f, 1e-5f);
    EXPECT_EQ(board->GetCellView(1)->CurrentState(), CellViewState::ScanningNew);
}

TEST_F(BoardViewTest, AddedCellGoesOnTopExceptInTheTutorial) {
    for (const auto type : {Gameplay::GameType::Default, Gameplay::GameType::Tutorial}) {
        // Set before Make, so that the view is built with the type already in place.
        game->Type = type;
        Make();
        Build(3);
        // The pool hands out the view of cell 1, first among its siblings.
        CellView* released = board->GetCellView(1)->View();
        const int before = released->transform()->GetSiblingIndex();
        board->RemoveCellView(1);
        // Cell 1's view was the last one released, so cell 20 receives that very object under a
        // new id.
        CellController& added = board->GetOrCreateCellView(20, {.Row = 0, .Col = 0}, Cell(20));
        EXPECT_EQ(added.View(), released);
        EXPECT_EQ(added.View()->ID(), 20u);
        const int index = released->transform()->GetSiblingIndex();
        if (type == Gameplay::GameType::Tutorial) {
            // The tutorial leaves the view at the sibling index it had in the pool.
            EXPECT_EQ(index, before);
        } else {
            EXPECT_EQ(index, cells->childCount() - 1);
            // Guards the check above: had the view already been last, being last would prove
            // nothing.
            EXPECT_NE(index, before);
        }
        // An id that already has a view gets its existing controller, even when another position
        // is passed.
        EXPECT_EQ(&board->GetOrCreateCellView(20, {.Row = 0, .Col = 1}, Cell(20)), &added);
    }
}

TEST_F(BoardViewTest, CreateViewsReleasesEveryViewFirstAndReusesThem) {
    Make();
    // Clearing a board that never had cells must not throw, and it leaves the view map null.
    board->DestroyAllCells();
    EXPECT_EQ(board->Views(), nullptr);
    Build(12);
    std::vector<CellView*> first;
    for (const auto& entry : *board->Views()) {
        first.push_back(entry.second->View());
    }
    // All 12 views are released, then 5 are taken again, which leaves 7 pooled. If new views were
    // taken before the release, five more would be created and 12 would end up in the pool.
    Build(5);
    EXPECT_EQ(board->ViewsCount(), 5);
    EXPECT_EQ(factory->ActiveCount(), 5);
    EXPECT_EQ(factory->PooledCount(), 7);
    for (std::uint32_t id = 1; id <= 5; ++id) {
        // Which old view a cell gets is left open. It just has to be one of the first twelve.
        EXPECT_NE(std::find(first.begin(), first.end(), board->GetCellView(id)->View()), first.end());
    }
    EXPECT_EQ(board->GetLastCellId(), CellId(5));
    EXPECT_EQ(board->FindCell(board->GetCellView(3)), CellId(3));
    EXPECT_EQ(board->FindCell(nullptr), std::nullopt);
}

TEST_F(BoardViewTest, PoolHandsOutTheLastReleasedAndNoticesOutsideDestruction) {
    Make();
    Build(3);
    CellView* second = board->GetCellView(2)->View();
    CellView* third = board->GetCellView(3)->View();
    board->RemoveCellView(2);
    board->RemoveCellView(3);
    EXPECT_FALSE(third->gameObject()->activeSelf());
    // View 3 was released after view 2, so it comes out first. View 2 stays in the pool for the
    // next step.
    EXPECT_EQ(factory->GetOrCreateView(7, false), third);
    EXPECT_TRUE(third->gameObject()->activeSelf());
    // Destroys the object behind the pool's back while the pool still lists it.
    Engine::Object::DestroyImmediate(second->gameObject());
    try {
        factory->GetOrCreateView(8, false);
        // Reached when nothing was thrown.
        FAIL() << "a destroyed pooled view was handed out";
    } catch (const Base::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "View was destroyed outside of pool!");
    }
}

TEST_F(BoardViewTest, AnIdWithoutAViewIsAnArgumentErrorNamingId) {
    Make();
    Build(2);
    Gameplay::CellsAddedEventData data;
    data.OldCells = Gameplay::CellSequence{{Cell(99), {.Row = 0, .Col = 0}}};
    // Wrapped as functions so that one loop can check them all. The line animation gets a valid
    // first id, which shows that the second id is looked up too.
    const std::function<void()> calls[] = {
        [&] { board->Select(99); },
        [&] { board->RemoveCellView(99); },
        [&] { board->CloseCellView(99, true); },
        [&] { board->Scan(data, 0); },
        [&] { board->PlayCellMatchLineAnimation(1, 99, MatchType::Horizontal); },
    };
    for (const auto& call : calls) {
        try {
            call();
            // Records the failure without leaving the test, so the remaining calls still run.
            ADD_FAILURE() << "no error";
        } catch (const Base::ArgumentException& e) {
            EXPECT_EQ(e.ParamName(), "id");
        }
    }
    // A plain lookup answers null for an unknown id instead of throwing.
    EXPECT_EQ(board->GetCellView(99), nullptr);
    // The failed calls neither added nor removed a view.
    EXPECT_EQ(board->ViewsCount(), 2);
}

TEST_F(BoardViewTest, RowToRowPlaysTwoHalfLinesEveryOtherTypeOne) {
    Make();
    Build(18);
    const auto& lines = factory->CellViewMatchAnimationLinePool();
    // Cell 9 ends the first row, cell 10 starts the second.
    board->PlayCellMatchLineAnimation(10, 9, MatchType::RowToRow);
    EXPECT_EQ(lines->ActiveCount(), 2);
    Advance(0.05f);
    const Engine::Vector2 end9 = board->GetCellView(9)->View()->RectTransform->anchoredPosition();
    const Engine::Vector2 start10 = board->GetCellView(10)->View()->RectTransform->anchoredPosition();
    std::vector<Engine::RectTransform*> drawn;
    for (int i = 0; i < cells->childCount(); ++i) {
        // Cell views are children here too and have no line component, while a line back in the
        // pool is inactive. Both are skipped.
        if (auto* line = cells->GetChild(i)->GetComponent<CellViewMatchAnimationLine>();
            line && line->gameObject()->activeSelf()) {
            drawn.push_back(line->RectTransform());
        }
    }
    // An assertion, because the indexing below needs both lines. They come in sibling order, the
    // line of cell 9 first, although cell 10 was passed first.
    ASSERT_EQ(drawn.size(), 2u);
    const float width = cells->rect().width;
    // From cell 9 to the right edge, then from the left edge to cell 10.
    EXPECT_NEAR(drawn[0]->anchoredPosition().x, (end9.x + width) / 2, 1e-3f);
    // The line is placed by its middle. With cell 9 at x = 350 in a width of 400, for example, the
    // middle is 375 and the length 50.
    EXPECT_NEAR(drawn[0]->sizeDelta().x, width - end9.x, 1e-3f);
    EXPECT_NEAR(drawn[0]->anchoredPosition().y, end9.y, 1e-3f);
    EXPECT_NEAR(drawn[1]->anchoredPosition().x, start10.x / 2, 1e-3f);
    EXPECT_NEAR(drawn[1]->anchoredPosition().y, start10.y, 1e-3f);
    // Both lines are back in their pool 0.45 s after the start.
    Advance(0.4f);
    EXPECT_EQ(lines->ActiveCount(), 0);

    board->PlayCellMatchLineAnimation(1, 10, MatchType::Vertical);
    EXPECT_EQ(lines->ActiveCount(), 1);
    // The coloured switch is off on this board, so a match draws its line without coloured bursts.
    EXPECT_EQ(factory->CellViewMatchAnimationOverlayPoolNew()->ActiveCount(), 0);
}

TEST_F(BoardViewTest, ColouredBurstsTurnByMatchTypeAndEndAtTheirTimes) {
    Make({.Colored = true});
    Build(18);
    // The cells play no plain burst of their own.
    EXPECT_EQ(board->GetCellView(1)->CellData().MatchAnimationOverlayPool, nullptr);
    const auto& pool = factory->CellViewMatchAnimationOverlayPoolNew();
    const auto angles = [&] {
        std::vector<float> found;
        for (int i = 0; i < cells->childCount(); ++i) {
            if (auto* o = cells->GetChild(i)->GetComponent<CellViewMatchAnimationOverlayNew>();
                o && o->gameObject()->activeSelf()) {
                float z = o->transform()->localEulerAngles().z;
                // Brings negative angles into 0 to 360, so that -180 compares as 180.
                found.push_back(std::fmod(z + 360.0f, 360.0f));
            }
        }
        return found;
    };
    struct Case {
        MatchType Type;
        CellId A;
        CellId B;
        std::vector<float> Angles; // of A's burst, then B's
    };
    // A vertical match turns both bursts by 90 degrees. From row to row, the burst of cell 10 is
    // turned by 180 and that of cell 9 is not turned.
    const Case cases[] = {
        {MatchType::Vertical, 1, 10, {90, 90}},
        {MatchType::RowToRow, 10, 9, {180, 0}},
        {MatchType::Horizontal, 2, 3, {0, 0}},
    };
    for (const Case& c : cases) {
        board->PlayCellMatchLineAnimation(c.A, c.B, c.Type);
        EXPECT_EQ(pool->ActiveCount(), 2);
        auto found = angles();
        ASSERT_EQ(found.size(), 2u);
        EXPECT_NEAR(found[0], c.Angles[0], 1e-3f);
        EXPECT_NEAR(found[1], c.Angles[1], 1e-3f);
        // Both bursts still run after 0.81 s and are gone after 1.11 s. The pool has to be empty
        // before the next case, or its angles would include old bursts.
        Advance(0.81f);
        EXPECT_EQ(pool->ActiveCount(), 2);
        Advance(0.3f);
        EXPECT_EQ(pool->ActiveCount(), 0);
    }
    // A value outside the enum gets magenta, which differs from the default colour checked next.
    EXPECT_EQ(CellViewMatchAnimationOverlayNew::GetMatchAnimationColor(static_cast<MatchType>(9)),
              Engine::Color::FromBytes(255, 0, 255));
    EXPECT_EQ(CellViewMatchAnimationOverlayNew::GetDefaultMatchAnimationColor(),
              Engine::Color::FromBytes(46, 134, 237));
}

} // namespace
} // namespace Corvane::Tallyrun::GameUi
