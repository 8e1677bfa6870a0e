// What a frame skips: graphics off the screen or invisible are not drawn,
// raycasts see the tree as it is now, cached placements follow changes, and
// objects held across frames may be destroyed under their holders.

#include "EngineTestSupport.h"
#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/EventSystem.h"
#include "engine/Graphic.h"
#include "engine/HeadlessHarness.h"
#include "engine/ScrollRect.h"
#include "engine/core/CUpdater.h"
#include "engine/core/ComponentPool.h"
#include "engine/demo/DemoTree.h"

namespace Corvane::Engine::Testing {
namespace {

// Of 300 rows with 9 cells each, 2700 in all, the count must stay between 136 and 145: the
// viewport's own graphic and 15 to 16 rows.
TEST(FrameCostTest, AScrolledBoardDrawsOnlyTheRowsOnTheScreen) {
    HeadlessHarness h(DeviceProfile::ForWindow(375, 667, 160));
    ScrollRect* scroll = Demo::BuildScrollBoard(300, 15);
    h.Step();
    // The viewport, and at most 16 rows of 9 cells partly in view.
    EXPECT_GT(h.host().drawnGraphics(), 1 + 15 * 9 - 1);
    EXPECT_LE(h.host().drawnGraphics(), 1 + 16 * 9);
    const Pixel top = h.target().GetPixel(20, 10);

    // Normalized position 0 is the end of the content, so row 299 comes to rest on the bottom
    // edge, where world y is 0.
    scroll->SetNormalizedPosition({0, 0});
    h.Step();
    EXPECT_LE(h.host().drawnGraphics(), 1 + 16 * 9);
    EXPECT_NE(h.target().GetPixel(20, 10), top) << "the last rows are drawn at the top now";
    RectTransform* lastRow = static_cast<RectTransform*>(scroll->content()->GetChild(299));
    const Rect onScreen = WorldRect(lastRow);
    EXPECT_NEAR(onScreen.y, 0, 0.5f) << "the last row sits on the bottom edge";
}

class DrawnTreeTest : public ::testing::Test {
protected:
    // The host must exist before the tree is built in it, and the step must come before a test
    // reads drawnGraphics, which counts what the last frame drew.
    DrawnTreeTest() : h(DeviceProfile::ForWindow(375, 667, 160)) {
        canvas = Demo::BuildDemoTree();
        h.Step();
        card = canvas->transform()->Find("Background")->Find("Card")->gameObject();
    }
    std::vector<GameObject*> HitsAtTheCard() {
        // The rect is measured anew on each call, so after a move this asks about the card's new
        // place and not its old one.
        const Rect r = WorldRect(card->rectTransform());
        return h.host().eventSystem().RaycastAll(r.center());
    }
    HeadlessHarness h;
    GameObject* canvas;
    GameObject* card;
};

TEST_F(DrawnTreeTest, AnInvisibleGroupIsNotDrawnButStillBlocksWhenAsked) {
    const int all = h.host().drawnGraphics();
    auto* group = card->GetComponent<CanvasGroup>();
    group->SetAlpha(0);
    h.Step();
    EXPECT_EQ(h.host().drawnGraphics(), all - 2) << "the card and its stripe";
    ASSERT_FALSE(HitsAtTheCard().empty());
    EXPECT_EQ(HitsAtTheCard().front(), card) << "alpha 0 still takes raycasts";
    // Alpha and raycast blocking are separate settings: the group is still invisible here, and
    // only now do rays pass through to what lies behind.
    group->SetBlocksRaycasts(false);
    h.Step();
    EXPECT_NE(HitsAtTheCard().front(), card);
    group->SetAlpha(1);
    h.Step();
    EXPECT_EQ(h.host().drawnGraphics(), all);
}

TEST_F(DrawnTreeTest, AnInactiveSubtreeIsNeitherDrawnNorHit) {
    const int all = h.host().drawnGraphics();
    card->SetActive(false);
    h.Step();
    EXPECT_EQ(h.host().drawnGraphics(), all - 2);
    for (GameObject* hit : HitsAtTheCard()) {
        EXPECT_NE(hit, card);
    }
}

TEST_F(DrawnTreeTest, RaycastsSeeAMoveBeforeTheNextFrame) {
    const Rect before = WorldRect(card->rectTransform());
    card->rectTransform()->SetAnchoredPosition(card->rectTransform()->anchoredPosition() + Vector2{0, 300});
    // The old centre may hit nothing at all, so emptiness is tested first; front() on an empty
    // vector is undefined.
    EXPECT_TRUE(h.host().eventSystem().RaycastAll(before.center()).empty() ||
                h.host().eventSystem().RaycastAll(before.center()).front() != card);
    EXPECT_EQ(HitsAtTheCard().front(), card);
}

class CachedPlacementTest : public EngineTest {};

TEST_F(CachedPlacementTest, ChildrenFollowEveryChangeAboveThem) {
    RectTransform* root = MakeRoot(400, 300);
    RectTransform* panel = Child(root, "Panel");
    panel->Stretch();
    RectTransform* leaf = Child(panel, "Leaf");
    leaf->SetAnchorMin({1, 1});
    leaf->SetAnchorMax({1, 1});
    leaf->SetSizeDelta({10, 10});
    // The leaf is centred on the panel's upper right corner, 400,300, and reaches 5 to each side,
    // hence 395,295.
    ExpectRectNear(WorldRect(leaf), {395, 295, 10, 10});
    // The root shrinks about its centre, 200,150, so its upper right corner moves to 300,200 and
    // takes the leaf along through the stretched panel.
    root->SetSizeDelta({200, 100});
    ExpectRectNear(WorldRect(leaf), {295, 195, 10, 10});
    root->SetAnchoredPosition({150, 100});
    ExpectRectNear(WorldRect(leaf), {245, 145, 10, 10});
    // Scaling works about the root's pivot at 150,100: the half size of 100,50 doubles to 200,100,
    // the corner lands on 350,200, and the leaf grows to 20 by 20 around it.
    root->SetLocalScale({2, 2, 1});
    ExpectRectNear(WorldRect(leaf), {340, 190, 20, 20});
    RectTransform* other = MakeRoot(40, 40);
    // With false the leaf keeps its local settings instead of its world place, so it goes to the
    // new parent's corner at 40,40.
    leaf->SetParent(other, false);
    ExpectRectNear(WorldRect(leaf), {35, 35, 10, 10});
}

TEST(HeldObjectsTest, DestroyedObjectsAreLetGoOfByTheirHolders) {
    HeadlessHarness h(DeviceProfile::ForWindow(400, 300, 160));
    GameObject* view = GameObject::Create("View");
    auto* scroll = view->AddComponent<ScrollRect>();
    GameObject* content = GameObject::Create("Content", view->transform());
    scroll->SetContent(content->rectTransform());
    scroll->SetViewport(view->rectTransform());
    Object::DestroyImmediate(content);
    EXPECT_EQ(scroll->content(), nullptr);
    h.Step(2); // the scroll rect's LateUpdate with no content

    Pool::ComponentPoolExtended<Graphic> pool(view->AddComponent<Graphic>(), view->transform());
    Graphic* a = pool.GetObject(true);
    Graphic* b = pool.GetObject(true);
    Object::DestroyImmediate(a->gameObject());
    EXPECT_EQ(pool.Active(), (std::vector<Graphic*>{b}));
    // Only b can come back. A count of two would mean that the destroyed graphic was still held.
    pool.ReturnToPool(0);
    EXPECT_EQ(pool.FreeCount(), 1u);

    struct Ticking : Behaviour, Utils::ICUpdate {
        int* ticks;
        explicit Ticking(int* t) : ticks(t) {}
        void CUpdate() override { ++*ticks; }
    };
    int ticks = 0;
    auto* ticking = GameObject::Create("Ticking")->AddComponent<Ticking>(&ticks);
    Utils::CUpdater::Instance()->Add(ticking);
    h.Step();
    EXPECT_EQ(ticks, 1);
    // The entry is never removed from the updater by hand. The updater has to notice by itself
    // that the object is gone, or the next step would call through a dangling pointer.
    Object::DestroyImmediate(ticking->gameObject());
    h.Step();
    EXPECT_EQ(ticks, 1) << "a destroyed entry is not called";
}

} // namespace
} // namespace Corvane::Engine::Testing
