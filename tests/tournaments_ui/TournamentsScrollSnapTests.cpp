// The leaderboards' pages: a board's own scroll inside the outer one, and the
// snap to whole pages.

#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/HeadlessHarness.h"
#include "engine/RectTransform.h"
#include "engine/image/Image.h"
#include "tournaments/ui/leaderboard/InnerScrollRect.h"
#include "tournaments/ui/leaderboard/ScrollSnap.h"

#include <gtest/gtest.h>
#include <vector>

namespace Corvane::Tallyrun::Tournaments::Testing {
namespace {

using Engine::GameObject;

// Two 300-unit pages side by side in a 300-unit window centred on a 400 by
// 400 screen (x 50 to 350); the first page is a board 1,000 units tall.
class LeaderboardPages : public ::testing::Test {
protected:
    // The outer scroll moves only sideways and the board inside it only up and down, so the
    // direction of a drag decides which of the two answers. Inertia is off on both: content does
    // not coast on after a release, and positions read after a drag come from the drag and the
    // snap.
    LeaderboardPages() : Harness(Engine::DeviceProfile::ForWindow(400, 400, 160)) {
        GameObject* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<Engine::Canvas>();
        GameObject* pages = GameObject::Create("Pages", canvas->transform());
        Page = pages->rectTransform();
        Page->SetSizeDelta({300, 300});
        pages->AddComponent<Engine::Image>();
        Outer = pages->AddComponent<Engine::ScrollRect>();
        Outer->SetVertical(false);
        Outer->SetInertia(false);
        GameObject* pagesContent = GameObject::Create("PagesContent", pages->transform());
        PagesContent = pagesContent->rectTransform();
        // Anchors and pivot sit on the left edge, so the content's x is minus the distance turned:
        // 0 shows the first page, -300 the second.
        PagesContent->SetAnchorMin({0, 0.5f});
        PagesContent->SetAnchorMax({0, 0.5f});
        PagesContent->SetPivot({0, 0.5f});
        PagesContent->SetSizeDelta({600, 300});
        Outer->SetContent(PagesContent);
        Snap = pages->AddComponent<Scroll::ScrollSnap>();
        // The page's rect supplies the step between pages. A resized Page therefore moves the snap
        // targets, which the orientation test relies on.
        Snap->Setup(Outer, Page);
        Snap->Configure(2);
        Swipes = Snap->OnPageSwiped().Subscribe([this](int page) { Swiped.push_back(page); });

        GameObject* board = GameObject::Create("Board", pagesContent->transform());
        auto* boardRect = board->rectTransform();
        boardRect->SetAnchorMin({0, 0.5f});
        boardRect->SetAnchorMax({0, 0.5f});
        boardRect->SetPivot({0, 0.5f});
        boardRect->SetSizeDelta({300, 300});
        board->AddComponent<Engine::Image>();
        Inner = board->AddComponent<Scroll::InnerScrollRect>();
        Inner->SetHorizontal(false);
        Inner->SetInertia(false);
        GameObject* rows = GameObject::Create("Rows", board->transform());
        Rows = rows->rectTransform();
        // Hung from the top edge and stretched to the board's width: y is 0 at the top of the list
        // and grows as it scrolls. With 1,000 units in a 300-unit board, 700 are left to scroll.
        Rows->SetAnchorMin({0, 1});
        Rows->SetAnchorMax({1, 1});
        Rows->SetPivot({0.5f, 1});
        Rows->SetSizeDelta({0, 1000});
        Inner->SetContent(Rows);
        Inner->InitOuterScroll(Outer, Snap);
        VerticalMoves = Inner->OnVerticalMove().Subscribe([this] { ++Moved; });
        Harness.Step();
    }
    float PageX() const { return PagesContent->anchoredPosition().x; }
    float RowsY() const { return Rows->anchoredPosition().y; }
    // A drag handed straight to the snapper, as the outer scroll hands it on.
    void DragPagesBy(float dx) {
        // The event stays at its defaults, so the distance can come only from where the content
        // stands at the begin and at the end; it has to be moved between the two calls.
        Engine::PointerEventData e;
        Snap->OnBeginDrag(e);
        PagesContent->SetAnchoredPosition({PageX() + dx, 0});
        Snap->OnEndDrag(e);
    }

    // Declared first, so it is constructed before the objects are created and destroyed after
    // everything below.
    Engine::HeadlessHarness Harness;
    Engine::RectTransform* Page;
    Engine::RectTransform* PagesContent;
    Engine::RectTransform* Rows;
    Engine::ScrollRect* Outer;
    Scroll::ScrollSnap* Snap;
    Scroll::InnerScrollRect* Inner;
    std::vector<int> Swiped;
    int Moved = 0;
    // Both subscriptions come after Swiped and Moved, which their callbacks write to; destruction
    // runs in reverse, so they go before those do.
    Base::Subscription Swipes;
    Base::Subscription VerticalMoves;
};

TEST_F(LeaderboardPages, ASidewaysDragOnABoardTurnsThePageAndLeavesTheBoardStill) {
    // 70 units left against 5 up: sideways wins, and even the 5 must not reach the board.
    Harness.Drag({250, 200}, {180, 205}, 4);
    EXPECT_FLOAT_EQ(RowsY(), 0) << "the board did not scroll";
    EXPECT_EQ(Moved, 0);
    EXPECT_EQ(Snap->CurrentPage(), 1);
    EXPECT_EQ(Swiped, std::vector<int>{1});
    Harness.Step(21);
    EXPECT_FLOAT_EQ(PageX(), -300);

    // An upward drag on the board scrolls the board, not the pages.
    Snap->ChangePage(0, false);
    Harness.Step();
    // 100 units up against 3 sideways. The check below asks for more than half of the 100, not for
    // the full distance.
    Harness.Drag({200, 150}, {203, 250}, 4);
    EXPECT_GT(RowsY(), 50);
    EXPECT_GT(Moved, 0);
    EXPECT_FLOAT_EQ(PageX(), 0);
    EXPECT_EQ(Snap->CurrentPage(), 0);
}

TEST_F(LeaderboardPages, OneUnitTurnsThePageInAThirdOfASecondEasedOut) {
    DragPagesBy(-1);
    EXPECT_EQ(Snap->CurrentPage(), 1);
    Harness.Step(10);
    // The drag leaves the content at -1 with 299 units to go, so this is the share covered, from 0
    // to 1. Half-way, out-quad gives 1 - 0.5 * 0.5 = 0.75, while a straight line would give 0.5;
    // the 0.6 bound separates them.
    const float travelled = (PageX() + 1) / -299;
    EXPECT_GT(travelled, 0.6f) << "out-quad is ahead of a straight line half-way";
    EXPECT_LT(travelled, 1.0f);
    Harness.Step(11);
    EXPECT_FLOAT_EQ(PageX(), -300);
    DragPagesBy(1);
    Harness.Step(21);
    EXPECT_EQ(Snap->CurrentPage(), 0);
    EXPECT_FLOAT_EQ(PageX(), 0);
    EXPECT_EQ(Swiped, (std::vector<int>{1, 0}));
}

TEST_F(LeaderboardPages, AtTheEndsThePageStaysAndAnInterruptedSnapReturns) {
    const struct {
        const char* Name;
        int Page;
        float Outwards;
    } ends[] = {{"first page, swiped right", 0, 40}, {"last page, swiped left", 1, -40}};
    for (const auto& c : ends) {
        Snap->ChangePage(c.Page, false);
        Swiped.clear();
        // Not interrupting anything: no snap starts; the outer scroll's own
        // elasticity takes the content back inside its range.
        DragPagesBy(c.Outwards);
        // The elastic return only has to come within one unit of the edge, hence the long wait and
        // the tolerance. The snap further down must land exactly.
        Harness.Step(60);
        EXPECT_EQ(Snap->CurrentPage(), c.Page) << c.Name;
        EXPECT_NEAR(PageX(), -300.0f * c.Page, 1) << c.Name;
        // Interrupting a running snap: back to the current page.
        Snap->ChangePage(c.Page, true);
        // Three frames in, the snap is still under way when the drag begins.
        Harness.Step(3);
        DragPagesBy(c.Outwards);
        Harness.Step(21);
        EXPECT_EQ(Snap->CurrentPage(), c.Page) << c.Name;
        EXPECT_FLOAT_EQ(PageX(), -300.0f * c.Page) << c.Name;
        EXPECT_TRUE(Swiped.empty()) << c.Name;
    }
    // An unmoved drag that stopped a snap also finishes it.
    Snap->ChangePage(0, false);
    // The target page counts as current as soon as the change starts, so a drag of 0 units resumes
    // towards page 1 and not page 0.
    Snap->ChangePage(1, true);
    Harness.Step(3);
    DragPagesBy(0);
    Harness.Step(21);
    EXPECT_FLOAT_EQ(PageX(), -300);
}

TEST_F(LeaderboardPages, AnOrientationChangeReplacesThePageAtOnceAtTheNewWidth) {
    Snap->ChangePage(1, false);
    EXPECT_FLOAT_EQ(PageX(), -300);
    Page->SetSizeDelta({400, 300});
    PagesContent->SetSizeDelta({800, 300});
    Snap->ChangePage(1, true);
    Harness.Step(2);
    Snap->OnOrientationChanged();
    EXPECT_FLOAT_EQ(PageX(), -400) << "at once, the running snap stopped";
    // Long enough for the earlier snap to have run out: had it survived, it would have moved the
    // content again by now.
    Harness.Step(21);
    EXPECT_FLOAT_EQ(PageX(), -400);
    EXPECT_TRUE(Outer->enabled());
}

} // namespace
} // namespace Corvane::Tallyrun::Tournaments::Testing
