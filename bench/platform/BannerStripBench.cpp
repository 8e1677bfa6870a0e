#include "engine/Canvas.h"
#include "engine/Color.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/HeadlessHarness.h"
#include "engine/RectTransform.h"
#include "platform/native/desktop/DesktopAdverts.h"

#include <benchmark/benchmark.h>
#include <vector>

namespace {

using namespace Corvane;

// A frame of a screen the size of the game window (a toolbar, a bar and a
// 9 x 12 board of cells, one of which changes colour every frame so that
// each frame is drawn), with the desktop host's banner strip and without.
// The strip must cost under 0.1 ms a frame.
void BM_GameWindowFrameWithBannerStrip(benchmark::State& state) {
    const bool strip = state.range(0) != 0;
    Engine::HeadlessHarness harness;
    Engine::GameObject* root = Engine::GameObject::Create("Window");
    root->AddComponent<Engine::Canvas>();
    std::vector<Engine::Graphic*> cells;
    for (int i = 0; i < 9 * 12; ++i) {
        Engine::GameObject* cell = Engine::GameObject::Create("Cell", root->transform());
        Engine::RectTransform* rect = cell->rectTransform();
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({0, 0});
        rect->SetSizeDelta({38, 38});
        rect->SetAnchoredPosition(
            {22.f + 41.f * static_cast<float>(i % 9), 160.f + 41.f * static_cast<float>(i / 9)});
        cells.push_back(cell->AddComponent<Engine::Graphic>());
    }
    for (float y : {0.f, 611.f}) {
        Engine::GameObject* bar = Engine::GameObject::Create("Bar", root->transform());
        bar->rectTransform()->SetAnchorMin({0, 0});
        bar->rectTransform()->SetAnchorMax({1, 0});
        bar->rectTransform()->SetPivot({0.5f, 0});
        bar->rectTransform()->SetSizeDelta({0, 56});
        bar->rectTransform()->SetAnchoredPosition({0, y});
        bar->AddComponent<Engine::Graphic>()->SetColor(Engine::Color::FromBytes(0xF4, 0xF6, 0xFA));
    }
    Platform::DesktopAdverts adverts([](std::string, std::string) {}, 3,
                                     Platform::DesktopAdverts::RewardedEnd::Complete);
    if (strip) {
        adverts.ShowBanner("bottom", false, 66, 0);
    }
    harness.Step(2);
    int frame = 0;
    for (auto _ : state) {
        cells[0]->SetColor(frame++ % 2 == 0 ? Engine::Color::white()
                                            : Engine::Color::FromBytes(0xB4, 0xDC, 0xF0));
        harness.Step(1);
    }
    adverts.HideBanner();
    Engine::Object::DestroyImmediate(root);
}
BENCHMARK(BM_GameWindowFrameWithBannerStrip)->ArgName("strip")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace
