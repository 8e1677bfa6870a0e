// What the gradient effects cost per mesh build, paid on every drawn frame
// (meshes are not cached): the angled rewrite of a nine-sliced image (18
// triangles) by the number of stops, 2 to 10, and the radial one with 72
// points per ring and 3 stops. The angled cost grows with triangles x stops.

#include "core/runtime/Runtime.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/HeadlessHarness.h"
#include "engine/RectTransform.h"
#include "ui/elements/gradients/VaneBaseRadialGradientMeshEffect.h"
#include "ui/elements/gradients/VaneLinearGradientBase.h"

#include <benchmark/benchmark.h>

using namespace Corvane;
using namespace Corvane::Engine;
using namespace Corvane::UiElements;

namespace {

// A nine-sliced image's mesh: 16 vertices, 18 triangles.
VertexHelper SlicedMesh() {
    VertexHelper mesh;
    // The outer edges span 200 by 100 around the origin, the size given to the panel below, and
    // the inner lines lie 20 units in from each side.
    const float xs[] = {-100, -80, 80, 100}, ys[] = {-50, -30, 30, 50};
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 4; ++col) {
            // Vertices go in row by row, so the one at (row, col) has index row * 4 + col. The
            // triangles below rely on that order.
            mesh.AddVert({xs[col], ys[row], 0}, Color::white(), {col / 3.0f, row / 3.0f});
        }
    }
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            // The cell's first corner; a + 4 is the same column one row up. Row 1, column 2 gives
            // a = 6 and the triangles 6, 10, 11 and 11, 7, 6.
            const int a = row * 4 + col;
            mesh.AddTriangle(a, a + 4, a + 5);
            mesh.AddTriangle(a + 5, a + 1, a);
        }
    }
    return mesh;
}

void AngledGradientSliced(benchmark::State& state) {
    // Must be at least 2, as the positions below are divided by stops - 1.
    const int stops = static_cast<int>(state.range(0));
    const Core::InstalledRuntime run;
    HeadlessHarness harness;
    GameObject* object = GameObject::Create("Panel");
    object->rectTransform()->SetSizeDelta({200, 100});
    auto* effect = object->AddComponent<VaneLinearGradient>();
    effect->Data.SetAngle(30);
    std::vector<VaneGradientPoint> points;
    for (int i = 0; i < stops; ++i) {
        // Spreads the stops evenly from 0 to 1: five stops give 0, 0.25, 0.5, 0.75 and 1.
        const float p = static_cast<float>(i) / static_cast<float>(stops - 1);
        points.emplace_back(p, Color{p, 1 - p, 0.5f, 1});
    }
    effect->Data.SetPoints(points);
    const VertexHelper source = SlicedMesh();
    VertexHelper vh;
    for (auto _ : state) {
        // ModifyMesh rewrites the mesh in place, so each pass starts from a fresh copy; otherwise
        // it would work on the triangles of the pass before. The copy is part of the measured
        // time.
        vh = source;
        effect->ModifyMesh(vh);
        benchmark::DoNotOptimize(vh.vertices().data());
    }
    // Three indices make a triangle. The count is that of the last pass alone, not a sum over the
    // run.
    state.counters["triangles out"] = static_cast<double>(vh.indices().size() / 3);
    Object::DestroyImmediate(object);
}
BENCHMARK(AngledGradientSliced)->Arg(2)->Arg(5)->Arg(10)->Unit(benchmark::kMicrosecond);

void RadialGradient(benchmark::State& state) {
    const Core::InstalledRuntime run;
    HeadlessHarness harness;
    GameObject* object = GameObject::Create("Glow");
    object->rectTransform()->SetSizeDelta({200, 100});
    auto asset = std::make_shared<VaneRadialGradientScriptable>();
    asset->PointsCount = static_cast<std::uint32_t>(state.range(0));
    asset->Points = {{0, Color::white()}, {0.5f, Color::red()}, {1, Color::blue()}};
    auto* effect = object->AddComponent<VaneRadialGradientMeshEffect>(asset);
    VertexHelper vh;
    for (auto _ : state) {
        // Empties the mesh but keeps the same object, so the output of one pass does not add to
        // the next.
        vh.Clear();
        effect->ModifyMesh(vh);
        benchmark::DoNotOptimize(vh.vertices().data());
    }
    Object::DestroyImmediate(object);
}
BENCHMARK(RadialGradient)->Arg(72)->Unit(benchmark::kMicrosecond);

} // namespace
