/*
 * Builds small trees of rect transforms under a 400 x 300 root and compares the resulting world
 * rects with hand-computed ones. World y grows upward from the root's bottom left corner, so a
 * rect's x and y name its lower left corner. Anchors pick a span of the parent, the size delta is
 * added to that span, and the pivot decides which point of the rect the anchored position moves.
 * Later tests change the tree itself: its scales, parents and sibling order.
 */
#include "EngineTestSupport.h"

namespace Corvane::Engine::Testing {
namespace {

class RectTransformTest : public EngineTest {};

struct PlacementCase {
    const char* name;
    // Per axis, size = parent size * (anchorMax - anchorMin) + sizeDelta, and the pivot lands at
    // the anchor span's pivot fraction plus anchoredPosition. For "stretch with insets", x gives
    // width 400 - 30 = 370 and pivot 200 + 5 = 205, so the left edge is 205 - 185 = 20.
    Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    Rect expectedWorld; // inside a 400 x 300 parent at the origin
};

TEST_F(RectTransformTest, WorldRectsOfPlacementsInTheParent) {
    const PlacementCase cases[] = {
        {"centred point anchors",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 0},
         {100, 50},
         {150, 125, 100, 50}},
        {"pivot at the top-left", {0, 1}, {0, 1}, {0, 1}, {10, -20}, {100, 50}, {10, 230, 100, 50}},
        {"full stretch", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {0, 0, 400, 300}},
        {"stretch with insets", {0, 0}, {1, 1}, {0.5f, 0.5f}, {5, -5}, {-30, -20}, {20, 5, 370, 280}},
        {"horizontal stretch at the top", {0, 1}, {1, 1}, {0.5f, 1}, {0, -8}, {-16, 64}, {8, 228, 384, 64}},
        {"anchors span a quarter",
         {0.25f, 0.25f},
         {0.75f, 0.75f},
         {0, 0},
         {0, 0},
         {0, 0},
         {100, 75, 200, 150}},
        {"pivot shifts the rect, not the anchor",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {1, 0},
         {0, 0},
         {60, 40},
         {140, 150, 60, 40}},
        {"min anchors above max clamp to an empty rect",
         {0.8f, 0.8f},
         {0.2f, 0.2f},
         {0.5f, 0.5f},
         {0, 0},
         {0, 0},
         {200, 150, 0, 0}},
        {"negative size clamps to empty",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 0},
         {-50, -10},
         {200, 150, 0, 0}},
    };
    // The cases share one root and their children pile up in it, which is harmless because each
    // rect depends on its parent and not on its siblings.
    RectTransform* root = MakeRoot(400, 300);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RectTransform* rt = Child(root);
        rt->SetAnchorMin(c.anchorMin);
        rt->SetAnchorMax(c.anchorMax);
        rt->SetPivot(c.pivot);
        rt->SetAnchoredPosition(c.anchoredPosition);
        rt->SetSizeDelta(c.sizeDelta);
        ExpectRectNear(WorldRect(rt), c.expectedWorld);
        // The local rect must be clamped as well: a size delta of -50 on point anchors gives width
        // 0, not -50.
        EXPECT_GE(rt->rect().width, 0);
        EXPECT_GE(rt->rect().height, 0);
    }
}

TEST_F(RectTransformTest, NestedStretchesCarryOffsetsAndScaleDown) {
    RectTransform* root = MakeRoot(400, 300);
    RectTransform* panel = Child(root, "Panel");
    panel->Stretch();
    panel->SetOffsetMin({20, 10});
    panel->SetOffsetMax({-20, -10});
    RectTransform* inner = Child(panel, "Inner");
    inner->SetAnchorMin({0.5f, 0});
    inner->SetAnchorMax({1, 0.5f});
    inner->SetOffsetMin({4, 4});
    inner->SetOffsetMax({-4, -4});
    ExpectRectNear(WorldRect(panel), {20, 10, 360, 280});
    // The inner anchors span the panel's right half and lower half, world x 200 to 380 and y 10 to
    // 150; insets of 4 leave 204 to 376 and 14 to 146.
    ExpectRectNear(WorldRect(inner), {204, 14, 172, 132});

    // Halving the panel's scale about its centre halves the inner rect's
    // distances from that centre.
    panel->SetLocalScale({0.5f, 0.5f, 1});
    ExpectRectNear(WorldRect(inner), {202, 82, 86, 66});
    // A negative x scale mirrors about the pivot.
    panel->SetLocalScale({-1, 1, 1});
    // The old right edge, 376, lies 176 right of the centre at 200 and lands at 24, becoming the
    // new left edge, so the width stays positive.
    ExpectRectNear(WorldRect(inner), {24, 14, 172, 132});
}

TEST_F(RectTransformTest, OffsetsRoundTripWithAnchoredPositionAndSize) {
    RectTransform* root = MakeRoot(400, 300);
    RectTransform* rt = Child(root);
    rt->SetAnchorMin({0.1f, 0.2f});
    rt->SetAnchorMax({0.6f, 0.9f});
    // An off-centre pivot makes the conversion visible: the offsets amount to a size delta of
    // (-18, -22) and an anchored position of (2.5, -7.5). Setting the max corner must leave the
    // min corner at (7, 9).
    rt->SetPivot({0.25f, 0.75f});
    rt->SetOffsetMin({7, 9});
    rt->SetOffsetMax({-11, -13});
    EXPECT_NEAR(rt->offsetMin().x, 7, 1e-4);
    EXPECT_NEAR(rt->offsetMin().y, 9, 1e-4);
    EXPECT_NEAR(rt->offsetMax().x, -11, 1e-4);
    EXPECT_NEAR(rt->offsetMax().y, -13, 1e-4);
    // Anchor span 200 x 210, less the offsets.
    ExpectRectNear(WorldRect(rt), {47, 69, 182, 188});
}

struct EdgeCase {
    RectTransform::Edge edge;
    // Only the position and size along the edge's own axis are compared; the zeros on the other
    // axis are not read.
    Rect expected;
};

TEST_F(RectTransformTest, InsetAndSizeFromEachParentEdge) {
    const EdgeCase cases[] = {
        {RectTransform::Edge::Left, {10, 0, 50, 0}},
        {RectTransform::Edge::Right, {340, 0, 50, 0}},
        {RectTransform::Edge::Bottom, {0, 10, 0, 50}},
        {RectTransform::Edge::Top, {0, 240, 0, 50}},
    };
    RectTransform* root = MakeRoot(400, 300);
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.edge));
        RectTransform* rt = Child(root);
        // The uneven pivot shows that the inset is measured to the rect's edge, not to its pivot.
        // From the right, the left edge is 400 - 10 - 50 = 340 whatever the pivot.
        rt->SetPivot({0.3f, 0.6f});
        rt->SetSizeDelta({0, 0});
        rt->SetInsetAndSizeFromParentEdge(c.edge, 10, 50);
        const Rect r = WorldRect(rt);
        if (c.edge == RectTransform::Edge::Left || c.edge == RectTransform::Edge::Right) {
            EXPECT_NEAR(r.x, c.expected.x, 1e-3);
            EXPECT_NEAR(r.width, c.expected.width, 1e-3);
        } else {
            EXPECT_NEAR(r.y, c.expected.y, 1e-3);
            EXPECT_NEAR(r.height, c.expected.height, 1e-3);
        }
    }
}

TEST_F(RectTransformTest, SizeWithCurrentAnchorsAccountsForTheAnchorSpan) {
    RectTransform* root = MakeRoot(400, 300);
    RectTransform* rt = Child(root);
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({0.5f, 1});
    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 120);
    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, 100);
    EXPECT_FLOAT_EQ(rt->rect().width, 120);
    EXPECT_FLOAT_EQ(rt->rect().height, 100);
    // The anchors span 200 x 300, so reaching 120 x 100 takes deltas of 120 - 200 = -80 and 100 -
    // 300 = -200.
    EXPECT_FLOAT_EQ(rt->sizeDelta().x, -80);
    EXPECT_FLOAT_EQ(rt->sizeDelta().y, -200);
}

TEST_F(RectTransformTest, RotationTurnsTheCornersAboutThePivot) {
    RectTransform* root = MakeRoot(400, 300);
    RectTransform* rt = Child(root);
    rt->SetSizeDelta({100, 20});
    rt->SetLocalEulerAngles({0, 0, 90});
    // A new child sits centred on the root at (200, 150), so the quarter turn swaps its 100 x 20
    // extents around that point.
    ExpectRectNear(WorldRect(rt), {190, 100, 20, 100});
    EXPECT_NEAR(rt->localEulerAngles().z, 90, 1e-3);
}

TEST_F(RectTransformTest, ReparentingKeepsWorldOrLocalPlacementAsAsked) {
    RectTransform* root = MakeRoot(400, 300);
    RectTransform* a = Child(root, "A");
    a->SetSizeDelta({100, 100});
    a->SetAnchoredPosition({-100, 0});
    RectTransform* b = Child(root, "B");
    b->SetSizeDelta({100, 100});
    b->SetAnchoredPosition({100, 0});
    RectTransform* item = Child(a, "Item");
    item->SetSizeDelta({10, 10});
    const Vector3 before = item->position();

    // Keeping the world position turns the item's offset from its parent into -200, as B's centre
    // is 200 to the right of A's.
    item->SetParent(b, true);
    EXPECT_NEAR(item->position().x, before.x, 1e-3);
    EXPECT_NEAR(item->position().y, before.y, 1e-3);
    EXPECT_EQ(item->parent(), b);

    item->SetParent(a, false);
    // This time the local offset of -200 is kept, so under A the item ends 200 left of where it
    // began.
    EXPECT_NEAR(item->position().x, before.x - 200, 1e-3);
    // The item is A's child again by now, so the move would close a loop. While it was still under
    // B, the same call would have made no loop.
    EXPECT_THROW(a->SetParent(item), Base::ArgumentException);
}

TEST_F(RectTransformTest, SiblingIndexOperationsReorderChildren) {
    RectTransform* root = MakeRoot(400, 300);
    RectTransform* a = Child(root, "A");
    RectTransform* b = Child(root, "B");
    RectTransform* c = Child(root, "C");
    c->SetAsFirstSibling();
    EXPECT_EQ(root->GetChild(0), c);
    a->SetAsLastSibling();
    EXPECT_EQ(root->GetChild(2), a);
    // The order goes A B C, C A B, C B A; an index past the end is clamped to the last place,
    // giving C A B. Reading a child past the end throws instead.
    b->SetSiblingIndex(99);
    EXPECT_EQ(b->GetSiblingIndex(), 2);
    EXPECT_EQ(root->Find("C"), c);
    EXPECT_THROW(root->GetChild(3), Base::ArgumentOutOfRangeException);
}

} // namespace
} // namespace Corvane::Engine::Testing
