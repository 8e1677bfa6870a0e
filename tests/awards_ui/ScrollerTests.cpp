// The pooled list on a driven clock: which rows are live as it moves, how it
// clamps, flings and hands horizontal drags on, and its invariants.
#include "ScrollerFixture.h"
#include "engine/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <random>

namespace Corvane::Awards::UI::Testing {
namespace {

using Engine::PointerEventData;

// Drives the list through wheel events, direct moves and drag calls, and checks it against heights
// the test knows. Invariants recomputes the positions from those heights and the child order, so
// it doesn't rest on the list's own sums alone.
class PooledList : public ::testing::Test {
protected:
    void Wheel(float y, float x = 0) {
        PointerEventData e;
        e.scrollDelta = {x, y};
        F.List->OnScroll(e);
    }
    // Scrolls down (positive) or up by `units` with the wheel; a move is
    // clamped at the end of the rows built so far.
    void Scroll(float units) { Wheel(-units); }
    // Moves straight to an offset, unclamped, as an owner may.
    void Move(float offset) { F.List->SetContentAnchoredPosition({0, offset}); }
    // The content's anchored y grows as the list moves down, so 0 is the top.
    float Offset() const { return F.Content->anchoredPosition().y; }
    std::vector<int> Live() const {
        std::vector<int> live;
        // HasLiveRows is tested along with the range, so the two indices count for nothing while
        // the list is empty.
        for (int i = F.List->CurrentTopIndex(); F.List->HasLiveRows() && i <= F.List->CurrentBottomIndex();
             ++i) {
            live.push_back(i);
        }
        return live;
    }
    static std::vector<float> Rows(int count, float height) { return std::vector<float>(count, height); }

    // The list's invariants; says which one broke.
    ::testing::AssertionResult Invariants() const {
        const VaneScrollV2& list = *F.List;
        const float top = static_cast<float>(list.TopPadderHeight());
        std::vector<Engine::Transform*> active;
        for (int i = 0; i < F.Content->childCount(); ++i) {
            Engine::Transform* child = F.Content->GetChild(i);
            // Inactive children are passed over, so only the spacers and the rows in use have to
            // be in order.
            if (child->gameObject()->activeSelf()) {
                active.push_back(child);
            }
        }
        if (active.empty() || active.front() != list.TopPadder() || active.back() != list.BottomPadder()) {
            return ::testing::AssertionFailure() << "the spacers are not first and last";
        }
        const std::vector<int> live = Live();
        if (active.size() != live.size() + 2) {
            return ::testing::AssertionFailure()
                   << active.size() - 2 << " active rows, " << live.size() << " live";
        }
        float position = top;
        // Starts at row 0, not at the first live row, because the rows above it still take up
        // height. With a padder of 10 and heights 40 and 120, row 2 must be at 170.
        for (int i = 0; i < list.TotalCount() && !live.empty() && i <= live.back(); ++i) {
            const float height = F.Provider.Heights[static_cast<std::size_t>(i)];
            if (i >= live.front()) {
                auto* row = static_cast<TestRow*>(list.LiveRow(i));
                // active[0] is the top spacer, so the first live row is at 1. The null test comes
                // first because the later ones read the row.
                if (!row || active[static_cast<std::size_t>(i - live.front() + 1)] != row->transform() ||
                    row->FilledWith != i || !row->isUsing()) {
                    return ::testing::AssertionFailure() << "row " << i << " is not in its place";
                }
                if (std::fabs(row->Position - position) > 0.01f) {
                    return ::testing::AssertionFailure()
                           << "row " << i << " at " << row->Position << ", not " << position;
                }
            }
            position += height;
        }
        // The top spacer stands in for the rows above the first live one: with row 0 of 100
        // released it is 10 + 100 high. TopPosition leaves the padder out, while BottomPosition,
        // used in the next check, includes it.
        if (std::fabs(list.TopPadder()->rect().height - (top + list.TopPosition())) > 0.01f) {
            return ::testing::AssertionFailure() << "top spacer " << list.TopPadder()->rect().height;
        }
        if (std::fabs(list.GetContentHeight() - (list.BottomPosition() + list.BottomPadderHeight())) >
            0.01f) {
            return ::testing::AssertionFailure() << "content height " << list.GetContentHeight();
        }
        if (!live.empty()) {
            // The live rows cover the view.
            const float viewTop = list.ScrollOffset();
            // Rows not built yet can't cover anything, so the view is cut at BottomPosition. In
            // the same way the first row may start at the top padder's end when the offset is 0.
            const float viewBottom = std::min(viewTop + list.ViewHeight(), list.BottomPosition());
            if (list.LiveRow(live.front())->Position > std::max(viewTop, top) + 0.01f ||
                list.LiveRow(live.back())->Bottom() < viewBottom - 0.01f) {
                return ::testing::AssertionFailure() << "the live rows leave a gap in the view";
            }
        }
        return ::testing::AssertionSuccess();
    }

    ScrollerFixture F;
};

// The content is 180 high in a view of 400, so there is nothing to scroll. The extra frames would
// show any speed left by the wheel.
TEST_F(PooledList, RowsThatAllFitAreAllLiveAndTheContentNeverLeavesTheView) {
    F.Fill(Rows(3, 50));
    EXPECT_EQ(Live(), (std::vector<int>{0, 1, 2}));
    EXPECT_FLOAT_EQ(F.List->GetContentHeight(), 10 + 150 + 20);
    for (float units : {300.0f, -300.0f, 1e6f}) {
        Scroll(units);
        F.Harness.Step(5);
        EXPECT_FLOAT_EQ(Offset(), 0) << units;
    }
    EXPECT_TRUE(Invariants());
}

TEST_F(PooledList, RowsAreReleasedOnlyMoreThanAHundredUnitsOutsideTheView) {
    // Rows of 100 below a 10-unit spacer: row 0 spans 10 to 110.
    F.Fill(Rows(20, 100));
    EXPECT_EQ(Live(), (std::vector<int>{0, 1, 2, 3, 4}))
        << "row 4 reaches into the band's 100 below the view";
    // Moves directly because the wheel would be clamped: five rows are built so far, which ends
    // the scroll at 10 + 500 + 20 - 400 = 130.
    Move(209);
    EXPECT_EQ(F.List->CurrentTopIndex(), 0) << "row 0 ends 99 above the view";
    Move(211);
    EXPECT_EQ(F.List->CurrentTopIndex(), 1) << "row 0 ends 101 above the view";
    EXPECT_TRUE(Invariants());
    // At 211 the band ends at 711: rows up to 7 (610 to 710) are live, then 8.
    EXPECT_EQ(F.List->CurrentBottomIndex(), 7);
    // Row 7's top (710) is more than 100 below the view once it ends above 610.
    Move(210.5f);
    EXPECT_EQ(F.List->CurrentBottomIndex(), 7) << "row 7's top is 99.5 below the view";
    Move(209.5f);
    EXPECT_EQ(F.List->CurrentBottomIndex(), 6) << "row 7's top is 100.5 below the view";
    EXPECT_TRUE(Invariants());
}

TEST_F(PooledList, UpdateScrollDuringAFlingStopsItKeepsTheOffsetAndRebuildsFromTheFirstRow) {
    F.Fill(Rows(50, 100));
    Move(1000);
    F.List->SetVelocity({0, 3000});
    F.Harness.Step(3);
    const float offset = Offset();
    ASSERT_GT(offset, 1000);
    int updates = 0;
    // Subscribed after the move and the fling, so only the rebuild is counted.
    auto token = F.List->ScrollUpdated.Subscribe([&](int) { ++updates; });
    F.List->UpdateScroll(F.Provider, F.Factory);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(F.List->Velocity().y, 0);
    EXPECT_FLOAT_EQ(Offset(), offset);
    EXPECT_EQ(F.List->CurrentTopIndex(), 0);
    // Together these two lines pin the last row: it is the first one to reach 100 below the view.
    // Building stops there, although the rows from 0 down to the view are all live as well.
    EXPECT_GE(F.List->LiveRow(F.List->CurrentBottomIndex())->Bottom(), offset + 400 + 100);
    EXPECT_LT(F.List->LiveRow(F.List->CurrentBottomIndex())->Position, offset + 400 + 100);
    F.Harness.Step(3);
    EXPECT_FLOAT_EQ(Offset(), offset) << "the fling is over";
}

TEST_F(PooledList, ResetScrollPositionReturnsToTheTopWithoutScrollUpdated) {
    F.Fill(Rows(50, 100));
    Move(2500);
    int updates = 0;
    int moves = 0;
    auto updated = F.List->ScrollUpdated.Subscribe([&](int) { ++updates; });
    auto moved = F.List->ContentPositionUpdate.Subscribe([&](int) { ++moves; });
    F.List->ResetScrollPosition();
    EXPECT_EQ(updates, 0);
    EXPECT_EQ(moves, 1);
    EXPECT_FLOAT_EQ(Offset(), 0);
    EXPECT_EQ(Live(), (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_TRUE(Invariants());
}

TEST_F(PooledList, ReleasedRowsOfOneKindComeBackInPoolOrderAndPoolsOnlyGrow) {
    // Set without Fill, so the list takes no rows and the pool holds just what this test asks for.
    F.Provider.Heights = Rows(4, 100);
    AScrollerRowItem* first = F.Factory.GetItem(0);
    AScrollerRowItem* second = F.Factory.GetItem(1);
    ASSERT_NE(first, second);
    // Released in the opposite order to their creation, so getting `first` back shows that the
    // pool goes by its own list and not by the latest release.
    F.Factory.ReleaseItem(*second);
    F.Factory.ReleaseItem(*first);
    EXPECT_EQ(F.Factory.GetItem(2), first) << "the first free object in the pool's list";
    EXPECT_EQ(F.Factory.GetItem(3), second);
    EXPECT_EQ(F.Factory.Pool("a")->size(), 2u);
    EXPECT_EQ(F.Factory.Pool("b"), nullptr) << "pools are made when their kind is first asked for";
}

// Logs one letter per event, so a single string shows both which calls arrived and their order.
class RecordingDragListener : public Engine::Behaviour,
                              public Engine::IBeginDragHandler,
                              public Engine::IDragHandler,
                              public Engine::IEndDragHandler {
public:
    static void DescribeCopy(Engine::CopyDescription<RecordingDragListener>& d) {
        d.Base<Engine::Behaviour>();
    }
    void OnBeginDrag(PointerEventData&) override { Log += "b"; }
    void OnDrag(PointerEventData&) override { Log += "d"; }
    void OnEndDrag(PointerEventData&) override { Log += "e"; }
    std::string Log;
};

TEST_F(PooledList, AHorizontalDragReachesThePagerAndItsListenerAndLeavesTheListAlone) {
    F.Fill(Rows(50, 100));
    // The pager is a sibling of the list, not its ancestor, so drags can reach it only through the
    // components handed to SetParentCompoments.
    Engine::GameObject* pagerObject = Engine::GameObject::Create("Pager", F.List->transform()->parent());
    auto* pager = pagerObject->AddComponent<Engine::ScrollRect>();
    Engine::GameObject* pagerContent = Engine::GameObject::Create("PagerContent", pagerObject->transform());
    pagerContent->rectTransform()->SetSizeDelta({1000, 400});
    pager->SetContent(pagerContent->rectTransform());
    pager->SetVertical(false);
    // Unrestricted movement keeps the pager from limiting the drag, so its offset equals the
    // pointer's travel.
    pager->SetMovementType(Engine::ScrollRect::MovementType::Unrestricted);
    auto* listener = pagerObject->AddComponent<RecordingDragListener>();

    // The pass without parents must come first, since the link stays set and the log is not
    // cleared between passes.
    for (const bool withParents : {false, true}) {
        SCOPED_TRACE(withParents);
        if (withParents) {
            F.List->SetParentCompoments(pager, listener);
        }
        F.List->SetVelocity({0, 77});
        PointerEventData e;
        e.pressPosition = {300, 400};
        // From the press the pointer has gone 40 sideways and 5 down, which makes the drag
        // horizontal. No frame is stepped in this loop, so the speed of 77 can still be read
        // afterwards.
        e.position = {260, 395};
        F.List->OnBeginDrag(e);
        e.position = {200, 390};
        F.List->OnDrag(e);
        F.List->OnEndDrag(e);
        EXPECT_TRUE(F.List->IsHorizontal);
        EXPECT_FALSE(F.List->Dragging());
        EXPECT_EQ(F.List->Velocity().y, 77);
        EXPECT_FLOAT_EQ(Offset(), 0);
        EXPECT_EQ(listener->Log, withParents ? "bde" : "");
        // The travel counts from the press position: 200 - 300 = -100, not the -60 since the drag
        // began.
        EXPECT_FLOAT_EQ(pagerContent->rectTransform()->anchoredPosition().x, withParents ? -100 : 0);
    }
}

TEST_F(PooledList, AVerticalDragFollowsThePointerWithThePrimaryButtonOnly) {
    F.Fill(Rows(50, 100));
    // The right button goes first: had it moved the list, the left-button drag would not end at
    // 100.
    for (const auto button : {PointerEventData::InputButton::Right, PointerEventData::InputButton::Left}) {
        PointerEventData e;
        e.button = button;
        e.pressPosition = {180, 300};
        e.position = {182, 320};
        F.List->OnBeginDrag(e);
        e.position = {182, 400};
        F.List->OnDrag(e);
        F.List->OnEndDrag(e);
    }
    EXPECT_FLOAT_EQ(Offset(), 100) << "only the left-button drag moved it";
    PointerEventData far;
    far.pressPosition = {180, 300};
    far.position = {180, 320};
    F.List->OnBeginDrag(far);
    far.position = {180, 3000};
    // At offset 100 the built rows must reach 600. Row 5 ends at 610, so six rows exist when this
    // drag is clamped, whatever the pointer's 2700 would ask for.
    F.List->OnDrag(far);
    EXPECT_FLOAT_EQ(Offset(), 230) << "clamped at the end of the rows built: 10 + 6 x 100 + 20 - 400";
    EXPECT_FALSE(F.List->IsHorizontal);
}

TEST_F(PooledList, InertiaDecaysByTheRatePerSecondAndStopsUnderOneUnitASecond) {
    F.Fill(Rows(1000, 100));
    // Ends at 130, as only the rows built can be scrolled. After a fill at least 120 units remain
    // ahead (100 of rows and the padder of 20), so the fling's longest step, about 82, is never
    // clamped.
    Scroll(5000);
    F.List->SetVelocity({0, 1000});
    const float dt = 0.1f;
    float expected = 1000;
    float offset = Offset();
    for (int frame = 0; frame < 40; ++frame) {
        F.Harness.Step(1, dt);
        // The speed decays before it moves the content: the first frame brings 1000 to about 818.5
        // and moves 81.9. The 35th frame would leave about 0.9, which becomes 0.
        expected *= std::pow(0.135f, dt);
        if (std::fabs(expected) < 1) {
            expected = 0;
        }
        offset += expected * dt;
        ASSERT_NEAR(F.List->Velocity().y, expected, 0.01f) << frame;
        ASSERT_NEAR(Offset(), offset, 0.05f) << frame;
    }
    EXPECT_EQ(F.List->Velocity().y, 0) << "1000 x 0.135^4 is under 1";
}

TEST_F(PooledList, TheWheelMovesByMinusYTimesSensitivityAndIsClamped) {
    F.Fill(Rows(50, 100));
    F.List->SetScrollSensitivity(2);
    Wheel(-30);
    EXPECT_FLOAT_EQ(Offset(), 60);
    // The larger x replaces y and keeps its own sign: -20 x 2 = -40 takes 60 to 20, whereas a y of
    // -20 would have moved down.
    Wheel(0.5f, -20);
    EXPECT_FLOAT_EQ(Offset(), 20) << "a mostly sideways wheel scrolls by its x";
    // Read before the wheel turns, because the move itself builds more rows and makes the content
    // higher.
    const float built = F.List->GetContentHeight();
    Wheel(-1e6f);
    EXPECT_FLOAT_EQ(Offset(), built - 400) << "clamped at the end of the rows built";
    EXPECT_TRUE(Invariants());
    // Each clamped turn gains at least 120 units until the last row is built, so 60 turns cover
    // more than the 4630 to the end.
    for (int i = 0; i < 60; ++i) {
        Wheel(-1e6f);
    }
    EXPECT_FLOAT_EQ(Offset(), 10 + 5000 + 20 - 400) << "clamped at the end";
    EXPECT_TRUE(Invariants());
    Wheel(1e6f);
    EXPECT_FLOAT_EQ(Offset(), 0);
    EXPECT_TRUE(Invariants());
}

TEST_F(PooledList, AProviderOfNoRowsMakesNone) {
    F.Fill({});
    EXPECT_TRUE(Live().empty());
    EXPECT_FLOAT_EQ(F.List->GetContentHeight(), 30);
    Scroll(500);
    F.List->ResetScrollPosition();
    F.Harness.Step();
    // No row was ever asked for, so not even the pool for kind "a" exists.
    EXPECT_EQ(F.Factory.Pool("a"), nullptr);
    EXPECT_TRUE(Invariants());
}

TEST_F(PooledList, AJumpPastEveryLiveRowRebuildsTheBandAtTheNewOffset) {
    F.Fill(Rows(10000, 100));
    for (float jump : {100000.0f, 400000.0f, -350000.0f, -1e9f}) {
        SCOPED_TRACE(jump);
        // Move doesn't clamp, so the test does. The offsets run 100000, 500000, 150000 and 0;
        // these whole numbers are exact in a float, so the 0.01 tolerance still holds this far
        // down.
        Move(std::clamp(Offset() + jump, 0.0f, 10 + 1e6f + 20 - 400));
        EXPECT_TRUE(Invariants());
        // The band is 100 + 400 + 100 = 600 high, and at most seven rows of 100 can touch it.
        EXPECT_LE(Live().size(), 7u) << "only the band's rows are live";
    }
    // A pool is as large as the most rows in use at once. The bound fails if a jump takes its new
    // rows before giving back the old ones.
    EXPECT_LE(F.Factory.Pool("a")->size(), 8u);
}

TEST_F(PooledList, InvariantsHoldThroughARandomWalkOfMixedRows) {
    // A fixed seed repeats the same walk on each run with one standard library; another library's
    // distributions may turn the same numbers into different values.
    std::mt19937 random(42);
    // The range runs from rows so low that one move passes many of them to rows higher than the
    // band's 100 units outside the view.
    std::uniform_real_distribution<float> height(8, 260);
    std::vector<float> heights;
    for (int i = 0; i < 300; ++i) {
        heights.push_back(height(random));
    }
    F.Provider.OtherEvery = 3;
    F.Fill(heights);
    std::uniform_int_distribution<int> kind(0, 9);
    std::uniform_real_distribution<float> amount(-900, 900);
    for (int move = 0; move < 500; ++move) {
        switch (kind(random)) {
        case 0:
            F.List->SetVelocity({0, amount(random) * 5});
            F.Harness.Step(2, 0.05f);
            break;
        case 1:
            F.List->UpdateScroll(F.Provider, F.Factory);
            break;
        case 2:
            // Resets are thinned out to about one move in seventy, so the walk has time to get
            // away from the top.
            if (move % 7 == 0) {
                F.List->ResetScrollPosition();
            }
            break;
        // Seven of the ten values land here, so wheel moves of up to 900 either way make up most
        // of the walk.
        default:
            Scroll(amount(random));
        }
        ASSERT_TRUE(Invariants()) << "move " << move;
    }
}

} // namespace
} // namespace Corvane::Awards::UI::Testing

namespace Corvane::Awards::UI::Testing {
namespace {

TEST_F(PooledList, TheContentsLayoutDrawsEveryLiveRowAtItsPosition) {
    F.Fill({40, 120, 75, 200, 60, 90, 300, 50});
    Move(300);
    // Steps a frame so that the layout has placed the rows before their corners are read.
    F.Harness.Step();
    // With rows released above, the spacer has to hold the others in place; here rows 0 and 1 are
    // gone and row 2 must be drawn at 170.
    ASSERT_GT(F.List->CurrentTopIndex(), 0);
    const float contentTop = F.Content->rect().yMax();
    for (int i = F.List->CurrentTopIndex(); i <= F.List->CurrentBottomIndex(); ++i) {
        AScrollerRowItem* row = F.List->LiveRow(i);
        float top = -1e9f;
        for (const Engine::Vector3& corner : row->rectTransform()->GetLocalCorners()) {
            // Takes the highest corner in the content's own space. There y points up, so a row's
            // position is its distance below the content's top edge.
            top = std::max(top, F.Content->InverseTransformPoint(row->transform()->TransformPoint(corner)).y);
        }
        EXPECT_NEAR(contentTop - top, row->Position, 0.01f) << i;
        EXPECT_FLOAT_EQ(row->rectTransform()->rect().width, 375) << i;
    }
}

} // namespace
} // namespace Corvane::Awards::UI::Testing

namespace Corvane::Awards::UI::Testing {
namespace {

// A fling toward either end: it never passes the end, and once there it
// stays (no spring back).
TEST_F(PooledList, AFlingStopsAtEitherEndWithoutPassingOrSpringingBack) {
    F.Fill(Rows(50, 100));
    const float end = 10 + 5000 + 20 - 400;
    // The second pass starts at the bottom, where the first one ended, so it crosses the whole
    // list upward.
    for (const float speed : {40000.0f, -40000.0f}) {
        SCOPED_TRACE(speed);
        F.List->SetVelocity({0, speed});
        int framesAtTheEnd = 0;
        for (int frame = 0; frame < 300; ++frame) {
            F.Harness.Step(1, 1.0f / 60);
            ASSERT_GE(Offset(), -0.001f) << frame;
            // The first frame alone asks for over 600 units, more than is built ahead, so the
            // fling must also stop at the end of the rows built and not just at the last row.
            ASSERT_LE(Offset(), std::min(end, F.List->GetContentHeight() - 400) + 0.001f) << frame;
            const float target = speed > 0 ? end : 0;
            if (std::fabs(Offset() - target) < 0.001f) {
                ++framesAtTheEnd;
            } else {
                // Frames away from the target are allowed only before it is first reached; a
                // single one later means the list passed the end or sprang back.
                ASSERT_EQ(framesAtTheEnd, 0) << "left the end again at frame " << frame;
            }
        }
        EXPECT_GT(framesAtTheEnd, 100);
        EXPECT_TRUE(Invariants());
    }
}

TEST_F(PooledList, AHorizontalDragClearsTheVerticalSpeedOnTheNextFrame) {
    F.Fill(Rows(50, 100));
    // Leaves the top, so that leftover speed could show as a move in either direction.
    Scroll(1000);
    const float offset = Offset();
    F.List->SetVelocity({0, 800});
    PointerEventData e;
    e.pressPosition = {300, 400};
    e.position = {240, 380};
    F.List->OnBeginDrag(e);
    F.List->OnEndDrag(e);
    // The drag is already over when the frame runs, yet the speed must go. At 800 it would
    // otherwise have moved the list by some 65 units.
    F.Harness.Step(1, 0.1f);
    EXPECT_EQ(F.List->Velocity().y, 0);
    EXPECT_FLOAT_EQ(Offset(), offset);
}

// At offset 10 row 4 (410 to 510) no longer reaches the band's end (510):
// row 5 comes once the moves since the last fill add up to 0.01.
TEST_F(PooledList, MovesUnderAHundredthAddUpUntilTheyReachIt) {
    F.Fill(Rows(20, 100));
    Move(9.995f);
    ASSERT_EQ(F.List->CurrentBottomIndex(), 4);
    Move(9.999f);
    // Each of these moves is just 0.004, so comparing a move with the previous one would never
    // fill; the distance counts from the fill at 9.995.
    Move(10.003f);
    EXPECT_EQ(F.List->CurrentBottomIndex(), 4) << "0.008 since the last fill";
    Move(10.007f);
    EXPECT_EQ(F.List->CurrentBottomIndex(), 5) << "0.012 since the last fill";
    EXPECT_TRUE(Invariants());
}

TEST_F(PooledList, RowsComingBackAboveTakeSiblingPlaceOneAndShrinkTheTopSpacer) {
    F.Fill({40, 120, 75, 200, 60, 90, 300, 50, 110, 80, 130, 70, 100, 95, 210, 45, 60, 100, 100, 100});
    // Goes down in steps of 100, which the rows built ahead always allow, and so reaches 1400 in
    // full. Row 11, ending at 1335, is then the first live one.
    for (int i = 0; i < 14; ++i) {
        Scroll(100);
    }
    ASSERT_GT(F.List->CurrentTopIndex(), 4);
    int returned = 0;
    while (Offset() > 0) {
        // Both values are read before the move, to compare the index and the spacer across it.
        const int top = F.List->CurrentTopIndex();
        const float spacer = F.List->TopPadder()->rect().height;
        // Every row is taller than a move: one row comes back at a time.
        Scroll(-7);
        ASSERT_GE(F.List->CurrentTopIndex(), top - 1);
        if (F.List->CurrentTopIndex() == top - 1) {
            ++returned;
            AScrollerRowItem* row = F.List->LiveRow(top - 1);
            // Place 0 belongs to the top spacer. A returning row must go in right after it and not
            // at the end, or the layout would draw it below the others.
            EXPECT_EQ(row->transform()->GetSiblingIndex(), 1) << top - 1;
            // The spacer gives up exactly the returning row's height, so the rows below it don't
            // shift.
            EXPECT_NEAR(F.List->TopPadder()->rect().height,
                        spacer - F.Provider.Heights[static_cast<std::size_t>(top - 1)], 0.01f)
                << top - 1;
        }
        ASSERT_TRUE(Invariants());
    }
    EXPECT_EQ(F.List->CurrentTopIndex(), 0);
    EXPECT_GT(returned, 4);
}

} // namespace
} // namespace Corvane::Awards::UI::Testing
