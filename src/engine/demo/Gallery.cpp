/*
 * Builds a set of small scenes, each showing one way of drawing: sliced, filled and tiled images,
 * mesh effects, masks, lines and a camera picture. GalleryScenes lists the scenes, and
 * BuildGalleryScene turns one into objects under a given area; BuildGallerySceneCanvas and
 * BuildGallery place one scene or the whole list on a canvas. Node, Box, Fill and AddImage are the
 * shared building steps. Sprites are painted pixel by pixel on first use and kept with the current
 * runtime. BuildImageLoad stands apart and lays out images in bulk.
 */
#include "engine/demo/Gallery.h"

#include "core/runtime/Runtime.h"
#include "engine/Canvas.h"
#include "engine/CanvasScaler.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/Material.h"
#include "engine/RectTransform.h"
#include "engine/image/Image.h"
#include "engine/image/LineRenderer.h"
#include "engine/render/Camera.h"
#include "engine/render/LayerMask.h"
#include "engine/render/Mask.h"
#include "engine/render/RectMask2D.h"
#include "engine/render/RenderCapture.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace Corvane::Engine::Demo {

namespace {

// Passes four corner colours to the four-colour shader: colour 1 to 3 in
// uv1 to uv3, colour 4 spread over their last components.
class FourColorGradientEffect : public Behaviour, public IMeshModifier {
public:
    static void DescribeCopy(CopyDescription<FourColorGradientEffect>& d) {
        d.Base<Behaviour>().Field(&FourColorGradientEffect::colors);
    }
    Color colors[4] = {Color::red(), Color::green(), Color::blue(), Color::white()};

    // Every vertex gets the same values, so they stay constant across the mesh. The fourth
    // colour's red, green and blue travel in the last components of uv1, uv2 and uv3; with the
    // default white, each of those is 1. The alpha of the four colours isn't passed on.
    void ModifyMesh(VertexHelper& vh) override {
        for (UIVertex& v : vh.vertices()) {
            v.uv1 = {colors[0].r, colors[0].g, colors[0].b, colors[3].r};
            v.uv2 = {colors[1].r, colors[1].g, colors[1].b, colors[3].g};
            v.uv3 = {colors[2].r, colors[2].g, colors[2].b, colors[3].b};
        }
    }
};

// Takes the board picture in its second frame, as the win screen does: a
// copy of the main camera draws the board canvas without the highlight
// layer into a square picture, and the board is switched off.
class BoardPictureTaker : public Behaviour {
public:
    static void DescribeCopy(CopyDescription<BoardPictureTaker>& d) {
        d.Base<Behaviour>()
            .Reference(&BoardPictureTaker::mainCamera)
            .Reference(&BoardPictureTaker::boardCanvas)
            .Reference(&BoardPictureTaker::cells)
            .Reference(&BoardPictureTaker::picture);
    }
    // All four must be set before the second LateUpdate, which uses them unchecked; CameraBoard
    // fills them in straight after adding the component.
    Camera* mainCamera = nullptr;
    Canvas* boardCanvas = nullptr;
    RectTransform* cells = nullptr;
    Image* picture = nullptr;

protected:
    // Works once: the counter moves past 2 and the component also disables itself, so enabling it
    // again takes no second picture.
    void LateUpdate() override {
        if (++_frames != 2) {
            return;
        }
        GameObject* copy = Object::Instantiate(mainCamera->gameObject(), mainCamera->transform()->parent());
        copy->SetName("screenShotCamera");
        auto* camera = copy->GetComponent<Camera>();
        camera->SetClearFlags(CameraClearFlags::SolidColor);
        camera->SetDepth(-10);
        // Clears one bit of the copied mask and leaves the others: for a layer index of 1, ~(1 <<
        // 1) removes the value 2.
        camera->SetCullingMask(camera->cullingMask() & ~(1 << LayerMask::NameToLayer("TransparentFX")));
        boardCanvas->SetWorldCamera(camera);
        mainCamera->SetClearFlags(CameraClearFlags::Depth);
        const auto corners = cells->GetWorldCorners();
        const Rect area{corners[0].x, corners[0].y, corners[2].x - corners[0].x, corners[2].y - corners[0].y};
        picture->SetSprite(RenderCapture::AreaScreenshot(area, camera));
        // The picture was tinted dark grey while empty; white lets the screenshot show its own
        // colours.
        picture->SetColor(Color::white());
        // Switched off only after the screenshot, and not destroyed: the board canvas still has it
        // as its camera.
        copy->SetActive(false);
        mainCamera->SetClearFlags(CameraClearFlags::SolidColor);
        boardCanvas->gameObject()->SetActive(false);
        SetEnabled(false);
    }

private:
    int _frames = 0;
};

// Calls paint(x, y) for each pixel, row by row, and applies the texture once after the last one.
template <typename Paint> std::shared_ptr<Texture2D> Painted(int w, int h, Paint paint) {
    auto t = Texture2D::Create(w, h, TextureFormat::RGBA32, 1, false);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            t->SetPixel(x, y, paint(x, y));
        }
    }
    t->Apply();
    return t;
}

// The gallery's pictures are the current runtime's, made at their first
// use in it: a texture is drawn only into the targets of its own runtime.
template <typename Make> std::shared_ptr<Sprite> KeptSprite(Make make) {
    // Being local to a template, this type differs for each Make. Each lambda has a type of its
    // own, so each sprite function gets its own slot in the runtime; two calls passing the same
    // callable type would share one picture.
    struct Kept {
        std::shared_ptr<Sprite> Picture;
    };
    Kept& kept = Core::Runtime::Current().GetOrCreate<Kept>();
    if (!kept.Picture) {
        kept.Picture = make();
    }
    return kept.Picture;
}

// A 32 × 32 panel: rounded corners, a 6-pixel dark rim, a light middle.
std::shared_ptr<Sprite> PanelSprite() {
    return KeptSprite([] {
        auto t = Painted(32, 32, [](int x, int y) {
            // Clamping to the square from 8 to 23 makes d the distance to that square: zero in the
            // middle, and measured from the corner's centre in the corners. Pixel (0, 0) has d =
            // 11.3 and is clear; (3, 3) has 7.1 and belongs to the rim.
            const float cx = x < 8 ? 8.0f : (x > 23 ? 23.0f : static_cast<float>(x));
            const float cy = y < 8 ? 8.0f : (y > 23 ? 23.0f : static_cast<float>(y));
            const float d = std::hypot(static_cast<float>(x) - cx, static_cast<float>(y) - cy);
            if (d > 8) {
                return Color::clear();
            }
            // The test d > 2 rounds the inside of the rim: pixel (6, 6) passes the four edge tests
            // but has d = 2.8, so it's still dark, while (7, 7) with 1.4 is light.
            const bool rim = x < 6 || y < 6 || x > 25 || y > 25 || d > 2;
            return rim ? Color::FromBytes(0x2F, 0x55, 0xA4) : Color::FromBytes(0xE8, 0xEE, 0xF8);
        });
        // The border of 8 on each side matches the corner radius, so slicing leaves the rounded
        // corners unstretched.
        return Sprite::Create(t, {0, 0, 32, 32}, {0.5f, 0.5f}, 100, {8, 8, 8, 8});
    });
}

// 32 × 32: four coloured quarters with a dark cross, so tiles and fills show
// where their texture coordinates go.
std::shared_ptr<Sprite> QuarterSprite() {
    return KeptSprite([] {
        auto t = Painted(32, 32, [](int x, int y) {
            // The lines at 0 mark the seam between repeated tiles and the lines at 16 the middle;
            // each quarter keeps 15 × 15 pixels.
            if (x == 0 || y == 0 || x == 16 || y == 16) {
                return Color::FromBytes(0x20, 0x20, 0x28);
            }
            if (x < 16) {
                return y < 16 ? Color::FromBytes(0xF2, 0xC9, 0x4C) : Color::FromBytes(0x27, 0xAE, 0x60);
            }
            return y < 16 ? Color::FromBytes(0xEB, 0x57, 0x57) : Color::FromBytes(0x56, 0xCC, 0xF2);
        });
        return Sprite::Create(t, {0, 0, 32, 32});
    });
}

// 64 × 64: a white disc with a soft edge.
std::shared_ptr<Sprite> DiscSprite() {
    return KeptSprite([] {
        auto t = Painted(64, 64, [](int x, int y) {
            // Measures from the pixel's centre to the disc's centre at 32. Alpha is 1 up to a
            // distance of 30.5 and 0 from 31.5 on, so the edge is one pixel soft: at a distance of
            // 31 it is 0.5.
            const float d = std::hypot(static_cast<float>(x) + 0.5f - 32, static_cast<float>(y) + 0.5f - 32);
            const float a = std::clamp(31.5f - d, 0.0f, 1.0f);
            return Color{1, 1, 1, a};
        });
        return Sprite::Create(t, {0, 0, 64, 64});
    });
}

RectTransform* Node(const char* name, Transform* parent) {
    return GameObject::Create(name, parent)->rectTransform();
}

// Position comes before size here, the other way round from the Box in DemoWidgets.cpp; both are
// Vector2, so swapped arguments still compile.
RectTransform* Box(const char* name, Transform* parent, Vector2 position, Vector2 size) {
    RectTransform* rt = Node(name, parent);
    rt->SetAnchorMin({0.5f, 0.5f});
    rt->SetAnchorMax({0.5f, 0.5f});
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(position);
    return rt;
}

Graphic* Fill(RectTransform* rt, Color c) {
    auto* g = rt->gameObject()->AddComponent<Graphic>();
    g->SetColor(c);
    return g;
}

Image* AddImage(RectTransform* rt, std::shared_ptr<Sprite> sprite, Image::Type type,
                Color c = Color::white()) {
    auto* image = rt->gameObject()->AddComponent<Image>();
    image->SetSprite(std::move(sprite));
    image->SetType(type);
    image->SetColor(c);
    return image;
}

void SlicedPanels(RectTransform* area) {
    AddImage(Box("Small", area, {-100, 90}, {64, 48}), PanelSprite(), Image::Type::Sliced);
    AddImage(Box("Medium", area, {50, 80}, {180, 80}), PanelSprite(), Image::Type::Sliced);
    AddImage(Box("Large", area, {0, -60}, {290, 150}), PanelSprite(), Image::Type::Sliced);
}

void RadialFill(RectTransform* area) {
    AddImage(Box("Track", area, {0, 0}, {240, 240}), DiscSprite(), Image::Type::Simple,
             Color::FromBytes(0x3A, 0x40, 0x52));
    Image* fill = AddImage(Box("Fill", area, {0, 0}, {240, 240}), QuarterSprite(), Image::Type::Filled);
    fill->SetFillMethod(Image::FillMethod::Radial360);
    fill->SetFillOrigin(static_cast<int>(Image::Origin360::Top));
    fill->SetFillClockwise(true);
    // 0.456 of a full turn is about 164 degrees, measured clockwise from the top.
    fill->SetFillAmount(0.456f);
}

void TiledGrid(RectTransform* area) {
    RectTransform* rt = Box("Tiles", area, {0, 0}, {290, 230});
    AddImage(rt, QuarterSprite(), Image::Type::Tiled)->SetPixelsPerUnitMultiplier(0.5f);
}

// The image gets no sprite: its colours come from FourColorGradientEffect through the vertices,
// and the material's shader reads them there, so the two belong together.
void GradientMesh(RectTransform* area) {
    RectTransform* rt = Box("Gradient", area, {0, 0}, {280, 280});
    auto* image = rt->gameObject()->AddComponent<Image>();
    image->SetMaterial(Material::Create(Material::FourColorGradientShader));
    rt->gameObject()->AddComponent<FourColorGradientEffect>();
}

void NestedMasks(RectTransform* area) {
    RectTransform* viewport = Box("Viewport", area, {0, 0}, {240, 240});
    Fill(viewport, Color::FromBytes(0x10, 0x14, 0x20));
    viewport->gameObject()->AddComponent<RectMask2D>();
    RectTransform* content = Node("Content", viewport);
    content->SetAnchorMin({0, 1});
    content->SetAnchorMax({1, 1});
    content->SetPivot({0.5f, 1});
    content->SetSizeDelta({0, 12 * 44});
    // The 240-high viewport shows 110 to 350 of the 528-high content. Row 2 spans 92 to 132 and
    // loses its top; row 7 spans 312 to 352 and loses its last 2.
    content->SetAnchoredPosition({0, 110}); // scrolled down by 110
    for (int i = 0; i < 12; ++i) {
        RectTransform* row = Node("Row", content);
        row->SetAnchorMin({0, 1});
        row->SetAnchorMax({1, 1});
        row->SetPivot({0.5f, 1});
        row->SetSizeDelta({-16, 40});
        row->SetAnchoredPosition({0, -4.0f - 44.0f * static_cast<float>(i)});
        Fill(row, i % 2 ? Color::FromBytes(0x2D, 0x9C, 0xDB) : Color::FromBytes(0x6F, 0xCF, 0x97));
        RectTransform* clip = Node("Clip", row);
        clip->SetAnchorMin({0, 0});
        clip->SetAnchorMax({0, 1});
        clip->SetPivot({0, 0.5f});
        clip->SetSizeDelta({150, -12});
        clip->SetAnchoredPosition({12, 0});
        clip->gameObject()->AddComponent<RectMask2D>();
        RectTransform* bar = Node("Bar", clip);
        bar->SetAnchorMin({0, 0});
        bar->SetAnchorMax({0, 1});
        bar->SetPivot({0, 0.5f});
        // The bars grow by 25 per row against a clip 150 wide: row 2 has 140 and fits, row 3 has
        // 165 and is cut.
        bar->SetSizeDelta({90.0f + 25.0f * static_cast<float>(i), 0});
        bar->SetAnchoredPosition({0, 0});
        Fill(bar, Color::FromBytes(0xF2, 0xF2, 0xF2));
    }
}

void GradientLine(RectTransform* area) {
    RectTransform* rt = Box("Line", area, {0, 0}, {280, 280});
    auto* line = rt->gameObject()->AddComponent<LineRenderer>();
    std::vector<Vector3> points;
    for (int i = 0; i < 13; ++i) {
        // Thirteen points make twelve steps, so x runs from -130 to 130 inclusive; at i = 6 it is
        // 0 and y is about -70.
        const float x = -130.0f + 260.0f * static_cast<float>(i) / 12.0f;
        points.push_back({x, 90.0f * std::sin(static_cast<float>(i) * 0.9f), 0});
    }
    line->SetPositions(points);
    line->SetStartWidth(4);
    line->SetEndWidth(22);
    Gradient g;
    g.SetKeys({{Color::FromBytes(0xEB, 0x57, 0x57), 0},
               {Color::FromBytes(0xF2, 0xC9, 0x4C), 0.5f},
               {Color::FromBytes(0x2F, 0x80, 0xED), 1}},
              {{1, 0}, {0.6f, 1}});
    line->SetColorGradient(g);
}

// The camera and the board canvas are created without a parent, so they aren't under `area`; only
// the picture is. Removing the area alone doesn't take them along.
void CameraBoard(RectTransform* area) {
    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    auto* mainCamera = cameraObject->AddComponent<Camera>();
    mainCamera->SetBackgroundColor(Color::FromBytes(0x14, 0x16, 0x1C));

    GameObject* boardObject = GameObject::Create("BoardCanvas");
    auto* board = boardObject->AddComponent<Canvas>();
    board->SetRenderMode(RenderMode::ScreenSpaceCamera);
    board->SetWorldCamera(mainCamera);
    RectTransform* cells = Box("Cells", boardObject->transform(), {0, 0}, {300, 300});
    Fill(cells, Color::FromBytes(0x26, 0x32, 0x38));
    for (int row = 0; row < 9; ++row) {
        for (int col = 0; col < 9; ++col) {
            RectTransform* cell =
                Box("Cell", cells,
                    {-128.0f + 32.0f * static_cast<float>(col), -128.0f + 32.0f * static_cast<float>(row)},
                    {30, 30});
            const int digit = (row * 9 + col * 7) % 9 + 1;
            AddImage(cell, PanelSprite(), Image::Type::Sliced,
                     Color::Lerp(Color::FromBytes(0xFF, 0xFF, 0xFF), Color::FromBytes(0x56, 0xCC, 0xF2),
                                 static_cast<float>(digit) / 9.0f));
        }
    }
    // A highlight the picture leaves out: it sits on the TransparentFX layer.
    RectTransform* highlight = Box("Highlight", cells, {0, 0}, {120, 120});
    Fill(highlight, Color{1, 0.2f, 0.2f, 0.8f});
    highlight->gameObject()->SetLayer(LayerMask::NameToLayer("TransparentFX"));

    RectTransform* shown = Box("BoardPicture", area, {0, 0}, {280, 280});
    Image* picture = AddImage(shown, nullptr, Image::Type::Simple, Color::FromBytes(0x33, 0x33, 0x33));
    // The taker sits on the picture, not on the board, which it switches off when it's done.
    auto* taker = shown->gameObject()->AddComponent<BoardPictureTaker>();
    taker->mainCamera = mainCamera;
    taker->boardCanvas = board;
    taker->cells = cells;
    taker->picture = picture;
}

void ShapeMask(RectTransform* area) {
    RectTransform* disc = Box("Disc", area, {0, 0}, {240, 240});
    AddImage(disc, DiscSprite(), Image::Type::Simple, Color::FromBytes(0x33, 0x3A, 0x4A));
    disc->gameObject()->AddComponent<Mask>();
    const Color stripes[4] = {Color::FromBytes(0xEB, 0x57, 0x57), Color::FromBytes(0xF2, 0xC9, 0x4C),
                              Color::FromBytes(0x6F, 0xCF, 0x97), Color::FromBytes(0x2F, 0x80, 0xED)};
    for (int i = 0; i < 6; ++i) {
        RectTransform* stripe = Box("Stripe", disc, {0, -100.0f + 40.0f * static_cast<float>(i)}, {300, 22});
        Fill(stripe, stripes[i % 4]);
    }
    // Turned by 30 degrees, its right corner reaches about x = 131, past the disc's radius of 120,
    // so the mask cuts it off there.
    RectTransform* square = Box("Turned", disc, {70, 0}, {90, 90});
    square->SetLocalEulerAngles({0, 0, 30});
    Fill(square, Color{1, 1, 1, 0.85f});
}

} // namespace

// The order here is the order of the cells in BuildGallery, and the names become object names
// there. A new scene needs an entry here and a case in BuildGalleryScene.
const std::vector<GallerySceneInfo>& GalleryScenes() {
    static const std::vector<GallerySceneInfo> scenes = {
        {GalleryScene::SlicedPanels, "sliced_panels"}, {GalleryScene::RadialFill, "radial_fill"},
        {GalleryScene::TiledGrid, "tiled_grid"},       {GalleryScene::GradientMesh, "gradient_mesh"},
        {GalleryScene::NestedMasks, "nested_masks"},   {GalleryScene::GradientLine, "gradient_line"},
        {GalleryScene::CameraBoard, "camera_board"},   {GalleryScene::ShapeMask, "shape_mask"},
    };
    return scenes;
}

void BuildGalleryScene(GalleryScene scene, RectTransform* area) {
    switch (scene) {
    case GalleryScene::SlicedPanels:
        SlicedPanels(area);
        break;
    case GalleryScene::RadialFill:
        RadialFill(area);
        break;
    case GalleryScene::TiledGrid:
        TiledGrid(area);
        break;
    case GalleryScene::GradientMesh:
        GradientMesh(area);
        break;
    case GalleryScene::NestedMasks:
        NestedMasks(area);
        break;
    case GalleryScene::GradientLine:
        GradientLine(area);
        break;
    case GalleryScene::CameraBoard:
        CameraBoard(area);
        break;
    case GalleryScene::ShapeMask:
        ShapeMask(area);
        break;
    }
}

GameObject* BuildGallerySceneCanvas(GalleryScene scene) {
    GameObject* go = GameObject::Create("GalleryCanvas");
    go->AddComponent<Canvas>();
    RectTransform* background = Node("Background", go->transform());
    background->Stretch();
    Fill(background, Color::FromBytes(0x1E, 0x24, 0x33));
    BuildGalleryScene(scene, background);
    return go;
}

GameObject* BuildGallery() {
    GameObject* go = GameObject::Create("GalleryCanvas");
    go->AddComponent<Canvas>();
    auto* scaler = go->AddComponent<CanvasScaler>();
    scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
    const auto& scenes = GalleryScenes();
    const int columns = 4;
    // Rounds up: eight scenes give (8 + 3) / 4 = 2 rows, nine would give 3. With two rows the
    // reference below is 1320 × 660.
    const int rows = (static_cast<int>(scenes.size()) + columns - 1) / columns;
    scaler->SetReferenceResolution({static_cast<float>(columns * 330), static_cast<float>(rows * 330)});
    scaler->SetScreenMatchMode(CanvasScaler::ScreenMatchMode::Shrink);
    RectTransform* background = Node("Background", go->transform());
    background->Stretch();
    Fill(background, Color::FromBytes(0x1E, 0x24, 0x33));
    for (std::size_t i = 0; i < scenes.size(); ++i) {
        const int col = static_cast<int>(i) % columns;
        const int row = static_cast<int>(i) / columns;
        // Offsets count from the grid's centre: column 0 lies at -1.5 * 330 = -495 and, with two
        // rows, row 0 at 165, above row 1. Steps of 330 leave 10 between cells of 320.
        RectTransform* cell = Box(scenes[i].name, background,
                                  {(static_cast<float>(col) - (static_cast<float>(columns) - 1) / 2) * 330.0f,
                                   ((static_cast<float>(rows) - 1) / 2 - static_cast<float>(row)) * 330.0f},
                                  {320, 320});
        Fill(cell, Color::FromBytes(0x28, 0x2E, 0x3E));
        BuildGalleryScene(scenes[i].scene, cell);
    }
    return go;
}

GameObject* BuildImageLoad(int images, int masked) {
    GameObject* go = GameObject::Create("ImageLoad");
    go->AddComponent<Canvas>();
    RectTransform* root = Node("Root", go->transform());
    root->Stretch();
    for (int i = 0; i < images; ++i) {
        RectTransform* rt = Node("Sliced", root);
        rt->SetAnchorMin({0, 0});
        rt->SetAnchorMax({0, 0});
        rt->SetSizeDelta({22, 18});
        // Forty images to a line, filled from the bottom left upwards: image 45 lands at (132,
        // 30).
        rt->SetAnchoredPosition(
            {12.0f + 24.0f * static_cast<float>(i % 40), 10.0f + 20.0f * static_cast<float>(i / 40)});
        AddImage(rt, PanelSprite(), Image::Type::Sliced);
    }
    // Rounds up to groups of ten: 25 masked children give three masks, holding 10, 10 and 5, and
    // zero gives none.
    for (int m = 0; m < (masked + 9) / 10; ++m) {
        RectTransform* clip = Node("Mask", root);
        clip->SetAnchorMin({1, 1});
        clip->SetAnchorMax({1, 1});
        clip->SetSizeDelta({100, 40});
        clip->SetAnchoredPosition({-60.0f, -30.0f - 44.0f * static_cast<float>(m)});
        clip->gameObject()->AddComponent<RectMask2D>();
        for (int k = 0; k < 10 && m * 10 + k < masked; ++k) {
            RectTransform* child = Node("Child", clip);
            child->SetAnchorMin({0, 0.5f});
            child->SetAnchorMax({0, 0.5f});
            child->SetSizeDelta({30, 30});
            // Children 30 wide at steps of 20 overlap. The mask is 100 wide, so with centred
            // pivots the fifth child is cut, and those from k = 5 on start at 100, fully outside
            // it.
            child->SetAnchoredPosition({15.0f + 20.0f * static_cast<float>(k), 0});
            AddImage(child, QuarterSprite(), Image::Type::Simple);
        }
    }
    return go;
}

} // namespace Corvane::Engine::Demo
