/*
 * Builds small rect trees, runs the layout groups over them and compares where the children land
 * with positions worked out by hand. The row and grid tests are table driven: each case makes a
 * fresh root, configures one group, forces a rebuild and passes the expected cells to ExpectCells,
 * which measures each child through Placement. Most tests rebuild one group directly, while the
 * two with a ContentSizeFitter go through the host's layout pass. Settings and children have to be
 * in place before the rebuild, since the rects are read straight after it.
 */
#include "EngineTestSupport.h"
#include "engine/ContentSizeFitter.h"
#include "engine/GridLayoutGroup.h"
#include "engine/HorizontalLayoutGroup.h"
#include "engine/LayoutElement.h"
#include "engine/LayoutRebuilder.h"
#include "engine/LayoutUtility.h"
#include "engine/VerticalLayoutGroup.h"

namespace Corvane::Engine::Testing {
namespace {

// Child placement as a layout author reads it: from the group's top-left
// corner, y growing downwards.
struct Cell {
    float x, top, width, height;
};

class LayoutTest : public EngineTest {
protected:
    // Turns two world rects into author coordinates. World y grows upwards, so the distance from
    // the top is the group's yMax minus the child's yMax, and a child flush with the top edge
    // gives 0. A child that overflows to the left gives a negative x.
    Cell Placement(const RectTransform* group, const RectTransform* child) {
        const Rect g = WorldRect(group);
        const Rect c = WorldRect(child);
        return {c.x - g.x, g.yMax() - c.yMax(), c.width, c.height};
    }
    // Compares children in sibling order, so expected[i] belongs to GetChild(i). Inactive and
    // ignored children count towards childCount too, which makes this helper fit only groups in
    // which each child is laid out.
    void ExpectCells(const RectTransform* group, const std::vector<Cell>& expected) {
        // A fatal assertion leaves this helper but not the calling test, so the loop below cannot
        // index past the children while the caller still goes on to its cleanup.
        ASSERT_EQ(group->childCount(), static_cast<int>(expected.size()));
        for (std::size_t i = 0; i < expected.size(); ++i) {
            SCOPED_TRACE("child " + std::to_string(i));
            const Cell got =
                Placement(group, static_cast<const RectTransform*>(group->GetChild(static_cast<int>(i))));
            // The tolerance of 0.01 absorbs float rounding and the thirds written with three
            // decimals, such as 86.667.
            EXPECT_NEAR(got.x, expected[i].x, 0.01);
            EXPECT_NEAR(got.top, expected[i].top, 0.01);
            EXPECT_NEAR(got.width, expected[i].width, 0.01);
            EXPECT_NEAR(got.height, expected[i].height, 0.01);
        }
    }
};

struct RowCase {
    const char* name;
    // Width of the group; its height is 100 in each case, so a child is 90 high with the 5 + 5
    // vertical padding and 100 high without padding.
    float width;
    RectOffset padding;
    float spacing;
    bool controlWidth, forceExpandWidth;
    TextAnchor alignment;
    // Per child: min width, preferred width, flexible width (-1 unset), and
    // the size the child has when the group does not control it.
    std::vector<std::array<float, 4>> children;
    std::vector<Cell> expected;
};

// Padding of 10 + 10 leaves 280 of the 300 wide group. Three children of 50 with two gaps of 10
// take 170, so they start at 10, 70 and 130. Centred, half of the surplus 110 goes in front and
// the first starts at 10 + 55 = 65. With force expand the children share 280 - 20 = 260, which is
// 86.667 each, and the starts lie 96.667 apart.
TEST_F(LayoutTest, HorizontalGroupPlacesChildrenAsComputedByHand) {
    // Weights 1, 2, 1 split 300 into 75, 150 and 75. With mins of 300 and preferred widths of 450
    // in total, a width of 375 lies halfway, so each child gets 125 between its 100 and 150. At
    // width 150 the mins need 200, and the second child overflows by 50. Uncontrolled children
    // take 40 + 10 + 60 = 110, and right alignment ends them at 300 - 10 = 290, so they start at
    // 180 and 230.
    const RowCase cases[] = {
        {"preferred sizes from the left",
         300,
         {10, 10, 5, 5},
         10,
         true,
         false,
         TextAnchor::UpperLeft,
         {{-1, 50, -1, 0}, {-1, 50, -1, 0}, {-1, 50, -1, 0}},
         {{10, 5, 50, 90}, {70, 5, 50, 90}, {130, 5, 50, 90}}},
        {"centred when nothing is flexible",
         300,
         {10, 10, 5, 5},
         10,
         true,
         false,
         TextAnchor::UpperCenter,
         {{-1, 50, -1, 0}, {-1, 50, -1, 0}, {-1, 50, -1, 0}},
         {{65, 5, 50, 90}, {125, 5, 50, 90}, {185, 5, 50, 90}}},
        {"force expand shares the surplus",
         300,
         {10, 10, 5, 5},
         10,
         true,
         true,
         TextAnchor::UpperLeft,
         {{-1, 50, -1, 0}, {-1, 50, -1, 0}, {-1, 50, -1, 0}},
         {{10, 5, 86.667f, 90}, {106.667f, 5, 86.667f, 90}, {203.333f, 5, 86.667f, 90}}},
        {"flexible weights split the surplus",
         300,
         {0, 0, 0, 0},
         0,
         true,
         false,
         TextAnchor::UpperLeft,
         {{-1, 0, 1, 0}, {-1, 0, 2, 0}, {-1, 0, 1, 0}},
         {{0, 0, 75, 100}, {75, 0, 150, 100}, {225, 0, 75, 100}}},
        {"between min and preferred the sizes interpolate",
         375,
         {0, 0, 0, 0},
         0,
         true,
         false,
         TextAnchor::UpperLeft,
         {{100, 150, -1, 0}, {100, 150, -1, 0}, {100, 150, -1, 0}},
         {{0, 0, 125, 100}, {125, 0, 125, 100}, {250, 0, 125, 100}}},
        {"below the mins the children keep their min",
         150,
         {0, 0, 0, 0},
         0,
         true,
         false,
         TextAnchor::UpperLeft,
         {{100, 150, -1, 0}, {100, 150, -1, 0}},
         {{0, 0, 100, 100}, {100, 0, 100, 100}}},
        {"uncontrolled children keep their own width",
         300,
         {10, 10, 5, 5},
         10,
         false,
         false,
         TextAnchor::UpperRight,
         {{-1, -1, -1, 40}, {-1, -1, -1, 60}},
         {{180, 5, 40, 90}, {230, 5, 60, 90}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RectTransform* group = MakeRoot(c.width, 100);
        auto* layout = group->gameObject()->AddComponent<HorizontalLayoutGroup>();
        layout->SetPadding(c.padding);
        layout->SetSpacing(c.spacing);
        layout->SetChildControlWidth(c.controlWidth);
        layout->SetChildForceExpandWidth(c.forceExpandWidth);
        layout->SetChildAlignment(c.alignment);
        for (const auto& sizes : c.children) {
            RectTransform* child = Child(group);
            // The width matters just for the uncontrolled case. The height of 10 never survives:
            // the expected heights are 90 or 100, because the group sets the height even where it
            // leaves the width alone.
            child->SetSizeDelta({sizes[3], 10});
            auto* e = child->gameObject()->AddComponent<LayoutElement>();
            // A value of -1 is passed on as it is and leaves that property unset, which differs
            // from 0: the flexible case sets a preferred width of 0 on purpose, so that the
            // weights alone decide the widths.
            e->SetMinWidth(sizes[0]);
            e->SetPreferredWidth(sizes[1]);
            e->SetFlexibleWidth(sizes[2]);
        }
        LayoutRebuilder::ForceRebuildLayoutImmediate(group);
        ExpectCells(group, c.expected);
        // Removes this case's tree at once, so that it is gone before the next case makes its own
        // root.
        Object::DestroyImmediate(group->gameObject());
    }
}

// A has a flexible height and B has none, so A takes what is left: 400 - 100 for B - 4 for the gap
// = 296, and B starts at 296 + 4 = 300. The side padding of 6 + 6 leaves a width of 188, which the
// children fill although they state no preferred width.
TEST_F(LayoutTest, VerticalGroupStacksTopDownAndGivesTheFlexibleChildTheRest) {
    RectTransform* group = MakeRoot(200, 400);
    auto* layout = group->gameObject()->AddComponent<VerticalLayoutGroup>();
    layout->SetSpacing(4);
    // With force expand on, B would get a share of the surplus as well and would not stay at 100.
    layout->SetChildForceExpandHeight(false);
    layout->SetPadding({6, 6, 0, 0});
    RectTransform* a = Child(group, "A");
    auto* ea = a->gameObject()->AddComponent<LayoutElement>();
    ea->SetPreferredHeight(100);
    ea->SetFlexibleHeight(1);
    RectTransform* b = Child(group, "B");
    b->gameObject()->AddComponent<LayoutElement>()->SetPreferredHeight(100);
    RectTransform* ignored = Child(group, "Ignored");
    ignored->gameObject()->AddComponent<LayoutElement>()->SetIgnoreLayout(true);
    // An odd size that no layout result here would produce, so an unchanged value shows that the
    // group did not write to this rect.
    ignored->SetSizeDelta({7, 7});
    RectTransform* hidden = Child(group, "Hidden");
    hidden->gameObject()->SetActive(false);
    hidden->SetSizeDelta({9, 9});

    LayoutRebuilder::ForceRebuildLayoutImmediate(group);
    EXPECT_NEAR(Placement(group, a).top, 0, 0.01);
    EXPECT_NEAR(Placement(group, a).height, 296, 0.01);
    EXPECT_NEAR(Placement(group, a).x, 6, 0.01);
    EXPECT_NEAR(Placement(group, a).width, 188, 0.01);
    EXPECT_NEAR(Placement(group, b).top, 300, 0.01);
    EXPECT_NEAR(Placement(group, b).height, 100, 0.01);
    // Left out of the layout: untouched.
    EXPECT_EQ(ignored->sizeDelta(), (Vector2{7, 7}));
    EXPECT_EQ(hidden->sizeDelta(), (Vector2{9, 9}));
    // 100 + 4 + 100. The flexible height of A adds nothing, and the ignored and hidden children
    // bring neither a height nor a further gap of 4.
    EXPECT_NEAR(layout->preferredHeight(), 204, 0.01);
}

struct GridCase {
    const char* name;
    GridLayoutGroup::Corner corner;
    GridLayoutGroup::Axis axis;
    GridLayoutGroup::Constraint constraint;
    // Has no effect with the Flexible constraint: those cases pass 1 and still get three cells in
    // a line.
    int constraintCount;
    TextAnchor alignment;
    std::vector<Cell> expected;
};

// Five cells of 100 in a 300 square fit three to a line, so the flexible cases give lines of 3 and
// 2. The start corner mirrors the order of the cells inside the block they occupy, while the
// alignment places that block in the group. Hence LowerLeft with UpperLeft alignment puts the
// first row at top 100 and the second at 0, not at 200.
TEST_F(LayoutTest, GridFillsFromItsStartCornerAlongItsStartAxis) {
    // Two fixed columns are 200 wide, so centring moves them by 50, while their three rows fill
    // the height exactly. One fixed row is 500 wide and does not wrap: aligned to the lower right
    // it starts at 300 - 500 = -200, with its top at 300 - 100 = 200.
    const GridCase cases[] = {
        {"upper left, rows first",
         GridLayoutGroup::Corner::UpperLeft,
         GridLayoutGroup::Axis::Horizontal,
         GridLayoutGroup::Constraint::Flexible,
         1,
         TextAnchor::UpperLeft,
         {{0, 0, 100, 100},
          {100, 0, 100, 100},
          {200, 0, 100, 100},
          {0, 100, 100, 100},
          {100, 100, 100, 100}}},
        {"upper right mirrors the columns",
         GridLayoutGroup::Corner::UpperRight,
         GridLayoutGroup::Axis::Horizontal,
         GridLayoutGroup::Constraint::Flexible,
         1,
         TextAnchor::UpperLeft,
         {{200, 0, 100, 100},
          {100, 0, 100, 100},
          {0, 0, 100, 100},
          {200, 100, 100, 100},
          {100, 100, 100, 100}}},
        {"lower left mirrors the rows",
         GridLayoutGroup::Corner::LowerLeft,
         GridLayoutGroup::Axis::Horizontal,
         GridLayoutGroup::Constraint::Flexible,
         1,
         TextAnchor::UpperLeft,
         {{0, 100, 100, 100},
          {100, 100, 100, 100},
          {200, 100, 100, 100},
          {0, 0, 100, 100},
          {100, 0, 100, 100}}},
        {"columns first",
         GridLayoutGroup::Corner::UpperLeft,
         GridLayoutGroup::Axis::Vertical,
         GridLayoutGroup::Constraint::Flexible,
         1,
         TextAnchor::UpperLeft,
         {{0, 0, 100, 100},
          {0, 100, 100, 100},
          {0, 200, 100, 100},
          {100, 0, 100, 100},
          {100, 100, 100, 100}}},
        {"two fixed columns centred",
         GridLayoutGroup::Corner::UpperLeft,
         GridLayoutGroup::Axis::Horizontal,
         GridLayoutGroup::Constraint::FixedColumnCount,
         2,
         TextAnchor::MiddleCenter,
         {{50, 0, 100, 100},
          {150, 0, 100, 100},
          {50, 100, 100, 100},
          {150, 100, 100, 100},
          {50, 200, 100, 100}}},
        {"one fixed row, lower right aligned",
         GridLayoutGroup::Corner::UpperLeft,
         GridLayoutGroup::Axis::Horizontal,
         GridLayoutGroup::Constraint::FixedRowCount,
         1,
         TextAnchor::LowerRight,
         {{-200, 200, 100, 100},
          {-100, 200, 100, 100},
          {0, 200, 100, 100},
          {100, 200, 100, 100},
          {200, 200, 100, 100}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RectTransform* group = MakeRoot(300, 300);
        auto* grid = group->gameObject()->AddComponent<GridLayoutGroup>();
        grid->SetCellSize({100, 100});
        grid->SetStartCorner(c.corner);
        grid->SetStartAxis(c.axis);
        grid->SetConstraint(c.constraint);
        grid->SetConstraintCount(c.constraintCount);
        grid->SetChildAlignment(c.alignment);
        for (int i = 0; i < 5; ++i) {
            Child(group);
        }
        LayoutRebuilder::ForceRebuildLayoutImmediate(group);
        ExpectCells(group, c.expected);
        Object::DestroyImmediate(group->gameObject());
    }
}

// The cells step by 110 across and 56 down, which is the cell size plus the spacing. Padding puts
// the first cell at 5, 7, and the fourth child wraps to the second row at 7 + 56 = 63.
TEST_F(LayoutTest, GridSpacingAndPaddingAndItsPreferredSize) {
    RectTransform* group = MakeRoot(335, 300);
    auto* grid = group->gameObject()->AddComponent<GridLayoutGroup>();
    grid->SetCellSize({100, 50});
    grid->SetSpacing({10, 6});
    grid->SetPadding({5, 5, 7, 0});
    for (int i = 0; i < 4; ++i) {
        Child(group);
    }
    LayoutRebuilder::ForceRebuildLayoutImmediate(group);
    // (335 - 10 + 10) / 110 fits three columns.
    ExpectCells(group, {{5, 7, 100, 50}, {115, 7, 100, 50}, {225, 7, 100, 50}, {5, 63, 100, 50}});
    // Gives 220. The preferred width assumes a roughly square grid and so uses two columns,
    // although the actual width holds three.
    EXPECT_NEAR(grid->preferredWidth(), 10 + 2 * 110 - 10, 0.01); // ceil(sqrt(4)) = 2 columns
    // Gives 113: the four children need two rows at the three columns that fit, and the last row
    // has no spacing after it.
    EXPECT_NEAR(grid->minHeight(), 7 + 2 * 56 - 6, 0.01);
}

// The element with priority 2 wins with 40 although 80 is larger, so priority is compared before
// size. It states no min height, and the 30 of the other element is used for that property.
TEST_F(LayoutTest, ElementsOfHigherPriorityWinAndUnsetValuesFallThrough) {
    RectTransform* node = MakeRoot(10, 10);
    auto* low = node->gameObject()->AddComponent<LayoutElement>();
    low->SetPreferredWidth(80);
    low->SetMinHeight(30);
    auto* high = node->gameObject()->AddComponent<LayoutElement>();
    high->SetLayoutPriority(2);
    high->SetPreferredWidth(40);
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredWidth(node), 40);
    EXPECT_FLOAT_EQ(LayoutUtility::GetMinHeight(node), 30);
    // A disabled element no longer takes part, which brings the 80 back.
    high->SetEnabled(false);
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredWidth(node), 80);
    // Neither element sets a flexible width, and the lookup then answers 0 rather than the unset
    // marker -1.
    EXPECT_FLOAT_EQ(LayoutUtility::GetFlexibleWidth(node), 0);
}

TEST_F(LayoutTest, ContentSizeFitterGrowsToThePreferredSizeOfItsGroup) {
    RectTransform* root = MakeRoot(400, 300);
    RectTransform* list = Child(root, "List");
    // Both anchors lie on the parent's top edge, so the height comes from the size delta alone and
    // the fitter can set it. Horizontally the anchors span the parent, and a delta of 0 keeps the
    // list at the full 400.
    list->SetAnchorMin({0, 1});
    list->SetAnchorMax({1, 1});
    list->SetPivot({0.5f, 1});
    list->SetSizeDelta({0, 0});
    auto* column = list->gameObject()->AddComponent<VerticalLayoutGroup>();
    column->SetSpacing(2);
    column->SetPadding({0, 0, 4, 4});
    auto* fitter = list->gameObject()->AddComponent<ContentSizeFitter>();
    fitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    for (int i = 0; i < 3; ++i) {
        Child(list)->gameObject()->AddComponent<LayoutElement>()->SetPreferredHeight(20);
    }
    // The frame's layout pass finds the list under the plain root.
    host.LayoutAll();
    // Comes to 72: the padding above and below, three rows of 20 and the two gaps between them.
    // The height was 0 before the pass, so the whole value is the fitter's.
    EXPECT_NEAR(list->rect().height, 4 + 3 * 20 + 2 * 2 + 4, 0.01);
    EXPECT_NEAR(list->rect().width, 400, 0.01);
}

// A fitter alone (no layout element on its node) still lets the groups below
// it count their children afresh: a child destroyed since the last pass is
// neither read nor placed.
TEST_F(LayoutTest, AGroupBelowALoneFitterCountsTheChildrenOfThisPass) {
    RectTransform* root = MakeRoot(400, 300);
    RectTransform* fitted = Child(root, "Fitted");
    fitted->gameObject()->AddComponent<ContentSizeFitter>()->SetHorizontalFit(
        ContentSizeFitter::FitMode::Unconstrained);
    RectTransform* group = Child(fitted, "Group");
    group->SetSizeDelta({100, 100});
    auto* column = group->gameObject()->AddComponent<VerticalLayoutGroup>();
    column->SetChildForceExpandHeight(false);
    std::vector<RectTransform*> rows;
    for (int i = 0; i < 3; ++i) {
        rows.push_back(Child(group));
        rows.back()->gameObject()->AddComponent<LayoutElement>()->SetPreferredHeight(10);
    }
    // This first pass makes the group count three rows, so the second has an older result that it
    // must not reuse.
    host.LayoutAll();
    Object::DestroyImmediate(rows[0]->gameObject());
    host.LayoutAll();
    // The two rows left move up to 0 and 10; a stale count would leave a gap at the top or reach
    // the destroyed row.
    ExpectCells(group, {{0, 0, 100, 10}, {0, 10, 100, 10}});
}

} // namespace
} // namespace Corvane::Engine::Testing
