// The liquid of a flask as quads: plain geometry checked for what a player
// sees, each layer's share of the flask and a level surface while tilted;
// then the same quads drawn by a flask's graphic as it turns in the scene.
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/HeadlessHarness.h"
#include "engine/RectTransform.h"
#include "events/water_sort/ui/flasks/WaterSortFlaskMeshEffect.h"
#include "events/water_sort/ui/flasks/WaterSortFlaskSurface.h"
#include "events/water_sort/ui/flasks/WaterSortLiquidMesh.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <numbers>
#include <vector>

namespace Corvane::Tallyrun::Events::WaterSort::Tests {
namespace {

using Engine::Vector2;
using namespace WaterSortLiquidMeshes;

constexpr float W = 40;
constexpr float H = 100;

float Area(const WaterSortLiquidQuad& q) {
    const Vector2 p[4] = {q.BL, q.TL, q.TR, q.BR};
    float twice = 0;
    for (int i = 0; i < 4; ++i) {
        twice += p[i].x * p[(i + 1) % 4].y - p[(i + 1) % 4].x * p[i].y;
    }
    return std::abs(twice) / 2;
}

void ExpectPoint(Vector2 got, Vector2 wanted, const char* what) {
    EXPECT_NEAR(got.x, wanted.x, 1e-4) << what;
    EXPECT_NEAR(got.y, wanted.y, 1e-4) << what;
}

TEST(WaterSortLiquidMesh, UprightLayersAreStackedRectanglesWithTheirLevelsAsTextureRows) {
    const std::vector<float> levels{0.25f, 0.5f};
    const auto mesh = Build(levels, W, H, 0);
    ASSERT_EQ(mesh.Quads.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const float l = i == 0 ? 0 : 0.25f;
        const float f = levels[i];
        const auto& q = mesh.Quads[i];
        ExpectPoint(q.BL, {0, H * l}, "bottom left");
        ExpectPoint(q.TL, {0, H * f}, "top left");
        ExpectPoint(q.TR, {W, H * f}, "top right");
        ExpectPoint(q.BR, {W, H * l}, "bottom right");
        ExpectPoint(q.UvBL, {0, l}, "uv bottom left");
        ExpectPoint(q.UvTL, {0, f}, "uv top left");
        ExpectPoint(q.UvTR, {1, f}, "uv top right");
        ExpectPoint(q.UvBR, {1, l}, "uv bottom right");
        EXPECT_NEAR(q.TL.y - q.BL.y, 0.25f * H, 1e-4);
    }
}

// Tilted both ways: every layer keeps its share of the flask and its top
// lies level in the world.
TEST(WaterSortLiquidMesh, ATiltedLayerKeepsItsAreaAndALevelTop) {
    struct Case {
        const char* Name;
        std::vector<float> Levels;
        float Degrees;
    };
    const Case cases[] = {
        {"bands thicker than the rise", {0.25f, 0.5f, 0.75f}, 20},
        {"a first wedge, tilted left", {0.05f}, 30},
        {"a first wedge, tilted right", {0.05f}, 330},
        {"a wedge growing, tilted left", {0.05f, 0.08f}, 30},
        {"a wedge growing, tilted right", {0.05f, 0.08f}, 330},
        {"a thin layer on a wedge", {0.05f, 0.06f}, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const auto mesh = Build(c.Levels, W, H, c.Degrees);
        ASSERT_EQ(mesh.Quads.size(), c.Levels.size());
        const float theta = c.Degrees * std::numbers::pi_v<float> / 180;
        float lower = 0;
        for (std::size_t i = 0; i < c.Levels.size(); ++i) {
            EXPECT_NEAR(Area(mesh.Quads[i]), W * H * (c.Levels[i] - lower), 1e-4 * W * H) << "layer " << i;
            lower = c.Levels[i];
            const auto& line = mesh.Lines[i];
            const float dx = line.Pos11.x - line.Pos01.x;
            const float dy = line.Pos11.y - line.Pos01.y;
            EXPECT_NEAR(std::sin(theta) * dx + std::cos(theta) * dy, 0, 1e-4) << "layer " << i << " level";
        }
    }
}

TEST(WaterSortLiquidMesh, TheTopEllipseIsHiddenWithoutLiquidAndFollowsTheRoundBottomBelowHalfTheWidth) {
    const auto empty = Build({}, W, H, 0);
    EXPECT_TRUE(empty.Quads.empty());
    const auto none = TopSurface(empty.Lines, W);
    EXPECT_FALSE(none.Visible);
    ExpectPoint(none.Position, {W / 2, 0}, "hidden at the bottom's middle");
    struct Case {
        float Level;
        float Width;
    };
    // r = 20: at 10 the chord 2·√(400 − 100); from 20 up the line's length.
    for (const Case& c : {Case{0.1f, 2 * std::sqrt(300.0f)}, Case{0.2f, W}, Case{0.6f, W}}) {
        SCOPED_TRACE(c.Level);
        const std::vector<float> levels{c.Level};
        const auto surface = TopSurface(Build(levels, W, H, 0).Lines, W);
        EXPECT_TRUE(surface.Visible);
        ExpectPoint(surface.Position, {W / 2, H * c.Level}, "on the top line's middle");
        EXPECT_NEAR(surface.Width, c.Width, 1e-3);
    }
}

// One ellipse on each boundary between two layers, none on the top line
// (the top ellipse's), upright or tilted: on the line's middle and as wide
// as the line, which a tilt lengthens.
TEST(WaterSortLiquidMesh, EachBoundaryBetweenLayersHasAnEllipseOnItsLinesMiddleAsWideAsTheLine) {
    struct Case {
        const char* Name;
        std::vector<float> Levels;
        float Tilt;
        std::size_t Count;
    };
    for (const Case& c : {Case{"no liquid", {}, 0, 0}, Case{"one layer", {0.25f}, 0, 0},
                          Case{"three upright", {0.25f, 0.5f, 0.75f}, 0, 2},
                          Case{"three tilted", {0.25f, 0.5f, 0.75f}, 20, 2}}) {
        SCOPED_TRACE(c.Name);
        const auto mesh = Build(c.Levels, W, H, c.Tilt);
        const auto boundaries = InternalSurfaces(mesh.Lines);
        ASSERT_EQ(boundaries.size(), c.Count);
        for (std::size_t i = 0; i < boundaries.size(); ++i) {
            const WaterSortLiquidLine& line = mesh.Lines[i];
            ExpectPoint(boundaries[i].Position,
                        {(line.Pos01.x + line.Pos11.x) / 2, (line.Pos01.y + line.Pos11.y) / 2}, "middle");
            EXPECT_NEAR(boundaries[i].Width,
                        std::hypot(line.Pos11.x - line.Pos01.x, line.Pos11.y - line.Pos01.y), 1e-4);
            if (c.Tilt == 0) {
                EXPECT_NEAR(boundaries[i].Width, W, 1e-4);
                EXPECT_NEAR(boundaries[i].Position.y, H * c.Levels[i], 1e-4);
            } else {
                EXPECT_GT(boundaries[i].Width, W) << "a tilted line is longer than the flask is wide";
            }
        }
    }
}

// A 40 x 100 liquid rectangle (pivot in the middle) inside a flask that the
// test turns, its graphic's mesh as the engine would ask for it.
class FlaskMeshEffectTest : public ::testing::Test {
protected:
    FlaskMeshEffectTest() {
        Engine::GameObject* flask = Engine::GameObject::Create("Flask");
        parent = flask->rectTransform();
        Engine::GameObject* liquid = Engine::GameObject::Create("Liquid");
        liquid->transform()->SetParent(parent, false);
        liquid->rectTransform()->SetSizeDelta({W, H});
        graphic = liquid->AddComponent<Engine::Graphic>();
        effect = liquid->AddComponent<WaterSortFlaskMeshEffect>();
        effect->Initialize(4);
    }
    Engine::VertexHelper Mesh() const {
        Engine::VertexHelper vh;
        graphic->BuildMesh(vh);
        return vh;
    }

    Engine::HeadlessHarness harness;
    Engine::RectTransform* parent = nullptr;
    Engine::Graphic* graphic = nullptr;
    WaterSortFlaskMeshEffect* effect = nullptr;
    const Engine::Color red{1, 0, 0};
    const Engine::Color blue{0, 0, 1};
};

TEST_F(FlaskMeshEffectTest, TheGraphicsRectangleGivesWayToOneQuadPerLayerInItsColourAndATopEllipse) {
    EXPECT_TRUE(Mesh().vertices().empty()) << "an empty flask draws nothing, not the plain rectangle";
    effect->UpdateData({red, blue});
    const auto vh = Mesh();
    ASSERT_GE(vh.vertices().size(), 9u) << "two quads and the ellipse";
    const float h = H * WaterSortFlaskMeshEffect::MaxLayerSpace;
    // From the rectangle's lower-left corner, each layer a quarter of what a
    // full flask fills.
    const Vector2 wanted[8] = {{-W / 2, -H / 2},        {-W / 2, -H / 2 + h / 4}, {W / 2, -H / 2 + h / 4},
                               {W / 2, -H / 2},         {-W / 2, -H / 2 + h / 4}, {-W / 2, -H / 2 + h / 2},
                               {W / 2, -H / 2 + h / 2}, {W / 2, -H / 2 + h / 4}};
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        ExpectPoint({vh.vertices()[i].position.x, vh.vertices()[i].position.y}, wanted[i], "corner");
        EXPECT_EQ(vh.vertices()[i].color, i < 4 ? red : blue);
    }
    EXPECT_NE(vh.vertices()[8].color, blue) << "the ellipse is lighter than the top layer";
    EXPECT_NEAR(vh.vertices()[8].position.y, -H / 2 + h / 2, 1e-4) << "on the top line";
}

TEST_F(FlaskMeshEffectTest, TheLiquidStaysLevelInTheWorldWhateverTurnsTheFlask) {
    effect->UpdateData({red, blue});
    struct Case {
        float Parent;
        float Own;
    };
    for (const Case& c : {Case{30, 0}, Case{20, 10}, Case{-70, 0}, Case{0, 45}}) {
        SCOPED_TRACE(c.Parent + c.Own);
        parent->SetLocalEulerAngles({0, 0, c.Parent});
        graphic->rectTransform()->SetLocalEulerAngles({0, 0, c.Own});
        const auto vh = Mesh();
        const float theta = (c.Parent + c.Own) * std::numbers::pi_v<float> / 180;
        const auto worldY = [&](int i) {
            const auto p = vh.vertices()[static_cast<std::size_t>(i)].position;
            return p.x * std::sin(theta) + p.y * std::cos(theta);
        };
        ASSERT_GE(vh.vertices().size(), 8u);
        EXPECT_NEAR(worldY(1), worldY(2), 1e-3) << "first top";
        EXPECT_NEAR(worldY(5), worldY(6), 1e-3) << "second top";
        ASSERT_GE(vh.vertices().size(), 11u) << "and the ellipse's rim";
        // The rim starts at one end of the long axis; the other end is the
        // rim's farthest corner from it.
        const auto& v = vh.vertices();
        std::size_t far = 8;
        for (std::size_t i = 9; i < v.size(); ++i) {
            const auto d = [&](std::size_t k) {
                return std::hypot(v[k].position.x - v[8].position.x, v[k].position.y - v[8].position.y);
            };
            far = d(i) > d(far) ? i : far;
        }
        EXPECT_NEAR(worldY(8), worldY(static_cast<int>(far)), 1e-3) << "the ellipse's long axis is level too";
        EXPECT_NEAR(std::remainder(effect->Angle() - (c.Parent + c.Own), 360.0f), 0, 1e-3);
    }
}

// The glass's inside is the liquid rectangle, and the liquid clips itself
// to it: a turned flask's level top and ellipse reach past its corners.
TEST_F(FlaskMeshEffectTest, ATurnedFlasksLiquidIsCutToItsRectangleWithoutAMask) {
    effect->UpdateData({red, blue, red, blue});
    for (const float degrees : {0.0f, 20.0f, -45.0f, 70.0f, 89.0f}) {
        SCOPED_TRACE(degrees);
        parent->SetLocalEulerAngles({0, 0, degrees});
        const auto vh = Mesh();
        ASSERT_FALSE(vh.vertices().empty());
        for (const auto& vertex : vh.vertices()) {
            EXPECT_GE(vertex.position.x, -W / 2 - 1e-3f);
            EXPECT_LE(vertex.position.x, W / 2 + 1e-3f);
            EXPECT_GE(vertex.position.y, -H / 2 - 1e-3f);
            EXPECT_LE(vertex.position.y, H / 2 + 1e-3f);
        }
        EXPECT_EQ(vh.indices().size() % 3, 0u);
    }
}

// A fill into a flask whose earlier fill still runs lasts as long as the
// longer of the earlier one's time left and its own (a layer each 0.3 s);
// a fill's time runs only once its rise has begun.
TEST_F(FlaskMeshEffectTest, ASecondFillAnswersTheLongerOfTheTimeLeftAndItsOwn) {
    struct Case {
        const char* Name;
        std::uint32_t First;
        float Delay;
        float Elapsed;
        std::uint32_t Second;
        float Lasts;
    };
    constexpr float Frame = 0.02f;
    for (const Case& c : {Case{"the first has longer to go", 3, 0, 0.3f, 1, 0.6f},
                          Case{"the second is longer", 1, 0, 0.2f, 2, 0.6f},
                          Case{"the first still waits for its rise", 2, 0.2f, 0.1f, 1, 0.6f}}) {
        SCOPED_TRACE(c.Name);
        EXPECT_NEAR(effect->AddColorAnimated(c.Delay, c.First), 0.3f * static_cast<float>(c.First), 1e-5);
        harness.Step(static_cast<int>(c.Elapsed / Frame + 0.5f), Frame);
        EXPECT_NEAR(effect->AddColorAnimated(0, c.Second), c.Lasts, 1e-3);
        EXPECT_EQ(effect->AddColorAnimationCount(), 2);
        effect->EndColorAnimation();
        EXPECT_EQ(effect->AddColorAnimationCount(), 1) << "the other still runs";
        effect->EndColorAnimation();
        EXPECT_EQ(effect->AddColorAnimationCount(), 0);
        EXPECT_EQ(effect->AddColorAnimationDuration(), 0) << "nothing left to run";
    }
}

// After the two layers' quads and the top ellipse, the boundary between
// them: the lower half of an ellipse in the upper layer's colour, from the
// line between them down into the layer below.
TEST_F(FlaskMeshEffectTest, TheBoundaryBetweenTwoLayersBulgesInTheUpperOnesColourIntoTheLowerOne) {
    effect->UpdateData({red, blue});
    const auto vh = Mesh();
    const std::size_t top = 16;
    const std::size_t half = 9;
    ASSERT_EQ(vh.vertices().size(), 8 + top + half) << "two quads, the top ellipse and one boundary";
    const float line = -H / 2 + H * WaterSortFlaskMeshEffect::MaxLayerSpace / 4;
    float lowest = line;
    for (std::size_t i = 8 + top; i < vh.vertices().size(); ++i) {
        EXPECT_EQ(vh.vertices()[i].color, blue);
        EXPECT_LE(vh.vertices()[i].position.y, line + 1e-4) << "below the first layer's top";
        lowest = std::min(lowest, vh.vertices()[i].position.y);
    }
    EXPECT_NEAR(lowest, line - W / 2 * WaterSortFlaskMeshEffect::SurfaceAspect, 1e-3)
        << "half its height deep";
}

// Liquid flowing in sets the surfaces waving: the start phase, then the idle
// one while the fill runs, the end phase after the idle period that follows
// its last frame, then still, the mesh rippled meanwhile and level again after. A turn of the
// device stills them at once.
TEST_F(FlaskMeshEffectTest, AFillWavesTheSurfacesWhileItRunsAndATurnStillsThemAtOnce) {
    constexpr float Frame = 0.02f;
    const auto steps = [](float seconds) { return static_cast<int>(seconds / Frame + 0.5f); };
    effect->UpdateData({red, blue});
    const auto still = Mesh().vertices();
    WaterSortFlaskSurface* surface = effect->Surface();
    ASSERT_NE(surface, nullptr);
    EXPECT_FALSE(surface->IsWaving());
    effect->AddColorAnimated(0, 2);
    harness.Step(steps(0.3f), Frame);
    EXPECT_TRUE(surface->IsWaving());
    EXPECT_GT(surface->WaveHeight(), 0.5f) << "past its start, idling";
    const auto waving = Mesh().vertices();
    ASSERT_EQ(waving.size(), still.size());
    float moved = 0;
    for (std::size_t i = 8; i < still.size(); ++i) {
        moved = std::max(moved, std::abs(waving[i].position.y - still[i].position.y));
    }
    EXPECT_GT(moved, 0.1f) << "the ellipses ripple";
    // The fill's 0.6 s, at most two idle periods of 0.3 s after its last
    // request, and the end's 0.2 s.
    harness.Step(steps(0.3f + 0.6f + 0.2f + 0.1f), Frame);
    EXPECT_FALSE(surface->IsWaving());
    EXPECT_EQ(surface->WaveHeight(), 0);
    const auto settled = Mesh().vertices();
    for (std::size_t i = 0; i < still.size(); ++i) {
        EXPECT_NEAR(settled[i].position.y, still[i].position.y, 1e-4) << i;
    }
    effect->EndColorAnimation();

    effect->AddColorAnimated(0, 3);
    harness.Step(steps(0.2f), Frame);
    ASSERT_TRUE(surface->IsWaving());
    effect->OnOrientationChanged();
    EXPECT_FALSE(surface->IsWaving());
    EXPECT_EQ(surface->WaveHeight(), 0) << "still at once";
}

} // namespace
} // namespace Corvane::Tallyrun::Events::WaterSort::Tests
