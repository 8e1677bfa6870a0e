/*
 * Builds the mesh of one 200 x 100 graphic with gradient effects attached and checks the
 * positions, colours, uvs and indices that come out. BuildMesh passes a VertexHelper through the
 * effects on the object in turn, so a test that needs a particular input mesh adds FixedMesh
 * before the gradient. Themed tests also start a theme manager, switch its theme and compare the
 * graphic's dirty count before and after to see whether a rebuild was asked for. The last test
 * needs no scene: it reads gradient assets from JSON files in a temporary folder.
 */
#include "base/Exceptions.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/RectTransform.h"
#include "l10n_themes/ThemeFixtures.h"
#include "support/TempFiles.h"
#include "ui/elements/KitFixtures.h"
#include "ui/elements/gradients/UIGradientImageEffect.h"
#include "ui/elements/gradients/VaneBaseGradientMeshEffect.h"
#include "ui/elements/gradients/VaneBaseRadialGradientMeshEffect.h"
#include "ui/elements/gradients/VaneLinearGradientBase.h"
#include "ui/elements/gradients/VaneThemedLinearGradientSoBased.h"

#include <cmath>
#include <gtest/gtest.h>

namespace Corvane::UiElements {
namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::UIVertex;
using Engine::VertexHelper;
using Localization::Testing::Blue;
using Localization::Testing::Green;
using Localization::Testing::Red;
using Testing::KitScene;

// One step of an 8-bit colour channel, about 0.0039.
constexpr float Byte = 1.0f / 255.0f;

void ExpectColorNear(Color actual, Color expected, float tolerance = Byte) {
    EXPECT_NEAR(actual.r, expected.r, tolerance);
    EXPECT_NEAR(actual.g, expected.g, tolerance);
    EXPECT_NEAR(actual.b, expected.b, tolerance);
    EXPECT_NEAR(actual.a, expected.a, tolerance);
}

// A 200 x 100 plain graphic (rect from (-100, -50)) to put effects on.
class Gradients : public ::testing::Test {
protected:
    // The scene owns the object and destroys it, so the raw pointers kept here hold for the whole
    // test and must not be deleted.
    Gradients() {
        object = scene.Root("Graphic", {200, 100});
        graphic = object->AddComponent<Engine::Graphic>();
    }
    // Starts from an empty helper at every call, whatever the dirty count says, so the result
    // shows the effects as they are at that moment.
    VertexHelper Mesh() const {
        VertexHelper vh;
        graphic->BuildMesh(vh);
        return vh;
    }
    // `t` is the place of the triangle's first entry in the index list, so callers step by 3. The
    // result is half the cross product of two edges, without its sign: (0,0), (10,0), (0,10) gives
    // 10 * 10 / 2 = 50 in either winding. Summed over a mesh, an overlap makes the total too large
    // and a gap makes it too small.
    static float TriangleArea(const VertexHelper& vh, std::size_t t) {
        const auto& v = vh.vertices();
        const auto& i = vh.indices();
        const Engine::Vector3 a = v[i[t]].position, b = v[i[t + 1]].position, c = v[i[t + 2]].position;
        return std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
    }

    KitScene scene;
    GameObject* object = nullptr;
    Engine::Graphic* graphic = nullptr;
};

// A mesh effect that first sets a mesh of its own, so a gradient after it
// sees that mesh.
class FixedMesh : public Engine::Behaviour, public Engine::IMeshModifier {
public:
    static void DescribeCopy(Engine::CopyDescription<FixedMesh>& d) { d.Base<Engine::Behaviour>(); }
    VertexHelper Mesh;
    // Assigns a copy and drops the incoming mesh, so `Mesh` keeps its vertices and every build
    // starts from the same ones.
    void ModifyMesh(VertexHelper& vh) override { vh = Mesh; }
};

// Neither the type nor the positions are checked or held to a range here, so tests can pass 1.3,
// -0.5 or a type that does not exist.
std::shared_ptr<VaneGradientScriptable> Axis(VaneGradientType type, std::vector<VaneGradientPoint> points) {
    auto asset = std::make_shared<VaneGradientScriptable>();
    asset->Type = type;
    asset->Points = std::move(points);
    return asset;
}

TEST_F(Gradients, AnAxisGradientDrawsOnlyBetweenItsFirstAndLastStops) {
    struct Case {
        const char* name;
        VaneGradientType type;
        float first, last;
        // Worked out from the rect: 0.2 of the width is -100 + 0.2 * 200 = -60, and 0.2 of the
        // height is -50 + 0.2 * 100 = -30. A position outside 0 to 1 is held to the nearer end, so
        // -0.5 draws from -50 and 1.3 up to 50 or 100.
        float drawnFrom, drawnTo; // along the varying axis
    };
    const Case cases[] = {
        {"horizontal from 0.2", VaneGradientType::HorizontalLinear, 0.2f, 1.0f, -60, 100},
        {"horizontal, 1.3 held to 1", VaneGradientType::HorizontalLinear, 0.0f, 1.3f, -100, 100},
        {"vertical from 0.2", VaneGradientType::VerticalLinear, 0.2f, 1.0f, -30, 50},
        {"vertical, 1.3 held to 1", VaneGradientType::VerticalLinear, -0.5f, 1.3f, -50, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* effect =
            object->AddComponent<VaneGradientMeshEffect>(Axis(c.type, {{c.first, Red}, {c.last, Blue}}));
        const VertexHelper vh = Mesh();
        ASSERT_EQ(vh.vertices().size(), 4u);
        ASSERT_EQ(vh.indices().size(), 6u);
        const bool horizontal = c.type == VaneGradientType::HorizontalLinear;
        // Vertices come in pairs, one pair for each stop in order: 0 and 1 lie on the first stop's
        // line, 2 and 3 on the last one's.
        for (int i = 0; i < 4; ++i) {
            const UIVertex& v = vh.vertices()[i];
            EXPECT_FLOAT_EQ(horizontal ? v.position.x : v.position.y, i < 2 ? c.drawnFrom : c.drawnTo);
            EXPECT_EQ(v.color, i < 2 ? Red : Blue);
        }
        // Removed at once, or the next case's gradient would be given the mesh this one has
        // already narrowed.
        Engine::Object::DestroyImmediate(effect);
    }
}

TEST_F(Gradients, AnAxisGradientsUvsFollowTheMeshsOwnRangeAndABadTypeIsRejected) {
    auto* source = object->AddComponent<FixedMesh>();
    // Three corners only, with none at (100, -50). The uvs run from 0.25 to 0.75 across and from
    // 0.5 to 1 upwards, so a gradient that assumed 0 to 1 would give other values below.
    for (auto [x, y, u, v] :
         {std::array{-100.f, -50.f, 0.25f, 0.5f}, {-100, 50, 0.25f, 1}, {100, 50, 0.75f, 1}}) {
        source->Mesh.AddVert({x, y, 0}, Color::white(), {u, v});
    }
    source->Mesh.AddTriangle(0, 1, 2);
    auto* effect = object->AddComponent<VaneGradientMeshEffect>(
        Axis(VaneGradientType::HorizontalLinear, {{0, Red}, {0.5f, Green}, {1, Blue}}));
    const VertexHelper vh = Mesh();
    ASSERT_EQ(vh.vertices().size(), 6u);
    // Two bands between three stops, with six indices each. Band k uses 2k, 2k+1, 2k+3, 2k+3,
    // 2k+2, 2k, so k = 1 gives 2, 3, 5, 5, 4, 2. The single source triangle is replaced by strips
    // that cover its whole bounding box.
    EXPECT_EQ(vh.indices(), (std::vector<int>{0, 1, 3, 3, 2, 0, 2, 3, 5, 5, 4, 2}));
    // Vertex 2 is the lower one of the middle pair: u is 0.25 + 0.5 * (0.75 - 0.25) = 0.5, and v
    // is the mesh's lowest, 0.5. Vertex 5 is the upper one of the last pair and gets both maxima.
    EXPECT_FLOAT_EQ(vh.vertices()[2].uv0.x, 0.5f);
    EXPECT_FLOAT_EQ(vh.vertices()[2].uv0.y, 0.5f);
    EXPECT_FLOAT_EQ(vh.vertices()[5].uv0.x, 0.75f);
    EXPECT_FLOAT_EQ(vh.vertices()[5].uv0.y, 1.0f);

    // The bad type is accepted on assignment; the exception comes only when the mesh is built.
    effect->Scriptable = Axis(static_cast<VaneGradientType>(2), {{0, Red}, {1, Blue}});
    VertexHelper bad;
    EXPECT_THROW(graphic->BuildMesh(bad), Base::ArgumentOutOfRangeException);
}

// The three kinds sit on the same object with one stop each, so a change made by any of them to
// the counts, the indices or the first colour would show in the one mesh built at the end.
TEST_F(Gradients, FewerThanTwoStopsLeaveEveryKindsMeshUntouched) {
    const VertexHelper plain = Mesh();
    auto* axis =
        object->AddComponent<VaneGradientMeshEffect>(Axis(VaneGradientType::VerticalLinear, {{0, Red}}));
    auto* angled = object->AddComponent<VaneLinearGradient>();
    angled->Data.SetPoints({{0.5f, Red}});
    auto radialAsset = std::make_shared<VaneRadialGradientScriptable>();
    radialAsset->Points = {{0, Red}};
    object->AddComponent<VaneRadialGradientMeshEffect>(radialAsset);
    const VertexHelper vh = Mesh();
    EXPECT_EQ(vh.vertices().size(), plain.vertices().size());
    EXPECT_EQ(vh.indices(), plain.indices());
    EXPECT_EQ(vh.vertices()[0].color, Color::white());
    (void)axis;
}

TEST(AngledGradient, AnAngleNearAnOddMultipleOfNinetyMovesAwayFromIt) {
    // A line at an odd multiple of 90 degrees has no finite tangent, and the slope is worked out
    // from one. Angles close to it are pushed 0.2 further off on the side they are already on:
    // 89.9 goes to 89.7 and 270.1 to 270.3. Exactly on it, 90 and -90 move away from zero. Angles
    // near 0 or 180 stay as they are, as 0.1 does.
    const std::pair<float, float> cases[] = {{90, 90.2f}, {89.9f, 89.7f}, {-90, -90.2f}, {270.1f, 270.3f},
                                             {0, 0},      {180, 180},     {45, 45},      {0.1f, 0.1f}};
    for (auto [in, out] : cases) {
        EXPECT_NEAR(VaneLinearGradientBase::NudgedAngle(in), out, 1e-4) << in;
    }
}

TEST_F(Gradients, AtAngleZeroTwoStopsColourTheLowerCornersAndTheUpperOnesWithoutACut) {
    auto* effect = object->AddComponent<VaneLinearGradient>();
    effect->Data.SetPoints({{0, Red}, {1, Blue}});
    const VertexHelper vh = Mesh();
    // Each triangle has three vertices of its own here, unlike the shared ones of the axis
    // gradients. The stops at 0 and 1 fall on the lower and upper edges, so no line crosses the
    // inside of a triangle.
    ASSERT_EQ(vh.vertices().size(), 6u) << "two triangles, no cut vertex";
    for (const UIVertex& v : vh.vertices()) {
        EXPECT_EQ(v.color, v.position.y < 0 ? Red : Blue) << v.position.x << "," << v.position.y;
        EXPECT_TRUE(std::abs(v.position.x) == 100 && std::abs(v.position.y) == 50);
    }
}

// A nine-sliced image's mesh: a 4 x 4 grid of vertices, 9 quads, 18 triangles.
VertexHelper SlicedMesh() {
    VertexHelper mesh;
    // Borders 20 wide around a 160 x 60 centre, while the uvs advance in even thirds, so position
    // and uv are not proportional over the whole mesh.
    const float xs[] = {-100, -80, 80, 100}, ys[] = {-50, -30, 30, 50};
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 4; ++col) {
            mesh.AddVert({xs[col], ys[row], 0}, Color::white(), {col / 3.0f, row / 3.0f});
        }
    }
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            // `a` is the quad's lower left vertex, a + 1 the one to its right and a + 4 the one
            // above. Row 1, column 2 gives a = 6 and the triangles 6, 10, 11 and 11, 7, 6.
            const int a = row * 4 + col;
            mesh.AddTriangle(a, a + 4, a + 5);
            mesh.AddTriangle(a + 5, a + 1, a);
        }
    }
    return mesh;
}

TEST_F(Gradients, ThreeStopsOnASlicedImageColourEveryVertexLinearlyInItsOffset) {
    object->AddComponent<FixedMesh>()->Mesh = SlicedMesh();
    auto* effect = object->AddComponent<VaneLinearGradient>();
    const float angle = 30;
    effect->Data.SetAngle(angle);
    effect->Data.SetPoints({{0, Red}, {0.4f, Green}, {1, Blue}});
    const VertexHelper vh = Mesh();
    EXPECT_GT(vh.vertices().size(), 18u * 3) << "the stop lines cut triangles";
    // Lines of equal colour have the form y = k * x + b, with k the tangent of the angle (the
    // factor turns degrees into radians). The offset b is lowest at the corner (100, -50) and
    // highest at (-100, 50); at 30 degrees that is about -107.7 to 107.7. These corners are the
    // extremes only while k is not negative.
    const float k = std::tan(angle * 0.017453292f);
    const float bMin = -50 - k * 100, bMax = 50 + k * 100;
    float area = 0;
    for (std::size_t t = 0; t < vh.indices().size(); t += 3) {
        area += TriangleArea(vh, t);
    }
    // Cutting may add triangles but not area: the sum has to stay that of the 200 x 100 rect, with
    // no overlap and no hole.
    EXPECT_NEAR(area, 200 * 100, 0.05f) << "every area is covered once";
    for (const UIVertex& v : vh.vertices()) {
        // The vertex's offset as a share of the whole range. The centre (0, 0) gives s = 0.5,
        // which is past the stop at 0.4, so its colour is (0.5 - 0.4) / 0.6, a sixth of the way
        // from green to blue.
        const float s = (v.position.y - k * v.position.x - bMin) / (bMax - bMin);
        const Color expected =
            s <= 0.4f ? Color::Lerp(Red, Green, s / 0.4f) : Color::Lerp(Green, Blue, (s - 0.4f) / 0.6f);
        ExpectColorNear(v.color, expected, 1.5f * Byte);
    }
}

TEST_F(Gradients, ATriangleCutTwiceBecomesThreeTrianglesCoveringItOnce) {
    auto* source = object->AddComponent<FixedMesh>();
    source->Mesh.AddVert({0, 0, 0}, Color::white(), {0, 0});
    source->Mesh.AddVert({10, 0, 0}, Color::white(), {1, 0});
    source->Mesh.AddVert({0, 10, 0}, Color::white(), {0, 1});
    source->Mesh.AddTriangle(0, 1, 2);
    auto* effect = object->AddComponent<VaneLinearGradient>();
    // The range is taken from the mesh, where y runs from 0 to 10, so the middle stop is the line
    // y = 5. It crosses two edges, at (0, 5) and (5, 5), and leaves a triangle above and a
    // four-sided piece below, which takes two triangles: nine indices in all.
    effect->Data.SetPoints({{0, Red}, {0.5f, {1, 1, 1, 0.5f}}, {1, Blue}});
    const VertexHelper vh = Mesh();
    ASSERT_EQ(vh.indices().size(), 9u);
    float area = 0;
    for (std::size_t t = 0; t < 9; t += 3) {
        area += TriangleArea(vh, t);
    }
    EXPECT_NEAR(area, 50, 1e-4);
    for (const UIVertex& v : vh.vertices()) {
        if (v.position.y == 5) {
            EXPECT_NEAR(v.uv0.y, 0.5f, 1e-5) << "cut vertices take the edge's uv";
        }
    }
}

std::shared_ptr<VaneRadialGradientScriptable> Radial(std::uint32_t count) {
    auto asset = std::make_shared<VaneRadialGradientScriptable>();
    asset->PointsCount = count;
    // The last stop lies past the edge on purpose: it is held to 1, so its ring is expected on the
    // full ellipse and not 1.4 times as far out. The stop at 0 is the centre point.
    asset->Points = {{0, Red}, {0.5f, Green}, {1.4f, Blue}};
    return asset;
}

TEST_F(Gradients, ARadialGradientDrawsRingsOnTheInscribedEllipse) {
    auto* effect = object->AddComponent<VaneRadialGradientMeshEffect>(Radial(2));
    EXPECT_EQ(Mesh().vertices().size(), 4u) << "two points per ring: untouched";
    effect->Scriptable = Radial(72);
    const VertexHelper vh = Mesh();
    // One centre vertex, then 72 for each of the two rings: 145. Ring s starts at index 1 + (s -
    // 1) * 72, so the outer one begins at 73.
    ASSERT_EQ(vh.vertices().size(), 1u + 2 * 72);
    EXPECT_EQ(vh.indices().size(), 72u * 6 * 2);
    EXPECT_EQ(vh.vertices()[0].position, (Engine::Vector3{0, 0, 0}));
    for (int s = 1; s <= 2; ++s) {
        const float p = s == 1 ? 0.5f : 1.0f;
        for (int j = 0; j < 72; ++j) {
            const UIVertex& v = vh.vertices()[static_cast<std::size_t>(1 + (s - 1) * 72 + j)];
            const float theta = j * 5.0f * 0.017453292f;
            // Points are spaced evenly by their direction from the centre, 360 / 72 = 5 degrees
            // apart, so the direction has to be turned into the ellipse's own parameter first. At
            // 45 degrees phi is about 63.4, which gives x = y = 44.7 on the outer ring; using
            // theta directly would give (70.7, 35.4).
            const float phi = std::atan2(100 * std::sin(theta), 50 * std::cos(theta));
            EXPECT_NEAR(v.position.x, p * 100 * std::cos(phi), 1e-3);
            EXPECT_NEAR(v.position.y, p * 50 * std::sin(phi), 1e-3);
            EXPECT_EQ(v.color, s == 1 ? Green : Blue);
        }
    }
    for (const UIVertex& v : vh.vertices()) {
        EXPECT_LE(v.position.x * v.position.x / 10000 + v.position.y * v.position.y / 2500, 1 + 1e-5)
            << "nothing outside the last ring";
    }
}

TEST_F(Gradients, TheFourColourEffectPassesColoursWithoutAlphasAndIgnoresTinyChanges) {
    auto* effect = object->AddComponent<UIGradientImageEffect>();
    // Red, green and blue of the fourth colour arrive as the last component of uv1, uv2 and uv3.
    // Its alpha of 0.4 appears in none of them, and the vertex colour stays white.
    const Color c4{0.1f, 0.2f, 0.3f, 0.4f};
    effect->SetImageColor4(c4);
    const VertexHelper vh = Mesh();
    for (const UIVertex& v : vh.vertices()) {
        EXPECT_EQ(v.uv1, (Engine::Vector4{1, 0, 0, 0.1f}));
        EXPECT_EQ(v.uv2, (Engine::Vector4{0, 1, 0, 0.2f}));
        EXPECT_EQ(v.uv3, (Engine::Vector4{0, 0, 1, 0.3f}));
        EXPECT_EQ(v.color, Color::white());
    }
    const int dirty = graphic->verticesDirtyCount();
    // The change is measured squared: alpha differs by 0.000005, whose square is 2.5e-11 and under
    // the limit, so the setter leaves the graphic alone. A step of 0.01 squares to 1e-4 and marks
    // it dirty once.
    effect->SetImageColor1({1, 0, 0, 1.000005f});
    EXPECT_EQ(graphic->verticesDirtyCount(), dirty) << "within 1e-10: no rebuild";
    EXPECT_EQ(effect->ImageColor1(), Red);
    effect->SetImageColor1({1, 0, 0, 0.99f});
    EXPECT_EQ(graphic->verticesDirtyCount(), dirty + 1);
}

// Themed stops over the fixture's two themes: "Label" is red in the light
// theme and blue in the dark one (its module setting answers first);
// "Nowhere" is in neither.
class ThemedGradients : public Gradients {
protected:
    // Must stay above `manager`: members are initialised in the order they are declared, and the
    // manager is started with this one's Provider.
    Localization::Testing::SavedPreferences saved;
    std::shared_ptr<Localization::ThemeManager> manager = Localization::Testing::StartManager(saved.Provider);

    // Makes a new asset at each call, so two calls give equal contents in different objects. The
    // key that is missing sits between two that are found, which shows that its neighbours keep
    // their colours and places.
    static std::shared_ptr<VaneThemedGradientScriptable> Keys() {
        auto asset = std::make_shared<VaneThemedGradientScriptable>();
        asset->Type = VaneGradientType::VerticalLinear;
        asset->Points = {{0, "Label"}, {0.6f, "Nowhere"}, {1, "Label"}};
        return asset;
    }
};

TEST_F(ThemedGradients, AMissingKeyDrawsTransparentBlackAtItsPlaceAndAThemeChangeRebuildsOnce) {
    // The object is switched off while the effect is added, so the effect first becomes active
    // with its keys in place.
    object->SetActive(false);
    auto* effect = object->AddComponent<VaneThemedGradientMeshEffect>(Keys());
    object->SetActive(true);
    VertexHelper vh = Mesh();
    ASSERT_EQ(vh.vertices().size(), 6u);
    EXPECT_EQ(vh.vertices()[0].color, Red);
    EXPECT_EQ(vh.vertices()[2].color, Color::clear());
    // Vertex 2 belongs to the second stop: -50 + 0.6 * 100 = 10.
    EXPECT_FLOAT_EQ(vh.vertices()[2].position.y, 10) << "at its own position";
    const int dirty = graphic->verticesDirtyCount();
    manager->SetTheme(1);
    EXPECT_EQ(graphic->verticesDirtyCount(), dirty + 1);
    EXPECT_EQ(Mesh().vertices()[0].color, Blue);
    effect->SetDataScriptable(Keys());
    EXPECT_EQ(graphic->verticesDirtyCount(), dirty + 1) << "the same theme: nothing rebuilt";
}

TEST_F(ThemedGradients, ManualInitialiseBuildsAtTheFirstMeshAndThenIgnoresThemeChanges) {
    object->SetActive(false);
    auto radialKeys = std::make_shared<VaneThemesRadialGradientScriptable>();
    radialKeys->PointsCount = 8;
    radialKeys->Points = {{0, "Label"}, {1, "Label"}};
    // With `true` the effect waits for the first mesh. The theme is switched before that mesh is
    // built, so blue shows that the keys were not resolved when the effect was added or activated.
    auto* axis = object->AddComponent<VaneThemedGradientMeshEffect>(Keys(), true);
    object->SetActive(true);
    manager->SetTheme(1);
    EXPECT_EQ(Mesh().vertices()[0].color, Blue) << "built at the first mesh, in the theme of then";
    manager->SetTheme(0);
    EXPECT_EQ(Mesh().vertices()[0].color, Blue) << "theme changes are not followed";
    // Taken off so that the radial effect below starts from the plain graphic.
    Engine::Object::DestroyImmediate(axis);

    auto* radial = object->AddComponent<VaneThemedRadialGradientMeshEffect>(radialKeys);
    // Eight points and one ring make nine vertices, so index 8 is the ring's last point, coloured
    // by the stop at 1.
    EXPECT_EQ(Mesh().vertices()[8].color, Red);
    manager->SetTheme(1);
    EXPECT_EQ(Mesh().vertices()[8].color, Blue) << "a subscribed radial follows";
    (void)radial;
}

TEST_F(ThemedGradients, AnAngledStopWhoseKeyFindsNothingMovesToZeroInTransparentBlack) {
    auto asset = std::make_shared<VaneThemedLinearGradientDataSo>();
    asset->Data.SetThemePoints({{0.2f, "Label"}, {0.7f, "Nowhere"}});
    // Unlike the axis gradients above, which keep a missing key's stop at its position, the angled
    // data moves it from 0.7 to 0. The stops stay in the order they were given and are not sorted
    // again.
    EXPECT_EQ(asset->Data.Points(), (std::vector<VaneGradientPoint>{{0.2f, Red}, {0, Color::clear()}}));
    manager->SetTheme(1);
    EXPECT_EQ(asset->Data.Points()[0].Color, Blue) << "resolved at each read";
    object->SetActive(false);
    auto* effect = object->AddComponent<VaneThemedLinearGradientSoBased>(asset);
    object->SetActive(true);
    const int dirty = graphic->verticesDirtyCount();
    manager->SetTheme(0);
    EXPECT_EQ(graphic->verticesDirtyCount(), dirty + 1);
    EXPECT_EQ(effect->AppliedTheme(), 0);
}

TEST(GradientAssets, AssetsReadByNameAndABrokenOneIsAFailure) {
    Tests::TempDirectory folder;
    folder.Write("warm.json", R"({"Type": "VerticalLinear", "Points": [{"Position": 0, "Color": "#FF0000"},
                                  {"Position": 1, "Color": "#0000FF80"}]})");
    folder.Write("keys.json", R"({"PointsCount": 36, "Points": [{"Position": 0.5, "ColorKey": "Label"}]})");
    // Well-formed JSON with an unknown type, whereas cut.json ends in the middle of an object.
    // Both have to come back as a failed result and not as an exception or a half-filled asset.
    folder.Write("broken.json", R"({"Type": "Diagonal", "Points": []})");
    folder.Write("cut.json", R"({"Angle": 30, "Points": [{"Position": 0.5)");
    // Assets are asked for without the extension. The result holds a pointer to the asset, hence
    // the double dereference, and has to be asserted before it is read.
    const auto warm = LoadGradientAsset<VaneGradientScriptable>(folder.Path(), "warm");
    ASSERT_TRUE(warm);
    EXPECT_EQ((*warm)->Type, VaneGradientType::VerticalLinear);
    // The last two hex digits are the alpha: 80 is 128, so 128 / 255, about 0.5.
    EXPECT_EQ((*warm)->Points[1].Color, (Color{0, 0, 1, 128 / 255.0f}));
    const auto keys = LoadGradientAsset<VaneThemesRadialGradientScriptable>(folder.Path(), "keys");
    ASSERT_TRUE(keys);
    EXPECT_EQ((*keys)->PointsCount, 36u);
    EXPECT_EQ((*keys)->Points[0].ColorKey, "Label");
    const auto broken = LoadGradientAsset<VaneGradientScriptable>(folder.Path(), "broken");
    ASSERT_FALSE(broken);
    EXPECT_EQ(broken.Error().message, "broken.json: \"Type\" has no known value");
    EXPECT_FALSE(LoadGradientAsset<VaneLinearGradientDataSo>(folder.Path(), "cut"));
    const auto missing = LoadGradientAsset<VaneLinearGradientDataSo>(folder.Path(), "none");
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.Error().reason, GradientAssetError::Unreadable);
}

} // namespace
} // namespace Corvane::UiElements
