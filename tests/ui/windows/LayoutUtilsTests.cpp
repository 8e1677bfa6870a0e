/*
 * Checks the layout helpers that turn a screen's safe area into canvas units and place rectangles
 * by it. The fixture starts a host with a phone profile, hands ScreenUtils a detector whose area
 * the tests set by hand, and builds a root the other rectangles hang from. Expected margins follow
 * one scale, canvas height over screen height: 833.33 / 2400 = 0.3472, so 90 px below the safe
 * area become 31.25 units. Layout tests call an apply method or step the host's frames, then read
 * the rectangles back. The last test stands apart and covers the render texture of RawImageUtils.
 */
#include "engine/GameObject.h"
#include "engine/Gamehost.h"
#include "engine/RectTransform.h"
#include "engine/core/ISafeAreaDetector.h"
#include "engine/core/ScreenUtils.h"
#include "engine/image/RawImage.h"
#include "engine/render/Camera.h"
#include "ui/windows/utils/CenterRectTransform.h"
#include "ui/windows/utils/PercentOfParentHeight.h"
#include "ui/windows/utils/RawImageUtils.h"
#include "ui/windows/utils/SafeAreaBorders.h"
#include "ui/windows/utils/SafeAreaContent.h"

#include <gtest/gtest.h>

namespace Corvane::VaneUI {
namespace {

using Engine::GameObject;
using Engine::Rect;
using Engine::RectTransform;
using Engine::Vector2;

// The safe area the test sets, in screen pixels.
class FixedSafeArea : public Utils::ISafeAreaDetector {
public:
    bool PauseSafeAreaUpdate() const override { return false; }
    void SetPauseSafeAreaUpdate(bool) override {}
    // Counts the forced queries, so a test can tell a forced apply from an ordinary one; the area
    // returned is the same either way.
    Rect SafeArea(bool force) override {
        forced += force ? 1 : 0;
        return area;
    }
    Rect SafeAreaWithoutKeyboard() override { return area; }
    // Holds x, y, width and height: {0, 90, 1080, 2190} reaches up to y 90 + 2190 = 2280.
    Rect area;
    int forced = 0;
};

// A 1080 x 2400 phone whose safe area runs from y 90 to y 2280, and a
// canvas-sized parent of 375 x 833.33 units.
class LayoutUtilsTest : public ::testing::Test {
protected:
    LayoutUtilsTest() : host(Engine::DeviceProfile::ForWindow(1080, 2400, 160)) {
        detector->area = {0, 90, 1080, 2190};
        // ScreenUtils shares this detector with the test, so a later change of detector->area is
        // seen without setting the detector again.
        Utils::ScreenUtils::SetSafeAreaDetector(detector);
        root = GameObject::Create("Root");
        root->rectTransform()->SetSizeDelta({375, 833.33f});
    }
    // Runs before the members are destroyed, so the objects go while the host still exists.
    ~LayoutUtilsTest() override { Engine::Object::DestroyImmediate(root); }
    // Anchors on the parent's corners with a zero size delta give the child its parent's
    // rectangle. Tests that move the anchors afterwards get that share of the parent instead.
    GameObject* Stretched(const char* name, GameObject* parent) {
        GameObject* go = GameObject::Create(name, parent->transform());
        go->rectTransform()->SetAnchorMin({0, 0});
        go->rectTransform()->SetAnchorMax({1, 1});
        go->rectTransform()->SetSizeDelta({0, 0});
        return go;
    }
    // Both anchors meet in one point, so the size delta is the size itself and the anchored
    // position counts from that point. With anchor {0.5, 0}, position 0 puts the pivot on the
    // middle of root's bottom edge.
    RectTransform* Sized(const char* name, Vector2 size, Vector2 anchor) {
        GameObject* go = GameObject::Create(name, root->transform());
        go->rectTransform()->SetAnchorMin(anchor);
        go->rectTransform()->SetAnchorMax(anchor);
        go->rectTransform()->SetSizeDelta(size);
        return go->rectTransform();
    }

    // Must stay the first member: it is then built before the constructor body makes any object,
    // and destroyed last.
    Engine::Gamehost host;
    std::shared_ptr<FixedSafeArea> detector = std::make_shared<FixedSafeArea>();
    GameObject* root;
};

// One pair of ignore flags and the rectangle it should give. An ignored edge returns its margin to
// the height: 833.33 - 31.25 - 41.67 = 760.41 with both margins, 760.41 + 41.67 = 802.08 without
// the top one.
struct ContentCase {
    const char* name;
    bool ignoreTop;
    bool ignoreBottom;
    float bottomEdge; // of the applied rectangle, above the parent's bottom
    float height;
};

TEST_F(LayoutUtilsTest, ContentMarginsAndPlacementForEachIgnoredEdge) {
    const ContentCase cases[] = {
        {"neither", false, false, 31.25f, 760.41f},
        {"top ignored", true, false, 31.25f, 802.08f},
        {"bottom ignored", false, true, 0.0f, 791.66f},
        {"both ignored", true, true, 0.0f, 833.33f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* go = Stretched(c.name, root);
        // The anchors span 10 % to 90 % of the parent, so the width to keep is 0.8 * 375 = 300.
        go->rectTransform()->SetAnchorMin({0.1f, 0});
        go->rectTransform()->SetAnchorMax({0.9f, 1});
        auto* content = go->AddComponent<SafeAreaContent>();
        content->SetManualApply(true);
        content->SetIgnoreTop(c.ignoreTop);
        content->SetIgnoreBottom(c.ignoreBottom);
        int applied = 0;
        auto counted = content->Applied().Subscribe([&] { ++applied; });
        content->ApplyForce();
        EXPECT_NEAR(content->BottomSafeAreaSize(), 31.25f, 0.01f);
        EXPECT_NEAR(content->TopSafeAreaSize(), 41.67f, 0.01f);
        const Rect rect = go->rectTransform()->rect();
        EXPECT_NEAR(rect.height, c.height, 0.02f);
        // Finds the lower edge from the anchor, the offset and the pivot. The sum starts from
        // anchorMin alone, so it holds when the applied rectangle has both vertical anchors at the
        // same height.
        const float bottomEdge = go->rectTransform()->anchorMin().y * 833.33f +
                                 go->rectTransform()->anchoredPosition().y -
                                 go->rectTransform()->pivot().y * rect.height;
        EXPECT_NEAR(bottomEdge, c.bottomEdge, 0.02f);
        EXPECT_EQ(go->rectTransform()->anchorMin().x, 0.1f) << "horizontal placement kept";
        EXPECT_EQ(go->rectTransform()->anchorMax().x, 0.9f);
        EXPECT_NEAR(rect.width, 300.0f, 0.01f);
        EXPECT_TRUE(content->IsApplied());
        EXPECT_EQ(applied, 1);
    }
}

// A content column narrower than the screen keeps its own shape: its margins
// scale with its height, not with its longer side. Measured before a turn of
// the screen, its sides follow the turn.
TEST_F(LayoutUtilsTest, ContentNarrowerThanTheScreenScalesByItsHeight) {
    // On the tablet the scale is 768 / 1536 = 0.5, so 60 px below and 1536 - 60 - 1396 = 80 px
    // above become 30 and 40. The column there is 409.6 wide and 768 high, upright on a landscape
    // screen; scaling by the longer sides, 768 / 2048, would give 22.5 at the bottom.
    const struct {
        const char* name;
        int screenWidth, screenHeight;
        Rect area;         // screen pixels
        Vector2 parent;    // canvas units
        float columnWidth; // share of the parent's width
        bool turnAfterMeasuring;
        float bottom, top;
    } cases[] = {
        {"column on a landscape tablet", 2048, 1536, {0, 60, 2048, 1396}, {1024, 768}, 0.4f, false, 30, 40},
        {"column on a portrait phone",
         1080,
         2400,
         {0, 90, 1080, 2190},
         {375, 833.33f},
         0.5f,
         false,
         31.25f,
         41.67f},
        {"full width, then the phone turns",
         1080,
         2400,
         {0, 90, 2400, 960},
         {375, 833.33f},
         1,
         true,
         31.25f,
         10.42f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        host.ApplyDeviceProfile(Engine::DeviceProfile::ForWindow(c.screenWidth, c.screenHeight, 160));
        // Set before measuring: in the turning case the area already describes the turned 2400 x
        // 1080 screen while the profile is still upright.
        detector->area = c.area;
        root->rectTransform()->SetSizeDelta(c.parent);
        GameObject* go = Stretched(c.name, root);
        go->rectTransform()->SetAnchorMin({0.5f - c.columnWidth / 2, 0});
        go->rectTransform()->SetAnchorMax({0.5f + c.columnWidth / 2, 1});
        auto* content = go->AddComponent<SafeAreaContent>();
        content->SetManualApply(true);
        content->Apply();
        // The content was measured as 375 x 833.33. After the turn 375 counts as its height
        // against 1080 px, again 0.3472: 90 px give 31.25, and the 1080 - 90 - 960 = 30 px on top
        // give 10.42. With the sides unturned, 833.33 / 1080 would give 69.44 at the bottom.
        if (c.turnAfterMeasuring) {
            host.ApplyDeviceProfile(Engine::DeviceProfile::ForWindow(c.screenHeight, c.screenWidth, 160));
            content->ApplyForce();
        }
        EXPECT_NEAR(content->BottomSafeAreaSize(), c.bottom, 0.01f);
        EXPECT_NEAR(content->TopSafeAreaSize(), c.top, 0.01f);
        // Removed here so that the next case's profile change does not meet content left from this
        // one.
        Engine::Object::DestroyImmediate(go);
    }
}

TEST_F(LayoutUtilsTest, ContentFollowsTheDeviceAndAppliesOneFrameAfterANewOrientation) {
    GameObject* go = Stretched("Content", root);
    auto* content = go->AddComponent<SafeAreaContent>();
    int applied = 0;
    auto counted = content->Applied().Subscribe([&] { ++applied; });
    host.StepFrames(1, 1.0f / 60);
    EXPECT_EQ(applied, 1) << "applied at start";
    host.StepFrames(2, 1.0f / 60);
    EXPECT_EQ(applied, 1) << "nothing changed";
    // A changed area is enough to cause an apply on the next frame, with no call on the content.
    // The new bottom margin is 120 * 0.3472 = 41.67.
    detector->area = {0, 120, 1080, 2100};
    host.StepFrames(1, 1.0f / 60);
    EXPECT_EQ(applied, 2);
    EXPECT_NEAR(content->BottomSafeAreaSize(), 120 * 833.33f / 2400, 0.01f);

    // The stretch happens inside the call, while the apply waits for a frame. The second call
    // comes before any frame has run, so both share one pending apply and the count goes from 2 to
    // 3, not 4.
    content->OnRotate(VaneScreenOrientation::Portrait);
    content->OnRotate(VaneScreenOrientation::Portrait);
    EXPECT_EQ(go->rectTransform()->sizeDelta(), Vector2(0, 0)) << "stretched over the parent at once";
    host.StepFrames(3, 1.0f / 60);
    EXPECT_EQ(applied, 3) << "a rotation reported twice applies once";
}

// Equal sides make the borders put off applying. SetFullScreen already measures once, so the Apply
// after it is the second square reading and leaves IsApplied false. Once the sides differ, the
// next Apply goes through.
TEST_F(LayoutUtilsTest, ASquareFullScreenIsMeasuredAgainTwiceThenTaken) {
    RectTransform* full = Sized("Full", {500, 500}, {0.5f, 0.5f});
    RectTransform* top = Sized("Top", {375, 10}, {0.5f, 1});
    auto* borders = root->AddComponent<SafeAreaBorders>();
    borders->SetAutoApply(false);
    borders->SetBorders(top, nullptr, nullptr, nullptr);
    borders->SetFullScreen(full);
    borders->Apply();
    EXPECT_FALSE(borders->IsApplied());
    full->SetSizeDelta({375, 812});
    borders->Apply();
    EXPECT_TRUE(borders->IsApplied());
    // The margin is 5 % of the full rectangle's own height, 812 * 0.05 = 40.6; root's 833.33 plays
    // no part.
    EXPECT_NEAR(top->rect().height, 812 - 812 * 2280.0f / 2400, 0.01f);
}

// The waiting has a limit, so a screen that really is square still gets its borders: the reading
// in SetFullScreen and the first Apply are put off, the second Apply is accepted at 500 x 500.
TEST_F(LayoutUtilsTest, TheThirdSquareMeasurementIsTaken) {
    RectTransform* full = Sized("Full", {500, 500}, {0.5f, 0.5f});
    auto* borders = root->AddComponent<SafeAreaBorders>();
    borders->SetAutoApply(false);
    borders->SetFullScreen(full); // the first measurement
    borders->Apply();
    EXPECT_FALSE(borders->IsApplied());
    borders->Apply();
    EXPECT_TRUE(borders->IsApplied());
}

TEST_F(LayoutUtilsTest, BordersTakeTheFourMargins) {
    // Leaves 30 px on the left and 1080 - 30 - 1000 = 50 px on the right. At 375 / 1080 units per
    // pixel these become widths of 10.42 and 17.36.
    detector->area = {30, 90, 1000, 2190};
    RectTransform* full = Sized("Full", {375, 833.33f}, {0.5f, 0.5f});
    RectTransform* top = Sized("Top", {375, 1}, {0.5f, 1});
    RectTransform* bottom = Sized("Bottom", {375, 1}, {0.5f, 0});
    RectTransform* left = Sized("Left", {1, 833.33f}, {0, 0.5f});
    RectTransform* right = Sized("Right", {1, 833.33f}, {1, 0.5f});
    auto* borders = root->AddComponent<SafeAreaBorders>();
    borders->SetBorders(top, bottom, left, right);
    borders->SetFullScreen(full);
    borders->ApplyForce();
    EXPECT_NEAR(top->rect().height, 41.67f, 0.01f);
    EXPECT_NEAR(bottom->rect().height, 31.25f, 0.01f);
    EXPECT_NEAR(left->rect().width, 30 * 375.0f / 1080, 0.01f);
    EXPECT_NEAR(right->rect().width, 50 * 375.0f / 1080, 0.01f);
    // One forced query serves all four borders.
    EXPECT_EQ(detector->forced, 1);
}

TEST_F(LayoutUtilsTest, PercentOfParentHeightAddsTheAppliedBottomBorder) {
    // Worked back from the wanted border: 34 units are about 97.9 px at this scale.
    detector->area = {0, 34 * 2400 / 833.33f, 1080, 2000};
    // Root is 800 high while the full rectangle stays at 833.33, which tells the two bases apart:
    // the percentage counts from the parent, 0.3 * 800 = 240, the border from the full rectangle.
    root->rectTransform()->SetSizeDelta({375, 800});
    RectTransform* full = Sized("Full", {375, 833.33f}, {0.5f, 0.5f});
    RectTransform* bottom = Sized("Bottom", {375, 1}, {0.5f, 0});
    auto* borders = root->AddComponent<SafeAreaBorders>();
    borders->SetAutoApply(false);
    borders->SetBorders(nullptr, bottom, nullptr, nullptr);
    borders->SetFullScreen(full);
    RectTransform* placed = Sized("Placed", {100, 50}, {0.5f, 0});
    auto* percent = placed->gameObject()->AddComponent<PercentOfParentHeight>();
    percent->SetSafeArea(borders);
    percent->SetPercent(30);
    EXPECT_NEAR(placed->anchoredPosition().y, 240.0f, 0.01f) << "before the border applied";
    // Nothing is called on percent here; applying the borders is what lifts it from 240 to 240 +
    // 34 = 274.
    borders->Apply();
    EXPECT_NEAR(bottom->rect().height, 34.0f, 0.01f);
    EXPECT_NEAR(placed->anchoredPosition().y, 274.0f, 0.01f);
    percent->SetPercentOnLandscape(50);
    EXPECT_EQ(percent->PercentOnLandscape(), 50.0f);
    EXPECT_EQ(percent->Percent(), 30.0f);
    // Had the landscape value of 50 been used, the position would be 400 + 34 = 434.
    percent->SetChangeOnLandscape(true);
    EXPECT_NEAR(placed->anchoredPosition().y, 274.0f, 0.01f) << "no windows manager above it: Percent stays";
}

TEST_F(LayoutUtilsTest, CenterRectTransformWaitsForABorderToMove) {
    RectTransform* top = Sized("Top", {375, 40}, {0.5f, 1});
    RectTransform* bottom = Sized("Bottom", {375, 30}, {0.5f, 0});
    RectTransform* centred = Sized("Centred", {100, 100}, {0.5f, 0});
    // An arbitrary start position: finding 7 again proves that no centring has taken place.
    centred->SetAnchoredPosition({0, 7});
    auto* center = centred->gameObject()->AddComponent<CenterRectTransform>();
    center->SetBorders(top, bottom);
    host.StepFrames(1, 1.0f / 60);
    EXPECT_EQ(centred->anchoredPosition().y, 7.0f) << "both borders at 0 from the start";
    // Moving one of the two borders is enough to start the centring, which ends at 421.67, halfway
    // between the lines worked out below.
    bottom->SetAnchoredPosition({0, 15});
    host.StepFrames(1, 1.0f / 60);
    // Lower line 15 + 30 * 0.5 = 30, upper 833.33 - 20 = 813.33.
    EXPECT_NEAR(centred->anchoredPosition().y, 30 + (813.33f - 30) / 2, 0.01f);
}

TEST_F(LayoutUtilsTest, RawImageUtilsRefusesTinyTexturesAndNoScale) {
    RectTransform* shown = Sized("Shown", {100, 3}, {0.5f, 0.5f});
    auto* image = shown->gameObject()->AddComponent<Engine::RawImage>();
    // Has no parent, so destroying root does not reach it and the test must destroy it itself.
    GameObject* cameraRoot = GameObject::Create("CameraRoot");
    auto* camera = cameraRoot->AddComponent<Engine::Camera>();
    auto* utils = root->AddComponent<RawImageUtils>();
    utils->Setup(image, camera, cameraRoot, 1);
    EXPECT_FALSE(utils->Initialize()) << "3 px high";
    shown->SetSizeDelta({100, 50});
    utils->Setup(image, camera, cameraRoot, 0);
    EXPECT_FALSE(utils->Initialize()) << "scale 0";
    // The same component may be set up again after a refusal. The texture takes the shown size
    // times the scale: 100 * 0.5 by 50 * 0.5, that is 50 x 25.
    utils->Setup(image, camera, cameraRoot, 0.5f);
    ASSERT_TRUE(utils->Initialize());
    ASSERT_NE(camera->targetTexture(), nullptr);
    EXPECT_EQ(camera->targetTexture()->width(), 50);
    EXPECT_EQ(camera->targetTexture()->height(), 25);
    EXPECT_EQ(image->sharedTexture(), camera->targetTexture()->texture());
    EXPECT_EQ(camera->backgroundColor().a, 0.0f);
    auto* kept = camera->targetTexture();
    EXPECT_TRUE(utils->Initialize());
    EXPECT_EQ(camera->targetTexture(), kept) << "the right size already";
    // Leaves both the image's object and the camera's root inactive; code that shows the image
    // afterwards has to activate it again.
    utils->RenderOneFrame();
    EXPECT_FALSE(shown->gameObject()->activeSelf());
    EXPECT_FALSE(cameraRoot->activeSelf());
    Engine::Object::DestroyImmediate(cameraRoot);
}

} // namespace
} // namespace Corvane::VaneUI
