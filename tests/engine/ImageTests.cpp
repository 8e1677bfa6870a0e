/*
 * Checks pictures from their files to the screen: textures, sprites, image modes, lines, and
 * loading from bytes, files and bundles. Drawing tests put one node in the middle of a small black
 * screen, step the host and compare single pixels, so the expected colours follow from plain
 * arithmetic on positions. Loading tests write their own files into a temporary folder and also
 * count the errors logged, since a failed load must report itself once. The last test copies a
 * tree and compares the settings.
 */
#include "core/log/EngineConsole.h"
#include "engine/Canvas.h"
#include "engine/HeadlessHarness.h"
#include "engine/Material.h"
#include "engine/RectTransform.h"
#include "engine/TextureImage.h"
#include "engine/assets/AssetBundle.h"
#include "engine/image/Image.h"
#include "engine/image/KeepsFacing.h"
#include "engine/image/LineRenderer.h"
#include "engine/image/RawImage.h"
#include "engine/image/TextureLoader.h"
#include "support/TempFiles.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace Corvane::Engine::Testing {
namespace {

// Counts the errors written to the engine's console while it lives.
class ErrorLog {
public:
    // SetSink hands back the sink it replaces, which is kept for the destructor. Messages of other
    // levels are dropped while this one is in place.
    ErrorLog() {
        _previous = Log::EngineConsole::SetSink([this](Log::ConsoleLevel level, const std::string& text) {
            if (level == Log::ConsoleLevel::Error) {
                errors.push_back(text);
            }
        });
    }
    // The sink holds a pointer to this object, so it has to be taken out before the object goes.
    // The same pointer is why copying is deleted.
    ~ErrorLog() { Log::EngineConsole::SetSink(_previous); }
    ErrorLog(const ErrorLog&) = delete;
    ErrorLog& operator=(const ErrorLog&) = delete;
    std::vector<std::string> errors;

private:
    Log::EngineConsole::Sink _previous;
};

// Every texel gets the same colour, and Apply then makes the pixels count for drawing, so callers
// can use the texture at once.
std::shared_ptr<Texture2D> Solid(int w, int h, Color c) {
    auto t = Texture2D::Create(w, h, TextureFormat::RGBA32, 1, false);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            t->SetPixel(x, y, c);
        }
    }
    t->Apply();
    return t;
}

// A canvas over a 64 × 64 screen with one node of `size` at its centre.
struct Stage {
    // Declared first, so the host already exists when the constructor creates objects in it.
    HeadlessHarness h{DeviceProfile::ForWindow(64, 64, 160)};
    RectTransform* node = nullptr;
    explicit Stage(Vector2 size = {64, 64}) {
        // With black behind the node, a pixel that nothing covers reads 0,0,0,255, and the tests
        // use that value for "not drawn".
        h.host().SetClearColor(0, 0, 0);
        GameObject* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
        node = GameObject::Create("Node", canvas->transform())->rectTransform();
        // Both anchors at the middle fix the node's centre at 32,32, and its size alone gives its
        // edges: 20 by 20 covers pixels 22 to 41 each way.
        node->SetAnchorMin({0.5f, 0.5f});
        node->SetAnchorMax({0.5f, 0.5f});
        node->SetSizeDelta(size);
    }
    // A screen pixel, x from the left and y from the top.
    Pixel At(int x, int y) { return h.target().GetPixel(x, y); }
};

TEST(TextureTest, PixelsShowAfterApplyOnly) {
    Stage s;
    auto texture = Solid(2, 2, Color::red());
    // Two texels stretch over 64 pixels, 32 each. Point filtering keeps the border between them
    // sharp, so a probe anywhere within a texel reads its exact colour.
    texture->SetFilterMode(FilterMode::Point);
    auto* image = s.node->gameObject()->AddComponent<RawImage>();
    image->SetTexture(texture);
    s.h.Step();
    EXPECT_EQ(s.At(10, 50), (Pixel{255, 0, 0, 255}));
    texture->SetPixel(0, 0, Color::blue()); // bottom left
    s.h.Step();
    EXPECT_EQ(s.At(10, 50), (Pixel{255, 0, 0, 255})) << "drawn before Apply";
    texture->Apply();
    s.h.Step();
    EXPECT_EQ(s.At(10, 50), (Pixel{0, 0, 255, 255}));
    // The upper right texel was not touched and stays red, so Apply changed only what SetPixel had
    // written.
    EXPECT_EQ(s.At(50, 10), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(texture->GetPixel(0, 0), Color::blue());
    // Valid x values are 0 and 1 for a width of 2; reading past them throws and does not wrap or
    // clamp.
    EXPECT_THROW(texture->GetPixel(2, 0), Base::ArgumentOutOfRangeException);
}

TEST(TextureTest, OnePixelAndVeryWideTexturesDrawOrAreRefusedClearly) {
    Stage s({64, 8});
    auto* image = s.node->gameObject()->AddComponent<RawImage>();
    image->SetTexture(Solid(1, 1, Color::green()));
    s.h.Step();
    EXPECT_EQ(s.At(32, 32), (Pixel{0, 255, 0, 255}));

    // Opened only after the small texture was drawn, so any error counted here belongs to the wide
    // one.
    ErrorLog log;
    image->SetTexture(Solid(16384, 1, Color::blue()));
    // Two frames, because an error repeated on every frame would show up as a second entry.
    s.h.Step(2);
    const int limit = s.h.target().maxTextureSize();
    // The outcome depends on the renderer. A limit of 0 or less is taken as no limit, and then the
    // texture has to be drawn like any other.
    if (limit > 0 && limit < 16384) {
        ASSERT_EQ(log.errors.size(), 1u) << "one error for the refused texture, not one a frame";
        EXPECT_NE(log.errors[0].find("16384 x 1"), std::string::npos) << log.errors[0];
    } else {
        EXPECT_TRUE(log.errors.empty());
        EXPECT_EQ(s.At(32, 32), (Pixel{0, 0, 255, 255}));
    }
}

// A uv rect past 0 to 1 tiles a repeating texture (the board's grid is
// drawn so), also from a start within a copy.
TEST(TextureTest, AUvRectPastOneTilesARepeatingTexture) {
    const Pixel blue{0, 0, 255, 255};
    const Pixel red{255, 0, 0, 255};
    // With two copies each way a texel is 16 pixels wide: x 40 falls in texel 2, which is the
    // second copy's texel 0, so it is blue. Starting at 0.5 with one copy, a texel is 32 pixels
    // wide and x 8 reads u 0.625, the red right half.
    const struct {
        const char* Name;
        Rect Uv;
        Pixel At8x56, At40x24, At56x8; // x from the left, y from the top
    } cases[] = {
        {"two copies each way", {0, 0, 2, 2}, blue, blue, red},
        {"from the middle of a copy", {0.5f, 0.5f, 1, 1}, red, blue, blue},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Stage s;
        auto texture = Solid(2, 2, Color::red());
        texture->SetPixel(0, 0, Color::blue()); // bottom left
        texture->Apply();
        texture->SetFilterMode(FilterMode::Point);
        // Repeat makes u 1.125 read the same texel as 0.125. The uv rect alone only says which
        // range is asked for.
        texture->SetWrapMode(TextureWrapMode::Repeat);
        auto* image = s.node->gameObject()->AddComponent<RawImage>();
        image->SetTexture(texture);
        image->SetUvRect(c.Uv);
        s.h.Step();
        EXPECT_EQ(s.At(8, 56), c.At8x56);
        EXPECT_EQ(s.At(40, 24), c.At40x24);
        EXPECT_EQ(s.At(56, 8), c.At56x8);
    }
}

// A grid far taller than the screen (a long board's) shows its copies
// wherever it is scrolled or turned: only the copies on the screen are laid,
// so its length does not matter.
TEST(TextureTest, ALongTiledGridShowsOnTheScreenWhereverItIs) {
    const Pixel blue{0, 0, 255, 255};
    const Pixel red{255, 0, 0, 255};
    struct Probe {
        int X, Y; // from the left and from the top
        Pixel Is;
    };
    // Copies 8 pixels square, 2 × 2 texels with the bottom left one blue;
    // the screen's bottom-left copy covers x 0 to 7, y 56 to 63.
    const std::vector<Probe> upright = {{2, 62, blue}, {6, 62, red}, {2, 58, red}, {6, 58, red}};
    // At 8 pixels a copy, 9000 rows make a node 72000 units tall. In each upright case a copy's
    // edge falls on the screen's bottom edge: from the middle down to there it is 36000 - 32 =
    // 35968 units, exactly 4496 copies. That is why one set of probes serves them all.
    const struct {
        const char* Name;
        float Rows;
        Vector2 Pivot;
        float Y;
        Vector3 Turn; // degrees
        std::vector<Probe> Probes;
    } cases[] = {
        {"a short grid", 8, {0.5f, 0.5f}, 0, {}, upright},
        {"a long grid's bottom", 9000, {0.5f, 0}, -32, {}, upright},
        {"a long grid's top", 9000, {0.5f, 1}, 32, {}, upright},
        {"a long grid's middle", 9000, {0.5f, 0.5f}, 0, {}, upright},
        {"turned half round",
         9000,
         {0.5f, 0.5f},
         0,
         {0, 0, 180},
         {{2, 62, red}, {6, 62, red}, {2, 58, red}, {6, 58, blue}}},
        // Half as wide on the screen (x 16 to 47), each copy 4 pixels wide.
        {"turned about its upright axis",
         9000,
         {0.5f, 0.5f},
         0,
         {0, 60, 0},
         {{17, 62, blue}, {19, 62, red}, {44, 62, blue}, {46, 62, red}, {8, 62, Pixel{0, 0, 0, 255}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Stage s({64, c.Rows * 8});
        auto texture = Solid(2, 2, Color::red());
        texture->SetPixel(0, 0, Color::blue());
        texture->Apply();
        texture->SetFilterMode(FilterMode::Point);
        texture->SetWrapMode(TextureWrapMode::Repeat);
        s.node->SetPivot(c.Pivot);
        s.node->SetAnchoredPosition({0, c.Y});
        // Half a turn moves each copy's blue texel from its lower left to its upper right, so 6,58
        // is blue. A turn of 60 degrees about the upright axis halves the width, as cos 60 is 0.5,
        // and the node covers x 16 to 47; 8,62 then lies outside it.
        s.node->SetLocalEulerAngles(c.Turn);
        auto* image = s.node->gameObject()->AddComponent<RawImage>();
        image->SetTexture(texture);
        // The uv width of 8 over 64 pixels and the uv height of one per row keep every copy 8
        // pixels square, whatever the number of rows.
        image->SetUvRect({0, 0, 8, c.Rows});
        s.h.Step();
        for (const Probe& p : c.Probes) {
            EXPECT_EQ(s.At(p.X, p.Y), p.Is) << p.X << ", " << p.Y;
        }
    }
}

TEST(SpriteTest, BordersLargerThanTheSpriteAreClamped) {
    auto t = Solid(16, 16, Color::white());
    // Left and right ask for 12 + 12 = 24 of 16 pixels and shrink by 16/24 to 8 each. Bottom and
    // top ask for 2 + 30 = 32 and shrink by half to 1 and 15, so the proportion between them is
    // kept.
    const Vector4 b = Sprite::Create(t, {0, 0, 16, 16}, {0.5f, 0.5f}, 100, {12, 2, 12, 30})->border();
    EXPECT_FLOAT_EQ(b.x + b.z, 16);
    EXPECT_FLOAT_EQ(b.x, 8);
    EXPECT_FLOAT_EQ(b.y + b.w, 16);
    EXPECT_NEAR(b.y, 1.0f, 1e-5f);
    // A negative border counts as none.
    EXPECT_EQ(Sprite::Create(t, {0, 0, 16, 16}, {0.5f, 0.5f}, 100, {-3, 0, 0, 0})->border().x, 0);
}

// A sliced image smaller than its borders keeps every vertex in its rect
// and shrinks the borders in proportion.
// A sprite cut from a larger image (a glyph of the atlas, a part of a
// sliced panel) shows every one of its texels, each as often as the others:
// SDL's software triangles drop the last row and column of a span unless the
// target makes up for it.
TEST(ImageTest, ASpriteShowsEachRowAndColumnOfItsRectOnce) {
    // Texel (x, y) holds x in red and y in green, 10 apart.
    constexpr int Side = 24;
    // The largest value is 10 * 23 + 5 = 235, which still fits a byte. Each texel can thus be told
    // from its neighbours by colour alone.
    auto texture = Texture2D::Create(Side, Side, TextureFormat::RGBA32, 1, false);
    texture->SetFilterMode(FilterMode::Point);
    for (int y = 0; y < Side; ++y) {
        for (int x = 0; x < Side; ++x) {
            texture->SetPixel(x, y,
                              Color::FromBytes(static_cast<std::uint8_t>(10 * x + 5),
                                               static_cast<std::uint8_t>(10 * y + 5), 0));
        }
    }
    texture->Apply();
    struct Case {
        const char* name;
        Rect rect;
        int scale;
    };
    // Widths and heights on the screen are all even, so a centred node starts and ends on whole
    // pixels.
    const Case cases[] = {
        {"the whole image", {0, 0, 24, 24}, 1}, {"at the low corner", {0, 0, 12, 12}, 1},
        {"in the middle", {6, 6, 12, 12}, 1},   {"at the high corner", {12, 12, 12, 12}, 1},
        {"twice as large", {6, 4, 12, 10}, 2},  {"a thin strip", {3, 9, 8, 2}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int w = static_cast<int>(c.rect.width) * c.scale;
        const int h = static_cast<int>(c.rect.height) * c.scale;
        Stage s({static_cast<float>(w), static_cast<float>(h)});
        s.node->gameObject()->AddComponent<Image>()->SetSprite(Sprite::Create(texture, c.rect));
        s.h.Step();
        // For the doubled case the node is 24 by 20, so its first column is pixel 20 and its first
        // row pixel 22.
        const int left = 32 - w / 2;
        const int top = 32 - h / 2;
        std::vector<int> columns, rows, expectedColumns, expectedRows;
        for (int i = 0; i < w; ++i) {
            // Turns the colour back into a texel number: 75 gives (75 - 5) / 10 = 7. One line
            // across the middle is enough for the columns, and one down the middle for the rows.
            columns.push_back((s.At(left + i, top + h / 2).r - 5) / 10);
            expectedColumns.push_back(static_cast<int>(c.rect.x) + i / c.scale);
        }
        for (int j = 0; j < h; ++j) {
            rows.push_back((s.At(left + w / 2, top + j).g - 5) / 10);
            // Rows of the image count up from its bottom.
            expectedRows.push_back(static_cast<int>(c.rect.y + c.rect.height) - 1 - j / c.scale);
        }
        // Comparing whole lists shows a dropped, doubled or shifted texel at its place, which a
        // few probes could miss.
        EXPECT_EQ(columns, expectedColumns);
        EXPECT_EQ(rows, expectedRows);
    }
}

TEST(ImageTest, SlicedImageSmallerThanItsBordersStaysInItsRect) {
    Stage s({10, 6});
    auto* image = s.node->gameObject()->AddComponent<Image>();
    // Borders of 8 on each side need 16 units, more than the node's 10 by 6 in both directions.
    image->SetSprite(
        Sprite::Create(Solid(32, 32, Color::white()), {0, 0, 32, 32}, {0.5f, 0.5f}, 100, {8, 8, 8, 8}));
    image->SetType(Image::Type::Sliced);
    VertexHelper vh;
    // The mesh is asked for directly and no frame is drawn, because a vertex outside the rect is
    // easier to see in the numbers than in pixels.
    image->PopulateMesh(vh);
    // Without this an image that produced no mesh would pass, as the loop would check nothing.
    ASSERT_FALSE(vh.vertices().empty());
    for (const UIVertex& v : vh.vertices()) {
        // Positions are relative to the node's centre, so a width of 10 allows -5 to 5 and a
        // height of 6 allows -3 to 3.
        EXPECT_GE(v.position.x, -5.0f);
        EXPECT_LE(v.position.x, 5.0f);
        EXPECT_GE(v.position.y, -3.0f);
        EXPECT_LE(v.position.y, 3.0f);
    }
}

TEST(ImageTest, FillAmountIsClampedAndFillsTheRightShare) {
    Stage s({40, 40});
    auto* image = s.node->gameObject()->AddComponent<Image>();
    image->SetType(Image::Type::Filled);
    // NaN compares false with every bound, so a clamp built on comparisons alone can let it
    // through; it has to end up as 0.
    const struct { float given, kept; } cases[] = {{1.7f, 1}, {-0.2f, 0}, {NAN, 0}, {0.456f, 0.456f}};
    for (const auto& c : cases) {
        image->SetFillAmount(c.given);
        EXPECT_FLOAT_EQ(image->fillAmount(), c.kept) << c.given;
    }
    // Horizontal from the right at 0.25: the right quarter is drawn.
    image->SetFillMethod(Image::FillMethod::Horizontal);
    // The origin is a plain int whose meaning depends on the fill method, so the enum cast here
    // must belong to the method set just before.
    image->SetFillOrigin(static_cast<int>(Image::OriginHorizontal::Right));
    image->SetFillAmount(0.25f);
    image->SetColor(Color::white());
    s.h.Step();
    // The node covers pixels 12 to 51, and its right quarter is 42 to 51: x 50 lies inside it, x
    // 38 does not.
    EXPECT_EQ(s.At(50, 32), (Pixel{255, 255, 255, 255}));
    EXPECT_EQ(s.At(38, 32), (Pixel{0, 0, 0, 255}));
    // Radial 360 from the top, clockwise, at 0.25: the upper right quarter.
    image->SetFillMethod(Image::FillMethod::Radial360);
    image->SetFillOrigin(static_cast<int>(Image::Origin360::Top));
    image->SetFillAmount(0.25f);
    s.h.Step();
    // The centre is 32,32, so the three probes lie in the upper right, upper left and lower right
    // quarters. A sweep running the other way would light the upper left one instead.
    EXPECT_EQ(s.At(42, 22), (Pixel{255, 255, 255, 255}));
    EXPECT_EQ(s.At(22, 22), (Pixel{0, 0, 0, 255}));
    EXPECT_EQ(s.At(42, 42), (Pixel{0, 0, 0, 255}));
}

TEST(ImageTest, PreserveAspectAndNativeSize) {
    Stage s({60, 20});
    auto* image = s.node->gameObject()->AddComponent<Image>();
    image->SetSprite(Sprite::Create(Solid(8, 8, Color::white()), {0, 0, 8, 8}, {0.5f, 0.5f}, 50));
    image->SetPreserveAspect(true);
    s.h.Step();
    EXPECT_EQ(s.At(32, 32), (Pixel{255, 255, 255, 255}));
    // The rect spans x 2 to 61, but a square held to its height of 20 spans only 22 to 41. Pixel
    // 18 is in the rect and yet stays black.
    EXPECT_EQ(s.At(18, 32), (Pixel{0, 0, 0, 255}))
        << "a square sprite in a wide rect keeps its width to the height";
    image->SetNativeSize();
    EXPECT_EQ(s.node->sizeDelta(), (Vector2{16, 16})) << "8 pixels at 50 per unit over the reference 100";
}

TEST(KeepsFacingTest, APictureThatKeepsFacingShowsAsDrawnUnderAMirror) {
    // Red on the left half, green on the right.
    auto texture = Texture2D::Create(8, 8, TextureFormat::RGBA32, 1, false);
    texture->SetFilterMode(FilterMode::Point);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            // The two halves differ, so a mirrored picture can be told from an upright one by a
            // single pixel left of its middle.
            texture->SetPixel(x, y, x < 4 ? Color::red() : Color::green());
        }
    }
    texture->Apply();
    const struct {
        const char* name;
        float scaleX;
        bool keepsFacing;
        Pixel left;
    } cases[] = {
        {"unmirrored", 1, false, {255, 0, 0, 255}},
        {"mirrored", -1, false, {0, 255, 0, 255}},
        {"mirrored, keeping its facing", -1, true, {255, 0, 0, 255}},
        {"unmirrored, keeping its facing", 1, true, {255, 0, 0, 255}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Off the screen's centre, so that a picture turned about another
        // middle than its own would leave its place.
        Stage s({20, 20});
        // Moves the node's middle to x 20, so it covers pixels 10 to 29. A picture mirrored about
        // the screen's centre would land at 34 to 53 instead.
        s.node->SetAnchoredPosition({-12, 0});
        s.node->SetLocalScale({c.scaleX, 1, 1});
        auto* image = s.node->gameObject()->AddComponent<Image>();
        image->SetSprite(Sprite::Create(texture, {0, 0, 8, 8}));
        if (c.keepsFacing) {
            // The component must undo the mirror for the picture only and change nothing when the
            // scale is positive, which the last case checks.
            s.node->gameObject()->AddComponent<KeepsFacing>();
        }
        s.h.Step();
        const int middle = 32 - 12;
        EXPECT_EQ(s.At(middle - 5, 32), c.left);
        // Pixels 9 and 31 lie just outside the node's edges on either side, so a shift of a few
        // pixels shows up here.
        EXPECT_EQ(s.At(middle - 11, 32), (Pixel{0, 0, 0, 255})) << "the picture stays in its rect";
        EXPECT_EQ(s.At(middle + 11, 32), (Pixel{0, 0, 0, 255}));
    }
}

TEST(GraphicTest, CrossFadeAlphaFollowsTheClock) {
    Stage s;
    auto* g = s.node->gameObject()->AddComponent<Graphic>();
    g->CrossFadeAlpha(0, 1.0f, false);
    // Thirty frames of 1/60 s are half of the one-second fade, so alpha is near 0.5 and white over
    // black gives about 128. The tolerances leave room for a frame more or less.
    s.h.Step(30, 1.0f / 60.0f);
    EXPECT_NEAR(g->canvasRendererColor().a, 0.5f, 0.05f);
    const Pixel mid = s.At(32, 32);
    EXPECT_NEAR(mid.r, 128, 12);
    // Seventy frames in all run past the end of the fade; alpha has to stop at 0 and stay there.
    s.h.Step(40, 1.0f / 60.0f);
    EXPECT_EQ(s.At(32, 32), (Pixel{0, 0, 0, 255}));
    // The fade works on a colour of its own that is applied when drawing, so a caller's colour
    // survives it.
    EXPECT_EQ(g->color(), Color::white()) << "the colour itself is not faded";
}

TEST(LineRendererTest, WorldPointsAndWidthsAndGradient) {
    Stage s;
    auto* line = s.node->gameObject()->AddComponent<LineRenderer>();
    // In world space the points do not move with the node, which sits at 32,32. Taken as local
    // points, they would put the line elsewhere.
    line->SetUseWorldSpace(true);
    line->SetPositions({{4, 32, 0}, {60, 32, 0}});
    line->SetStartWidth(2);
    line->SetEndWidth(20);
    line->SetStartColor(Color::red());
    line->SetEndColor(Color::blue());
    s.h.Step();
    // Pixel 8 is 4 of 56 units along the line, about 7 percent, where it is still mostly red and 2
    // + 18 * 0.07, some 3.3 units, wide.
    EXPECT_GT(s.At(8, 31).r, 200);
    EXPECT_EQ(s.At(8, 24), (Pixel{0, 0, 0, 255})) << "thin at the start";
    // Pixel 56 is 93 percent along, where the line is almost 19 units wide. It reaches about 9 to
    // each side of row 32 and so covers row 24.
    EXPECT_GT(s.At(56, 24).b, 180) << "wide and blue at the end";
}

// ---- loading ----

class LoadingTest : public ::testing::Test {
protected:
    Corvane::Tests::TempDirectory dir;
    std::string Write(const std::string& name, const std::vector<std::uint8_t>& bytes) {
        const auto path = dir.Path() / name;
        // Creates the folders in between, so a name such as "pictures/icon.png" can be given in
        // one go.
        std::filesystem::create_directories(path.parent_path());
        // The stream is a temporary and closes at the end of the statement, so the bytes are in
        // the file before its path is returned.
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return path.string();
    }
    // A 3 × 2 PNG with a known top-left pixel.
    std::vector<std::uint8_t> Png() {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 3, 2, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 10, 20, 30, 255));
        const SDL_Rect corner{0, 0, 1, 1};
        SDL_FillRect(s, &corner, SDL_MapRGBA(s->format, 200, 100, 50, 128));
        // The picture goes through a real file, and made.png stays in the folder afterwards. The
        // bundle test therefore finds it in its list.
        const std::string path = (dir.Path() / "made.png").string();
        IMG_SavePNG(s, path.c_str());
        SDL_FreeSurface(s);
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
};

TEST_F(LoadingTest, PngBytesBecomeATextureWithTheirPixels) {
    auto loaded = TextureLoader::FromPngBytes(Png());
    ASSERT_TRUE(loaded) << loaded.Error().message;
    const auto& t = loaded.Value();
    EXPECT_EQ(t->width(), 3);
    EXPECT_EQ(t->height(), 2);
    // Texture rows count up from the bottom, so in a picture 2 pixels high the file's first row is
    // y 1.
    EXPECT_EQ(t->GetPixel(0, 1), Color::FromBytes(200, 100, 50, 128))
        << "the file's first row is the texture's top";
    EXPECT_EQ(t->GetPixel(2, 0), Color::FromBytes(10, 20, 30, 255));
}

// Pictures a caller replaces its own with: a sprite over the whole picture,
// or none at all for bytes that are no readable PNG.
TEST_F(LoadingTest, PngBytesBecomeASpriteOverTheWholePictureOrNone) {
    auto png = Png();
    const auto sprite = TextureLoader::SpriteFromPngBytes(png);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->rect().width, 3);
    EXPECT_EQ(sprite->rect().height, 2);
    // The first half still begins with a valid PNG signature, so the failure comes from decoding
    // and not from the check of the file's type.
    const std::vector<std::uint8_t> truncated(png.begin(),
                                              png.begin() + static_cast<std::ptrdiff_t>(png.size() / 2));
    for (const auto& bytes : {truncated, std::vector<std::uint8_t>{'h', 'i'}, std::vector<std::uint8_t>{}}) {
        EXPECT_EQ(TextureLoader::SpriteFromPngBytes(bytes), nullptr);
    }
}

// Each bad file gives the placeholder sprite and exactly one logged error.
TEST_F(LoadingTest, BadFilesGiveThePlaceholderAndOneError) {
    auto png = Png();
    const std::vector<std::uint8_t> truncated(png.begin(),
                                              png.begin() + static_cast<std::ptrdiff_t>(png.size() / 2));
    // The table holds paths only. The folder and the FIFO are made after it and before the loop,
    // so they exist when their cases run.
    const struct {
        const char* name;
        std::string path;
        TextureLoadError reason;
    } cases[] = {
        {"missing", (dir.Path() / "none.png").string(), TextureLoadError::Missing},
        {"truncated", Write("half.png", truncated), TextureLoadError::Unreadable},
        {"not a png", Write("text.png", {'h', 'e', 'l', 'l', 'o'}), TextureLoadError::NotPng},
        {"empty", Write("empty.png", {}), TextureLoadError::NotPng},
        // A folder used to be read as a stream that threw; a FIFO waited for good.
        {"a folder", (dir.Path() / "folder.png").string(), TextureLoadError::Missing},
        {"a FIFO", (dir.Path() / "fifo.png").string(), TextureLoadError::Missing},
    };
    std::filesystem::create_directory(dir.Path() / "folder.png");
    ASSERT_EQ(::mkfifo((dir.Path() / "fifo.png").c_str(), 0600), 0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new log for each case, so the count below covers one load and the fallback that
        // follows it, and nothing from earlier cases.
        ErrorLog log;
        auto loaded = TextureLoader::FromPngFile(c.path);
        ASSERT_FALSE(loaded);
        EXPECT_EQ(loaded.Error().reason, c.reason);
        // The very same placeholder object is expected each time, not an equal copy.
        EXPECT_EQ(TextureLoader::SpriteOrPlaceholder(loaded, c.name), Sprite::Placeholder());
        EXPECT_EQ(log.errors.size(), 1u);
    }
    // The placeholder is the documented checkerboard.
    Texture2D* p = Sprite::Placeholder()->texture();
    EXPECT_EQ(p->GetPixel(0, 0), Color(1, 0, 1, 1));
    EXPECT_EQ(p->GetPixel(4, 0), Color::black());
}

TEST_F(LoadingTest, BundleLoadsListsAndRefusesNamesOutsideIt) {
    Write("pictures/icon.png", Png());
    Write("pictures/sheet.png", Png());
    // Each line of the atlas text is a name, x, y, width and height: "b 1 0 2 2" becomes the rect
    // 1,0,2,2. The two sprites together cover the whole 3 by 2 sheet.
    Write("pictures/sheet.png.atlas", {'a', ' ', '0', ' ', '0', ' ', '1', ' ', '2', '\n',
                                       'b', ' ', '1', ' ', '0', ' ', '2', ' ', '2', '\n'});
    Write("notes.txt", {'x'});
    auto bundle = AssetBundle::LoadFromFolder(dir.Path().string());
    ASSERT_TRUE(bundle);
    auto& b = *bundle.Value();
    // Names are relative to the bundle's folder, use forward slashes and come sorted.
    EXPECT_EQ(b.GetAllAssetNames(),
              (std::vector<std::string>{"made.png", "notes.txt", "pictures/icon.png", "pictures/sheet.png",
                                        "pictures/sheet.png.atlas"}));
    auto icon = b.LoadTexture("pictures/icon.png");
    ASSERT_TRUE(icon);
    // A second load has to return the same texture object, so two users of one name share its
    // pixels.
    EXPECT_EQ(b.LoadTexture("pictures/icon.png").Value(), icon.Value()) << "kept until unloaded";
    auto atlas = b.LoadAtlas("pictures/sheet.png");
    ASSERT_TRUE(atlas) << atlas.Error().message;
    EXPECT_EQ(atlas.Value()->Names(), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(atlas.Value()->GetSprite("b")->rect(), Rect(1, 0, 2, 2));
    // A name that the atlas does not list gives null and not the placeholder.
    EXPECT_EQ(atlas.Value()->GetSprite("c"), nullptr);

    // "./made.png" and "pictures//icon.png" would lead to files that exist, so a name is judged by
    // its spelling before the disk is looked at.
    for (const char* bad : {"../secret.png", "pictures/../../x", "/etc/passwd", "pictures\\icon.png",
                            "pictures//icon.png", "./made.png", ""}) {
        SCOPED_TRACE(bad);
        // The fallback differs from the expected reason, so a load that succeeded could not pass
        // as a refusal.
        EXPECT_EQ(b.LoadBytes(bad).ReasonOr(AssetBundleError::Missing), AssetBundleError::BadName);
        EXPECT_FALSE(b.Contains(bad));
    }
    {
        ErrorLog log;
        // The first name is valid but its file is no picture, the second is refused as a name.
        // Both end in the placeholder with one error each.
        EXPECT_EQ(b.LoadSprite("notes.txt"), Sprite::Placeholder());
        EXPECT_EQ(b.LoadSprite("../made.png"), Sprite::Placeholder());
        EXPECT_EQ(log.errors.size(), 2u);
    }
    b.Unload(true);
    // The test still holds the texture through `icon`, so its memory lives on; unloading with true
    // marks it destroyed for every holder.
    EXPECT_TRUE(icon.Value()->IsDestroyed());
}

} // namespace
} // namespace Corvane::Engine::Testing

namespace Corvane::Engine::Testing {
namespace {

// A copied tree keeps every setting of the new drawn components.
TEST(ImageCopyTest, CopiesKeepTheirSettings) {
    HeadlessHarness h(DeviceProfile::ForWindow(64, 64, 160));
    GameObject* go = GameObject::Create("Node");
    auto* image = go->AddComponent<Image>();
    // A setting left at its default would look copied even if the copy skipped it, so a new
    // setting is only tested here once it gets another value.
    image->SetSprite(Sprite::Placeholder());
    image->SetType(Image::Type::Filled);
    image->SetFillMethod(Image::FillMethod::Radial90);
    image->SetFillOrigin(2);
    image->SetFillAmount(0.3f);
    image->SetFillClockwise(false);
    image->SetPreserveAspect(true);
    image->SetMaterial(Material::Create(Material::FourColorGradientShader));
    GameObject* lineObject = GameObject::Create("Line", go->transform());
    auto* line = lineObject->AddComponent<LineRenderer>();
    line->SetPositions({{1, 2, 0}, {3, 4, 0}});
    line->SetEndWidth(7);
    // The layer belongs to the child object and not to a component, so the copy has to carry over
    // object settings as well.
    lineObject->SetLayer(5);

    // One call copies the whole tree. The child is then looked up below the copy, since
    // `lineObject` still points to the original.
    GameObject* copy = Object::Instantiate(go);
    const auto* ci = copy->GetComponent<Image>();
    EXPECT_EQ(ci->sprite(), Sprite::Placeholder().get());
    EXPECT_EQ(ci->type(), Image::Type::Filled);
    EXPECT_EQ(ci->fillMethod(), Image::FillMethod::Radial90);
    EXPECT_EQ(ci->fillOrigin(), 2);
    EXPECT_FLOAT_EQ(ci->fillAmount(), 0.3f);
    EXPECT_FALSE(ci->fillClockwise());
    EXPECT_TRUE(ci->preserveAspect());
    EXPECT_EQ(ci->material(), image->material()) << "materials are shared, not copied";
    GameObject* lineCopy = copy->transform()->GetChild(0)->gameObject();
    EXPECT_EQ(lineCopy->GetComponent<LineRenderer>()->positionCount(), 2);
    EXPECT_EQ(lineCopy->GetComponent<LineRenderer>()->endWidth(), 7);
    EXPECT_EQ(lineCopy->layer(), 5);
}

} // namespace
} // namespace Corvane::Engine::Testing
