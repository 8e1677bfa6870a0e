/*
 * Checks how a canvas finds its scale, how group settings combine down the tree, what is drawn on
 * top and whether a whole scene still matches a stored picture. The scaling and group tests only
 * compute or lay out values under a Gamehost, while the last two use a HeadlessHarness and read
 * pixels from its target. A change to the scene shows in those pixels only after the next Step.
 * Table-driven tests build new objects for each row and name the row in any failure.
 */
#include "EngineTestSupport.h"
#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/CanvasScaler.h"
#include "engine/Graphic.h"
#include "engine/HeadlessHarness.h"
#include "engine/demo/DemoTree.h"
#include "support/GoldenImage.h"

#include <SDL2/SDL.h>
#include <cstdlib>
#include <filesystem>

namespace Corvane::Engine::Testing {
namespace {

// One row of settings and the factor they should give. The match weight matters only for
// MatchWidthOrHeight; the other rows leave it at 0.
struct ScalerCase {
    const char* name;
    CanvasScaler::ScaleMode mode;
    CanvasScaler::ScreenMatchMode match;
    float matchWeight;
    Vector2 reference;
    Vector2 screen;
    float expected;
};

TEST(CanvasScalerTest, ScaleFactorForEachMode) {
    // Each mode starts from two ratios, screen over reference. For 375 by 667 on 1080 by 2400 they
    // are 2.88 and about 3.6: Expand takes the smaller, Shrink the larger. For 400 by 800 on 800
    // by 3200 they are 2 and 4: weight 0 uses the width's 2, and weight 0.5 gives the square root
    // of 2 times 4, about 2.83, where a plain average would give 3.
    const ScalerCase cases[] = {
        {"expand, phone on a tall phone",
         CanvasScaler::ScaleMode::ScaleWithScreenSize,
         CanvasScaler::ScreenMatchMode::Expand,
         0,
         {375, 667},
         {1080, 2400},
         2.88f},
        {"expand, tablet reference on a tablet",
         CanvasScaler::ScaleMode::ScaleWithScreenSize,
         CanvasScaler::ScreenMatchMode::Expand,
         0,
         {768, 1024},
         {1536, 2048},
         2.0f},
        {"expand, phone reference on a landscape tablet",
         CanvasScaler::ScaleMode::ScaleWithScreenSize,
         CanvasScaler::ScreenMatchMode::Expand,
         0,
         {375, 667},
         {2048, 1536},
         1536.0f / 667.0f},
        {"shrink takes the larger ratio",
         CanvasScaler::ScaleMode::ScaleWithScreenSize,
         CanvasScaler::ScreenMatchMode::Shrink,
         0,
         {375, 667},
         {1080, 2400},
         2400.0f / 667.0f},
        {"match width",
         CanvasScaler::ScaleMode::ScaleWithScreenSize,
         CanvasScaler::ScreenMatchMode::MatchWidthOrHeight,
         0,
         {400, 800},
         {800, 3200},
         2.0f},
        {"match halfway blends logarithmically",
         CanvasScaler::ScaleMode::ScaleWithScreenSize,
         CanvasScaler::ScreenMatchMode::MatchWidthOrHeight,
         0.5f,
         {400, 800},
         {800, 3200},
         2.8284271f},
        {"constant pixel size",
         CanvasScaler::ScaleMode::ConstantPixelSize,
         CanvasScaler::ScreenMatchMode::Expand,
         0,
         {375, 667},
         {1080, 2400},
         1.0f},
    };
    Gamehost host;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* scaler = GameObject::Create("Canvas")->AddComponent<CanvasScaler>();
        scaler->SetUiScaleMode(c.mode);
        scaler->SetScreenMatchMode(c.match);
        scaler->SetMatchWidthOrHeight(c.matchWeight);
        scaler->SetReferenceResolution(c.reference);
        // The screen size is passed in, so the result does not depend on the device the host
        // stands for.
        EXPECT_NEAR(scaler->ComputeScaleFactor(c.screen), c.expected, 1e-4);
    }
}

TEST(CanvasTest, RootCanvasCoversTheScreenInReferenceUnits) {
    Gamehost host(DeviceProfile::PhonePortrait());
    GameObject* go = GameObject::Create("Canvas");
    auto* canvas = go->AddComponent<Canvas>();
    go->AddComponent<CanvasScaler>()->SetReferenceResolution({375, 667});
    // Scale and size are read only after a layout pass. In canvas units the width is the
    // reference's 375, while the height is 2400 / 2.88, about 833, more than the reference's 667.
    // In world space the same rect is the screen in pixels.
    host.LayoutAll();
    EXPECT_NEAR(canvas->scaleFactor(), 2.88f, 1e-4);
    EXPECT_NEAR(go->rectTransform()->rect().width, 375, 0.01);
    EXPECT_NEAR(go->rectTransform()->rect().height, 2400 / 2.88f, 0.01);
    ExpectRectNear(WorldRect(go->rectTransform()), {0, 0, 1080, 2400}, 0.05f);
}

struct GroupCase {
    const char* name;
    float outer, inner;
    bool innerIgnoresParents;
    bool outerBlocks, innerBlocks;
    float expectedAlpha;
    bool expectedBlocks;
};

TEST(CanvasGroupTest, GroupsCombineDownTheTreeUntilOneIgnoresItsParents) {
    // The alpha of a leaf is the product of the groups above it, 0.5 times 0.5 giving 0.25, but a
    // group that ignores its parents starts afresh, so 0.8 stays 0.8 and not 0.4. Blocking works
    // alike: one group that is off wins over an inner one that is on, unless the inner one ignores
    // it.
    const GroupCase cases[] = {
        {"alphas multiply", 0.5f, 0.5f, false, true, true, 0.25f, true},
        {"ignoring parents restarts", 0.5f, 0.8f, true, true, true, 0.8f, true},
        {"any group off blocks nothing", 1, 1, false, false, true, 1, false},
        {"ignoring parents restores raycasts", 1, 1, true, false, true, 1, true},
    };
    Gamehost host;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* outer = GameObject::Create("Outer");
        GameObject* inner = GameObject::Create("Inner", outer->transform());
        GameObject* leaf = GameObject::Create("Leaf", inner->transform());
        auto* a = outer->AddComponent<CanvasGroup>();
        a->SetAlpha(c.outer);
        a->SetBlocksRaycasts(c.outerBlocks);
        // The outer group is not interactable in every row, so the leaf is interactable exactly
        // when the inner group ignores its parents. That is why the last check compares with that
        // flag and the table has no column for it.
        a->SetInteractable(false);
        auto* b = inner->AddComponent<CanvasGroup>();
        b->SetAlpha(c.inner);
        b->SetBlocksRaycasts(c.innerBlocks);
        b->SetIgnoreParentGroups(c.innerIgnoresParents);
        EXPECT_NEAR(CanvasGroup::EffectiveAlpha(leaf), c.expectedAlpha, 1e-6);
        EXPECT_EQ(CanvasGroup::BlocksRaycasts(leaf), c.expectedBlocks);
        EXPECT_EQ(CanvasGroup::IsInteractable(leaf), c.innerIgnoresParents);
    }
}

TEST(CanvasDrawTest, SortingOrderAndHierarchyDecideWhatIsOnTop) {
    HeadlessHarness h(DeviceProfile::ForWindow(100, 100, 160));
    auto makeCanvas = [](int order, Color color, Vector2 size) {
        GameObject* go = GameObject::Create("Canvas");
        go->AddComponent<Canvas>()->SetSortingOrder(order);
        GameObject* fill = GameObject::Create("Fill", go->transform());
        fill->AddComponent<Graphic>()->SetColor(color);
        fill->rectTransform()->SetSizeDelta(size);
        return fill;
    };
    // The red canvas is created first but has the higher order, so creation order alone would give
    // the wrong picture. Each fill sits in the middle of the 100 pixel window: red covers 20 to
    // 80, the badge 45 to 55.
    makeCanvas(5, Color::red(), {60, 60});
    GameObject* low = makeCanvas(0, Color::blue(), {100, 100});
    // A nested canvas that overrides sorting draws above the red one.
    GameObject* badge = GameObject::Create("Badge", low->transform());
    badge->AddComponent<Graphic>()->SetColor(Color::green());
    badge->rectTransform()->SetSizeDelta({10, 10});
    auto* nested = badge->AddComponent<Canvas>();
    nested->SetOverrideSorting(true);
    nested->SetSortingOrder(9);
    h.Step();
    // Only blue reaches the corner region, red covers blue at 30, and the badge covers both in the
    // middle.
    EXPECT_EQ(h.target().GetPixel(5, 5), (Pixel{0, 0, 255, 255}));
    EXPECT_EQ(h.target().GetPixel(30, 30), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(h.target().GetPixel(50, 50), (Pixel{0, 255, 0, 255}));
    // Without the override the badge is sorted with its parent canvas at order 0 again, so red at
    // order 5 covers it.
    nested->SetOverrideSorting(false);
    h.Step();
    EXPECT_EQ(h.target().GetPixel(50, 50), (Pixel{255, 0, 0, 255}));
}

// The demo tree drawn offscreen matches the reviewed picture in tests/golden.
TEST(GoldenImageTest, DemoTreeMatchesTheReviewedPicture) {
    HeadlessHarness h(DeviceProfile::ForWindow(375, 667, 160));
    // The background is part of the compared picture, so the colour is set before any frame is
    // drawn.
    h.host().SetClearColor(0.08f, 0.08f, 0.1f);
    Demo::BuildDemoTree();
    h.Step(3);
    // Edge pixels of the rotated badge may round differently; nothing else.
    Corvane::Testing::ExpectMatchesGolden(h.target(), "engine_demo_tree.png", 8, 40);
}

} // namespace
} // namespace Corvane::Engine::Testing
