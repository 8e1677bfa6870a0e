/*
 * Renders small scenes without a window and reads single pixels back to check masks, a colour
 * shader, cameras and captures. Scene owns the harness and one canvas, and Box places coloured
 * graphics in screen pixels. Tests change the scene, call Step to draw a frame and then probe it
 * with At, so a pixel read before the next Step still shows the older state. The colours are
 * picked so that each probe tells which graphic, clear colour or clip produced it.
 */
#include "engine/Canvas.h"
#include "engine/CanvasSystem.h"
#include "engine/EventSystem.h"
#include "engine/Graphic.h"
#include "engine/HeadlessHarness.h"
#include "engine/Material.h"
#include "engine/RectTransform.h"
#include "engine/image/RawImage.h"
#include "engine/render/Camera.h"
#include "engine/render/LayerMask.h"
#include "engine/render/Mask.h"
#include "engine/render/RectMask2D.h"
#include "engine/render/RenderCapture.h"

#include <gtest/gtest.h>

namespace Corvane::Engine::Testing {
namespace {

// A canvas over a 100 × 100 screen (black) and boxes placed in screen
// pixels, origin bottom left.
struct Scene {
    // Being a member with an initialiser, the harness is built before the constructor body runs,
    // which then uses its host and creates the canvas.
    HeadlessHarness h{DeviceProfile::ForWindow(100, 100, 160)};
    Canvas* canvas;
    Scene() {
        h.host().SetClearColor(0, 0, 0);
        GameObject* go = GameObject::Create("Canvas");
        canvas = go->AddComponent<Canvas>();
    }
    // Takes the rect in screen pixels whatever the parent is. With anchors and pivot at the bottom
    // left, the anchored position is the offset from the parent's corner, so the parent's own
    // origin is subtracted: a box at 40 inside one at 10 gets 30. Pass drawn as false for a box
    // that needs no graphic or gets another kind.
    RectTransform* Box(Transform* parent, Rect r, Color c, bool drawn = true) {
        RectTransform* rt = GameObject::Create("Box", parent)->rectTransform();
        rt->SetAnchorMin({0, 0});
        rt->SetAnchorMax({0, 0});
        rt->SetPivot({0, 0});
        rt->SetSizeDelta(r.size());
        rt->SetAnchoredPosition(r.position() - ParentOrigin(parent));
        if (drawn) {
            rt->gameObject()->AddComponent<Graphic>()->SetColor(c);
        }
        return rt;
    }
    // Screen pixel, origin bottom left like the boxes.
    Pixel At(int x, int y) { return h.target().GetPixel(x, 99 - y); }
    std::vector<GameObject*> Hits(Vector2 p) { return h.host().eventSystem().RaycastAll(p); }

private:
    // Adds up the anchored positions from the parent to just below the canvas. The sum is a screen
    // origin only if each object on the way is anchored and pivoted at its bottom left, as Box
    // makes them, and the cast needs each to have a RectTransform.
    Vector2 ParentOrigin(Transform* parent) {
        Vector2 o{};
        for (Transform* t = parent; t && t != canvas->transform(); t = t->parent()) {
            o = o + static_cast<RectTransform*>(t)->anchoredPosition();
        }
        return o;
    }
};

constexpr Pixel Black{0, 0, 0, 255};
constexpr Pixel Red{255, 0, 0, 255};
constexpr Pixel Green{0, 255, 0, 255};
constexpr Pixel Blue{0, 0, 255, 255};

// The outer mask covers 10 to 70 and the inner one 40 to 90 on both axes, so the red box shows
// from 40 to 70. Point 75 lies in the inner mask alone and stays black.
TEST(RectMaskTest, NestedMasksIntersectAndCullWhatLiesOutside) {
    Scene s;
    RectTransform* outer = s.Box(s.canvas->transform(), {10, 10, 60, 60}, Color::blue());
    outer->gameObject()->AddComponent<RectMask2D>();
    RectTransform* inner = s.Box(outer, {40, 40, 50, 50}, Color::green()); // reaches past the outer mask
    inner->gameObject()->AddComponent<RectMask2D>();
    RectTransform* big = s.Box(inner, {0, 0, 100, 100}, Color::red());
    RectTransform* away = s.Box(outer, {80, 80, 10, 10}, Color::red()); // outside the outer mask
    s.h.Step();
    EXPECT_EQ(s.At(50, 50), Red) << "inside both masks";
    EXPECT_EQ(s.At(75, 75), Black) << "inside the inner mask only";
    EXPECT_EQ(s.At(30, 30), Blue) << "the outer mask's own graphic, outside the inner one";
    EXPECT_EQ(s.At(5, 5), Black);
    EXPECT_EQ(s.At(85, 85), Black);
    // The three are the graphics of outer, inner and big; away covers 80 to 90 and never meets the
    // outer mask.
    EXPECT_EQ(CanvasSystem::Current()->drawnLastFrame(), 3) << "the box outside every mask is culled";
    // Raycasts see what the masks show.
    EXPECT_EQ(s.Hits({50, 50}).front(), big->gameObject());
    EXPECT_EQ(s.Hits({75, 75}).size(), 0u);
    EXPECT_EQ(s.Hits({85, 85}).size(), 0u) << away->gameObject()->name();
    // Scrolling the content moves what is clipped.
    inner->SetAnchoredPosition({0, 0});
    s.h.Step();
    EXPECT_EQ(s.At(12, 12), Red);
    EXPECT_EQ(s.At(65, 65), Blue) << "the inner mask now ends at 60";
}

// The shape covers 20 to 60 on both axes and the red child spans the full width up to 30, so red
// is left from 20 to 60 across and 20 to 30 up.
TEST(ShapeMaskTest, ChildrenShowOnlyWhereTheShapeIs) {
    Scene s;
    RectTransform* shape = s.Box(s.canvas->transform(), {20, 20, 40, 40}, Color::green());
    auto* mask = shape->gameObject()->AddComponent<Mask>();
    s.Box(shape, {0, 0, 100, 30}, Color::red());
    s.h.Step();
    EXPECT_EQ(s.At(30, 25), Red);
    EXPECT_EQ(s.At(30, 40), Green) << "the shape itself shows";
    EXPECT_EQ(s.At(10, 25), Black) << "outside the shape";
    EXPECT_EQ(s.At(70, 25), Black);
    // Hiding the graphic removes its green but not its effect as a mask, so the child is still
    // drawn inside the shape.
    mask->SetShowMaskGraphic(false);
    s.h.Step();
    EXPECT_EQ(s.At(30, 40), Black);
    EXPECT_EQ(s.At(30, 25), Red);
}

// The children of a shape mask show wherever the shape is, even when the
// graphic drawn just before them was clipped by another rect mask and the
// shape's own graphic is hidden (so no draw in between sets a clip).
TEST(ShapeMaskTest, ChildrenAfterAGraphicInAnotherRectMaskShowOverTheWholeShape) {
    Scene s;
    RectTransform* strip = s.Box(s.canvas->transform(), {0, 0, 30, 100}, Color::blue(), false);
    strip->gameObject()->AddComponent<RectMask2D>();
    s.Box(strip, {0, 0, 30, 30}, Color::blue());
    RectTransform* shape = s.Box(s.canvas->transform(), {10, 40, 60, 40}, Color::green());
    shape->gameObject()->AddComponent<Mask>()->SetShowMaskGraphic(false);
    s.Box(shape, {0, 0, 100, 100}, Color::red());
    s.h.Step();
    EXPECT_EQ(s.At(15, 15), Blue);
    EXPECT_EQ(s.At(20, 60), Red) << "inside the strip's mask too";
    EXPECT_EQ(s.At(50, 60), Red) << "outside the strip's mask";
    EXPECT_EQ(s.At(75, 60), Black) << "outside the shape";
}

// The multiply-then-overlay shader shades each drawn pixel of its graphic
// and nothing around it; a channel of alpha 0 changes nothing.
TEST(MultiplyThenOverlayTest, ShadesTheGraphicsPixelsByItsThreeColours) {
    const Color grey{0.5f, 0.5f, 0.5f, 1};
    struct Case {
        const char* name;
        Color pixel;
        Color multiply, overlay, add;
        Pixel expected;
    };
    // Multiplying white by black at alpha 0.5 goes half the way, to 0.5 or 128. Overlay doubles
    // the product below one half: 2 × 0.25 × 1 = 0.5. Above it the inverses are used: 1 - 2 × 0.25
    // × 1 = 0.5. The sum 0.5 + 1 is clamped to 255, and 0.5 + 0.2 = 0.7 gives 179.
    const Case cases[] = {
        {"white under multiply red is red", Color::white(), Color::red(), Color::clear(), Color::clear(),
         Red},
        {"a grey overlay leaves a pixel unchanged", Color{0.2f, 0.6f, 1, 1}, Color::clear(), grey,
         Color::clear(), Pixel{51, 153, 255, 255}},
        {"alpha 0 everywhere leaves it unchanged", Color{0.2f, 0.6f, 1, 1}, Color{0.1f, 0.9f, 0.3f, 0},
         Color{1, 0, 1, 0}, Color{1, 1, 1, 0}, Pixel{51, 153, 255, 255}},
        {"multiply by half its alpha halves the way", Color::white(), Color{0, 0, 0, 0.5f}, Color::clear(),
         Color::clear(), Pixel{128, 128, 128, 255}},
        {"overlay white on a dark pixel doubles it", Color{0.25f, 0.25f, 0.25f, 1}, Color::clear(),
         Color::white(), Color::clear(), Pixel{128, 128, 128, 255}},
        {"overlay black on a light pixel", Color{0.75f, 0.75f, 0.75f, 1}, Color::clear(), Color::black(),
         Color::clear(), Pixel{128, 128, 128, 255}},
        {"the additional colour is added and clamped", Color{0.5f, 0.5f, 0.5f, 1}, Color::clear(),
         Color::clear(), Color{1, 0.2f, 0, 1}, Pixel{255, 179, 128, 255}},
    };
    for (const Case& c : cases) {
        Scene s;
        RectTransform* box = s.Box(s.canvas->transform(), {20, 20, 40, 40}, c.pixel);
        auto material = Material::Create(Material::MultiplyThenOverlayShader);
        material->SetColor(Material::MultiplyColor, c.multiply);
        material->SetColor(Material::OverlayColor, c.overlay);
        material->SetColor(Material::AdditionalColor, c.add);
        box->GetComponent<Graphic>()->SetMaterial(material);
        s.h.Step();
        const Pixel got = s.At(30, 30);
        // One step of tolerance, because values such as 0.5 × 255 = 127.5 can round either way.
        EXPECT_NEAR(got.r, c.expected.r, 1) << c.name;
        EXPECT_NEAR(got.g, c.expected.g, 1) << c.name;
        EXPECT_NEAR(got.b, c.expected.b, 1) << c.name;
        EXPECT_EQ(s.At(10, 10), Black) << c.name << ": around the graphic";
    }
}

// The lit box shows from 20 to 60 across and 20 to 30 up, where the mask and the box overlap.
// White multiplied by a colour gives that colour, so the probe reads the material's colour
// directly.
TEST(MultiplyThenOverlayTest, AColourChangeIsDrawnAndTheShadeKeepsToItsGraphicInAMask) {
    Scene s;
    RectTransform* shape = s.Box(s.canvas->transform(), {20, 20, 40, 40}, Color::green());
    shape->gameObject()->AddComponent<Mask>()->SetShowMaskGraphic(false);
    RectTransform* lit = s.Box(shape, {0, 0, 100, 30}, Color::white());
    s.Box(s.canvas->transform(), {70, 70, 20, 20}, Color::white());
    auto material = Material::Create(Material::MultiplyThenOverlayShader);
    material->SetColor(Material::MultiplyColor, Color::blue());
    lit->GetComponent<Graphic>()->SetMaterial(material);
    s.h.Step();
    EXPECT_EQ(s.At(30, 25), Blue);
    EXPECT_EQ(s.At(10, 25), Black) << "the mask still cuts the shaded graphic";
    EXPECT_EQ(s.At(80, 80), (Pixel{255, 255, 255, 255})) << "another graphic is not shaded";
    // The material is changed without being set on the graphic again, so the graphic has to notice
    // the change in the material it already uses.
    material->SetColor(Material::MultiplyColor, Color::green());
    s.h.Step();
    EXPECT_EQ(s.At(30, 25), Green) << "a new colour of the material is drawn on the next frame";
}

// A camera draws only the canvases given to it, only the layers it takes,
// in depth order, clearing as it says; overlays come last.
TEST(CameraTest, CanvasesLayersDepthAndClearing) {
    Scene s;
    GameObject* camObject = GameObject::Create("Main Camera");
    camObject->SetTag("MainCamera");
    auto* camera = camObject->AddComponent<Camera>();
    camera->SetBackgroundColor(Color::green());
    EXPECT_EQ(Camera::main(), camera);

    GameObject* boardObject = GameObject::Create("Board");
    auto* board = boardObject->AddComponent<Canvas>();
    board->SetRenderMode(RenderMode::ScreenSpaceCamera);
    board->SetWorldCamera(camera);
    // Set up by hand, because Box adds up origins until it meets the scene's own canvas and would
    // count this board's position as well.
    RectTransform* cell = GameObject::Create("Cell", boardObject->transform())->rectTransform();
    cell->SetAnchorMin({0, 0});
    cell->SetAnchorMax({0, 0});
    cell->SetPivot({0, 0});
    cell->SetSizeDelta({20, 20});
    cell->SetAnchoredPosition({10, 10});
    cell->gameObject()->AddComponent<Graphic>()->SetColor(Color::red());
    s.Box(s.canvas->transform(), {60, 60, 20, 20}, Color::blue()); // overlay
    s.h.Step();
    EXPECT_EQ(s.At(50, 50), Green) << "the camera clears to its colour";
    EXPECT_EQ(s.At(15, 15), Red);
    EXPECT_EQ(s.At(65, 65), Blue);

    cell->gameObject()->SetLayer(LayerMask::NameToLayer("TransparentFX"));
    // The inverted mask takes each layer but the one the cell was just moved to.
    camera->SetCullingMask(~LayerMask::GetMask({"TransparentFX"}));
    s.h.Step();
    EXPECT_EQ(s.At(15, 15), Green) << "left out by the culling mask";

    camera->SetClearFlags(CameraClearFlags::Nothing);
    // All bits set, so the cell's layer is drawn again and the clear flag is the one thing under
    // test.
    camera->SetCullingMask(-1);
    s.h.Step();
    EXPECT_EQ(s.At(50, 50), Black) << "the host's clear colour shows through";

    // A copy keeps the settings and can draw the board on its own.
    GameObject* copyObject = Object::Instantiate(camObject, nullptr);
    auto* copy = copyObject->GetComponent<Camera>();
    EXPECT_EQ(copy->clearFlags(), CameraClearFlags::Nothing);
    EXPECT_EQ(copy->backgroundColor(), Color::green());
    EXPECT_EQ(copyObject->tag(), "MainCamera");
    // The list is sorted by rising depth, so the lowest comes first.
    copy->SetDepth(-10);
    EXPECT_EQ(Camera::allCameras().front(), copy);
    // Viewport coordinates are fractions of the 100 pixel screen: 50 becomes 0.5 and 25 becomes
    // 0.25. The z value passes through unchanged both ways.
    EXPECT_EQ(copy->ScreenToViewportPoint({50, 25, 0}), (Vector3{0.5f, 0.25f, 0}));
    EXPECT_EQ(copy->ViewportToScreenPoint({1, 1, 3}), (Vector3{100, 100, 3}));
    Object::DestroyImmediate(copyObject);

    // Switched off, the canvas is drawn as an overlay.
    camObject->SetActive(false);
    s.h.Step();
    EXPECT_EQ(s.At(15, 15), Red);
    EXPECT_EQ(Camera::main(), nullptr);
}

// The board is drawn into a texture of 50 by 50, and a raw image of the same size shows that
// texture in the lower left corner of the screen. The red graphic is anchored to the board's left
// half, so it ends at x = 25.
TEST(CameraTest, TargetTextureAndPictures) {
    Scene s;
    auto* camera = GameObject::Create("Camera")->AddComponent<Camera>();
    // Alpha 0 keeps the right half of the texture transparent, so the black of the screen shows
    // through there.
    camera->SetBackgroundColor({0, 0, 0, 0});
    camera->SetTargetTexture(RenderTexture::Create(50, 50));
    GameObject* boardObject = GameObject::Create("Board");
    auto* board = boardObject->AddComponent<Canvas>();
    board->SetRenderMode(RenderMode::ScreenSpaceCamera);
    board->SetWorldCamera(camera);
    RectTransform* half = GameObject::Create("Left", boardObject->transform())->rectTransform();
    half->SetAnchorMin({0, 0});
    half->SetAnchorMax({0.5f, 1});
    half->SetSizeDelta({0, 0});
    half->gameObject()->AddComponent<Graphic>()->SetColor(Color::red());
    RectTransform* shown = s.Box(s.canvas->transform(), {0, 0, 50, 50}, Color::white(), false);
    shown->gameObject()->AddComponent<RawImage>()->SetTexture(camera->targetTexture()->texture());
    s.h.Step();
    EXPECT_EQ(s.At(80, 80), Black) << "a camera with a texture leaves the screen alone";
    EXPECT_EQ(s.At(10, 25), Red) << "the texture shows the left half red";
    EXPECT_EQ(s.At(40, 25), Black) << "and the right half clear";

    const Rect area{0, 0, 100, 100};
    // The longer side decides and goes up to a power of two, 100 to 128 and 300 to 512; 512 is the
    // largest side, even for 4000.
    EXPECT_EQ(RenderCapture::AreaScreenshotSide(area), 128);
    EXPECT_EQ(RenderCapture::AreaScreenshotSide({0, 0, 300, 20}), 512);
    EXPECT_EQ(RenderCapture::AreaScreenshotSide({0, 0, 4000, 20}), 512);
    auto sprite = RenderCapture::AreaScreenshot(area, camera);
    ASSERT_EQ(sprite->texture()->width(), 128);
    // The picture is 128 wide for 100 screen pixels, so column 10 stands for about 8, in the red
    // half, and column 120 for about 94, in the clear half.
    EXPECT_EQ(sprite->texture()->GetPixel(10, 64), Color::red());
    EXPECT_EQ(sprite->texture()->GetPixel(120, 64).a, 0) << "the camera clears to transparent";

    auto subtree = RenderCapture::RenderSubtree(half, 16, 32);
    EXPECT_EQ(subtree->GetPixel(8, 16), Color::red());
    auto frame = RenderCapture::CaptureScreenshotAsTexture();
    EXPECT_EQ(frame->width(), 100);
    // Textures count rows from the bottom, so y needs no flip here, unlike in Scene::At. Row 25
    // from the top would lie above the raw image and be black.
    EXPECT_EQ(frame->GetPixel(10, 25), Color::red());
    // A side of 0 is refused with an exception instead of yielding an empty texture.
    EXPECT_THROW(RenderTexture::Create(0, 10), Base::ArgumentOutOfRangeException);
}

} // namespace
} // namespace Corvane::Engine::Testing
