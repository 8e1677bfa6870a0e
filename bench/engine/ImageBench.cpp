// What the drawing of pictures costs: a frame of sliced images with masked
// children (drawing only, the tree unchanged), the upload of a large texture
// after a change, rendering a subtree into a 512 picture, and a board's tiled
// grid scrolled every frame. Sizes grow by four (the grid by rows) to show how
// the cost follows the count.

#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/HeadlessHarness.h"
#include "engine/RectTransform.h"
#include "engine/RenderTarget.h"
#include "engine/Texture2D.h"
#include "engine/TextureImage.h"
#include "engine/Transform.h"
#include "engine/demo/Gallery.h"
#include "engine/image/RawImage.h"
#include "engine/render/RenderCapture.h"

#include <benchmark/benchmark.h>

using namespace Corvane::Engine;

namespace {
const DeviceProfile Tablet = DeviceProfile::ForWindow(1024, 1024, 160);
} // namespace

// Args: sliced images, masked children (in rect masks of ten).
static void SlicedAndMaskedFrame(benchmark::State& state) {
    HeadlessHarness h(Tablet);
    Demo::BuildImageLoad(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    h.Step(2);
    for (auto _ : state) {
        h.host().Render();
    }
    state.counters["images"] = static_cast<double>(state.range(0));
    state.counters["masked"] = static_cast<double>(state.range(1));
}
BENCHMARK(SlicedAndMaskedFrame)
    ->Args({125, 12})
    ->Args({500, 50})
    ->Args({2000, 200})
    ->Unit(benchmark::kMillisecond);

// A changed side × side texture drawn once: the upload and one quad.
static void UploadTexture(benchmark::State& state) {
    const int side = static_cast<int>(state.range(0));
    auto target = RenderTarget::CreateOffscreen(64, 64);
    auto texture = Texture2D::Create(side, side, TextureFormat::RGBA32, 1, false);
    const std::vector<TargetVertex> quad = {{0, 0, 255, 255, 255, 255, 0, 0},
                                            {0, 64, 255, 255, 255, 255, 0, 1},
                                            {64, 64, 255, 255, 255, 255, 1, 1},
                                            {64, 0, 255, 255, 255, 255, 1, 0}};
    const std::vector<int> indices = {0, 1, 2, 2, 3, 0};
    for (auto _ : state) {
        texture->image()->pixels()[0] += 1;
        texture->Apply();
        target->DrawGeometry(texture->image().get(), quad, indices);
        target->Flush();
    }
    state.SetBytesProcessed(state.iterations() * side * side * 4);
}
BENCHMARK(UploadTexture)->Arg(256)->Arg(512)->Arg(1024)->Unit(benchmark::kMillisecond);

// The gallery's board canvas (81 sliced cells) into a square picture.
static void RenderSubtreeToTexture(benchmark::State& state) {
    const int side = static_cast<int>(state.range(0));
    HeadlessHarness h(Tablet);
    GameObject* canvas = Demo::BuildImageLoad(81, 0);
    h.Step(2);
    Transform* root = canvas->transform()->GetChild(0);
    for (auto _ : state) {
        benchmark::DoNotOptimize(RenderCapture::RenderSubtree(root, side, side));
    }
}
BENCHMARK(RenderSubtreeToTexture)->Arg(128)->Arg(256)->Arg(512)->Unit(benchmark::kMillisecond);

// A board's grid as one repeating texture over nine columns and `rows` rows
// of 80-pixel cells (a tall phone shows about 16 of them), its bottom on the
// screen, scrolled a pixel every frame. Arg: rows.
static void ScrolledTiledGridFrame(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    HeadlessHarness h(DeviceProfile::ForWindow(720, 1280, 320));
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    RectTransform* grid = GameObject::Create("Grid", canvas->transform())->rectTransform();
    grid->SetAnchorMin({0.5f, 0});
    grid->SetAnchorMax({0.5f, 0});
    grid->SetPivot({0.5f, 0});
    grid->SetSizeDelta({720, static_cast<float>(rows) * 80});
    auto texture = Texture2D::Create(80, 80, TextureFormat::RGBA32, 1, false);
    texture->SetWrapMode(TextureWrapMode::Repeat);
    texture->Apply();
    auto* image = grid->gameObject()->AddComponent<RawImage>();
    image->SetTexture(texture);
    image->SetUvRect({0, 0, 9, static_cast<float>(rows)});
    h.Step(2);
    float y = 0;
    for (auto _ : state) {
        y = y > -80 ? y - 1 : 0;
        grid->SetAnchoredPosition({0, y});
        h.host().Render();
    }
    state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(ScrolledTiledGridFrame)->Arg(300)->Arg(3000)->Arg(7000)->Arg(10000)->Unit(benchmark::kMillisecond);
