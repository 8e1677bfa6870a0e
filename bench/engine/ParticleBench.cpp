// What live particles cost per frame: the simulation alone, and simulation
// with the frame drawn into an offscreen target. 500 to 5,000 particles in
// one system.

#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/HeadlessHarness.h"
#include "engine/RectTransform.h"
#include "engine/particles/ParticleSystem.h"

#include <benchmark/benchmark.h>

using namespace Corvane::Engine;

namespace {

// Measures a frame's particle cost in two steps, simulation alone and then simulation plus
// drawing. This helper fills one system with a single burst of `count` particles on a canvas, and
// each benchmark calls it after building its harness, steps once untimed, then advances the
// particles by 1/60 s per iteration. Comparing the two results at the same count gives the share
// of the drawing.
ParticleSystem* Fill(int count) {
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    GameObject* go = GameObject::Create("Particles", canvas->transform());
    go->rectTransform()->SetSizeDelta({750, 1334});
    auto* p = go->AddComponent<ParticleSystem>();
    p->SetUseAutoRandomSeed(false);
    p->main().playOnAwake = false;
    p->main().maxParticles = count;
    // Must be far longer than any run: at 1/60 s a step, 1e6 s lasts 60 million iterations, so the
    // burst emitted below need not be topped up.
    p->main().startLifetime = {1e6f, 1e6f}; // all live throughout
    p->main().startSpeed = {5, 40};
    p->main().startSize = {2, 6};
    p->main().gravityModifier = 0.1f;
    p->shape().shapeType = ParticleSystemShapeType::Circle;
    p->shape().radius = 300;
    p->colorOverLifetime().enabled = true;
    p->colorOverLifetime().color.SetKeys({{Color::white(), 0}, {Color::red(), 1}}, {{1, 0}, {0.5f, 1}});
    p->Emit(count);
    return p;
}

void BM_ParticlesSimulate(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    HeadlessHarness h(DeviceProfile::ForWindow(750, 1334, 320));
    ParticleSystem* p = Fill(count);
    h.Step();
    for (auto _ : state) {
        p->Simulate(1.0f / 60.0f);
    }
    // Counts one item per particle per step: 1,000 iterations with 2,000 particles report 2
    // million items.
    state.SetItemsProcessed(state.iterations() * count);
    state.counters["particles"] = p->particleCount();
}
BENCHMARK(BM_ParticlesSimulate)->Arg(500)->Arg(2000)->Arg(5000)->Unit(benchmark::kMicrosecond);

void BM_ParticlesSimulateAndDraw(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    HeadlessHarness h(DeviceProfile::ForWindow(750, 1334, 320));
    ParticleSystem* p = Fill(count);
    h.Step();
    for (auto _ : state) {
        p->Simulate(1.0f / 60.0f);
        // Renders through the host directly rather than by `Step`, so the loop adds just the
        // drawing to the simulation.
        h.host().Render();
    }
    state.SetItemsProcessed(state.iterations() * count);
    state.counters["particles"] = p->particleCount();
}
BENCHMARK(BM_ParticlesSimulateAndDraw)->Arg(500)->Arg(2000)->Arg(5000)->Unit(benchmark::kMicrosecond);

} // namespace
